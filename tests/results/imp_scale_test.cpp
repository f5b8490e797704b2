/*
 * Checks the IMP scale that IMP_för applies to a score difference: both edges of each step in the
 * table, the sign carried over to negative differences, values between steps and, from 0 to 5000,
 * that the count never falls. GetIMP is tested as the form that takes the difference from Data's
 * IMP_värde and writes the IMPs back into that same field.
 */
#include <gtest/gtest.h>

#include "data/Data.h"
#include "results/imp_scale.h"
#include "support/test_host.h"

namespace {

struct ImpCase {
    int skillnad;
    int imp;
};

// Both edges of every step of the scale, and the sign.
const ImpCase kStegkanter[] = {
    {0, 0},       {10, 0},      {20, 1},      {40, 1},      {50, 2},      {80, 2},
    {90, 3},      {120, 3},     {130, 4},     {160, 4},     {170, 5},     {210, 5},
    {220, 6},     {260, 6},     {270, 7},     {310, 7},     {320, 8},     {360, 8},
    {370, 9},     {420, 9},     {430, 10},    {490, 10},    {500, 11},    {590, 11},
    {600, 12},    {740, 12},    {750, 13},    {890, 13},    {900, 14},    {1090, 14},
    {1100, 15},   {1290, 15},   {1300, 16},   {1490, 16},   {1500, 17},   {1740, 17},
    {1750, 18},   {1990, 18},   {2000, 19},   {2240, 19},   {2250, 20},   {2490, 20},
    {2500, 21},   {2990, 21},   {3000, 22},   {3490, 22},   {3500, 23},   {3990, 23},
    {4000, 24},   {7600, 24},   {32767, 24},  {-420, -9},   {-20, -1},    {-4000, -24},
    {-32768, -24},
};

TEST(ImpScale, EveryStepEdgeWithItsSign) {
    for (const auto& c : kStegkanter) EXPECT_EQ(IMP_för(c.skillnad), c.imp) << c.skillnad;
}

// A difference between two steps counts for the lower step, so the scale never
// gives fewer IMPs for a larger difference.
TEST(ImpScale, DifferencesBetweenStepsCountForTheLowerStep) {
    const ImpCase cases[] = {{15, 0}, {19, 0}, {45, 1}, {-45, -1}, {85, 2}, {2995, 21}, {3995, 23}};
    for (const auto& c : cases) EXPECT_EQ(IMP_för(c.skillnad), c.imp) << c.skillnad;
    // förra starts at 0, the IMPs for a difference of 0; ASSERT stops the walk at the first drop,
    // so only one failure is reported.
    int förra = 0;
    for (int s = 0; s <= 5000; ++s) {
        const int imp = IMP_för(s);
        ASSERT_GE(imp, förra) << s;
        förra = imp;
    }
}

TEST(ImpScale, GetImpReplacesTheDifferenceInTheModule) {
    TestHost host;
    Data d;
    // 470 lies between the 430 and 490 edges, both 10 IMPs; -250 lies between -220 and -260,
    // giving -6.
    d.IMP_värde = 470;
    GetIMP(d);
    EXPECT_EQ(d.IMP_värde, 10);
    d.IMP_värde = -250;
    GetIMP(d);
    EXPECT_EQ(d.IMP_värde, -6);
    EXPECT_EQ(d.Felräknare, 0);
}

}  // namespace
