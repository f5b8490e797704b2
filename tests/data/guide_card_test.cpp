// Reading guide card files into the header, the movement and the seeded rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

using Par = std::pair<int, int>;

// Each line gets "\r\n" after it, the last one included, so a card always ends in a line break; an
// empty vector gives an empty file.
std::string kort(const std::vector<std::string>& rader) {
    std::string s;
    for (const auto& r : rader) s += r + "\r\n";
    return s;
}

// Six pairs on three tables, three rounds of three boards; the sets move
// 1, 4, 7 from table to table.
std::vector<std::string> tre_bord(const std::vector<std::string>& huvud = {"Guide:6", "Brickor:9", "Ronder:3",
                                                                          "Perrond:3"}) {
    // The header lines come first, so a caller can replace the whole header or insert extra header
    // lines in front of it. Each table then opens with a "0 " line that holds its seat codes split
    // by TAB. One "NS-EW<TAB>first board" line follows for each round, and "999" closes the card.
    std::vector<std::string> r = huvud;
    const std::vector<std::string> kropp = {
        "0 2N\t3" + w("Ö"), "1-6\t1", "2-6\t4", "3-6\t7",
        "0 1N\t3N",        "2-5\t4", "3-5\t7", "4-5\t1",
        "0 3V\t1" + w("Ö"), "3-4\t7", "1-4\t1", "2-4\t4",
        "999"};
    r.insert(r.end(), kropp.begin(), kropp.end());
    return r;
}

// Each test gets a fresh Data with error reports and the log turned off. It gets mode "0" and the
// card name that skriv's default path matches. TestHost counts beeps and keeps the message boxes,
// so a test can check what the read reported.
struct CardReader : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    int16 val = 2;
    CardReader() {
        d.Felrapportflagga = "0";
        d.Loggflagga = "0";
        d.Rensa_Allt();
        d.Mode = "0";
        // Modes other than "0" look under network/Poang, as the folder cases below show.
        d.Mapp_Dator = "Poang";
        d.tävlingsfil.Guidenamn = "Kvall 3 bord";
    }
    void skriv(const std::vector<std::string>& rader, const std::string& fil = "ombrasko/guidekort/Kvall 3 bord.txt") {
        dir.write(fil, kort(rader));
    }
    Par rad(int bricka, int r) {
        const auto& x = d.Bricktabell[bricka].Rader[r];
        return {x.Par_NS, x.Par_ÖV};
    }
    Par plats(int bord, int rond) {
        const auto& p = d.Förflyttning[bord].Rondplats[rond];
        return {p.Nord_syd, p.Öst_väst};
    }
    int första(int bord, int rond) { return d.Förflyttning[bord].Rondplats[rond].Första_bricka; }
    // Only row 1 of each board is checked, because seeding fills a board's rows from row 1 upward.
    bool något_seedat() {
        for (int b = 1; b <= 200; ++b)
            if (d.Bricktabell[b].Rader[1].Par_NS != 0) return true;
        return false;
    }
};

// Version, Nummer, Datum, Text, Sign and Anm are accepted as header keys, and so is an empty value
// (Anm).
TEST_F(CardReader, ThreeTablesWithRotatedSets) {
    skriv(tre_bord({"Guide:6", "Brickor:9", "Ronder:3", "Perrond:3", "Version:2", "Nummer:17",
                    "Datum:2026-01-02", "Text:Tre bord: Howell", "Sign:AB", "Anm:"}));
    d.Hämta_Guide(val);

    const auto& g = d.Guidehuvud;
    EXPECT_EQ(std::vector<int>({g.Guide, g.Brickor, g.Ronder, g.Perrond}), std::vector<int>({6, 9, 3, 3}));
    EXPECT_EQ(g.Text, "Tre bord: Howell");  // split at the first ":" only
    EXPECT_EQ(g.Nummer, "17");
    EXPECT_EQ(g.Datum, "2026-01-02");
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(t.Antal_ronder, 3);
    EXPECT_EQ(t.Antal_brickor, 9);
    EXPECT_EQ(t.Brickor_per_rond, 3);
    // Each set of boards is played at all three tables, once in each round, so every board gets
    // three result rows.
    EXPECT_EQ(t.Resultat_per_bricka, 3);

    EXPECT_EQ(d.Förflyttning[1].Kod_NS, "2N");
    EXPECT_EQ(d.Förflyttning[1].Kod_ÖV, "3" + w("Ö"));
    EXPECT_EQ(d.Förflyttning[3].Kod_NS, "3V");
    // A pair card gives two seat codes, so the second N-S code keeps the "0" that clearing wrote.
    EXPECT_EQ(d.Förflyttning[3].Kod_NS2, "0");
    // Table 2's third round line is "4-5\t1".
    EXPECT_EQ(plats(2, 3), Par(4, 5));
    EXPECT_EQ(första(3, 1), 7);

    // Every board has its pairs in rows 1, 2 and 3 in the order round, table.
    const std::vector<Par> väntat[3] = {{{1, 6}, {1, 4}, {4, 5}},
                                        {{2, 5}, {2, 6}, {2, 4}},
                                        {{3, 4}, {3, 5}, {3, 6}}};
    for (int b = 1; b <= 9; ++b) {
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(rad(b, r), väntat[(b - 1) / 3][r - 1]) << b << "/" << r;
        EXPECT_EQ(rad(b, 4), Par(0, 0));
    }
    EXPECT_EQ(d.Loggradnummer, 1);  // "Open Input file ..." once
    EXPECT_EQ(d.Felräknare, 0);
}

// The insert lands right after the four header lines. The blank line is then read as table 1's
// line, and every real table slides down one table number.
TEST_F(CardReader, ABlankLineAfterTheHeaderMakesAnEmptyFirstTable) {
    auto rader = tre_bord();
    rader.insert(rader.begin() + 4, "");
    skriv(rader);
    d.Hämta_Guide(val);
    // Table 1 has no round lines, so it has no entry.
    EXPECT_EQ(första(1, 1), 0);
    EXPECT_EQ(plats(2, 1), Par(1, 6));
    EXPECT_EQ(plats(4, 1), Par(3, 4));
    // Table 4 lies beyond Guide/2 = 3 tables and is not seeded: boards 7-9 have two rows.
    EXPECT_EQ(rad(7, 1), Par(3, 5));
    EXPECT_EQ(rad(7, 2), Par(3, 6));
    EXPECT_EQ(rad(7, 3), Par(0, 0));
    // The blank line has no TAB between seat codes: that one statement is reported.
    EXPECT_EQ(d.Felräknare, 1);
}

// Header keys are matched with case, so "guide" is unknown. The read stops with one beep, after
// Brickor but before the movement is cleared or the competition's counts change.
TEST_F(CardReader, AHeaderKeyNotInTheTableEndsTheRead) {
    d.tävlingsfil.Antal_ronder = 5;
    d.tävlingsfil.Brickor_per_rond = 2;
    auto rader = tre_bord({"Brickor:9", "guide:6", "Ronder:3", "Perrond:3"});
    skriv(rader);
    d.Hämta_Guide(val);
    EXPECT_EQ(host.antal_pip, 1);
    EXPECT_EQ(d.Guidehuvud.Brickor, 9);  // read before the bad key
    EXPECT_EQ(d.Guidehuvud.Ronder, 0);
    EXPECT_EQ(d.tävlingsfil.Antal_ronder, 5);
    EXPECT_EQ(d.tävlingsfil.Brickor_per_rond, 2);
    EXPECT_FALSE(något_seedat());
    EXPECT_EQ(d.Förflyttning[1].Kod_NS, "");  // not even cleared
}

// The card names pair 5 as its blind pair, and the competition names another. One error box is
// shown and nothing is seeded.
TEST_F(CardReader, TheCardsBlindPairMustBeTheCompetitions) {
    auto rader = tre_bord();
    rader.insert(rader.begin(), "Frirondspar:5");
    skriv(rader);
    d.Hämta_Guide(val);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].text, w("       *** Blindrond finns och fel blindpar!!! ***\r\n"
                                    "           Blindparet skall vara parnummer  5!\r\n"
                                    "\r\n"
                                    "     Avbryt och ändra Frirondspar i namnlistan."));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::Ok);
    EXPECT_FALSE(något_seedat());

    // The same card for a competition whose blind pair is 5 is read.
    host.boxar.clear();
    d.tävlingsfil.Blindpar_nr = 5;
    d.Hämta_Guide(val);
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(rad(1, 1), Par(1, 6));
}

TEST_F(CardReader, RoundLines) {
    struct Fall {
        const char* rad;
        int ns, öv, första, vilande;
    };
    // Blind pair 9; the sit-out list of the round starts empty.
    const Fall fall[] = {
        {"3-12\t5", 3, 12, 5, 0},
        {"3-123\t5", 3, 123, 5, 0},    // every digit of the E-W pair
        {"150-200\t41", 150, 200, 41, 0},
        {"4-4\t7", 4, 9, 7, 0},        // a sit-out: the blind pair is the opponent
        {"9-4\t7", 9, 4, 7, 4},        // pair 4 meets the blind pair
        {"4-9\t7", 4, 9, 7, 4},
        {" 5 - 6 \t 8", 5, 6, 8, 0},   // blanks inside numbers are skipped
        {"5-6", 5, 6, 0, 0},           // no board column: no entry
    };
    for (const auto& f : fall) {
        // A fresh Data for each case, so no row or sit-out entry left by an earlier case can match
        // the expectation.
        Data e;
        e.Felrapportflagga = "0";
        e.Rensa_Allt();
        e.Mode = "0";
        e.tävlingsfil.Guidenamn = "rad";
        e.tävlingsfil.Blindpar_nr = 9;
        // A two-pair card: one round, one board a round, one table with placeholder seat codes,
        // then the case's round line.
        dir.write("ombrasko/guidekort/rad.txt", kort({"Guide:2", "Ronder:1", "Perrond:1", "0 x\ty", f.rad}));
        e.Hämta_Guide(val);
        const auto& p = e.Förflyttning[1].Rondplats[1];
        EXPECT_EQ(p.Nord_syd, f.ns) << f.rad;
        EXPECT_EQ(p.Öst_väst, f.öv) << f.rad;
        EXPECT_EQ(p.Första_bricka, f.första) << f.rad;
        EXPECT_EQ(e.Vilande_par[1], f.vilande) << f.rad;
        EXPECT_EQ(e.Felräknare, 0) << f.rad;
    }
}

// Without barometer, round r starts at board 1 + (r - 1) * 3 at every table. Round 2, for example,
// starts at board 4.
TEST_F(CardReader, WithoutBarometerTheBoardColumnIsIgnored) {
    d.tävlingsfil.Barometer = 0;
    skriv(tre_bord());
    d.Hämta_Guide(val);
    for (int T = 1; T <= 3; ++T)
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(första(T, r), 1 + (r - 1) * 3) << T << "/" << r;
    // Board 1's third row is table 3, round 1: "3-4".
    EXPECT_EQ(rad(1, 3), Par(3, 4));  // all three tables play boards 1-3 in round 1
    // Board 4 is round 2 at table 1: "2-6".
    EXPECT_EQ(rad(4, 1), Par(2, 6));
}

TEST_F(CardReader, ExtraRoundLinesAndLinesAfterTheEndAreNotRead) {
    auto rader = tre_bord();
    // Index 8 is right after table 1's three round lines. The card has three rounds, so this
    // fourth line is passed over.
    rader.insert(rader.begin() + 8, "7-8\t1");  // a fourth round line under table 1
    // These lines come after "999": table 4 keeps the "0" that clearing wrote.
    rader.push_back("0 x\ty");
    rader.push_back("1-2\t1");
    skriv(rader);
    d.Hämta_Guide(val);
    EXPECT_EQ(plats(1, 4), Par(0, 0));
    EXPECT_EQ(plats(2, 1), Par(2, 5));  // the next table still starts at round 1
    EXPECT_EQ(d.Förflyttning[4].Kod_NS, "0");
    EXPECT_EQ(rad(1, 1), Par(1, 6));
}

// An individual card has four seat codes and four player numbers on each round line. Two boards a
// round make boards 3 and 4 both get the row.
TEST_F(CardReader, AnIndividualCardHasFourPlayersAndFourSeatCodes) {
    d.tävlingsfil.Tävlingstyp = 4;
    d.tävlingsfil.Blindpar_nr = 2;
    skriv({"Guide:8", "Ronder:1", "Perrond:2", "0 2N\t1S\t3" + w("Ö") + "\t4V", "1-2-13-145\t3"});
    d.Hämta_Guide(val);
    const auto& f = d.Förflyttning[1];
    EXPECT_EQ(std::vector<std::string>({f.Kod_NS, f.Kod_NS2, f.Kod_ÖV, f.Kod_ÖV2}),
              std::vector<std::string>({"2N", "1S", "3" + w("Ö"), "4V"}));
    const auto& p = f.Rondplats[1];
    EXPECT_EQ(std::vector<int>({p.Nord_syd, p.Nord_syd2, p.Öst_väst, p.Öst_väst2, p.Första_bricka}),
              std::vector<int>({1, 2, 13, 145, 3}));
    EXPECT_EQ(d.Vilande_par[1], 0);  // individual cards keep no sit-out list
    for (int b : {3, 4}) {
        const auto& x = d.Bricktabell[b].Rader[1];
        EXPECT_EQ(std::vector<int>({x.Par_NS, x.Ind_NS, x.Par_ÖV, x.Ind_ÖV}), std::vector<int>({1, 2, 13, 145}));
    }
}

// "x" leaves the boards per round at 0, so there is nothing to seed.
TEST_F(CardReader, ACardWithoutCountsSeedsNothing) {
    d.tävlingsfil.Antal_ronder = 7;
    d.tävlingsfil.Brickor_per_rond = 3;
    skriv({"Guide:6", "Brickor:9", "Ronder:3", "Perrond:x", "0 x\ty", "1-2\t1"});
    d.Hämta_Guide(val);
    EXPECT_EQ(d.tävlingsfil.Brickor_per_rond, 0);
    EXPECT_EQ(d.Felräknare, 1);  // "x" is not a number
    EXPECT_FALSE(något_seedat());

    // An empty card still sets the round count to 0.
    dir.write("ombrasko/guidekort/Kvall 3 bord.txt", "");
    d.Hämta_Guide(val);
    EXPECT_EQ(d.tävlingsfil.Antal_ronder, 0);
    EXPECT_FALSE(något_seedat());

    // Header lines only: the last one is taken as a table line.
    skriv({"Guide:6", "Ronder:3", "Perrond:3"});
    d.Hämta_Guide(val);
    EXPECT_EQ(d.Förflyttning[1].Kod_NS, "0");
    EXPECT_EQ(d.tävlingsfil.Antal_ronder, 3);
    EXPECT_FALSE(något_seedat());
}

// In modes "0" and "1", the card's name is looked up in the guidekort folder and then in its
// biblio folder, the second under network/Poang. In modes "2" and "Slav", the fixed
// show/guidefil.txt is read.
TEST_F(CardReader, TheFolderFollowsTheMode) {
    struct Fall {
        const char* mode;
        const char* fil;
    };
    const Fall fall[] = {
        {"0", "ombrasko/guidekort/Kvall 3 bord.txt"},
        {"0", "ombrasko/guidekort/biblio/Kvall 3 bord.txt"},
        {"1", "network/Poang/ombrasko/guidekort/Kvall 3 bord.txt"},
        {"1", "network/Poang/ombrasko/guidekort/biblio/Kvall 3 bord.txt"},
        {"2", "network/Poang/ombrasko/show/guidefil.txt"},
        {"Slav", "network/Poang/ombrasko/show/guidefil.txt"},
    };
    for (const auto& f : fall) {
        // Each case gets its own TempDir, so only that case's file exists.
        TempDir egen;
        d.Rensa_Allt();
        d.tävlingsfil.Guidenamn = "Kvall 3 bord";
        d.Mode = f.mode;
        egen.write(f.fil, kort(tre_bord()));
        d.Hämta_Guide(val);
        EXPECT_EQ(rad(1, 1), Par(1, 6)) << f.mode << " " << f.fil;
    }
    // The club's own folder comes before the library.
    TempDir egen;
    d.Rensa_Allt();
    d.tävlingsfil.Guidenamn = "Kvall 3 bord";
    d.Mode = "0";
    egen.write("ombrasko/guidekort/biblio/Kvall 3 bord.txt", kort(tre_bord()));
    auto egen_kort = tre_bord();
    // Index 5 is table 1's round 1 line; this copy changes it to pair 1 against pair 5. Reading
    // (1,5) shows the club's own folder won over the library.
    egen_kort[5] = "1-5\t1";
    egen.write("ombrasko/guidekort/Kvall 3 bord.txt", kort(egen_kort));
    d.Hämta_Guide(val);
    EXPECT_EQ(rad(1, 1), Par(1, 5));
}

// No file is written. The movement keeps the empty codes that Rensa_Allt left, no log line is
// written and no error is counted.
TEST_F(CardReader, AMissingCardLeavesTheResetMovement) {
    d.Hämta_Guide(val);
    EXPECT_EQ(d.Förflyttning[1].Kod_NS, "");
    EXPECT_FALSE(något_seedat());
    EXPECT_EQ(d.Loggradnummer, 0);
    EXPECT_EQ(d.Felräknare, 0);
}

// A name may contain "\" or "/" folder parts, and the folder lookup order is the same as for a
// plain name.
TEST_F(CardReader, ACardNameMayNameAFolderUnderTheCardFolder) {
    struct Fall {
        const char* namn;
        const char* fil;
    };
    for (const Fall f : {Fall{"egna\\Kvall 3 bord", "ombrasko/guidekort/egna/Kvall 3 bord.txt"},
                         Fall{"egna/gamla\\Kvall 3 bord", "ombrasko/guidekort/egna/gamla/Kvall 3 bord.txt"},
                         Fall{"lånade\\Kvall 3 bord", "ombrasko/guidekort/biblio/lånade/Kvall 3 bord.txt"}}) {
        SCOPED_TRACE(f.namn);
        d.Rensa_Allt();
        // The error count carries over from case to case, so it is zeroed before each read.
        d.Felräknare = 0;
        skriv(tre_bord(), f.fil);
        d.tävlingsfil.Guidenamn = w(f.namn);
        d.Hämta_Guide(val);
        EXPECT_EQ(d.Felräknare, 0);
        EXPECT_EQ(plats(1, 1), Par(1, 6));
        // Table 3, round 2 is "1-4\t1".
        EXPECT_EQ(första(3, 2), 1);
    }
}

TEST_F(CardReader, ACardNameMustStayInTheCardFolder) {
    // A card outside the card folder that a crafted name would reach.
    dir.write("ombrasko/hemlig.txt", kort(tre_bord()));
    dir.write("hemlig.txt", kort(tre_bord()));
    // Each of these names climbs out with "..", or names a drive or a drive-relative path. Each
    // one counts one error and opens no file, so no log line is written.
    for (const char* namn : {"..\\hemlig", "../hemlig", "C:\\hemlig", "C:hemlig", "..", "a\tb\\..\\..\\hemlig"}) {
        d.Felräknare = 0;
        d.tävlingsfil.Guidenamn = namn;
        d.Hämta_Guide(val);
        EXPECT_EQ(d.Felräknare, 1) << namn;
        EXPECT_EQ(d.Loggradnummer, 0) << namn;
        EXPECT_FALSE(något_seedat()) << namn;
    }
    // No card named: nothing is looked for and nothing reported, in any mode.
    dir.write("network/Poang/ombrasko/show/guidefil.txt", kort(tre_bord()));
    // Mode "2" reads a fixed show file whatever the name is, yet an empty name still reads
    // nothing.
    for (const char* mode : {"0", "2"}) {
        d.Felräknare = 0;
        d.Mode = mode;
        d.tävlingsfil.Guidenamn = "";
        d.Hämta_Guide(val);
        EXPECT_EQ(d.Felräknare, 0);
        EXPECT_FALSE(något_seedat()) << mode;
    }
}

TEST_F(CardReader, TheSitOutListIsTheLastCardsOnly) {
    d.tävlingsfil.Blindpar_nr = 6;
    skriv(tre_bord());
    d.Hämta_Guide(val);
    // Pair 6 is the blind pair: it meets 1, 2 and 3 at table 1.
    EXPECT_EQ(std::vector<int>({d.Vilande_par[1], d.Vilande_par[2], d.Vilande_par[3]}),
              std::vector<int>({1, 2, 3}));
    d.Rensa_Allt();
    // With no blind pair, the second read writes no sit-out entries, so all 100 stay 0.
    d.tävlingsfil.Blindpar_nr = 0;
    d.tävlingsfil.Guidenamn = "Kvall 3 bord";
    d.Hämta_Guide(val);
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(d.Vilande_par[r], 0) << r;
}

// The name's fields give 24 boards, 7 rounds and 3 boards a round, which the checks below expect.
// Loggradnummer 0 shows that the matching ".txt.txt" file on disk is never opened.
TEST_F(CardReader, AnAutomaticNameIsDecodedAndNoFileIsRead) {
    struct Fall {
        int typ;
        int par_efter;
    };
    for (const Fall f : {Fall{3, 8}, Fall{6, 5}}) {
        d.Rensa_Allt();
        d.tävlingsfil.Tävlingstyp = static_cast<int16>(f.typ);
        d.tävlingsfil.Antal_par = 5;
        d.tävlingsfil.Antal_matcher = 2;
        d.tävlingsfil.Guidenamn = "OBG-8-24-7-3-Autogen.txt";
        dir.write("ombrasko/guidekort/OBG-8-24-7-3-Autogen.txt.txt", kort(tre_bord()));
        d.Hämta_Guide(val);
        const auto& t = d.tävlingsfil;
        // For type 3 the pair count becomes the name's 8; for type 6 it keeps its 5.
        EXPECT_EQ(t.Antal_par, f.par_efter);
        EXPECT_EQ(t.Antal_brickor, 24);
        EXPECT_EQ(t.Antal_ronder, 7);
        EXPECT_EQ(t.Brickor_per_rond, 3);
        EXPECT_EQ(d.Loggradnummer, 0);
    }
    // Type 3: the automatic card for 8 pairs was built.
    d.tävlingsfil.Tävlingstyp = 3;
    d.Hämta_Guide(val);
    // The built card seats pair 8 against pair 1 at table 1 in round 1. No header is read, so
    // Guidehuvud.Guide stays 0.
    EXPECT_EQ(plats(1, 1), Par(8, 1));
    EXPECT_EQ(d.Guidehuvud.Guide, 0);
}

}  // namespace
