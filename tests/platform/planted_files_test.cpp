// What another account sharing the club's folders may put there, as the
// program meets it: a file of its own with any rights at a name the program
// replaces, a second name for a private file of this user's, and links swapped
// between the look at a name and its use. The club's account runs the program
// (in a child process, as that account); only root can make files and links of
// other accounts, so these tests need it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The club's account, which runs the program, and another account on the same
// computer; both are in the club's group.
constexpr uid_t konto_a = 4321, konto_b = 4322;
constexpr gid_t grupp_a = 4321, grupp_b = 4322, klubbgrupp = 4324;

// The mask the club's account runs with (som_konto gives it).
constexpr mode_t Ny_fil = 0666 & ~022;

struct stat filstatus(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

void ge(const fs::path& p, uid_t ägare, gid_t grupp, mode_t läge) {
    ASSERT_EQ(::lchown(p.c_str(), ägare, grupp), 0) << p;
    if (!fs::is_symlink(p)) {
        ASSERT_EQ(::chmod(p.c_str(), läge), 0) << p;
    }
}

std::string läs(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void skriv(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

int som_klubben(const std::function<int()>& steg) {
    return som_konto(konto_a, grupp_a, {grupp_a, klubbgrupp}, steg);
}

// The club's folders, shared with the other account through the club's group
// (2775, as a club sets them up for two accounts), and the club's account's
// home, where only it may look.
struct Klubbmappar {
    TempDir dir;
    fs::path show, hemma;
    bool öppen = false;

    Klubbmappar() {
        if (!stängd_för_andra(dir.path()).empty()) return;
        öppen = true;
        show = dir.path() / "ombrasko" / "show";
        fs::create_directories(show);
        ge(dir.path() / "ombrasko", konto_a, klubbgrupp, 02775);
        ge(show, konto_a, klubbgrupp, 02775);
        hemma = dir.path() / "hemma";
        fs::create_directory(hemma);
        ge(hemma, konto_a, grupp_a, 0700);
    }
};

// The names the program replaces whole in the show folder.
const char* const ersatta_namn[] = {
    "Ombrasko_Show.txt",       // the status file
    "Tvl_Show.obt",            // the competition for the other computers
    "Ombrasko_Show_inst.txt",  // the settings
    "klubb_bild.jpg",          // the club picture's copy
    "obmedlem.txt",            // the member register's copy
};

// A file the other account put at a name the program replaces, with rights of
// its choosing, or a second name it made for a private file of the club's
// account: the new file never has a set-ID or sticky bit, and unless the file
// was the club's account's own, with one name, it has the rights of a new
// file, not those of what stood there.
TEST(PlanteradFil, TheReplaceGivesNoSetIdBitNorRightsTakenFromAFileNotThisUsersOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other accounts";
    struct Fall {
        const char* namn;
        uid_t ägare;
        mode_t läge;
        bool andra_namn;  // a hard link to a private file of the club's account
        mode_t väntat;    // the rights of the new file
        int svar = 0;
    };
    const Fall fall[] = {
        // A file the club's account may not write is not replaced at all: it
        // stays the other account's, as it was.
        {"AnothersSetUserId", konto_b, 04755, false, 04755, platform::Fel_behörighet},
        {"AnothersSetGroupId", konto_b, 02755, false, 02755, platform::Fel_behörighet},
        {"AnothersSetIdsForTheGroup", konto_b, 06775, false, Ny_fil},
        {"AnothersSetIdsForAll", konto_b, 06777, false, Ny_fil},
        {"AnothersStickyForAll", konto_b, 01777, false, Ny_fil},
        {"AnothersPlainFile", konto_b, 0666, false, Ny_fil},
        {"ASecondNameForAPrivateFile", konto_a, 0600, true, Ny_fil},
        // The club's account's own files keep their rights, less the set-ID bits.
        {"OwnSetUserId", konto_a, 04750, false, 0750},
        {"OwnPlainFile", konto_a, 0640, false, 0640},
    };
    for (const Fall& f : fall)
        for (const char* namn : ersatta_namn) {
            SCOPED_TRACE(std::string(f.namn) + " " + namn);
            Klubbmappar k;
            if (!k.öppen) GTEST_SKIP() << "the temporary folder is closed to other accounts";
            const fs::path p = k.show / namn;
            const fs::path privat = k.hemma / "privat.txt";
            if (f.andra_namn) {
                skriv(privat, "privat\r\n");
                ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, f.läge));
                fs::create_hard_link(privat, p);
            } else {
                // An executable of the other account's, as it would plant one.
                skriv(p, "#!/bin/sh\nid\n");
                ASSERT_NO_FATAL_FAILURE(ge(p, f.ägare, f.ägare == konto_a ? grupp_a : klubbgrupp, f.läge));
            }

            const std::string sökväg = std::string("C:\\ombrasko\\show\\") + namn;
            EXPECT_EQ(som_klubben([&] { return platform::ersätt_fil(sökväg, "ny\r\n"); }), f.svar);
            const struct stat st = filstatus(p);
            EXPECT_EQ(st.st_mode & 07777, f.väntat);
            if (f.svar != 0) {
                EXPECT_EQ(läs(p), "#!/bin/sh\nid\n");
                EXPECT_EQ(st.st_uid, f.ägare);
                continue;
            }
            EXPECT_EQ(läs(p), "ny\r\n");
            EXPECT_EQ(st.st_mode & 07000, 0u);
            EXPECT_EQ(st.st_uid, konto_a);
            EXPECT_EQ(st.st_nlink, 1u);
            if (f.andra_namn) {
                EXPECT_EQ(läs(privat), "privat\r\n");
                EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
            }
        }
}

// The other account exchanges, as fast as it can, a link of its own with the
// club's account's link beside it (renameat2 with RENAME_EXCHANGE) in a folder
// both may write, while the club's account reads, replaces and appends through
// its own link. The other account's link points at a private file of the club's
// account: what the program judges at the name (the club's link) must be what
// it follows, so the private file is never read or written.
TEST(PlanteradFil, ALinkExchangedWhileItIsJudgedLeadsNoCallToThePrivateFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two accounts";
    enum class Var { Vid_namnet, Vid_mappen };
    struct Fall {
        const char* namn;
        Var var;
    };
    const Fall fall[] = {
        {"AtTheName", Var::Vid_namnet},
        {"AtAFolderOnTheWay", Var::Vid_mappen},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        Klubbmappar k;
        if (!k.öppen) GTEST_SKIP() << "the temporary folder is closed to other accounts";
        // The club's own file and its private one, each in a folder of the
        // club's account's home.
        const fs::path egen_mapp = k.hemma / "egen", privat_mapp = k.hemma / "privat";
        for (const fs::path& m : {egen_mapp, privat_mapp}) {
            fs::create_directory(m);
            ASSERT_NO_FATAL_FAILURE(ge(m, konto_a, grupp_a, 0700));
        }
        const std::string namn = "Ombrasko_Show_inst.txt";
        const fs::path egen = egen_mapp / namn, privat = privat_mapp / namn;
        skriv(egen, "egen\r\n");
        skriv(privat, "privat\r\n");
        ASSERT_NO_FATAL_FAILURE(ge(egen, konto_a, grupp_a, 0644));
        ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, 0600));
        // The club's link and the other account's, side by side in a folder of
        // the club's group.
        const bool vid_namnet = f.var == Var::Vid_namnet;
        const fs::path mapp = vid_namnet ? k.show : k.show.parent_path();
        const fs::path länk = vid_namnet ? k.show / namn : k.show;
        const fs::path annans = mapp / "annans";
        if (!vid_namnet) fs::remove(k.show);
        fs::create_symlink(vid_namnet ? egen : egen_mapp, länk);
        fs::create_symlink(vid_namnet ? privat : privat_mapp, annans);
        ASSERT_NO_FATAL_FAILURE(ge(länk, konto_a, grupp_a, 0));
        ASSERT_NO_FATAL_FAILURE(ge(annans, konto_b, grupp_b, 0));

        std::optional<Ändrare> byte;
        byte.emplace(
            [] {
                const gid_t grupper[] = {grupp_b, klubbgrupp};
                return ::setgroups(2, grupper) == 0 && ::setgid(grupp_b) == 0 && ::setuid(konto_b) == 0;
            },
            [&] { return ::renameat2(AT_FDCWD, länk.c_str(), AT_FDCWD, annans.c_str(), RENAME_EXCHANGE) == 0; });
        const bool igång = byte->igång();

        // Reads that gave the private file's bytes; the rounds are bounded, not the time.
        int lästa_privata = -1;
        if (igång) {
            lästa_privata = som_klubben([&] {
                const std::string sökväg = "C:\\ombrasko\\show\\" + namn;
                int privata = 0;
                for (int varv = 0; varv < 4000; ++varv) {
                    std::string text;
                    if (platform::läs_allt(sökväg, text) == 0 && text.find("privat") != std::string::npos)
                        ++privata;
                    if (varv % 8 == 0) platform::ersätt_fil(sökväg, "egen\r\n");
                    if (varv % 8 == 4) platform::lägg_till(sökväg, "x");
                }
                return privata > 100 ? 100 : privata;
            });
        }
        byte.reset();
        ASSERT_TRUE(igång) << "the exchanges did not start";
        EXPECT_EQ(lästa_privata, 0);
        EXPECT_EQ(läs(privat), "privat\r\n");
        EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
        EXPECT_EQ(filstatus(privat).st_nlink, 1u);
        EXPECT_EQ(läs(egen).rfind("egen\r\n", 0), 0u);
    }
}

// The other account's links in the club's group folder, at a file's name and at
// a folder's, pointing at a private file and folder of the club's account: a
// look at the file (its size, its time, whether it is there) and a listing of
// the folder (also reached by a name in another case) follow them no more than
// an open does. The same links of the club's own account are followed.
TEST(PlanteradFil, LooksAndListingsFollowNoLinkTheOpenRefuses) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make links of other accounts";
    struct Fall {
        const char* namn;
        uid_t länkägare;
        bool följs;
    };
    const Fall fall[] = {
        {"AnotherAccountsLinks", konto_b, false},
        {"TheClubsOwnLinks", konto_a, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        Klubbmappar k;
        if (!k.öppen) GTEST_SKIP() << "the temporary folder is closed to other accounts";
        const fs::path privat = k.hemma / "privat";
        fs::create_directory(privat);
        ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, 0700));
        const fs::path hemlig = privat / "hemlig.txt";
        skriv(hemlig, std::string(78142, 'x'));
        ASSERT_NO_FATAL_FAILURE(ge(hemlig, konto_a, grupp_a, 0600));
        fs::create_directory(privat / "undermapp");
        fs::create_symlink(hemlig, k.show / "Ombrasko_Show.txt");
        fs::create_symlink(privat, k.show / "bilder");
        ASSERT_NO_FATAL_FAILURE(ge(k.show / "Ombrasko_Show.txt", f.länkägare, grupp_b, 0));
        ASSERT_NO_FATAL_FAILURE(ge(k.show / "bilder", f.länkägare, grupp_b, 0));

        // Each look as the club's account: 0 when all answer as they must,
        // else the number of the first that does not.
        const int svar = som_klubben([&] {
            const std::string fil = "C:\\ombrasko\\show\\Ombrasko_Show.txt";
            const std::string mapp = "C:\\ombrasko\\show\\bilder";
            const auto storlek = platform::filstorlek(fil);
            if (storlek != (f.följs ? std::optional<std::uintmax_t>(78142) : std::nullopt)) return 1;
            if (platform::ändringstid(fil).has_value() != f.följs) return 2;
            if (platform::finns_fil(fil) != f.följs) return 3;
            if (platform::vid_namnet(fil) != (f.följs ? platform::Vid_namnet::Fil : platform::Vid_namnet::Vägrad))
                return 4;
            if (platform::filer_i_mapp(mapp) != (f.följs ? std::vector<std::string>{"hemlig.txt"}
                                                         : std::vector<std::string>{}))
                return 5;
            if (platform::mappar_i_mapp(mapp) != (f.följs ? std::vector<std::string>{"undermapp"}
                                                          : std::vector<std::string>{}))
                return 6;
            const platform::Mapplistning första = platform::första_namn(mapp);
            if (f.följs ? första.namn != "." : första.fel != platform::Fel_behörighet) return 7;
            if (platform::finns_mapp(mapp) != f.följs) return 8;
            // The same names in another case, found by listing the folders.
            if (platform::finns_fil("C:\\OMBRASKO\\Show\\BILDER\\Hemlig.TXT") != f.följs) return 9;
            if (platform::filer_i_mapp("C:\\ombrasko\\SHOW\\Bilder").empty() == f.följs) return 10;
            return 0;
        });
        EXPECT_EQ(svar, 0);
    }
}

// Root, standing in for another account, puts a second name of a private file
// of the club's account, and a pipe, at a name where nothing stands, and takes
// them away again, round after round, while the program makes a file there
// (a write of a file that is missing, an append to one): a file is made only
// where nothing stood when it is made, so the private file is never written.
// (The second name is renamed in and out rather than made and removed: the
// system counts a name removed a moment before it takes it from the folder,
// and the program's refusal of a file with a second name is not what this
// test is about.)
TEST(PlanteradFil, ANameTakenMeanwhileIsNotTheFileTheProgramMakes) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two accounts";
    Klubbmappar k;
    if (!k.öppen) GTEST_SKIP() << "the temporary folder is closed to other accounts";
    const fs::path privat = k.hemma / "privat.txt";
    skriv(privat, "privat\r\n");
    ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, 0600));
    const fs::path namn = k.show / "Ombrasko_Show_Counter.txt";

    // The second name is kept beside the name and renamed onto it and back,
    // so that the private file has two names all the while; the pipe is made
    // beside it too.
    const fs::path reserv = k.show / "reserv", rör = k.show / "rör";
    const struct stat egen = filstatus(privat);
    std::optional<Ändrare> byte;
    byte.emplace([] { return true; },
                 [&] {
                     struct stat st {};
                     if (::lstat(reserv.c_str(), &st) != 0 || st.st_ino != egen.st_ino) {
                         ::unlink(reserv.c_str());
                         if (::link(privat.c_str(), reserv.c_str()) != 0) return false;
                     }
                     if (::rename(reserv.c_str(), namn.c_str()) == 0) ::rename(namn.c_str(), reserv.c_str());
                     if (::mkfifo(rör.c_str(), 0666) == 0 && ::rename(rör.c_str(), namn.c_str()) == 0)
                         ::unlink(namn.c_str());
                     return true;
                 });
    const bool igång = byte->igång();
    int svar = -1;
    if (igång) {
        svar = som_klubben([&] {
            const std::string sökväg = "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt";
            for (int varv = 0; varv < 4000; ++varv) {
                platform::ta_bort_fil(sökväg);
                if (varv % 2 == 0) platform::skriv_rader(sökväg, {"1"});
                else platform::lägg_till_rad(sökväg, "1");
            }
            return 0;
        });
    }
    byte.reset();
    ASSERT_TRUE(igång) << "the plants did not start";
    EXPECT_EQ(svar, 0);
    EXPECT_EQ(läs(privat), "privat\r\n");
    EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
}

// What the other account put at the name of the replace's temporary file, in
// a folder of the club's group that has the sticky bit and that others than
// the group may not write (3775): there the system's own protection of links
// does not act, so only the program's own opening keeps the temporary file
// from being what stood there. A link to a private file of the club's account
// or a file of the other account's: the replace writes neither and makes
// neither the club's file, which holds the new bytes.
TEST(PlanteradFil, WhatStandsAtTheTemporaryNameIsNeverTheNewFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two accounts";
    enum class Vad { Länk, Fil };
    struct Fall {
        const char* namn;
        Vad vad;
    };
    const Fall fall[] = {
        {"ALinkToAPrivateFile", Vad::Länk},
        {"AFileOfTheOtherAccounts", Vad::Fil},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        Klubbmappar k;
        if (!k.öppen) GTEST_SKIP() << "the temporary folder is closed to other accounts";
        ASSERT_NO_FATAL_FAILURE(ge(k.show, 0, klubbgrupp, 03775));
        const fs::path privat = k.hemma / "privat.txt";
        skriv(privat, "privat\r\n");
        ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, 0600));
        const fs::path fil = k.show / "Ombrasko_Show.txt";
        skriv(fil, "gammal\r\n");
        ASSERT_NO_FATAL_FAILURE(ge(fil, konto_a, grupp_a, 0644));
        const fs::path tillfällig = k.show / "Ombrasko_Show.txt.ny";
        if (f.vad == Vad::Länk) {
            fs::create_symlink(privat, tillfällig);
            ASSERT_NO_FATAL_FAILURE(ge(tillfällig, konto_b, grupp_b, 0));
        } else {
            skriv(tillfällig, "annans\r\n");
            ASSERT_NO_FATAL_FAILURE(ge(tillfällig, konto_b, grupp_b, 0666));
        }

        EXPECT_EQ(som_klubben([] { return platform::ersätt_fil("C:\\ombrasko\\show\\Ombrasko_Show.txt", "ny\r\n"); }),
                  0);
        EXPECT_EQ(läs(fil), "ny\r\n");
        EXPECT_FALSE(fs::is_symlink(fil));
        EXPECT_EQ(filstatus(fil).st_uid, konto_a);
        EXPECT_EQ(läs(privat), "privat\r\n");
        EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
        if (f.vad == Vad::Länk) {
            EXPECT_EQ(fs::read_symlink(tillfällig), privat);
        } else {
            EXPECT_EQ(läs(tillfällig), "annans\r\n");
        }
    }
}

}  // namespace
