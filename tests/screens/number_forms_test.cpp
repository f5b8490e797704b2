/*
 * Checks four number formatters against tables of values and the text each should give, reporting
 * the value on any mismatch: rounding to a whole number with halves away from zero, to one decimal
 * after a comma, to one decimal with zero digits left out, and to a point-decimal text led by a
 * blank unless negative.
 */
#include <gtest/gtest.h>

#include "screens/number_forms.h"

using namespace skärm;

TEST(Talformer, WholeNumbersRoundHalvesAwayFromZero) {
    const std::pair<double, const char*> fall[] = {{2.5, "3"},  {3.5, "4"},   {-2.5, "-3"}, {12.4999, "12"},
                                                   {0, "0"},    {-0.4, "0"},  {0.5, "1"},   {1234567, "1234567"},
                                                   {9.5, "10"}, {-12.6, "-13"}};
    // -0.4 rounds to zero and prints "0", with no minus sign.
    for (auto [v, s] : fall) EXPECT_EQ(heltal_form(v), s) << v;
}

TEST(Talformer, OneDecimalKeepsADigitBeforeTheComma) {
    const std::pair<double, const char*> fall[] = {{0.25, "0,3"}, {0.15, "0,2"}, {2, "2,0"},     {-0.04, "0,0"},
                                                   {-1.25, "-1,3"}, {24, "24,0"}, {99.96, "100,0"}, {0.05, "0,1"}};
    for (auto [v, s] : fall) EXPECT_EQ(en_decimal_form(v), s) << v;
}

TEST(Talformer, FreeDecimalForcesNoDigits) {
    // 1/3 rounds to 0,3 and drops its zero whole part, giving ",3"; 0.04 rounds to zero and leaves
    // only the comma.
    const std::pair<double, const char*> fall[] = {
        {50, "50,"}, {100.0 / 3, "33,3"}, {1.0 / 3, ",3"}, {0, ","}, {0.04, ","}, {99.96, "100,"}, {12.25, "12,3"}};
    for (auto [v, s] : fall) EXPECT_EQ(fri_decimal_form(v), s) << v;
}

TEST(Talformer, PointsHaveALeadingBlankUnlessNegative) {
    EXPECT_EQ(poäng_form(123.5), " 123.5");
    EXPECT_EQ(poäng_form(0), " 0");
    EXPECT_EQ(poäng_form(-4), "-4");
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet it prints as " 0.3".
    EXPECT_EQ(poäng_form(0.1 + 0.2), " 0.3");
}
