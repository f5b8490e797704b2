/*
 * Sets up and tears down each test's folders and the platform hooks around them, and gives small
 * file helpers. The constructor makes a randomly named folder with '-home' and '-run' siblings,
 * points the home lookup and XDG_RUNTIME_DIR at those siblings, and maps drive C: and the network
 * root into the folder. The destructor removes all three folders and puts the home lookup and
 * XDG_RUNTIME_DIR back as they were.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <iterator>
#include <random>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/paths.h"

namespace fs = std::filesystem;

TempDir::TempDir() : TempDir(fs::temp_directory_path()) {}

TempDir::TempDir(const fs::path& bas) {
    std::random_device rd;
    // Two random numbers joined make the name, so tests running side by side get different
    // folders.
    path_ = bas / ("ombrasko-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
    användarhem_ = path_.string() + "-home";
    ::mkdir(användarhem_.c_str(), 0700);
    förra_hemuppslag_ = platform::sätt_hemuppslag([hem = användarhem_] { return std::optional(hem); });
    körmapp_ = path_.string() + "-run";
    ::mkdir(körmapp_.c_str(), 0700);
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) förra_körmapp_ = v;
    ::setenv("XDG_RUNTIME_DIR", körmapp_.c_str(), 1);
    // Roots are reset before C: and the network root are set, so the mappings made next are the
    // only ones in force.
    platform::återställ_rötter();
    // What the searches of an earlier test noted is no concern of this one.
    platform::kapade_sökningar();
    platform::sätt_enhet('C', path_);
    platform::sätt_nätverksrot(path_ / "network");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Errors go into ec rather than being thrown, so a folder that is already gone does not stop
    // the rest of the teardown.
    fs::remove_all(path_, ec);
    fs::remove_all(användarhem_, ec);
    fs::remove_all(körmapp_, ec);
    if (förra_körmapp_)
        ::setenv("XDG_RUNTIME_DIR", förra_körmapp_->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    platform::sätt_hemuppslag(std::move(förra_hemuppslag_));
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

fs::path minnesmapp() {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    if (fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK | X_OK) == 0) return shm;
    return fs::temp_directory_path();
}

void skapa_tomma_filer(const fs::path& mapp, const std::string& förled, int första, int antal,
                       const std::string& ändelse) {
    for (int i = första; i < första + antal; ++i) {
        const fs::path fil = mapp / (förled + std::to_string(i) + ändelse);
        // O_CREAT without O_TRUNC leaves an existing file of that name as it is. For example,
        // förled "r", första 3, antal 2 and ändelse ".txt" make r3.txt and r4.txt. On the first
        // failure it throws, and the files made so far stay.
        const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot make " + fil.string());
        ::close(fd);
    }
}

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
