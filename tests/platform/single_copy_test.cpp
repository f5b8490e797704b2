// The lock that refuses a second copy on one show folder: held by a running
// copy only, met by every spelling of the folder and by every start of the
// user whatever its environment, kept by a second load of the same copy, and
// kept in a private folder of the user's home as the user database names it,
// never in the show folder nor in a folder others may write.
#include "platform/single_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/errors.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::Kopielås;
using platform::Kopielåsläge;

namespace {

constexpr char Show[] = "C:\\ombrasko\\show";
constexpr char Norr[] = "C:\\ombrasko_Norr\\show";

mode_t rättigheter(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

bool tom(const fs::path& mapp) { return fs::is_empty(mapp); }

// A running copy in a process of its own: it takes the lock, tells the test
// what it got, and runs until it is killed (kill -9, as a crash or a power cut
// ends a copy). Killed with its holder at the latest.
class Annan_process {
public:
    explicit Annan_process(const std::string& show_mapp) {
        int rör[2];
        if (::pipe(rör) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(rör[0]);
            Kopielås lås;
            const char läge = static_cast<char>(lås.ta(show_mapp).läge);
            if (::write(rör[1], &läge, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(rör[1]);
        char läge = 0;
        // The child writes once it has its answer, or ends: no wait beyond that.
        if (pid_ > 0 && ::read(rör[0], &läge, 1) == 1) svar_ = static_cast<Kopielåsläge>(läge);
        ::close(rör[0]);
    }
    ~Annan_process() { döda(); }
    Annan_process(const Annan_process&) = delete;
    Annan_process& operator=(const Annan_process&) = delete;

    std::optional<Kopielåsläge> svar() const { return svar_; }
    // SIGSTOP: the copy stands still, as one in a debugger or stopped from a shell does.
    void stanna() const {
        if (pid_ > 0) ::kill(pid_, SIGSTOP);
    }
    // kill -9, and the child reaped: nothing of it is left.
    void döda() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::optional<Kopielåsläge> svar_;
};

class Kopielåset : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "ombrasko" / "show");
        fs::create_directories(dir.path() / "ombrasko_Norr" / "show");
        fs::create_directories(hem());
        // The environment points elsewhere than the user database's home
        // (the test's, see TempDir): the lock never follows it.
        miljö.sätt("HOME", hem().string());
        miljö.sätt("XDG_CACHE_HOME", std::nullopt);
        miljö.sätt("XDG_RUNTIME_DIR", std::nullopt);
    }
    fs::path hem() const { return dir.path() / "hem"; }
    fs::path show() const { return dir.path() / "ombrasko" / "show"; }
    // The lock file's name for the show folder, as a copy on it names it.
    std::string låsnamn(const fs::path& mapp) const {
        return platform::kopielåsets_namn(fs::canonical(mapp).string());
    }

    TempDir dir;
    Miljö miljö;
};

// ---- Held by one copy at a time ------------------------------------------------------

struct Andra_tagare {
    const char* namn;
    // The second copy's take of the show folder's lock, while the first holds it.
    std::function<Kopielåsläge(const std::string&)> ta;
};

void PrintTo(const Andra_tagare& a, std::ostream* os) { *os << a.namn; }

class AndraTagaren : public Kopielåset, public ::testing::WithParamInterface<Andra_tagare> {};

TEST_P(AndraTagaren, IsRefusedWhileTheFirstHoldsTheLockAndTakesItOnceItIsLetGo) {
    Kopielås första;
    const platform::Kopielåssvar svar = första.ta(Show);
    ASSERT_EQ(svar.läge, Kopielåsläge::Hållet) << svar.fel << " " << svar.var;
    EXPECT_TRUE(första.håller());
    EXPECT_EQ(svar.var, dir.låsmapp() / låsnamn(show()));

    EXPECT_EQ(GetParam().ta(Show), Kopielåsläge::Annan_kopia);
    EXPECT_EQ(GetParam().ta(Show), Kopielåsläge::Annan_kopia);
    första.släpp();
    EXPECT_FALSE(första.håller());
    EXPECT_EQ(GetParam().ta(Show), Kopielåsläge::Hållet);
}

INSTANTIATE_TEST_SUITE_P(Kopielåset, AndraTagaren,
                         ::testing::Values(
                             // flock locks belong to an opening of the file: a second opening in the
                             // same process meets the first as another process's would.
                             Andra_tagare{"SecondOpeningInThisProcess",
                                          [](const std::string& mapp) {
                                              Kopielås andra;
                                              return andra.ta(mapp).läge;
                                          }},
                             Andra_tagare{"AnotherProcess",
                                          [](const std::string& mapp) {
                                              const int kod = i_barnprocess([&] {
                                                  Kopielås andra;
                                                  return static_cast<int>(andra.ta(mapp).läge);
                                              });
                                              return static_cast<Kopielåsläge>(kod);
                                          }}),
                         [](const ::testing::TestParamInfo<Andra_tagare>& i) {
                             return std::string(i.param.namn);
                         });

TEST_F(Kopielåset, TheLockOfACopyKilledWithSignalNineDoesNotCount) {
    Annan_process annan(Show);
    ASSERT_EQ(annan.svar(), Kopielåsläge::Hållet);
    Kopielås ny;
    EXPECT_EQ(ny.ta(Show).läge, Kopielåsläge::Annan_kopia);
    annan.döda();
    // Its file is still there; only a running copy's lock counts.
    EXPECT_TRUE(fs::exists(dir.låsmapp() / låsnamn(show())));
    EXPECT_EQ(ny.ta(Show).läge, Kopielåsläge::Hållet);
    // ... and now this one holds it against the next.
    Annan_process tredje(Show);
    EXPECT_EQ(tredje.svar(), Kopielåsläge::Annan_kopia);
}

TEST_F(Kopielåset, TheProcesssOwnLockIsHeldUntilItIsLetGo) {
    struct Släpp {
        ~Släpp() { platform::släpp_kopielåset(); }
    } släpp;
    ASSERT_EQ(platform::ta_kopielåset(Show).läge, Kopielåsläge::Hållet);
    EXPECT_EQ(platform::ta_kopielåset(Show).läge, Kopielåsläge::Hållet);
    Kopielås annan;
    EXPECT_EQ(annan.ta(Show).läge, Kopielåsläge::Annan_kopia);
    platform::släpp_kopielåset();
    EXPECT_EQ(annan.ta(Show).läge, Kopielåsläge::Hållet);
}

// ---- One lock for one show folder, however it is spelt ------------------------------

struct Stavning {
    const char* namn;
    std::function<void(const fs::path& c)> ordna;  // makes what the spelling needs on drive C:
    std::function<std::string(const fs::path& c)> text;
};

void PrintTo(const Stavning& s, std::ostream* os) { *os << s.namn; }

class Stavningar : public Kopielåset, public ::testing::WithParamInterface<Stavning> {};

TEST_P(Stavningar, OfOneShowFolderMeetOnOneLock) {
    GetParam().ordna(dir.path());
    const std::string text = GetParam().text(dir.path());
    Kopielås första, andra;
    const platform::Kopielåssvar svar = första.ta(Show);
    ASSERT_EQ(svar.läge, Kopielåsläge::Hållet);
    const platform::Kopielåssvar svar2 = andra.ta(text);
    EXPECT_EQ(svar2.läge, Kopielåsläge::Annan_kopia) << text;
    EXPECT_EQ(svar2.var, svar.var);
    // The other way round too: the first taker's spelling is the other's.
    första.släpp();
    ASSERT_EQ(andra.ta(text).läge, Kopielåsläge::Hållet);
    EXPECT_EQ(första.ta(Show).läge, Kopielåsläge::Annan_kopia);
    // One lock file: no character of either path reaches its name.
    int filer = 0;
    for (const auto& e : fs::directory_iterator(dir.låsmapp())) {
        ++filer;
        const std::string n = e.path().filename().string();
        EXPECT_EQ(n.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-."), std::string::npos) << n;
    }
    EXPECT_EQ(filer, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kopielåset, Stavningar,
    ::testing::Values(
        // The path mapping finds a name in another case as Windows would.
        Stavning{"NamesInAnotherCase", [](const fs::path&) {},
                 [](const fs::path&) { return std::string("C:\\OMBRASKO\\Show"); }},
        Stavning{"ALinkToTheClubFolder",
                 [](const fs::path& c) { fs::create_directory_symlink(c / "ombrasko", c / "genvag"); },
                 [](const fs::path&) { return std::string("C:\\genvag\\show"); }},
        Stavning{
            "ALinkToTheShowFolder",
            [](const fs::path& c) { fs::create_directory_symlink(c / "ombrasko" / "show", c / "visning"); },
            [](const fs::path&) { return std::string("C:\\visning"); }},
        Stavning{"AStepUpAndDownAgain",
                 [](const fs::path& c) { fs::create_directories(c / "ombrasko" / "txt"); },
                 [](const fs::path&) { return std::string("C:\\ombrasko\\txt\\..\\show\\"); }},
        Stavning{"TheNativePath", [](const fs::path&) {},
                 [](const fs::path& c) { return (c / "ombrasko" / "show").string(); }}),
    [](const ::testing::TestParamInfo<Stavning>& i) { return std::string(i.param.namn); });

TEST_F(Kopielåset, AnotherShowFolderHasALockOfItsOwn) {
    Kopielås första, andra;
    const platform::Kopielåssvar a = första.ta(Show);
    const platform::Kopielåssvar b = andra.ta(Norr);
    EXPECT_EQ(a.läge, Kopielåsläge::Hållet);
    EXPECT_EQ(b.läge, Kopielåsläge::Hållet);
    EXPECT_NE(a.var, b.var);
}

// ---- A second load of the same copy ---------------------------------------------------

TEST_F(Kopielåset, ASecondTakeOfTheSameFolderKeepsTheLockAndAnotherFolderMovesIt) {
    Kopielås kopia, annan;
    ASSERT_EQ(kopia.ta(Show).läge, Kopielåsläge::Hållet);
    // Never refused by itself, however the folder is spelt this time.
    EXPECT_EQ(kopia.ta(Show).läge, Kopielåsläge::Hållet);
    EXPECT_EQ(kopia.ta("C:\\OMBRASKO\\SHOW").läge, Kopielåsläge::Hållet);
    EXPECT_EQ(annan.ta(Show).läge, Kopielåsläge::Annan_kopia);

    // Another show folder: its lock is taken and the old one let go.
    ASSERT_EQ(kopia.ta(Norr).läge, Kopielåsläge::Hållet);
    EXPECT_EQ(annan.ta(Norr).läge, Kopielåsläge::Annan_kopia);
    EXPECT_EQ(annan.ta(Show).läge, Kopielåsläge::Hållet);

    // A show folder whose lock cannot be taken: the old one is let go too.
    annan.släpp();
    ASSERT_EQ(kopia.ta("C:\\saknas\\show").läge, Kopielåsläge::Ej_taget);
    EXPECT_FALSE(kopia.håller());
    EXPECT_EQ(annan.ta(Norr).läge, Kopielåsläge::Hållet);
}

// The held lock file taken away from its name (by hand, a clean-up): a lock on
// a file that no name leads to refuses no one, so the next load locks the file
// that stands at the name now, or makes one.
struct Borttagen_fil {
    const char* namn;
    std::function<void(const fs::path& fil)> efter;  // after the file was taken away
};

void PrintTo(const Borttagen_fil& b, std::ostream* os) { *os << b.namn; }

class BorttagenLåsfil : public Kopielåset, public ::testing::WithParamInterface<Borttagen_fil> {};

TEST_P(BorttagenLåsfil, IsLockedAgainAtTheNextLoad) {
    Kopielås kopia, annan;
    const platform::Kopielåssvar svar = kopia.ta(Show);
    ASSERT_EQ(svar.läge, Kopielåsläge::Hållet);
    ASSERT_TRUE(fs::remove(svar.var));
    GetParam().efter(svar.var);
    EXPECT_EQ(kopia.ta(Show).läge, Kopielåsläge::Hållet);
    EXPECT_TRUE(fs::is_regular_file(svar.var));
    EXPECT_EQ(annan.ta(Show).läge, Kopielåsläge::Annan_kopia);
}

INSTANTIATE_TEST_SUITE_P(Kopielåset, BorttagenLåsfil,
                         ::testing::Values(Borttagen_fil{"NothingAtTheName", [](const fs::path&) {}},
                                           Borttagen_fil{"AnotherFileAtTheName",
                                                         [](const fs::path& fil) {
                                                             const int fd = ::open(fil.c_str(),
                                                                                   O_CREAT | O_WRONLY, 0600);
                                                             ASSERT_GE(fd, 0);
                                                             ::close(fd);
                                                         }}),
                         [](const ::testing::TestParamInfo<Borttagen_fil>& i) {
                             return std::string(i.param.namn);
                         });

// ---- One lock whatever the environment --------------------------------------------

// The environments a start of the user may have: a desktop session, cron, su
// without "-" (another user's HOME), ssh without a session, sudo -H.
struct Startmiljö {
    const char* namn;
    std::optional<std::string> runtime, home, cache;  // below the test's folder; nullopt: not set
};

void PrintTo(const Startmiljö& s, std::ostream* os) { *os << s.namn; }

const Startmiljö Startmiljöer[] = {
    {"Session", "run1", "hem1", std::nullopt},
    {"Cron", std::nullopt, "hem2", std::nullopt},
    {"SuWithoutDash", std::nullopt, "annans", "annans/.cache"},
    {"SshWithoutASession", std::nullopt, std::nullopt, std::nullopt},
    {"OwnCacheAndRuntime", "run2", "hem1", "cache2"},
};

// Sets the variables of the environment, making its folders (each private,
// as a runtime folder is).
void sätt_startmiljö(Miljö& m, const TempDir& d, const Startmiljö& s) {
    auto mapp = [&](const std::optional<std::string>& del) -> std::optional<std::string> {
        if (!del) return std::nullopt;
        const fs::path p = d.path() / "miljöer" / *del;
        fs::create_directories(p);
        ::chmod(p.c_str(), 0700);
        return p.string();
    };
    m.sätt("XDG_RUNTIME_DIR", mapp(s.runtime));
    m.sätt("HOME", mapp(s.home));
    m.sätt("XDG_CACHE_HOME", mapp(s.cache));
}

class Startmiljöpar : public Kopielåset,
                      public ::testing::WithParamInterface<std::tuple<Startmiljö, Startmiljö>> {};

// A first copy holds the lock and stands still (SIGSTOP: its heartbeat does not
// move); a second start in another environment is refused by it all the same.
TEST_P(Startmiljöpar, MeetOnOneLockThoughTheFirstCopyStandsStill) {
    const auto& [första, andra] = GetParam();
    sätt_startmiljö(miljö, dir, första);
    Annan_process kopia(Show);
    ASSERT_EQ(kopia.svar(), Kopielåsläge::Hållet);
    kopia.stanna();
    sätt_startmiljö(miljö, dir, andra);
    Kopielås lås;
    const platform::Kopielåssvar svar = lås.ta(Show);
    EXPECT_EQ(svar.läge, Kopielåsläge::Annan_kopia);
    EXPECT_EQ(svar.var, dir.låsmapp() / låsnamn(show()));
    kopia.döda();
    EXPECT_EQ(lås.ta(Show).läge, Kopielåsläge::Hållet);
    // Nothing was made where the variables point.
    EXPECT_FALSE(fs::exists(dir.path() / "miljöer" / "hem1" / ".cache"));
    EXPECT_FALSE(fs::exists(dir.path() / "miljöer" / "hem2" / ".cache"));
    EXPECT_FALSE(fs::exists(dir.path() / "miljöer" / "annans" / ".cache" / "ombrasko-show"));
    for (const char* run : {"run1", "run2"})
        if (fs::exists(dir.path() / "miljöer" / run)) {
            EXPECT_TRUE(tom(dir.path() / "miljöer" / run)) << run;
        }
}

INSTANTIATE_TEST_SUITE_P(Kopielåset, Startmiljöpar,
                         ::testing::Combine(::testing::ValuesIn(Startmiljöer), ::testing::ValuesIn(Startmiljöer)),
                         [](const ::testing::TestParamInfo<std::tuple<Startmiljö, Startmiljö>>& i) {
                             return std::string(std::get<0>(i.param).namn) + "Then" + std::get<1>(i.param).namn;
                         });

// Without a test's own home the lock's folder is the one in the home the user
// database names, whatever HOME says; nothing is made to tell it.
TEST_F(Kopielåset, ItsFolderIsInTheHomeTheUserDatabaseNames) {
    struct Tillbaka {
        platform::Hemuppslag förra = platform::sätt_hemuppslag({});
        ~Tillbaka() { platform::sätt_hemuppslag(std::move(förra)); }
    } tillbaka;
    miljö.sätt("HOME", (dir.path() / "annat").string());
    miljö.sätt("XDG_CACHE_HOME", (dir.path() / "cache").string());
    miljö.sätt("XDG_RUNTIME_DIR", dir.användarhem().string());
    const struct passwd* pw = ::getpwuid(::getuid());
    const std::optional<fs::path> mapp = platform::kopielåsets_mapp();
    if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/') {
        EXPECT_EQ(mapp, std::nullopt);
        return;
    }
    EXPECT_EQ(mapp, fs::path(pw->pw_dir) / ".cache" / "ombrasko-show");
}

// ---- Where the lock file lives -------------------------------------------------------

struct Låsmapp {
    const char* namn;
    // Sets the folders up; gives the folder the lock file is to lie in.
    std::function<fs::path(const TempDir&)> ordna;
};

void PrintTo(const Låsmapp& m, std::ostream* os) { *os << m.namn; }

class LåsfilensMapp : public Kopielåset, public ::testing::WithParamInterface<Låsmapp> {};

TEST_P(LåsfilensMapp, IsThisUsersPrivateFolder) {
    const fs::path väntad = GetParam().ordna(dir);
    Kopielås lås;
    const platform::Kopielåssvar svar = lås.ta(Show);
    ASSERT_EQ(svar.läge, Kopielåsläge::Hållet) << svar.fel << " " << svar.var;
    EXPECT_EQ(svar.var, väntad / låsnamn(show()));
    EXPECT_TRUE(fs::is_regular_file(svar.var));
    // This user's alone: read and written by it only, in a folder of its own.
    EXPECT_EQ(rättigheter(svar.var), 0600u);
    EXPECT_EQ(rättigheter(väntad), 0700u);
    // Nothing in the show folder.
    EXPECT_TRUE(tom(show()));
    // Held there: a second taker is refused.
    Kopielås andra;
    EXPECT_EQ(andra.ta(Show).läge, Kopielåsläge::Annan_kopia);
}

INSTANTIATE_TEST_SUITE_P(
    Kopielåset, LåsfilensMapp,
    ::testing::Values(Låsmapp{"MadeInTheHome", [](const TempDir& d) { return d.låsmapp(); }},
                      Låsmapp{"AFolderThereOpenToLooksIsMadePrivate",
                              [](const TempDir& d) {
                                  fs::create_directories(d.låsmapp());
                                  ::chmod(d.låsmapp().c_str(), 0755);
                                  return d.låsmapp();
                              }},
                      Låsmapp{"ACacheFolderOpenToLooks",
                              [](const TempDir& d) {
                                  fs::create_directories(d.användarhem() / ".cache");
                                  ::chmod((d.användarhem() / ".cache").c_str(), 0755);
                                  return d.låsmapp();
                              }},
                      // The home the user database names is taken as it stands, links and all.
                      Låsmapp{"AHomeReachedThroughALink",
                              [](const TempDir& d) {
                                  const fs::path länk = d.path() / "hemlänk";
                                  fs::create_directory_symlink(d.användarhem(), länk);
                                  platform::sätt_hemuppslag([länk] { return std::optional(länk); });
                                  return länk / ".cache" / "ombrasko-show";
                              }}),
    [](const ::testing::TestParamInfo<Låsmapp>& i) { return std::string(i.param.namn); });

// ---- A lock that cannot be taken -----------------------------------------------------

struct Ej_tagbart {
    const char* namn;
    // Sets the folders up so that the lock cannot be taken; gives the path the
    // answer is to name.
    std::function<fs::path(const TempDir&)> ordna;
    std::string show_mapp = Show;
};

void PrintTo(const Ej_tagbart& e, std::ostream* os) { *os << e.namn; }

class EjTaget : public Kopielåset, public ::testing::WithParamInterface<Ej_tagbart> {};

TEST_P(EjTaget, IsSaidWithWhatFailedAndRefusesNoOne) {
    const fs::path var = GetParam().ordna(dir);
    Kopielås lås;
    const platform::Kopielåssvar svar = lås.ta(GetParam().show_mapp);
    EXPECT_EQ(svar.läge, Kopielåsläge::Ej_taget);
    EXPECT_NE(svar.fel, 0);
    EXPECT_EQ(svar.var, var);
    EXPECT_FALSE(lås.håller());
    const std::string text = platform::kopielåsets_fel(svar);
    EXPECT_NE(text.find(var.string()), std::string::npos) << text;
    EXPECT_NE(text.find(platform::felbeskrivning(svar.fel)), std::string::npos) << text;
    // Nothing was made in the show folder.
    EXPECT_TRUE(tom(show()));
}

// The lock file's name in its folder, taken by something else.
fs::path vid_låsnamnet(const TempDir& d) {
    fs::create_directories(d.låsmapp());
    ::chmod(d.låsmapp().c_str(), 0700);
    return d.låsmapp() / platform::kopielåsets_namn(fs::canonical(d.path() / "ombrasko" / "show").string());
}

// A folder on the way to the lock's, made with the rights given.
fs::path med_rättigheter(const fs::path& mapp, mode_t läge) {
    fs::create_directories(mapp);
    ::chmod(mapp.c_str(), läge);
    return mapp;
}

INSTANTIATE_TEST_SUITE_P(
    Kopielåset, EjTaget,
    ::testing::Values(Ej_tagbart{"NoHomeInTheUserDatabase",
                                 [](const TempDir&) {
                                     platform::sätt_hemuppslag([] { return std::optional<fs::path>(); });
                                     return fs::path("~") / ".cache" / "ombrasko-show";
                                 }},
                      Ej_tagbart{"AHomeThatIsNotThere",
                                 [](const TempDir& d) {
                                     const fs::path hem = d.path() / "saknat";
                                     platform::sätt_hemuppslag([hem] { return std::optional(hem); });
                                     return hem / ".cache" / "ombrasko-show";
                                 }},
                      Ej_tagbart{"OthersMayWriteTheHome",
                                 [](const TempDir& d) {
                                     ::chmod(d.användarhem().c_str(), 01777);
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"ItsGroupMayWriteTheHome",
                                 [](const TempDir& d) {
                                     ::chmod(d.användarhem().c_str(), 0770);
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"TheCacheFolderIsAFile",
                                 [](const TempDir& d) {
                                     std::ofstream(d.användarhem() / ".cache") << "x";
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"TheCacheFolderIsALink",
                                 [](const TempDir& d) {
                                     fs::create_directory_symlink(med_rättigheter(d.path() / "privat", 0700),
                                                                  d.användarhem() / ".cache");
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"OthersMayWriteTheCacheFolder",
                                 [](const TempDir& d) {
                                     med_rättigheter(d.användarhem() / ".cache", 0777);
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"TheLockFolderIsALink",
                                 [](const TempDir& d) {
                                     med_rättigheter(d.användarhem() / ".cache", 0700);
                                     fs::create_directory_symlink(med_rättigheter(d.path() / "privat", 0700),
                                                                  d.låsmapp());
                                     return d.låsmapp();
                                 }},
                      Ej_tagbart{"OthersMayWriteTheLockFolder",
                                 [](const TempDir& d) { return med_rättigheter(d.låsmapp(), 01777); }},
                      Ej_tagbart{"ItsGroupMayWriteTheLockFolder",
                                 [](const TempDir& d) { return med_rättigheter(d.låsmapp(), 0770); }},
                      Ej_tagbart{"ALinkAtTheLockFilesName",
                                 [](const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(d);
                                     d.write("mål", "");
                                     fs::create_symlink(d.path() / "mål", namn);
                                     return namn;
                                 }},
                      Ej_tagbart{"APipeAtTheLockFilesName",
                                 [](const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(d);
                                     ::mkfifo(namn.c_str(), 0600);
                                     return namn;
                                 }},
                      Ej_tagbart{"AFolderAtTheLockFilesName",
                                 [](const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(d);
                                     fs::create_directory(namn);
                                     return namn;
                                 }},
                      Ej_tagbart{"NoShowFolder", [](const TempDir& d) { return d.path() / "saknas" / "show"; },
                                 "C:\\saknas\\show"},
                      Ej_tagbart{"AFileForTheShowFolder",
                                 [](const TempDir& d) {
                                     d.write("fil/show", "");
                                     return d.path() / "fil" / "show";
                                 },
                                 "C:\\fil\\show"}),
    [](const ::testing::TestParamInfo<Ej_tagbart>& i) { return std::string(i.param.namn); });

TEST_F(Kopielåset, NothingIsMadeInAFolderOthersMayWrite) {
    // Neither the home nor, when the home is closed, the lock's folder is private.
    ::chmod(dir.användarhem().c_str(), 0777);
    Kopielås lås;
    EXPECT_EQ(lås.ta(Show).läge, Kopielåsläge::Ej_taget);
    EXPECT_TRUE(tom(dir.användarhem()));
    ::chmod(dir.användarhem().c_str(), 0700);
    med_rättigheter(dir.låsmapp(), 0777);
    EXPECT_EQ(lås.ta(Show).läge, Kopielåsläge::Ej_taget);
    EXPECT_TRUE(tom(dir.låsmapp()));
    EXPECT_EQ(rättigheter(dir.låsmapp()), 0777u);
}

// ---- The lock file's name --------------------------------------------------------

struct Hashfall {
    const char* text;
    std::uint64_t hash;
};

TEST(KopielåsetsNamn, IsTheFnv1aHashOfTheCanonicalPathInHex) {
    // The published FNV-1a 64-bit values.
    for (const Hashfall& f : {Hashfall{"", 0xcbf29ce484222325ULL}, Hashfall{"a", 0xaf63dc4c8601ec8cULL},
                              Hashfall{"foobar", 0x85944171f73967e8ULL}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(platform::fnv1a_64(f.text), f.hash);
    }
    EXPECT_EQ(platform::kopielåsets_namn("a"), "ombrasko-show-af63dc4c8601ec8c.lock");
    EXPECT_EQ(platform::kopielåsets_namn(""), "ombrasko-show-cbf29ce484222325.lock");
    // Paths that differ only in letter case are other folders to the system.
    EXPECT_NE(platform::kopielåsets_namn("/srv/klubb/show"), platform::kopielåsets_namn("/srv/Klubb/show"));
}

}  // namespace
