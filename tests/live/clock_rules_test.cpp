// The round clock's step without a window: a whole evening second by second,
// the break round, the early end of a round, the last round's completion, the
// texts of the faces and the faults the clock must ride out.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "live/clock_sim.h"
#include "platform/text.h"

using klocka::Etikett;
using platform::w;

namespace {

// ---- The evening -------------------------------------------------------------------------

struct Avstämning {
    int steg;
    int läge;
    long tid;
    int rond;
    std::string Tidtagare;
    std::string Rondtext;  // UTF-8
};

// Default times, 3 boards per round (1350 s a round), a 7-round guide card
// (break after round 4), started by the start list with 120 s to the tables and
// no results coming in.
TEST(Klockkväll, RunsTheDefaultEveningFromTheTablesToIdle) {
    Klocksim k(7, 3);
    k.in.nu = {2026, 12, 14, 20, 15, 0, 0};
    k.till_bords();

    const std::vector<Avstämning> tabell = {
        {1, 1, 119, 0, "Till bords", "2:00"},
        {120, 1, 0, 0, "Till bords", "0:01"},
        {121, 2, 1350, 1, "", ""},
        {122, 2, 1349, 1, "22:29", "Rond 1"},
        {241, 2, 1230, 1, "20:30", "Rond 1"},
        {242, 2, 1229, 1, "20:29", ""},
        {1410, 2, 61, 1, "1:01", ""},
        {1411, 3, 60, 1, "1:00", ""},
        {1412, 3, 59, 1, "0:59", "OBS!"},
        {1470, 3, 1, 1, "0:01", "OBS!"},
        {1471, 4, 60, 2, "1:00", ""},
        {1472, 4, 59, 2, "0:59", "Byte"},
        {1530, 4, 1, 2, "0:01", "Byte"},
        {1531, 2, 1350, 2, "22:30", ""},
        {1532, 2, 1349, 2, "22:29", "Rond 2"},
        {4351, 2, 1350, 4, "22:30", ""},
        {5581, 2, 120, 4, "2:00", ""},
        {5582, 2, 119, 4, "1:59", "Strax café"},
        {5641, 2, 60, 4, "1:00", "Strax café"},
        {5700, 2, 1, 4, "0:01", "Strax café"},
        {5701, 5, 1200, 5, "20:00", ""},
        {5702, 5, 1199, 5, "19:59", "Café-tid"},
        {5731, 5, 1170, 5, "19:30", "Café-tid"},
        {6891, 5, 10, 5, "0:10", "Café-tid"},
        {6892, 5, 9, 5, "0:09", "Strax spel"},
        {6900, 5, 1, 5, "0:01", "Strax spel"},
        {6901, 2, 1350, 5, "22:30", ""},
        {6902, 2, 1349, 5, "22:29", "Rond 5"},
        {9661, 4, 60, 7, "1:00", ""},
        {9662, 4, 59, 7, "0:59", "Sista ronden"},
        {9721, 2, 1350, 7, "22:30", ""},
        {11070, 3, 1, 7, "0:01", "OBS!"},
        {11071, 0, 0, 7, "0:00", ""},
        {11072, 0, 0, 7, "20:15", "14 Dec"},
    };
    // Every change of state, and every frame the clock asks for.
    const std::vector<std::pair<int, int>> övergångar = {
        {121, 2},  {1411, 3}, {1471, 4}, {1531, 2}, {2821, 3}, {2881, 4}, {2941, 2},
        {4231, 3}, {4291, 4}, {4351, 2}, {5701, 5}, {6901, 2}, {8191, 3}, {8251, 4},
        {8311, 2}, {9601, 3}, {9661, 4}, {9721, 2}, {11011, 3}, {11071, 0},
    };
    std::map<int, std::vector<int>> ramar_väntade = {{121, {2}}, {5731, {1}}, {11071, {1}}};
    for (int n = 6892; n <= 6901; ++n) ramar_väntade[n] = {2};

    std::vector<std::pair<int, int>> sedda;
    std::map<int, std::vector<int>> ramar;
    std::size_t nästa = 0;
    int läge = k.v.Klockläge;
    for (int n = 1; n <= 11080; ++n) {
        k.steg();
        if (k.v.Klockläge != läge) sedda.emplace_back(n, k.v.Klockläge);
        läge = k.v.Klockläge;
        if (!k.frame_show.empty()) ramar[n] = k.frame_show;
        if (nästa < tabell.size() && tabell[nästa].steg == n) {
            const Avstämning& a = tabell[nästa++];
            SCOPED_TRACE("step " + std::to_string(n));
            EXPECT_EQ(k.v.Klockläge, a.läge);
            EXPECT_EQ(k.tid(), a.tid);
            EXPECT_EQ(k.v.Aktuell_rond, a.rond);
            EXPECT_EQ(k.text[Etikett::Tidtagare], w(a.Tidtagare));
            EXPECT_EQ(k.text[Etikett::Rondtext], w(a.Rondtext));
        }
    }
    EXPECT_EQ(nästa, tabell.size());
    EXPECT_EQ(sedda, övergångar);
    EXPECT_EQ(ramar, ramar_väntade);
    EXPECT_EQ(k.prisutdelningar, 0);
    EXPECT_EQ(k.data.Felräknare, 0);
}

// ---- The break round --------------------------------------------------------------------

struct Pausfall {
    const char* namn;
    const char* guide;
    int autopaus;
    int paus_rond;  // Paus_rond setting
    int väntad;
};

void PrintTo(const Pausfall& f, std::ostream* os) { *os << f.namn; }

class Pausrond : public ::testing::TestWithParam<Pausfall> {};

TEST_P(Pausrond, IsHalfTheCardRoundedUpOrTheSetting) {
    const Pausfall& f = GetParam();
    Klocksim k;
    k.s.Autopaus = static_cast<int16>(f.autopaus);
    k.s.Paus_rond = static_cast<int16>(f.paus_rond);
    EXPECT_EQ(klocka::pausrond(k.s, f.guide), f.väntad);

    // Ending each round in turn: only the break round has no warning, and the
    // break follows it (without a card every round ends the evening).
    k.in.Guide_Ronder = f.guide;
    const long ronder = klocka::guideronder(f.guide);
    for (int r = 1; r < (ronder > 0 ? ronder : 9); ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        k.v = {klocka::Spelar, "61", static_cast<int16>(r)};
        k.steg();
        EXPECT_EQ(k.v.Klockläge, r == f.väntad ? klocka::Spelar : klocka::Varning);
        k.v = {klocka::Spelar, "1", static_cast<int16>(r)};
        k.steg();
        if (ronder == 0) {
            EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
            continue;
        }
        EXPECT_EQ(k.v.Aktuell_rond, r + 1);
        EXPECT_EQ(k.v.Klockläge, r == f.väntad ? klocka::Café : klocka::Byte);
        EXPECT_EQ(k.tid(), r == f.väntad ? 20 * 60 : 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Klocka, Pausrond,
                         ::testing::Values(Pausfall{"FiveRounds", "5", 1, 6, 3}, Pausfall{"SixRounds", "6", 1, 6, 3},
                                           Pausfall{"SevenRounds", "7", 1, 6, 4},
                                           Pausfall{"AutopausOff", "7", 0, 2, 2},
                                           Pausfall{"NoCard", "", 1, 6, 6}),
                         [](const auto& i) { return std::string(i.param.namn); });

// ---- Results and the early end -----------------------------------------------------------

// Round 2 of 7 playing with 3 boards a round, two tables on each board; the
// later rounds are still to be played.
Klocksim rond_två() {
    Klocksim k(7, 3);
    k.in.Resultat_klara = 10;
    k.v = {klocka::Spelar, "800", 2};
    for (int b = 0; b < 3; ++b)
        for (int r = 2; r <= 7; ++r) k.kvar[b][r] = 2;
    return k;
}

TEST(Klockresultat, ARoundEndsEarlyWhenItsLastResultsComeIn) {
    Klocksim k = rond_två();
    k.steg();
    EXPECT_EQ(k.text[Etikett::Text_Antal], "Resultat kvar: 2+2+2");
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini3], "Kvar: 2+2+2");
    EXPECT_EQ(k.tid(), 799);

    // Two boards done, one result missing on the last board, at table 5.
    k.kvar[0][2] = 0;
    k.kvar[1][2] = 0;
    k.kvar[2][2] = 1;
    k.bord[5] = 1;
    k.steg();
    EXPECT_EQ(k.text[Etikett::Text_Antal], "Bord nummer 5 kvar");
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini3], "Bord 5 kvar");
    EXPECT_EQ(k.tid(), 1);  // at most Pair (2) outstanding on the one open board
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Byte);
    EXPECT_EQ(k.v.Aktuell_rond, 3);
    EXPECT_EQ(k.tid(), 60);
}

TEST(Klockresultat, AllResultsInEndTheRoundOnlyWhenRondslutIsOn) {
    for (int rondslut : {1, 0}) {
        SCOPED_TRACE(rondslut);
        Klocksim k = rond_två();
        k.s.Auto_Rondslut = static_cast<int16>(rondslut);
        for (int b = 0; b < 3; ++b) k.kvar[b][2] = 0;
        k.steg();
        EXPECT_EQ(k.text[Etikett::Text_Antal], w("Alla resultat klara på ronden"));
        EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
        EXPECT_EQ(k.tid(), rondslut ? 1 : 799);
    }
}

TEST(Klockresultat, TwoOpenBoardsNeverEndARoundEarly) {
    Klocksim k = rond_två();
    k.kvar[0][2] = 0;
    k.kvar[1][2] = 1;
    k.kvar[2][2] = 1;
    k.steg();
    EXPECT_EQ(k.text[Etikett::Text_Antal], "Resultat kvar: 1+1");
    EXPECT_EQ(k.tid(), 799);
}

TEST(Klockresultat, NoResultAtAllSaysSoAndEndsNothing) {
    Klocksim k = rond_två();
    k.in.Resultat_klara = 0;
    for (int b = 0; b < 3; ++b) k.kvar[b][2] = 0;
    k.steg();
    EXPECT_EQ(k.text[Etikett::Text_Antal], "Inga resultat klara");
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini3], "Inga resultat");
    EXPECT_EQ(k.tid(), 799);
}

// Without boards per round the grids cannot tell one round's boards: the clock
// counts each round down by its time instead of ending every round at once, the
// results line follows the results all the same, and the last round, once its
// time has run out, brings the prize-giving screen.
TEST(Klockresultat, WithoutBoardsPerRoundRoundsRunTheirTimeAndTheLastBringsThePrizeGiving) {
    Klocksim k(7, 0);
    k.in.Resultat_kvar = nullptr;  // no rebuild has made the grids yet
    k.v = {klocka::Spelar, "800", 2};
    k.steg();
    EXPECT_EQ(k.tid(), 799);
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.text[klocka::Etikett::Text_Antal], "Inga resultat klara");  // none in yet

    k.in.Resultat_klara = 10;
    k.steg();
    EXPECT_EQ(k.tid(), 798);
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.text[klocka::Etikett::Text_Antal], platform::w("Alla resultat klara på ronden"));
    EXPECT_EQ(k.förgrund[klocka::Etikett::Text_Antal], "&H00C000");
    EXPECT_EQ(k.text[klocka::Etikett::Tidtagare_Mini3], "");
    // The round time is twice the time per board then.
    k.v = {klocka::Byte, "1", 3};
    k.steg();
    EXPECT_EQ(k.tid(), 900);

    // The last round runs its whole time, then the evening ends with the
    // prize-giving screen.
    k.v = {klocka::Spelar, "20", 7};
    for (int i = 0; i < 19; ++i) k.steg();
    EXPECT_EQ(k.tid(), 1);
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.prisutdelningar, 0);
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
    EXPECT_EQ(k.prisutdelningar, 1);
    EXPECT_EQ(k.reklam_av, 1);
    EXPECT_EQ(k.ram, 1);
    k.steg();  // idle: no second prize-giving
    EXPECT_EQ(k.prisutdelningar, 1);
}

TEST(Klockresultat, TheLastRoundCompleteGoesIdleAndBringsUpThePrizeGiving) {
    Klocksim k(7, 3);
    k.in.Resultat_klara = 50;
    k.v = {klocka::Spelar, "500", 7};
    k.kvar[1][7] = 1;
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);  // one result missing: the last round waits
    EXPECT_EQ(k.tid(), 499);

    k.kvar[1][7] = 0;
    const auto a = k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
    EXPECT_EQ(k.tid(), 1);
    EXPECT_EQ(k.frame_show, std::vector<int>{1});
    EXPECT_EQ(k.prisutdelningar, 1);
    EXPECT_EQ(k.reklam_av, 1);
    EXPECT_EQ(k.Prisutdelning_ram, 1);
    // The clock frame hidden and the picture frame shown before the prize-giving.
    using T = klocka::Åtgärd::Typ;
    std::vector<klocka::Åtgärd> ramar;
    for (const auto& x : a)
        if (x.typ == T::Ram || x.typ == T::Prisutdelning) ramar.push_back(x);
    ASSERT_EQ(ramar.size(), 3u);
    EXPECT_EQ(ramar[0], (klocka::Åtgärd{T::Ram, Etikett::Tidtagare, {}, 2, false}));
    EXPECT_EQ(ramar[1], (klocka::Åtgärd{T::Ram, Etikett::Tidtagare, {}, 3, true}));
    EXPECT_EQ(ramar[2].typ, T::Prisutdelning);

    // Idle from then on; the prize-giving screen is not brought up twice.
    k.steg();
    k.steg();
    EXPECT_EQ(k.prisutdelningar, 1);
    EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
}

TEST(Klockresultat, TheLastRoundCompleteWithFewSecondsLeftEndsOnTheNextStep) {
    Klocksim k(7, 3);
    k.in.Resultat_klara = 50;
    k.s.Auto_Frispel = 0;
    k.v = {klocka::Varning, "4", 7};
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Varning);
    EXPECT_EQ(k.tid(), 1);
    EXPECT_EQ(k.prisutdelningar, 0);
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
    EXPECT_EQ(k.frame_show, std::vector<int>{1});
}

TEST(Klockresultat, ASingleOpenBoardInTheLastRoundDoesNotEndIt) {
    Klocksim k(7, 3);
    k.in.Resultat_klara = 50;
    k.v = {klocka::Spelar, "500", 7};
    k.kvar[2][7] = 1;
    k.steg();
    EXPECT_EQ(k.tid(), 499);
}

// ---- Texts of the results line --------------------------------------------------------------

struct Resultattext {
    const char* namn;
    std::vector<int> kvar;   // outstanding per board of the round
    std::vector<int> bord;   // flagged tables
    std::string Text_Antal;
    std::string Mini3;
};

void PrintTo(const Resultattext& f, std::ostream* os) { *os << f.namn; }

class Resultatrad : public ::testing::TestWithParam<Resultattext> {};

TEST_P(Resultatrad, NamesTheTablesOrBoardsLeft) {
    const Resultattext& f = GetParam();
    Klocksim k(7, static_cast<int>(f.kvar.size()));
    k.in.Resultat_klara = 1;
    k.v = {klocka::Spelar, "800", 7};
    for (std::size_t b = 0; b < f.kvar.size(); ++b) k.kvar[static_cast<int>(b)][7] = static_cast<int16>(f.kvar[b]);
    for (int t : f.bord) k.bord[t] = 1;
    k.steg();
    EXPECT_EQ(k.text[Etikett::Text_Antal], f.Text_Antal);
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini3], f.Mini3);
    EXPECT_EQ(k.förgrund[Etikett::Text_Antal], "&H00C000");
}

INSTANTIATE_TEST_SUITE_P(
    Klocka, Resultatrad,
    ::testing::Values(
        Resultattext{"OneTable", {0, 1, 0}, {12}, "Bord nummer 12 kvar", "Bord 12 kvar"},
        Resultattext{"OneResultTwoFlaggedHighestWins", {1, 0}, {3, 9}, "Bord nummer 9 kvar", "Bord 9 kvar"},
        Resultattext{"TwoTables", {0, 2}, {3, 7}, "Bord 3 och 7 kvar", "Bord 3 och 7 kvar"},
        Resultattext{"TwoTablesAbove30", {2}, {31, 40}, "Bord kvar", "Bord kvar"},
        Resultattext{"ThreeTables", {3, 0}, {2, 5, 9}, "3 bord kvar:  2 5 9", "3 bord kvar"},
        Resultattext{"SevenTables", {7}, {}, "Resultat kvar: 7", "Kvar: 7"},
        Resultattext{"TwoBoards", {2, 0, 3}, {1}, "Resultat kvar: 2+3", "Kvar: 2+3"}),
    [](const auto& i) { return std::string(i.param.namn); });

// ---- Rounds and seconds the clock must ride out ---------------------------------------------

TEST(Klockfel, TidThatIsNotANumberKeepsTheStateAndIsReportedOnce) {
    Klocksim k = rond_två();
    k.v.Tid = "abc";
    for (int i = 0; i < 3; ++i) k.steg();
    EXPECT_EQ(k.data.Felräknare, 1);
    EXPECT_EQ(k.v.Tid, "abc");
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.v.Aktuell_rond, 2);

    k.v.Tid = "100";
    k.steg();
    EXPECT_EQ(k.tid(), 99);
    // A new bad spell is a new report.
    for (const char* t : {"", "12,5", "1e3"}) {
        k.v.Tid = t;
        k.steg();
        k.v.Tid = "100";
        k.steg();
    }
    EXPECT_EQ(k.data.Felräknare, 4);
    // The idle clock does not read it.
    k.v = {klocka::Vilar, "x", 0};
    k.steg();
    EXPECT_EQ(k.data.Felräknare, 4);
}

TEST(Klockfel, ARoundOutsideTheGridsIsNoErrorAndEndsNothingEarly) {
    Klocksim k(150, 3);
    k.in.Resultat_klara = 5;
    for (int16 r : {int16(101), int16(150), int16(-3)}) {
        k.v = {klocka::Spelar, "800", r};
        k.steg();
        EXPECT_EQ(k.tid(), 799) << r;
    }
    // A card of more than 100 rounds plays on past round 100.
    k.v = {klocka::Varning, "1", 100};
    k.steg();
    EXPECT_EQ(k.v.Aktuell_rond, 101);
    EXPECT_EQ(k.v.Klockläge, klocka::Byte);
    EXPECT_EQ(k.data.Felräknare, 0);
}

TEST(Klockfel, ARoundTimeBeyond16BitsIsReportedAndTidKept) {
    Klocksim k(7, 100);
    k.s.Tid_rond = 400;  // 40000 s
    k.v = {klocka::Byte, "1", 3};
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.tid(), 0);
    EXPECT_GE(k.data.Felräknare, 1);
}

// The clock works the round's and the break's times out every second: one that
// cannot be had (a card of 32767 boards a round, a break of 600 minutes) is
// reported once while it lasts, so a whole evening never fills the error report.
TEST(Klockfel, TimesBeyond16BitsAreReportedOnceWhileTheyLast) {
    Klocksim k(7, 32767);
    k.v = {klocka::Spelar, "5000", 1};
    for (int i = 0; i < 600; ++i) k.steg();
    EXPECT_EQ(k.data.Felräknare, 1);
    EXPECT_EQ(k.tid(), 4400);
    // The count fits again for a while, then overflows again: a new report.
    k.in.Brickor_per_rond = 3;
    k.steg();
    k.in.Brickor_per_rond = 32767;
    for (int i = 0; i < 10; ++i) k.steg();
    EXPECT_EQ(k.data.Felräknare, 2);

    Klocksim c(7, 3);
    c.s.Tid_paus = 600;  // 36000 s
    c.v = {klocka::Café, "3000", 4};
    for (int i = 0; i < 600; ++i) c.steg();
    EXPECT_EQ(c.data.Felräknare, 1);
    EXPECT_EQ(c.tid(), 2400);
}

TEST(Klockfel, AnUnknownStateRunsAsTheCoffeeBreak) {
    for (int16 läge : {int16(6), int16(7), int16(9)}) {
        Klocksim k;
        k.v = {läge, "100", 5};
        k.steg();
        EXPECT_EQ(k.text[Etikett::Rondtext], w("Café-tid")) << läge;
        EXPECT_EQ(k.tid(), 99);
    }
}

TEST(Klockfel, ABreakOfNoMinutesLastsOneStep) {
    Klocksim k(7, 3);
    k.s.Tid_paus = 0;
    k.v = {klocka::Spelar, "1", 4};
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Café);
    EXPECT_EQ(k.tid(), 0);
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Spelar);
    EXPECT_EQ(k.tid(), 1350);
}

// ---- Other rules of the playing state ---------------------------------------------------------

TEST(Klockregler, VisasistaFiresOnlyWhenSetAboveTheWarning) {
    Klocksim k(7, 3);
    k.v = {klocka::Spelar, "100", 7};
    for (int i = 0; i < 70; ++i) k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Varning);  // at 30 s left the warning runs already

    Klocksim k2(7, 3);
    k2.s.Tid_Visasista = 90;
    k2.v = {klocka::Spelar, "100", 7};
    for (int i = 0; i < 10; ++i) k2.steg();
    EXPECT_EQ(k2.v.Klockläge, klocka::Vilar);
    EXPECT_EQ(k2.tid(), 90);
    EXPECT_EQ(k2.frame_show, std::vector<int>{1});
}

TEST(Klockregler, WithoutAGuideCardTheFirstRoundToEndSendsTheClockIdle) {
    Klocksim k(0, 3);
    k.v = {klocka::Varning, "1", 1};
    k.steg();
    EXPECT_EQ(k.v.Klockläge, klocka::Vilar);
    EXPECT_EQ(k.frame_show, std::vector<int>{1});
}

TEST(Klockregler, VisaresShowsTheMainPageAndTheChangeoverBringsTheClockBack) {
    Klocksim k(7, 3);
    k.s.Auto_Visares = 1;
    k.v = {klocka::Spelar, "121", 2};
    k.steg();
    EXPECT_EQ(k.frame_show, std::vector<int>{1});
    k.v = {klocka::Byte, "1", 3};
    k.steg();
    EXPECT_EQ(k.frame_show, std::vector<int>{2});
}

TEST(Klockregler, ThePauseShowsTheFrozenTimeAndDoesNotCount) {
    Klocksim k;
    k.v = {klocka::Paus, "754", 3};
    k.steg();
    k.steg();
    EXPECT_EQ(k.tid(), 754);
    EXPECT_EQ(k.text[Etikett::Tidtagare], "Paus");
    EXPECT_EQ(k.text[Etikett::Rondtext], "12:34");
    EXPECT_EQ(k.förgrund[Etikett::Rondtext], "&H404040");
}

TEST(Klockregler, TheWarningBlinksOncePerSecond) {
    Klocksim k;
    k.v = {klocka::Varning, "40", 2};
    k.steg();  // 39: alarm colours
    EXPECT_EQ(k.bakgrund[Etikett::Klockram], "&H000080");
    EXPECT_EQ(k.förgrund[Etikett::Tidtagare], "&Hffffff");
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini2], "OBS!");
    k.steg();  // 38: plain colours
    EXPECT_EQ(k.bakgrund[Etikett::Klockram], "&h000000");
    EXPECT_EQ(k.förgrund[Etikett::Tidtagare], "&h000080");
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini2], " ");
}

// ---- The idle face ---------------------------------------------------------------------------

struct Vilofall {
    const char* namn;
    int sekunder_till_start;  // negative: since the start
    std::string Tidtagare;
    std::string Rondtext;
    std::string Mini2;
    std::string färg;  // Tidtagare's fore colour
};

void PrintTo(const Vilofall& f, std::ostream* os) { *os << f.namn; }

class Viloläge : public ::testing::TestWithParam<Vilofall> {};

// A competition on Monday at 18:30 (entry 1) and Thursday at 19:00 (entry 2).
TEST_P(Viloläge, CountsToTheNextCompetitionOrShowsTheWallClock) {
    const Vilofall& f = GetParam();
    Klocksim k;
    k.schema[1] = {18 * 3600 + 30 * 60, 2};
    k.schema[2] = {3 * 86400 + 19 * 3600, 0};
    const std::int64_t nu = 18 * 3600 + 30 * 60 - f.sekunder_till_start;
    k.in.nu = {2026, 12, 14, static_cast<int>(nu / 3600), static_cast<int>(nu / 60 % 60), static_cast<int>(nu % 60), 0};
    k.steg();
    EXPECT_EQ(k.text[Etikett::Tidtagare], f.Tidtagare);
    EXPECT_EQ(k.text[Etikett::Rondtext], f.Rondtext);
    EXPECT_EQ(k.text[Etikett::Tidtagare_Mini2], f.Mini2);
    EXPECT_EQ(k.förgrund[Etikett::Tidtagare], f.färg);
    EXPECT_EQ(k.SHOW_Funktion, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Klocka, Viloläge,
    ::testing::Values(Vilofall{"SixtyOneMinutesBefore", 61 * 60, "17:29", "14 Dec", "17:29", "&HFF0000"},
                      Vilofall{"SixtyMinutesBefore", 60 * 60, "60", "0", "00", "&H008000"},
                      Vilofall{"TwelveMinutesBefore", 12 * 60 + 5, "12", "5", "05", "&H008000"},
                      Vilofall{"LastMinute", 42, "42", "", "", "&H008000"},
                      Vilofall{"AtTheStart", 0, "", "", "", "&H008000"},
                      Vilofall{"FiveMinutesLate", -5 * 60 - 3, "5", "3", "03", "&H000080"},
                      Vilofall{"AnHourLate", -60 * 60 - 59, "60", "59", "59", "&H000080"},
                      Vilofall{"MoreThanAnHourLate", -61 * 60, "19:31", "14 Dec", "19:31", "&HFF0000"}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST(Klockvila, TwoHoursAfterTheStartTheNextEntryCounts) {
    Klocksim k;
    k.schema[1] = {18 * 3600, 2};
    k.schema[2] = {18 * 3600 + 7200 + 1800, 3};
    k.in.nu = {2026, 12, 14, 20, 0, 1, 0};  // Monday, 2 h 1 s after entry 1
    k.steg();
    EXPECT_EQ(k.SHOW_Funktion, 3);
    EXPECT_EQ(k.text[Etikett::Tidtagare], "29");
}

TEST(Klockvila, AnEmptyScheduleCountsFromMidnightInMondaysFirstHour) {
    Klocksim k;
    k.in.nu = {2026, 12, 14, 0, 30, 15, 0};
    k.steg();
    EXPECT_EQ(k.text[Etikett::Tidtagare], "30");
    EXPECT_EQ(k.förgrund[Etikett::Tidtagare], "&H000080");
    k.in.nu = {2026, 12, 20, 23, 5, 0, 0};  // Sunday night: the wall clock
    k.steg();
    EXPECT_EQ(k.text[Etikett::Tidtagare], "23:05");
    EXPECT_EQ(k.text[Etikett::Text_Antal], "Bridgeklubben");
}

TEST(Klockvila, AFullScheduleStopsAtItsLastEntry) {
    Klocksim k;
    for (int i = 1; i <= 100; ++i) k.schema[i] = {i * 60, static_cast<int16>(i % 3 + 1)};
    k.in.nu = {2026, 12, 17, 12, 0, 0, 0};  // Thursday: every entry passed
    k.steg();
    EXPECT_EQ(k.data.Felräknare, 0);
    EXPECT_EQ(k.SHOW_Funktion, 2);  // entry 100's code
    EXPECT_EQ(k.text[Etikett::Tidtagare], "12:00");
}

TEST(Klockvila, RotatesTheRegistrationPromptsWhileNoEntryIsMade) {
    Klocksim k;
    k.s.Auto_Namn = 1;
    k.s.Auto_Parbort = 1;
    std::vector<std::string> rader;
    for (int s = 0; s < 10; ++s) {
        k.in.nu = {2026, 12, 14, 12, 0, s, 0};
        k.steg();
        rader.push_back(k.text[Etikett::text_rad]);
    }
    const std::string a = w("Välkommen att mata in par till tävlingen!");
    const std::string b = w("Här kan Ni anmäla Ert par till tävlingen!");
    const std::string c = w("Börja med en bokstav (eller en siffra)!");
    EXPECT_EQ(rader, (std::vector<std::string>{a, a, a, a, b, b, b, c, c, c}));
    EXPECT_TRUE(k.key_preview);
    EXPECT_TRUE(k.synlig[Etikett::Frame_delete]);

    // A named guide card, SHOW code 4 or Auto_Namn 0: no prompts.
    for (int fall = 0; fall < 3; ++fall) {
        Klocksim q;
        q.s.Auto_Namn = fall == 2 ? 0 : 1;
        if (fall == 0) q.in.Guidenamn = "howell";
        if (fall == 1) q.schema[1] = {24 * 3600, 4};
        q.in.nu = {2026, 12, 14, 12, 0, 0, 0};
        q.steg();
        EXPECT_EQ(q.text[Etikett::text_rad], "") << fall;
        EXPECT_FALSE(q.key_preview) << fall;
    }
}

}  // namespace
