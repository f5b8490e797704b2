/*
 * Tests the readers of the scoring program's sibling files: the competition schedule parser and
 * its default, the settings file, the folder rules for each Mode, the club picture and its copy,
 * and the welcome texts. SiblingFixture sets up a club tree in a temporary folder, and the tests
 * rely on C:\ombrasko and \\SPEL resolving to its "ombrasko" and "network/SPEL" folders. One Data
 * is kept across the calls in a test, so log line numbers and the error counter carry over. Each
 * test then checks the parsed tables, the copies in the show folder, the warning boxes and the
 * exact log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/sibling_files.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// Reads a fixture whole and in binary, so CRLF line ends survive for the byte-for-byte comparisons
// with copies; a missing fixture gives an empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(fixtures() / "app" / "fixtures" / "sibling" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A club under C:\ombrasko whose log is written, with the scoring computer SPEL
// whose shares lie under the network root.
struct SiblingFixture : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    std::string Klubb;
    Schematabell schema;
    // Passed to every reader as the calling procedure's name.
    const std::string proc = w("Start_up Letar nätverk **********");
    SiblingFixture() {
        // The logg folder must exist for the log file that logg() reads; txt is where Mode "0"
        // finds its input files.
        std::filesystem::create_directories(dir.path() / "ombrasko" / "show" / "logg");
        std::filesystem::create_directories(dir.path() / "ombrasko" / "txt");
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        // Text_Mapp ends with a backslash, and the expected paths still show a single separator
        // before the file name.
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        // With both flags "1" each reading writes its numbered lines to the day's log; the picture
        // test turns logging off.
        d.Felrapportflagga = "1";
        d.Loggflagga = "1";
        // Mode "0" is the Master reading its own text folder.
        d.Mode = "0";
        // The computer name that Mode "1" and "2" put in front of network paths, as \\SPEL.
        d.Mapp_Dator = "SPEL";
    }
    // The dated name and the fixed time in rad() depend on TestHost supplying that date and time.
    std::string logg() { return dir.read("ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt"); }
    static std::string rad(const std::string& text) { return "2026-12-14 18:30:00 [Log " + text + "\r\n"; }
    // Creates the folders that \\SPEL\... resolves to, so Mode "1" and "2" find their shares;
    // tests that omit it see the shares as unreachable.
    void dela_ut_nätverket() {
        std::filesystem::create_directories(dir.path() / "network" / "SPEL" / "ombrasko" / "txt");
        std::filesystem::create_directories(dir.path() / "network" / "SPEL" / "ombrasko" / "show");
        std::filesystem::create_directories(dir.path() / "network" / "SPEL" / "ombrasko_tvl");
    }
};

}  // namespace

// ---- Schedule ------------------------------------------------------------------------

TEST(Tävlingsschema, StartTimesAndCodes) {
    // The expected start time in seconds and the show code for one entry of the table.
    struct Post {
        int i;
        int32 start;
        int16 kod;
    };
    struct Fall {
        const char* namn;
        std::vector<std::string> rader;
        std::vector<Post> poster;  // entries 0..the last listed; others must stay 0
    };
    // Each [DAY]n begins the next entry and sets its day offset to (n-1)*86400; STARTTIME adds
    // hours*3600 plus minutes*60. For example, "[DAY]3" and "[STARTTIME]18:30" give entry 1 =
    // 2*86400 + 66600. Hours may be decimal, so 9.5 gives 34200. SHOW codes round half to even
    // (2.5 to 2, 3.5 to 4), and text that is not a number gives 0.
    const Fall fall[] = {
        {"Wednesday 18:30", {"[DAY]3", "[STARTTIME]18:30"}, {{1, 2 * 86400 + 66600, 0}, {2, 0, 0}}},
        {"hours without a colon", {"[DAY]1", "[STARTTIME]9"}, {{1, 9 * 3600, 0}}},
        {"a decimal point in the hours", {"[DAY]1", "[STARTTIME]9.5"}, {{1, 34200, 0}}},
        {"seconds are ignored", {"[DAY]1", "[STARTTIME]18:30:15"}, {{1, 66600, 0}}},
        {"a day without a start time", {"[DAY]2", "[SHOW]1", "[DAY]3", "[STARTTIME]10:00"},
         {{1, 0, 1}, {2, 2 * 86400 + 36000, 0}}},
        {"codes, halves to even", {"[DAY]1", "[SHOW]3", "[DAY]2", "[SHOW]2.5", "[DAY]3", "[SHOW]x", "[DAY]4", "[SHOW]3.5"},
         {{1, 0, 3}, {2, 0, 2}, {3, 0, 0}, {4, 0, 4}}},
        {"a second start time replaces the first", {"[DAY]7", "[STARTTIME]12:00", "[STARTTIME]19:00"},
         {{1, 6 * 86400 + 19 * 3600, 0}}},
        {"the day carries over to the next start time",
         {"[DAY]2", "[STARTTIME]10:00", "[STARTTIME]11:15"}, {{1, 86400 + 40500, 0}}},
        {"lines before the first day write entry 0", {"[STARTTIME]1:00", "[SHOW]2", "[DAY]1"},
         {{0, 3600, 2}, {1, 0, 0}}},
        {"keys in any case, other keys and lines without a key ignored",
         {"[day]5", "[StartTime]20:45", "[show]1", "[PAUS]3", "DAY]2", "SHOW 2"},
         {{1, 4 * 86400 + 74700, 1}}},
        {"blanks before the numbers", {"[DAY] 2", "[STARTTIME] 18: 30"}, {{1, 86400 + 66600, 0}}},
    };
    for (const auto& f : fall) {
        // A fresh host, Data and table for each case, so no entry or counter carries over from the
        // previous case.
        TestHost host;
        Data d;
        Schematabell schema;
        Tolka_tävlingsschema(f.rader, schema, d, "p");
        EXPECT_EQ(d.Felräknare, 0) << f.namn;
        // Checks every entry from 0 to 100, so anything the parser writes beyond the listed
        // entries shows up as a nonzero value.
        for (int i = 0; i <= 100; ++i) {
            Post väntat{i, 0, 0};
            for (const auto& p : f.poster)
                if (p.i == i) väntat = p;
            EXPECT_EQ(schema[i].Start, väntat.start) << f.namn << ", entry " << i;
            EXPECT_EQ(schema[i].Kod, väntat.kod) << f.namn << ", entry " << i;
        }
    }
}

TEST(Tävlingsschema, EntriesBeyondTheTableAreReportedAndLost) {
    TestHost host;
    Data d;
    Schematabell schema;
    std::vector<std::string> rader;
    // 102 [DAY] lines against a table whose last entry is 100.
    for (int n = 1; n <= 102; ++n) {
        rader.push_back("[DAY]1");
        rader.push_back("[STARTTIME]" + std::to_string(n % 24));
        // 70000 is above the int16 maximum of 32767, so each of the 102 codes is reported.
        rader.push_back("[SHOW]70000");  // no 16-bit number either
    }
    Tolka_tävlingsschema(rader, schema, d, "p");
    // Entry 100 is still filled: (100 % 24) * 3600 = 4 * 3600 = 14400.
    EXPECT_EQ(schema[100].Start, (100 % 24) * 3600);
    // 102 codes overflow, and entries 101 and 102 lose their start times.
    EXPECT_EQ(d.Felräknare, 104);
    // An overflowing code leaves Kod at 0 rather than a truncated value.
    EXPECT_EQ(schema[1].Kod, 0);
}

// Three starts a day, at 9:30 (34200), 12:30 (45000) and 18:30 (66600), for seven days, which
// makes 21 entries. The last is 6*86400 + 66600 = 585000.
TEST(Tävlingsschema, TheDefaultIsThreeStartsADay) {
    Schematabell schema;
    Standardschema(schema);
    EXPECT_EQ(schema[1].Start, 34200);
    EXPECT_EQ(schema[2].Start, 45000);
    EXPECT_EQ(schema[3].Start, 66600);
    EXPECT_EQ(schema[4].Start, 86400 + 34200);
    EXPECT_EQ(schema[21].Start, 585000);
    EXPECT_EQ(schema[22].Start, 0);
    // The default entries are strictly increasing in time.
    for (int i = 2; i <= 21; ++i) EXPECT_GT(schema[i].Start, schema[i - 1].Start);
    for (const auto& p : schema) EXPECT_EQ(p.Kod, 0);
}

// Läs_tävlingsschema reads the text folder's file, copies it into the show folder in Mode "0", and
// clears the whole table before parsing.
TEST_F(SiblingFixture, TheScheduleIsReadCopiedAndEmptiedBeforeEachReading) {
    dir.write("ombrasko/txt/ombrasko_tvl.txt", fixture("ombrasko_tvl.txt"));
    Läs_tävlingsschema(d, proc, schema);
    EXPECT_EQ(schema[1].Start, 66600);
    EXPECT_EQ(schema[2].Start, 2 * 86400 + 46800);
    EXPECT_EQ(schema[2].Kod, 3);
    EXPECT_EQ(schema[3].Kod, 4);
    // The copy is identical to the source, byte for byte.
    EXPECT_EQ(dir.read("ombrasko/show/ombrasko_tvl.txt"), fixture("ombrasko_tvl.txt"));

    // A restart with a shorter schedule keeps nothing of the longer one.
    dir.write("ombrasko/txt/ombrasko_tvl.txt", "[DAY]2\r\n[STARTTIME]19:00\r\n");
    Läs_tävlingsschema(d, proc, schema);
    // [DAY]2 at 19:00 gives 86400 + 68400.
    EXPECT_EQ(schema[1].Start, 86400 + 68400);
    EXPECT_EQ(schema[1].Kod, 0);
    EXPECT_EQ(schema[2].Start, 0);
    EXPECT_EQ(schema[3].Kod, 0);

    // Without a file the default replaces everything.
    schema[30].Start = 5;
    std::filesystem::remove(dir.path() / "ombrasko" / "txt" / "ombrasko_tvl.txt");
    Läs_tävlingsschema(d, proc, schema);
    EXPECT_EQ(schema[1].Start, 34200);
    EXPECT_EQ(schema[30].Start, 0);

    // The numbering runs on across the three readings, 1 to 5, because it lives in the shared
    // Data; a missing file is logged but not copied.
    EXPECT_EQ(logg(),
              rad(" 1] Start-up:Open file C:\\ombrasko\\txt\\ombrasko_tvl.txt for Input (Reading turnaments)") +
                  rad(" 2] Start-up:Open file C:\\ombrasko\\show\\ombrasko_tvl.txt for Output (Saving "
                      "turnaments-Master Mode)") +
                  rad(" 3] Start-up:Open file C:\\ombrasko\\txt\\ombrasko_tvl.txt for Input (Reading turnaments)") +
                  rad(" 4] Start-up:Open file C:\\ombrasko\\show\\ombrasko_tvl.txt for Output (Saving "
                      "turnaments-Master Mode)") +
                  rad(" 5] Start-up:*** No Open file C:\\ombrasko\\txt\\ombrasko_tvl.txt for Input found *** "
                      "(Default turnaments)"));
    // A missing schedule file is not counted as an error.
    EXPECT_EQ(d.Felräknare, 0);
}

// ---- Folders by Mode ---------------------------------------------------------------------

TEST(Mappar, FilesAndFoldersFollowTheMode) {
    struct Fall {
        const char* mode;
        const char* värde;
        const char* mapp;
        const char* fil;
    };
    // Mode "0" keeps the folder; Mode "1" replaces the drive and its colon with \\SPEL, so a bare
    // "C" becomes \\SPEL; Mode "2" always gives the Master's show folder. The settings file comes
    // from the local text folder in Mode "0", the share's text folder in Mode "1", and the share's
    // show folder for any other Mode.
    const Fall fall[] = {
        {"0", "C:\\ombrasko_tvl", "C:\\ombrasko_tvl", "C:\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"1", "C:\\ombrasko_tvl", "\\\\SPEL\\ombrasko_tvl", "\\\\SPEL\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"1", "D:\\tvl\\2026", "\\\\SPEL\\tvl\\2026", "\\\\SPEL\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"1", "C", "\\\\SPEL", "\\\\SPEL\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"2", "C:\\ombrasko_tvl", "\\\\SPEL\\ombrasko\\show", "\\\\SPEL\\ombrasko\\show\\ombrasko_inst.txt"},
        {"2", "", "\\\\SPEL\\ombrasko\\show", "\\\\SPEL\\ombrasko\\show\\ombrasko_inst.txt"},
        // Mode is compared exactly: any other text keeps the folder and reads as a Slave.
        {"3", "C:\\ombrasko_tvl", "C:\\ombrasko_tvl", "\\\\SPEL\\ombrasko\\show\\ombrasko_inst.txt"},
        {"1 ", "C:\\x", "C:\\x", "\\\\SPEL\\ombrasko\\show\\ombrasko_inst.txt"},
        // A folder of the club's file is a Windows path, never a native one: a text
        // that starts at a root lies on drive C:, and "/" is a separator.
        {"0", "/some/folder", "C:\\some\\folder", "C:\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"0", "\\tvl", "C:\\tvl", "C:\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"0", "C:/ombrasko_tvl/2026", "C:\\ombrasko_tvl\\2026", "C:\\ombrasko\\txt\\ombrasko_inst.txt"},
        {"0", "//SPEL/tvl", "\\\\SPEL\\tvl", "C:\\ombrasko\\txt\\ombrasko_inst.txt"},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(Mapp_för_mode(f.värde, f.mode, "SPEL"), f.mapp) << f.mode << " " << f.värde;
        Data d;
        d.Mode = f.mode;
        d.Mapp_Dator = "SPEL";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        // Ombraskofil applies the same Mode rule to a file name.
        EXPECT_EQ(Ombraskofil(d, "ombrasko_inst.txt"), f.fil) << f.mode;
    }
}

// ---- The scoring program's settings -------------------------------------------------------------

TEST(Ombraskoinställningar, KeysInAnyCaseSwedishLettersIncluded) {
    // Key matching ignores case, including for Ä and ä.
    for (const char* nyckel : {"TÄVLINGS_MAPP", "tävlings_mapp", "Tävlings_Mapp", "tÄvlings_mapp"}) {
        Data d;
        d.Mode = "0";
        std::string Klubb;
        Tolka_ombraskoinställningar({w("[") + w(nyckel) + "]C:\\tvl "}, d, Klubb);
        // The value is everything after ']', trailing blank included.
        EXPECT_EQ(d.tävlingsfil.Tvl_Mapp, "C:\\tvl ") << nyckel;
    }
}

// Mode "0" reads the local text folder and leaves a copy in the show folder for Slaves.
TEST_F(SiblingFixture, Mode0ReadsTheTextFolderAndCopiesTheFile) {
    dir.write("ombrasko/txt/ombrasko_inst.txt", fixture("ombrasko_inst.txt"));
    Läs_ombraskoinställningar(d, proc, Klubb);
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(Klubb, w("Bridgeklubben Hjärter"));
    EXPECT_EQ(t.Registernamn, "medlemmar.txt");
    EXPECT_EQ(t.Tvl_Mapp, "C:\\ombrasko_tvl");
    EXPECT_EQ(t.Register_Sökväg, "C:\\ombrasko_reg");
    EXPECT_EQ(t.Guidekort, "C:\\ombrasko\\guidekort");
    EXPECT_EQ(t.Guidekort_biblio, "C:\\ombrasko\\guidekort\\biblio");
    EXPECT_EQ(dir.read("ombrasko/show/ombrasko_inst.txt"), fixture("ombrasko_inst.txt"));
    // Mode "0" checks no network paths, so no boxes appear.
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(logg(), rad(" 1] Start-up:Master mode C:\\ombrasko\\txt\\ombrasko_inst.txt (Preset)") +
                          rad(" 2] Start-up:Open file C:\\ombrasko\\txt\\ombrasko_inst.txt for Input (Reading settings)") +
                          rad(" 3] Start-up:Open file C:\\ombrasko\\show\\ombrasko_inst.txt for Output (Saving "
                              "settings-Master mode"));
}

// In Mode "1" the folders read from the share are mapped onto \\SPEL, and the file is still copied
// locally.
TEST_F(SiblingFixture, Mode1ReadsTheScoringComputersShare) {
    dela_ut_nätverket();
    d.Mode = "1";
    dir.write("network/SPEL/ombrasko/txt/ombrasko_inst.txt", fixture("ombrasko_inst.txt"));
    Läs_ombraskoinställningar(d, proc, Klubb);
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(d.tävlingsfil.Tvl_Mapp, "\\\\SPEL\\ombrasko_tvl");
    EXPECT_EQ(d.tävlingsfil.Register_Sökväg, "\\\\SPEL\\ombrasko_reg");
    EXPECT_EQ(d.tävlingsfil.Guidekort_biblio, "\\\\SPEL\\ombrasko\\guidekort\\biblio");
    EXPECT_TRUE(dir.exists("ombrasko/show/ombrasko_inst.txt"));
    EXPECT_NE(logg().find("Start-up:Mastermode \\\\SPEL\\ombrasko\\txt\\ombrasko_inst.txt (Preset)"),
              std::string::npos);
}

// Mode "2" reads the Master's show folder, every folder becomes that folder, and nothing is
// copied.
TEST_F(SiblingFixture, Mode2ReadsTheMastersShowFolderWithoutCopy) {
    dela_ut_nätverket();
    d.Mode = "2";
    dir.write("network/SPEL/ombrasko/show/ombrasko_inst.txt", fixture("ombrasko_inst.txt"));
    Läs_ombraskoinställningar(d, proc, Klubb);
    EXPECT_EQ(Klubb, w("Bridgeklubben Hjärter"));
    for (const std::string* mapp : {&d.tävlingsfil.Tvl_Mapp, &d.tävlingsfil.Register_Sökväg,
                                    &d.tävlingsfil.Guidekort, &d.tävlingsfil.Guidekort_biblio})
        EXPECT_EQ(*mapp, "\\\\SPEL\\ombrasko\\show");
    EXPECT_FALSE(dir.exists("ombrasko/show/ombrasko_inst.txt"));
    EXPECT_NE(logg().find("Start-up:Slavemode \\\\SPEL\\ombrasko\\show\\ombrasko_inst.txt (Preset)"),
              std::string::npos);
}

// Defaults are set before the read: the club name and register name are reset, while Tvl_Mapp
// keeps its former value when no file is found.
TEST_F(SiblingFixture, AMissingFileLeavesTheDefaultsAndTheFolders) {
    d.tävlingsfil.Tvl_Mapp = "C:\\förra";
    d.tävlingsfil.Registernamn = "annat.txt";
    Klubb = "Gammal";
    // This file is not read, because the settings file name does not follow Registernamn.
    dir.write("ombrasko/txt/annat.txt", "[KLUBBNAMN]X\r\n");
    Läs_ombraskoinställningar(d, proc, Klubb);
    EXPECT_EQ(Klubb, "Bridgeklubben");
    EXPECT_EQ(d.tävlingsfil.Registernamn, "obmedlem.txt");
    EXPECT_EQ(d.tävlingsfil.Tvl_Mapp, "C:\\förra");
    EXPECT_EQ(logg(), rad(" 1] Start-up:Master mode C:\\ombrasko\\txt\\ombrasko_inst.txt (Preset)") +
                          rad(" 2] Start-up:**** No Open file C:\\ombrasko\\txt\\ombrasko_inst.txt for Input found ***"));

    // A file without KLUBBNAMN keeps the default club name.
    dir.write("ombrasko/txt/ombrasko_inst.txt", "[klubbnamn\r\n[REGISTER]r.txt\r\n");
    Läs_ombraskoinställningar(d, proc, Klubb);
    EXPECT_EQ(Klubb, "Bridgeklubben");
    EXPECT_EQ(d.tävlingsfil.Registernamn, "r.txt");
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(SiblingFixture, UnreachableSharesWarnAndCancelEndsTheProgram) {
    d.Mode = "2";
    // Queued answers for the boxes, taken in order.
    host.svar = {platform::Svar::Ok, platform::Svar::Ok};
    Läs_ombraskoinställningar(d, proc, Klubb);
    // Mode "2" checks the //SPEL/ombrasko/ share and then the competition folder, and Ok on each
    // lets the reading go on.
    ASSERT_EQ(host.boxar.size(), 2u);
    EXPECT_EQ(host.boxar[0].rubrik, w("Ombrasko - Ej kontakt med nätverk eller mapp"));
    EXPECT_EQ(host.boxar[0].text, w("Varning! Kan inte hitta sökvägen '//SPEL/ombrasko/'.\r\n"
                                    "            Nätverket kanske inte fungerar?\r\n\n"
                                    "        Fortsätta programmet eller avbryta?"));
    EXPECT_EQ(host.boxar[1].text, w("Varning! Kan inte hitta sökvägen '\\\\SPEL\\ombrasko_tvl'.\r\n"
                                    "            Nätverket kanske inte fungerar?\r\n\n"
                                    "        Fortsätta programmet eller avbryta?"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::OkAvbryt);
    EXPECT_EQ(Klubb, "Bridgeklubben");  // the reading went on and found no file

    // Only the second share missing: one box; Cancel ends the program there.
    std::filesystem::create_directories(dir.path() / "network" / "SPEL" / "ombrasko");
    host.boxar.clear();
    host.svar = {platform::Svar::Avbryt};
    d.Mode = "1";
    // Cancel on the box ends the program by throwing ProgrammetAvslutat.
    EXPECT_THROW(Läs_ombraskoinställningar(d, proc, Klubb), ProgrammetAvslutat);
    EXPECT_EQ(host.boxar.size(), 1u);

    // Mode "0" checks nothing.
    host.boxar.clear();
    d.Mode = "0";
    Läs_ombraskoinställningar(d, proc, Klubb);
    EXPECT_TRUE(host.boxar.empty());
}

// ---- Club picture and welcome texts ---------------------------------------------------------------

TEST_F(SiblingFixture, TheClubPictureIsLoadedAndCopiedByMode) {
    struct Fall {
        const char* mode;
        const char* fil;
        const char* kopia;  // nullptr: none
    };
    // The picture follows the settings-file rule for each Mode; only Modes "0" and "1" leave a
    // copy in the local show folder.
    const Fall fall[] = {
        {"0", "ombrasko/txt/klubb_bild.jpg", "ombrasko/show/klubb_bild.jpg"},
        {"1", "network/SPEL/ombrasko/txt/klubb_bild.jpg", "ombrasko/show/klubb_bild.jpg"},
        {"2", "network/SPEL/ombrasko/show/klubb_bild.jpg", nullptr},
    };
    // With logging off, these cases need no log folder.
    d.Loggflagga = "0";
    for (const auto& f : fall) {
        // Removes the former case's copy and network tree, so each Mode finds only its own file.
        std::filesystem::remove(dir.path() / "ombrasko" / "show" / "klubb_bild.jpg");
        std::filesystem::remove_all(dir.path() / "network");
        d.Mode = f.mode;
        // In Mode "1" the copy goes to C:\ombrasko\show whatever the show folder is.
        d.Show_Mapp = f.mode == std::string("1") ? "C:\\annan\\show" : "C:\\ombrasko\\show";
        dir.write(f.fil, std::string("bild ") + f.mode);
        std::vector<std::string> laddade;
        // Returns true when the picture is found and passes its path to the loader exactly once.
        EXPECT_TRUE(Hämta_klubbild(d, proc, [&](const std::string& s) { laddade.push_back(s); })) << f.mode;
        ASSERT_EQ(laddade.size(), 1u) << f.mode;
        EXPECT_EQ(laddade[0], Ombraskofil(d, "klubb_bild.jpg"));
        EXPECT_EQ(dir.exists("ombrasko/show/klubb_bild.jpg"), f.kopia != nullptr) << f.mode;
        if (f.kopia) {
            EXPECT_EQ(dir.read(f.kopia), std::string("bild ") + f.mode);
        }
    }
}

// The picture's copy for Slaves holds the whole picture or is not there: a
// write that stops half-way leaves no copy, or the former copy whole, and is
// reported once; a mount that refuses to set the copy's bits still gets the
// whole copy. The picture itself is loaded all the same.
TEST_F(SiblingFixture, APictureCopyIsWholeOrNotThere) {
    struct Fall {
        const char* namn;
        const char* förra;  // the former copy; nullptr: none
        platform::Filoperation op;
        platform::Injicerat fel;
        bool ny;  // the new copy in place (else the former one, or none)
        int rapporter;
    };
    // A failing copy is reported once until it is written again: the copy
    // written between the two failures says the second one again.
    const Fall fall[] = {
        {"StopsHalfWay", nullptr, platform::Filoperation::Skriv, {platform::Fel_enhet, platform::Felläge::Halvvägs},
         false, 1},
        {"BitsRefusedByTheMount", "förra bilden", platform::Filoperation::Rättigheter, {platform::Fel_behörighet},
         true, 0},
        {"StopsHalfWayOverAFormerCopy", "förra bilden", platform::Filoperation::Skriv,
         {platform::Fel_enhet, platform::Felläge::Halvvägs}, false, 1},
    };
    // 5004 bytes, so a copy stopped half-way is shorter than the whole and differs from it.
    std::string bild = "\xff\xd8\xff\xe0";
    for (int i = 0; i < 5000; ++i) bild += static_cast<char>(i * 7);
    dir.write("ombrasko/txt/klubb_bild.jpg", bild);
    const std::string kopia = "C:\\ombrasko\\show\\klubb_bild.jpg";
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        std::filesystem::remove(dir.path() / "ombrasko" / "show" / "klubb_bild.jpg");
        if (f.förra) dir.write("ombrasko/show/klubb_bild.jpg", f.förra);
        const double före = d.Felräknare;
        int laddade = 0;
        // Fails only the chosen operation, and only on the copy's temporary name, so the source
        // read and the final rename go through.
        platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view sökväg) {
            return o == f.op && sökväg == platform::tillfälligt_namn(kopia) ? f.fel : platform::Injicerat{};
        });
        EXPECT_TRUE(Hämta_klubbild(d, proc, [&](const std::string&) { ++laddade; }));
        // Clears the injection, so later cases and tests run without faults.
        platform::sätt_felinjektion({});
        EXPECT_EQ(laddade, 1);
        // A half-way write is counted once; refused bits are not counted.
        EXPECT_EQ(d.Felräknare - före, f.rapporter);
        if (f.ny) {
            EXPECT_EQ(dir.read("ombrasko/show/klubb_bild.jpg"), bild);
        } else if (f.förra) {
            EXPECT_EQ(dir.read("ombrasko/show/klubb_bild.jpg"), f.förra);
        } else {
            EXPECT_FALSE(dir.exists("ombrasko/show/klubb_bild.jpg"));
        }
        // The temporary file is never left behind, whatever failed.
        EXPECT_FALSE(dir.exists("ombrasko/show/klubb_bild.jpg.ny"));
    }
}

TEST_F(SiblingFixture, APictureThatCannotBeLoadedIsReportedAndStillCopied) {
    // Error counting does not depend on Felrapportflagga "0".
    d.Felrapportflagga = "0";
    dir.write("ombrasko/txt/klubb_bild.jpg", "inte en bild");
    // The loader throws as for an invalid picture: Hämta_klubbild still returns true, counts one
    // error and makes the copy.
    EXPECT_TRUE(Hämta_klubbild(d, proc, [](const std::string&) { throw platform::Körfel(481, "Invalid picture"); }));
    EXPECT_EQ(d.Felräknare, 1);
    EXPECT_TRUE(dir.exists("ombrasko/show/klubb_bild.jpg"));
    EXPECT_EQ(logg(),
              rad(" 1] Start-up:Using picture from file C:\\ombrasko\\txt\\klubb_bild.jpg") +
                  rad(" 2] Start-up:Copy picture from file C:\\ombrasko\\txt\\klubb_bild.jpg to file "
                      "C:\\ombrasko\\show\\klubb_bild.jpg"));
}

TEST_F(SiblingFixture, AMissingPictureIsOnlyLogged) {
    bool laddad = false;
    // A missing picture returns false without calling the loader and adds no error.
    EXPECT_FALSE(Hämta_klubbild(d, proc, [&](const std::string&) { laddad = true; }));
    EXPECT_FALSE(laddad);
    EXPECT_EQ(logg(), rad(" 1] Start-up:*** No picture from file C:\\ombrasko\\txt\\klubb_bild.jpg found ***"));
}

TEST(Välkomsttexter, PairsOrPlayersByTheCompetitionsKind) {
    const std::string klubb = w("BK Ässet");
    EXPECT_EQ(Välkomsttext(klubb), w("Välkommen till BK Ässet"));
    // Competition kinds 0, 1, 3 and 5 greet pairs; kinds 4 and 6 greet players.
    for (int typ : {0, 1, 3, 5}) EXPECT_EQ(Anmälningsrubrik(klubb, typ), w("Anmälda par som hälsas välkomna till BK Ässet"));
    for (int typ : {4, 6})
        EXPECT_EQ(Anmälningsrubrik(klubb, typ), w("Anmälda spelare som hälsas välkomna till BK Ässet"));
}
