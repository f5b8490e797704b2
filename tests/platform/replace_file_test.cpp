// Replacing a file whole: the new content arrives complete or the old stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The process's file-creation mask for one scope.
struct Umask {
    explicit Umask(mode_t m) : före(::umask(m)) {}
    ~Umask() { ::umask(före); }
    mode_t före;
};

struct stat filstatus(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

TEST(ErsättFil, WritesTheNewContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("show/x.txt", "gammal\r\nrad\r\n");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
    EXPECT_FALSE(dir.exists("show/x.txt.ny"));
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\y.txt", "skapad"), 0);
    EXPECT_EQ(dir.read("show/y.txt"), "skapad");
}

TEST(ErsättFil, AFailureLeavesTheOldFileAsItWas) {
    TempDir dir;
    // The temporary file cannot be made: a folder stands in its place.
    dir.write("show/x.txt", "gammal\r\n");
    fs::create_directories(dir.path() / "show" / "x.txt.ny");
    EXPECT_NE(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "gammal\r\n");

    // The new file is written whole, then the rename fails: it goes again.
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view) {
        return op == platform::Filoperation::Byt_namn ? int(platform::Fel_enhet) : 0;
    });
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\z.txt", "ny"), platform::Fel_enhet);
    platform::sätt_felinjektion({});
    EXPECT_FALSE(dir.exists("show/z.txt"));
    EXPECT_FALSE(dir.exists("show/z.txt.ny"));

    // The show folder is missing.
    EXPECT_EQ(platform::ersätt_fil("C:\\saknas\\x.txt", "ny"), platform::Fel_sökväg_saknas);
    EXPECT_FALSE(dir.exists("saknas"));

    // The target is a folder: nothing is written beside it.
    fs::create_directories(dir.path() / "show" / "mapp.txt");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\mapp.txt", "ny"), platform::Fel_åtkomst);
    EXPECT_FALSE(dir.exists("show/mapp.txt.ny"));
}

// A file that may not be written is not replaced by the rename, though its
// folder may be written; another file beside it still is.
TEST(ErsättFil, AWriteProtectedFileIsNotReplaced) {
    TempDir dir;
    dir.write("show/x.txt", "gammal\r\n");
    dir.write("show/y.txt", "annan\r\n");
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        const bool skyddad = sökväg == "C:\\show\\x.txt";
        return op == platform::Filoperation::Skriv && skyddad ? int(platform::Fel_behörighet) : 0;
    });
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), platform::Fel_behörighet);
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\y.txt", "ny\r\n"), 0);
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read("show/x.txt"), "gammal\r\n");
    EXPECT_FALSE(dir.exists("show/x.txt.ny"));
    EXPECT_EQ(dir.read("show/y.txt"), "ny\r\n");
}

// The replacing file has the rights of the file it replaces, whatever the
// mask of the process; a file that was not there gets the usual ones.
TEST(ErsättFil, TheNewFileHasTheRightsOfTheOldOne) {
    struct Fall {
        const char* namn;
        std::optional<mode_t> före;  // none: no file before
        mode_t mask, efter;
    };
    const Fall fall[] = {
        {"ForEveryone", 0666, 022, 0666},
        {"OwnerAndGroup", 0640, 0, 0640},
        {"OwnerOnly", 0600, 0, 0600},
        {"New", std::nullopt, 027, 0640},
    };
    TempDir dir;
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const fs::path p = dir.path() / "show" / namn;
        if (f.före) {
            dir.write("show/" + namn, "gammal\r\n");
            ASSERT_EQ(::chmod(p.c_str(), *f.före), 0);
        }
        {
            Umask m(f.mask);
            ASSERT_EQ(platform::ersätt_fil("C:\\show\\" + namn, "ny\r\n"), 0);
        }
        EXPECT_EQ(dir.read("show/" + namn), "ny\r\n");
        EXPECT_EQ(filstatus(p).st_mode & 07777, f.efter);
    }
}

// Runs `steg` in a child process as another account and gives its exit code
// (-1 when it did not end by itself).
int som_konto(uid_t uid, gid_t gid, const std::vector<gid_t>& grupper, const std::function<int()>& steg) {
    const pid_t barn = ::fork();
    if (barn == 0) {
        ::umask(022);
        if (::setgroups(grupper.size(), grupper.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(120);
        ::_exit(steg());
    }
    int st = 0;
    if (barn < 0 || ::waitpid(barn, &st, 0) != barn || !WIFEXITED(st)) return -1;
    return WEXITSTATUS(st);
}

// Two accounts of the club share the settings file, the one through rights
// for everyone, the other through their common group: after one account has
// saved it, the other can still save it. Only root can set up a file of
// another account, so the test needs it.
TEST(ErsättFil, AFileSavedByOneAccountCanStillBeSavedByTheOther) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other accounts";
    constexpr uid_t klubb = 4321, annan = 4322;
    constexpr gid_t klubbens_grupp = 4321, egen_grupp = 4322, delad = 4324;
    struct Fall {
        const char* namn;
        mode_t rättigheter;
        gid_t grupp;
    };
    const Fall fall[] = {
        {"ForEveryone", 0666, klubbens_grupp},
        {"ThroughTheirGroup", 0660, delad},
    };
    TempDir dir;
    // Both accounts reach the folder and may make files in it.
    for (fs::path p = dir.path(); p != p.root_path(); p = p.parent_path())
        if ((filstatus(p).st_mode & S_IXOTH) == 0) GTEST_SKIP() << p << " is closed to other accounts";
    fs::create_directories(dir.path() / "show");
    ASSERT_EQ(::chmod((dir.path() / "show").c_str(), 0777), 0);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const std::string sökväg = "C:\\show\\" + namn;
        const fs::path p = dir.path() / "show" / namn;
        dir.write("show/" + namn, "klubben\r\n");
        ASSERT_EQ(::chown(p.c_str(), klubb, f.grupp), 0);
        ASSERT_EQ(::chmod(p.c_str(), f.rättigheter), 0);

        EXPECT_EQ(som_konto(annan, egen_grupp, {egen_grupp, delad},
                            [&] { return platform::ersätt_fil(sökväg, "annan\r\n"); }),
                  0);
        EXPECT_EQ(dir.read("show/" + namn), "annan\r\n");
        EXPECT_EQ(filstatus(p).st_mode & 07777, f.rättigheter);
        EXPECT_EQ(filstatus(p).st_uid, annan);  // an account cannot give a file away

        EXPECT_EQ(som_konto(klubb, klubbens_grupp, {klubbens_grupp, delad},
                            [&] { return platform::ersätt_fil(sökväg, "klubben igen\r\n"); }),
                  0);
        EXPECT_EQ(dir.read("show/" + namn), "klubben igen\r\n");

        // Root, who may, keeps the owner and the group too.
        ASSERT_EQ(::chown(p.c_str(), annan, delad), 0);
        ASSERT_EQ(platform::ersätt_fil(sökväg, "root\r\n"), 0);
        EXPECT_EQ(filstatus(p).st_uid, annan);
        EXPECT_EQ(filstatus(p).st_gid, delad);
        EXPECT_EQ(filstatus(p).st_mode & 07777, f.rättigheter);
    }
}

}  // namespace
