// Replacing a file whole: the new content arrives complete or the old stays.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "support/child_process.h"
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

// Two accounts of the club share the settings file through their common group,
// in a folder of that group (set-group-ID, so that a new file there is the
// group's), each with a mask that leaves the group the right to write (002):
// after one account has saved it, the other can still save it. A file that
// was not the saving account's own gets the rights of a new file, not those
// of the file it replaced, whoever had given them. Only root can set up a file
// of another account, so the test needs it.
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
    if (const fs::path p = stängd_för_andra(dir.path()); !p.empty())
        GTEST_SKIP() << p << " is closed to other accounts";
    const fs::path show = dir.path() / "show";
    fs::create_directories(show);
    ASSERT_EQ(::chown(show.c_str(), 0, delad), 0);
    ASSERT_EQ(::chmod(show.c_str(), 02775), 0);
    auto spara = [](const std::string& sökväg, const std::string& text) {
        return [=] {
            ::umask(002);
            return platform::ersätt_fil(sökväg, text);
        };
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const std::string sökväg = "C:\\show\\" + namn;
        const fs::path p = show / namn;
        dir.write("show/" + namn, "klubben\r\n");
        ASSERT_EQ(::chown(p.c_str(), klubb, f.grupp), 0);
        ASSERT_EQ(::chmod(p.c_str(), f.rättigheter), 0);

        EXPECT_EQ(som_konto(annan, egen_grupp, {egen_grupp, delad}, spara(sökväg, "annan\r\n")), 0);
        EXPECT_EQ(dir.read("show/" + namn), "annan\r\n");
        EXPECT_EQ(filstatus(p).st_mode & 07777, 0664u);
        EXPECT_EQ(filstatus(p).st_uid, annan);  // an account cannot give a file away
        EXPECT_EQ(filstatus(p).st_gid, delad);

        EXPECT_EQ(som_konto(klubb, klubbens_grupp, {klubbens_grupp, delad}, spara(sökväg, "klubben igen\r\n")), 0);
        EXPECT_EQ(dir.read("show/" + namn), "klubben igen\r\n");
        EXPECT_EQ(filstatus(p).st_uid, klubb);

        // Root, who may, keeps the owner and the group too, in a folder that
        // root alone may write.
        ASSERT_EQ(::chmod(show.c_str(), 0755), 0);
        ASSERT_EQ(::chown(p.c_str(), annan, delad), 0);
        ASSERT_EQ(::chmod(p.c_str(), f.rättigheter), 0);
        ASSERT_EQ(platform::ersätt_fil(sökväg, "root\r\n"), 0);
        EXPECT_EQ(filstatus(p).st_uid, annan);
        EXPECT_EQ(filstatus(p).st_gid, delad);
        EXPECT_EQ(filstatus(p).st_mode & 07777, f.rättigheter);
        ASSERT_EQ(::chmod(show.c_str(), 02775), 0);
    }
}

// Sets the failure injection for one scope.
struct Injektion {
    explicit Injektion(platform::Felinjektion f) { platform::sätt_felinjektion(std::move(f)); }
    ~Injektion() { platform::sätt_felinjektion({}); }
};

// The folder's permission bits for one scope.
struct Mappläge {
    Mappläge(fs::path p, mode_t läge) : väg(std::move(p)), före(filstatus(väg).st_mode & 07777) {
        EXPECT_EQ(::chmod(väg.c_str(), läge), 0);
    }
    ~Mappläge() { ::chmod(väg.c_str(), före); }
    fs::path väg;
    mode_t före;
};

// Temporary files left in the folder.
std::vector<std::string> tillfälliga(const fs::path& mapp) {
    std::vector<std::string> namn;
    for (const auto& e : fs::directory_iterator(mapp))
        if (e.path().extension() == ".ny") namn.push_back(e.path().filename().string());
    return namn;
}

// Through a symbolic link the file it points to is replaced, keeping its
// rights, and the link stays a link pointing where it pointed; a link to a
// missing file makes the file where it points.
TEST(ErsättFil, ThroughASymbolicLinkTheLinkedFileIsReplaced) {
    struct Länk {
        const char* väg;  // in the test's folder
        std::string mål;  // as the link holds it; a leading "/" is the test's folder
    };
    struct Fall {
        const char* namn;
        std::vector<Länk> länkar;  // the first is the one saved through
        const char* fil;           // the file written in the end
        bool finns;
    };
    const Fall fall[] = {
        {"Absolute", {{"show/a.txt", "/annan/a.txt"}}, "annan/a.txt", true},
        {"Relative", {{"show/b.txt", "../annan/b.txt"}}, "annan/b.txt", true},
        {"ThroughTwoLinks",
         {{"show/c.txt", "c2.txt"}, {"show/c2.txt", "../annan/c.txt"}},
         "annan/c.txt",
         true},
        {"ToAMissingFile", {{"show/d.txt", "../annan/d.txt"}}, "annan/d.txt", false},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    fs::create_directories(dir.path() / "annan");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const fs::path fil = dir.path() / f.fil;
        if (f.finns) {
            dir.write(f.fil, "gammal\r\n");
            ASSERT_EQ(::chmod(fil.c_str(), 0640), 0);
        }
        auto mål = [&](const Länk& l) {
            return l.mål[0] == '/' ? fs::path(dir.path().string() + l.mål) : fs::path(l.mål);
        };
        for (const Länk& l : f.länkar) fs::create_symlink(mål(l), dir.path() / l.väg);
        const std::string sökväg = std::string("C:\\show\\") + fs::path(f.länkar[0].väg).filename().string();
        {
            Umask m(022);
            ASSERT_EQ(platform::ersätt_fil(sökväg, "ny\r\n"), 0);
        }
        for (const Länk& l : f.länkar) {
            EXPECT_TRUE(fs::is_symlink(dir.path() / l.väg)) << l.väg;
            EXPECT_EQ(fs::read_symlink(dir.path() / l.väg), mål(l)) << l.väg;
        }
        EXPECT_EQ(dir.read(f.fil), "ny\r\n");
        EXPECT_EQ(filstatus(fil).st_mode & 07777, f.finns ? 0640u : 0644u);
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
        EXPECT_TRUE(tillfälliga(dir.path() / "annan").empty());
    }
}

// Where the folder lets no new file be made, or this file not be renamed over
// (the injection's 70 stands for that refusal, which root never meets), the
// file is written in place: the same file with its rights, emptied and
// holding the new content only. A file that may not be written is still refused.
TEST(ErsättFil, WhereTheFolderRefusesTheReplaceTheFileIsWrittenInPlace) {
    const platform::Filoperation steg[] = {platform::Filoperation::Skriv, platform::Filoperation::Byt_namn};
    TempDir dir;
    const fs::path p = dir.path() / "show" / "x.txt";
    const std::string tillfällig = platform::tillfälligt_namn("C:\\show\\x.txt");
    for (platform::Filoperation op : steg) {
        SCOPED_TRACE(static_cast<int>(op));
        dir.write("show/x.txt", "gammal och längre\r\n");
        ASSERT_EQ(::chmod(p.c_str(), 0604), 0);
        const ino_t före = filstatus(p).st_ino;
        bool skyddad = false;
        Injektion injektion([&](platform::Filoperation o, std::string_view sökväg) {
            if (skyddad && o == platform::Filoperation::Skriv && sökväg == "C:\\show\\x.txt")
                return int(platform::Fel_behörighet);
            return o == op && sökväg == tillfällig ? int(platform::Fel_behörighet) : 0;
        });
        EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
        EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
        EXPECT_EQ(filstatus(p).st_ino, före);
        EXPECT_EQ(filstatus(p).st_mode & 07777, 0604u);
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());

        skyddad = true;
        EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "igen\r\n"), platform::Fel_behörighet);
        EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
    }
}

// The same in a real folder of mode 0555: a writable file in it is written in
// place, a write-protected one is refused, and no new file can be made.
TEST(ErsättFil, InAFolderWithoutTheRightToWriteAWritableFileIsWrittenInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may make and rename files in any folder (the injection covers it)";
    TempDir dir;
    dir.write("show/x.txt", "gammal och längre\r\n");
    dir.write("show/skyddad.txt", "skyddad\r\n");
    const fs::path p = dir.path() / "show" / "x.txt";
    ASSERT_EQ(::chmod((dir.path() / "show" / "skyddad.txt").c_str(), 0444), 0);
    const ino_t före = filstatus(p).st_ino;
    const mode_t läge = filstatus(p).st_mode & 07777;
    Mappläge låst(dir.path() / "show", 0555);
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
    EXPECT_EQ(filstatus(p).st_ino, före);
    EXPECT_EQ(filstatus(p).st_mode & 07777, läge);
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\skyddad.txt", "ny\r\n"), platform::Fel_behörighet);
    EXPECT_EQ(dir.read("show/skyddad.txt"), "skyddad\r\n");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\ny.txt", "ny\r\n"), platform::Fel_behörighet);
    EXPECT_FALSE(dir.exists("show/ny.txt"));
    EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
}

// A shared folder with the sticky bit: another account may write the club's
// file, though not rename over it; its save is written in place, and the file
// keeps its owner and rights. A file that account may not write stays as it
// was. Only root can set up a file of another account, so the test needs it.
TEST(ErsättFil, InASharedStickyFolderAnotherAccountsFileIsWrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of other accounts (the injection covers it)";
    constexpr uid_t klubb = 4321, annan = 4322;
    constexpr gid_t klubbens_grupp = 4321, egen_grupp = 4322;
    TempDir dir;
    if (const fs::path p = stängd_för_andra(dir.path()); !p.empty())
        GTEST_SKIP() << p << " is closed to other accounts";
    fs::create_directories(dir.path() / "show");
    ASSERT_EQ(::chmod((dir.path() / "show").c_str(), 01777), 0);
    struct Fall {
        const char* namn;
        mode_t rättigheter;
        int svar;
        const char* efter;
    };
    const Fall fall[] = {
        {"WritableForEveryone", 0666, 0, "annan\r\n"},
        {"WritableForTheOwnerOnly", 0644, platform::Fel_behörighet, "klubben och mer\r\n"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const fs::path p = dir.path() / "show" / namn;
        dir.write("show/" + namn, "klubben och mer\r\n");
        ASSERT_EQ(::chown(p.c_str(), klubb, klubbens_grupp), 0);
        ASSERT_EQ(::chmod(p.c_str(), f.rättigheter), 0);
        EXPECT_EQ(som_konto(annan, egen_grupp, {egen_grupp},
                            [&] { return platform::ersätt_fil("C:\\show\\" + namn, "annan\r\n"); }),
                  f.svar);
        EXPECT_EQ(dir.read("show/" + namn), f.efter);
        EXPECT_EQ(filstatus(p).st_uid, klubb);
        EXPECT_EQ(filstatus(p).st_mode & 07777, f.rättigheter);
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// Failures on the way to the new file: the new file is removed and the old one
// kept. The step that gives the new file the old one's rights finds it
// readable by nobody else; a mount that refuses to set its bits (70) is no
// failure, and the new content is in place.
TEST(ErsättFil, TheNewFileBeforeItHasItsRights) {
    struct Fall {
        const char* namn;
        platform::Filoperation op;
        platform::Injicerat fel;
        int svar;
        const char* efter;
    };
    const Fall fall[] = {
        {"WriteStopsHalfWay",
         platform::Filoperation::Skriv,
         {platform::Fel_enhet, platform::Felläge::Halvvägs},
         platform::Fel_enhet,
         "gammal\r\n"},
        {"RightsFail",
         platform::Filoperation::Rättigheter,
         {platform::Fel_enhet},
         platform::Fel_enhet,
         "gammal\r\n"},
        {"BitsRefusedByTheMount",
         platform::Filoperation::Rättigheter,
         {platform::Fel_behörighet},
         0,
         "ny\r\n"},
    };
    TempDir dir;
    const fs::path p = dir.path() / "show" / "x.txt";
    const fs::path tmp = dir.path() / "show" / "x.txt.ny";
    const std::string tillfällig = platform::tillfälligt_namn("C:\\show\\x.txt");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        dir.write("show/x.txt", "gammal\r\n");
        ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
        std::vector<mode_t> lägen;  // the new file's bits when its rights are given
        Injektion injektion([&](platform::Filoperation o, std::string_view sökväg) {
            if (o == platform::Filoperation::Rättigheter) lägen.push_back(filstatus(tmp).st_mode & 07777);
            return o == f.op && sökväg == tillfällig ? f.fel : platform::Injicerat{};
        });
        {
            Umask m(0);
            EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), f.svar);
        }
        EXPECT_EQ(dir.read("show/x.txt"), f.efter);
        EXPECT_FALSE(fs::exists(tmp));
        if (f.op == platform::Filoperation::Rättigheter) {
            ASSERT_EQ(lägen.size(), 1u);
            EXPECT_EQ(lägen[0] & 077, 0u);
        }
    }
}

// The kind of file at a path, not following a link there (0 when nothing is there).
mode_t slag(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A link in a folder that another account may write (sticky or not) is
// followed only when this user or root owns it. One that another account
// planted there, pointing at this user's private file, is refused (70) and
// nothing is written; each link of a chain counts in its own folder. The rule
// is the program's own, whatever the system's setting. Only root can make
// links of other accounts, so the test needs it.
TEST(ErsättFil, ALinkInASharedFolderIsFollowedOnlyWhenThisUserOrRootOwnsIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make links of other accounts";
    constexpr uid_t klubb = 4321, annan = 4322, root = 0;
    constexpr gid_t klubbens_grupp = 4321;
    TempDir dir;
    if (const fs::path p = stängd_för_andra(dir.path()); !p.empty())
        GTEST_SKIP() << p << " is closed to other accounts";
    // Root's folders: two shared ones with the sticky bit, one with the sticky
    // bit that only root may write, one writable for all without it.
    const std::pair<const char*, mode_t> mappar[] = {
        {"show", 01777}, {"delad", 01777}, {"skyddad", 01755}, {"vanlig", 0777}};
    for (const auto& [namn, läge] : mappar) {
        fs::create_directories(dir.path() / namn);
        ASSERT_EQ(::chmod((dir.path() / namn).c_str(), läge), 0);
    }
    // The club account's home, where only it may look.
    const fs::path hemma = dir.path() / "hemma";
    fs::create_directories(hemma);
    ASSERT_EQ(::chown(hemma.c_str(), klubb, klubbens_grupp), 0);
    ASSERT_EQ(::chmod(hemma.c_str(), 0700), 0);

    struct Länk {
        const char* mapp;  // the link has the case's name in this folder
        uid_t ägare;
    };
    struct Fall {
        const char* namn;
        std::vector<Länk> länkar;  // each points at the next, the last at the private file
        uid_t konto;               // who saves through the first
        int svar;
    };
    const Fall fall[] = {
        {"AnotherAccountsLink", {{"show", annan}}, klubb, platform::Fel_behörighet},
        {"AnotherAccountsLinkSavedByRoot", {{"show", annan}}, root, platform::Fel_behörighet},
        {"OwnLink", {{"show", klubb}}, klubb, 0},
        {"TheFolderOwnersLink", {{"show", root}}, klubb, 0},
        {"AnotherAccountsLinkFurtherOn", {{"show", klubb}, {"delad", annan}}, klubb,
         platform::Fel_behörighet},
        {"AnotherAccountsLinkWhereOnlyRootWrites", {{"skyddad", annan}}, klubb, 0},
        {"AnotherAccountsLinkWithoutTheStickyBit", {{"vanlig", annan}}, klubb, platform::Fel_behörighet},
        {"ThenAnotherAccountsLinkInASharedFolder", {{"vanlig", annan}, {"show", annan}}, klubb,
         platform::Fel_behörighet},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const fs::path privat = hemma / namn;
        dir.write("hemma/" + namn, "privat\r\n");
        ASSERT_EQ(::chown(privat.c_str(), klubb, klubbens_grupp), 0);
        ASSERT_EQ(::chmod(privat.c_str(), 0600), 0);
        std::vector<std::pair<fs::path, fs::path>> länkar;  // the link and where it points
        for (std::size_t i = f.länkar.size(); i-- > 0;) {
            const fs::path länk = dir.path() / f.länkar[i].mapp / namn;
            länkar.insert(länkar.begin(), {länk, länkar.empty() ? privat : länkar.front().first});
            fs::create_symlink(länkar.front().second, länk);
            ASSERT_EQ(::lchown(länk.c_str(), f.länkar[i].ägare, static_cast<gid_t>(-1)), 0);
        }
        const std::string sökväg = std::string("C:\\") + f.länkar[0].mapp + "\\" + namn;
        const gid_t grupp = f.konto == root ? 0 : klubbens_grupp;
        EXPECT_EQ(som_konto(f.konto, grupp, {grupp}, [&] { return platform::ersätt_fil(sökväg, "ny\r\n"); }),
                  f.svar);
        EXPECT_EQ(dir.read("hemma/" + namn), f.svar == 0 ? "ny\r\n" : "privat\r\n");
        EXPECT_EQ(filstatus(privat).st_uid, klubb);
        EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
        for (const auto& [länk, mål] : länkar) {
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink(länk, ec), mål) << länk;
        }
        EXPECT_TRUE(tillfälliga(hemma).empty());
        for (const auto& [mapp, läge] : mappar) EXPECT_TRUE(tillfälliga(dir.path() / mapp).empty()) << mapp;
    }
}

// Only a plain file is written: a link to a pipe, a device or a folder is not
// written through, nor is a pipe at the name itself. The answer is 75 at once,
// and the link and what it points to stay as they were, whether the file would
// be replaced by a rename or written in place (the injection's 70 for the
// temporary file stands for a folder that refuses it). A pipe that nobody reads
// would hold a write in place for good, so each save runs in a child process
// with a bound.
TEST(ErsättFil, WhatIsNoPlainFileIsNotWrittenThrough) {
    enum class Mål { Rör, Mapp, Enhet, Inget };  // Inget: a pipe stands at the name itself
    struct Fall {
        const char* namn;
        Mål mål;  // what the link points to
        bool på_plats;
    };
    const Fall fall[] = {
        {"LinkToAPipe", Mål::Rör, false},
        {"LinkToAPipeWrittenInPlace", Mål::Rör, true},
        {"LinkToAFolder", Mål::Mapp, false},
        {"LinkToAFolderWrittenInPlace", Mål::Mapp, true},
        // In place only: no test makes a file beside the system's own device.
        {"LinkToADeviceWrittenInPlace", Mål::Enhet, true},
        {"APipeAtTheName", Mål::Inget, false},
        {"APipeAtTheNameWrittenInPlace", Mål::Inget, true},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    fs::create_directories(dir.path() / "annan");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const std::string sökväg = "C:\\show\\" + namn;
        const fs::path vid_namnet = dir.path() / "show" / namn;
        fs::path mål = dir.path() / "annan" / namn;
        if (f.mål == Mål::Inget) mål = vid_namnet;
        if (f.mål == Mål::Enhet) mål = "/dev/null";
        if (f.mål == Mål::Mapp) fs::create_directories(mål);
        if (f.mål == Mål::Rör || f.mål == Mål::Inget) {
            ASSERT_EQ(::mkfifo(mål.c_str(), 0666), 0);
        }
        if (f.mål != Mål::Inget) fs::create_symlink(mål, vid_namnet);
        const struct stat före = filstatus(mål);
        const std::string tillfällig = platform::tillfälligt_namn(sökväg);
        Injektion injektion([&](platform::Filoperation o, std::string_view väg) {
            return f.på_plats && o == platform::Filoperation::Skriv && väg == tillfällig
                       ? int(platform::Fel_behörighet)
                       : 0;
        });
        EXPECT_EQ(i_barnprocess([&] { return platform::ersätt_fil(sökväg, "ny\r\n"); }),
                  platform::Fel_åtkomst);
        std::error_code ec;
        if (f.mål != Mål::Inget) {
            EXPECT_EQ(fs::read_symlink(vid_namnet, ec), mål);
        }
        const struct stat efter = filstatus(mål);
        EXPECT_EQ(efter.st_mode & S_IFMT, före.st_mode & S_IFMT);
        EXPECT_EQ(efter.st_ino, före.st_ino);
        EXPECT_EQ(efter.st_rdev, före.st_rdev);
        if (f.mål == Mål::Mapp) {
            EXPECT_TRUE(fs::is_empty(mål));
        }
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
        EXPECT_TRUE(tillfälliga(dir.path() / "annan").empty());
    }
}

// The writers that write a file where it stands (the heartbeat's counter file,
// the Slaves' copies of the register) write no pipe, device or folder at the
// name or at the end of its link: 75 at once, and what is there stays as it
// was. A pipe that nobody reads would hold the write for good, so each write
// runs in a child process with a bound.
TEST(SkrivFil, WhatIsNoPlainFileIsNotWrittenAndHoldsNothing) {
    using Skrivare = int (*)(std::string_view, std::string_view);
    const std::pair<const char*, Skrivare> skrivare[] = {
        {"WholeText", platform::skriv_allt},
        {"WrittenOver", platform::skriv_över},
        {"Lines", [](std::string_view s, std::string_view t) {
             return platform::skriv_rader(s, {std::string(t)});
         }},
    };
    enum class Vad { Rör, Länk_till_rör, Länk_till_mapp, Länk_till_enhet };
    const std::pair<const char*, Vad> fall[] = {{"APipe", Vad::Rör},
                                                {"ALinkToAPipe", Vad::Länk_till_rör},
                                                {"ALinkToAFolder", Vad::Länk_till_mapp},
                                                {"ALinkToADevice", Vad::Länk_till_enhet}};
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    fs::create_directories(dir.path() / "annan");
    for (const auto& [skrivarnamn, skriv] : skrivare)
        for (const auto& [fallnamn, vad] : fall) {
            const std::string namn = std::string(skrivarnamn) + "-" + fallnamn + ".txt";
            SCOPED_TRACE(namn);
            const fs::path vid_namnet = dir.path() / "show" / namn;
            fs::path mål = dir.path() / "annan" / namn;
            if (vad == Vad::Rör) mål = vid_namnet;
            if (vad == Vad::Länk_till_enhet) mål = "/dev/null";
            if (vad == Vad::Länk_till_mapp) fs::create_directories(mål);
            if (vad == Vad::Rör || vad == Vad::Länk_till_rör) {
                ASSERT_EQ(::mkfifo(mål.c_str(), 0666), 0);
            }
            if (vad != Vad::Rör) fs::create_symlink(mål, vid_namnet);
            const struct stat före = filstatus(mål);
            const Skrivare s = skriv;
            EXPECT_EQ(i_barnprocess([&] { return s("C:\\show\\" + namn, "ny\r\n"); }), platform::Fel_åtkomst);
            const struct stat efter = filstatus(mål);
            EXPECT_EQ(efter.st_mode & S_IFMT, före.st_mode & S_IFMT);
            EXPECT_EQ(efter.st_ino, före.st_ino);
            if (vad != Vad::Rör) {
                EXPECT_TRUE(fs::is_symlink(vid_namnet));
            }
            if (vad == Vad::Länk_till_mapp) {
                EXPECT_TRUE(fs::is_empty(mål));
            }
        }
    // A plain file is still written, over its old bytes.
    dir.write("show/vanlig.txt", "gammal och lång\r\n");
    for (const auto& [skrivarnamn, skriv] : skrivare) {
        SCOPED_TRACE(skrivarnamn);
        EXPECT_EQ(skriv("C:\\show\\vanlig.txt", "ny"), 0);
        EXPECT_EQ(dir.read("show/vanlig.txt"), std::string(skrivarnamn) == "Lines" ? "ny\r\n" : "ny");
    }
}

// As root, who could rename over a device node, a link to one is not written
// through: the node stays the same device, with no file in its place.
TEST(ErsättFil, ALinkToADeviceNodeLeavesTheNode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a device node";
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    fs::create_directories(dir.path() / "annan");
    const fs::path nod = dir.path() / "annan" / "nod";
    const dev_t enhet = makedev(1, 3);  // the same device as /dev/null
    if (::mknod(nod.c_str(), S_IFCHR | 0666, enhet) != 0)
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    fs::create_symlink(nod, dir.path() / "show" / "nod.txt");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\nod.txt", "ny\r\n"), platform::Fel_åtkomst);
    EXPECT_EQ(slag(nod), S_IFCHR);
    EXPECT_EQ(filstatus(nod).st_rdev, enhet);
    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(dir.path() / "show" / "nod.txt", ec), nod);
    EXPECT_TRUE(tillfälliga(dir.path() / "annan").empty());
}

// What stands at the name is looked at again where it is written: a pipe or
// a link put there meanwhile (by the injection, which is asked just before the
// rename, and for the temporary file before the write in place) is not written
// through. The answer is 75, the pipe or link stays, the file a link points to
// keeps its bytes, and no new file is left. A pipe may hold a write in place
// for good, so each save runs in a child process with a bound.
TEST(ErsättFil, WhatIsPutAtTheNameMeanwhileIsNotWrittenThrough) {
    enum class Sätts { Rör, Rör_med_läsare, Länk };
    struct Fall {
        const char* namn;
        bool fanns;                 // a file stood at the name before
        platform::Filoperation op;  // Byt_namn: before the rename; Skriv: before the write in place
        Sätts sätts;
    };
    using platform::Filoperation;
    const Fall fall[] = {
        {"APipeBeforeTheRename", true, Filoperation::Byt_namn, Sätts::Rör},
        {"APipeWhereNothingWasBeforeTheRename", false, Filoperation::Byt_namn, Sätts::Rör},
        {"ALinkBeforeTheRename", true, Filoperation::Byt_namn, Sätts::Länk},
        {"APipeBeforeTheWriteInPlace", true, Filoperation::Skriv, Sätts::Rör},
        {"APipeWithAReaderBeforeTheWriteInPlace", true, Filoperation::Skriv, Sätts::Rör_med_läsare},
        {"ALinkBeforeTheWriteInPlace", true, Filoperation::Skriv, Sätts::Länk},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const std::string sökväg = "C:\\show\\" + namn;
        const fs::path p = dir.path() / "show" / namn;
        const fs::path annan = dir.path() / "annan" / namn;
        dir.write("annan/" + namn, "annan\r\n");
        if (f.fanns) dir.write("show/" + namn, "gammal\r\n");
        const std::string tillfällig = platform::tillfälligt_namn(sökväg);
        Injektion injektion([&](platform::Filoperation o, std::string_view väg) {
            if (o != f.op || väg != tillfällig) return 0;
            fs::remove(p);
            if (f.sätts == Sätts::Länk) {
                fs::create_symlink(annan, p);
            } else if (::mkfifo(p.c_str(), 0666) == 0 && f.sätts == Sätts::Rör_med_läsare) {
                const int läsare = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);  // open while the child runs
                (void)läsare;
            }
            return o == platform::Filoperation::Skriv ? int(platform::Fel_behörighet) : 0;
        });
        EXPECT_EQ(i_barnprocess([&] { return platform::ersätt_fil(sökväg, "ny\r\n"); }),
                  platform::Fel_åtkomst);
        EXPECT_EQ(slag(p), f.sätts == Sätts::Länk ? S_IFLNK : S_IFIFO);
        EXPECT_EQ(dir.read("annan/" + namn), "annan\r\n");
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// Links that point round in a ring lead to no file: refused (75), and the
// links stay as they were.
TEST(ErsättFil, LinksInARingAreRefused) {
    struct Fall {
        const char* namn;
        std::vector<std::pair<const char*, const char*>> länkar;  // in show: the link and where it points
    };
    const Fall fall[] = {
        {"ToItself", {{"a.txt", "a.txt"}}},
        {"TwoLinks", {{"b.txt", "c.txt"}, {"c.txt", "b.txt"}}},
        {"ThreeLinks", {{"d.txt", "e.txt"}, {"e.txt", "f.txt"}, {"f.txt", "d.txt"}}},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        for (const auto& [länk, mål] : f.länkar) fs::create_symlink(mål, dir.path() / "show" / länk);
        // In a child process, so that a walk round the ring for good fails the
        // test rather than holding it.
        EXPECT_EQ(i_barnprocess([&] {
                      return platform::ersätt_fil(std::string("C:\\show\\") + f.länkar[0].first, "ny\r\n");
                  }),
                  platform::Fel_åtkomst);
        for (const auto& [länk, mål] : f.länkar) {
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink(dir.path() / "show" / länk, ec), mål) << länk;
        }
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// A write in place that fails part-way puts the old bytes back: the file is
// as it was, the same file with its rights, and the failure is reported; a
// file made there is removed again. The injection's 70 for the temporary file
// sends the save to the write in place, which stops half-way through the
// injection, or at a limit on the size of the files the process may write, as
// on a disk that fills up. Each save runs in a child process, which alone has
// the limit.
TEST(ErsättFil, AWriteInPlaceThatFailsPartWayLeavesTheOldBytes) {
    struct Fall {
        const char* namn;
        const char* gammalt;  // nullptr: no file before
        std::string nytt;
        rlim_t gräns;  // the size limit; 0: the injection stops the write half-way
    };
    const Fall fall[] = {
        {"HalfWayOverALongerFile", "gammal och mycket längre\r\n", "ny\r\n", 0},
        {"HalfWayOverAShorterFile", "gammal\r\n", std::string(40, 'n'), 0},
        {"HalfWayIntoANewFile", nullptr, "ny\r\n", 0},
        {"AtTheSizeLimit", "gammal\r\n", std::string(4000, 'n'), 1024},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const std::string sökväg = "C:\\show\\" + namn;
        const fs::path p = dir.path() / "show" / namn;
        ino_t före = 0;
        if (f.gammalt) {
            dir.write("show/" + namn, f.gammalt);
            ASSERT_EQ(::chmod(p.c_str(), 0604), 0);
            före = filstatus(p).st_ino;
        }
        const std::string tillfällig = platform::tillfälligt_namn(sökväg);
        Injektion injektion([&](platform::Filoperation o, std::string_view väg) -> platform::Injicerat {
            if (o != platform::Filoperation::Skriv) return {};
            if (väg == tillfällig) return platform::Fel_behörighet;
            if (väg == sökväg && f.gräns == 0) return {platform::Fel_enhet, platform::Felläge::Halvvägs};
            return {};
        });
        EXPECT_EQ(i_barnprocess([&] {
                      if (f.gräns) {
                          const struct rlimit gräns = {f.gräns, f.gräns};
                          if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &gräns) != 0)
                              return 120;
                      }
                      return platform::ersätt_fil(sökväg, f.nytt);
                  }),
                  platform::Fel_enhet);
        if (f.gammalt) {
            EXPECT_EQ(dir.read("show/" + namn), f.gammalt);
            EXPECT_EQ(filstatus(p).st_ino, före);
            EXPECT_EQ(filstatus(p).st_mode & 07777, 0604u);
        } else {
            EXPECT_FALSE(fs::exists(p));
        }
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// A file this user may write but not read is still written in place, though
// its old bytes cannot be kept. As root, who may read any file, another
// account saves it.
TEST(ErsättFil, AFileThatMayBeWrittenButNotReadIsWrittenInPlace) {
    constexpr uid_t klubb = 4321;
    constexpr gid_t klubbens_grupp = 4321;
    const bool root = ::geteuid() == 0;
    TempDir dir;
    dir.write("show/x.txt", "gammal och längre\r\n");
    const fs::path p = dir.path() / "show" / "x.txt";
    if (root) {
        if (const fs::path s = stängd_för_andra(dir.path() / "show"); !s.empty())
            GTEST_SKIP() << s << " is closed to other accounts";
        ASSERT_EQ(::chown(p.c_str(), klubb, klubbens_grupp), 0);
    }
    ASSERT_EQ(::chmod(p.c_str(), 0200), 0);
    const ino_t före = filstatus(p).st_ino;
    const std::string tillfällig = platform::tillfälligt_namn("C:\\show\\x.txt");
    Injektion injektion([&](platform::Filoperation o, std::string_view väg) {
        return o == platform::Filoperation::Skriv && väg == tillfällig ? int(platform::Fel_behörighet) : 0;
    });
    auto spara = [] { return platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"); };
    EXPECT_EQ(root ? som_konto(klubb, klubbens_grupp, {klubbens_grupp}, spara) : spara(), 0);
    EXPECT_EQ(filstatus(p).st_ino, före);
    EXPECT_EQ(filstatus(p).st_mode & 07777, 0200u);
    ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
}

// The answer of the call that sets a new file's bits, in place of ::fchmod:
// the errno in `bitfel`.
int bitfel = 0;
int vägrade_bitar(int, mode_t) {
    errno = bitfel;
    return -1;
}

// A file system that will not set the bits answers the real call with EPERM,
// EACCES, ENOSYS or EOPNOTSUPP: that is no failure, and the new content is in
// place with the bits the file system gives. Any other failure (EIO) fails the
// save, and the old file stays. The old file's bits are not the new file's, so
// the new file does not have them already.
TEST(ErsättFil, ASystemThatWillNotSetTheBitsFailsNoSave) {
    struct Fall {
        const char* namn;
        int fel;
        int svar;
        const char* efter;
    };
    const Fall fall[] = {
        {"EPERM", EPERM, 0, "ny\r\n"},
        {"EACCES", EACCES, 0, "ny\r\n"},
        {"ENOSYS", ENOSYS, 0, "ny\r\n"},
        {"EOPNOTSUPP", EOPNOTSUPP, 0, "ny\r\n"},
        {"EIO", EIO, platform::Fel_enhet, "gammal\r\n"},
    };
    TempDir dir;
    const fs::path p = dir.path() / "show" / "x.txt";
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        dir.write("show/x.txt", "gammal\r\n");
        ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
        bitfel = f.fel;
        platform::sätt_bitanrop(vägrade_bitar);
        EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), f.svar);
        platform::sätt_bitanrop(nullptr);
        EXPECT_EQ(dir.read("show/x.txt"), f.efter);
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// A temporary file left by a run that stopped half-way is removed before the
// save, whatever its rights: the save goes on as if it were not there.
TEST(ErsättFil, ATemporaryFileLeftByAStoppedRunIsRemovedFirst) {
    struct Fall {
        const char* namn;
        bool fanns;   // the file itself stood there
        mode_t kvar;  // the rights of the temporary file left
    };
    const Fall fall[] = {
        {"BesideTheFile", true, 0644},
        {"WhereNoFileIs", false, 0644},
        {"WriteProtected", true, 0444},
    };
    TempDir dir;
    fs::create_directories(dir.path() / "show");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        if (f.fanns) dir.write("show/" + namn, "gammal\r\n");
        dir.write("show/" + namn + ".ny", "halv");
        ASSERT_EQ(::chmod((dir.path() / "show" / (namn + ".ny")).c_str(), f.kvar), 0);
        EXPECT_EQ(platform::ersätt_fil("C:\\show\\" + namn, "ny\r\n"), 0);
        EXPECT_EQ(dir.read("show/" + namn), "ny\r\n");
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

// In a shared folder with the sticky bit, a temporary file that another
// account left (or a link it put at that name, pointing at this user's private
// file) cannot be removed: the file is written in place instead, and what the
// other account left stays as it was, as does the file it points to. Only root
// can make files of other accounts, so the test needs it.
TEST(ErsättFil, InASharedStickyFolderAnotherAccountsTemporaryFileIsPassedBy) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other accounts";
    constexpr uid_t klubb = 4321, annan = 4322;
    constexpr gid_t klubbens_grupp = 4321;
    TempDir dir;
    if (const fs::path p = stängd_för_andra(dir.path()); !p.empty())
        GTEST_SKIP() << p << " is closed to other accounts";
    fs::create_directories(dir.path() / "show");
    ASSERT_EQ(::chmod((dir.path() / "show").c_str(), 01777), 0);
    const fs::path hemma = dir.path() / "hemma";
    fs::create_directories(hemma);
    ASSERT_EQ(::chown(hemma.c_str(), klubb, klubbens_grupp), 0);
    ASSERT_EQ(::chmod(hemma.c_str(), 0700), 0);
    const fs::path privat = hemma / "privat.txt";
    dir.write("hemma/privat.txt", "privat\r\n");
    ASSERT_EQ(::chown(privat.c_str(), klubb, klubbens_grupp), 0);
    ASSERT_EQ(::chmod(privat.c_str(), 0600), 0);
    struct Fall {
        const char* namn;
        bool länk;  // the other account left a link to the private file, else a file
    };
    const Fall fall[] = {{"AFile", false}, {"ALink", true}};
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const fs::path p = dir.path() / "show" / namn;
        const fs::path kvar = dir.path() / "show" / (namn + ".ny");
        dir.write("show/" + namn, "gammal och längre\r\n");
        ASSERT_EQ(::chown(p.c_str(), klubb, klubbens_grupp), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
        if (f.länk) {
            fs::create_symlink(privat, kvar);
        } else {
            dir.write("show/" + namn + ".ny", "annans\r\n");
        }
        ASSERT_EQ(::lchown(kvar.c_str(), annan, annan), 0);
        const ino_t före = filstatus(p).st_ino;
        EXPECT_EQ(som_konto(klubb, klubbens_grupp, {klubbens_grupp},
                            [&] { return platform::ersätt_fil("C:\\show\\" + namn, "ny\r\n"); }),
                  0);
        EXPECT_EQ(dir.read("show/" + namn), "ny\r\n");
        EXPECT_EQ(filstatus(p).st_ino, före);
        EXPECT_EQ(filstatus(p).st_mode & 07777, 0640u);
        EXPECT_EQ(slag(kvar), f.länk ? S_IFLNK : S_IFREG);
        struct stat st {};
        EXPECT_EQ(::lstat(kvar.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, annan);
        if (!f.länk) {
            EXPECT_EQ(dir.read("show/" + namn + ".ny"), "annans\r\n");
        }
        EXPECT_EQ(dir.read("hemma/privat.txt"), "privat\r\n");
    }
}

// Where another account may not make a file in the folder, but may write the
// file there, the file is written in place, keeping its owner and rights; a
// file it may not write, and a new file, are refused. Only root can set up
// such a folder and run the save as another account, so the test needs it; a
// run without root meets the same in its test of a folder of mode 0555.
TEST(ErsättFil, WhereAnotherAccountMayMakeNoFileItsWritableFileIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other accounts";
    constexpr uid_t klubb = 4321, root = 0;
    constexpr gid_t klubbens_grupp = 4321;
    TempDir dir;
    if (const fs::path p = stängd_för_andra(dir.path()); !p.empty())
        GTEST_SKIP() << p << " is closed to other accounts";
    fs::create_directories(dir.path() / "show");
    ASSERT_EQ(::chmod((dir.path() / "show").c_str(), 0755), 0);
    struct Fall {
        const char* namn;
        uid_t ägare;
        mode_t rättigheter;  // 0: no file
        int svar;
    };
    const Fall fall[] = {
        {"ItsOwnFile", klubb, 0640, 0},
        {"RootsFileForEveryone", root, 0666, 0},
        {"RootsWriteProtectedFile", root, 0644, platform::Fel_behörighet},
        {"NoFile", root, 0, platform::Fel_behörighet},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::string namn = std::string(f.namn) + ".txt";
        const fs::path p = dir.path() / "show" / namn;
        if (f.rättigheter) {
            dir.write("show/" + namn, "gammal och längre\r\n");
            ASSERT_EQ(::chown(p.c_str(), f.ägare, f.ägare == root ? 0 : klubbens_grupp), 0);
            ASSERT_EQ(::chmod(p.c_str(), f.rättigheter), 0);
        }
        const ino_t före = f.rättigheter ? filstatus(p).st_ino : 0;
        EXPECT_EQ(som_konto(klubb, klubbens_grupp, {klubbens_grupp},
                            [&] { return platform::ersätt_fil("C:\\show\\" + namn, "ny\r\n"); }),
                  f.svar);
        if (f.rättigheter) {
            EXPECT_EQ(dir.read("show/" + namn), f.svar == 0 ? "ny\r\n" : "gammal och längre\r\n");
            EXPECT_EQ(filstatus(p).st_ino, före);
            EXPECT_EQ(filstatus(p).st_uid, f.ägare);
            EXPECT_EQ(filstatus(p).st_mode & 07777, f.rättigheter);
        } else {
            EXPECT_FALSE(fs::exists(p));
        }
        EXPECT_TRUE(tillfälliga(dir.path() / "show").empty());
    }
}

}  // namespace
