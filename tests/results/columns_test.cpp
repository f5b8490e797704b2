// The score columns, the 50 % mark, the percentage texts and ADJUST.
#include <gtest/gtest.h>

#include <cstdlib>

#include "competition.h"
#include "platform/numbers.h"

namespace {

using Columns = Tävling;

TEST_F(Columns, TheMarkWhenEveryBoardIsFinished) {
    // 10 boards played by the busiest pair, largest top 12, no AVERAGE.
    läs_och_räkna("finished");
    EXPECT_DOUBLE_EQ(d.Medelpoäng, 60);
    EXPECT_DOUBLE_EQ(par(16).Poängkolumn[0], 0);  // the blind pair
}

TEST_F(Columns, TheMarkDuringPlayIsTheMeanOfThePairs) {
    struct { const char* medelvärde; double medel; } fall[] = {
        {"", 104},     // 104.5 rounds to even
        {"3", 107},
        {"2.5", 106.5},
    };
    for (const auto& f : fall) {
        läs("during_play");
        t.Medelvärde = f.medelvärde;
        räkna();
        EXPECT_DOUBLE_EQ(d.Medelpoäng, f.medel) << f.medelvärde;
    }
}

TEST_F(Columns, WithNothingEnteredTheMarkIsOne) {
    läs_och_räkna("nothing_yet");
    EXPECT_DOUBLE_EQ(d.Medelpoäng, 1);
    // Pair 2 carries 2 points in: 2 / 2 / 1 x 100.
    EXPECT_EQ(par(2).Procenttext[0], "100");
    EXPECT_EQ(par(1).Procenttext[0], "0");
}

// Row scores are rounded with a nudge that sends an exact half (or a binary value
// just below it) upwards; the columns are rounded without it, halves to even.
TEST_F(Columns, RoundingOfRowsAndColumns) {
    struct Fall {
        const char* decimaler;
        double rad1_ns, rad2_ns, rad2_öv;  // rows of 2.5, 1.005 and 0.125
        double par1, par2, par3, par4;
    };
    const Fall fall[] = {
        // Pair 2 has 2 and carries 0.5 in: 2.5 goes to 2.
        {"0", 3, 1, 0, 3, 2, 1, 0},
        // 1.005 is a little less than 1.005 in binary; the row still goes up.
        {"2", 2.5, 1.01, 0.13, 2.5, 2.5, 1.01, 0.13},
    };
    for (const auto& f : fall) {
        läs("rounding");
        t.Decimaler_total = f.decimaler;
        räkna();
        EXPECT_DOUBLE_EQ(rad(1, 1).Poäng_NS, f.rad1_ns) << f.decimaler;
        EXPECT_DOUBLE_EQ(rad(2, 1).Poäng_NS, f.rad2_ns) << f.decimaler;
        EXPECT_DOUBLE_EQ(rad(2, 1).Poäng_ÖV, f.rad2_öv) << f.decimaler;
        const double kolumn[] = {f.par1, f.par2, f.par3, f.par4};
        for (int p = 1; p <= 4; ++p) EXPECT_DOUBLE_EQ(par(p).Poängkolumn[0], kolumn[p - 1]) << f.decimaler << " pair " << p;
    }
}

TEST_F(Columns, ACarryOverIsRoundedWithoutTheNudge) {
    läs("rounding");
    t.Decimaler_total = "2";
    par(3).Poäng_in = 0.005;  // 1.01 + 0.005 = 1.015, a little less in binary
    par(4).Poäng_in = 0.005;  // 0.13 + 0.005 = 0.135: the half goes to the even 0.14
    räkna();
    EXPECT_DOUBLE_EQ(par(3).Poängkolumn[0], 1.01);
    EXPECT_DOUBLE_EQ(par(4).Poängkolumn[0], 0.14);
}

TEST_F(Columns, PairsWithFewerResultsAreEvenedOut) {
    läs_och_räkna("evening_out");
    EXPECT_DOUBLE_EQ(par(3).Poängkolumn[0], 50);  // 40 from 8 results, 10 expected
    EXPECT_DOUBLE_EQ(par(4).Poängkolumn[0], 20);
    EXPECT_DOUBLE_EQ(par(1).Poängkolumn[0], 40);
    EXPECT_DOUBLE_EQ(par(5).Poängkolumn[0], 3);   // no result: only its carry-over

    läs("evening_out");
    t.Tävlingstyp = 6;  // team events are not evened out
    räkna();
    EXPECT_DOUBLE_EQ(par(3).Poängkolumn[0], 40);
}

TEST_F(Columns, HandicapColumns) {
    struct Fall {
        int läge;
        int par;
        double k0, k1, k3, k6;
    };
    // Column 0 is 3, 1, 1, 3; the mark is 2; the 60 % top of the last board 1.2.
    const Fall fall[] = {
        {1, 1, 3, 4.2, 5, 3.08},      // Totalhcp 2
        {1, 2, 1, 2.2, -0.5, 0.94},   // Totalhcp -1.5
        {2, 4, 3, 4.2, 7, 3.16},      // Totalhcp 4
        {3, 1, 3, 4.2, 5, 2.9375},    // (12 - 15.125) x 2 / 100
        {3, 2, 1, 2.2, -0.5, 1.1975}, // (25 - 15.125) x 2 / 100
    };
    for (const auto& f : fall) {
        läs("handicap");
        t.Hcp_läge = static_cast<int16>(f.läge);
        räkna();
        const auto& k = par(f.par).Poängkolumn;
        EXPECT_DOUBLE_EQ(d.Medelpoäng, 2);
        EXPECT_DOUBLE_EQ(k[0], f.k0) << f.läge << "/" << f.par;
        EXPECT_DOUBLE_EQ(k[1], f.k1) << f.läge << "/" << f.par;
        EXPECT_DOUBLE_EQ(k[3], f.k3) << f.läge << "/" << f.par;
        EXPECT_DOUBLE_EQ(k[6], f.k6) << f.läge << "/" << f.par;
        EXPECT_DOUBLE_EQ(k[2], k[0]);
        EXPECT_DOUBLE_EQ(k[5], k[3]);
        EXPECT_DOUBLE_EQ(k[8], k[6]);
    }
    EXPECT_DOUBLE_EQ(par(1).Fsb_tillägg, -0.06);
    EXPECT_DOUBLE_EQ(par(2).Fsb_tillägg, 0.2);
}

TEST_F(Columns, AdjustGivesTheHandicapColumnsTheSumsOfTheRawColumns) {
    läs("handicap");
    t.Medel_justeras = 1;
    räkna();
    // Column 3 was 5, -0.5, 1, 7 (sum 12.5); column 0 sums to 8.
    const double väntat[] = {3.2, -0.32, 0.64, 4.48};
    double s0 = 0, s3 = 0, s6 = 0, s8 = 0;
    for (int p = 1; p <= 4; ++p) {
        EXPECT_DOUBLE_EQ(par(p).Poängkolumn[3], väntat[p - 1]) << p;
        s0 += par(p).Poängkolumn[0];
        s3 += par(p).Poängkolumn[3];
        s6 += par(p).Poängkolumn[6];
        s8 += par(p).Poängkolumn[8];
    }
    EXPECT_NEAR(s3, s0, 1e-9);
    EXPECT_NEAR(s6, s0, 1e-3);
    EXPECT_NEAR(s8, s0, 1e-3);
    EXPECT_EQ(par(1).Procenttext[3], "80");
    EXPECT_EQ(par(2).Procenttext[3], "-8");
    EXPECT_DOUBLE_EQ(par(1).Poängkolumn[0], 3);  // the raw columns stay
}

TEST_F(Columns, AdjustedTextsUseThePercentFormEvenWithImps) {
    läs("handicap");
    t.Specialpoäng = "0";
    t.Medel_justeras = 1;
    räkna();
    // 6 IMPs on board 1: column 0 is 6, -6, -6, 6; column 3 8, -7.5, -6, 10.
    EXPECT_DOUBLE_EQ(par(1).Poängkolumn[0], 6);
    EXPECT_EQ(par(1).Procenttext[0], "3");        // 6 IMPs / 2 boards / 1 comparison
    EXPECT_DOUBLE_EQ(par(1).Poängkolumn[3], 1.7778);  // 8 x 1 / 4.5 (a sum of 0 counts as 1)
    EXPECT_EQ(par(1).Procenttext[3], "44,4");     // 1.7778 / 2 / 2 x 100
}

}  // namespace

namespace {

// With nothing entered the mark is 1, so each percentage is 50 times column 0,
// which here is the carry-over of pair 2.
TEST_F(Columns, PercentTextsInTheSystemsNumberForm) {
    struct Fall {
        double poäng_in;
        const char* decimaler;
        const char* text;
    };
    const Fall fall[] = {
        {1.05, "1", "52,5"},  {1.05, "0", "52"},   {0.0011, "2", "0,06"}, {2.1, "2", "105"},
        {-0.01, "1", "-0,5"}, {-0.001, "1", "0"},  {0.2468, "3", "12,34"}, {3, "4", "150"},
    };
    for (const auto& f : fall) {
        läs("nothing_yet");
        t.Decimaler_total = "4";
        t.Decimaler_procent = f.decimaler;
        par(2).Poäng_in = f.poäng_in;
        räkna();
        EXPECT_EQ(par(2).Procenttext[0], f.text) << f.poäng_in << " at " << f.decimaler;
    }
    // Any value reads as the system's general number form of the rounded value.
    läs("nothing_yet");
    t.Decimaler_total = "4";
    for (const char* decimaler : {"0", "1", "2", "3"}) {
        t.Decimaler_procent = decimaler;
        for (int i = -400; i <= 400; i += 7) {
            par(2).Poäng_in = i * 0.0137;
            räkna();
            const double kolumn = par(2).Poängkolumn[0];
            EXPECT_EQ(par(2).Procenttext[0],
                      platform::text_tal(platform::avrunda(kolumn * 50, std::atoi(decimaler))))
                << kolumn << " at " << decimaler;
        }
    }
}

}  // namespace
