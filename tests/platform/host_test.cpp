/*
 * Checks the Swedish text forms of a Tidpunkt and its weekday numbering, and that a live TestHost
 * is what platform::host() returns, with its clock moved forward by each wait.
 */
#include <gtest/gtest.h>

#include "platform/host.h"
#include "support/test_host.h"

using platform::Tidpunkt;

TEST(Clock, DateAndTimeFormsAreTheSwedishOnes) {
    const Tidpunkt t{2026, 3, 7, 9, 5, 4, 0};
    EXPECT_EQ(t.kort_datum(), "2026-03-07");
    EXPECT_EQ(t.lång_tid(), "09:05:04");
}

TEST(Clock, WeekdaysStartOnMonday) {
    EXPECT_EQ((Tidpunkt{2026, 12, 14}).veckodag(), 1);  // a Monday
    EXPECT_EQ((Tidpunkt{2026, 12, 20}).veckodag(), 7);
    EXPECT_EQ((Tidpunkt{2024, 2, 29}).veckodag(), 4);
}

TEST(Clock, TestHostMovesAcrossMidnightAndYearEnd) {
    TestHost h;
    h.tid = Tidpunkt{2026, 12, 31, 23, 59, 59, 950};
    // From 23:59:59.950, waiting 100 ms gives 1050 ms, so the second carries and rolls over the
    // day, the month and the year at once.
    platform::host().vänta_ms(100);
    EXPECT_EQ(h.tid, (Tidpunkt{2027, 1, 1, 0, 0, 0, 50}));
    EXPECT_EQ(h.väntat, std::vector<int>{100});
}

TEST(Clock, InstalledHostIsRemovedWithIt) {
    {
        TestHost h;
        EXPECT_EQ(&platform::host(), &h);
    }
    // Once the TestHost is destroyed, host() no longer returns it.
    EXPECT_EQ(dynamic_cast<TestHost*>(&platform::host()), nullptr);
}
