// The team-match step: row IMPs, half-time, IMP and match texts.
#include "results/team_matches.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Data.h"
#include "support/test_host.h"

namespace {

// A competition with teams: match 1 between teams 1 and 2, no scores yet.
class Lagmatch : public ::testing::Test {
protected:
    Lagmatch() {
        d.Bricktabell.skapa(Max_bricka);
        d.tävlingsfil.Tävlingstyp = 6;
        d.tävlingsfil.Antal_matcher = 1;
        d.tävlingsfil.Antal_brickor = 8;
        d.tävlingsfil.Brickor_per_rond = 4;
        d.Matchtabell[1].Lag1 = 1;
        d.Matchtabell[1].Lag2 = 2;
    }

    // Both tables' N/S scores of a board in match m.
    void spela(int bricka, const char* bord1, const char* bord2, int m = 1) {
        rad(bricka, 2 * m - 1) = {3, bord1};
        rad(bricka, 2 * m) = {3, bord2};
    }
    struct Inmatning {
        int16 typ;
        std::string score;
    };
    struct Radref {
        Resultatrad& r;
        Radref& operator=(const Inmatning& i) {
            r.Resultattyp = i.typ;
            r.Score_NS = i.score;
            return *this;
        }
    };
    Radref rad(int bricka, int r) { return {d.Bricktabell[bricka].Rader[r]}; }
    int16 imp(int bricka, int r) { return d.Bricktabell[bricka].Rader[r].Rad_IMP; }
    Matchpost& match(int m = 1) { return d.Matchtabell[m]; }

    TestHost host;
    Data d;
};

// 16 boards, 8 a round: 23-7 at half time, 41-18 in all, 15,56-4,44.
TEST_F(Lagmatch, RäknarEnMatchIMPOchSegerpoäng) {
    d.tävlingsfil.Antal_brickor = 16;
    d.tävlingsfil.Brickor_per_rond = 8;
    spela(1, "420", "-200");   // 620: 12 to team 1
    spela(2, "450", "-50");    // 500: 11
    spela(3, "-100", "100");   // -200: 5 to team 2
    spela(4, "-50", "0");      // -50: 2
    for (int b = 5; b <= 8; ++b) spela(b, "420", "420");
    spela(9, "1430", "680");   // 750: 13
    spela(10, "650", "500");   // 150: 4
    spela(11, "110", "90");    // 20: 1
    spela(12, "-500", "0");    // -500: 11 to team 2
    Lagmatcher(d);
    EXPECT_EQ(match().Halvtid, "23-7");
    EXPECT_EQ(match().IMP_resultat, "41-18");
    EXPECT_EQ(match().Matchresultat, "15,56-4,44");
    EXPECT_EQ(imp(1, 1), 12);
    EXPECT_EQ(imp(1, 2), -12);
    EXPECT_EQ(imp(3, 1), -5);
    EXPECT_EQ(imp(3, 2), 5);
    EXPECT_EQ(imp(5, 1), 0);
    EXPECT_EQ(d.IMP_värde, 23);
    EXPECT_FLOAT_EQ(d.VP_lag1, 15.56f);
    EXPECT_FLOAT_EQ(d.VP_lag2, 4.44f);
    EXPECT_TRUE(d.Felräknare == 0);
}

struct BrickFall {
    const char* namn;
    int16 typ1;
    const char* score1;
    int16 typ2;
    const char* score2;
    int16 imp;  // row 1's IMPs; row 2 has the negation
};

class EnBricka : public Lagmatch, public ::testing::WithParamInterface<BrickFall> {};

TEST_P(EnBricka, GerRadernasIMP) {
    const BrickFall f = GetParam();
    d.Bricktabell[3].Rader[1].Rad_IMP = 7;  // from an earlier calculation
    d.Bricktabell[3].Rader[2].Rad_IMP = 7;
    rad(3, 1) = {f.typ1, f.score1};
    rad(3, 2) = {f.typ2, f.score2};
    Lagmatcher(d);
    EXPECT_EQ(imp(3, 1), f.imp);
    EXPECT_EQ(imp(3, 2), -f.imp);
    const std::string väntat = f.imp >= 0 ? std::to_string(f.imp) + "-0" : "0-" + std::to_string(-f.imp);
    EXPECT_EQ(match().IMP_resultat, väntat);
    EXPECT_EQ(match().Halvtid, väntat);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, EnBricka,
    ::testing::Values(
        BrickFall{"LagEtt", 3, "420", 3, "-200", 12},
        BrickFall{"LagTva", 3, "-420", 3, "200", -12},
        BrickFall{"Lika", 3, "420", 3, "420", 0},
        // The difference is rounded halves to even before the scale.
        BrickFall{"HalvNedat", 3, "40.5", 3, "0", 1},
        BrickFall{"HalvUppat", 3, "39.5", 3, "0", 1},
        BrickFall{"NegativHalv", 3, "0", 3, "40.5", -1},
        // Scores are read by their leading number, blanks ignored.
        BrickFall{"Blanktecken", 3, " 1 00", 3, "0", 3},
        BrickFall{"TomScore", 3, "", 3, "50", -2},
        BrickFall{"IckeTal", 3, "abc", 3, "-20", 1},
        BrickFall{"KommaArIngenDecimal", 3, "1,5", 3, "-19", 1},
        // Only two plain scores count.
        BrickFall{"EnRadUtanResultat", 3, "420", 0, "", 0},
        BrickFall{"DelatResultat", 5, "420", 3, "-200", 0},
        BrickFall{"Kodresultat", 4, "420", 4, "-200", 0},
        BrickFall{"Procent", 3, "420", 6, "-200", 0}),
    [](const auto& i) { return std::string(i.param.namn); });

struct Överföring {
    const char* namn;
    int16 imp1, imp2, poäng1, poäng2, funktion1, funktion2;
    const char* imp_resultat;
    const char* matchresultat;
};

class Överföringar : public Lagmatch, public ::testing::WithParamInterface<Överföring> {};

TEST_P(Överföringar, GerMatchtexterna) {
    const Överföring f = GetParam();
    d.Lagtabell[1].IMP = f.imp1;
    d.Lagtabell[2].IMP = f.imp2;
    d.Lagtabell[1].Poäng = f.poäng1;
    d.Lagtabell[2].Poäng = f.poäng2;
    d.Lagtabell[1].Funktion = f.funktion1;
    d.Lagtabell[2].Funktion = f.funktion2;
    Lagmatcher(d);
    EXPECT_EQ(match().Halvtid, "0-0") << "half time carries nothing over";
    EXPECT_EQ(match().IMP_resultat, f.imp_resultat);
    EXPECT_EQ(match().Matchresultat, f.matchresultat);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Överföringar,
    ::testing::Values(
        Överföring{"Inga", 0, 0, 0, 0, 0, 0, "0-0", "10,00-10,00"},
        Överföring{"IMPLag1", 3, 0, 0, 0, 0, 0, "3-0", "11,27-8,73"},
        Överföring{"IMPLag2", 0, 3, 0, 0, 0, 0, "0-3", "8,73-11,27"},
        // The VP carry-over changes the text, not the margin.
        Överföring{"PoangLag1", 0, 0, 5, 0, 0, 0, "0-0", "15,00-10,00"},
        Överföring{"PoangBada", 3, 0, 2, 7, 0, 0, "3-0", "13,27-15,73"},
        Överföring{"NegativIMP", -3, 15, 0, 0, 0, 0, "-3-15", "4,00-16,00"},
        Överföring{"NegativaPoang", 0, 0, -12, 0, 0, 0, "0-0", "-2,00-10,00"},
        Överföring{"Lag1Franvarande", 3, 0, 5, 0, 2, 0, "3-0", "0-12"},
        Överföring{"Lag2Franvarande", 3, 0, 5, 0, 0, 2, "3-0", "12-0"},
        Överföring{"BadaFranvarande", 0, 0, 0, 0, 2, 2, "0-0", "12-0"},
        Överföring{"AnnanFunktion", 0, 0, 0, 0, 1, 3, "0-0", "10,00-10,00"}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Lagmatch, HalvtidBaraNärHalvlekenLiggerInomBrickorna) {
    spela(1, "420", "-200");
    spela(8, "-420", "200");
    d.Lagtabell[1].IMP = 4;
    for (int per_rond : {0, 9, -1}) {
        match().Halvtid = "5-5";
        d.tävlingsfil.Brickor_per_rond = static_cast<int16>(per_rond);
        Lagmatcher(d);
        EXPECT_EQ(match().Halvtid, "5-5") << per_rond;
        EXPECT_EQ(match().IMP_resultat, "16-12") << per_rond;
    }
    d.tävlingsfil.Brickor_per_rond = 8;
    Lagmatcher(d);
    EXPECT_EQ(match().Halvtid, "12-12");
    d.tävlingsfil.Brickor_per_rond = 1;
    Lagmatcher(d);
    EXPECT_EQ(match().Halvtid, "12-0");
}

TEST_F(Lagmatch, VarjeMatchHarSinaTvåRader) {
    d.tävlingsfil.Antal_matcher = 2;
    match(2).Lag1 = 3;
    match(2).Lag2 = 4;
    spela(1, "420", "-200", 1);  // match 1: 12 to team 1
    spela(1, "-100", "100", 2);  // match 2: 5 to team 4
    rad(1, 5) = {3, "1000"};     // a third table's rows belong to no match
    d.Bricktabell[1].Rader[5].Rad_IMP = 9;
    Lagmatcher(d);
    EXPECT_EQ(match(1).IMP_resultat, "12-0");
    EXPECT_EQ(match(2).IMP_resultat, "0-5");
    EXPECT_EQ(imp(1, 3), -5);
    EXPECT_EQ(imp(1, 4), 5);
    EXPECT_EQ(imp(1, 5), 9);
    // The shared values hold the last match's.
    EXPECT_EQ(d.IMP_värde, -5);
    EXPECT_EQ(match(2).Matchresultat, "7,95-12,05");
    EXPECT_FLOAT_EQ(d.VP_lag1, 7.95f);
}

TEST_F(Lagmatch, RäknasOmFrånDeSparadeResultatenVarjeGång) {
    spela(1, "420", "-200");
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "12-0");
    rad(1, 2) = {0, ""};
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "0-0");
    EXPECT_EQ(imp(1, 1), 0);
    EXPECT_EQ(match().Matchresultat, "10,00-10,00");
}

TEST_F(Lagmatch, RörIngentingUtanLagmatcher) {
    spela(1, "420", "-200");
    d.Bricktabell[1].Rader[1].Rad_IMP = 7;
    match().Halvtid = match().IMP_resultat = match().Matchresultat = "1-2";
    for (auto [typ, matcher] : {std::pair<int16, int16>{3, 1}, {4, 1}, {5, 1}, {6, 0}, {6, -1}}) {
        d.tävlingsfil.Tävlingstyp = typ;
        d.tävlingsfil.Antal_matcher = matcher;
        Lagmatcher(d);
        EXPECT_EQ(imp(1, 1), 7);
        EXPECT_EQ(match().Halvtid, "1-2");
        EXPECT_EQ(match().IMP_resultat, "1-2");
        EXPECT_EQ(match().Matchresultat, "1-2");
    }
}

// More matches than the match table holds: the table's matches are scored and
// nothing past it is touched or reported.
TEST_F(Lagmatch, MatcherUtanförTabellenRäknasInte) {
    d.tävlingsfil.Antal_matcher = 30;
    spela(1, "420", "-200", 20);
    rad(1, 41) = {3, "420"};  // the rows a match 21 would have
    rad(1, 42) = {3, "-200"};
    Lagmatcher(d);
    EXPECT_EQ(match(20).IMP_resultat, "12-0");
    EXPECT_EQ(imp(1, 39), 12);
    EXPECT_EQ(imp(1, 41), 0);
    EXPECT_EQ(imp(1, 42), 0);
    EXPECT_TRUE(d.Felräknare == 0);
}

TEST_F(Lagmatch, BrickorUtanförTabellenRäknasInte) {
    d.tävlingsfil.Antal_brickor = 250;
    d.tävlingsfil.Brickor_per_rond = 220;
    match().Halvtid = "x";
    spela(200, "420", "-200");
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "12-0");
    EXPECT_EQ(match().Halvtid, "x");
    EXPECT_TRUE(d.Felräknare == 0);

    d.Bricktabell.skapa(-1);  // no boards at all
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "0-0");
    EXPECT_TRUE(d.Felräknare == 0);
}

// A team number outside the team table: no carry-over, never absent, no report.
TEST_F(Lagmatch, LagnummerUtanförTabellen) {
    match().Lag1 = 70;
    match().Lag2 = -1;
    d.Lagtabell[0].IMP = 3;  // team 0 is a team of the table; 70 and -1 are not it
    d.Lagtabell[0].Funktion = 2;
    spela(1, "420", "-200");
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "12-0");
    EXPECT_EQ(match().Matchresultat, "14,39-5,61");
    EXPECT_TRUE(d.Felräknare == 0);
}

// A difference that does not fit 16 bits is reported and its board adds nothing;
// the other boards still count.
TEST_F(Lagmatch, FörStorSkillnadRapporterasOchHoppasÖver) {
    spela(1, "99999", "0");
    spela(2, "420", "-200");
    d.Bricktabell[1].Rader[1].Rad_IMP = 7;
    Lagmatcher(d);
    EXPECT_EQ(imp(1, 1), 0);
    EXPECT_EQ(imp(1, 2), 0);
    EXPECT_EQ(match().IMP_resultat, "12-0");
    EXPECT_TRUE(d.Felräknare == 1);
}

// IMP carry-overs so large that the margin leaves 16 bits still give 20-0.
TEST_F(Lagmatch, StorÖverföringGerFullSeger) {
    d.Lagtabell[1].IMP = 32767;
    d.Lagtabell[2].IMP = -32768;
    spela(1, "420", "-200");
    Lagmatcher(d);
    EXPECT_EQ(match().IMP_resultat, "32779--32768");
    EXPECT_EQ(match().Matchresultat, "20,00-0,00");
    EXPECT_EQ(d.IMP_värde, 32767);
    EXPECT_TRUE(d.Felräknare == 0);
}

}  // namespace
