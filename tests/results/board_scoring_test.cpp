// Board preparation, the board loop and the scoring of one board by matchpoints
// or cross-IMP, over small competitions read from fixture files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "competition.h"
#include "large_competitions.h"

namespace {

struct Radpoäng {
    int bricka, rad;
    double ns, öv;
};

void förvänta(Tävling& c, const Radpoäng& f) {
    const auto& r = c.rad(f.bricka, f.rad);
    EXPECT_DOUBLE_EQ(r.Poäng_NS, f.ns) << "board " << f.bricka << " row " << f.rad;
    EXPECT_DOUBLE_EQ(r.Poäng_ÖV, f.öv) << "board " << f.bricka << " row " << f.rad;
}

// ---- Board preparation and the board loop ------------------------------------------

using BoardLoop = Tävling;

TEST_F(BoardLoop, TopsCoverEveryBoardWhateverItsState) {
    läs_och_räkna("counting");
    struct { int bricka; double topp, topp60; } fall[] = {
        {1, 4, 2.4},  // three results
        {2, 2, 1.2},  // one result beside a sit-out and an empty row
        {3, 0, 0},    // nothing entered
        {4, 2, 1.2},  // two results and a row of type 2
    };
    for (const auto& f : fall) {
        EXPECT_DOUBLE_EQ(d.Bricktabell[f.bricka].Topp, f.topp) << f.bricka;
        EXPECT_DOUBLE_EQ(d.Bricktabell[f.bricka].Topp_60, f.topp60) << f.bricka;
    }
    EXPECT_EQ(t.Brickor_klara, 3);  // board 4 counts though the loop stopped at board 3
}

TEST_F(BoardLoop, WithoutCountingTheLoopStopsAtTheFirstUnfinishedBoard) {
    läs_och_räkna("counting");
    förvänta(*this, {1, 1, 4, 0});
    förvänta(*this, {2, 1, 0, 0});  // the only result of its board: no comparison
    EXPECT_EQ(d.Bricktabell[1].Antal_rader, 3);
    // Board 4 is finished but comes after board 3: neither counted nor scored.
    förvänta(*this, {4, 1, 0, 0});
    förvänta(*this, {4, 2, 0, 0});
    EXPECT_EQ(d.Bricktabell[4].Antal_rader, 0);
    EXPECT_EQ(par(1).Resultat_räknade, 2);
    EXPECT_EQ(par(3).Resultat_räknade, 1);  // the sit-out row counts no result
    EXPECT_EQ(par(5).Resultat_räknade, 1);
}

TEST_F(BoardLoop, CountingDuringPlayScoresEveryBoard) {
    läs("counting");
    t.Räkna_under_tvl = 1;
    räkna();
    förvänta(*this, {4, 1, 2, 0});
    förvänta(*this, {4, 2, 0, 2});
    EXPECT_EQ(d.Bricktabell[4].Antal_rader, 3);
    EXPECT_EQ(par(1).Resultat_räknade, 3);
    EXPECT_EQ(par(3).Resultat_räknade, 2);
    EXPECT_EQ(par(5).Resultat_räknade, 1);  // type 2 counts nothing
}

TEST_F(BoardLoop, AnIndividualResultCountsForAllFourPlayers) {
    läs_och_räkna("individual");
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(par(p).Resultat_räknade, 1) << p;
        EXPECT_EQ(par(p).Brickor_spelade, 1) << p;
    }
    // The second players get the rounded row score in their column 0.
    for (int p : {1, 2, 7, 8}) EXPECT_DOUBLE_EQ(par(p).Poängkolumn[0], 2) << p;
    for (int p : {3, 4, 5, 6}) EXPECT_DOUBLE_EQ(par(p).Poängkolumn[0], 0) << p;
}

TEST_F(BoardLoop, TheMethodFollowsTheSpecialPointsText) {
    struct { const char* text; double ns; } fall[] = {
        {"1", 4}, {"0", 16}, {"2", 16}, {"x", 4}, {" 1 ", 4},
    };
    for (const auto& f : fall) {
        läs("imps");
        t.Specialpoäng = f.text;
        räkna();
        EXPECT_DOUBLE_EQ(rad(1, 1).Poäng_NS, f.ns) << f.text;
    }
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(BoardLoop, NoBoardsOrNoRowsLeaveTheLastFiguresAsTheyAre) {
    for (int fall = 0; fall < 2; ++fall) {
        läs_och_räkna("during_play");
        ASSERT_DOUBLE_EQ(d.Medelpoäng, 104);
        d.Medelpoäng = 77;
        par(1).Poängkolumn[0] = 5;
        if (fall == 0) t.Antal_brickor = 0;
        else t.Resultat_per_bricka = 0;
        räkna();
        EXPECT_DOUBLE_EQ(d.Medelpoäng, 77) << fall;
        EXPECT_DOUBLE_EQ(par(1).Poängkolumn[0], 5) << fall;
        EXPECT_EQ(t.Brickor_klara, 1) << fall;
    }
}

// ---- Matchpoints ----------------------------------------------------------------------

using Matchpoints = Tävling;

TEST_F(Matchpoints, ScoresCompareWithEveryOtherRowOfTheBoard) {
    läs_och_räkna("matchpoints");
    const Radpoäng fall[] = {
        // Four scores 420, 420, 170, -50 (top 6).
        {1, 1, 5, 1}, {1, 2, 5, 1}, {1, 3, 2, 4}, {1, 4, 0, 6},
        // 420, 170, -50 and given matchpoints: a flat comparison with the given row.
        {2, 1, 5, 1}, {2, 2, 3, 3}, {2, 3, 1, 5}, {2, 4, 3, 3},
        // A split score 420 for N/S and 170 for E/W among 420, 170, -50.
        {3, 1, 5, 3}, {3, 2, 5, 0}, {3, 3, 2, 3}, {3, 4, 0, 6},
    };
    for (const auto& f : fall) förvänta(*this, f);
    // The second pair holds the same points where no comparison was flat.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_DOUBLE_EQ(rad(1, r).Poäng2_NS, rad(1, r).Poäng_NS);
        EXPECT_DOUBLE_EQ(rad(1, r).Poäng2_ÖV, rad(1, r).Poäng_ÖV);
    }
}

TEST_F(Matchpoints, NeubergScalesScoresUpToEveryResultOfTheBoard) {
    läs("matchpoints");
    t.Neuberg = 1;
    räkna();
    // N = 4 results, n = 3 scores: 4/3 x (4 + 1) - 1 and 4/3 x (0 + 1) - 1, at 4 decimals.
    förvänta(*this, {2, 1, 5.6667, 0.3333});
    förvänta(*this, {2, 4, 3, 3});  // the given row keeps its points
    förvänta(*this, {1, 1, 5, 1});  // a board of scores only is unchanged
}

TEST_F(Matchpoints, EmptyRowsSitOutsAndRowsWithoutResult) {
    läs_och_räkna("matchpoints");
    EXPECT_EQ(rad(4, 1).Score_NS, "0");  // a score row with both texts empty
    EXPECT_EQ(rad(4, 2).Score_NS, "");   // a split score row keeps them empty
    EXPECT_EQ(rad(4, 2).Score_ÖV, "");
    förvänta(*this, {4, 4, 0, 0});       // a sit-out scores nothing here
    // Every row counts a board played, a row without result and a sit-out too.
    EXPECT_EQ(par(9).Brickor_spelade, 1);
    EXPECT_EQ(par(10).Brickor_spelade, 1);
    EXPECT_EQ(par(9).Resultat_räknade, 0);
    EXPECT_EQ(par(7).Brickor_spelade, 4);
    EXPECT_EQ(par(7).Resultat_räknade, 3);
}

TEST_F(Matchpoints, CodeScoresShareFractionsOfTheTop) {
    läs_och_räkna("codes");
    const Radpoäng fall[] = {
        {1, 1, 6.5, 5.5}, {1, 2, 5.5, 6.5},           // codes 2 and 1, top 10
        {2, 1, 6, 6},     {2, 2, 6, 6},               // two equal codes
        {3, 1, 7, 5.5},   {3, 2, 5.5, 7}, {3, 3, 5.5, 7},  // codes 3, 1, 1
        // Four codes 2, 2, 1, 0: the comparisons stand, a tie gives 1 and 1.
        {4, 1, 7, 3},     {4, 2, 7, 3}, {4, 3, 4, 6}, {4, 4, 2, 8},
    };
    for (const auto& f : fall) förvänta(*this, f);
}

// One board of `rader` rows of whole scores, as wide as the case asks: every row
// compared with every other must earn 2 for each lower score and 1 for each
// equal one, whether the board has a few rows or a hundred, its scores few
// distinct tens or many.
struct Bredd {
    const char* namn;
    int steg;    // the scores are multiples of this
    int antal;   // of this many distinct values
};
struct Brädfall {
    int rader;
    Bredd bredd;
};

void PrintTo(const Brädfall& f, std::ostream* os) { *os << f.rader << " rows, " << f.bredd.namn; }

struct MatchpointsByRowCount : Tävling, ::testing::WithParamInterface<Brädfall> {};

TEST_P(MatchpointsByRowCount, EveryRowComparedWithEveryOther) {
    const auto [rader, bredd] = GetParam();
    stora_tävlingar::Fil f;
    f.rad("VERSION", "4.12");
    f.rad("HEADER", "Rader");
    f.rad("TOURNAMENTFORM", "3");
    f.rad("SPECIALPOINTS", "1");
    f.rad("BOARDSPERROUND", "1");
    f.rad("RESULTSPERBOARD", std::to_string(rader));
    f.rad("HANDICAP", "0");
    f.rad("NAMELIST", "");
    for (int p = 1; p <= 2 * rader; ++p) {
        f.rad("PLAYER", std::to_string(p));
        f.rad("MEMBER1", std::to_string(2 * p));
        f.rad("MEMBER2", std::to_string(2 * p + 1));
    }
    f.rad("RESULTLIST", "");
    f.rad("BOARD", "1");
    f.rad("FUNCTION", "1");
    std::mt19937 slump(static_cast<unsigned>(rader * 31 + bredd.steg));
    std::vector<int> poäng(static_cast<std::size_t>(rader) + 1);
    for (int r = 1; r <= rader; ++r) {
        poäng[r] = (static_cast<int>(slump() % static_cast<unsigned>(bredd.antal)) - bredd.antal / 2) * bredd.steg;
        f.rad("ROW", std::to_string(r));
        f.rad("PAIRNS", std::to_string(r));
        f.rad("PAIREW", std::to_string(rader + r));
        f.rad("FUNCTION", "3");
        f.rad("SCORENS", std::to_string(poäng[r]));
    }
    läs_text("rader", f.rader);
    räkna();
    for (int r = 1; r <= rader; ++r) {
        double ns = 0, öv = 0;
        for (int q = 1; q <= rader; ++q) {
            if (q == r) continue;
            ns += poäng[r] > poäng[q] ? 2 : poäng[r] == poäng[q] ? 1 : 0;
            öv += poäng[r] < poäng[q] ? 2 : poäng[r] == poäng[q] ? 1 : 0;
        }
        EXPECT_DOUBLE_EQ(rad(1, r).Poäng_NS, ns) << "row " << r << " score " << poäng[r];
        EXPECT_DOUBLE_EQ(rad(1, r).Poäng_ÖV, öv) << "row " << r << " score " << poäng[r];
    }
}

constexpr Bredd kFåTiotal{"FewTens", 10, 5}, kMångaTiotal{"ManyTens", 10, 40}, kVida{"Wide", 7, 100000},
                kVidaLika{"WideWithTies", 7001, 12};

INSTANTIATE_TEST_SUITE_P(
    Boards, MatchpointsByRowCount,
    ::testing::Values(Brädfall{1, kMångaTiotal}, Brädfall{2, kFåTiotal}, Brädfall{7, kFåTiotal},
                      Brädfall{7, kVida}, Brädfall{8, kMångaTiotal}, Brädfall{9, kFåTiotal}, Brädfall{9, kVida},
                      Brädfall{12, kVidaLika}, Brädfall{16, kMångaTiotal}, Brädfall{17, kVida},
                      Brädfall{17, kFåTiotal}, Brädfall{17, kVidaLika}, Brädfall{40, kFåTiotal},
                      Brädfall{40, kVida}, Brädfall{40, kVidaLika}, Brädfall{100, kMångaTiotal},
                      Brädfall{100, kVida}),
    [](const ::testing::TestParamInfo<Brädfall>& i) {
        return std::to_string(i.param.rader) + "Rows" + i.param.bredd.namn;
    });

// ---- Cross-IMP ---------------------------------------------------------------------------

using CrossImp = Tävling;

TEST_F(CrossImp, EachScoreWinsTheImpsOfItsDifferences) {
    läs_och_räkna("imps");
    const Radpoäng fall[] = {
        {1, 1, 16, -16}, {1, 2, 0, 0}, {1, 3, -16, 16},  // 6 and 10 IMPs
        {2, 1, -1, 0},   {2, 2, 0, 0},                   // a split score against 420
    };
    for (const auto& f : fall) förvänta(*this, f);
}

// A table that has not entered its result does not hide the tables after it.
TEST_F(CrossImp, ARowWithoutResultDoesNotEndTheBoard) {
    läs_och_räkna("imps");
    förvänta(*this, {3, 6, 44, -44});
    for (int r = 1; r <= 4; ++r) förvänta(*this, {3, r, -11, 11});
    förvänta(*this, {3, 5, 0, 0});
    EXPECT_EQ(d.Bricktabell[3].Antal_rader, 6);
    EXPECT_EQ(par(11).Brickor_spelade, 1);
    EXPECT_EQ(par(9).Brickor_spelade, 0);
}

// Under counting during play a board that is not finished counts as played for
// the pairs with a result on it, so they rank by their IMPs.
TEST_F(CrossImp, UnfinishedBoardsCountAsPlayedForTheirResults) {
    läs_och_räkna("imps");
    förvänta(*this, {4, 1, 5, -5});
    EXPECT_EQ(par(13).Brickor_spelade, 1);
    EXPECT_EQ(par(1).Brickor_spelade, 3);
    // Evened out to three results: 5 x 3 = 15, fourth after 132, 40.5 and 33.
    EXPECT_DOUBLE_EQ(par(13).Poängkolumn[0], 15);
    EXPECT_EQ(d.Placeringstabell(0, 4), 13);
    EXPECT_EQ(d.Placeringstabell(0, 5), 16);
    // Average IMPs per comparison: column / boards played / (rows per board - 1).
    EXPECT_EQ(par(13).Procenttext[0], "3");
    EXPECT_EQ(par(1).Procenttext[0], "0,27");  // 4 / 3 / 5
}

TEST_F(CrossImp, OneRowPerBoardLeavesThePercentTextsAlone) {
    läs("imps");
    t.Resultat_per_bricka = 1;
    par(1).Procenttext[0] = "gammal";
    räkna();
    EXPECT_EQ(par(1).Procenttext[0], "gammal");
}

}  // namespace

namespace {

// The main page calculates again after every change: a second calculation on the
// same record gives the same figures, whatever the first one wrote.
TEST_F(BoardLoop, EveryCalculationStartsAgainFromTheStoredScores) {
    struct Fall {
        const char* fixtur;
        int neuberg, nivellering;
    };
    const Fall fall[] = {{"matchpoints", 1, 0}, {"equalizing", 0, 1}, {"blind", 0, 0},
                         {"imps", 0, 0},        {"handicap", 0, 0},   {"ties", 0, 0}};
    kort("blind6");
    for (const auto& f : fall) {
        läs(f.fixtur);
        t.Neuberg = static_cast<int16>(f.neuberg);
        t.Nivellering = static_cast<int16>(f.nivellering);
        räkna();
        const auto par_före = d.Partabell;
        const auto brickor_före = d.Bricktabell;
        const double medel = d.Medelpoäng;
        räkna();
        EXPECT_DOUBLE_EQ(d.Medelpoäng, medel) << f.fixtur;
        for (int p = 1; p <= t.Antal_par; ++p) {
            EXPECT_EQ(par(p).Poängkolumn, par_före[p].Poängkolumn) << f.fixtur << " pair " << p;
            EXPECT_EQ(par(p).Procenttext, par_före[p].Procenttext) << f.fixtur << " pair " << p;
            EXPECT_EQ(par(p).Resultat_räknade, par_före[p].Resultat_räknade) << f.fixtur << " pair " << p;
            EXPECT_EQ(par(p).Brickor_spelade, par_före[p].Brickor_spelade) << f.fixtur << " pair " << p;
        }
        for (int b = 1; b <= t.Antal_brickor; ++b) {
            EXPECT_DOUBLE_EQ(d.Bricktabell[b].Topp, brickor_före[b].Topp) << f.fixtur << " board " << b;
            for (int r = 1; r <= t.Resultat_per_bricka; ++r) {
                EXPECT_DOUBLE_EQ(rad(b, r).Poäng_NS, brickor_före[b].Rader[r].Poäng_NS) << f.fixtur;
                EXPECT_DOUBLE_EQ(rad(b, r).Poäng_ÖV, brickor_före[b].Rader[r].Poäng_ÖV) << f.fixtur;
            }
        }
    }
}

}  // namespace
