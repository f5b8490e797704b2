// The folder test's listing: "." for a folder that opens, nothing for a missing
// one, and an answer within its bound when the listing does not return.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

TEST(Mapplistning, AFolderThatOpensGivesItsOwnEntry) {
    TempDir dir;
    dir.write("ombrasko/redovisning/.keep", "");
    EXPECT_EQ(platform::första_namn("C:\\ombrasko\\redovisning\\").namn, ".");
    const auto saknas = platform::första_namn("C:\\ombrasko\\saknas\\");
    EXPECT_EQ(saknas.namn, "");
    EXPECT_EQ(saknas.fel, 0);
    // A computer without a share mapped lists nothing.
    EXPECT_EQ(platform::första_namn("\\\\KASSA\\ombrasko\\").namn, "");
    dir.write("network/KASSA/ombrasko/x.txt", "");
    EXPECT_EQ(platform::första_namn("\\\\KASSA\\ombrasko\\").namn, ".");
}

// Waited for without a time limit: the answer is passed on however slow the machine.
TEST(Mapplistning, AListingThatAnswersInTimeIsPassedOn) {
    constexpr int utan_gräns = std::numeric_limits<int>::max();
    const auto r = platform::första_namn_inom("\\\\KASSA\\ombrasko\\", utan_gräns, [](const std::string& väg) {
        return platform::Mapplistning{väg == "\\\\KASSA\\ombrasko\\" ? "." : "?", 0};
    });
    EXPECT_EQ(r.namn, ".");
    EXPECT_EQ(r.fel, 0);
    const auto fel = platform::första_namn_inom("x", utan_gräns, [](const std::string&) {
        return platform::Mapplistning{{}, platform::Fel_behörighet};
    });
    EXPECT_EQ(fel.fel, platform::Fel_behörighet);
}

TEST(Mapplistning, AListingThatHangsIsLeftAfterItsBound) {
    // The listing waits until the test lets it go, long after the bound.
    struct Spärr {
        std::mutex m;
        std::condition_variable cv;
        bool släppt = false;
        std::atomic<bool> klar{false};
    };
    auto spärr = std::make_shared<Spärr>();
    const auto r = platform::första_namn_inom("\\\\BORTA\\ombrasko\\", 0, [spärr](const std::string&) {
        std::unique_lock<std::mutex> lås(spärr->m);
        spärr->cv.wait(lås, [&] { return spärr->släppt; });
        spärr->klar = true;
        return platform::Mapplistning{".", 0};
    });
    EXPECT_EQ(r.namn, "");
    EXPECT_EQ(r.fel, platform::Fel_filnummer);
    EXPECT_FALSE(spärr->klar);
    {
        std::lock_guard<std::mutex> lås(spärr->m);
        spärr->släppt = true;
    }
    spärr->cv.notify_all();
}

}  // namespace
