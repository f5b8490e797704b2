// The lock that refuses a second copy on one show folder: held by a running
// copy only, met by every spelling of the folder, kept by a second load of the
// same copy, and kept in a private folder of the user's, never in the show
// folder nor in a folder others may write.
#include "platform/single_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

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
        // Nothing of the user's own: the home, the cache and the runtime
        // folder are the test's.
        miljö.sätt("HOME", hem().string());
        miljö.sätt("XDG_CACHE_HOME", std::nullopt);
        miljö.sätt("XDG_RUNTIME_DIR", dir.körmapp().string());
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
    EXPECT_EQ(svar.var, dir.körmapp() / låsnamn(show()));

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
    EXPECT_TRUE(fs::exists(dir.körmapp() / låsnamn(show())));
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
    for (const auto& e : fs::directory_iterator(dir.körmapp())) {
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

// ---- Where the lock file lives -------------------------------------------------------

struct Låsmapp {
    const char* namn;
    // Sets the environment and the folders; gives the folder the lock file is
    // to lie in.
    std::function<fs::path(Kopielåset&, Miljö&, const TempDir&)> ordna;
    bool görs = false;  // the program makes the folder, 0700
};

void PrintTo(const Låsmapp& m, std::ostream* os) { *os << m.namn; }

class LåsfilensMapp : public Kopielåset, public ::testing::WithParamInterface<Låsmapp> {};

TEST_P(LåsfilensMapp, IsThisUsersPrivateFolder) {
    const fs::path väntad = GetParam().ordna(*this, miljö, dir);
    Kopielås lås;
    const platform::Kopielåssvar svar = lås.ta(Show);
    ASSERT_EQ(svar.läge, Kopielåsläge::Hållet) << svar.fel << " " << svar.var;
    EXPECT_EQ(svar.var, väntad / låsnamn(show()));
    EXPECT_TRUE(fs::is_regular_file(svar.var));
    // This user's alone: read and written by it only (the sticky bit keeps the
    // file through the runtime folder's clean-up).
    EXPECT_EQ(rättigheter(svar.var) & 0777, 0600u);
    if (GetParam().görs) {
        EXPECT_EQ(rättigheter(väntad), 0700u);
    }
    // Nothing in the show folder.
    EXPECT_TRUE(tom(show()));
    // Held there: a second taker is refused.
    Kopielås andra;
    EXPECT_EQ(andra.ta(Show).läge, Kopielåsläge::Annan_kopia);
}

fs::path cache_i_hemmet(Kopielåset&, Miljö& m, const TempDir& d) {
    m.sätt("XDG_RUNTIME_DIR", std::nullopt);
    return d.path() / "hem" / ".cache" / "ombrasko-show";
}

INSTANTIATE_TEST_SUITE_P(
    Kopielåset, LåsfilensMapp,
    ::testing::Values(Låsmapp{"TheRuntimeFolder",
                              [](Kopielåset&, Miljö&, const TempDir& d) { return d.körmapp(); }},
                      Låsmapp{"TheCacheFolderWithoutARuntimeFolder",
                              [](Kopielåset&, Miljö& m, const TempDir& d) {
                                  m.sätt("XDG_RUNTIME_DIR", std::nullopt);
                                  m.sätt("XDG_CACHE_HOME", (d.path() / "cache").string());
                                  return d.path() / "cache" / "ombrasko-show";
                              },
                              true},
                      Låsmapp{"TheHomesCacheFolderWithoutEither", cache_i_hemmet, true},
                      Låsmapp{"TheHomesCacheFolderForARelativeCacheHome",
                              [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                  m.sätt("XDG_CACHE_HOME", "cache");
                                  return cache_i_hemmet(k, m, d);
                              },
                              true},
                      Låsmapp{"TheCacheFolderForARelativeRuntimeFolder",
                              [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                  cache_i_hemmet(k, m, d);
                                  m.sätt("XDG_RUNTIME_DIR", "run");
                                  return d.path() / "hem" / ".cache" / "ombrasko-show";
                              },
                              true},
                      Låsmapp{"TheCacheFolderWhenOthersMayWriteTheRuntimeFolder",
                              [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                  const fs::path c = cache_i_hemmet(k, m, d);
                                  ::chmod(d.körmapp().c_str(), 01777);
                                  m.sätt("XDG_RUNTIME_DIR", d.körmapp().string());
                                  return c;
                              },
                              true},
                      Låsmapp{"TheCacheFolderWhenItsGroupMayWriteTheRuntimeFolder",
                              [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                  const fs::path c = cache_i_hemmet(k, m, d);
                                  ::chmod(d.körmapp().c_str(), 0770);
                                  m.sätt("XDG_RUNTIME_DIR", d.körmapp().string());
                                  return c;
                              },
                              true},
                      Låsmapp{"TheCacheFolderWhenTheRuntimeFolderIsALink",
                              [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                  const fs::path c = cache_i_hemmet(k, m, d);
                                  const fs::path länk = d.path() / "runlink";
                                  fs::create_directory_symlink(d.körmapp(), länk);
                                  m.sätt("XDG_RUNTIME_DIR", länk.string());
                                  return c;
                              },
                              true}),
    [](const ::testing::TestParamInfo<Låsmapp>& i) { return std::string(i.param.namn); });

// ---- A lock that cannot be taken -----------------------------------------------------

struct Ej_tagbart {
    const char* namn;
    // Sets the folders up so that the lock cannot be taken; gives the path the
    // answer is to name.
    std::function<fs::path(Kopielåset&, Miljö&, const TempDir&)> ordna;
    std::string show_mapp = Show;
};

void PrintTo(const Ej_tagbart& e, std::ostream* os) { *os << e.namn; }

class EjTaget : public Kopielåset, public ::testing::WithParamInterface<Ej_tagbart> {};

TEST_P(EjTaget, IsSaidWithWhatFailedAndRefusesNoOne) {
    const fs::path var = GetParam().ordna(*this, miljö, dir);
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

fs::path cache_som_fil(Kopielåset& k, Miljö& m, const TempDir& d) {
    cache_i_hemmet(k, m, d);
    d.write("cachefil", "x");
    m.sätt("XDG_CACHE_HOME", (d.path() / "cachefil").string());
    return d.path() / "cachefil" / "ombrasko-show";
}

// The lock file's name in the runtime folder, taken by something else.
fs::path vid_låsnamnet(Kopielåset& k, const TempDir& d) {
    (void)k;
    return d.körmapp() / platform::kopielåsets_namn(fs::canonical(d.path() / "ombrasko" / "show").string());
}

INSTANTIATE_TEST_SUITE_P(
    Kopielåset, EjTaget,
    ::testing::Values(Ej_tagbart{"NoRuntimeFolderAndTheCacheFolderIsAFile", cache_som_fil},
                      Ej_tagbart{"NoRuntimeFolderAndOthersMayWriteTheCacheFolder",
                                 [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                     const fs::path c = cache_i_hemmet(k, m, d);
                                     fs::create_directories(c);
                                     ::chmod(c.c_str(), 0777);
                                     return c;
                                 }},
                      Ej_tagbart{"NoRuntimeFolderAndTheCacheFolderIsALink",
                                 [](Kopielåset& k, Miljö& m, const TempDir& d) {
                                     const fs::path c = cache_i_hemmet(k, m, d);
                                     fs::create_directories(c.parent_path());
                                     fs::create_directories(d.path() / "privat");
                                     ::chmod((d.path() / "privat").c_str(), 0700);
                                     fs::create_directory_symlink(d.path() / "privat", c);
                                     return c;
                                 }},
                      Ej_tagbart{"ALinkAtTheLockFilesName",
                                 [](Kopielåset& k, Miljö&, const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(k, d);
                                     d.write("mål", "");
                                     fs::create_symlink(d.path() / "mål", namn);
                                     return namn;
                                 }},
                      Ej_tagbart{"APipeAtTheLockFilesName",
                                 [](Kopielåset& k, Miljö&, const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(k, d);
                                     ::mkfifo(namn.c_str(), 0600);
                                     return namn;
                                 }},
                      Ej_tagbart{"AFolderAtTheLockFilesName",
                                 [](Kopielåset& k, Miljö&, const TempDir& d) {
                                     const fs::path namn = vid_låsnamnet(k, d);
                                     fs::create_directory(namn);
                                     return namn;
                                 }},
                      Ej_tagbart{
                          "NoShowFolder",
                          [](Kopielåset&, Miljö&, const TempDir& d) { return d.path() / "saknas" / "show"; },
                          "C:\\saknas\\show"},
                      Ej_tagbart{"AFileForTheShowFolder",
                                 [](Kopielåset&, Miljö&, const TempDir& d) {
                                     d.write("fil/show", "");
                                     return d.path() / "fil" / "show";
                                 },
                                 "C:\\fil\\show"}),
    [](const ::testing::TestParamInfo<Ej_tagbart>& i) { return std::string(i.param.namn); });

TEST_F(Kopielåset, NothingIsMadeInAFolderOthersMayWrite) {
    // Neither the runtime folder nor the cache folder is private.
    ::chmod(dir.körmapp().c_str(), 01777);
    const fs::path c = hem() / ".cache" / "ombrasko-show";
    fs::create_directories(c);
    ::chmod(c.c_str(), 0777);
    Kopielås lås;
    EXPECT_EQ(lås.ta(Show).läge, Kopielåsläge::Ej_taget);
    EXPECT_TRUE(tom(dir.körmapp()));
    EXPECT_TRUE(tom(c));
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
