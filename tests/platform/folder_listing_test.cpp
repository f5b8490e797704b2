// The folder test's listing: "." for a folder that opens, nothing for a missing
// one, and an answer within its bound when the listing does not return. The
// listing of a folder's names: read no further than its bound, saying whether
// the folder holds more.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/file_calls.h"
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

// A folder filled past the bound, step by step: each listing holds at most
// the bound's names, in name order, each a file of the folder, and says
// whether the folder holds more; it looks at no path but the folder's.
TEST(Namnlistning, AFolderIsReadNoFurtherThanTheBoundAndSaysWhetherItHoldsMore) {
    TempDir dir(minnesmapp());
    const std::filesystem::path mapp = dir.path() / "ombrasko" / "bilder-rond";
    std::filesystem::create_directories(mapp);
    constexpr int N = static_cast<int>(platform::Största_antal_namn);
    struct Steg {
        int filer;             // files in the folder
        std::size_t namn;      // names the listing holds
        bool fler;
    };
    const Steg steg[] = {
        {0, 0, false}, {1, 1, false}, {N - 1, N - 1, false}, {N, N, false}, {N + 1, N, true}, {70000, N, true},
    };
    int gjorda = 0;
    for (const Steg& s : steg) {
        skapa_tomma_filer(mapp, "b", gjorda, s.filer - gjorda, ".jpg");
        gjorda = s.filer;
        const std::uint64_t före = platform::antal_vandringar();
        const platform::Namnlistning l = platform::lista_filer("C:\\ombrasko\\bilder-rond\\");
        EXPECT_EQ(platform::antal_vandringar() - före, 1u) << s.filer << " files: only the folder is walked to";
        EXPECT_EQ(l.namn.size(), s.namn) << s.filer << " files";
        EXPECT_EQ(l.fler, s.fler) << s.filer << " files";
        EXPECT_TRUE(std::is_sorted(l.namn.begin(), l.namn.end())) << s.filer << " files";
        EXPECT_EQ(std::set<std::string>(l.namn.begin(), l.namn.end()).size(), l.namn.size()) << s.filer << " files";
        for (const std::string& n : l.namn)
            ASSERT_TRUE(std::filesystem::is_regular_file(mapp / n)) << n;
        // The names alone, as the callers that need no more take them.
        EXPECT_EQ(platform::filer_i_mapp("C:\\ombrasko\\bilder-rond"), l.namn) << s.filer << " files";
        EXPECT_TRUE(platform::lista_mappar("C:\\ombrasko\\bilder-rond").namn.empty());
        EXPECT_EQ(platform::lista_mappar("C:\\ombrasko\\bilder-rond").fler, s.fler) << s.filer << " files";
    }
}

// Folders count in the bound as files do: a folder of the bound's files and
// one folder more holds more than one listing reads, whichever it lists.
TEST(Namnlistning, FoldersAndFilesCountInTheSameBound) {
    TempDir dir(minnesmapp());
    const std::filesystem::path mapp = dir.path() / "ombrasko" / "bilder-info";
    std::filesystem::create_directories(mapp / "arkiv");
    EXPECT_EQ(platform::lista_mappar("C:\\ombrasko\\bilder-info").namn, std::vector<std::string>{"arkiv"});
    EXPECT_FALSE(platform::lista_mappar("C:\\ombrasko\\bilder-info").fler);
    skapa_tomma_filer(mapp, "b", 0, static_cast<int>(platform::Största_antal_namn), ".gif");
    const platform::Namnlistning filer = platform::lista_filer("C:\\ombrasko\\bilder-info");
    const platform::Namnlistning mappar = platform::lista_mappar("C:\\ombrasko\\bilder-info");
    EXPECT_TRUE(filer.fler);
    EXPECT_TRUE(mappar.fler);
    EXPECT_EQ(filer.namn.size() + mappar.namn.size(), platform::Största_antal_namn);
}

}  // namespace
