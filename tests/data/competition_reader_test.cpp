#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/Data.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"
#include "support/throw_count.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(fixtures() / "data" / "fixtures" / "competition" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A club whose competitions lie in C:\tvl; the working folder is the test's
// own folder, where unknown_function.txt is written.
struct ReaderTest : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    fs::path tidigare_mapp;

    ReaderTest() {
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        fs::create_directories(dir.path() / "tvl");
        d.Medlemsregister.skapa(50);  // members 0..50, no handicaps given
        tidigare_mapp = fs::current_path();
        fs::current_path(dir.path());
    }
    ~ReaderTest() override { fs::current_path(tidigare_mapp); }

    // The reload: the clearing, then the reader on tvl\<name>.obt.
    void läs(const std::string& name = "kvall") {
        d.Töm_före_läsning();
        d.Tävlingsnamn = w(name);
        d.Hämta_tävling();
    }
    void läs_text(const std::string& utf8, const std::string& name = "kvall") {
        dir.write("tvl/" + name + ".obt", w(utf8));
        läs(name);
    }
    void läs_fixtur(const std::string& file, const std::string& name = "kvall") {
        dir.write("tvl/" + name + ".obt", fixture(file));
        läs(name);
    }
    int rapporter() const { return static_cast<int>(d.Felräknare); }
};

std::string tal(double v) { return std::to_string(v); }

TEST_F(ReaderTest, EveryScalarKeyFillsItsField) {
    läs_fixtur("keys.obt");
    const auto& t = d.tävlingsfil;
    struct Fall {
        const char* fält;
        std::string faktiskt, väntat;
    };
    const std::vector<Fall> fall = {
        {"Filversion", t.Filversion, "4.12"},
        {"Skapad", t.Skapad, "2026-12-01 18:00:00"},
        {"Ändrad", t.Ändrad, "2026-12-01 21:15:00"},
        {"Tvl_räknare", t.Tvl_räknare, "17"},
        // TL_ORGIN and TLNUMBER_ORGIN write the same fields as TL and TLNUMBER.
        {"TL_namn", t.TL_namn, "Ursprunglig ledare"},
        {"TL_nummer", tal(t.TL_nummer), tal(99)},
        {"TL_mid(0)", t.TL_mid[0], "Mid noll"},
        {"TL_mid(2)", t.TL_mid[2], w("Mid två")},
        {"TL_mid(8)", t.TL_mid[8], w("Mid åtta")},
        {"Bridgemate_val", t.Bridgemate_val, "0"},
        {"Inmatningsprogram", t.Inmatningsprogram, "Inmatning 2"},
        {"Visningsprogram", t.Visningsprogram, "Visning 3"},
        {"Briorg", d.Briorg, "orgfil"},
        {"Rubrik", t.Rubrik, w("Måndagsbridge ]vecka 49[")},
        {"Kommentar", t.Kommentar, "En kommentar"},
        {"Sidfot", t.Sidfot, w("Välkomna tillbaka")},
        {"Pris_avgift", t.Pris_avgift, "60"},
        {"Pris_kaffe", t.Pris_kaffe, "10"},
        {"Pris_smorgas", t.Pris_smorgas, "35"},
        {"Pris_bulle", t.Pris_bulle, "15"},
        {"Tävlingstyp", tal(t.Tävlingstyp), tal(5)},
        {"Extrem", tal(t.Extrem), tal(1)},
        {"Brickor_per_rond", tal(t.Brickor_per_rond), tal(3)},
        {"Halvlek_per_rond", tal(t.Halvlek_per_rond), tal(1)},
        {"Protokoll", tal(t.Protokoll), tal(2)},
        {"Datumscore", t.Datumscore, "20261201"},
        {"Hcp_läge", tal(t.Hcp_läge), tal(3)},
        {"Blindpar_nr", tal(t.Blindpar_nr), tal(14)},
        {"Blindrond_regel", tal(t.Blindrond_regel), tal(2)},
        {"Resultat_per_bricka", tal(t.Resultat_per_bricka), tal(7)},
        {"Specialpoäng", t.Specialpoäng, "2"},
        {"Maxpoäng", t.Maxpoäng, "12"},
        {"Medelvärde", t.Medelvärde, "1,5"},
        {"Beräkna", t.Beräkna, "0"},
        {"Register_Sökväg", t.Register_Sökväg, "C:\\ombrasko\\txt"},
        {"Registernamn", t.Registernamn, "medlem.txt"},
        {"Guidekort", t.Guidekort, "C:\\ombrasko\\guidekort"},
        {"Guidenamn", t.Guidenamn, "mitchell14.txt"},
        {"Green", d.Green, "Yes"},
        {"Specialfunktion", tal(t.Specialfunktion), tal(4)},
        {"Decimaler_total", t.Decimaler_total, "2"},
        {"Decimaler_procent", t.Decimaler_procent, "3"},
        {"Nästa_rond", tal(t.Nästa_rond), tal(5)},
        {"Greenlift", t.Greenlift, "0"},
        {"Barometer", tal(t.Barometer), tal(0)},
        {"Neuberg", tal(t.Neuberg), tal(1)},
        {"Nivellering", tal(t.Nivellering), tal(1)},
        {"Räkna_under_tvl", tal(t.Räkna_under_tvl), tal(1)},
        {"Medel_justeras", tal(t.Medel_justeras), tal(1)},
        {"Toppoäng", t.Toppoäng, "24"},
        {"Tävlingsnummer", t.Tävlingsnummer, "T-77"},
        {"Klubb_hemma", t.Klubb_hemma, "Hemmaklubben"},
        {"Klubb_borta", t.Klubb_borta, "Bortaklubben"},
    };
    for (const auto& f : fall) EXPECT_EQ(f.faktiskt, f.väntat) << f.fält;
    // The ignored keys are known keys: nothing reported, nothing written as unknown.
    EXPECT_EQ(rapporter(), 0);
    EXPECT_FALSE(dir.exists("unknown_function.txt"));
    EXPECT_EQ(host.antal_pip, 0);
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(ReaderTest, ListModesDecideWhereSharedKeysLand) {
    läs_fixtur("lists.obt");
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(t.Antal_par, 2);
    const Parpost& p1 = d.Partabell[1];
    EXPECT_EQ(p1.Medlem1, 12);
    EXPECT_EQ(p1.Medlem2, 40);
    EXPECT_EQ(p1.Efternamn1, "Ek");
    EXPECT_EQ(p1.Förnamn1, w("Åsa"));
    EXPECT_EQ(p1.Efternamn2, "Gran");
    EXPECT_EQ(p1.Förnamn2, w("Örjan"));
    EXPECT_EQ(p1.Klubb1, "BK Norr");
    EXPECT_EQ(p1.Klubb2, w("BK Söder"));
    EXPECT_DOUBLE_EQ(p1.Hcp1, 1.5);
    EXPECT_DOUBLE_EQ(p1.Hcp2, 2.5);
    EXPECT_DOUBLE_EQ(p1.Totalhcp, 4);
    EXPECT_EQ(p1.Alternativ, 3);
    EXPECT_EQ(p1.Funktion, 7);
    EXPECT_EQ(p1.Anmärkning, "par ett");
    EXPECT_EQ(p1.Special, "sp ett");
    EXPECT_DOUBLE_EQ(p1.Poäng_in, 12.5);
    EXPECT_EQ(d.Partabell[2].Efternamn1, "Lind");
    EXPECT_EQ(d.Partabell[2].Funktion, 2);  // rounded from the leading number of "2,5"

    const Lagpost& lag = d.Lagtabell[3];
    EXPECT_EQ(t.Antal_lag, 3);
    EXPECT_EQ(lag.Lagnamn, "Lag tre");
    EXPECT_EQ(lag.Medlem[0], 1);
    EXPECT_EQ(lag.Medlem[1], 2);
    EXPECT_EQ(lag.Medlem[2], 5);
    EXPECT_EQ(lag.Poäng, 14);  // POINTS in the match list addresses nothing
    EXPECT_EQ(lag.IMP, 5);     // IMP addresses the current team in every list
    EXPECT_EQ(lag.Funktion, 2);
    EXPECT_EQ(lag.Anmärkning, "lag tre");
    EXPECT_EQ(lag.Special, "sp lag");

    const Matchpost& m = d.Matchtabell[1];
    EXPECT_EQ(m.Lag1, 3);
    EXPECT_EQ(m.Lag2, 4);
    EXPECT_EQ(m.Matchresultat, "12-8");
    EXPECT_EQ(m.Halvtid, "10-4");
    EXPECT_EQ(m.IMP_resultat, "22-14");
    EXPECT_EQ(m.Funktion, 1);
    EXPECT_EQ(m.Anmärkning, "match ett");
    EXPECT_EQ(m.Special, "sp match");
    // Match 2 was a bye (no second team) and is dropped.
    EXPECT_EQ(t.Antal_matcher, 1);
    EXPECT_EQ(d.Matchtabell[2].Lag1, 0);
    EXPECT_EQ(d.Matchtabell[2].IMP_resultat, "");

    const Tävlingsbricka& b = d.Bricktabell[4];
    EXPECT_EQ(t.Antal_brickor, 2);  // BOARD lines counted from RESULTLIST on
    EXPECT_EQ(b.Brickstatus, 1);
    EXPECT_EQ(b.Anmärkning, "bricka fyra");
    EXPECT_EQ(b.Special, "sp bricka");
    const Resultatrad& r = b.Rader[2];
    EXPECT_EQ(r.Par_NS, 1);
    EXPECT_EQ(r.Par_ÖV, 2);
    EXPECT_EQ(r.Ind_NS, 3);
    EXPECT_EQ(r.Ind_ÖV, 4);
    EXPECT_EQ(r.Resultattyp, 3);
    EXPECT_EQ(r.Score_NS, "420");
    EXPECT_EQ(r.Score_ÖV, "");
    EXPECT_EQ(r.Kontrakt, "4S");
    EXPECT_EQ(r.Spelförare, "N");
    EXPECT_EQ(r.Spelat, "1");
    EXPECT_EQ(r.Resultat, "=");
    EXPECT_EQ(r.Utspel, "HK");
    EXPECT_EQ(r.Anmärkning, w("rad två"));
    EXPECT_EQ(r.Special, "sp rad");
    EXPECT_EQ(b.Rader[0].Resultattyp, 0);  // the board's own FUNCTION went to Brickstatus
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, KeysAreCaseInsensitiveAndValuesUntrimmed) {
    läs_text("[header]  Kväll \n[Player]3\n[lastNAME1] Berg\n");
    EXPECT_EQ(d.tävlingsfil.Rubrik, w("  Kväll "));
    EXPECT_EQ(d.tävlingsfil.Antal_par, 1);
    EXPECT_EQ(d.Partabell[3].Efternamn1, " Berg");
}

TEST_F(ReaderTest, LinesThatAreNotKeyLinesAreSkipped) {
    läs_text("; [HEADER]kommentar\n HEADER]x\n[HEADER utan slut\n\nHEADER\n[COMMENT]kvar\n");
    EXPECT_EQ(d.tävlingsfil.Rubrik, "");
    EXPECT_EQ(d.tävlingsfil.Kommentar, "kvar");
    EXPECT_FALSE(dir.exists("unknown_function.txt"));
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, BadNumbersAreReportedAndLeaveTheField) {
    struct Fall {
        const char* rad;
        int16 Tävlingstyp;
    };
    // The strict conversion takes the whole value in the system's number format.
    const Fall fall[] = {{"[TOURNAMENTFORM]", 3}, {"[TOURNAMENTFORM]4x", 3},
                         {"[TOURNAMENTFORM]99999", 3}, {"[TOURNAMENTFORM] 4 ", 4},
                         {"[TOURNAMENTFORM]4,5", 4}, {"[TOURNAMENTFORM]5,5", 6}};
    for (const auto& f : fall) {
        const int före = rapporter();
        läs_text(std::string("[TOURNAMENTFORM]6\n[TOURNAMENTFORM]3\n") + f.rad + "\n");
        EXPECT_EQ(d.tävlingsfil.Tävlingstyp, f.Tävlingstyp) << f.rad;
        EXPECT_EQ(rapporter() - före, f.Tävlingstyp == 3 ? 1 : 0) << f.rad;
    }
}

TEST_F(ReaderTest, PlayerLinesAreCountedNotTheHighestNumber) {
    läs_text("[NAMELIST]\n[PLAYER]5\n[PLAYER]5\n[PLAYER]9\n");
    EXPECT_EQ(d.tävlingsfil.Antal_par, 3);
    // NAMELIST starts the count again.
    läs_text("[PLAYER]1\n[PLAYER]2\n[NAMELIST]\n[PLAYER]7\n");
    EXPECT_EQ(d.tävlingsfil.Antal_par, 1);
}

TEST_F(ReaderTest, AByeIsDroppedAtItsImpResult) {
    läs_text("[MATCH]1\n[TEAM1]1\n[TEAM2]2\n[IMPRESULT]10-3\n"
             "[MATCH]2\n[TEAM1]3\n[TEAM2]0\n[MATCHRESULT]20-0\n[IMPRESULT]0-0\n"
             "[MATCH]2\n[TEAM1]4\n[TEAM2]5\n[IMPRESULT]1-1\n"
             "[MATCH]3\n[TEAM1]6\n[TEAM2]0\n[IMPRESULT]0-0\n");
    EXPECT_EQ(d.tävlingsfil.Antal_matcher, 2);
    EXPECT_EQ(d.Matchtabell[2].Lag1, 4);
    EXPECT_EQ(d.Matchtabell[2].IMP_resultat, "1-1");
    const Matchpost& bye = d.Matchtabell[3];
    EXPECT_EQ(bye.Lag1, 0);
    EXPECT_EQ(bye.Matchresultat, "");
    EXPECT_EQ(bye.IMP_resultat, "");
    // A bye's TEAM2 0 after its IMPRESULT keeps the match.
    läs_text("[MATCH]1\n[TEAM1]1\n[TEAM2]2\n[IMPRESULT]1-1\n[TEAM2]0\n");
    EXPECT_EQ(d.tävlingsfil.Antal_matcher, 1);
    EXPECT_EQ(d.Matchtabell[1].Lag1, 1);
}

TEST_F(ReaderTest, DealLinesDoNotMoveTheListMode) {
    // Four deals between a row and its FUNCTION, REMARKS and SPECIAL lines: they
    // still address the row, never a pair, a team or a match.
    std::string nord_öst_syd;
    for (int k = 1; k <= 39; ++k) nord_öst_syd += (k < 10 ? "0" : "") + std::to_string(k);
    läs_text("[NAMELIST]\n[PLAYER]1\n[TOURNAMENT]\n[TEAM]1\n[MATCH]1\n[RESULTLIST]\n[BOARD]1\n[ROW]1\n"
             "[BRIFILE]4\n[BRICONTENT]" + nord_öst_syd + "\n[BRICONTENT]" + nord_öst_syd +
             "\n[BRICONTENT]" + nord_öst_syd + "\n[BRICONTENT]" + nord_öst_syd +
             "\n[FUNCTION]3\n[REMARKS]rad\n[SPECIAL]sp\n[POINTS]5\n");
    const Resultatrad& r = d.Bricktabell[1].Rader[1];
    EXPECT_EQ(r.Resultattyp, 3);
    EXPECT_EQ(r.Anmärkning, "rad");
    EXPECT_EQ(r.Special, "sp");
    EXPECT_EQ(d.Partabell[1].Funktion, 0);
    EXPECT_EQ(d.Partabell[1].Poäng_in, 0);
    EXPECT_EQ(d.Lagtabell[1].Funktion, 0);
    EXPECT_EQ(d.Lagtabell[1].Poäng, 0);
    EXPECT_EQ(d.Matchtabell[1].Anmärkning, "");
    EXPECT_EQ(d.Bricktabell[1].Brickstatus, 0);
    // The deals themselves: cards 1..13 North, 14..26 East, 27..39 South, the rest West.
    EXPECT_EQ(d.Antal_giv, 4);
    EXPECT_TRUE(d.Giv_inlästa);
    for (int g = 1; g <= 4; ++g)
        for (int kort = 1; kort <= 52; ++kort)
            EXPECT_EQ(d.Givtabell[g][kort], kort <= 39 ? (kort - 1) / 13 : 3) << g << " " << kort;
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, DealLineCardsAndCounts) {
    // A card above 52 is refused; a field that is no number is no card; a deal
    // past the BRIFILE count has no place.
    std::string giv = "53" + std::string("xx") + "05" + std::string(72, ' ');
    läs_text("[BRIFILE]1\n[BRICONTENT]" + giv + "\n[BRICONTENT]01\n");
    EXPECT_EQ(d.Givtabell[1][5], 0);
    EXPECT_EQ(d.Givtabell[1][1], 3);
    EXPECT_EQ(d.Givtabell[1][52], 3);
    EXPECT_EQ(rapporter(), 2);  // card 53 and the second deal
    EXPECT_TRUE(d.Giv_inlästa);
    // A deal line without BRIFILE has no table to go to.
    läs_text("[BRICONTENT]" + std::string(78, '0') + "\n");
    EXPECT_FALSE(d.Giv_inlästa);
    EXPECT_EQ(rapporter(), 3);
}

TEST_F(ReaderTest, PositionsOutsideTheirTablesAreRefused) {
    struct Fall {
        const char* namn;
        const char* text;
        int rapporter;
    };
    const Fall fall[] = {
        {"pair 201", "[NAMELIST]\n[PLAYER]201\n[LASTNAME1]x\n[FUNCTION]1\n", 3},
        {"pair -1", "[NAMELIST]\n[PLAYER]-1\n[LASTNAME1]x\n", 2},
        {"pair 1e300", "[NAMELIST]\n[PLAYER]1e300\n[LASTNAME1]x\n", 2},
        {"team 65", "[TOURNAMENT]\n[TEAM]65\n[NAME]x\n[FUNCTION]1\n[IMP]3\n", 4},
        {"team member 12", "[TEAM]1\n[MEMBER]1\n[MEMBER]2\n[MEMBER]3\n[MEMBER]4\n[MEMBER]5\n"
                           "[MEMBER]6\n[MEMBER]7\n[MEMBER]8\n[MEMBER]9\n[MEMBER]10\n[MEMBER]11\n"
                           "[MEMBER]12\n", 1},
        {"match 21", "[MATCH]21\n[TEAM1]1\n[REMARKS]x\n", 3},
        {"board 201", "[RESULTLIST]\n[BOARD]201\n[FUNCTION]1\n[ROW]1\n[PAIRNS]1\n", 3},
        {"row 101", "[RESULTLIST]\n[BOARD]1\n[ROW]101\n[PAIRNS]1\n[SCORENS]50\n", 2},
        {"row 100.5", "[RESULTLIST]\n[BOARD]1\n[ROW]100.5\n[PAIRNS]1\n", 0},
        {"row 100.51", "[RESULTLIST]\n[BOARD]1\n[ROW]100.51\n[PAIRNS]1\n", 1},
    };
    for (const auto& f : fall) {
        const int före = rapporter();
        läs_text(f.text);
        EXPECT_EQ(rapporter() - före, f.rapporter) << f.namn;
        EXPECT_EQ(d.Partabell.övre(), Max_par) << f.namn;
        EXPECT_EQ(d.Bricktabell.övre(), Max_bricka) << f.namn;
    }
    // Nothing of the refused positions was counted or written elsewhere.
    läs_text("[NAMELIST]\n[PLAYER]1\n[LASTNAME1]Ett\n[PLAYER]201\n[LASTNAME1]x\n"
             "[RESULTLIST]\n[BOARD]1\n[BOARD]201\n[ROW]1\n[PAIRNS]7\n[MATCH]3\n[MATCH]21\n[TEAM1]9\n");
    EXPECT_EQ(d.tävlingsfil.Antal_par, 1);
    EXPECT_EQ(d.Partabell[1].Efternamn1, "Ett");
    EXPECT_EQ(d.tävlingsfil.Antal_brickor, 1);
    EXPECT_EQ(d.Bricktabell[1].Rader[1].Par_NS, 0);
    EXPECT_EQ(d.tävlingsfil.Antal_matcher, 3);
    EXPECT_EQ(d.Matchtabell[3].Lag1, 0);
}

TEST_F(ReaderTest, PairHandicapFollowsEveryHcpfsb2Line) {
    struct Fall {
        const char* text;
        double Parhcp;
    };
    const Fall fall[] = {
        {"[HCPFSB1]10,5\n[HCPFSB2]20\n", 15.2},                          // 15.25 to 1 decimal, halves to even
        {"[DECIMALSTOTAL]2\n[HCPFSB1]10,5\n[HCPFSB2]20\n", 15.25},
        {"[HCPFSB2]20\n[HCPFSB1]10\n", 10},                              // HCPFSB1 not there yet
        {"[TOURNAMENTFORM]4\n[HCPFSB1]10,5\n[HCPFSB2]20\n", 30.5},       // individual: the sum
        {"[DECIMALSTOTAL]x\n[HCPFSB1]10\n[HCPFSB2]20\n", 0},             // bad decimals: unchanged
    };
    for (const auto& f : fall) {
        läs_text(std::string("[NAMELIST]\n[PLAYER]1\n") + f.text);
        EXPECT_DOUBLE_EQ(d.Partabell[1].Parhcp, f.Parhcp) << f.text;
    }
}

TEST_F(ReaderTest, UnknownKeysAreWrittenWithTheirValues) {
    host.tid = {2026, 12, 14, 19, 45, 3, 0};
    läs_text("[ PLAYER]7\n[NyNyckel]  ett värde \n[]tomt\n", "Mån 14");
    // One beep for the read, whatever its number of unknown keys.
    EXPECT_EQ(host.antal_pip, 1);
    EXPECT_EQ(dir.read("unknown_function.txt"),
              w("2026-12-14 19:45:03\tMån 14\tPLAYER\t7\r\n"
                "2026-12-14 19:45:03\tMån 14\tNyNyckel\tett värde\r\n"
                "2026-12-14 19:45:03\tMån 14\t\ttomt\r\n"));
    EXPECT_EQ(d.tävlingsfil.Antal_par, 0);
    // Appended to on the next read.
    läs_text("[OKÄND]1\n", "Mån 14");
    EXPECT_NE(dir.read("unknown_function.txt").find(w("Mån 14\tOKÄND\t1\r\n")), std::string::npos);
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, AMissingFileShowsTheWarningAndLeavesNothingToWalk) {
    läs_fixtur("lists.obt");
    ASSERT_GT(d.tävlingsfil.Antal_brickor, 0);
    d.tävlingsfil.Resultat_per_bricka = 3;
    d.Förflyttning[1].Rondplats[1].Första_bricka = 4;
    läs("saknas");
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko - VARNING! FIL fattas!");
    EXPECT_EQ(host.boxar[0].text, "VARNING! FILEN FINNS EJ! Filen var:C:\\tvl\\saknas.obt");
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::Ok);
    // The emptied tables have element 0 only, and no count points past it.
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(d.Bricktabell.övre(), 0);
    EXPECT_EQ(d.Partabell.övre(), 0);
    EXPECT_EQ(t.Antal_par, 0);
    EXPECT_EQ(t.Antal_brickor, 0);
    EXPECT_EQ(t.Resultat_per_bricka, 0);
    EXPECT_EQ(t.Blindpar_nr, 0);
    EXPECT_EQ(d.Förflyttning[1].Rondplats[1].Första_bricka, 0);
    // Not reset: the file's other values stay until a file is read.
    EXPECT_EQ(t.Tävlingstyp, 6);
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, ACompetitionNameMustBeABareFileName) {
    dir.write("hemlig.obt", w("[HEADER]fel fil\n"));
    for (const char* namn : {"..\\hemlig", "C:\\hemlig", "../hemlig", ""}) {
        const int före = rapporter();
        läs(namn);
        EXPECT_EQ(rapporter() - före, 1) << namn;
        EXPECT_NE(d.tävlingsfil.Rubrik, "fel fil") << namn;
    }
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(ReaderTest, TheResetPutsDefaultsBackAndDropsThePreviousCompetition) {
    läs_fixtur("keys.obt");
    läs_fixtur("lists.obt");
    d.Vilande_par[3] = 12;
    d.Antal_kaffe = 4;
    läs_text("[HEADER]ny\n");
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(t.Tävlingstyp, 3);
    EXPECT_EQ(t.Hcp_läge, 2);
    EXPECT_EQ(t.Barometer, 1);
    EXPECT_EQ(t.Antal_ronder, 1);
    EXPECT_EQ(t.Halvlek_per_rond, 2);
    EXPECT_EQ(t.Protokoll, 1);
    EXPECT_EQ(t.Nästa_rond, 2);
    EXPECT_EQ(t.Specialfunktion, 1);
    EXPECT_EQ(t.Specialpoäng, "1");
    EXPECT_EQ(t.Beräkna, "1");
    EXPECT_EQ(t.Greenlift, "1");
    EXPECT_EQ(t.Toppoäng, "0");
    EXPECT_EQ(t.Tvl_räknare, "0");
    EXPECT_EQ(d.Green, "No");
    EXPECT_EQ(d.VP_skalval, "0");
    EXPECT_EQ(t.Registernamn, "");
    EXPECT_EQ(t.Register_Sökväg, "");
    EXPECT_EQ(t.Guidenamn, "");
    EXPECT_EQ(t.TL_namn, "");
    EXPECT_EQ(t.TL_mid[8], "");
    EXPECT_EQ(t.Decimaler_total, "1");
    EXPECT_EQ(t.Skapad, "2026-12-14 18:30:00");
    EXPECT_EQ(t.Ändrad, "2026-12-14 18:30:00");
    EXPECT_EQ(d.Antal_kaffe, 0);
    EXPECT_EQ(d.Partabell[1].Efternamn1, "");
    EXPECT_EQ(d.Bricktabell[4].Rader[2].Score_NS, "");
    // One competition's teams, matches, blind-round rule and sit-outs do not
    // carry over into the next.
    EXPECT_EQ(t.Antal_matcher, 0);
    EXPECT_EQ(t.Antal_lag, 0);
    EXPECT_EQ(t.Blindrond_regel, 0);
    EXPECT_EQ(d.Lagtabell[3].Lagnamn, "");
    EXPECT_EQ(d.Matchtabell[1].Lag1, 0);
    EXPECT_EQ(d.Vilande_par[3], 0);
    // Kept: the prices and club names, and what the reload does not clear.
    EXPECT_EQ(t.Pris_kaffe, "10");
    EXPECT_EQ(t.Klubb_hemma, "Hemmaklubben");
    EXPECT_EQ(t.Kommentar, "En kommentar");
    EXPECT_EQ(t.Tävlingsnummer, "T-77");
    EXPECT_EQ(t.Maxpoäng, "12");
    EXPECT_EQ(d.Briorg, "orgfil");
    EXPECT_EQ(t.Rubrik, "ny");
}

TEST_F(ReaderTest, TheReloadClearingSetsWhatTheReaderExpects) {
    d.tävlingsfil.Guidekort = "g";
    d.tävlingsfil.Standard_decimaler_total = "3";
    d.tävlingsfil.Decimaler_procent = "4";
    d.Tävlingsnamn = "x";
    d.Töm_före_läsning();
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(d.Tävlingsnamn, "");
    EXPECT_EQ(t.Guidekort, "");
    EXPECT_EQ(t.Standard_decimaler_total, "1");
    EXPECT_EQ(t.Standard_decimaler_extra2, "1");
    EXPECT_EQ(t.Decimaler_procent, "1");
    EXPECT_EQ(d.Partabell.övre(), 0);
    EXPECT_EQ(d.Bricktabell.övre(), 0);
    EXPECT_EQ(d.Förflyttning.övre(), 50);
}

}  // namespace

namespace {

TEST_F(ReaderTest, TheCafeFileGivesTheEveningsCounts) {
    struct Fall {
        const char* namn;
        const char* text;
        int smörgås, kaffe, bulle, rapporter;
    };
    const Fall fall[] = {
        {"two fields", "2\t3\r\n", 2, 3, 0, 0},
        {"three fields", "2\t3\t1\r\n", 2, 3, 1, 0},
        {"last line wins, buns kept", "4\t5\t6\r\n2\t3\r\n", 2, 3, 6, 0},
        {"lines without a tab skipped", "9\r\n\r\n2\t3\r\nslut\r\n", 2, 3, 0, 0},
        {"leading numbers, rounded", "2.5\t3.5 koppar\t x\r\n", 2, 4, 0, 0},
        {"too large", "70000\t1\r\n", 0, 1, 0, 1},
    };
    for (const auto& f : fall) {
        dir.write("ombrasko/cafe/kvall.txt", f.text);
        const int före = rapporter();
        läs_text("[HEADER]x\n");
        EXPECT_EQ(d.Antal_smorgas, f.smörgås) << f.namn;
        EXPECT_EQ(d.Antal_kaffe, f.kaffe) << f.namn;
        EXPECT_EQ(d.Antal_bulle, f.bulle) << f.namn;
        EXPECT_EQ(rapporter() - före, f.rapporter) << f.namn;
    }
    // No café file: the counts are the reset's 0, and nothing is reported.
    fs::remove(dir.path() / "ombrasko" / "cafe" / "kvall.txt");
    d.Antal_kaffe = 7;
    läs_text("[HEADER]x\n");
    EXPECT_EQ(d.Antal_kaffe, 0);
}

// A deal-file record: North, East and South as given, the rest blanks.
std::string bri_post(const std::string& nord_öst_syd) {
    std::string post = nord_öst_syd;
    post.resize(128, ' ');
    return post;
}

std::string kort(int från, int till) {
    std::string s;
    for (int k = från; k <= till; ++k) s += (k < 10 ? "0" : "") + std::to_string(k);
    return s;
}

TEST_F(ReaderTest, TheDealFileIsReadWhenTheCompetitionHasNoDeals) {
    const std::string standard = bri_post(kort(1, 39));
    struct Fall {
        const char* namn;
        std::string fil;
        int antal;
        bool inlästa;
    };
    const Fall fall[] = {
        {"32 deals", [&] { std::string s; for (int i = 0; i < 32; ++i) s += standard; return s; }(), 32, true},
        {"32.5 rounds to 32",
         [&] { std::string s; for (int i = 0; i < 32; ++i) s += standard; return s + std::string(64, '1'); }(),
         32, true},
        {"32 and 65 bytes: the last deal runs into zeros",
         [&] { std::string s; for (int i = 0; i < 32; ++i) s += standard; return s + standard.substr(0, 65); }(),
         33, false},
        {"at most 64 bytes: no deals", std::string(64, '0'), 0, true},
        {"card 00 ends the read", standard + bri_post("00" + kort(2, 39)) + standard, 3, false},
        {"card 53 ends the read", standard + bri_post(kort(1, 38) + "53") + standard, 3, false},
        {"a blank ends the read", standard + bri_post(kort(1, 20) + " 1" + kort(22, 39)), 2, false},
    };
    for (const auto& f : fall) {
        dir.write("tvl/kvall.bri", f.fil);
        läs_text("[HEADER]x\n");
        EXPECT_EQ(d.Antal_giv, f.antal) << f.namn;
        EXPECT_EQ(d.Giv_inlästa, f.inlästa) << f.namn;
        ASSERT_EQ(d.Givtabell.övre(), f.antal) << f.namn;
        // The deals before a fault are complete.
        if (f.antal >= 1) {
            for (int c = 1; c <= 52; ++c) EXPECT_EQ(d.Givtabell[1][c], c <= 39 ? (c - 1) / 13 : 3) << f.namn << c;
        }
    }
    EXPECT_EQ(rapporter(), 0);
    // The faulty deal holds the cards decoded before the fault.
    EXPECT_EQ(d.Givtabell[2][20], 1);
    EXPECT_EQ(d.Givtabell[2][30], 3);
}

TEST_F(ReaderTest, DealFileHandsAndNames) {
    // 39 different cards give West the other 13; a card named twice goes to the
    // later hand, and West then has 14.
    std::string dubbel = kort(1, 13) + "01" + kort(15, 26) + kort(27, 39);
    dir.write("tvl/Vecka.49.BRI", bri_post(dubbel));
    d.tävlingsfil.Tvl_Mapp = "C:\\TVL";
    läs_text("[HEADER]x\n", "Vecka.49");
    ASSERT_TRUE(d.Giv_inlästa);
    EXPECT_EQ(d.Givtabell[1][1], 1);
    EXPECT_EQ(d.Givtabell[1][14], 3);
    int väst = 0;
    for (int c = 1; c <= 52; ++c) väst += d.Givtabell[1][c] == 3;
    EXPECT_EQ(väst, 14);
    // A competition whose own file carries deals never reads the deal file.
    läs_text("[BRIFILE]1\n[BRICONTENT]" + kort(40, 52) + kort(1, 26) + "\n", "Vecka.49");
    EXPECT_EQ(d.Antal_giv, 1);
    EXPECT_EQ(d.Givtabell[1][40], 0);
}

}  // namespace

namespace {

TEST_F(ReaderTest, TheEndCompletesHandicapsFromTheRegister) {
    d.Medlemsregister.skapa(12);
    d.Medlemsregister[3].sätt_Hcp("20");
    d.Medlemsregister[7].sätt_Hcp("31");
    d.Medlemsregister[12].sätt_Hcp("52");
    läs_text("[MISSINGPAIR]4\n[NAMELIST]\n"
             // both from the register; the pair handicap to 1 decimal, halves to even
             "[PLAYER]1\n[MEMBER1]3\n[MEMBER2]7\n"
             // its own federation handicaps and pair handicap stay
             "[PLAYER]2\n[MEMBER1]3\n[MEMBER2]7\n[HCPFSB1]10\n[HCPFSB2]12\n"
             // a member index outside the register is refused
             "[PLAYER]3\n[MEMBER1]12\n[MEMBER2]13\n"
             // the blind pair is not completed
             "[PLAYER]4\n[MEMBER1]3\n[MEMBER2]7\n"
             "[END]\n");
    EXPECT_DOUBLE_EQ(d.Partabell[1].Hcpfsb1, 20);
    EXPECT_DOUBLE_EQ(d.Partabell[1].Hcpfsb2, 31);
    EXPECT_DOUBLE_EQ(d.Partabell[1].Parhcp, 25.5);
    EXPECT_DOUBLE_EQ(d.Partabell[2].Hcpfsb1, 10);
    EXPECT_DOUBLE_EQ(d.Partabell[2].Parhcp, 11);
    EXPECT_DOUBLE_EQ(d.Partabell[3].Hcpfsb1, 52);
    EXPECT_DOUBLE_EQ(d.Partabell[3].Hcpfsb2, 0);
    EXPECT_DOUBLE_EQ(d.Partabell[3].Parhcp, 26);
    EXPECT_DOUBLE_EQ(d.Partabell[4].Hcpfsb1, 0);
    EXPECT_DOUBLE_EQ(d.Partabell[4].Parhcp, 0);
    EXPECT_EQ(rapporter(), 1);

    // Individual events: the player's own handicap is the pair handicap.
    läs_text("[TOURNAMENTFORM]4\n[NAMELIST]\n[PLAYER]1\n[MEMBER1]7\n[HCPFSB2]9\n[END]\n");
    EXPECT_DOUBLE_EQ(d.Partabell[1].Hcpfsb1, 31);
    EXPECT_DOUBLE_EQ(d.Partabell[1].Hcpfsb2, 0);
    EXPECT_DOUBLE_EQ(d.Partabell[1].Parhcp, 31);
}

}  // namespace

namespace {

TEST_F(ReaderTest, TheResultListCountsItsOwnBoards) {
    läs_text("[BOARD]1\n[BOARD]2\n[RESULTLIST]\n[BOARD]7\n[FUNCTION]1\n");
    EXPECT_EQ(d.tävlingsfil.Antal_brickor, 1);
    EXPECT_EQ(d.Bricktabell[7].Brickstatus, 1);
}

// A disk that fails under the unknown key's line: the file keeps its former
// bytes, or the line once, and the next read's line goes in whole.
TEST_F(ReaderTest, AnUnknownKeyLineIsWrittenWholeOnceOrNotAtAll) {
    struct Fall {
        const char* namn;
        platform::Felläge läge;
        bool står;
    };
    host.tid = {2026, 12, 14, 19, 45, 3, 0};
    const std::string rad = "2026-12-14 19:45:03\tkvall\tOKAND\t1\r\n";
    int version = 0;
    for (const Fall& f : {Fall{"fails", platform::Felläge::Före, false},
                          Fall{"writes half, then fails", platform::Felläge::Halvvägs, false},
                          Fall{"all written, the close fails", platform::Felläge::Vid_stängning, true}}) {
        for (const bool finns : {true, false}) {
            SCOPED_TRACE(std::string(f.namn) + (finns ? ", the file exists" : ", no file yet"));
            fs::remove(dir.path() / "unknown_function.txt");
            const std::string före = finns ? "tidigare\r\n" : "";
            if (finns) dir.write("unknown_function.txt", före);
            const int rapporter_före = rapporter();
            // A new version of the file each time: a version's unknown keys
            // are written once.
            const std::string text = "[OKAND]1\n[HEADER]" + std::to_string(++version) + "\n";
            platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view p) -> platform::Injicerat {
                if (op != platform::Filoperation::Lägg_till || p != "unknown_function.txt") return 0;
                return {platform::Fel_enhet, f.läge};
            });
            läs_text(text);
            platform::sätt_felinjektion({});
            EXPECT_EQ(rapporter() - rapporter_före, f.står ? 0 : 1);
            if (f.står || finns)
                EXPECT_EQ(dir.read("unknown_function.txt"), före + (f.står ? rad : ""));
            else
                EXPECT_FALSE(dir.exists("unknown_function.txt"));
            // The same version again: written now when it was not before, and
            // not a second time when it was.
            läs_text(text);
            EXPECT_EQ(dir.read("unknown_function.txt"), före + rad);
        }
    }
}

TEST_F(ReaderTest, UnknownKeysAreWrittenOnceAVersionAndBoundedARead) {
    host.tid = {2026, 12, 14, 19, 45, 3, 0};
    std::string många;
    for (int i = 0; i < 5000; ++i) många += "[QQ" + std::to_string(i) + "]" + std::to_string(i) + "\n";
    läs_text(många, "kvall");
    const std::string skrivet = dir.read("unknown_function.txt");
    // The first hundred keys in the line format, then one line that says how
    // many more there were; one beep.
    std::vector<std::string> rader;
    for (std::size_t p = 0; p < skrivet.size();) {
        const std::size_t e = skrivet.find("\r\n", p);
        ASSERT_NE(e, std::string::npos);
        rader.push_back(skrivet.substr(p, e - p));
        p = e + 2;
    }
    ASSERT_EQ(rader.size(), 101u);
    EXPECT_EQ(rader[0], "2026-12-14 19:45:03\tkvall\tQQ0\t0");
    EXPECT_EQ(rader[99], "2026-12-14 19:45:03\tkvall\tQQ99\t99");
    EXPECT_EQ(rader[100], "2026-12-14 19:45:03\tkvall\t\t4900 more unknown keys in this version of the file");
    EXPECT_EQ(host.antal_pip, 1);
    // Reloads of the same version beep and write nothing more.
    for (int i = 0; i < 100; ++i) läs_text(många, "kvall");
    EXPECT_EQ(dir.read("unknown_function.txt"), skrivet);
    EXPECT_EQ(host.antal_pip, 101);
    // A long key or value is cut in its line.
    läs_text("[" + std::string(1000, 'K') + "]" + std::string(100000, 'v') + "\n", "kvall");
    EXPECT_EQ(dir.read("unknown_function.txt").substr(skrivet.size()),
              "2026-12-14 19:45:03\tkvall\t" + std::string(256, 'K') + "\t" + std::string(256, 'v') + "\r\n");
    // New versions one after another are written within the bounds of the
    // competition's unknown keys: ten new ones a day, then once an hour, so
    // that the file grows by a bounded amount a day.
    const std::size_t före = dir.read("unknown_function.txt").size();
    for (int i = 0; i < 600; ++i) läs_text("[QQ]1\n[HEADER]" + std::to_string(i) + "\n", "kvall");
    const std::size_t rad = std::string("2026-12-14 19:45:03\tkvall\tQQ\t1\r\n").size();
    EXPECT_EQ(dir.read("unknown_function.txt").size() - före, (Data::Största_antal_per_fil - 2) * rad);
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReaderTest, AnUnwritableUnknownKeyFileIsReportedAndReadingGoesOn) {
    fs::create_directories(dir.path() / "unknown_function.txt");  // a folder: no file can be written
    läs_text("[OKAND]1\n[HEADER]vidare\n[OKAND2]2\n");
    // The failure of the program's own file is said once while it lasts, not
    // once a line.
    EXPECT_EQ(rapporter(), 1);
    EXPECT_EQ(d.tävlingsfil.Rubrik, "vidare");
}

}  // namespace

namespace {

// The rows of a result list come in one order of keys; a row that breaks the
// order, writes a key in another case, or has a line that only looks like the
// key expected next is read as any line would be, up to the file's last bytes.
TEST_F(ReaderTest, RowsThatLeaveTheUsualOrderOfKeysAreReadLineByLine) {
    std::string text = "[RESULTLIST]\r\n[BOARD]1\r\n[FUNCTION]1\r\n";
    for (int r = 1; r <= 3; ++r)
        text += "[ROW]" + std::to_string(r) + "\r\n[PAIRNS]" + std::to_string(r) + "\r\n[PAIREW]" +
                std::to_string(10 + r) + "\r\n[FUNCTION]3\r\n[SCORENS]" + std::to_string(100 * r) +
                "\r\n[CONTRACT]4S\r\n";
    text += "[ROW]4\r\n[PAIRNS]4\r\n[PAIREWX]99\r\n[PAIREW]14\r\n[FUNCTION]3\r\n[SCORENS]0\r\n[CONTRACT 2H\r\n";
    text += "[ROW]5\r\n[PAIREW]15\r\n[PAIRNS]5\r\n[function]2\r\n[CONTRACT]3N\r\n[ScoreNS]-50\r\n";
    text += "[ROW]6\r\n[PAIRNS]6\n[PAIREW]16\n[FUNCTION]3\n[SCORENS]]\n[CONTRACT]]]";
    läs_text(text);

    struct Rad {
        int nr, ns, öv, typ;
        const char* score;
        const char* kontrakt;
    };
    const Rad rader[] = {{1, 1, 11, 3, "100", "4S"}, {2, 2, 12, 3, "200", "4S"}, {3, 3, 13, 3, "300", "4S"},
                         {4, 4, 14, 3, "0", ""},     {5, 5, 15, 2, "-50", "3N"}, {6, 6, 16, 3, "]", "]]"}};
    for (const Rad& f : rader) {
        const Resultatrad& r = d.Bricktabell[1].Rader[f.nr];
        EXPECT_EQ(r.Par_NS, f.ns) << f.nr;
        EXPECT_EQ(r.Par_ÖV, f.öv) << f.nr;
        EXPECT_EQ(r.Resultattyp, f.typ) << f.nr;
        EXPECT_EQ(r.Score_NS, f.score) << f.nr;
        EXPECT_EQ(r.Kontrakt, f.kontrakt) << f.nr;
    }
    EXPECT_EQ(d.Bricktabell[1].Brickstatus, 1);
    // The look-alike key is an unknown key of its own.
    const std::string okända = dir.read("unknown_function.txt");
    EXPECT_NE(okända.find("\tPAIREWX\t99\r\n"), std::string::npos);
    EXPECT_EQ(okända.find("CONTRACT"), std::string::npos);
    EXPECT_EQ(rapporter(), 0);
}

}  // namespace

namespace {

// A file of many lines that each fail in one way: no exception is thrown for
// them, the first three are reported, one summary says how many more there
// were, and what the good lines around them say is read.
struct Dåligrad {
    const char* namn;
    const char* före;  // the lines that set up the position
    const char* rad;   // the failing line, many times
    int nummer;        // its error number
    int fler = 0;      // the faults of the same kind that the lines before give (or the good lines of the many)
};

class DåligaRader : public ReaderTest, public ::testing::WithParamInterface<Dåligrad> {};

// The error report, written.
std::string felrapport(TempDir& dir) { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
void skriv_felrapport(Data& d, TempDir& dir) {
    d.Felrapportflagga = "1";
    dir.write("ombrasko/show/logg/.keep", "");
}

TEST_P(DåligaRader, AreCountedWithoutAThrowEachAndSummedUp) {
    const Dåligrad& f = GetParam();
    constexpr int n = 20000;
    std::string text = std::string("[HEADER]början\n") + f.före;
    for (int i = 0; i < n; ++i) text += f.rad;
    text += "[FOOTER]slutet\n";
    skriv_felrapport(d, dir);
    const long long kast_före = antal_kast();
    läs_text(text);
    EXPECT_EQ(antal_kast() - kast_före, 0);
    EXPECT_EQ(d.tävlingsfil.Rubrik, w("början"));
    EXPECT_EQ(d.tävlingsfil.Sidfot, "slutet");
    EXPECT_EQ(rapporter(), Data::Rapporter_per_slag + 1);
    const std::string rapport = felrapport(dir);
    const std::string summa = platform::str_tal(f.nummer) + " - " + platform::felbeskrivning(f.nummer) +
                              " (and " + std::to_string(n + f.fler - Data::Rapporter_per_slag) +
                              " more while reading C:\\tvl\\kvall.obt)\r\n";
    EXPECT_NE(rapport.find(summa), std::string::npos) << rapport;
}

INSTANTIATE_TEST_SUITE_P(
    Rader, DåligaRader,
    ::testing::Values(Dåligrad{"ValueNoNumber", "", "[TLNUMBER]xx\n", platform::Fel_typ},
                      Dåligrad{"ValueOverflow", "", "[EXTREME]99999\n", platform::Fel_spill},
                      Dåligrad{"DecimalNoNumber", "[NAMELIST]\n[PLAYER]1\n", "[HANDICAP1]x\n", platform::Fel_typ},
                      Dåligrad{"PairOutOfRange", "[NAMELIST]\n", "[PLAYER]999\n", platform::Fel_index},
                      Dåligrad{"KeyOfAPairOutOfRange", "[NAMELIST]\n[PLAYER]999\n", "[LASTNAME1]x\n",
                               platform::Fel_index, 1},
                      Dåligrad{"RowOutOfRange", "[RESULTLIST]\n[BOARD]1\n[ROW]500\n", "[PAIRNS]1\n",
                               platform::Fel_index},
                      Dåligrad{"PositionPast32Bits", "[RESULTLIST]\n", "[BOARD]1e12\n", platform::Fel_spill},
                      Dåligrad{"TeamMemberPastTheTeam", "[TOURNAMENT]\n[TEAM]1\n", "[MEMBER]1\n",
                               platform::Fel_index, -11},
                      Dåligrad{"MemberOfATeamOutOfRange", "[TOURNAMENT]\n[TEAM]99\n", "[NAME]x\n",
                               platform::Fel_index, 1},
                      Dåligrad{"DealPastTheDeals", "[BRIFILE]0\n",
                               "[BRICONTENT]010203040506070809101112131415161718192021222324252627282930313233343536"
                               "373839\n",
                               platform::Fel_index}),
    [](const auto& i) { return std::string(i.param.namn); });

// Cards that are no card of a deal: each is refused, none thrown.
TEST_F(ReaderTest, ADealOfBadCardsIsCountedWithoutAThrowEach) {
    std::string text = "[BRIFILE]2000\n";
    for (int i = 0; i < 2000; ++i) text += "[BRICONTENT]" + std::string(78, '9') + "\n";
    skriv_felrapport(d, dir);
    const long long kast_före = antal_kast();
    läs_text(text);
    EXPECT_EQ(antal_kast() - kast_före, 0);
    EXPECT_EQ(rapporter(), Data::Rapporter_per_slag + 1);
    EXPECT_NE(felrapport(dir).find("(and " + std::to_string(2000 * 39 - Data::Rapporter_per_slag) + " more while reading"),
              std::string::npos);
    // The cards of a good deal are read as before.
    läs_text("[BRIFILE]1\n[BRICONTENT]01020304050607080910111213141516171819202122232425262728293031323334353637"
             "3839\n");
    EXPECT_EQ(d.Givtabell[1][1], 0);
    EXPECT_EQ(d.Givtabell[1][14], 1);
    EXPECT_EQ(d.Givtabell[1][27], 2);
    EXPECT_EQ(d.Givtabell[1][40], 3);
}

}  // namespace
