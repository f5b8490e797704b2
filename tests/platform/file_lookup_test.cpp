// Finding and reading a file from a Windows path text: the path as it stands,
// a component in another case at any level, a missing folder on the way, a
// folder where a file was asked for, and the failure injection on each read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The club folder of every case below (names on disk in UTF-8):
//   Klubb/Tävlingar/Kväll.OBT       the file, "kväll\r\nrad 2"
//   Klubb/Tävlingar/Mapp.obt/x      a folder named like a file
//   Klubb/show/
//   network/DATOR1/dela/Kväll.obt   a file on a share
const char* const kInnehåll = "kv\xE4ll\r\nrad 2";

struct Uppslag {
    const char* namn;
    const char* text;   // the path text, UTF-8 here, Windows-1252 when used
    const char* väg;    // where it leads, below the test folder
    fs::file_type typ;  // what lies there
    int läsfel;         // what reading it gives
};

void PrintTo(const Uppslag& u, std::ostream* os) { *os << u.text; }

class Filuppslag : public ::testing::TestWithParam<Uppslag> {
protected:
    TempDir d;
    void SetUp() override {
        d.write("Klubb/T\xC3\xA4vlingar/Kv\xC3\xA4ll.OBT", kInnehåll);
        d.write("Klubb/T\xC3\xA4vlingar/Mapp.obt/x", "");
        fs::create_directories(d.path() / "Klubb" / "show");
        d.write("network/DATOR1/dela/Kv\xC3\xA4ll.obt", kInnehåll);
    }
};

TEST_P(Filuppslag, EveryWayToTheFileFindsItOrSaysWhyNot) {
    const Uppslag& u = GetParam();
    const std::string text = w(u.text);
    const fs::path väntad = d.path() / fs::path(u.väg);

    EXPECT_EQ(native_path(text), väntad);
    const Upplöst upplöst = upplös(text);
    EXPECT_EQ(upplöst.väg, väntad);
    EXPECT_EQ(upplöst.typ, u.typ);
    EXPECT_EQ(finns_fil(text), u.typ == fs::file_type::regular);
    EXPECT_EQ(finns_mapp(text), u.typ == fs::file_type::directory);

    // What a read gives: the bytes, or nothing and the error.
    const std::string väntat = u.läsfel == 0 ? kInnehåll : "";
    const std::vector<std::string> väntade =
        u.läsfel == 0 ? std::vector<std::string>{"kv\xE4ll", "rad 2"} : std::vector<std::string>{};
    std::string innehåll = "gammalt";
    EXPECT_EQ(läs_allt(text, innehåll), u.läsfel);
    if (u.läsfel == 0) {
        EXPECT_EQ(innehåll, väntat);
    }

    Läsfil fil(text);
    EXPECT_EQ(fil.finns(), u.typ == fs::file_type::regular);
    innehåll = "gammalt";
    EXPECT_EQ(fil.läs_allt(innehåll), u.läsfel);
    EXPECT_EQ(innehåll, väntat);
    // Read once: a second read has nothing left to give.
    EXPECT_NE(fil.läs_allt(innehåll), 0);
    EXPECT_EQ(innehåll, "");

    std::vector<std::string> rader{"gammal"};
    EXPECT_EQ(läs_rader(text, rader), u.läsfel);
    EXPECT_EQ(rader, väntade);
    Läsfil radfil(text);
    rader = {"gammal"};
    EXPECT_EQ(radfil.läs_rader(rader), u.läsfel);
    EXPECT_EQ(rader, väntade);
}

constexpr auto Fil = fs::file_type::regular;
constexpr auto Mapp = fs::file_type::directory;
constexpr auto Inget = fs::file_type::not_found;

INSTANTIATE_TEST_SUITE_P(
    Files, Filuppslag,
    ::testing::Values(
        Uppslag{"Exact", "C:\\Klubb\\Tävlingar\\Kväll.OBT", "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"LastInOtherCase", "C:\\Klubb\\Tävlingar\\KVÄLL.obt", "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"MiddleInOtherCase", "C:\\Klubb\\TÄVLINGAR\\Kväll.OBT", "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"FirstInOtherCase", "C:\\KLUBB\\Tävlingar\\Kväll.OBT", "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"AllInOtherCase", "c:\\klubb\\tävlingar\\kväll.obt", "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"FirstAndLastInOtherCase", "C:\\klubb\\Tävlingar\\kväll.obt", "Klubb/Tävlingar/Kväll.OBT", Fil,
                0},
        Uppslag{"ClimbingBackInOtherCase", "C:\\KLUBB\\SHOW\\..\\.\\tävlingar\\Kväll.obt",
                "Klubb/Tävlingar/Kväll.OBT", Fil, 0},
        Uppslag{"OnAShare", "\\\\dator1\\DELA\\KVÄLL.OBT", "network/DATOR1/dela/Kväll.obt", Fil, 0},
        // Missing names keep the case they were given.
        Uppslag{"MissingFile", "C:\\klubb\\tävlingar\\Saknas.obt", "Klubb/Tävlingar/Saknas.obt", Inget,
                Fel_fil_saknas},
        Uppslag{"MissingMiddleFolder", "C:\\klubb\\Borta\\Kväll.OBT", "Klubb/Borta/Kväll.OBT", Inget,
                Fel_sökväg_saknas},
        Uppslag{"MissingFirstFolder", "C:\\Borta\\Tävlingar\\Kväll.OBT", "Borta/Tävlingar/Kväll.OBT", Inget,
                Fel_sökväg_saknas},
        Uppslag{"MissingShare", "\\\\DATOR1\\annan\\kväll.obt", "network/DATOR1/annan/kväll.obt", Inget,
                Fel_sökväg_saknas},
        Uppslag{"AFileInPlaceOfAFolder", "C:\\klubb\\tävlingar\\kväll.obt\\x.txt",
                "Klubb/Tävlingar/Kväll.OBT/x.txt", Inget, Fel_sökväg_saknas},
        Uppslag{"AFolder", "C:\\Klubb\\Tävlingar\\Mapp.obt", "Klubb/Tävlingar/Mapp.obt", Mapp, Fel_åtkomst},
        Uppslag{"AFolderInOtherCase", "C:\\klubb\\tävlingar\\MAPP.OBT", "Klubb/Tävlingar/Mapp.obt", Mapp,
                Fel_åtkomst}),
    [](const ::testing::TestParamInfo<Uppslag>& i) { return std::string(i.param.namn); });

// A text without a drive lies under the working folder, found in any case as
// well; a native absolute text is taken as it stands.
TEST(Files, RelativeTextsAreFoundUnderTheWorkingFolder) {
    TempDir d;
    d.write("Klubb/T\xC3\xA4vlingar/Kv\xC3\xA4ll.OBT", kInnehåll);
    const fs::path tidigare = fs::current_path();
    fs::current_path(d.path());
    std::string innehåll;
    EXPECT_EQ(läs_allt(w("klubb\\TÄVLINGAR\\kväll.obt"), innehåll), 0);
    EXPECT_EQ(innehåll, kInnehåll);
    Läsfil fil(w("KLUBB/tävlingar/KVÄLL.OBT"));
    EXPECT_TRUE(fil.finns());
    EXPECT_EQ(fil.läs_allt(innehåll), 0);
    EXPECT_EQ(innehåll, kInnehåll);
    EXPECT_EQ(läs_allt(w("klubb\\saknas.obt"), innehåll), Fel_fil_saknas);
    const std::string native = (d.path() / "Klubb" / "T\xC3\xA4vlingar" / "Kv\xC3\xA4ll.OBT").string();
    EXPECT_TRUE(Läsfil(w(native)).finns());
    std::string versaler = native;
    for (char& c : versaler) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    EXPECT_FALSE(Läsfil(w(versaler)).finns());
    fs::current_path(tidigare);
}

TEST(Files, TheNameAsGivenWinsOverOneInAnotherCase) {
    TempDir d;
    d.write("show/a.txt", "small");
    d.write("Show/a.txt", "large");
    d.write("Lista/B.txt", "B");
    d.write("Lista/b.txt", "b");
    for (const auto& [text, väntat] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\show\\a.txt", "small"},
             {"C:\\Show\\a.txt", "large"},
             {"C:\\Lista\\B.txt", "B"},
             {"C:\\Lista\\b.txt", "b"},
             // The folder only in another case: the name given exactly below it.
             {"C:\\LISTA\\b.txt", "b"},
             {"C:\\lista\\B.txt", "B"}}) {
        std::string innehåll;
        EXPECT_EQ(läs_allt(text, innehåll), 0) << text;
        EXPECT_EQ(innehåll, väntat) << text;
        Läsfil fil(text);
        ASSERT_TRUE(fil.finns()) << text;
        EXPECT_EQ(fil.läs_allt(innehåll), 0) << text;
        EXPECT_EQ(innehåll, väntat) << text;
    }
}

TEST(Files, AFileWrittenAfterAMissIsFoundOnTheNextLook) {
    TempDir d;
    fs::create_directories(d.path() / "tvl");
    const std::string text = "C:\\Ombrasko\\Cafe\\kvall.txt";
    std::string innehåll;
    EXPECT_FALSE(finns_fil(text));
    EXPECT_FALSE(Läsfil(text).finns());
    EXPECT_EQ(läs_allt(text, innehåll), Fel_sökväg_saknas);

    // The scoring program makes the folders and the file, in its own case.
    d.write("ombrasko/CAFE/KVALL.TXT", "2\t3\r\n");
    EXPECT_TRUE(finns_fil(text));
    Läsfil fil(text);
    ASSERT_TRUE(fil.finns());
    EXPECT_EQ(fil.läs_allt(innehåll), 0);
    EXPECT_EQ(innehåll, "2\t3\r\n");

    // Replaced by a file in the case asked for: that one is read.
    d.write("Ombrasko/Cafe/kvall.txt", "9\t9\r\n");
    EXPECT_EQ(läs_allt(text, innehåll), 0);
    EXPECT_EQ(innehåll, "9\t9\r\n");

    fs::remove_all(d.path() / "ombrasko");
    fs::remove_all(d.path() / "Ombrasko");
    EXPECT_FALSE(finns_fil(text));
    EXPECT_EQ(Läsfil(text).läs_allt(innehåll), Fel_sökväg_saknas);
}

// A file several folders down, missing from some folder on: each look finds it
// as soon as the folders and the file are there, made in another case, and
// misses it again as soon as they are gone. `saknas_från` is the first folder
// of a\b\c\d\e that is not there at the start (5: only the file is missing).
class Djupsökning : public ::testing::TestWithParam<int> {};

TEST_P(Djupsökning, TheFolderWhereThePathEndsIsFoundAtEveryDepth) {
    TempDir d;
    const std::vector<std::string> mappar = {"a", "b", "c", "d", "e"};
    const int saknas_från = GetParam();
    fs::path finns = d.path();
    for (int i = 0; i < saknas_från; ++i) finns /= mappar[static_cast<std::size_t>(i)];
    fs::create_directories(finns);
    const std::string text = "C:\\a\\b\\c\\d\\e\\fil.txt";
    const int väntat_fel = saknas_från == 5 ? Fel_fil_saknas : Fel_sökväg_saknas;

    std::string innehåll;
    EXPECT_FALSE(Läsfil(text).finns());
    EXPECT_EQ(Läsfil(text).läs_allt(innehåll), väntat_fel);
    EXPECT_EQ(native_path(text), d.path() / "a" / "b" / "c" / "d" / "e" / "fil.txt");

    // The rest made, every other name in capitals beginning with the first:
    // found on the next look.
    fs::path ny = finns;
    auto namn = [&](int i, const std::string& n) { return (i - saknas_från) % 2 == 0 ? to_upper(n) : n; };
    for (int i = saknas_från; i < 5; ++i) ny /= namn(i, mappar[static_cast<std::size_t>(i)]);
    fs::create_directories(ny);
    const std::string filnamn = namn(5, "fil.txt");
    {
        std::ofstream(ny / filnamn) << "ny";
    }
    Läsfil fil(text);
    ASSERT_TRUE(fil.finns());
    EXPECT_EQ(fil.läs_allt(innehåll), 0);
    EXPECT_EQ(innehåll, "ny");
    EXPECT_EQ(native_path(text), ny / filnamn);
    EXPECT_TRUE(finns_fil(text));

    // Gone again: missed on the next look.
    if (saknas_från < 5) fs::remove_all(finns / to_upper(mappar[static_cast<std::size_t>(saknas_från)]));
    else fs::remove(ny / filnamn);
    EXPECT_FALSE(Läsfil(text).finns());
    EXPECT_EQ(Läsfil(text).läs_allt(innehåll), väntat_fel);
    EXPECT_FALSE(finns_fil(text));
}

INSTANTIATE_TEST_SUITE_P(Files, Djupsökning, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "MissingFrom" + std::to_string(i.param);
                         });

// A folder on the way that cannot be opened for another reason than being
// missing (here a link to itself): nothing is found below it, and the path
// keeps the case it was given.
TEST(Files, AFolderOnTheWayThatCannotBeOpenedEndsTheLook) {
    TempDir d;
    fs::create_directories(d.path() / "Klubb");
    fs::create_symlink("ring", d.path() / "Klubb" / "ring");
    for (const std::string text : {"C:\\Klubb\\ring\\x\\fil.txt", "C:\\KLUBB\\ring\\x\\fil.txt"}) {
        EXPECT_EQ(native_path(text), d.path() / "Klubb" / "ring" / "x" / "fil.txt") << text;
        // The walk follows the ring only as often as links may be followed on
        // one path: in a child process, so that a walk round it for good
        // fails the test rather than holding it.
        EXPECT_EQ(i_barnprocess([&] { return finns_fil(text) || Läsfil(text).finns() ? 1 : 0; }), 0) << text;
    }
}

// A file that grows or shrinks between its opening and its read is read to its
// end as it is when read.
TEST(Files, AFileThatChangesSizeBeforeItsReadIsReadToItsEnd) {
    TempDir d;
    d.write("f.txt", "1234567890");
    {
        Läsfil fil("C:\\F.TXT");
        ASSERT_TRUE(fil.finns());
        std::ofstream(d.path() / "f.txt", std::ios::app) << "abc";
        std::string innehåll;
        EXPECT_EQ(fil.läs_allt(innehåll), 0);
        EXPECT_EQ(innehåll, "1234567890abc");
    }
    {
        Läsfil fil("C:\\f.txt");
        ASSERT_TRUE(fil.finns());
        fs::resize_file(d.path() / "f.txt", 4);
        std::string innehåll = std::string(100, 'x');
        EXPECT_EQ(fil.läs_allt(innehåll), 0);
        EXPECT_EQ(innehåll, "1234");
    }
}

// A read with a bound holds it while the file grows: a file opened small and
// grown past the bound before its read gives 75 and no bytes.
TEST(Files, AReadWithABoundStopsAtItWhileTheFileGrows) {
    TempDir d;
    d.write("f.txt", "1234567890");
    Läsfil fil("C:\\f.txt");
    ASSERT_TRUE(fil.finns());
    fs::resize_file(d.path() / "f.txt", 1 << 20);
    std::string innehåll = "gammalt";
    EXPECT_EQ(fil.läs_allt(innehåll, 16 * 1024), Fel_åtkomst);
    EXPECT_TRUE(innehåll.empty()) << innehåll.size() << " bytes kept";
}

TEST(Files, FilesOfEverySizeAreReadWhole) {
    TempDir d;
    for (std::size_t storlek : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                std::size_t{65537}, std::size_t{300001}}) {
        std::string data(storlek, '\0');
        for (std::size_t i = 0; i < storlek; ++i) data[i] = static_cast<char>('a' + i % 26);
        d.write("f.bin", data);
        std::string innehåll = "gammalt";
        ASSERT_EQ(läs_allt("C:\\F.BIN", innehåll), 0) << storlek;
        EXPECT_EQ(innehåll, data) << storlek;
        Läsfil fil("C:\\f.bin");
        ASSERT_TRUE(fil.finns());
        innehåll = "gammalt";
        ASSERT_EQ(fil.läs_allt(innehåll), 0) << storlek;
        EXPECT_EQ(innehåll, data) << storlek;
    }
    // A file whose size the system gives as 0 is read to its end all the same.
    std::string status;
    ASSERT_EQ(läs_allt("/proc/self/status", status), 0);
    EXPECT_NE(status.find("Name:"), std::string::npos);
}

// Whether thread `tid` of this process stands in an open that can wait: one
// without O_NONBLOCK, which on a pipe waits for a writer. The kernel shows the
// system call of a thread that is not running, with its arguments.
bool väntar_i_open(pid_t tid) {
    std::ifstream f("/proc/self/task/" + std::to_string(tid) + "/syscall");
    std::string nr, a0, a1, a2;
    if (!(f >> nr >> a0 >> a1 >> a2)) return false;  // "running"
    long flaggor = -1;
    if (nr == std::to_string(SYS_openat)) flaggor = std::stol(a2, nullptr, 16);
#ifdef SYS_open
    if (nr == std::to_string(SYS_open)) flaggor = std::stol(a1, nullptr, 16);
#endif
    return flaggor >= 0 && (flaggor & O_NONBLOCK) == 0;
}

// The look-ups run beside the test, which watches them: an open that waits for
// a writer to the pipe is let go (a writer comes and goes) and counts as a
// fault, so that the test ends either way.
TEST(Files, APipeIsNoFileAndHoldsNothingUp) {
    TempDir d;
    const fs::path rör = d.path() / "kvall.obt";
    ASSERT_EQ(::mkfifo(rör.c_str(), 0600), 0);
    std::atomic<pid_t> tråd{0};
    std::atomic<bool> klar{false};
    bool finns = true, läsfil_finns = true;
    int fel = 0;
    std::thread sökning([&] {
        tråd = static_cast<pid_t>(::syscall(SYS_gettid));
        finns = finns_fil("C:\\kvall.obt");
        Läsfil fil("C:\\KVALL.OBT");
        läsfil_finns = fil.finns();
        std::string innehåll;
        fel = fil.läs_allt(innehåll);
        klar = true;
    });
    int väntade = 0;
    while (!klar) {
        const pid_t id = tråd;
        if (id != 0 && väntar_i_open(id)) {
            ++väntade;
            const int fd = ::open(rör.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        std::this_thread::yield();
    }
    sökning.join();
    EXPECT_FALSE(finns);
    EXPECT_FALSE(läsfil_finns);
    EXPECT_EQ(fel, Fel_åtkomst);
    EXPECT_EQ(väntade, 0) << "an open waited for a writer to the pipe";
}

// Every read asks the injection first, with the path text as given; opening a
// Läsfil and asking whether the file is there asks nothing.
TEST(Files, EveryReadAsksTheInjectionAndOnlyTheRead) {
    TempDir d;
    d.write("tvl/Kvall.obt", "[HEADER]x\r\n");
    std::vector<std::pair<Filoperation, std::string>> frågor;
    int svar = Fel_enhet;
    sätt_felinjektion([&](Filoperation op, std::string_view sökväg) {
        frågor.emplace_back(op, std::string(sökväg));
        return svar;
    });
    struct Återställ {
        ~Återställ() { sätt_felinjektion({}); }
    } återställ;
    const std::string fil = "C:\\TVL\\kvall.obt";
    const std::string saknas = "C:\\tvl\\saknas.obt";
    using Frågor = std::vector<std::pair<Filoperation, std::string>>;

    std::string innehåll = "gammalt";
    EXPECT_EQ(läs_allt(fil, innehåll), Fel_enhet);
    EXPECT_EQ(läs_allt(saknas, innehåll), Fel_enhet);  // asked before the file is looked for
    std::vector<std::string> rader;
    EXPECT_EQ(läs_rader(fil, rader), Fel_enhet);
    EXPECT_TRUE(rader.empty());
    EXPECT_EQ(frågor, (Frågor{{Filoperation::Läs, fil}, {Filoperation::Läs, saknas}, {Filoperation::Läs, fil}}));

    frågor.clear();
    {
        Läsfil l(fil);
        Läsfil m(saknas);
        EXPECT_TRUE(l.finns());
        EXPECT_FALSE(m.finns());
        EXPECT_TRUE(frågor.empty());
        innehåll = "gammalt";
        EXPECT_EQ(l.läs_allt(innehåll), Fel_enhet);
        EXPECT_TRUE(innehåll.empty());
        EXPECT_EQ(m.läs_allt(innehåll), Fel_enhet);
        EXPECT_EQ(frågor, (Frågor{{Filoperation::Läs, fil}, {Filoperation::Läs, saknas}}));
    }

    // The injection answering 0 lets the read through.
    svar = 0;
    frågor.clear();
    Läsfil l(fil);
    EXPECT_EQ(l.läs_rader(rader), 0);
    EXPECT_EQ(rader, std::vector<std::string>{"[HEADER]x"});
    EXPECT_EQ(frågor, (Frågor{{Filoperation::Läs, fil}}));
}

// A read with a bound takes a file of up to that many bytes whole; a larger
// one is not read at all (75), and nothing of it is kept, by every reader.
TEST(Files, AReadWithABoundTakesNoLargerFile) {
    TempDir d;
    const std::string rad = "0123456789\r\n";  // 12 bytes
    d.write("f.txt", rad + rad);
    for (const std::uint64_t gräns : {std::uint64_t{24}, std::uint64_t{1000}}) {
        std::string innehåll;
        EXPECT_EQ(läs_allt("C:\\f.txt", innehåll, gräns), 0) << gräns;
        EXPECT_EQ(innehåll, rad + rad);
    }
    std::string innehåll = "gammalt";
    EXPECT_EQ(läs_allt("C:\\f.txt", innehåll, 23), Fel_åtkomst);
    EXPECT_EQ(innehåll, "");
    std::vector<std::string> rader{"gammal"};
    EXPECT_EQ(läs_rader_så_långt("C:\\f.txt", rader, 23), Fel_åtkomst);
    EXPECT_TRUE(rader.empty());
    Läsfil fil("C:\\f.txt");
    ASSERT_TRUE(fil.finns());
    EXPECT_EQ(fil.läs_rader(rader, 12), Fel_åtkomst);
    EXPECT_TRUE(rader.empty());
}

TEST(Files, WritesFindTheirFolderInAnotherCaseAndRefuseAFolder) {
    TempDir d;
    fs::create_directories(d.path() / "Ombrasko" / "Show" / "logg");
    EXPECT_EQ(lägg_till_rad("C:\\ombrasko\\show\\LOGG\\rad.txt", "a"), 0);
    EXPECT_EQ(lägg_till_rad("C:\\OMBRASKO\\SHOW\\logg\\RAD.TXT", "b"), 0);
    EXPECT_EQ(d.read("Ombrasko/Show/logg/rad.txt"), "a\r\nb\r\n");
    EXPECT_EQ(skriv_allt("C:\\ombrasko\\show\\logg", "x"), Fel_åtkomst);
    EXPECT_EQ(lägg_till_rad("C:\\OMBRASKO\\show", "x"), Fel_åtkomst);
    EXPECT_EQ(skriv_allt("C:\\ombrasko\\borta\\x.txt", "x"), Fel_sökväg_saknas);
}

// A folder of `antal` empty files f00000.txt, f00001.txt, ..., made through
// one descriptor of it.
void fyll_mapp(const fs::path& mapp, int antal) {
    fs::create_directories(mapp);
    const int m = ::open(mapp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(m, 0) << mapp;
    char namn[32];
    for (int i = 0; i < antal; ++i) {
        std::snprintf(namn, sizeof namn, "f%05d.txt", i);
        const int fd = ::openat(m, namn, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << namn;
        ::close(fd);
    }
    ::close(m);
}

// The folder's names in the order a listing gives them, without "." and "..".
std::vector<std::string> listade(const fs::path& mapp) {
    std::vector<std::string> namn;
    for (const auto& e : fs::directory_iterator(mapp)) namn.push_back(e.path().filename().string());
    return namn;
}

std::string versaler(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::uint64_t listningar_hittills() { return mappläsningar().listningar; }

// A show folder of many files (another account's, or filled by mistake):
// the search for names in another case reads it once a pass, and no further
// than Största_antal_namn names, however many names are looked for and
// missing; a name in another case among those names is found, one past them
// is not (its own spelling is), and a name made meanwhile is found in the
// same pass.
class Storamappen : public ::testing::Test {
protected:
    static constexpr int Antal = 30000;
    TempDir d;
    fs::path show;
    void SetUp() override {
        show = d.path() / "Klubb" / "show";
        ASSERT_NO_FATAL_FAILURE(fyll_mapp(show, Antal));
        ASSERT_TRUE(en_timme_sedan(show));
        ny_omgång();
    }
};

TEST_F(Storamappen, OnePassReadsTheFolderOnceForEveryMissingName) {
    const Mappläsningar före = mappläsningar();
    for (int i = 0; i < 200; ++i) {
        const std::string saknas = "C:\\Klubb\\show\\saknas" + std::to_string(i) + ".txt";
        EXPECT_FALSE(finns_fil(saknas));
        std::string innehåll;
        EXPECT_EQ(läs_allt(saknas, innehåll), Fel_fil_saknas);
    }
    const Mappläsningar efter = mappläsningar();
    EXPECT_EQ(efter.listningar - före.listningar, 1u);
    EXPECT_EQ(efter.namn - före.namn, Största_antal_namn);
    // The next pass reads it again, once.
    ny_omgång();
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(finns_fil("C:\\Klubb\\show\\saknas" + std::to_string(i) + ".txt"));
    EXPECT_EQ(listningar_hittills() - efter.listningar, 1u);
}

TEST_F(Storamappen, ANameInAnotherCaseWithinTheBoundIsFoundAndOnePastItOnlyAsItIs) {
    const std::vector<std::string> namn = listade(show);
    ASSERT_EQ(namn.size(), static_cast<std::size_t>(Antal));
    const std::string inom = namn.front(), sist_inom = namn[Största_antal_namn - 1];
    const std::string bortom = namn[Största_antal_namn], sist = namn.back();
    for (const std::string& n : {inom, sist_inom}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(finns_fil("C:\\Klubb\\show\\" + versaler(n)));
        EXPECT_EQ(upplös("C:\\Klubb\\SHOW\\" + versaler(n)).väg, show / n);
    }
    for (const std::string& n : {bortom, sist}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(finns_fil("C:\\Klubb\\show\\" + versaler(n)));
        std::string innehåll = "gammalt";
        EXPECT_EQ(läs_allt("C:\\Klubb\\show\\" + versaler(n), innehåll), Fel_fil_saknas);
        EXPECT_TRUE(finns_fil("C:\\Klubb\\show\\" + n));
        EXPECT_EQ(läs_allt("C:\\Klubb\\SHOW\\" + n, innehåll), 0);
    }
}

// A name looked for in vain past the bound is noted, with its folder, for the
// caller to say (the file layer has no reporter): once for each take, a name
// found within the bound noting nothing; when the folder is listed to its end
// again, that is noted once.
TEST_F(Storamappen, ANameLookedForInVainPastTheBoundIsNotedWithItsFolder) {
    kapade_sökningar();  // what earlier tests noted
    const std::vector<std::string> namn = listade(show);
    const std::string inom = namn.front(), bortom = namn[Största_antal_namn], sist = namn.back();
    EXPECT_TRUE(finns_fil("C:\\Klubb\\show\\" + versaler(inom)));
    EXPECT_TRUE(kapade_sökningar().empty());

    for (const std::string& n : {bortom, sist, bortom}) EXPECT_FALSE(finns_fil("C:\\Klubb\\show\\" + versaler(n)));
    std::vector<Kapad_sökning> k = kapade_sökningar();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].mapp, "C:\\Klubb\\show");
    EXPECT_EQ(k[0].namn, (std::vector<std::string>{versaler(bortom), versaler(sist)}));
    EXPECT_TRUE(k[0].kapad);
    EXPECT_TRUE(kapade_sökningar().empty()) << "taken once";

    // The next pass looks in vain again: noted again.
    ny_omgång();
    EXPECT_FALSE(finns_fil("C:\\Klubb\\show\\" + versaler(sist)));
    k = kapade_sökningar();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].namn, std::vector<std::string>{versaler(sist)});

    // The folder holds no more than a listing reads: the name is found, and
    // the folder is noted once as listed to its end.
    for (std::size_t i = Största_antal_namn - 1; i < namn.size(); ++i)
        if (namn[i] != sist) fs::remove(show / namn[i]);
    ASSERT_TRUE(en_timme_sedan(show));
    ny_omgång();
    EXPECT_TRUE(finns_fil("C:\\Klubb\\show\\" + versaler(sist)));
    k = kapade_sökningar();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].mapp, "C:\\Klubb\\show");
    EXPECT_FALSE(k[0].kapad);
    EXPECT_TRUE(k[0].namn.empty());
    EXPECT_FALSE(finns_fil("C:\\Klubb\\show\\SAKNAS.TXT"));
    EXPECT_TRUE(kapade_sökningar().empty());
}

// A folder that changes after it was read in a pass is read again in that
// pass: a name made in it meanwhile, in another case, is found.
TEST(Skiftlägessökning, ANameMadeAfterTheFolderWasReadInThePassIsFound) {
    TempDir d;
    const fs::path txt = d.path() / "Klubb" / "txt";
    ASSERT_NO_FATAL_FAILURE(fyll_mapp(txt, 20));
    ASSERT_TRUE(en_timme_sedan(txt));
    ny_omgång();
    const std::string sökväg = "C:\\Klubb\\txt\\OMBRASKO_INST.TXT";
    EXPECT_FALSE(finns_fil(sökväg));
    const std::uint64_t läst = listningar_hittills();
    EXPECT_FALSE(finns_fil(sökväg));
    EXPECT_EQ(listningar_hittills(), läst) << "the folder, unchanged, is read once in the pass";
    d.write("Klubb/txt/ombrasko_inst.txt", "[KLUBBNAMN]BK\r\n");
    EXPECT_TRUE(finns_fil(sökväg));
    std::string innehåll;
    EXPECT_EQ(läs_allt(sökväg, innehåll), 0);
    EXPECT_EQ(innehåll, "[KLUBBNAMN]BK\r\n");
    // Taken away again, it is not found either, nor is its name in another
    // case: the folder changed once more.
    fs::remove(txt / "ombrasko_inst.txt");
    EXPECT_FALSE(finns_fil(sökväg));
    EXPECT_EQ(upplös(sökväg).väg, txt / "OMBRASKO_INST.TXT");
}

// A folder whose time of change is not behind this computer's clock (changed
// this very moment, or by a server whose clock runs ahead) is read again at
// every look: a change made within the same tick of its clock would leave
// that time as it is. On a file system that keeps whole seconds as on one
// that keeps finer times.
TEST(Skiftlägessökning, AFolderChangedNoEarlierThanNowIsReadAtEveryLook) {
    struct Fall {
        const char* namn;
        long nanosekunder;
    };
    const Fall fall[] = {
        {"WholeSeconds", 0},
        {"FinerTimes", 123456789},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir d;
        const fs::path txt = d.path() / "Klubb" / "txt";
        ASSERT_NO_FATAL_FAILURE(fyll_mapp(txt, 20));
        struct timespec nu {};
        ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &nu), 0);
        const struct timespec tider[2] = {{nu.tv_sec + 3600, f.nanosekunder}, {nu.tv_sec + 3600, f.nanosekunder}};
        ASSERT_EQ(::utimensat(AT_FDCWD, txt.c_str(), tider, 0), 0);
        ny_omgång();
        const std::uint64_t före = listningar_hittills();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(finns_fil("C:\\Klubb\\txt\\SAKNAS.TXT"));
            EXPECT_TRUE(finns_fil("C:\\Klubb\\txt\\F00007.TXT"));
        }
        EXPECT_EQ(listningar_hittills() - före, 6u);
    }
}

}  // namespace
