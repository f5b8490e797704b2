#include "support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/paths.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("ombrasko-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
    platform::återställ_rötter();
    platform::sätt_enhet('C', path_);
    platform::sätt_nätverksrot(path_ / "network");
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
    platform::återställ_rötter();
}

void TempDir::write(const std::string& relative, const std::string& bytes) const {
    const fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(const std::string& relative) const { return fs::exists(path_ / relative); }

fs::path fixtures() { return fs::path(OMBRASKO_FIXTURES); }

std::string fixturtext(const fs::path& del) {
    std::ifstream in(fixtures() / del, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool en_timme_sedan(const fs::path& p) {
    struct timespec nu {};
    if (::clock_gettime(CLOCK_REALTIME, &nu) != 0) return false;
    const struct timespec tider[2] = {{nu.tv_sec - 3600, 123456789}, {nu.tv_sec - 3600, 123456789}};
    return ::utimensat(AT_FDCWD, p.c_str(), tider, 0) == 0;
}
