// The alert file's reader side, the result counts and header of a competition
// file, the option summary and the guide card's seats, as plain rules.
#include <gtest/gtest.h>

#include "data/guide_lines.h"
#include "live/alert_rules.h"
#include "live/guide_step.h"
#include "platform/text.h"

using platform::w;

namespace {

// The last COUNTER line read, "[counter]57", sets the counter, so an upper-case key is not needed
// and the trailing "[COUNTER" with no closing bracket does not override it.
TEST(Larmfil, KeysInAnyCaseLaterLinesWinAndOtherLinesAreIgnored) {
    const live::Larmvärden v = live::läs_larmfil(
        {";[COUNTER]1", "COUNTER]2", "[counter]57", w("[FILENAME]C:\\tävling\\höst/tävling12.obt"), "[VERSION] 4.12",
         "[COFFEE]12", "[SMORGAS]x", "[BULLE] 3 ", "[MODIFIED]idag", "[UNKNOWN]9", "[COUNTER"});
    EXPECT_EQ(v.counter, "57");
    // The file name keeps only what follows the last separator, and both backslash and slash
    // count: "C:\tävling\höst/tävling12.obt" gives "tävling12.obt".
    EXPECT_EQ(v.filename, w("tävling12.obt"));
    EXPECT_EQ(v.version, " 4.12");  // untrimmed
    EXPECT_EQ(v.modified, "idag");
    // The keys COFFEE, SMORGAS and BULLE fill the fields kaffe, smörgås and bulle.
    EXPECT_EQ(v.kaffe, 12);
    EXPECT_FALSE(v.smörgås.has_value());  // not a number: the count stands
    // A number with spaces around it, " 3 ", still reads as 3, while the text field version keeps
    // its space.
    EXPECT_EQ(v.bulle, 3);
    // Without a FILENAME line the filename is an empty optional, not an empty string.
    EXPECT_FALSE(live::läs_larmfil({"[COUNTER]1", "[COUNTER]2"}).filename.has_value());
    // Even with only two COUNTER lines the later one wins.
    EXPECT_EQ(live::läs_larmfil({"[COUNTER]1", "[COUNTER]2"}).counter, "2");
}

// Unlike the alert file, the first COUNTER line decides here, and only a whole number counts.
TEST(Kopia, TheCounterOfACompetitionFileIsItsFirstCounterLine) {
    // Each case pairs a file's text with the counter expected from it, nullopt where there is
    // none.
    const struct {
        const char* innehåll;
        std::optional<std::int32_t> räknare;
    } fall[] = {
        {"[VERSION]4.12\r\n[MODIFIED]2026-12-14\r\n[COUNTER]301\r\n[END]\r\n", 301},
        {"[counter]7\n[COUNTER]8\n", 7},       // any case; the first line counts
        {";[COUNTER]5\r\nCOUNTER]6\r\n", std::nullopt},
        {"[COUNTING]2\r\n[END]\r\n", std::nullopt},
        {"[COUNTER]2.5\r\n", std::nullopt},    // no whole number: no counter
        {"[COUNTER]301", 301},                  // a last line without its end
        {"", std::nullopt},
    };
    // Lines end in CRLF or LF alone, a line starting with ';' or lacking '[' is not a counter
    // line, "[COUNTING]" is another key, and empty text gives no counter.
    for (const auto& f : fall) EXPECT_EQ(live::tävlingsfilens_räknare(f.innehåll), f.räknare) << f.innehåll;
}

// Two boards. Board 1 row 1 sets pair 1 against pair 2, and row 2 sets pair 3 against pair 9, the
// number handed to the scan as the blind pair.
class Skanning : public ::testing::Test {
protected:
    Skanning() {
        brickor.skapa(2);
        auto& r = brickor[1].Rader[1];
        r.Par_NS = 1;
        r.Par_ÖV = 2;
        auto& b = brickor[1].Rader[2];
        b.Par_NS = 3;
        b.Par_ÖV = 9;  // the blind pair
    }
    // Builds a scanner over the boards with blind pair 9 and the given start value, feeds it each
    // line in order and returns its counts.
    live::Resultatantal skanna(const std::vector<std::string>& rader, int16 finns = 0) {
        live::Resultatskanning s(brickor, 9, finns);
        for (const auto& r : rader) s.rad(r);
        return s.antal;
    }
    Tabell<Tävlingsbricka> brickor;
};

// FUNCTION lines are counted under the row last opened. The lone SCORENS line after the result
// list gives finns 1, and only board 1 row 1 is expected, so totalt is 1.
TEST_F(Skanning, CountsRowsByTheirFunction) {
    const auto a = skanna({"[RESULTLIST]", "[BOARD]1", "[FUNCTION]1",  // board level: no row yet
                           "[ROW]1", "[FUNCTION]3", "[SCORENS]420", "[ROW]2", "[FUNCTION]0", "[BOARD]7", "[ROW]1",
                           "[FUNCTION]8", "[BOARD]x", "[ROW]200", "[FUNCTION]5", "xfunction]3"});
    // Board 1 row 1 expected and received; row 2 against the blind pair not expected;
    // board 7 and row 200 lie outside the tables: counted, not expected; the
    // key's first character is not looked at.
    EXPECT_EQ(a.totalt, 1);
    EXPECT_EQ(a.klara, 3);
    EXPECT_EQ(a.ospelade, 1);
    EXPECT_EQ(a.blinda, 1);
    EXPECT_EQ(a.finns, 1);
}

// A SCOREEW line before the result list, and a SCORENS key with no value after it, each leave
// finns at 0. Of two HEADER lines in any case, the later one is the header.
TEST_F(Skanning, ScoresExistOnlyAfterTheLastResultList) {
    EXPECT_EQ(skanna({"[SCOREEW]50", "[RESULTLIST]"}, 0).finns, 0);
    EXPECT_EQ(skanna({"[RESULTLIST]", "[SCORENS]"}, 1).finns, 0);
    EXPECT_EQ(skanna({"[HEADER]Första", "[header]Andra"}).rubrik, "Andra");
}

// Text before "(TL:" is kept without its trailing space. When nothing comes before it, the whole
// text stands.
TEST(Rubrik, TextBeforeTheTournamentDirectorAndAFontThatFits) {
    EXPECT_EQ(live::rubriktext(w("Vårtävling (TL: 12)")), w("Vårtävling"));
    EXPECT_EQ(live::rubriktext("(TL: 12) Vår"), "(TL: 12) Vår");
    EXPECT_EQ(live::rubriktext("Kväll"), "Kväll");
    // The fake measurer grows width linearly, so 10 characters at 34.5 points measure 10 × 34.5 ×
    // 20 = 6900 and 40 at 19 points measure 15200. Each expected size follows from where the width
    // limit falls between such values.
    struct Mätare : platform::Textmätare {
        platform::Textmått mät(const std::string& t, const platform::Typsnitt& f) const override {
            return {static_cast<double>(t.size()) * f.storlek * 20, f.storlek * 20};
        }
    } m;
    // 10 characters fit at 35 points: the first size tried, 34.5, stays.
    EXPECT_EQ(live::rubrikstorlek("0123456789", {}, m), 34.5);
    // 40 characters fit below 19 points.
    EXPECT_EQ(live::rubrikstorlek(std::string(40, 'x'), {}, m), 19);
    // Never fits: stops at the smallest size.
    EXPECT_EQ(live::rubrikstorlek(std::string(5000, 'x'), {}, m), 8);
}

// Hcp_läge 7 reads "Handikapp FSB" and 1 reads "Handikapp poäng". Barometer 0 names "Barometer"
// and 1 leaves it out.
TEST(Alternativ, SummaryOfTheCompetitionsOptions) {
    // With Blindpar_nr 0 neither the blind pair nor its round rule appears, though Blindrond_regel
    // is 2. Mode "0" gives "Master-mode: Egen dator (C:)" and does not use the computer name.
    Tävlingsfil t;
    t.Hcp_läge = 7;
    t.Barometer = 0;
    t.Blindpar_nr = 0;
    t.Blindrond_regel = 2;
    EXPECT_EQ(live::alternativtext(t, "0", "X"),
              " *** Variabler: Handikapp FSB - Barometer - Master-mode: Egen dator (C:)");
    t.Hcp_läge = 1;
    t.Barometer = 1;
    t.Blindpar_nr = 13;
    t.Nivellering = t.Neuberg = t.Räkna_under_tvl = t.Medel_justeras = 1;
    EXPECT_EQ(live::alternativtext(t, "2", "SPEL"),
              w(" *** Variabler: Handikapp poäng - Blindpar:13  - Blindrond:Alltid 60% - Nivillering - Neubergs "
                "formel - Uträkning under tvl - Medel justeras - Slave-mode: \\\\SPEL"));
    // Rule 0 reads "Egen procent (60% första ronden)". Mode "1" is "Master-mode" but still names
    // the \\SPEL computer.
    t.Blindrond_regel = 0;
    t.Nivellering = t.Neuberg = t.Räkna_under_tvl = t.Medel_justeras = 0;
    EXPECT_EQ(live::alternativtext(t, "1", "SPEL"),
              w(" *** Variabler: Handikapp poäng - Blindpar:13 - Blindrond:Egen procent (60% första ronden) - "
                "Master-mode: \\\\SPEL"));
}

// The two rule sets split only on "999 slut" (end or round), "Anm:" outside the header (table line
// or header line) and a blank line (table line or round).
TEST(Kortrader, TheTwoReadersDifferOnlyInTheirRules) {
    using guide::Radslag;
    struct Fall {
        const char* rad;
        bool i_huvudet;
        Radslag tävling, platser;
    };
    for (const Fall f : {Fall{"999", false, Radslag::Slut, Radslag::Slut},
                         Fall{"999 slut", false, Radslag::Slut, Radslag::Rond},
                         Fall{"Anm:x", false, Radslag::Bord, Radslag::Huvud},
                         Fall{"Anm:x", true, Radslag::Huvud, Radslag::Huvud},
                         Fall{"", false, Radslag::Bord, Radslag::Rond},
                         Fall{"0 1N\t2", false, Radslag::Bord, Radslag::Bord},
                         Fall{"1-8\t1", false, Radslag::Rond, Radslag::Rond}}) {
        EXPECT_EQ(guide::radslag(f.rad, f.i_huvudet, guide::Tävlingsläsning), f.tävling) << f.rad;
        EXPECT_EQ(guide::radslag(f.rad, f.i_huvudet, guide::Platsläsning), f.platser) << f.rad;
    }
    // v receives the text after the colon of a key the rule set knows.
    std::string_view v;
    using guide::Huvudnyckel;
    // "brickor:" is a key only for seat reading and "Anm:" only for competition reading. For the
    // other rule set each reads as Okänd.
    EXPECT_EQ(guide::huvudnyckel("brickor:9", guide::Tävlingsläsning, v), Huvudnyckel::Okänd);
    EXPECT_EQ(guide::huvudnyckel("brickor:9", guide::Platsläsning, v), Huvudnyckel::Brickor);
    EXPECT_EQ(v, "9");
    EXPECT_EQ(guide::huvudnyckel("Anm:x", guide::Tävlingsläsning, v), Huvudnyckel::Anm);
    EXPECT_EQ(guide::huvudnyckel("Anm:x", guide::Platsläsning, v), Huvudnyckel::Okänd);
    // A pair row splits as "NS-EW TAB board".
    const guide::Rondrad p = guide::dela_rondrad("12-5\t7", false);
    EXPECT_EQ(p.nord_syd, "12");
    EXPECT_EQ(p.öst_väst, "5");
    EXPECT_EQ(p.bricka, "7");
    // With the individual flag set, the four numbers are N, S, E and W.
    const guide::Rondrad i = guide::dela_rondrad("1-2-3-4\t9", true);
    EXPECT_EQ(i.nord_syd2, "2");
    EXPECT_EQ(i.öst_väst, "3");
    EXPECT_EQ(i.öst_väst2, "4");
    // One number without a dash gives no N-S, and a row without a TAB gives no board.
    EXPECT_FALSE(guide::dela_rondrad("5\t1", false).nord_syd.has_value());
    EXPECT_FALSE(guide::dela_rondrad("1-5", false).bricka.has_value());
}

// The tests read Bordsplats by pair number, index 0 unused. The movement table has 50 entries.
class Platser : public ::testing::Test {
protected:
    Platser() { Förflyttning.skapa(50); }
    // The target refers to the fixture's own members, and the tests read the results from those
    // members afterwards.
    live::Guidemål mål() { return {Bordsplats, texter, t, Förflyttning}; }
    std::array<std::string, 101> Bordsplats;
    live::Guidetexter texter;
    Tävlingsfil t;
    Tabell<Förflyttningspost> Förflyttning;
};

// Boards 28, rounds 7 and 4 per round come from the file name. Pairs 1–3 sit E-W at tables 1–3
// against pairs 8, 7 and 6 N-S, and the middle pairs 4 and 5 share table 4.
TEST_F(Platser, GeneratedSeatingOfEightPairs) {
    live::generera_platser(8, "OBG-8-28-7-4-Autogen.txt", mål());
    for (int p : {1, 2, 3}) EXPECT_EQ(Bordsplats[p], std::to_string(p) + w(" Ö-V")) << p;
    for (int p : {8, 7, 6}) EXPECT_EQ(Bordsplats[p], std::to_string(9 - p) + " N-S") << p;
    EXPECT_EQ(Bordsplats[4], "4 N-S");
    EXPECT_EQ(Bordsplats[5], w("4 Ö-V"));
    EXPECT_EQ(t.Antal_brickor, 28);
    EXPECT_EQ(t.Antal_ronder, 7);
    EXPECT_EQ(t.Brickor_per_rond, 4);
    EXPECT_EQ(texter.brickor, "28");
    EXPECT_EQ(texter.perrond, "4");
}

TEST_F(Platser, OddCountsOfGeneratedPairs) {
    live::generera_platser(7, "OBG-7-28-7-4-Autogen.txt", mål());  // B = 4, bit 4 is "1"
    EXPECT_EQ(Bordsplats[4], w("4 Ö-V"));
    // Cleared between runs, so an empty entry shows that the five-pair run wrote nothing there.
    Bordsplats = {};
    live::generera_platser(5, "OBG-5-10-5-2-Autogen.txt", mål());  // B = 2
    EXPECT_EQ(Bordsplats[3], "");
    EXPECT_EQ(Bordsplats[1], w("1 Ö-V"));
}

// Each run's name carries 3 boards, 3 rounds and 1 board per round, checked after each seating.
TEST_F(Platser, GeneratedSeatingOfFewPairs) {
    struct Fall {
        const char* namn;
        int16 par;
        std::vector<std::string> platser;  // pairs 1, 2, 3, ...
    };
    const Fall fall[] = {
        // One table: entry 1 is empty, so the lower pair sits East-West.
        {"TwoPairs", 2, {w("1 Ö-V"), "1 N-S", ""}},
        {"ThreePairs", 3, {w("1 Ö-V"), "2 N-S", "1 N-S"}},  // B = 2: table 2 seats pair 2 twice, N-S last
        {"OnePair", 1, {"", "", ""}},                // B = 0: no table
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        Bordsplats = {};
        // The file name is built from the pair count, as "OBG-2-3-3-1-Autogen.txt".
        live::generera_platser(f.par, "OBG-" + std::to_string(f.par) + "-3-3-1-Autogen.txt", mål());
        // Entry i + 1 holds pair i + 1's seat.
        for (std::size_t i = 0; i < f.platser.size(); ++i) EXPECT_EQ(Bordsplats[i + 1], f.platser[i]) << i + 1;
        EXPECT_EQ(t.Antal_brickor, 3);
        EXPECT_EQ(t.Brickor_per_rond, 1);
    }
}

// Header keys fill the texts and the board count, and the non-numeric "x" stays as the round text.
// Reading stops at "999", so the lines after it change no seat.
TEST_F(Platser, CardLinesGiveSeatsHeaderAndMovement) {
    t.Antal_par = 6;
    t.Barometer = 0;
    int pip = 0;
    const auto kopia = live::läs_platskort(
        {"Guide:6", "brickor:9", "Ronder:x", "Anm:N-S sitter", "0 2N\t3" + w("Ö"), "1-6\t1", "", "3-6\t7",
         "Text:mitt i", "0 1N", "2-5", "4-5\t1", "999", "0 9N", "7-8\t1"},
        mål(), [&] { ++pip; });
    // The 13 lines run from "Guide:6" through "999", the blank line included.
    EXPECT_EQ(kopia.size(), 13u);  // up to and including "999"
    EXPECT_EQ(kopia.back(), "999");
    // The callback passed last fires once over the whole card.
    EXPECT_EQ(pip, 1);
    EXPECT_EQ(texter.nr, "6");
    EXPECT_EQ(texter.ronder, "x");
    EXPECT_EQ(texter.text, "mitt i");
    EXPECT_EQ(t.Antal_brickor, 9);
    EXPECT_EQ(Bordsplats[1], "1 N-S");
    EXPECT_EQ(Bordsplats[6], w("1 Ö-V"));
    // Table 2's first round line lacks the TAB: the next one gives the seats.
    EXPECT_EQ(Bordsplats[2], "");
    EXPECT_EQ(Bordsplats[4], "2 N-S");
    EXPECT_EQ(Bordsplats[5], w("2 Ö-V"));
    EXPECT_EQ(Bordsplats[7], "");
    // A blank line advances the round; the board column is always taken.
    EXPECT_EQ(Förflyttning[1].Rondplats[1].Första_bricka, 1);
    EXPECT_EQ(Förflyttning[1].Rondplats[2].Nord_syd, 0);
    EXPECT_EQ(Förflyttning[1].Rondplats[3].Nord_syd, 3);
    EXPECT_EQ(Förflyttning[1].Rondplats[3].Första_bricka, 7);
    // Table 2's "2-5" stores N-S 2 only, and "4-5\t1" in round 2 gives E-W 5 and the seats of
    // pairs 4 and 5.
    EXPECT_EQ(Förflyttning[2].Rondplats[1].Nord_syd, 2);
    EXPECT_EQ(Förflyttning[2].Rondplats[1].Öst_väst, 0);  // no TAB: E-W not stored
    EXPECT_EQ(Förflyttning[2].Rondplats[2].Öst_väst, 5);
}

// Competition type 4 seats each player at N, S, Ö or V, and an empty callback is accepted.
TEST_F(Platser, IndividualSeats) {
    t.Tävlingstyp = 4;
    t.Antal_par = 8;
    live::läs_platskort({"0 x", "1-2-3-4\t1", "0 y", "5-6-7-8\t2"}, mål(), {});
    EXPECT_EQ(Bordsplats[1], "1 N");
    EXPECT_EQ(Bordsplats[2], "1 S");
    EXPECT_EQ(Bordsplats[3], w("1 Ö"));
    EXPECT_EQ(Bordsplats[4], "1 V");
    EXPECT_EQ(Bordsplats[8], "2 V");
    // In a four-number row the first E-W player goes to Öst_väst: 7 from "5-6-7-8".
    EXPECT_EQ(Förflyttning[2].Rondplats[1].Öst_väst, 7);
}

}  // namespace
