// Equalizing, Neuberg's formula over the competition and the blind round.
#include <gtest/gtest.h>

#include "competition.h"

namespace {

using Corrections = Tävling;

struct Rad {
    int r;
    double ns, öv;
};

void förvänta_bricka(Tävling& c, int bricka, std::initializer_list<Rad> rader, const char* fall) {
    for (const auto& f : rader) {
        EXPECT_DOUBLE_EQ(c.rad(bricka, f.r).Poäng_NS, f.ns) << fall << " row " << f.r;
        EXPECT_DOUBLE_EQ(c.rad(bricka, f.r).Poäng_ÖV, f.öv) << fall << " row " << f.r;
    }
}

// Board 1 has six results (top 10), board 2 four (top 6) with one passed out.
TEST_F(Corrections, EqualizingAddsHalfTheMissingTopToPlayedRows) {
    läs_och_räkna("equalizing");
    förvänta_bricka(*this, 2, {{1, 8, 2}, {2, 6, 4}, {3, 2, 4}, {4, 2, 8}}, "equalized");
    förvänta_bricka(*this, 1, {{1, 10, 0}, {6, 0, 10}}, "highest top");
    EXPECT_DOUBLE_EQ(d.Bricktabell[2].Topp, 6);  // tops stay
}

// A board the board loop did not reach is not scored, so nothing is added to it.
TEST_F(Corrections, EqualizingLeavesBoardsThatWereNotScored) {
    läs("equalizing");
    d.Bricktabell[2].Brickstatus = 0;
    räkna();
    förvänta_bricka(*this, 2, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, "not reached");
    EXPECT_DOUBLE_EQ(par(1).Poängkolumn[0], 10);
}

TEST_F(Corrections, NeubergScalesEveryBoardToTheLargestTop) {
    läs("equalizing");
    t.Neuberg = 1;  // equalizing then stands aside
    räkna();
    // N = (10 + 2) / 2 = 6 results, n = 4: 4 becomes 6 / 4 x 5 - 1 = 6.5.
    förvänta_bricka(*this, 2, {{1, 9.5, 0.5}, {2, 6.5, 3.5}, {3, 3.5, 6.5}, {4, 0.5, 9.5}}, "neuberg");
    EXPECT_DOUBLE_EQ(d.Bricktabell[2].Topp, 10);
    förvänta_bricka(*this, 1, {{1, 10, 0}, {2, 8, 2}}, "full board");
}

TEST_F(Corrections, NeubergKeepsABoardWithAFixedResultCount) {
    läs("equalizing");
    t.Neuberg = 1;
    t.Räkna_under_tvl = 1;
    d.Bricktabell[2].Brickstatus = 3;
    räkna();
    förvänta_bricka(*this, 2, {{1, 6, 0}, {2, 4, 2}, {3, 2, 4}, {4, 0, 6}}, "state 3");
    EXPECT_DOUBLE_EQ(d.Bricktabell[2].Topp, 10);
}

// Six pairs, pair 6 the blind pair, three rounds of two boards (guide card
// blind6). Pair 1 has 3 on each of its four boards and meets the blind pair in
// round 3 (boards 5 and 6);
// board 5 has its two results, board 6 none, so 2.5 rounds are played.
TEST_F(Corrections, TheBlindRoundByRule) {
    enum Ändring { ingen, rond3_utan_resultat, alla_klara, ingen_vilande };
    struct Fall {
        const char* namn;
        int regel, barometer;
        Ändring ändring;
        double v5, v6;  // pair 1's score on boards 5 and 6
        int räknade;    // pair 1's results afterwards
    };
    const Fall fall[] = {
        {"part of the current round", 0, 1, ingen, 1.5, 1.35, 6},
        {"round not begun", 0, 1, rond3_utan_resultat, 0, 0, 6},
        {"no sit-out list", 0, 1, ingen_vilande, 3, 3, 6},
        {"60 % while boards remain", 1, 1, ingen, 1.2, 0, 6},
        {"own average at the end", 1, 1, alla_klara, 3, 3, 6},
        {"always 60 %", 2, 1, ingen, 1.2, 0, 6},
        {"boards not finished give nothing", 0, 0, ingen, 0, 0, 4},
    };
    kort("blind6");
    for (const auto& f : fall) {
        läs("blind");
        ASSERT_EQ(d.Vilande_par[3], 1);  // from the guide card
        if (f.ändring == ingen_vilande) d.Vilande_par.töm();
        t.Blindrond_regel = static_cast<int16>(f.regel);
        t.Barometer = static_cast<int16>(f.barometer);
        if (f.ändring == rond3_utan_resultat) rad(5, 1).Resultattyp = rad(5, 2).Resultattyp = 0;
        if (f.ändring == alla_klara) d.Bricktabell[5].Brickstatus = d.Bricktabell[6].Brickstatus = 1;
        räkna();
        EXPECT_DOUBLE_EQ(rad(5, 3).Poäng_NS, f.v5) << f.namn;
        EXPECT_DOUBLE_EQ(rad(6, 3).Poäng_NS, f.v6) << f.namn;
        EXPECT_DOUBLE_EQ(rad(5, 3).Poäng_ÖV, 0) << f.namn;
        EXPECT_EQ(par(1).Resultat_räknade, f.räknade) << f.namn;
        EXPECT_EQ(d.Felräknare, 0) << f.namn;
    }
}

// Pairs 5 and 4 meet the blind pair in rounds 1 and 2, already played: they get
// their own average (2), which then counts as one of their results.
TEST_F(Corrections, EarlierBlindRoundsGiveTheOwnAverage) {
    kort("blind6");
    läs("blind");
    räkna();
    for (int b : {1, 2}) EXPECT_DOUBLE_EQ(rad(b, 3).Poäng_NS, 2) << b;
    for (int b : {3, 4}) EXPECT_DOUBLE_EQ(rad(b, 3).Poäng_NS, 2) << b;
    EXPECT_EQ(par(5).Resultat_räknade, 5);
    // Column 0: 6 from its own boards and 2 + 2 from the blind round.
    EXPECT_DOUBLE_EQ(par(5).Poängkolumn[0], 10);
}

TEST_F(Corrections, FederationHandicapMean) {
    läs("handicap");
    t.Hcp_läge = 3;
    räkna();
    // (10 + 14 + 20 + 30 + 8 + 8 + 15 + 16) / 8.
    EXPECT_DOUBLE_EQ(d.Snitthcp_exakt, 15.125);
    EXPECT_DOUBLE_EQ(t.Snitthcp, 15.1);
    läs("handicap");
    t.Hcp_läge = 1;
    t.Snitthcp = 7;
    räkna();
    EXPECT_DOUBLE_EQ(t.Snitthcp, 7);  // only handicap mode 3 computes it
}

}  // namespace
