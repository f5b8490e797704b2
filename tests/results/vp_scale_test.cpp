// The victory-point scales and MatchIMP.
#include "results/vp_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/Data.h"
#include "platform/numbers.h"
#include "support/test_host.h"

namespace {

// The VP form of the result texts, so a case compares what a text would show.
std::string vp(float v) { return platform::fast_tal(v, 2); }

struct MatchFall {
    int brickor;
    int marginal;
    const char* lag1;
    const char* lag2;
};

void PrintTo(const MatchFall& f, std::ostream* os) { *os << f.brickor << " boards, margin " << f.marginal; }

class MatchIMPTabell : public ::testing::TestWithParam<MatchFall> {};

TEST_P(MatchIMPTabell, GerBådaLagensSegerpoäng) {
    const MatchFall f = GetParam();
    TestHost host;
    Data d;
    d.tävlingsfil.Antal_brickor = static_cast<int16>(f.brickor);
    d.IMP_värde = static_cast<int16>(f.marginal);
    MatchIMP(d);
    EXPECT_EQ(vp(d.VP_lag1), f.lag1);
    EXPECT_EQ(vp(d.VP_lag2), f.lag2);
    EXPECT_FLOAT_EQ(d.VP_lag1 + d.VP_lag2, 20.0f);
    EXPECT_EQ(d.IMP_värde, f.marginal) << "the margin is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Skalvärden, MatchIMPTabell,
    ::testing::Values(
        // Drawn matches, every scale.
        MatchFall{8, 0, "10,00", "10,00"}, MatchFall{16, 0, "10,00", "10,00"},
        MatchFall{32, 0, "10,00", "10,00"},
        // 8 boards.
        MatchFall{8, 1, "10,44", "9,56"}, MatchFall{8, -1, "9,56", "10,44"},
        MatchFall{8, 3, "11,27", "8,73"}, MatchFall{8, 40, "19,74", "0,26"},
        MatchFall{8, 42, "19,95", "0,05"}, MatchFall{8, 43, "20,00", "0,00"},
        MatchFall{8, -43, "0,00", "20,00"}, MatchFall{8, 200, "20,00", "0,00"},
        // 12 boards.
        MatchFall{12, 5, "11,70", "8,30"}, MatchFall{12, -5, "8,30", "11,70"},
        // 16 boards: the curve reaches 20 exactly at 60.
        MatchFall{16, 59, "19,93", "0,07"}, MatchFall{16, 60, "20,00", "0,00"},
        // 20, 24 and 28 boards.
        MatchFall{20, 13, "13,20", "6,80"}, MatchFall{24, 10, "12,33", "7,67"},
        MatchFall{24, 41, "17,25", "2,75"}, MatchFall{28, 31, "15,65", "4,35"},
        // A count without a scale of its own uses the 32-board scale.
        MatchFall{10, 1, "10,22", "9,78"}, MatchFall{10, 84, "19,95", "0,05"},
        MatchFall{10, 85, "20,00", "0,00"}, MatchFall{10, -85, "0,00", "20,00"},
        MatchFall{32, 84, "19,95", "0,05"}, MatchFall{0, 1, "10,22", "9,78"},
        // The extreme margins of the 16-bit value.
        MatchFall{8, 32767, "20,00", "0,00"}, MatchFall{8, -32768, "0,00", "20,00"}),
    [](const ::testing::TestParamInfo<MatchFall>& i) {
        const int m = i.param.marginal;
        return std::to_string(i.param.brickor) + "brickor_" + (m < 0 ? "minus" + std::to_string(-m) : std::to_string(m)) +
               "_" + std::to_string(i.index);
    });

struct Skalslut {
    int brickor;
    int sista;  // the last margin below 20 VP
};

void PrintTo(const Skalslut& f, std::ostream* os) { *os << f.brickor << " boards"; }

class Skalans : public ::testing::TestWithParam<Skalslut> {};

TEST_P(Skalans, FormÄrFallandeStegOchSlutarFöreTjugo) {
    const Skalslut f = GetParam();
    const std::vector<int> s = vp::bygg_skala(f.brickor);
    ASSERT_EQ(static_cast<int>(s.size()), f.sista + 1);
    EXPECT_EQ(s.front(), 1000);
    EXPECT_LT(s.back(), 2000);
    // Every value rises, and no step is larger than the one before it, up to
    // and including the step to 20.00.
    for (int m = 1; m <= f.sista; ++m) {
        EXPECT_GT(s[m], s[m - 1]) << "margin " << m;
        const int nästa = m < f.sista ? s[m + 1] : 2000;
        EXPECT_LE(nästa - s[m], s[m] - s[m - 1]) << "margin " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Alla, Skalans,
                         ::testing::Values(Skalslut{8, 42}, Skalslut{12, 51}, Skalslut{16, 59},
                                           Skalslut{20, 67}, Skalslut{24, 73}, Skalslut{28, 79},
                                           Skalslut{32, 84}),
                         [](const ::testing::TestParamInfo<Skalslut>& i) {
                             return std::to_string(i.param.brickor) + "brickor";
                         });

// The values the evening out raises stand one hundredth above the rounded curve.
TEST(Skalans, HöjerVärdenDärAvrundningenGerStörreSteg) {
    struct Fall {
        int brickor, marginal, kurva, skala;
    };
    for (const Fall f : {Fall{8, 40, 1973, 1974}, Fall{20, 13, 1319, 1320},
                         Fall{24, 41, 1724, 1725}, Fall{28, 31, 1564, 1565}}) {
        const double b = 15.0 * std::sqrt(f.brickor);
        const double tau = (std::sqrt(5.0) - 1.0) / 2.0;
        const double x = 10.0 + 10.0 * (1.0 - std::pow(tau, 3.0 * f.marginal / b)) /
                                    (1.0 - std::pow(tau, 3.0));
        EXPECT_EQ(static_cast<int>(std::floor(x * 100 + 0.5)), f.kurva) << f.brickor;
        EXPECT_EQ(vp::bygg_skala(f.brickor)[f.marginal], f.skala) << f.brickor;
    }
}

TEST(Skalans, BrickantalUtanEgenSkalaAnvänderTrettiotvå) {
    for (int n : {8, 12, 16, 20, 24, 28, 32}) EXPECT_EQ(vp::skalans_brickor(n), n);
    for (int n : {0, 1, 10, 15, 30, 36, 200, -8}) EXPECT_EQ(vp::skalans_brickor(n), 32) << n;
}

}  // namespace
