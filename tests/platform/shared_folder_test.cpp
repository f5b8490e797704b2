// The show folder and the settings folder shared with other accounts and other
// programs: every name the program reads or writes there is reached only as
// this user may safely reach it, and nothing put at a name (a link, a pipe, a
// lease, a file of any size) holds up the program or turns its writes onto a
// file of this user's.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The club's account, which runs the program, and another account on the same
// computer; both are in the club's group.
constexpr uid_t konto_a = 4321, konto_b = 4322, root = 0;
constexpr gid_t grupp_a = 4321, grupp_b = 4322, klubbgrupp = 4324;

struct stat filstatus(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

struct stat länkstatus(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// The club's account runs one step of the program.
int som_klubben(const std::function<int()>& steg) {
    return som_konto(konto_a, grupp_a, {grupp_a, klubbgrupp}, steg);
}

// Temporary files of a replace left anywhere below the folder.
std::vector<std::string> tillfälliga(const fs::path& mapp) {
    std::vector<std::string> namn;
    for (const auto& e : fs::recursive_directory_iterator(mapp))
        if (e.path().extension() == ".ny") namn.push_back(fs::relative(e.path(), mapp).string());
    return namn;
}

// Sets the failure injection for one scope.
struct Injektion {
    explicit Injektion(platform::Felinjektion f) { platform::sätt_felinjektion(std::move(f)); }
    ~Injektion() { platform::sätt_felinjektion({}); }
};

// A folder (or file) owned and with the rights as given.
void ge(const fs::path& p, uid_t ägare, gid_t grupp, mode_t läge) {
    ASSERT_EQ(::chown(p.c_str(), ägare, grupp), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), läge), 0) << p;
}

// The path text of a name below drive C (given with "/").
std::string sökväg(const std::string& väg) {
    std::string s = "C:\\" + väg;
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

// The calls the program makes on the names of its folders.
enum class Anrop { Läs_allt, Skriv_rader, Ersätt_fil, Lägg_till_rad, Skriv_över };

struct Namn {
    const char* väg;  // below drive C
    Anrop anrop;
};

// Every name the program reads or writes in the show folder and the settings
// folder, each with the call the program uses for it.
const Namn namnen[] = {
    {"ombrasko/show/Ombrasko_Show.txt", Anrop::Ersätt_fil},  // the status file
    {"ombrasko/show/Ombrasko_Show_Counter.txt", Anrop::Läs_allt},  // the heartbeat's counter
    {"ombrasko/show/Ombrasko_Show_Counter.txt", Anrop::Skriv_rader},
    {"ombrasko/show/logg/Ombrasko-logg_2026-12-15.txt", Anrop::Lägg_till_rad},  // the day's log
    {"ombrasko/show/logg/Ombrasko-Show_felrapport.txt", Anrop::Lägg_till_rad},  // the error report
    {"ombrasko/show/Bridgeenter.txt.vidare", Anrop::Läs_allt},  // registrations being forwarded
    {"ombrasko/show/Tvl_Show.obt", Anrop::Ersätt_fil},  // the competition for the other computers
    {"ombrasko/show/obmedlem.txt", Anrop::Skriv_över},  // the member register's copy
    {"ombrasko/show/Ombrasko_Show_inst.txt", Anrop::Läs_allt},  // the settings
    {"ombrasko/show/Ombrasko_Show_inst.txt", Anrop::Ersätt_fil},
};

const char* anropets_namn(Anrop a) {
    switch (a) {
        case Anrop::Läs_allt: return "läs_allt";
        case Anrop::Skriv_rader: return "skriv_rader";
        case Anrop::Ersätt_fil: return "ersätt_fil";
        case Anrop::Lägg_till_rad: return "lägg_till_rad";
        case Anrop::Skriv_över: return "skriv_över";
    }
    return "?";
}

// What a file holds before a call; a read that gives other bytes than the
// file's answers Läst_annat.
const std::string Innehåll = "privat\r\n";
constexpr int Läst_annat = 99;

// Makes the call on the path text: its answer.
int utför(Anrop a, const std::string& s) {
    switch (a) {
        case Anrop::Läs_allt: {
            std::string text;
            const int e = platform::läs_allt(s, text);
            return e == 0 && text != Innehåll ? Läst_annat : e;
        }
        case Anrop::Skriv_rader: return platform::skriv_rader(s, {"ny"});
        case Anrop::Ersätt_fil: return platform::ersätt_fil(s, "ny\r\n");
        case Anrop::Lägg_till_rad: return platform::lägg_till_rad(s, "ny");
        case Anrop::Skriv_över: return platform::skriv_över(s, "ny\r\n");
    }
    return -1;
}

// What the file holds after a call that went through.
std::string efter_anropet(Anrop a) {
    switch (a) {
        case Anrop::Läs_allt: return Innehåll;
        case Anrop::Lägg_till_rad: return Innehåll + "ny\r\n";
        default: return "ny\r\n";
    }
}

// A link in a folder that another account may write, or that another account
// owns, is followed only when the club's account (which runs the program) or
// root owns it. One that another account planted there, at a name the program
// reads or writes or at a folder on the way to it, pointing at a private file
// of the club's account, is refused (70) by every call: nothing is read or
// written through it, and the link, the file and its rights stay as they were.
// The rule is the program's own, whatever the system's setting. Only root can
// make folders and links of other accounts, so the test needs it.
TEST(DeladMapp, ALinkAnotherAccountPlantedLeadsNoCallToThisUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make links and folders of other accounts";
    {
        TempDir prov;
        if (const fs::path p = stängd_för_andra(prov.path()); !p.empty())
            GTEST_SKIP() << p << " is closed to other accounts";
    }
    // The folder the link stands in.
    enum class Mapp {
        Klistrig,       // root's, writable for all, with the sticky bit
        Annans,         // the other account's, writable for all (made before the program's)
        Annans_stängd,  // the other account's, writable by it alone
        Gruppens,       // the club's account's, writable by the club's group, no sticky bit
    };
    enum class Var { Vid_namnet, Vid_mappen };  // the link at the name, or at the first folder below ombrasko
    struct Fall {
        const char* namn;
        Var var;
        Mapp mapp;
        uid_t länkägare;
        int svar;
    };
    constexpr int Vägrad = platform::Fel_behörighet;
    const Fall fall[] = {
        {"AnotherAccountsLinkInAStickyFolder", Var::Vid_namnet, Mapp::Klistrig, konto_b, Vägrad},
        {"ALinkInAFolderAnotherAccountMade", Var::Vid_namnet, Mapp::Annans, konto_b, Vägrad},
        {"ALinkInAFolderOnlyAnotherAccountWrites", Var::Vid_namnet, Mapp::Annans_stängd, konto_b, Vägrad},
        {"AnotherAccountsLinkAtAFolderOnTheWay", Var::Vid_mappen, Mapp::Klistrig, konto_b, Vägrad},
        {"AnotherAccountsLinkInAGroupWritableFolder", Var::Vid_namnet, Mapp::Gruppens, konto_b, Vägrad},
        // Links that the program follows.
        {"OwnLinkInAStickyFolder", Var::Vid_namnet, Mapp::Klistrig, konto_a, 0},
        {"OwnLinkAtAFolderOnTheWay", Var::Vid_mappen, Mapp::Klistrig, konto_a, 0},
        {"RootsLinkInAGroupWritableFolder", Var::Vid_namnet, Mapp::Gruppens, root, 0},
    };
    for (const Fall& f : fall)
        for (const Namn& n : namnen) {
            SCOPED_TRACE(std::string(f.namn) + " " + n.väg + " " + anropets_namn(n.anrop));
            TempDir dir;
            const fs::path väg = n.väg;
            // The link's own path, e.g. ombrasko/show at a folder on the way.
            const fs::path länk = f.var == Var::Vid_namnet ? väg : *väg.begin() / *std::next(väg.begin());
            // Root's folders up to the link, the link's own folder as the case has it.
            fs::path upp = dir.path();
            for (const auto& del : länk.parent_path()) {
                upp /= del;
                fs::create_directory(upp);
                ASSERT_NO_FATAL_FAILURE(ge(upp, root, root, 0755));
            }
            switch (f.mapp) {
                case Mapp::Klistrig: ASSERT_NO_FATAL_FAILURE(ge(upp, root, root, 01777)); break;
                case Mapp::Annans: ASSERT_NO_FATAL_FAILURE(ge(upp, konto_b, grupp_b, 0777)); break;
                case Mapp::Annans_stängd: ASSERT_NO_FATAL_FAILURE(ge(upp, konto_b, grupp_b, 0755)); break;
                case Mapp::Gruppens: ASSERT_NO_FATAL_FAILURE(ge(upp, konto_a, klubbgrupp, 02775)); break;
            }
            // The club's account's home, where only it may look, and its private
            // file there: the link points at it, or at a folder of the club's
            // account that holds it under the name's last names.
            const fs::path hemma = dir.path() / "hemma";
            fs::create_directory(hemma);
            ASSERT_NO_FATAL_FAILURE(ge(hemma, konto_a, grupp_a, 0700));
            const fs::path mål = f.var == Var::Vid_namnet ? hemma / väg.filename() : hemma / "mål";
            const fs::path privat = f.var == Var::Vid_namnet ? mål : mål / väg.lexically_relative(länk);
            for (fs::path p = hemma; const auto& del : privat.lexically_relative(hemma).parent_path()) {
                p /= del;
                fs::create_directory(p);
                ASSERT_NO_FATAL_FAILURE(ge(p, konto_a, grupp_a, 0700));
            }
            std::ofstream(privat, std::ios::binary) << Innehåll;
            ASSERT_NO_FATAL_FAILURE(ge(privat, konto_a, grupp_a, 0600));
            fs::create_symlink(mål, dir.path() / länk);
            ASSERT_EQ(::lchown((dir.path() / länk).c_str(), f.länkägare, static_cast<gid_t>(-1)), 0);

            EXPECT_EQ(som_klubben([&] { return utför(n.anrop, sökväg(n.väg)); }), f.svar);
            EXPECT_EQ(dir.read(privat.lexically_relative(dir.path()).string()),
                      f.svar == 0 ? efter_anropet(n.anrop) : Innehåll);
            EXPECT_EQ(filstatus(privat).st_uid, konto_a);
            EXPECT_EQ(filstatus(privat).st_mode & 07777, 0600u);
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink(dir.path() / länk, ec), mål);
            EXPECT_EQ(länkstatus(dir.path() / länk).st_uid, f.länkägare);
            EXPECT_EQ(tillfälliga(dir.path()), std::vector<std::string>{});
        }
}

// Another process renames a pipe and a plain file by turns onto the names the
// program reads and writes, while the program reads, writes, replaces and
// appends there, round after round. A pipe met at a name answers at once: every
// call ends, with 0, 75 or 70, and no replace leaves its temporary file. The
// rounds run in a child process with the bound of i_barnprocess.
TEST(DeladMapp, APipeRenamedInAtTheNamesHoldsUpNoCall) {
    const std::string räknare = "ombrasko/show/Ombrasko_Show_Counter.txt";
    const std::string status = "ombrasko/show/Ombrasko_Show.txt";
    const std::string logg = "ombrasko/show/logg/Ombrasko-logg_2026-12-15.txt";
    TempDir dir;
    for (const std::string& n : {räknare, status, logg}) dir.write(n, "1\r\n");
    const fs::path show = dir.path() / "ombrasko" / "show";

    // The paths of the renames, ready before the fork: the renaming process
    // makes no more of them.
    const fs::path rör = show / "byte.rör", fil = show / "byte.fil";
    const fs::path mål[] = {dir.path() / räknare, dir.path() / status, dir.path() / logg};

    std::optional<Ändrare> byte;
    byte.emplace([] { return true; },
                 [&] {
                     for (const fs::path& m : mål) {
                         ::unlink(rör.c_str());
                         if (::mkfifo(rör.c_str(), 0666) == 0) ::rename(rör.c_str(), m.c_str());
                         const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                         if (fd >= 0) {
                             const ssize_t skrivet = ::write(fd, "1\r\n", 3);
                             (void)skrivet;
                             ::close(fd);
                             ::rename(fil.c_str(), m.c_str());
                         }
                     }
                     return true;
                 });
    const bool igång = byte->igång();
    int svar = -1;
    if (igång) {
        svar = i_barnprocess([&] {
            for (int varv = 0; varv < 300; ++varv) {
                std::string text;
                const int svaren[] = {
                    platform::läs_allt(sökväg(räknare), text),
                    platform::skriv_rader(sökväg(räknare), {std::to_string(varv)}),
                    platform::ersätt_fil(sökväg(status), "Status\r\n"),
                    platform::lägg_till_rad(sökväg(logg), "rad"),
                };
                for (int s : svaren)
                    if (s != 0 && s != platform::Fel_åtkomst && s != platform::Fel_behörighet) return s;
            }
            return 0;
        });
    }
    byte.reset();
    ASSERT_TRUE(igång) << "the renames did not start";
    EXPECT_EQ(svar, 0) << "a call did not end, or answered other than 0, 75 or 70";
    EXPECT_EQ(tillfälliga(dir.path()), std::vector<std::string>{});
}

// Another process, which owns the file, holding a write lease on it: takes it
// in a process of its own and holds it until the holder ends. `fel` is the
// system's error when no lease could be taken. The notice that someone wants
// the file is ignored, so the lease stays until the system's break time.
class Leasinnehavare {
public:
    explicit Leasinnehavare(const fs::path& fil) {
        int svar[2], stopp[2];
        if (::pipe(svar) != 0 || ::pipe(stopp) != 0) {
            fel = errno;
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::signal(SIGIO, SIG_IGN);
            ::close(svar[0]);
            ::close(stopp[1]);
            int e = 0;
            const int fd = ::open(fil.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) e = errno;
            const ssize_t skrivet = ::write(svar[1], &e, sizeof e);
            (void)skrivet;
            char c;
            const ssize_t läst = ::read(stopp[0], &c, 1);  // until the holder ends
            (void)läst;
            ::_exit(0);
        }
        ::close(svar[1]);
        ::close(stopp[0]);
        stopp_ = stopp[1];
        if (pid_ < 0 || ::read(svar[0], &fel, sizeof fel) != sizeof fel) fel = fel ? fel : ECHILD;
        ::close(svar[0]);
    }
    ~Leasinnehavare() {
        if (stopp_ >= 0) ::close(stopp_);
        if (pid_ > 0) {
            int st = 0;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &st, 0);
        }
    }
    Leasinnehavare(const Leasinnehavare&) = delete;
    Leasinnehavare& operator=(const Leasinnehavare&) = delete;

    int fel = 0;

private:
    pid_t pid_ = -1;
    int stopp_ = -1;
};

// A file at a name the program reads or writes, on which another process
// holds a write lease (the scoring program, a backup, a share's server): the
// program's read, write and append answer 75 at once and leave it as it was.
// Each call runs in a child process, whose bound is shorter than the system's
// usual break time (45 seconds): a call that waited for the lease to be given
// up is stopped, and one that waited out a shorter break time reads or writes
// the file, which the test sees. The lease holder owns the file: as root and as
// any other user alike.
TEST(DeladMapp, AFileUnderAnotherProcesssLeaseAnswersAtOnce) {
    const Namn fall[] = {
        {"ombrasko/show/Ombrasko_Show_Counter.txt", Anrop::Läs_allt},
        {"ombrasko/show/Ombrasko_Show_Counter.txt", Anrop::Skriv_rader},
        {"ombrasko/show/Ombrasko_Show_inst.txt", Anrop::Läs_allt},
        {"ombrasko/show/Bridgeenter.txt.vidare", Anrop::Läs_allt},
        {"ombrasko/show/obmedlem.txt", Anrop::Skriv_över},
        {"ombrasko/show/logg/Ombrasko-logg_2026-12-15.txt", Anrop::Lägg_till_rad},
    };
    for (const Namn& n : fall) {
        SCOPED_TRACE(std::string(n.väg) + " " + anropets_namn(n.anrop));
        TempDir dir;
        dir.write(n.väg, Innehåll);
        const fs::path fil = dir.path() / n.väg;
        const ino_t före = filstatus(fil).st_ino;
        {
            Leasinnehavare lease(fil);
            if (lease.fel == EINVAL || lease.fel == EAGAIN)
                GTEST_SKIP() << "the file system of " << dir.path() << " gives no write lease: "
                             << std::strerror(lease.fel);
            ASSERT_EQ(lease.fel, 0) << std::strerror(lease.fel);
            EXPECT_EQ(i_barnprocess([&] { return utför(n.anrop, sökväg(n.väg)); }), platform::Fel_åtkomst);
            // A file stands there that cannot be read now: said so, not taken as missing.
            if (n.anrop == Anrop::Läs_allt) {
                EXPECT_EQ(i_barnprocess([&] {
                              platform::Läsfil läsfil(sökväg(n.väg));
                              std::string text;
                              return läsfil.finns() ? läsfil.läs_allt(text) : platform::Fel_fil_saknas;
                          }),
                          platform::Fel_åtkomst);
            }
        }
        // Looked at once the lease is given up: the look opens the file too.
        EXPECT_EQ(dir.read(n.väg), Innehåll);
        EXPECT_EQ(filstatus(fil).st_ino, före);
    }
}




// A file of a gigabyte (sparse: it takes no room on the disk) at the status
// file's name in a shared folder with the sticky bit, writable by all but
// another account's, so that the folder refuses the rename and the status
// file is written in place: the save answers 75 at once, the file keeps its
// size, and the save takes no memory for it (it runs in a child process with
// room for a few hundred megabytes more, which it measures). A file of a few
// kilobytes there is still written in place. Without root (or where other
// accounts cannot reach the test's folder) the file is this user's own, and
// the injection's 70 for the temporary file stands for the refused rename.
TEST(DeladMapp, AHugeFileAtTheStatusFilesNameTakesNoMemory) {
    const std::string namn = "ombrasko/show/Ombrasko_Show.txt";
    struct Fall {
        const char* namn;
        off_t storlek;
        int svar;
    };
    const Fall fall[] = {
        {"AGigabyteSparseFile", off_t{1} << 30, platform::Fel_åtkomst},
        {"AFileOfAFewKilobytes", 4096, 0},
    };
    auto* växt = static_cast<long*>(
        ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(växt, MAP_FAILED);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        const bool andra_konton = ::geteuid() == 0 && stängd_för_andra(dir.path()).empty();
        const fs::path show = dir.path() / "ombrasko" / "show";
        fs::create_directories(show);
        ASSERT_EQ(::chmod(show.parent_path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(show.c_str(), andra_konton ? 01777 : 0755), 0);
        const fs::path fil = show / "Ombrasko_Show.txt";
        {
            const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ASSERT_GE(fd, 0);
            const bool gjord = ::ftruncate(fd, f.storlek) == 0 && ::fchmod(fd, 0666) == 0;
            ::close(fd);
            ASSERT_TRUE(gjord);
        }
        const uid_t ägare = andra_konton ? konto_b : ::geteuid();
        if (andra_konton) {
            ASSERT_EQ(::chown(fil.c_str(), konto_b, grupp_b), 0);
        }
        const std::string tillfällig = platform::tillfälligt_namn(sökväg(namn));
        Injektion injektion([&](platform::Filoperation o, std::string_view väg) {
            const bool vägras = !andra_konton && o == platform::Filoperation::Skriv && väg == tillfällig;
            return vägras ? int(platform::Fel_behörighet) : 0;
        });
        const ino_t före = filstatus(fil).st_ino;
        *växt = -1;
        auto spara = [&] {
            if (!begränsa_minnet(rlim_t{512} << 20)) return 120;
            const long innan = högsta_minne();
            const int e = platform::ersätt_fil(sökväg(namn), "Status\r\nrond 2\r\n");
            *växt = högsta_minne() - innan;
            return e;
        };
        EXPECT_EQ(andra_konton ? som_klubben(spara) : i_barnprocess(spara), f.svar);
        EXPECT_GE(*växt, 0) << "the save did not end with its answer";
        EXPECT_LT(*växt, 64L << 10) << "kilobytes the save took";
        EXPECT_EQ(filstatus(fil).st_ino, före);
        EXPECT_EQ(filstatus(fil).st_uid, ägare);
        EXPECT_EQ(filstatus(fil).st_mode & 07777, 0666u);
        if (f.svar == 0) {
            EXPECT_EQ(dir.read(namn), "Status\r\nrond 2\r\n");
        } else {
            EXPECT_EQ(filstatus(fil).st_size, f.storlek);
        }
        EXPECT_EQ(tillfälliga(dir.path()), std::vector<std::string>{});
    }
    ::munmap(växt, sizeof(long));
}

// A file with a second name in a folder that others may write (another
// account may have made that name for a file of this user's) is neither read
// nor written through it (70), and the file keeps its bytes. In a folder only
// this user may write, the same two names are one file as ever. A replace does
// not go through the name at all: the new file takes the name's place, and the
// file it stood for stays as it was.
TEST(DeladMapp, AFileWithASecondNameWhereOthersMayWriteIsRefused) {
    struct Fall {
        const char* namn;
        mode_t mapp;  // the rights of the folder the second name stands in
        int svar;
    };
    const Fall fall[] = {
        {"WritableForAll", 0777, platform::Fel_behörighet},
        {"WritableForAllWithTheStickyBit", 01777, platform::Fel_behörighet},
        {"WritableForTheGroup", 0775, platform::Fel_behörighet},
        {"WritableForThisUserAlone", 0755, 0},
    };
    for (const Fall& f : fall)
        for (const Anrop a : {Anrop::Läs_allt, Anrop::Skriv_rader, Anrop::Lägg_till_rad, Anrop::Skriv_över}) {
            SCOPED_TRACE(std::string(f.namn) + " " + anropets_namn(a));
            TempDir dir;
            dir.write("egna/privat.txt", Innehåll);
            const fs::path show = dir.path() / "ombrasko" / "show";
            fs::create_directories(show);
            ASSERT_EQ(::link((dir.path() / "egna" / "privat.txt").c_str(), (show / "obmedlem.txt").c_str()), 0);
            ASSERT_EQ(::chmod(show.c_str(), f.mapp), 0);
            EXPECT_EQ(utför(a, sökväg("ombrasko/show/obmedlem.txt")), f.svar);
            EXPECT_EQ(dir.read("egna/privat.txt"), f.svar == 0 ? efter_anropet(a) : Innehåll);
        }
    TempDir dir;
    dir.write("egna/privat.txt", Innehåll);
    const fs::path show = dir.path() / "ombrasko" / "show";
    fs::create_directories(show);
    ASSERT_EQ(::link((dir.path() / "egna" / "privat.txt").c_str(), (show / "Ombrasko_Show.txt").c_str()), 0);
    ASSERT_EQ(::chmod(show.c_str(), 0777), 0);
    EXPECT_EQ(utför(Anrop::Ersätt_fil, sökväg("ombrasko/show/Ombrasko_Show.txt")), 0);
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show.txt"), "ny\r\n");
    EXPECT_EQ(dir.read("egna/privat.txt"), Innehåll);
}

// Another account, in a folder it may write, makes a second name for a
// private file of this user's at a name the program reads and appends to, and
// takes it away again, round after round, as fast as it can (as it may where
// the system's protection of hard links is off). The system counts the name
// gone a moment before it takes it from the folder: a file opened through it
// in that moment counts one name. No read ever gives the private file's
// bytes, and no append ever lands in it. The rounds are many, as the moment
// is short: the program's reads and appends are counted, not timed.
TEST(DeladMapp, ASecondNameMadeAndTakenAwayOnAndOnIsNeverReadNorWritten) {
    // Enough rounds that the program, without its look after the opening,
    // reads or appends to the private file a few times on every run.
    constexpr int Varv = 200000;
    const std::string Privat = "privata bytes\r\n";
    TempDir dir;
    // The system's protection of hard links off, as such an account needs it;
    // the check's wait given all the time it takes on a busy machine.
    dir.write("skydd", "0\n");
    const std::string förra_skydd = platform::sätt_hårdlänksskyddets_fil((dir.path() / "skydd").string());
    const int förra_gräns = platform::sätt_barriärens_gräns_ms(600000);
    struct Tillbaka {
        std::string skydd;
        int gräns;
        ~Tillbaka() {
            platform::sätt_hårdlänksskyddets_fil(skydd);
            platform::sätt_barriärens_gräns_ms(gräns);
        }
    } tillbaka{förra_skydd, förra_gräns};
    dir.write("egna/privat.txt", Privat);
    ASSERT_EQ(::chmod((dir.path() / "egna").c_str(), 0700), 0);
    const fs::path show = dir.path() / "ombrasko" / "show";
    fs::create_directories(show);
    ASSERT_EQ(::chmod(show.c_str(), 0777), 0);
    const fs::path privat = dir.path() / "egna" / "privat.txt";
    const fs::path namn = show / "Bridgeenter.txt";

    // Every round makes the name and takes it away again (a file the program
    // made there meanwhile goes too, and the name is made in the next round).
    std::optional<Ändrare> länkar;
    länkar.emplace([] { return true; },
                   [&] {
                       const bool gjord = ::link(privat.c_str(), namn.c_str()) == 0;
                       const int fel = errno;
                       ::unlink(namn.c_str());
                       return gjord || fel == EEXIST;
                   });
    const bool igång = länkar->igång();
    int privata_läsningar = 0, lästa = 0, tillagda = 0;
    const std::string s = sökväg("ombrasko/show/Bridgeenter.txt");
    for (int varv = 0; igång && varv < Varv; ++varv) {
        std::string text;
        if (platform::läs_allt(s, text) == 0) {
            ++lästa;
            if (text.find("privata") != std::string::npos) ++privata_läsningar;
        }
        if (varv % 2 == 0 && platform::lägg_till(s, "x") == 0) ++tillagda;
    }
    länkar.reset();
    ASSERT_TRUE(igång) << "the second names were not made";
    EXPECT_EQ(privata_läsningar, 0) << "of " << lästa << " reads";
    EXPECT_EQ(dir.read("egna/privat.txt"), Privat) << "after " << tillagda << " appends";
}

// The folders another account may write, as the start names them when the
// system's protection of hard links is off: a folder writable by its group or
// by all (with the sticky bit or not), and not one only this user may write,
// nor a file or nothing.
TEST(DeladMapp, AFolderAnotherAccountMayWriteIsToldFromOneItMayNot) {
    struct Fall {
        const char* namn;
        mode_t läge;
        bool delad;
    };
    const Fall fall[] = {
        {"WritableForAll", 0777, true},
        {"WritableForAllWithTheStickyBit", 01777, true},
        {"WritableForTheGroup", 0775, true},
        {"WritableForThisUserAlone", 0755, false},
        {"PrivateToThisUser", 0700, false},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        const fs::path show = dir.path() / "ombrasko" / "show";
        fs::create_directories(show);
        ASSERT_EQ(::chmod(show.c_str(), f.läge), 0);
        EXPECT_EQ(platform::andra_får_skriva_i("C:\\ombrasko\\show"), f.delad);
        EXPECT_EQ(platform::andra_får_skriva_i("C:\\ombrasko\\show\\"), f.delad);
        EXPECT_EQ(platform::andra_får_skriva_i("C:\\OMBRASKO\\Show"), f.delad);
        // A file in such a folder is no folder; nothing at a name is none.
        dir.write("ombrasko/show/fil.txt", "");
        EXPECT_FALSE(platform::andra_får_skriva_i("C:\\ombrasko\\show\\fil.txt"));
        EXPECT_FALSE(platform::andra_får_skriva_i("C:\\ombrasko\\show\\saknas"));
    }
}

// The system's setting of its protection of hard links, read from the file a
// test gives in place of the system's: off only when it says 0.
TEST(DeladMapp, TheSystemsProtectionOfHardLinksIsOffOnlyWhenItsSettingSaysSo) {
    struct Fall {
        const char* namn;
        const char* innehåll;  // nullptr: no such file
        bool av;
    };
    const Fall fall[] = {
        {"Off", "0\n", true},
        {"OffWithoutALineEnd", "0", true},
        {"On", "1\n", false},
        {"AnotherValue", "2\n", false},
        {"ANumberBeginningWithNought", "01\n", false},
        {"Empty", "", false},
        {"NoSetting", nullptr, false},
    };
    TempDir dir;
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const fs::path fil = dir.path() / f.namn;
        if (f.innehåll) dir.write(f.namn, f.innehåll);
        const std::string förra = platform::sätt_hårdlänksskyddets_fil(fil.string());
        EXPECT_EQ(platform::hårdlänksskydd_av(), f.av);
        EXPECT_EQ(platform::sätt_hårdlänksskyddets_fil(förra), fil.string());
    }
}

// The club's own set-ups keep working where others may write: drive C: a link
// that this user made in a folder writable by all with the sticky bit (as
// /tmp is), and in the shared show folder a settings file that is this user's
// link to a file of its own elsewhere. Read, saved and appended to through
// them, the links staying as they were.
TEST(DeladMapp, ThisUsersOwnLinksAreFollowedWhereOthersMayWrite) {
    TempDir dir;
    const fs::path delad = dir.path() / "delad";
    const fs::path show = dir.path() / "klubben" / "ombrasko" / "show";
    fs::create_directories(delad);
    fs::create_directories(show);
    ASSERT_EQ(::chmod(delad.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(show.c_str(), 01777), 0);
    dir.write("egna/inst.txt", Innehåll);
    fs::create_symlink(dir.path() / "klubben", delad / "C");
    fs::create_symlink(dir.path() / "egna" / "inst.txt", show / "Ombrasko_Show_inst.txt");
    platform::sätt_enhet('C', delad / "C");

    const std::string inst = "C:\\ombrasko\\show\\Ombrasko_Show_inst.txt";
    std::string text;
    EXPECT_EQ(platform::läs_allt(inst, text), 0);
    EXPECT_EQ(text, Innehåll);
    EXPECT_EQ(platform::ersätt_fil(inst, "ny\r\n"), 0);
    EXPECT_EQ(dir.read("egna/inst.txt"), "ny\r\n");
    EXPECT_EQ(fs::read_symlink(show / "Ombrasko_Show_inst.txt"), dir.path() / "egna" / "inst.txt");
    EXPECT_EQ(platform::lägg_till_rad("C:\\ombrasko\\show\\Bridgeenter.txt", "rad"), 0);
    EXPECT_EQ(dir.read("klubben/ombrasko/show/Bridgeenter.txt"), "rad\r\n");
    EXPECT_EQ(tillfälliga(dir.path()), std::vector<std::string>{});
}

}  // namespace
