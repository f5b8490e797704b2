// Ranking of the nine columns, the tie-break and the cross-reference.
#include <gtest/gtest.h>

#include <vector>

#include "competition.h"

namespace {

using Ranking = Tävling;

std::vector<int> ordning(const Data& d, int kolumn) {
    std::vector<int> v;
    for (int i = 1; i <= d.tävlingsfil.Antal_par; ++i) v.push_back(d.Placeringstabell(kolumn, i));
    return v;
}

std::vector<int> korsreferens(const Data& d, int kolumn) {
    std::vector<int> v;
    for (int i = 1; i <= d.tävlingsfil.Antal_par; ++i) v.push_back(d.Placeringskorsreferens(kolumn, i));
    return v;
}

// Pairs 3 and 7 have 14 each; 3 beats 7 on board 1, 7 beats 3 on boards 2 and 3.
// Pairs 2 and 4 have 6 each. Pair 9 has played no board.
TEST_F(Ranking, TiesAreBrokenOnlyWhenEveryBoardIsFinished) {
    läs_och_räkna("ties");
    EXPECT_EQ(ordning(d, 2), (std::vector<int>{8, 7, 3, 6, 2, 4, 5, 1, 9}));
    EXPECT_EQ(par(7).Särskiljning[2], 4);
    EXPECT_EQ(par(3).Särskiljning[2], 2);
    EXPECT_EQ(par(2).Särskiljning[2], 6);
    EXPECT_EQ(par(4).Särskiljning[2], 0);
    EXPECT_EQ(par(8).Särskiljning[2], 0);  // in no tie group

    läs("ties");
    t.Räkna_under_tvl = 1;
    d.Bricktabell[3].Brickstatus = 0;
    räkna();
    // Board 3 scored but not finished: tied pairs stand in pair order.
    EXPECT_EQ(ordning(d, 2), (std::vector<int>{8, 3, 7, 6, 2, 4, 5, 1, 9}));
    EXPECT_EQ(par(7).Särskiljning[2], 0);
    EXPECT_EQ(par(3).Särskiljning[2], 0);
}

// Pairs 1, 3 and 5 have 10 each; seen from their side 3 and 5 outscore 1 on both
// boards and each other on one: tie points 0, 6 and 6.
TEST_F(Ranking, ATieGroupSortsByTiePointsKeepingEqualOnesInOrder) {
    läs_och_räkna("three_ties");
    const auto o = ordning(d, 0);
    EXPECT_EQ(std::vector<int>(o.begin(), o.begin() + 3), (std::vector<int>{3, 5, 1}));
    EXPECT_EQ(par(1).Särskiljning[0], 0);
    EXPECT_EQ(par(3).Särskiljning[0], 6);
    EXPECT_EQ(par(5).Särskiljning[0], 6);
}

TEST_F(Ranking, TiePointsOfOnePairAgainstAnother) {
    läs_och_räkna("tiebreak_views");
    // Board 1 passed out at both tables (N/S "0", E/W view "-0" read as "0"): 1 each.
    // Board 2: pair 1 N/S 420, pair 2 E/W against 420: 2 for pair 1, none for pair 2.
    // Board 3: pair 2 did not play it: 1 each. Board 4: both N/S with 420: 1 each.
    struct { int16 p, q, poäng; } fall[] = {{1, 2, 5}, {2, 1, 3}};
    for (const auto& f : fall) {
        d.Särskiljningspoäng = -1;
        Räkna_Särskilj(d, f.p, f.q);
        EXPECT_EQ(d.Särskiljningspoäng, f.poäng) << f.p << " against " << f.q;
    }
}

TEST_F(Ranking, TheBlindPairAndPairsWithoutBoardsComeLast) {
    läs_och_räkna("finished");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(d.Placeringstabell(c, 16), 16) << c;
    läs_och_räkna("ties");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(d.Placeringstabell(c, 9), 9) << c;
}

TEST_F(Ranking, WithoutHandicapsTheRankingsAgree) {
    läs_och_räkna("ties");
    EXPECT_EQ(ordning(d, 3), ordning(d, 0));
    EXPECT_EQ(ordning(d, 8), ordning(d, 2));
    for (int c = 0; c < 12; ++c)
        for (int p = 1; p <= 9; ++p) EXPECT_EQ(d.Placeringskorsreferens(c, p), p) << c << "/" << p;
}

// Column 2 ranks 1, 4, 2, 3 (ties kept by tie points 2 and 2); with handicap
// points (column 5) and percentage handicap (column 8) the order is 4, 1, 3, 2.
TEST_F(Ranking, TheCrossReferenceGivesThePlaceInTheOtherRanking) {
    läs_och_räkna("handicap");
    EXPECT_EQ(ordning(d, 2), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(ordning(d, 5), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(ordning(d, 8), (std::vector<int>{4, 1, 3, 2}));
    const std::vector<int> väntat{2, 1, 4, 3};
    for (int c : {2, 5, 8, 11}) EXPECT_EQ(korsreferens(d, c), väntat) << c;
}

TEST_F(Ranking, OnePairStandsFirstEverywhere) {
    läs_och_räkna("one_pair");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(d.Placeringstabell(c, 1), 1);
    for (int c = 0; c < 12; ++c) EXPECT_EQ(d.Placeringskorsreferens(c, 1), 1);
}

// Counts that the record cannot hold are reported once; the calculation keeps to
// the tables.
TEST_F(Ranking, AnOddCompetitionIsReportedOnce) {
    struct Fall {
        const char* namn;
        const char* fixtur;
        void (*ändra)(Data&);
    };
    const Fall fall[] = {
        {"more rows per board than a board holds", "matchpoints",
         [](Data& d) { d.tävlingsfil.Resultat_per_bricka = 150; }},
        {"more pairs than the pair table holds", "matchpoints",
         [](Data& d) { d.tävlingsfil.Antal_par = 230; }},
        {"boards in an emptied table", "matchpoints",
         [](Data& d) { d.Bricktabell.skapa(0); }},
        {"a pair number beyond the table", "odd_pair", [](Data&) {}},
    };
    for (const auto& f : fall) {
        läs(f.fixtur);
        f.ändra(d);
        räkna();
        EXPECT_EQ(d.Felräknare, 1) << f.namn;
        d.Felräknare = 0;
    }
    // The rows of the 250 board are still scored, and pair 1 ranks.
    EXPECT_DOUBLE_EQ(rad(1, 1).Poäng_NS, 2);
    EXPECT_DOUBLE_EQ(rad(2, 1).Poäng_NS, 2);
    EXPECT_EQ(d.Placeringstabell(0, 1), 1);
}

}  // namespace
