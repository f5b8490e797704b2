// The board progress counted from the movement and the result rows.
#include <gtest/gtest.h>

#include "data/Data.h"
#include "screens/board_progress.h"
#include "support/test_host.h"

using namespace skärm;

namespace {

// Two tables, two rounds of two boards. Round 1: table 1 pairs 1-2 boards 1-2,
// table 2 pairs 3-4 boards 3-4; round 2: table 1 pairs 1-3 boards 3-4, table 2
// pairs 4-2 boards 1-2. Each board has rows for its two tables.
struct Tävling : ::testing::Test {
    TestHost host;
    Data d;
    Tävlingsfil& t = d.tävlingsfil;

    Tävling() {
        d.Rensa_Allt();
        t.Antal_par = 4;
        t.Antal_ronder = 2;
        t.Brickor_per_rond = 2;
        t.Resultat_per_bricka = 2;
        sätt(1, 1, 1, 2, 1);
        sätt(2, 1, 3, 4, 3);
        sätt(1, 2, 1, 3, 3);
        sätt(2, 2, 4, 2, 1);
        rad(1, 1, 1, 2, 0);
        rad(2, 1, 1, 2, 0);
        rad(3, 1, 3, 4, 0);
        rad(4, 1, 3, 4, 0);
        rad(3, 2, 1, 3, 0);
        rad(4, 2, 1, 3, 0);
        rad(1, 2, 4, 2, 0);
        rad(2, 2, 4, 2, 0);
    }
    void sätt(int bord, int rond, int ns, int öv, int första) {
        auto& p = d.Förflyttning[bord].Rondplats[rond];
        p.Nord_syd = static_cast<int16>(ns);
        p.Öst_väst = static_cast<int16>(öv);
        p.Första_bricka = static_cast<int16>(första);
    }
    void rad(int bricka, int r, int ns, int öv, int typ) {
        auto& rr = d.Bricktabell[bricka].Rader[r];
        rr.Par_NS = static_cast<int16>(ns);
        rr.Par_ÖV = static_cast<int16>(öv);
        rr.Resultattyp = static_cast<int16>(typ);
    }
};

}  // namespace

TEST_F(Tävling, CountsInAndOutstandingPerSlotAndRound) {
    rad(1, 1, 1, 2, 3);  // round 1, table 1, board 1 in
    rad(2, 1, 2, 1, 8);  // board 2 in: pairs the other way round, a blind row
    rad(3, 1, 3, 4, 1);  // table 2, board 3: type 1 is outstanding
    rad(4, 1, 3, 4, 2);  // board 4: type 2 too
    const Brickläge b = räkna_brickläge(d, 24, 1);
    EXPECT_EQ(b.Resultat_inne[0][1], 1);
    EXPECT_EQ(b.Resultat_inne[1][1], 1);
    EXPECT_EQ(b.Resultat_kvar[0][1], 1);
    EXPECT_EQ(b.Resultat_kvar[1][1], 1);
    EXPECT_EQ(b.Resultat_kvar[0][2], 2);
    EXPECT_EQ(b.Resultat_kvar[1][2], 2);
    EXPECT_EQ(b.Resultat_inne[0][2], 0);
    EXPECT_EQ(b.Bord_kvar[1], 0);
    EXPECT_EQ(b.Bord_kvar[2], 1);
    EXPECT_EQ(b.Bord_kvar.övre(), 45);
}

TEST_F(Tävling, OnlyTheFirstMatchingRowOfABoardDecides) {
    rad(1, 1, 1, 2, 0);
    rad(1, 2, 2, 1, 3);  // a later row with the same pairs: not looked at
    const Brickläge b = räkna_brickläge(d, 24, 2);
    EXPECT_EQ(b.Resultat_kvar[0][1], 2);  // table 1's board 1 and table 2's board 3
    EXPECT_EQ(b.Resultat_inne[0][1], 0);
}

TEST_F(Tävling, BoardsOutsideTheGuideCardAndAnIdleClockAreNotCounted) {
    const Brickläge b = räkna_brickläge(d, 2, 0);  // boards 1..2 only; clock idle
    EXPECT_EQ(b.Resultat_kvar[0][1], 1);  // table 1's board 1; table 2's board 3 is out of range
    EXPECT_EQ(b.Resultat_kvar[0][2], 1);  // round 2: table 2 plays board 1
    for (int t = 0; t <= 45; ++t) EXPECT_EQ(b.Bord_kvar[t], 0) << t;
}

TEST_F(Tävling, NoRoundsOrNoTablesCountNothing) {
    for (auto [ronder, par] : {std::pair{0, 4}, {2, 1}}) {
        t.Antal_ronder = static_cast<int16>(ronder);
        t.Antal_par = static_cast<int16>(par);
        const Brickläge b = räkna_brickläge(d, 24, 1);
        for (int j = 0; j <= 100; ++j)
            for (int r = 0; r <= 100; ++r) {
                ASSERT_EQ(b.Resultat_inne[j][r], 0);
                ASSERT_EQ(b.Resultat_kvar[j][r], 0);
            }
    }
}

TEST_F(Tävling, AnEmptyMovementEntryMatchesRowsOfPairsZero) {
    // Table 3 of 6 pairs has no entry in round 1: board 0 + slot, rows with pairs 0-0.
    t.Antal_par = 6;
    t.Resultat_per_bricka = 3;
    rad(1, 3, 0, 0, 0);
    const Brickläge b = räkna_brickläge(d, 24, 1);
    // Slot 1 of round 1: board 2 at table 1, board 4 at table 2, and board 1 at
    // table 3 through its empty entry.
    EXPECT_EQ(b.Resultat_kvar[1][1], 3);
    EXPECT_EQ(b.Resultat_kvar[0][1], 2);  // board 0 of the empty entry is not counted
    EXPECT_EQ(b.Bord_kvar[3], 1);
}

TEST_F(Tävling, ManyTablesStopAtWhatTheMovementHolds) {
    t.Antal_par = 200;  // 100 tables, a movement of 50
    EXPECT_NO_THROW(räkna_brickläge(d, 24, 1));
    EXPECT_EQ(d.Felräknare, 0);
}

TEST(Deltagare, IndividualFormsCountFourPlayersPerRow) {
    TestHost host;
    Data d;
    d.tävlingsfil.Antal_par = 9;
    for (auto [typ, rader, väntat] : {std::tuple{4, 7, 28}, {6, 7, 28}, {4, 0, 9}, {3, 7, 9}}) {
        d.tävlingsfil.Tävlingstyp = static_cast<int16>(typ);
        d.tävlingsfil.Resultat_per_bricka = static_cast<int16>(rader);
        EXPECT_EQ(antal_deltagare(d), väntat) << typ << " " << rader;
    }
}
