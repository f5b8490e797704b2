// Where the proposal frames stand for each number of proposals, and the
// selectors' blink cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "checkin/frame_rules.h"

namespace {

using incheckning::förslagslayout;
using incheckning::Ramplats;

// The designed frames on a page 30000 twips wide (C = 15000) with the guidance
// line at 11580 and a status line 495 high: P = 955, T1 = 10625, T2 = 9670, T3 = 8715.
constexpr double C = 15000, T1 = 10625, T2 = 9670, T3 = 8715, h = 495;
constexpr double M = C - 2467.5, L2 = C - 5335, R2 = C + 400, L3 = C - 8202.5, R3 = C + 3267.5;

struct Layoutfall {
    int n;
    std::vector<Ramplats> ramar;  // frames 1..n
    double text_val_top;
};

void PrintTo(const Layoutfall& f, std::ostream* os) { *os << "n=" << f.n; }

const Layoutfall Layoutfallen[] = {
    {1, {{M, T1}}, T1 - h - 100},
    {2, {{L2, T1}, {R2, T1}}, T1 - h - 100},
    {3, {{L3, T1}, {M, T1}, {R3, T1}}, T1 - h - 100},
    {4, {{L2, T2}, {R2, T2}, {L2, T1}, {R2, T1}}, T2 - h - 100},
    {5, {{L3, T2}, {M, T2}, {R3, T2}, {L2, T1}, {R2, T1}}, T2 - h - 100},
    {6, {{L3, T2}, {M, T2}, {R3, T2}, {L3, T1}, {M, T1}, {R3, T1}}, T2 - h - 100},
    {7, {{L3, T3}, {M, T3}, {R3, T3}, {M, T2}, {L3, T1}, {M, T1}, {R3, T1}}, T3 - h - 100},
    {8, {{L3, T3}, {M, T3}, {R3, T3}, {L2, T2}, {R2, T2}, {L3, T1}, {M, T1}, {R3, T1}}, T3 - h - 100},
    {9, {{L3, T3}, {M, T3}, {R3, T3}, {L3, T2}, {M, T2}, {R3, T2}, {L3, T1}, {M, T1}, {R3, T1}}, T3 - h - 100},
};

class Ramlayout : public ::testing::TestWithParam<Layoutfall> {};

TEST_P(Ramlayout, PlacesTheFramesInRowsAboveTheGuidanceLine) {
    const Layoutfall& f = GetParam();
    const auto l = förslagslayout(f.n, 4935, 855, 2 * C, 11580, h);
    EXPECT_FALSE(l.dölj_alla);
    EXPECT_EQ(l.radavstånd, 955);
    for (int i = 1; i <= 9; ++i) {
        if (i <= f.n) {
            ASSERT_TRUE(l.ram[static_cast<std::size_t>(i)]) << "frame " << i;
            EXPECT_EQ(*l.ram[static_cast<std::size_t>(i)], f.ramar[static_cast<std::size_t>(i - 1)]) << "frame " << i;
        } else {
            EXPECT_FALSE(l.ram[static_cast<std::size_t>(i)]) << "frame " << i << " keeps its place";
        }
    }
    EXPECT_DOUBLE_EQ(l.text_val_top, f.text_val_top);
    // The same call gives the same places.
    const auto igen = förslagslayout(f.n, 4935, 855, 2 * C, 11580, h);
    EXPECT_EQ(igen.ram, l.ram);
}

INSTANTIATE_TEST_SUITE_P(Antal, Ramlayout, ::testing::ValuesIn(Layoutfallen),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

TEST(Ramlayout, NoneNegativeOrTenHideAllNineAndMoveTheStatusLineToTheTopRow) {
    for (int n : {0, -1, 10, 32767}) {
        const auto l = förslagslayout(n, 4935, 855, 2 * C, 11580, h);
        EXPECT_TRUE(l.dölj_alla) << n;
        EXPECT_DOUBLE_EQ(l.text_val_top, T3 - h - 100) << n;
        for (const auto& r : l.ram) EXPECT_FALSE(r);
    }
}

TEST(Ramlayout, RowPitchRoundsHalvesToEven) {
    EXPECT_EQ(förslagslayout(1, 100, 854.5, 1000, 5000, 10).radavstånd, 954);
    EXPECT_EQ(förslagslayout(1, 100, 855.5, 1000, 5000, 10).radavstånd, 956);
}

TEST(Ramlayout, ARowOfThreeReachesPastANarrowPage) {
    // 800 x 600 pixels: 12000 twips, narrower than the 16405 of three frames.
    const auto l = förslagslayout(3, 4935, 855, 12000, 7000, h);
    EXPECT_LT(l.ram[1]->left, 0);
    EXPECT_GT(l.ram[3]->left + 4935, 12000);
}

// Scaled by förslagsskala, every frame of every grid stands on the page, from a
// page of 800 pixels to one of 1920; where the design fits, it is kept.
TEST(Ramlayout, TheScaledGridStandsOnThePageFrom800To1920Pixels) {
    using incheckning::förslagsskala;
    for (int pixlar = 800; pixlar <= 1920; pixlar += 4) {
        const double sida = pixlar * 15.0;
        const double f = förslagsskala(sida);
        ASSERT_GT(f, 0);
        ASSERT_LE(f, 1);
        if (pixlar >= 1102) {
            EXPECT_EQ(f, 1) << pixlar;
        }
        const double W = incheckning::Ram_bredd * f, H = incheckning::Ram_höjd * f;
        for (int n = 1; n <= 9; ++n) {
            const auto l = förslagslayout(n, W, H, sida, 11580, h, f);
            for (int i = 1; i <= n; ++i) {
                const auto& r = l.ram[static_cast<std::size_t>(i)];
                ASSERT_TRUE(r);
                EXPECT_GE(r->left, 0) << pixlar << " px, n " << n << ", frame " << i;
                EXPECT_LE(r->left + W, sida) << pixlar << " px, n " << n << ", frame " << i;
            }
        }
    }
    // A scale of 1 is the design grid.
    const auto stor = förslagslayout(3, 4935, 855, 2 * C, 11580, h, förslagsskala(2 * C));
    EXPECT_EQ(stor.ram[1], (Ramplats{L3, T1}));
    EXPECT_EQ(stor.ram[3], (Ramplats{R3, T1}));
    EXPECT_EQ(stor.radavstånd, 955);
}

TEST(Ramlayout, AScaledGridKeepsItsGapsInProportion) {
    const double f = incheckning::förslagsskala(12000);  // 800 pixels
    EXPECT_NEAR(f, (12000 - 120) / 16405.0, 1e-12);
    const double W = 4935 * f;
    const auto l = förslagslayout(9, W, 855 * f, 12000, 7000, h, f);
    EXPECT_NEAR(l.ram[2]->left - (l.ram[1]->left + W), 800 * f, 1e-6);
    EXPECT_NEAR(l.ram[1]->left, 60, 1e-6);
    EXPECT_EQ(l.radavstånd, static_cast<int>(std::lround(955 * f)));
}

// The proposals' room: every frame of every grid, and the status line above
// it, lies below its top, on a page of any width from 800 to 1920 pixels.
TEST(Ramlayout, EveryGridAndItsStatusLineStandBelowTheProposalsTop) {
    using incheckning::förslagsskala;
    for (int pixlar = 800; pixlar <= 1920; pixlar += 8) {
        const double sida = pixlar * 15.0;
        const double f = förslagsskala(sida);
        const double topp = incheckning::förslagens_topp(sida, 11580, h);
        EXPECT_LT(topp, 11580 - 3 * (855 * f));
        for (int n = 0; n <= 9; ++n) {
            const auto l = förslagslayout(n, incheckning::Ram_bredd * f, incheckning::Ram_höjd * f, sida, 11580, h, f);
            EXPECT_GE(l.text_val_top, topp) << pixlar << " px, n " << n;
            for (int i = 1; i <= n; ++i) EXPECT_GT(l.ram[static_cast<std::size_t>(i)]->top, topp) << pixlar << " px, n " << n;
        }
    }
}

// The pair-removal box (1620 twips high, designed at top 4320) keeps its place
// where it stands clear above the proposals' room, and otherwise stands a row's
// gap above it; it never lies on any frame of any grid or on the status line.
struct Rutfall {
    const char* namn;
    double sida, text_rad_top;
    double topp;  // < 0: the gap above the proposals' room
};

void PrintTo(const Rutfall& f, std::ostream* os) { *os << f.namn; }

const Rutfall Rutfallen[] = {
    {"ProjectorKeepsTheDesignPlace", 28800, 13500, 4320},
    {"SmallScreenMovesItUp", 12000, 6300, -1},
    {"PageTooLowKeepsItAtTheTop", 12000, 2000, 0},
};

class Borttagningsruta : public ::testing::TestWithParam<Rutfall> {};

TEST_P(Borttagningsruta, StandsClearOfTheProposals) {
    const Rutfall& c = GetParam();
    const double topp = incheckning::borttagningsrutans_topp(4320, 1620, c.sida, c.text_rad_top, h);
    const double rum = incheckning::förslagens_topp(c.sida, c.text_rad_top, h);
    if (c.topp >= 0) EXPECT_DOUBLE_EQ(topp, c.topp);
    else EXPECT_DOUBLE_EQ(topp, rum - 100 - 1620);
    if (topp + 1620 > rum) return;  // no room on such a page
    const double f = incheckning::förslagsskala(c.sida);
    for (int n = 0; n <= 9; ++n) {
        const auto l = förslagslayout(n, incheckning::Ram_bredd * f, incheckning::Ram_höjd * f, c.sida,
                                      c.text_rad_top, h, f);
        EXPECT_LE(topp + 1620, l.text_val_top - 100) << n;
        for (int i = 1; i <= n; ++i) EXPECT_LT(topp + 1620, l.ram[static_cast<std::size_t>(i)]->top) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Sidor, Borttagningsruta, ::testing::ValuesIn(Rutfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

TEST(Blink, TwelveTicksHideFourTimesThenRest) {
    std::int16_t r = 0;
    std::vector<int> räknare;
    std::string synlighet;
    for (int i = 0; i < 24; ++i) {
        const auto b = incheckning::blinksteg(r);
        r = b.räknare;
        räknare.push_back(r);
        synlighet += b.synlig ? (*b.synlig ? 'S' : 'D') : '-';
    }
    EXPECT_EQ(räknare, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    EXPECT_EQ(synlighet, "DSDSDSDS----DSDSDSDS----");
}

}  // namespace
