/*
 * Tests the member register and partner history readers. Tolka_medlemsrad spreads the
 * TAB-separated columns of one line over the slots of a Medlemspost. dela_rader and
 * Tolka_medlemsregister split a file into lines and fill a Tabell up to an end line.
 * Läs_medlemsregister picks the register's path by Mode, refuses unsuitable names, reads the file
 * and writes a CR LF copy into the show folder; Tolka_partnerrader and Läs_partnerfil do the same
 * for bracket-keyed partner lines, carrying the current member number between calls. The fixture's
 * drive and share paths are expected to resolve under a temporary folder, and results are checked
 * through the tables, Felräknare, the copied files, the log and the error report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/Data.h"
#include "data/register_reader.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// Procedure text handed to every reading step; the error report tests look for it followed by the
// error number and its message.
const std::string kProc = w("Start_up Letar nätverk **********");

// A register line of 35 columns, column k holding kolumner[k], column 1 "1"
// unless given (an empty first column would make it the end line), others empty.
std::string medlemsrad(std::map<int, std::string> kolumner, int antal = 35) {
    // try_emplace inserts only when no column 1 was given, so a caller's own column 1, even an
    // empty one, is kept.
    kolumner.try_emplace(1, "1");
    std::string rad;
    for (int k = 1; k <= antal; ++k) {
        // A TAB goes before every column but the first, so 35 columns give 34 TABs and absent
        // columns stay empty between them.
        if (k > 1) rad += '\t';
        auto it = kolumner.find(k);
        // Keys above antal, or below 1, are never looked up and so never reach the line.
        if (it != kolumner.end()) rad += it->second;
    }
    return rad;
}

std::string fixture(const std::string& name) {
    // Read in binary so CR and LF bytes reach the parser exactly as stored; a missing fixture
    // yields an empty string.
    std::ifstream in(fixtures() / "data" / "fixtures" / "register" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data module with a club under C:\ombrasko whose log is written, the scoring
// program's competition folder C:\ombrasko_tvl, and the scoring computer "SPEL"
// whose shares lie under the network root.
struct RegisterFixture : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    // Out-parameters for the partner steps; as fixture members they carry the current member and
    // the found flag from one call to the next within a test.
    int16 Member = 0;
    int16 Partnerfil_finns = 0;
    RegisterFixture() {
        // The log folder must exist before any step runs, or the log and error report written by
        // the steps could not be created.
        std::filesystem::create_directories(dir.path() / "ombrasko" / "show" / "logg");
        d.Show_Mapp = "C:\\ombrasko\\show";
        // Both flags on, so logg() and felrapport() find what the steps wrote; tests that make
        // writing fail turn them off.
        d.Felrapportflagga = "1";
        d.Loggflagga = "1";
        d.Mode = "0";
        d.Mapp_Dator = "SPEL";
        // Mode "0" reads the register from this folder.
        d.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
        d.tävlingsfil.Registernamn = "obmedlem.txt";
    }
    // The file name must match the one the log writer forms, or the read finds nothing to compare.
    std::string logg() { return dir.read("ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt"); }
    std::string felrapport() { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
};

}  // namespace

// ---- One register line ------------------------------------------------------------

TEST(Medlemsrad, EveryColumnLandsInItsSlot) {
    std::map<int, std::string> kolumner;
    // Forty columns, five more than a full line, to show where the overflow goes.
    for (int k = 1; k <= 40; ++k) kolumner[k] = "c" + std::to_string(k);
    Medlemspost post;
    // Returns true because the line has at least 35 columns.
    EXPECT_TRUE(Tolka_medlemsrad(medlemsrad(kolumner, 40), post));

    // Expected layout: columns 1 to 5 keep their slot, 6 and 7 go to 23 and 24, 8 to 12 shift down
    // by two, 13 (handicap) goes to 11, 14 to 24 shift down by two, 25 to 31 keep their slot, 32
    // to 34 shift up by one, 35 goes to 36 and the rest to 37; e.g. column 20 lands in slot 18.
    std::array<std::string, Medlemspost::Antal_fält> väntat;
    auto kolumn = [](int k) { return "c" + std::to_string(k); };
    for (int k = 1; k <= 5; ++k) väntat[k] = kolumn(k);
    väntat[23] = kolumn(6);
    väntat[24] = kolumn(7);
    for (int k = 8; k <= 12; ++k) väntat[k - 2] = kolumn(k);
    väntat[11] = kolumn(13);
    for (int k = 14; k <= 24; ++k) väntat[k - 2] = kolumn(k);
    for (int k = 25; k <= 31; ++k) väntat[k] = kolumn(k);
    for (int k = 32; k <= 34; ++k) väntat[k + 1] = kolumn(k);
    väntat[36] = kolumn(35);
    väntat[37] = "c36\tc37\tc38\tc39\tc40";  // the rest of the line, TABs kept
    // Checking every slot also proves that slots 0 and 32, which no column fills, stay empty.
    for (int s = 0; s < Medlemspost::Antal_fält; ++s) EXPECT_EQ(post.Fält(s), väntat[s]) << "slot " << s;
    // The accessors read fixed slots: Mid 2, Efternamn 4, Förnamn 5, Hcp 11, Adress 13, Postnummer
    // 14, Ort 15, Spärrad 27.
    EXPECT_EQ(post.Mid(), "c2");
    EXPECT_EQ(post.Efternamn(), "c4");
    EXPECT_EQ(post.Förnamn(), "c5");
    EXPECT_EQ(post.Hcp(), "c13");
    EXPECT_EQ(post.Adress(), "c15");
    EXPECT_EQ(post.Postnummer(), "c16");
    EXPECT_EQ(post.Ort(), "c17");
    EXPECT_EQ(post.Spärrad(), "c27");
}

TEST(Medlemsrad, HandicapDefaultEndOfLineAndShortLines) {
    struct Fall {
        const char* namn;
        std::string rad;
        // The return value: true only for a line of at least 35 columns.
        bool hel;
        std::map<int, std::string> slots;  // slots that must hold a text; all others empty
    };
    // Slot 37 holds "Nej" when nothing follows column 35 and is empty after a trailing TAB; an
    // empty handicap becomes "52" but a blank one is kept; nothing is trimmed; in a short line the
    // last column lands in slot 36, so "a\tb\tc" puts "c" there, not in slot 3.
    const Fall fall[] = {
        {"exactly 35 columns", medlemsrad({{2, "17"}, {13, "30"}, {35, "sist"}}), true,
         {{1, "1"}, {2, "17"}, {11, "30"}, {36, "sist"}, {37, "Nej"}}},
        {"empty handicap becomes 52", medlemsrad({{13, ""}}), true, {{1, "1"}, {11, "52"}, {37, "Nej"}}},
        {"a blank handicap stays", medlemsrad({{13, " "}}), true, {{1, "1"}, {11, " "}, {37, "Nej"}}},
        {"text kept untrimmed", medlemsrad({{4, " Berg "}, {5, "\"Ann\""}}), true,
         {{1, "1"}, {4, " Berg "}, {5, "\"Ann\""}, {11, "52"}, {37, "Nej"}}},
        {"a TAB after column 35 gives an empty rest", medlemsrad({{35, "x"}}) + "\t", true,
         {{1, "1"}, {11, "52"}, {36, "x"}}},
        {"three columns", "a\tb\tc", false, {{1, "a"}, {2, "b"}, {11, "52"}, {36, "c"}, {37, "Nej"}}},
        {"an empty line", "", false, {{11, "52"}, {37, "Nej"}}},
        {"columns to 14", medlemsrad({{13, "7"}, {14, "x"}}, 14), false,
         {{1, "1"}, {11, "7"}, {36, "x"}, {37, "Nej"}}},
    };
    for (const auto& f : fall) {
        Medlemspost post;
        EXPECT_EQ(Tolka_medlemsrad(f.rad, post), f.hel) << f.namn;
        for (int s = 0; s < Medlemspost::Antal_fält; ++s) {
            auto it = f.slots.find(s);
            // Slots the case does not name must be empty, so stray text in any slot fails.
            EXPECT_EQ(post.Fält(s), it == f.slots.end() ? "" : it->second) << f.namn << ", slot " << s;
        }
    }
}

TEST(Medlemsrad, LinesEndAtCrLfCrOrLf) {
    // CR LF, a lone CR and a lone LF each end a line, and a CR LF pair counts once.
    EXPECT_EQ(dela_rader("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end at the very end adds no empty line after it, while an empty line between two ends
    // is kept.
    EXPECT_EQ(dela_rader("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // LF followed by CR is two line ends, giving one empty line.
    EXPECT_EQ(dela_rader("a\n\r"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(dela_rader("").empty());
}

TEST(Medlemsregister, TheEndLineStopsTheRecordsButNotTheCount) {
    struct Fall {
        const char* namn;
        std::vector<std::string> rader;
        int medlemmar;
    };
    // A full 35-column line, so its slot 37 holds "Nej", which marks a parsed member below.
    const std::string m = medlemsrad({{4, "Berg"}, {27, "Nej"}});
    const Fall fall[] = {
        {"five members, no end line", {m, m, m, m, m}, 5},
        {"end line after two", {m, m, "\tslut", m, m}, 2},
        {"end line first", {"\t", m, m}, 0},
        {"a line beginning with a blank is a member", {m, " \tx"}, 2},
        {"empty file", {}, 0},
    };
    for (const auto& f : fall) {
        // The table starts with stale content at Kid 0 to prove the step rebuilds it rather than
        // keeping old records.
        Tabell<Medlemspost> tabell(3);
        tabell[0].sätt_Efternamn("gammal");
        // Seeded with -1 so a value the step never sets would show.
        int korta = -1;
        // Counts members before the first line whose first column is empty ("\t" or "\tslut"); a
        // first column holding a blank is not empty, so " \tx" is a member.
        EXPECT_EQ(Tolka_medlemsregister(f.rader, tabell, korta), f.medlemmar) << f.namn;
        // The upper bound is the number of lines plus 10, counting lines after the end line too:
        // two members with five lines still give 15.
        EXPECT_EQ(tabell.övre(), static_cast<int>(f.rader.size()) + 10) << f.namn;
        for (int kid = 0; kid <= tabell.övre(); ++kid) {
            // Members fill Kids 0 upward; every other Kid must be wholly empty.
            const bool fylld = kid < f.medlemmar;
            EXPECT_EQ(tabell[kid].Fält(37) == "Nej", fylld)
                << f.namn << ", Kid " << kid;
            if (!fylld) {
                for (int s = 0; s < Medlemspost::Antal_fält; ++s)
                    EXPECT_EQ(tabell[kid].Fält(s), "") << f.namn << ", Kid " << kid << ", slot " << s;
            }
        }
    }
}

TEST(Medlemsregister, TheFilesBytesGiveTheSameRegisterAsItsLines) {
    // 38 columns, so slot 37 holds the three columns after column 35.
    const std::string m = medlemsrad({{2, "17"}, {4, "Berg"}, {13, "30"}, {27, "Nej"}, {35, "sist"}}, 38);
    const std::string kort = "x\ty\tz";
    // A 70000-character column checks that long lines survive the byte path whole.
    const std::string lång = medlemsrad({{4, std::string(70000, 'L')}, {27, "Nej"}}, 36);
    // Each content mixes line endings, empty lines, a short line or an end line, so the byte
    // overload must split exactly as dela_rader does.
    const std::string fall[] = {
        "",
        m + "\r\n" + m + "\r\n\t\r\n",
        m + "\n" + kort + "\r" + m,
        m + "\r\n\r\n" + kort + "\n\r" + m + "\r\r\n",
        "\r\n\n\r" + m,
        m + "\r\n" + lång + "\r\n" + kort + "\r\n\tslut\r\n" + m + "\r\n",
        std::string(3, '\r') + m + std::string(4, '\n'),
    };
    int i = 0;
    for (const std::string& innehåll : fall) {
        const std::vector<std::string> rader = dela_rader(innehåll);
        // antal_rader must count the same lines that dela_rader returns.
        EXPECT_EQ(antal_rader(innehåll), rader.size()) << i;
        Tabell<Medlemspost> av_rader, av_bytes;
        int korta1 = -1, korta2 = -1;
        // Both overloads start from a default table; the byte and line paths must give the same
        // count, short-line count and slots.
        EXPECT_EQ(Tolka_medlemsregister(innehåll, av_bytes, korta2), Tolka_medlemsregister(rader, av_rader, korta1))
            << i;
        EXPECT_EQ(korta2, korta1) << i;
        ASSERT_EQ(av_bytes.övre(), av_rader.övre()) << i;
        for (int kid = 0; kid <= av_rader.övre(); ++kid)
            for (int s = 0; s < Medlemspost::Antal_fält; ++s)
                ASSERT_EQ(av_bytes[kid].Fält(s), av_rader[kid].Fält(s)) << i << ", Kid " << kid << ", slot " << s;
        ++i;
    }
}

// ---- The register step ------------------------------------------------------------

TEST_F(RegisterFixture, Mode0ReadsTheCompetitionFolderAndCopiesEveryLine) {
    const std::string fil = fixture("obmedlem.txt");
    dir.write("ombrasko_tvl/obmedlem.txt", fil);
    // A brick table that the step is expected to cut back to bound 0.
    d.Bricktabell.skapa(200);

    Läs_medlemsregister(d, kProc);

    // Four members before the end line; six lines counted.
    EXPECT_EQ(d.Antal_medlemmar, 4);
    // Six lines in the fixture plus 10.
    EXPECT_EQ(d.Medlemsregister.övre(), 16);
    EXPECT_EQ(d.Medlemsregister[1].Efternamn(), w("Åberg"));
    EXPECT_EQ(d.Medlemsregister[1].Förnamn(), w("Märta"));
    EXPECT_EQ(d.Medlemsregister[1].Mid(), "4711");
    EXPECT_EQ(d.Medlemsregister[1].Hcp(), "24");
    EXPECT_EQ(d.Medlemsregister[1].Ort(), w("Öby"));
    // This member's empty handicap got the "52" default.
    EXPECT_EQ(d.Medlemsregister[2].Hcp(), "52");
    EXPECT_EQ(d.Medlemsregister[2].Spärrad(), "Ja");
    EXPECT_EQ(d.Medlemsregister[3].Fält(37), "X1\tX2");
    // Four members fill Kids 0 to 3, so Kids 4 to 16 stay empty.
    for (int kid = 4; kid <= 16; ++kid) EXPECT_EQ(d.Medlemsregister[kid].Efternamn(), "") << kid;
    EXPECT_EQ(d.Bricktabell.övre(), 0);

    // The fixture already ends each line in CR LF, so the copy matches it byte for byte.
    EXPECT_EQ(dir.read("ombrasko/show/obmedlem.txt"), fil);
    // Opening the source for reading and the copy for writing each log one entry, numbered in
    // order.
    EXPECT_EQ(logg(),
              "2026-12-14 18:30:00 [Log  1] Start-up:Open file C:\\ombrasko_tvl\\obmedlem.txt for Input "
              "(Reading members database)\r\n"
              "2026-12-14 18:30:00 [Log  2] Start-up:Open file C:\\ombrasko\\show\\obmedlem.txt for Output "
              "(Saving members database)\r\n");
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(RegisterFixture, EachModeReadsItsOwnPlaceAndOnlyAMasterCopies) {
    struct Fall {
        const char* mode;
        const char* fil;     // where the register lies, under the temp folder
        const char* sökväg;  // the path text the step uses
        // The copy goes to the show folder under the register's name.
        bool kopia;          // every Mode but "2" leaves a copy
    };
    const Fall fall[] = {
        {"0", "ombrasko_tvl/medlemmar.txt", "C:\\ombrasko_tvl\\medlemmar.txt", true},
        {"1", "network/SPEL/reg/medlemmar.txt", "\\\\SPEL\\reg\\medlemmar.txt", true},
        {"2", "network/SPEL/ombrasko/show/medlemmar.txt", "\\\\SPEL\\ombrasko\\show\\medlemmar.txt", false},
        {"x", "network/SPEL/ombrasko/show/medlemmar.txt", "\\\\SPEL\\ombrasko\\show\\medlemmar.txt", true},
    };
    for (const auto& f : fall) {
        // Each case clears earlier files so the read and the copy check see only this case's file.
        std::filesystem::remove_all(dir.path() / "network");
        std::filesystem::remove(dir.path() / "ombrasko" / "show" / "medlemmar.txt");
        std::filesystem::remove(dir.path() / "ombrasko_tvl" / "medlemmar.txt");
        d.Mode = f.mode;
        d.tävlingsfil.Registernamn = "medlemmar.txt";
        d.tävlingsfil.Register_Sökväg = "\\\\SPEL\\reg";
        // Mode "0" joins Tvl_Mapp, "1" joins Register_Sökväg, and "2" or any other value joins
        // Show_Mapp without its drive to the \\Mapp_Dator share.
        EXPECT_EQ(Registerfil(d), f.sökväg) << f.mode;
        // The surname column holds the mode, so the check below proves which file was read.
        dir.write(f.fil, medlemsrad({{4, f.mode}}) + "\r\n");
        Läs_medlemsregister(d, kProc);
        EXPECT_EQ(d.Medlemsregister[0].Efternamn(), f.mode) << f.mode;
        EXPECT_EQ(dir.exists("ombrasko/show/medlemmar.txt"), f.kopia) << f.mode;
    }
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(RegisterFixture, AMissingRegisterKeepsTheTableAndIsOnlyLogged) {
    // A table with content that a missing file must leave alone.
    d.Medlemsregister.skapa(5);
    d.Medlemsregister[3].sätt_Efternamn("kvar");
    d.Antal_medlemmar = 3;
    d.Bricktabell.skapa(20);

    Läs_medlemsregister(d, kProc);

    EXPECT_EQ(d.Medlemsregister.övre(), 5);
    EXPECT_EQ(d.Medlemsregister[3].Efternamn(), "kvar");
    EXPECT_EQ(d.Antal_medlemmar, 3);
    // The brick table is still cut back even though the register was not found.
    EXPECT_EQ(d.Bricktabell.övre(), 0);
    EXPECT_FALSE(dir.exists("ombrasko/show/obmedlem.txt"));
    EXPECT_EQ(logg(),
              "2026-12-14 18:30:00 [Log  1] Start-up:*** No Open file C:\\ombrasko_tvl\\obmedlem.txt for "
              "Input found *** (Reading members database)\r\n");
    // A missing register is logged but not counted as an error.
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(RegisterFixture, ARegisterNameThatIsNoBareFileNameIsRefused) {
    dir.write("ombrasko_tvl/obmedlem.txt", medlemsrad({{4, "Berg"}}));
    dir.write("annan/obmedlem.txt", medlemsrad({{4, "Fel"}}));
    // A relative climb, a drive path, an empty name and a forward-slash climb: each must be
    // refused before any file is opened.
    for (const char* namn : {"..\\annan\\obmedlem.txt", "C:\\annan\\obmedlem.txt", "", "../annan/obmedlem.txt"}) {
        d.tävlingsfil.Registernamn = namn;
        Läs_medlemsregister(d, kProc);
        // The register table was never created and stays at bound -1.
        EXPECT_EQ(d.Medlemsregister.övre(), -1) << namn;
    }
    // One error per refused name.
    EXPECT_EQ(d.Felräknare, 4);
    EXPECT_NE(felrapport().find(kProc + " -  52 - Bad file name or number"), std::string::npos);
    EXPECT_FALSE(dir.exists("ombrasko/show/obmedlem.txt"));
    // The file outside the competition folder is untouched.
    EXPECT_EQ(dir.read("annan/obmedlem.txt"), medlemsrad({{4, "Fel"}}));
    EXPECT_EQ(d.Bricktabell.övre(), 0);
}

TEST_F(RegisterFixture, ARegisterNamedLikeOneOfTheProgramsOwnFilesIsRefusedAndNothingCopied) {
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[rond]300\r\n");
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "7\r\n");
    // Names are matched ignoring case and trailing dots and spaces, so the upper-case and the
    // dotted variants are refused like the exact name.
    for (const char* namn : {"Ombrasko_Show_inst.txt", "OMBRASKO_SHOW_INST.TXT", "Ombrasko_Show_inst.txt. ",
                             "Ombrasko_Show_Counter.txt", "ombrasko_inst.txt", "obpartner.txt", "Tvl_Show.obt",
                             "bridgeenter.txt", "guidefil.txt", "Ombrasko_Show.txt"}) {
        dir.write(std::string("ombrasko_tvl/") + namn, medlemsrad({{4, "Berg"}}));
        d.tävlingsfil.Registernamn = namn;
        const double före = d.Felräknare;
        Läs_medlemsregister(d, kProc);
        // Each refused name adds exactly one error.
        EXPECT_EQ(d.Felräknare, före + 1) << namn;
        EXPECT_EQ(d.Medlemsregister.övre(), -1) << namn;
    }
    // The refusal comes before the copy, so the program's own files in the show folder keep their
    // content.
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_inst.txt"), "[rond]300\r\n");
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "7\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/obpartner.txt"));
    EXPECT_NE(felrapport().find(kProc + " -  52 - Bad file name or number"), std::string::npos);
    // A name that only looks alike is a register like any other.
    EXPECT_FALSE(är_programmets_fil("Ombrasko_Show_inst.txt.bak"));
    EXPECT_FALSE(är_programmets_fil("medlemmar.txt"));
}

TEST_F(RegisterFixture, AClimbingCompetitionFolderStaysInsideItsDrive) {
    // TÄVLINGS_MAPP C:\..\..\..\etc with REGISTER passwd: the drive's own etc
    // folder, never the machine's.
    dir.write("etc/passwd", medlemsrad({{4, "Berg"}}));
    // The ".." segments cannot climb above the drive root, so this resolves to the etc folder
    // directly under it.
    d.tävlingsfil.Tvl_Mapp = "C:\\..\\..\\..\\etc";
    d.tävlingsfil.Registernamn = "passwd";
    Läs_medlemsregister(d, kProc);
    // The source ends without a line end, so the copy gains a CR LF.
    EXPECT_EQ(dir.read("ombrasko/show/passwd"), medlemsrad({{4, "Berg"}}) + "\r\n");
    EXPECT_EQ(d.Medlemsregister[0].Efternamn(), "Berg");
}

TEST_F(RegisterFixture, TheCopyHoldsEveryLineEndingInCrLf) {
    struct Fall {
        const char* namn;
        std::string fil;
        std::string kopia;
    };
    const std::string m = medlemsrad({{4, "Berg"}});
    const Fall fall[] = {
        {"CR LF lines are copied as they stand", m + "\r\n\t\r\nefter\r\n", m + "\r\n\t\r\nefter\r\n"},
        {"a last line without its end", m + "\r\n" + m, m + "\r\n" + m + "\r\n"},
        {"LF and CR alone", m + "\n" + m + "\r\t\n", m + "\r\n" + m + "\r\n\t\r\n"},
        {"LF CR is two line ends", m + "\n\r", m + "\r\n\r\n"},
        {"empty lines kept", "\r\n\r\n" + m + "\r\n", "\r\n\r\n" + m + "\r\n"},
        {"an empty file", "", ""},
    };
    for (const auto& f : fall) {
        // The copy of an earlier, longer register is there already.
        dir.write("ombrasko/show/obmedlem.txt", std::string(5000, 'g'));
        dir.write("ombrasko_tvl/obmedlem.txt", f.fil);
        Läs_medlemsregister(d, kProc);
        EXPECT_EQ(dir.read("ombrasko/show/obmedlem.txt"), f.kopia) << f.namn;
    }
}

TEST_F(RegisterFixture, ShortLinesAreReportedOnceAndStillTakeTheirKid) {
    // An empty line, a two-column line and a full line.
    dir.write("ombrasko_tvl/obmedlem.txt", "\r\nx\ty\r\n" + medlemsrad({{4, "Berg"}}) + "\r\n");
    Läs_medlemsregister(d, kProc);
    // The empty line does not end the register; it takes Kid 0 like the others.
    EXPECT_EQ(d.Antal_medlemmar, 3);
    EXPECT_EQ(d.Medlemsregister[1].Fält(1), "x");
    EXPECT_EQ(d.Medlemsregister[1].Fält(36), "y");
    EXPECT_EQ(d.Medlemsregister[2].Efternamn(), "Berg");
    // Two short lines, but one error.
    EXPECT_EQ(d.Felräknare, 1);
}

TEST_F(RegisterFixture, AnUnwritableCopyIsReportedAndTheRegisterStillRead) {
    dir.write("ombrasko_tvl/obmedlem.txt", medlemsrad({{4, "Berg"}}));
    // The copy's folder does not exist, so opening the copy fails; the log and report are off
    // because they would live there too.
    d.Show_Mapp = "C:\\finns_inte\\show";
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    Läs_medlemsregister(d, kProc);
    EXPECT_EQ(d.Medlemsregister[0].Efternamn(), "Berg");
    // The failed copy counts one error without stopping the read.
    EXPECT_EQ(d.Felräknare, 1);
}

// ---- The partner history ------------------------------------------------------------

TEST_F(RegisterFixture, PartnerLinesBuildTheListsOfEachMember) {
    struct Post {
        int kid, entry;
        int16 partner, antal;
        const char* datum;
    };
    struct Fall {
        const char* namn;
        std::vector<std::string> rader;
        int övre;                                // Partnerlista's upper bound
        std::map<int, int> listövre;             // Kid -> upper bound of its list (-1: no list)
        std::vector<Post> poster;
        int16 member;
    };
    // From the expectations: a [member] line sets Partnerlista's bound to that number, keeping
    // lower lists, and gives that member's list entries 0 and 1, restarting at entry 0; each
    // [partner] line moves on one entry and count and date fill the current entry.
    const std::vector<Fall> fall = {
        {"two members",
         {"[member]1", "[partner]3", "[count]12", "[date]20261130", "[partner]2", "[count]1", "[date]20250104",
          "[member]3", "[partner]1", "[count]12", "[date]20261130"},
         3,
         {{0, -1}, {1, 2}, {2, -1}, {3, 1}},
         {{1, 1, 3, 12, "20261130"}, {1, 2, 2, 1, "20250104"}, {3, 1, 1, 12, "20261130"}},
         3},
        {"keys in any case, values untrimmed",
         {"[Member]2", "[PARTNER]4", "[Count]5", "[DATE] 2026"},
         2,
         {{2, 1}},
         {{2, 1, 4, 5, " 2026"}},
         2},
        {"members 3, 9, 5 keep only 0..5",
         {"[member]3", "[partner]1", "[member]9", "[partner]2", "[member]5", "[partner]7"},
         5,
         {{3, 1}, {5, 1}},
         {{3, 1, 1, 0, ""}, {5, 1, 7, 0, ""}},
         5},
        {"a second member line keeps entries 0 and 1",
         {"[member]1", "[partner]3", "[partner]4", "[partner]5", "[member]1", "[partner]8"},
         1,
         {{1, 1}},
         {{1, 1, 8, 0, ""}},
         1},
        {"count and date before the first partner fill entry 0",
         {"[member]0", "[count]9", "[date]20200101", "[partner]6"},
         0,
         {{0, 1}},
         {{0, 0, 0, 9, "20200101"}, {0, 1, 6, 0, ""}},
         0},
        {"lines without a bracket or with other keys change nothing",
         {"[member]2", "partner 5", "[partners]6", "[]7", "[partner]1"},
         2,
         {{2, 1}},
         {{2, 1, 1, 0, ""}},
         2},
    };
    // A fresh Data per case, so no list from an earlier case remains.
    for (const auto& f : fall) {
        Data data;
        int16 member = 0;
        Tolka_partnerrader(data, kProc, f.rader, member);
        EXPECT_EQ(data.Felräknare, 0) << f.namn;
        EXPECT_EQ(member, f.member) << f.namn;
        // ASSERT, because the checks below index the lists by this bound.
        ASSERT_EQ(data.Partnerlista.övre(), f.övre) << f.namn;
        for (auto [kid, övre] : f.listövre) EXPECT_EQ(data.Partnerlista[kid].övre(), övre) << f.namn << " " << kid;
        for (const auto& p : f.poster) {
            const Partnerpost& e = data.Partnerlista[p.kid][p.entry];
            EXPECT_EQ(e.Partner_kid, p.partner) << f.namn << " " << p.kid << "/" << p.entry;
            EXPECT_EQ(e.Antal_gånger, p.antal) << f.namn << " " << p.kid << "/" << p.entry;
            EXPECT_EQ(e.Senast_datum, p.datum) << f.namn << " " << p.kid << "/" << p.entry;
        }
    }
}

TEST_F(RegisterFixture, BadPartnerNumbersAreReportedAndLeaveTheirTarget) {
    d.Felrapportflagga = "0";
    // "x" and "abc" are no numbers and 99999 overflows int16; each failed line adds one error and
    // leaves its target unchanged.
    Tolka_partnerrader(d, kProc,
                       {"[member]2", "[partner]4", "[count]x", "[partner]5", "[member]abc", "[partner]99999",
                        "[count]3"},
                       Member);
    // "abc" keeps member 2 current, cut back to entries 0 and 1; 99999 is no 16-bit number.
    EXPECT_EQ(Member, 2);
    EXPECT_EQ(d.Felräknare, 3);
    ASSERT_EQ(d.Partnerlista[2].övre(), 1);
    // Entry 1 keeps the partner 4 set before the cut, and the last count 3 lands there.
    EXPECT_EQ(d.Partnerlista[2][1].Partner_kid, 4);
    EXPECT_EQ(d.Partnerlista[2][1].Antal_gånger, 3);
}

TEST_F(RegisterFixture, PartnerLinesBeforeAnyMemberAreReported) {
    d.Felrapportflagga = "0";
    Tolka_partnerrader(d, kProc, {"[partner]4", "[count]2", "[member]1", "[partner]3"}, Member);
    // Member 0 is current, but no Partnerlista exists yet.
    EXPECT_EQ(d.Felräknare, 3);  // no list for the partner, its number and its count
    EXPECT_EQ(d.Partnerlista[1][1].Partner_kid, 3);
}

TEST_F(RegisterFixture, ThePartnerFileByModeWithItsCopy) {
    struct Fall {
        const char* mode;
        const char* fil;
        bool kopia;
    };
    const Fall fall[] = {
        {"0", "ombrasko_tvl/obpartner.txt", true},
        {"1", "network/SPEL/ombrasko_tvl/obpartner.txt", true},
        {"2", "network/SPEL/ombrasko/show/obpartner.txt", false},
    };
    const std::string innehåll = fixture("obpartner.txt");
    for (const auto& f : fall) {
        std::filesystem::remove_all(dir.path() / "network");
        std::filesystem::remove_all(dir.path() / "ombrasko_tvl");
        std::filesystem::remove(dir.path() / "ombrasko" / "show" / "obpartner.txt");
        d.Mode = f.mode;
        dir.write(f.fil, innehåll);
        // A separate Data with only the folder and mode fields the step needs copied over.
        Data data;
        data.Mode = f.mode;
        data.Mapp_Dator = d.Mapp_Dator;
        data.Show_Mapp = d.Show_Mapp;
        data.tävlingsfil.Tvl_Mapp = d.tävlingsfil.Tvl_Mapp;
        int16 member = 0, finns = 0;
        // Mode "1" reads from the share with Tvl_Mapp's path after the drive, and Mode "2" from
        // the share's show folder; only Mode "2" makes no copy.
        Läs_partnerfil(data, kProc, member, finns);
        EXPECT_EQ(finns, 1) << f.mode;
        // The last member line in the fixture names member 3.
        EXPECT_EQ(member, 3) << f.mode;
        EXPECT_EQ(data.Partnerlista[1][2].Senast_datum, "20250104") << f.mode;
        EXPECT_EQ(dir.exists("ombrasko/show/obpartner.txt"), f.kopia) << f.mode;
        if (f.kopia) {
            EXPECT_EQ(dir.read("ombrasko/show/obpartner.txt"), innehåll) << f.mode;
        }
    }
}

TEST_F(RegisterFixture, ThePartnerCopyHoldsEveryLineEndingInCrLf) {
    struct Fall {
        const char* namn;
        std::string fil;
        std::string kopia;
    };
    const Fall fall[] = {
        {"CR LF lines are copied as they stand", "[member]2\r\n[partner]1\r\n\r\n", "[member]2\r\n[partner]1\r\n\r\n"},
        {"a last line without its end", "[member]2\r\n[partner]1", "[member]2\r\n[partner]1\r\n"},
        {"LF and CR alone", "[member]2\n[partner]1\r[count]3\n", "[member]2\r\n[partner]1\r\n[count]3\r\n"},
        {"LF CR is two line ends", "[member]2\n\r", "[member]2\r\n\r\n"},
        {"an empty file", "", ""},
    };
    for (const auto& f : fall) {
        // The copy of an earlier, longer partner history is there already.
        dir.write("ombrasko/show/obpartner.txt", std::string(5000, 'g'));
        dir.write("ombrasko_tvl/obpartner.txt", f.fil);
        Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
        EXPECT_EQ(dir.read("ombrasko/show/obpartner.txt"), f.kopia) << f.namn;
    }
    EXPECT_EQ(d.Felräknare, 0);
}

// A Slave may read the copy while its Master writes it: the copy is put in
// place whole, and a write that fails on the way leaves the former copy as it
// was, reported, while the history itself is still read.
TEST_F(RegisterFixture, APartnerCopyThatCannotBeWrittenWholeLeavesTheFormerCopy) {
    struct Fall {
        const char* namn;
        platform::Filoperation op;
    };
    const Fall fall[] = {
        {"the new copy cannot be written", platform::Filoperation::Skriv},
        {"the new copy cannot be put in place", platform::Filoperation::Byt_namn},
    };
    const std::string förra = "[member]9\r\n[partner]8\r\n";
    for (const auto& f : fall) {
        Data data;
        data.Mode = "0";
        data.Show_Mapp = d.Show_Mapp;
        data.tävlingsfil.Tvl_Mapp = d.tävlingsfil.Tvl_Mapp;
        data.Felrapportflagga = "0";
        data.Loggflagga = "0";
        dir.write("ombrasko/show/obpartner.txt", förra);
        dir.write("ombrasko_tvl/obpartner.txt", "[member]2\r\n[partner]1\r\n[member]6\r\n[partner]4\r\n");
        std::vector<std::string> försök;
        const platform::Filoperation op = f.op;
        // Only paths containing "show" are recorded, and only the chosen operation on them fails;
        // every other file operation proceeds.
        platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view sökväg) {
            if (sökväg.find("show") == std::string_view::npos) return 0;
            försök.emplace_back(sökväg);
            return o == op ? int(platform::Fel_enhet) : 0;
        });
        int16 member = 0, finns = 0;
        Läs_partnerfil(data, kProc, member, finns);
        // Clearing the hook before checking keeps it from touching the reads below or later tests.
        platform::sätt_felinjektion({});
        // Proves the step reached the show folder, so the checks below test the failure path.
        EXPECT_FALSE(försök.empty()) << f.namn;
        EXPECT_EQ(dir.read("ombrasko/show/obpartner.txt"), förra) << f.namn;
        // The temporary file made for the new copy must not be left behind.
        EXPECT_FALSE(dir.exists("ombrasko/show/" + platform::tillfälligt_namn("obpartner.txt"))) << f.namn;
        EXPECT_EQ(data.Felräknare, 1) << f.namn;
        EXPECT_EQ(finns, 1) << f.namn;
        EXPECT_EQ(member, 6) << f.namn;
        // The history is parsed from the source although the copy failed.
        EXPECT_EQ(data.Partnerlista[6][1].Partner_kid, 4) << f.namn;
    }
    // Without a failure the new copy replaces the former one.
    Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
    EXPECT_EQ(dir.read("ombrasko/show/obpartner.txt"), "[member]2\r\n[partner]1\r\n[member]6\r\n[partner]4\r\n");
}

TEST_F(RegisterFixture, AMissingPartnerFileChangesNothingAndAnEmptyOneSetsTheFlag) {
    d.Partnerlista.skapa(4);
    d.Partnerlista[4].skapa(1);
    d.Partnerlista[4][1].Partner_kid = 2;
    // Missing file: the flag is 0, existing lists stay, and only a log entry is written.
    Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
    EXPECT_EQ(Partnerfil_finns, 0);
    EXPECT_EQ(d.Partnerlista[4][1].Partner_kid, 2);
    EXPECT_EQ(logg(),
              "2026-12-14 18:30:00 [Log  1] Start-up:*** No Open file C:\\ombrasko_tvl\\obpartner.txt for "
              "Input found *** (Reading obpartner database)\r\n");

    dir.write("ombrasko_tvl/obpartner.txt", "");
    // An empty file sets the flag and makes an empty copy but changes no list.
    Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
    EXPECT_EQ(Partnerfil_finns, 1);
    EXPECT_EQ(d.Partnerlista.övre(), 4);
    EXPECT_EQ(d.Partnerlista[4][1].Partner_kid, 2);
    EXPECT_TRUE(dir.exists("ombrasko/show/obpartner.txt"));
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(RegisterFixture, ALaterPartnerFileKeepsListsItDoesNotName) {
    dir.write("ombrasko_tvl/obpartner.txt", "[member]2\r\n[partner]1\r\n[member]6\r\n[partner]4\r\n");
    Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
    dir.write("ombrasko_tvl/obpartner.txt", "[member]4\r\n[partner]9\r\n");
    Läs_partnerfil(d, kProc, Member, Partnerfil_finns);
    // The second file's last member line sets the bound to 4: member 6's list is gone, while
    // member 2's list, not named again, is kept.
    EXPECT_EQ(d.Partnerlista.övre(), 4);
    EXPECT_EQ(d.Partnerlista[2][1].Partner_kid, 1);
    EXPECT_EQ(d.Partnerlista[4][1].Partner_kid, 9);
    EXPECT_EQ(Member, 4);
}
