// Clearing the movement and seeding the result rows of the boards from it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/Data.h"
#include "support/test_host.h"

namespace {

using Par = std::pair<int, int>;  // N-S, E-W

struct Seeding : ::testing::Test {
    TestHost host;
    Data d;
    Seeding() {
        d.Felrapportflagga = "0";
        d.Rensa_Allt();
        d.Nolla_GuideKort();
    }
    Rondplatspost& plats(int bord, int rond) { return d.Förflyttning[bord].Rondplats[rond]; }
    void sätt(int bord, int rond, int ns, int öv, int första, int ns2 = 0, int öv2 = 0) {
        auto& p = plats(bord, rond);
        p.Nord_syd = static_cast<int16>(ns);
        p.Öst_väst = static_cast<int16>(öv);
        p.Nord_syd2 = static_cast<int16>(ns2);
        p.Öst_väst2 = static_cast<int16>(öv2);
        p.Första_bricka = static_cast<int16>(första);
    }
    Par rad(int bricka, int r) {
        const auto& x = d.Bricktabell[bricka].Rader[r];
        return {x.Par_NS, x.Par_ÖV};
    }
};

TEST_F(Seeding, RotatedSetsFillRowsInTheOrderRoundThenTable) {
    // Three tables, three rounds, 3 boards a round; the sets move 1, 4, 7 from
    // table to table. Pairs: table T round r is (10T + r) against (20 + 10T + r).
    d.tävlingsfil.Brickor_per_rond = 3;
    const int första[4][4] = {{}, {0, 1, 4, 7}, {0, 4, 7, 1}, {0, 7, 1, 4}};  // [table][round]
    for (int T = 1; T <= 3; ++T)
        for (int r = 1; r <= 3; ++r) sätt(T, r, 10 * T + r, 20 + 10 * T + r, första[T][r], 50 + T, 60 + r);
    d.Seeda_brickor(3, 3, false);

    auto p = [](int T, int r) { return Par{10 * T + r, 20 + 10 * T + r}; };
    // Board set 1 is played at table 1 in round 1, table 3 in round 2, table 2 in round 3.
    const std::vector<Par> väntat[3] = {{p(1, 1), p(3, 2), p(2, 3)},
                                        {p(2, 1), p(1, 2), p(3, 3)},
                                        {p(3, 1), p(2, 2), p(1, 3)}};
    for (int bricka = 1; bricka <= 9; ++bricka) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(rad(bricka, r), väntat[(bricka - 1) / 3][r - 1]) << "board " << bricka << " row " << r;
            EXPECT_EQ(d.Bricktabell[bricka].Rader[r].Ind_NS, 0);  // second players not asked for
            EXPECT_EQ(d.Bricktabell[bricka].Rader[r].Resultattyp, 0);
        }
        EXPECT_EQ(rad(bricka, 4), Par(0, 0));
    }
    EXPECT_EQ(rad(10, 1), Par(0, 0));
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 3);
}

// A card may give far more boards a round than it has (32767, as a damaged or
// hand-edited card may): each set still ends where the next set begins, so the
// rows are those of the card's true sets and no board past them gets a row.
TEST_F(Seeding, ASetNeverReachesIntoTheNextSet) {
    const int första[4][4] = {{}, {0, 1, 4, 7}, {0, 4, 7, 1}, {0, 7, 1, 4}};  // [table][round]
    auto sådd = [&](int per_rond) {
        Data e;
        e.Felrapportflagga = "0";
        e.Rensa_Allt();
        e.Nolla_GuideKort();
        e.tävlingsfil.Brickor_per_rond = static_cast<int16>(per_rond);
        for (int T = 1; T <= 3; ++T)
            for (int r = 1; r <= 3; ++r) {
                auto& p = e.Förflyttning[T].Rondplats[r];
                p.Nord_syd = static_cast<int16>(10 * T + r);
                p.Öst_väst = static_cast<int16>(20 + 10 * T + r);
                p.Första_bricka = static_cast<int16>(första[T][r]);
            }
        e.Seeda_brickor(3, 3, false);
        std::vector<Par> rader;
        for (int b = 1; b <= 200; ++b)
            for (int r = 1; r <= 100; ++r) {
                const auto& x = e.Bricktabell[b].Rader[r];
                if (x.Par_NS != 0) rader.push_back({b * 1000 + r, x.Par_NS * 1000 + x.Par_ÖV});
            }
        return std::pair{rader, e.tävlingsfil.Resultat_per_bricka};
    };
    const auto rätt = sådd(3);
    ASSERT_EQ(rätt.first.size(), 27u);  // boards 1..9, rows 1..3
    EXPECT_EQ(rätt.second, 3);
    for (int per_rond : {4, 9, 200, 32767}) {
        const auto fel = sådd(per_rond);
        EXPECT_EQ(fel.first, rätt.first) << per_rond;
        EXPECT_EQ(fel.second, 3) << per_rond;
    }
    // One set played by every table in every round: nothing to bound it by but
    // the boards, and the boards of the set are written as given.
    d.tävlingsfil.Brickor_per_rond = 5;
    sätt(1, 1, 1, 2, 3);
    sätt(2, 1, 3, 4, 3);
    d.Seeda_brickor(1, 2, false);
    for (int b = 3; b <= 7; ++b) {
        EXPECT_EQ(rad(b, 1), Par(1, 2)) << b;
        EXPECT_EQ(rad(b, 2), Par(3, 4)) << b;
    }
    EXPECT_EQ(rad(8, 1), Par(0, 0));
}

TEST_F(Seeding, SecondPlayersAreWrittenWhenAskedFor) {
    d.tävlingsfil.Brickor_per_rond = 2;
    sätt(1, 1, 1, 3, 5, 2, 4);
    d.Seeda_brickor(1, 1, true);
    for (int b : {5, 6}) {
        const auto& x = d.Bricktabell[b].Rader[1];
        EXPECT_EQ(std::vector<int>({x.Par_NS, x.Ind_NS, x.Par_ÖV, x.Ind_ÖV}), std::vector<int>({1, 2, 3, 4}));
    }
    EXPECT_EQ(rad(7, 1), Par(0, 0));
}

TEST_F(Seeding, EmptyEntriesAndBoardsPast200AreLeftOut) {
    d.tävlingsfil.Brickor_per_rond = 3;
    d.tävlingsfil.Resultat_per_bricka = 7;
    sätt(1, 1, 1, 2, 0);    // no entry
    sätt(2, 1, 3, 4, 199);  // boards 199, 200 and (not) 201
    sätt(3, 1, 5, 6, 201);  // wholly past the boards
    sätt(4, 1, 7, 8, -3);
    d.Seeda_brickor(1, 4, true);
    EXPECT_EQ(rad(199, 1), Par(3, 4));
    EXPECT_EQ(rad(200, 1), Par(3, 4));
    for (int b = 1; b <= 198; ++b) EXPECT_EQ(rad(b, 1), Par(0, 0)) << b;
    // No set was played twice: the count of rows per board keeps its old value.
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 7);
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(Seeding, EntriesThatCannotBePlacedArePassedOverAndTheRestSeeded) {
    d.tävlingsfil.Brickor_per_rond = 1;
    // Board 4 has all its 100 rows taken.
    for (int r = 1; r <= 100; ++r) d.Bricktabell[4].Rader[r].Par_NS = 1;
    sätt(1, 1, 1, 2, 4);
    sätt(2, 1, 3, 4, 5);
    sätt(2, 2, 5, 6, 5);
    sätt(1, 2, 7, 8, 4);
    // Beyond the movement's bound and past round 100: nothing to visit there.
    d.Seeda_brickor(150, 80, false);
    EXPECT_EQ(rad(5, 1), Par(3, 4));
    EXPECT_EQ(rad(5, 2), Par(5, 6));
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 2);  // board 4's full search moved nothing
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(Seeding, ClearingSetsEveryRowToTheBlindPairAndLeavesTheRestAlone) {
    d.tävlingsfil.Blindpar_nr = 9;
    auto& b = d.Bricktabell[17];
    b.Rader[0].Par_NS = 5;
    Resultatrad& x = b.Rader[3];
    x.Par_NS = 4;
    x.Par_ÖV = 6;
    x.Ind_NS = 1;
    x.Ind_ÖV = 2;
    x.Resultattyp = 3;
    x.Score_NS = "420";
    x.Poäng_NS = 7.5;
    x.Poäng_ÖV = 2.5;
    x.Poäng2_NS = 1.5;
    x.Rad_IMP = 3;
    x.Kontrakt = "4S";
    b.Brickstatus = 2;
    b.Antal_rader = 3;
    b.Topp = 12;
    b.Extravärden = {1, 2, 3, 4, 5, 6};
    d.Förflyttning[50].Kod_NS = "3N";
    d.Förflyttning[50].Rondplats[100].Första_bricka = 5;
    d.Förflyttning[0].Kod_NS = "x";
    d.Vilande_par[2] = 4;

    d.Nolla_GuideKort();

    for (int bricka = 1; bricka <= 200; ++bricka)
        for (int r = 1; r <= 100; ++r) ASSERT_EQ(rad(bricka, r), Par(0, 9)) << bricka << "/" << r;
    EXPECT_EQ(b.Rader[0].Par_NS, 5);
    EXPECT_EQ(std::vector<double>({double(x.Ind_NS), double(x.Ind_ÖV), double(x.Resultattyp), x.Poäng_NS,
                                   x.Poäng_ÖV}),
              std::vector<double>(5, 0));
    EXPECT_EQ(x.Score_NS, "");
    // Fields the clearing does not own keep their values.
    EXPECT_EQ(x.Poäng2_NS, 1.5);
    EXPECT_EQ(x.Rad_IMP, 3);
    EXPECT_EQ(x.Kontrakt, "4S");
    EXPECT_EQ(b.Topp, 12);
    EXPECT_EQ(b.Brickstatus, 0);
    EXPECT_EQ(b.Antal_rader, 0);
    EXPECT_EQ(b.Extravärden, (std::array<double, 6>{}));
    EXPECT_EQ(d.Förflyttning[50].Kod_NS, "0");
    EXPECT_EQ(d.Förflyttning[50].Kod_ÖV2, "0");
    EXPECT_EQ(d.Förflyttning[50].Rondplats[100].Första_bricka, 0);
    EXPECT_EQ(d.Förflyttning[0].Kod_NS, "x");
    EXPECT_EQ(d.Vilande_par[2], 4);
}

TEST_F(Seeding, ClearingASmallerBoardTableReportsOnceAndStops) {
    d.Bricktabell.skapa(0);
    d.Nolla_GuideKort();
    EXPECT_EQ(d.Felräknare, 1);
}

}  // namespace
