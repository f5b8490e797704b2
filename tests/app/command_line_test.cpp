// The program started from a shell: --help answers without a display and makes
// nothing; an option it cannot take ends it with what is wrong and the usage
// line, before anything is made or a window opens, while Qt's own options still
// reach Qt; a user without a home is told to name drive C:'s folder.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/environment.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Körning {
    int kod = -1;  // the exit code; 128 + the signal for a program that a signal ended
    std::string ut, fel;
};

std::string läs(const fs::path& fil) {
    std::ifstream in(fil, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string första_raden(const std::string& text) { return text.substr(0, text.find('\n')); }

// What the program itself says on stderr: from its first line on (Qt may have
// warned before it).
std::string programmets(const std::string& fel) {
    const std::size_t i = fel.find("ombrasko-show: ");
    return i == std::string::npos ? fel : fel.substr(i);
}

constexpr char Användningsrad[] =
    "Usage: ombrasko-show [--drive L=DIR]... [--network DIR] [--com n=DEVICE]... [--program-folder DIR]";

// A line of the text that begins, after its indent, with `början`.
bool har_rad(const std::string& text, const std::string& början) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t slut = text.find('\n', i);
        const std::string rad = text.substr(i, slut == std::string::npos ? std::string::npos : slut - i);
        if (rad.find_first_not_of(' ') != std::string::npos &&
            rad.compare(rad.find_first_not_of(' '), början.size(), början) == 0)
            return true;
        if (slut == std::string::npos) break;
        i = slut + 1;
    }
    return false;
}

class Programmet : public ::testing::Test {
protected:
    // The program with these arguments in the environment `miljö` alone (no
    // display), in a folder of its own, as the user `som` when given. Qt gets a
    // runtime folder of the user's, as a session gives it, so that it makes
    // none of its own.
    Körning kör(const std::vector<std::string>& argument, const std::vector<std::string>& miljö,
                std::optional<uid_t> som = std::nullopt) const {
        const fs::path mapp = tmp.path() / "arbete";
        fs::create_directories(mapp);
        const fs::path ut = tmp.path() / "ut.txt", fel = tmp.path() / "fel.txt";
        std::vector<std::string> a{OMBRASKO_SHOW};
        a.insert(a.end(), argument.begin(), argument.end());
        std::vector<char*> argv, envp;
        for (std::string& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        const fs::path körtid = tmp.path() / "runtime";
        fs::create_directories(körtid);
        fs::permissions(körtid, fs::perms::owner_all);
        if (som && ::chown(körtid.c_str(), *som, *som) != 0) ADD_FAILURE() << "chown " << körtid;
        std::vector<std::string> m = miljö;
        m.push_back("XDG_RUNTIME_DIR=" + körtid.string());
        // A build with the sanitizers runs the program with the tests' options for them.
        for (char** e = environ; *e; ++e)
            for (const char* prefix : {"ASAN_OPTIONS=", "LSAN_OPTIONS=", "UBSAN_OPTIONS="})
                if (std::string_view(*e).rfind(prefix, 0) == 0) m.emplace_back(*e);
        for (std::string& s : m) envp.push_back(s.data());
        envp.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int u = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int f = ::open(fel.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (u < 0 || f < 0 || ::dup2(u, 1) < 0 || ::dup2(f, 2) < 0 || ::chdir(mapp.c_str()) != 0)
                ::_exit(126);
            if (som && (::setgroups(0, nullptr) != 0 || ::setgid(*som) != 0 || ::setuid(*som) != 0))
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        Körning k;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
            k.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        k.ut = läs(ut);
        k.fel = läs(fel);
        return k;
    }
    std::string hem_variabel() const { return "HOME=" + hem().string(); }
    fs::path hem() const { return tmp.path() / "hem"; }

    TempDir tmp;
};

TEST_F(Programmet, HelpListsEachOptionAndVariableOnALineOfItsOwnWithoutADisplay) {
    for (const char* flagga : {"--help", "-h"}) {
        const Körning k = kör({flagga}, {hem_variabel()});
        EXPECT_EQ(k.kod, 0) << flagga << "\n" << k.fel;
        EXPECT_EQ(första_raden(k.ut), Användningsrad);
        for (const char* rad :
             {"--drive L=DIR ", "--network DIR ", "--com n=DEVICE ", "--program-folder DIR ", "-h, --help ",
              "OMBRASKO_DRIVE_<L> ", "OMBRASKO_NETWORK ", "OMBRASKO_COM<n> ", "XDG_DATA_HOME ", "HOME "})
            EXPECT_TRUE(har_rad(k.ut, rad)) << flagga << ": " << rad << "\n" << k.ut;
        EXPECT_EQ(k.fel, "") << flagga;
        EXPECT_FALSE(fs::exists(hem())) << flagga;
    }
}

struct Felfall {
    const char* namn;
    std::vector<std::string> argument;
    const char* fel;  // the first line on stderr
};

void PrintTo(const Felfall& f, std::ostream* os) { *os << f.namn; }

class FelPåKommandoraden : public Programmet, public ::testing::WithParamInterface<Felfall> {};

// No display: what is wrong is told before Qt would need one. Qt's own options
// come before the program's mistake, so it is told once Qt has taken them.
TEST_P(FelPåKommandoraden, EndsWithWhatIsWrongAndTheUsageLineMakingNothing) {
    const Körning k = kör(GetParam().argument, {hem_variabel()});
    EXPECT_EQ(k.kod, 2) << k.fel;
    EXPECT_EQ(programmets(k.fel),
              std::string(GetParam().fel) + "\n" + Användningsrad +
                  "\n(ombrasko-show --help lists the options and the environment variables)\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_FALSE(fs::exists(hem()));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "arbete"));
}

INSTANTIATE_TEST_SUITE_P(
    Fall, FelPåKommandoraden,
    ::testing::Values(
        Felfall{"DriveWithAColonForTheEqualsSign",
                {"--drive", "C:/mnt/kassa_c"},
                "ombrasko-show: --drive 'C:/mnt/kassa_c': expected --drive L=DIR, a drive letter, '=' and a "
                "folder"},
        Felfall{"DriveWithoutAFolder",
                {"--network", "/mnt/natverk", "--drive", "C="},
                "ombrasko-show: --drive 'C=': expected --drive L=DIR, a drive letter, '=' and a folder"},
        Felfall{"DriveWithoutItsValue",
                {"--drive"},
                "ombrasko-show: --drive lacks its value: expected --drive L=DIR, a drive letter, '=' and a "
                "folder"},
        Felfall{"NetworkWithoutItsValue",
                {"--drive", "C=/mnt/kassa_c", "--network"},
                "ombrasko-show: --network lacks its value: expected --network DIR, a folder"},
        Felfall{"EmptyProgramFolder",
                {"--program-folder", ""},
                "ombrasko-show: --program-folder '': expected --program-folder DIR, a folder"},
        Felfall{"ComPortThatIsNoNumber",
                {"--com", "x=/dev/ttyS0"},
                "ombrasko-show: --com 'x=/dev/ttyS0': expected --com n=DEVICE, a port number 1..50, '=' and "
                "a device"},
        Felfall{"ComPortOutOfRange",
                {"--com", "51=/dev/ttyS0"},
                "ombrasko-show: --com '51=/dev/ttyS0': expected --com n=DEVICE, a port number 1..50, '=' and "
                "a device"},
        Felfall{"ComWithoutADevice",
                {"--com", "3="},
                "ombrasko-show: --com '3=': expected --com n=DEVICE, a port number 1..50, '=' and a device"},
        Felfall{"UnknownOptionAfterQtsOwn",
                {"-platform", "offscreen", "--drvie", "C=/mnt/kassa_c"},
                "ombrasko-show: unknown option '--drvie'"},
        Felfall{"ArgumentThatIsNoOptionAfterQtsOwn",
                {"--platform", "offscreen", "C=/mnt/kassa_c"},
                "ombrasko-show: unexpected argument 'C=/mnt/kassa_c' (the program takes options only)"}),
    [](const auto& info) { return std::string(info.param.namn); });

TEST_F(Programmet, AUserWithoutAHomeIsToldToNameDriveCsFolderAndNothingIsMade) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to start the program as a user the user database lacks";
    const std::optional<uid_t> användare = användare_utan_post();
    ASSERT_TRUE(användare);
    // The places that user could write to: the work folder, open to all, and
    // /tmp, where a default folder does not belong.
    fs::create_directories(tmp.path() / "arbete");
    fs::permissions(tmp.path() / "arbete", fs::perms::all);
    const bool fanns = fs::exists("/tmp/ombrasko-show");
    const Körning k = kör({}, {"QT_QPA_PLATFORM=offscreen"}, användare);
    EXPECT_EQ(k.kod, 1) << k.fel;
    EXPECT_NE(k.fel.find("--drive C=DIR"), std::string::npos) << k.fel;
    EXPECT_NE(k.fel.find("OMBRASKO_DRIVE_C=DIR"), std::string::npos) << k.fel;
    EXPECT_EQ(fs::exists("/tmp/ombrasko-show"), fanns);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "arbete"));
}

}  // namespace
