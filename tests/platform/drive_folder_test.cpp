// Drive C:'s folder at program start: the default one (under XDG_DATA_HOME or
// HOME) is made when missing, one named by --drive or OMBRASKO_DRIVE_C never is,
// and a path on a drive whose folder is missing tells which folder that is.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "support/environment.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

enum class Källa { Xdg, Hem, RelativXdg, Miljövariabel, Flagga };

struct Enhetsfall {
    const char* namn;
    Källa källa;
};

void PrintTo(const Enhetsfall& f, std::ostream* os) { *os << f.namn; }

class Standardenhet : public ::testing::TestWithParam<Enhetsfall> {
protected:
    void SetUp() override {
        platform::återställ_rötter();  // drive C: as the environment gives it
        // A home that is there: one that is not counts as not set.
        fs::create_directories(tmp.path() / "hem");
        miljö.sätt("HOME", (tmp.path() / "hem").string());
        miljö.sätt("XDG_DATA_HOME", std::nullopt);
        miljö.sätt("OMBRASKO_DRIVE_C", std::nullopt);
    }
    TempDir tmp;
    Miljö miljö;
};

TEST_P(Standardenhet, OnlyTheDefaultFolderIsMadeWhenMissing) {
    const fs::path hem_standard = tmp.path() / "hem" / ".local" / "share" / "ombrasko-show" / "drive_c";
    const fs::path xdg_standard = tmp.path() / "xdg" / "data" / "ombrasko-show" / "drive_c";
    const fs::path angiven = tmp.path() / "ej_monterad" / "C";
    fs::path väntad;
    bool skapas = true;
    switch (GetParam().källa) {
        case Källa::Xdg:
            miljö.sätt("XDG_DATA_HOME", (tmp.path() / "xdg" / "data").string());
            väntad = xdg_standard;
            break;
        case Källa::Hem: väntad = hem_standard; break;
        case Källa::RelativXdg:
            // Ignored, as not set: the folders do not follow the working folder.
            miljö.sätt("XDG_DATA_HOME", "data");
            väntad = hem_standard;
            break;
        case Källa::Miljövariabel:
            miljö.sätt("OMBRASKO_DRIVE_C", angiven.string());
            väntad = angiven;
            skapas = false;
            break;
        case Källa::Flagga:
            platform::sätt_enhet('C', angiven);
            väntad = angiven;
            skapas = false;
            break;
    }
    ASSERT_EQ(platform::enhetsmapp('C'), väntad);
    ASSERT_FALSE(fs::exists(väntad));
    // Before: a path on the drive names the missing folder.
    EXPECT_EQ(platform::saknad_enhetsmapp("C:\\ombrasko\\show\\logg\\x.txt"), väntad);

    platform::skapa_standardenhet('C');

    EXPECT_EQ(fs::is_directory(väntad), skapas);
    EXPECT_EQ(platform::saknad_enhetsmapp("c:\\ombrasko"), skapas ? fs::path() : väntad);
    // Nothing else is made: no default beside a named folder, no drive's folders
    // below the one made.
    EXPECT_EQ(fs::exists(tmp.path() / "hem" / ".local"),
              GetParam().källa == Källa::Hem || GetParam().källa == Källa::RelativXdg);
    EXPECT_FALSE(fs::exists(tmp.path() / "ej_monterad"));
    if (skapas) {
        EXPECT_TRUE(fs::is_empty(väntad));
    }
}

INSTANTIATE_TEST_SUITE_P(Källor, Standardenhet,
                         ::testing::Values(Enhetsfall{"DefaultUnderXdgDataHome", Källa::Xdg},
                                           Enhetsfall{"DefaultUnderHome", Källa::Hem},
                                           Enhetsfall{"RelativeXdgDataHomeIgnored", Källa::RelativXdg},
                                           Enhetsfall{"NamedByTheEnvironment", Källa::Miljövariabel},
                                           Enhetsfall{"NamedByTheOption", Källa::Flagga}),
                         [](const auto& info) { return std::string(info.param.namn); });

class UtanHOME : public ::testing::Test {
protected:
    void SetUp() override {
        platform::återställ_rötter();
        for (const char* v :
             {"HOME", "XDG_DATA_HOME", "OMBRASKO_DRIVE_C", "OMBRASKO_DRIVE_F", "OMBRASKO_NETWORK"})
            miljö.sätt(v, std::nullopt);
    }
    Miljö miljö;
    TempDir tmp;
    // Where a HOME that is not there points: nothing may be made there.
    fs::path saknad() const { return tmp.path() / "saknad" / "djupare"; }
};

// A relative HOME or XDG_DATA_HOME counts as not set: the default folders never
// lie in the folder the program happens to be started in. So does a HOME that
// is not a folder that is there.
TEST_F(UtanHOME, TheDefaultFoldersLieInTheHomeTheUserDatabaseNames) {
    const struct passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_dir);
    if (pw->pw_dir[0] != '/' || !fs::is_directory(pw->pw_dir))
        GTEST_SKIP() << "the user database names no home that is there for this user";
    const fs::path data = fs::path(pw->pw_dir) / ".local" / "share" / "ombrasko-show";
    const std::string hem_saknas = saknad().string();
    const std::string fil = (tmp.path() / "fil").string();
    std::ofstream(fil) << "not a folder";
    std::vector<std::vector<std::pair<const char*, const char*>>> miljöer = {
        {},
        {{"HOME", "hem"}},
        {{"HOME", "."}},
        {{"XDG_DATA_HOME", "data"}},
        {{"HOME", "."}, {"XDG_DATA_HOME", "."}},
        {{"HOME", hem_saknas.c_str()}},
        {{"HOME", fil.c_str()}},
        {{"HOME", hem_saknas.c_str()}, {"XDG_DATA_HOME", "data"}}};
    // The HOME that su, runuser and sudo give a user without a home.
    if (!fs::exists("/nonexistent")) miljöer.push_back({{"HOME", "/nonexistent"}});
    for (const auto& variabler : miljöer) {
        Miljö här;
        std::string namn;
        for (const auto& [variabel, värde] : variabler) {
            här.sätt(variabel, värde);
            namn += std::string(variabel) + "=" + värde + " ";
        }
        EXPECT_EQ(platform::enhetsmapp('C'), data / "drive_c") << namn;
        EXPECT_EQ(platform::nätverksrot(), data / "network") << namn;
    }
}

// The user database is asked once, not at every path: a club evening converts
// paths many times a second. (/etc/passwd's opens by other programs of the
// machine count too, so a few may be seen.)
TEST_F(UtanHOME, TheUserDatabaseIsAskedOnceAndNotAtEveryPath) {
    const int bevakning = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(bevakning, 0);
    // Each open with its close: two opens in a row would be told as one.
    if (::inotify_add_watch(bevakning, "/etc/passwd", IN_OPEN | IN_CLOSE) < 0) {
        ::close(bevakning);
        GTEST_SKIP() << "no /etc/passwd to watch";
    }
    for (int i = 0; i < 1000; ++i) (void)platform::native_path("C:\\ombrasko\\show\\logg");
    int öppningar = 0;
    alignas(struct inotify_event) char block[4096];
    for (ssize_t n; (n = ::read(bevakning, block, sizeof block)) > 0;)
        for (ssize_t pos = 0; pos < n;) {
            const auto* h = reinterpret_cast<const struct inotify_event*>(block + pos);
            öppningar += (h->mask & IN_OPEN) ? 1 : 0;
            pos += static_cast<ssize_t>(sizeof(struct inotify_event) + h->len);
        }
    ::close(bevakning);
    EXPECT_LT(öppningar, 100);
}

// The exit code of `steg` run in a child process, or 128 + the signal that
// ended it. A child still running after a minute is ended and the test fails:
// no wait lasts for ever.
int i_barnprocess(const std::function<int()>& steg) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "no child process: " << std::strerror(errno);
        return -1;
    }
    if (pid == 0) {
        int kod = 125;
        try {
            kod = steg();
        } catch (...) {
        }
        ::_exit(kod);
    }
    int status = 0;
    // Up to 6000 looks 10 ms apart: the child answers at once.
    for (int gång = 0; gång < 6000; ++gång) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ADD_FAILURE() << "the child process was still running after a minute and was ended";
    return -1;
}

// A user the database names no home: drive C:'s default folder is not made, not
// at a HOME that is not there either, and no default folder lies where anyone
// could make it.
TEST_F(UtanHOME, AUserWithoutAHomeHasNoDefaultFolderToMakeOrUse) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to be a user the user database lacks";
    const std::optional<uid_t> användare = användare_utan_post();
    ASSERT_TRUE(användare);
    // That user could make the missing HOME here, were it taken.
    fs::permissions(tmp.path(), fs::perms::all);
    struct Fall {
        std::string hem;
        std::optional<std::string> xdg;
    };
    std::vector<Fall> fall = {{"hem", "data"},  // relative ones count as not set
                              {saknad().string(), std::nullopt},
                              {saknad().string(), "data"}};
    // The HOME that su, runuser and sudo give a user without a home.
    if (!fs::exists("/nonexistent")) fall.push_back({"/nonexistent", std::nullopt});
    for (const Fall& f : fall) {
        const int kod = i_barnprocess([&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(*användare) != 0 || ::setuid(*användare) != 0) return 3;
            ::setenv("HOME", f.hem.c_str(), 1);
            if (f.xdg) ::setenv("XDG_DATA_HOME", f.xdg->c_str(), 1);
            const bool ingen = !platform::skapa_standardenhet('C');
            const bool utanför = platform::enhetsmapp('C') == "/nonexistent/ombrasko-show/drive_c" &&
                                 platform::enhetsmapp('F') == "/nonexistent/ombrasko-show/drive_f" &&
                                 platform::nätverksrot() == "/nonexistent/ombrasko-show/network";
            return ingen && utanför ? 0 : 1;
        });
        EXPECT_EQ(kod, 0) << "HOME=" << f.hem << " XDG_DATA_HOME=" << f.xdg.value_or("(not set)");
        EXPECT_FALSE(fs::exists(saknad().parent_path())) << "HOME=" << f.hem;
        fs::remove_all(saknad().parent_path());  // each case on its own
    }
}

TEST(SaknadEnhetsmapp, OnlyADrivePathWhoseFolderIsMissingNamesIt) {
    TempDir d;
    platform::sätt_nätverksrot(d.path() / "inget_natverk");
    EXPECT_EQ(platform::saknad_enhetsmapp("C:\\ombrasko_saknas\\txt"), fs::path());  // the drive is there
    EXPECT_EQ(platform::saknad_enhetsmapp("\\\\DATOR1\\ombrasko\\show"), fs::path());
    EXPECT_EQ(platform::saknad_enhetsmapp("ombrasko\\show"), fs::path());
    EXPECT_EQ(platform::saknad_enhetsmapp(""), fs::path());
    platform::sätt_enhet('F', d.path() / "F");
    EXPECT_EQ(platform::saknad_enhetsmapp("F:\\x"), d.path() / "F");
}

}  // namespace
