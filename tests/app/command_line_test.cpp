// The program started from a shell: --help answers without a display and makes
// nothing; an option it cannot take ends it with what is wrong and the usage
// line, before anything is made or a window opens, while Qt's own options still
// reach Qt; a user without a home is told to name drive C:'s folder, and goes
// on to Qt once it is named.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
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
    // display), in a folder of its own, as the user `som` when given. Its
    // temporary folder (TMPDIR, where Qt would make a runtime folder for a user
    // without one) is the test's own `tmp` folder. A program still running
    // after a few seconds is ended, and the test fails with what it printed.
    Körning kör(const std::vector<std::string>& argument, const std::vector<std::string>& miljö,
                std::optional<uid_t> som = std::nullopt) const {
        const fs::path mapp = tmp.path() / "arbete";
        fs::create_directories(mapp);
        fs::create_directories(temporär());
        // Open to every user, as /tmp is.
        fs::permissions(temporär(), fs::perms::all | fs::perms::sticky_bit);
        const fs::path ut = tmp.path() / "ut.txt", fel = tmp.path() / "fel.txt";
        std::vector<std::string> a{som ? program_för_annan_användare() : OMBRASKO_SHOW};
        a.insert(a.end(), argument.begin(), argument.end());
        std::vector<char*> argv, envp;
        for (std::string& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        std::vector<std::string> m = miljö;
        m.push_back("TMPDIR=" + temporär().string());
        // A build with the sanitizers runs the program with the tests' options for them.
        for (char** e = environ; *e; ++e)
            for (const char* prefix : {"ASAN_OPTIONS=", "LSAN_OPTIONS=", "UBSAN_OPTIONS="})
                if (std::string_view(*e).rfind(prefix, 0) == 0) m.emplace_back(*e);
        for (std::string& s : m) envp.push_back(s.data());
        envp.push_back(nullptr);
        // Another user's program is opened here, before the child drops to
        // that user, and started from the open file: no folder on its path
        // need be open to that user.
        const int programfil = som ? ::open(argv[0], O_RDONLY | O_CLOEXEC) : -1;
        if (som && programfil < 0) {
            ADD_FAILURE() << "cannot open " << argv[0];
            return {};
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            const struct rlimit ingen_kärna {};  // an abort leaves no core file in the work folder
            ::setrlimit(RLIMIT_CORE, &ingen_kärna);
            const int u = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int f = ::open(fel.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (u < 0 || f < 0 || ::dup2(u, 1) < 0 || ::dup2(f, 2) < 0 || ::chdir(mapp.c_str()) != 0)
                ::_exit(126);
            if (som && (::setgroups(0, nullptr) != 0 || ::setgid(*som) != 0 || ::setuid(*som) != 0))
                ::_exit(126);
            if (som) ::fexecve(programfil, argv.data(), envp.data());
            else ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (som) ::close(programfil);
        Körning k;
        int status = 0;
        bool slut = false;
        // Up to 1000 looks 10 ms apart: the program answers at once.
        for (int gång = 0; pid > 0 && gång < 1000 && !slut; ++gång) {
            slut = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!slut) ::usleep(10000);
        }
        if (pid > 0 && !slut) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the program was still running after 10 seconds and was ended";
        } else if (slut) {
            k.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        k.ut = läs(ut);
        k.fel = läs(fel);
        if (!slut) ADD_FAILURE() << "standard output:\n" << k.ut << "standard error:\n" << k.fel;
        return k;
    }
    // The program for another user: the build's own file where every user may
    // run it, else a copy in the test's folder that every user may run. The
    // test's folder is opened to others, so that what that user makes in the
    // work folder or the temporary folder is seen where the folders above let
    // that user reach them (not under a private TMPDIR).
    std::string program_för_annan_användare() const {
        const fs::perms öppen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(tmp.path(), öppen);
        if ((fs::status(OMBRASKO_SHOW).permissions() & fs::perms::others_exec) != fs::perms::none)
            return OMBRASKO_SHOW;
        const fs::path kopia = tmp.path() / "ombrasko-show";
        if (!fs::exists(kopia)) {
            fs::copy_file(OMBRASKO_SHOW, kopia);
            fs::permissions(kopia, öppen);
        }
        return kopia.string();
    }
    // A home that is there: one that is not counts as not set.
    std::string hem_variabel() const {
        fs::create_directories(hem());
        return "HOME=" + hem().string();
    }
    fs::path hem() const { return tmp.path() / "hem"; }
    fs::path temporär() const { return tmp.path() / "tmp"; }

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
        EXPECT_TRUE(fs::is_empty(hem())) << flagga;
    }
}

struct Felfall {
    const char* namn;
    std::vector<std::string> argument;
    const char* fel;  // the first line on stderr
};

void PrintTo(const Felfall& f, std::ostream* os) { *os << f.namn; }

class FelPåKommandoraden : public Programmet, public ::testing::WithParamInterface<Felfall> {};

// No display: what is wrong is told before Qt, which would need one, starts;
// Qt's own options and their values are passed over.
TEST_P(FelPåKommandoraden, EndsWithWhatIsWrongAndTheUsageLineMakingNothing) {
    const Körning k = kör(GetParam().argument, {hem_variabel()});
    EXPECT_EQ(k.kod, 2) << k.fel;
    EXPECT_EQ(k.fel, std::string(GetParam().fel) + "\n" + Användningsrad +
                         "\n(ombrasko-show --help lists the options and the environment variables)\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_TRUE(fs::is_empty(hem()));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "arbete"));
    EXPECT_TRUE(fs::is_empty(temporär()));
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
        Felfall{"UnknownOption", {"--drvie", "C=/mnt/kassa_c"}, "ombrasko-show: unknown option '--drvie'"},
        Felfall{"ArgumentThatIsNoOption",
                {"stray"},
                "ombrasko-show: unexpected argument 'stray' (the program takes options only)"},
        Felfall{"OptionWithItsValueAfterAnEqualsSign",
                {"--drive=C=/mnt/kassa_c"},
                "ombrasko-show: unknown option '--drive=C=/mnt/kassa_c'"},
        Felfall{"DoubleDashAlone", {"--", "--drive", "C=/mnt/kassa_c"}, "ombrasko-show: unknown option '--'"},
        Felfall{"QtsOptionWithoutItsValue",
                {"--drive", "C=/mnt/kassa_c", "-platform"},
                "ombrasko-show: -platform lacks its value (an option of Qt's)"},
        Felfall{"QtsOptionTakesTheNextArgumentAsItsValue",
                {"-style", "--drive", "C=/mnt/kassa_c"},
                "ombrasko-show: unexpected argument 'C=/mnt/kassa_c' (the program takes options only)"},
        Felfall{"QtsOptionWithItsValueAfterAnEqualsSignWhereQtTakesNone",
                {"-platform=offscreen"},
                "ombrasko-show: unknown option '-platform=offscreen'"},
        Felfall{"UnknownOptionAfterQtsOwn",
                {"-platform", "offscreen", "--drvie", "C=/mnt/kassa_c"},
                "ombrasko-show: unknown option '--drvie'"},
        Felfall{"ArgumentThatIsNoOptionAfterQtsOwn",
                {"--platform", "offscreen", "C=/mnt/kassa_c"},
                "ombrasko-show: unexpected argument 'C=/mnt/kassa_c' (the program takes options only)"}),
    [](const auto& info) { return std::string(info.param.namn); });

// Qt's options with their values reach Qt as they were given: here a platform
// plugin that is nowhere, which Qt names with the folder it looked in.
TEST_F(Programmet, QtsOwnOptionsReachQt) {
    const fs::path insticksmapp = tmp.path() / "insticksprogram";
    const Körning k = kör({"-reverse", "--widgetcount", "-style=Fusion", "-qwindowtitle", "Bridge tonight",
                           "--drive", "C=" + (tmp.path() / "C").string(), "--platformpluginpath",
                           insticksmapp.string(), "-platform", "no-such-plugin"},
                          {hem_variabel()});
    EXPECT_NE(k.kod, 0);
    EXPECT_EQ(k.fel.find("ombrasko-show: "), std::string::npos) << k.fel;
    EXPECT_NE(k.fel.find("\"no-such-plugin\" in \"" + insticksmapp.string() + "\""), std::string::npos) << k.fel;
    EXPECT_FALSE(fs::exists(tmp.path() / "C"));
}

// Each of Qt's documented options, with its value where it takes one and in
// its "--" form, is passed over for Qt; the program's options around it count.
TEST(Kommandorad, QtsOwnOptionsAndTheirValuesArePassedOverForQt) {
    const std::vector<std::vector<std::string>> qt = {
        {"-platform", "offscreen"},         {"--platform", "xcb"},
        {"-platformpluginpath", "/opt/qt"}, {"-platformtheme", "gtk3"},
        {"-plugin", "evdevtouch"},          {"-qwindowgeometry", "800x600+0+0"},
        {"-qwindowicon", "/usr/share/icons/x.png"}, {"-qwindowtitle", "Bridge"},
        {"-reverse"},                       {"--reverse"},
        {"-session", "1234"},               {"-display", ":1"},
        {"--display", "kassa:0"},           {"-geometry", "1920x1080"},
        {"-style", "Fusion"},               {"-style=Fusion"},
        {"--style=Fusion"},                 {"-stylesheet", "/etc/x.qss"},
        {"--stylesheet=/etc/x.qss"},        {"-widgetcount"},
        {"-qmljsdebugger", "port:1234"},    {"-qmljsdebugger=port:1234,block"},
    };
    for (const std::vector<std::string>& flagga : qt) {
        std::vector<std::string> a = {"ombrasko-show", "--drive", "C=/mnt/kassa_c"};
        a.insert(a.end(), flagga.begin(), flagga.end());
        a.insert(a.end(), {"--network", "/mnt/natverk"});
        std::vector<const char*> argv;
        for (const std::string& s : a) argv.push_back(s.c_str());
        const app::Kommandorad k = app::tolka_kommandorad(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(k.fel, "") << flagga[0];
        EXPECT_TRUE(k.övriga.empty()) << flagga[0] << ": " << (k.övriga.empty() ? "" : k.övriga[0]);
        EXPECT_EQ(k.enheter, (std::vector<std::pair<char, std::string>>{{'C', "/mnt/kassa_c"}})) << flagga[0];
        EXPECT_EQ(k.nätverk, "/mnt/natverk") << flagga[0];
    }
}

struct Hemlös {
    const char* namn;
    std::vector<std::string> miljö;
    std::vector<std::string> argument;
    bool nobody = false;  // the user nobody, whose home in the user database is not there
};

void PrintTo(const Hemlös& h, std::ostream* os) { *os << h.namn; }

class UtanHem : public Programmet, public ::testing::WithParamInterface<Hemlös> {
protected:
    // The row's user: one the user database lacks, or nobody.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root, to start the program as a user without a home";
        användare = användare_utan_post();
        if (GetParam().nobody) {
            const struct passwd* pw = ::getpwnam("nobody");
            if (!pw || !pw->pw_dir || fs::exists(pw->pw_dir)) GTEST_SKIP() << "no user nobody without a home";
            användare = pw->pw_uid;
        }
        for (const std::string& m : GetParam().miljö)
            if (m.rfind("HOME=/", 0) == 0 && fs::exists(m.substr(5)))
                GTEST_SKIP() << m << ": that folder is there on this machine";
        ASSERT_TRUE(användare);
    }
    std::optional<uid_t> användare;
};

// A user the user database lacks, or names a home that is not there, with no
// absolute HOME that is there or XDG_DATA_HOME, is told before Qt starts: no
// display is needed, and nothing is made, not even Qt's runtime folder in the
// temporary folder.
TEST_P(UtanHem, IsToldToNameDriveCsFolderAndNothingIsMade) {
    // The places that user could write to: the work folder, open to all, and
    // /tmp, where a default folder does not belong.
    fs::create_directories(tmp.path() / "arbete");
    fs::permissions(tmp.path() / "arbete", fs::perms::all);
    const bool fanns = fs::exists("/tmp/ombrasko-show");
    const Körning k = kör(GetParam().argument, GetParam().miljö, användare);
    EXPECT_EQ(k.kod, 1) << k.fel;
    EXPECT_EQ(första_raden(k.fel).rfind("ombrasko-show: drive C:'s default folder lies in the user's home", 0), 0u)
        << k.fel;
    EXPECT_NE(k.fel.find("--drive C=DIR"), std::string::npos) << k.fel;
    EXPECT_NE(k.fel.find("OMBRASKO_DRIVE_C=DIR"), std::string::npos) << k.fel;
    EXPECT_EQ(fs::exists("/tmp/ombrasko-show"), fanns);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "arbete"));
    EXPECT_TRUE(fs::is_empty(temporär()));
}

INSTANTIATE_TEST_SUITE_P(
    Fall, UtanHem,
    ::testing::Values(Hemlös{"NoHomeAtAll", {}, {}},
                      Hemlös{"RelativeHome", {"HOME=hem"}, {}},
                      Hemlös{"HomeTheWorkFolder", {"HOME=."}, {}},
                      Hemlös{"RelativeXdgDataHome", {"XDG_DATA_HOME=data"}, {}},
                      Hemlös{"BothRelative", {"HOME=hem", "XDG_DATA_HOME=data"}, {"--drive", "F=/mnt/kassa_f"}},
                      Hemlös{"WithQtsOptions", {"XDG_DATA_HOME=data"}, {"-platform", "offscreen"}},
                      Hemlös{"HomeOfTheUserDatabaseNotThere", {}, {}, true},
                      // su, runuser and sudo give a user without a home this HOME.
                      Hemlös{"HomeThatIsNotThere", {"HOME=/nonexistent"}, {}},
                      Hemlös{"NobodyWithTheHomeRunuserGives", {"HOME=/nonexistent"}, {}, true}),
    [](const auto& info) { return std::string(info.param.namn); });

class UtanHemMedEnhetC : public UtanHem {};

// Drive C:'s folder named with --drive is all such a user needs: the start goes
// on to Qt, here to a platform plugin that is nowhere, which Qt names.
TEST_P(UtanHemMedEnhetC, GoesOnToQt) {
    const fs::path c = tmp.path() / "C";
    const fs::path insticksmapp = tmp.path() / "insticksprogram";
    std::vector<std::string> argument = GetParam().argument;
    argument.insert(argument.end(), {"--drive", "C=" + c.string(), "--platformpluginpath", insticksmapp.string(),
                                     "-platform", "no-such-plugin"});
    const Körning k = kör(argument, GetParam().miljö, användare);
    EXPECT_NE(k.kod, 0);
    EXPECT_EQ(k.fel.find("ombrasko-show: "), std::string::npos) << k.fel;
    EXPECT_NE(k.fel.find("\"no-such-plugin\" in \"" + insticksmapp.string() + "\""), std::string::npos) << k.fel;
    EXPECT_FALSE(fs::exists(c));
}

INSTANTIATE_TEST_SUITE_P(
    Fall, UtanHemMedEnhetC,
    ::testing::Values(Hemlös{"NoHomeAtAll", {}, {}},
                      Hemlös{"HomeThatIsNotThere", {"HOME=/nonexistent"}, {}},
                      Hemlös{"NobodyWithTheHomeRunuserGives", {"HOME=/nonexistent"}, {}, true}),
    [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
