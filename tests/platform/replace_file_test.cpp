// Replacing a file whole: the new content arrives complete or the old stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(ErsättFil, WritesTheNewContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("show/x.txt", "gammal\r\nrad\r\n");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "ny\r\n");
    EXPECT_FALSE(dir.exists("show/x.txt.ny"));
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\y.txt", "skapad"), 0);
    EXPECT_EQ(dir.read("show/y.txt"), "skapad");
}

TEST(ErsättFil, AFailureLeavesTheOldFileAsItWas) {
    TempDir dir;
    // The temporary file cannot be made: a folder stands in its place.
    dir.write("show/x.txt", "gammal\r\n");
    fs::create_directories(dir.path() / "show" / "x.txt.ny");
    EXPECT_NE(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), 0);
    EXPECT_EQ(dir.read("show/x.txt"), "gammal\r\n");

    // The new file is written whole, then the rename fails: it goes again.
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view) {
        return op == platform::Filoperation::Byt_namn ? int(platform::Fel_enhet) : 0;
    });
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\z.txt", "ny"), platform::Fel_enhet);
    platform::sätt_felinjektion({});
    EXPECT_FALSE(dir.exists("show/z.txt"));
    EXPECT_FALSE(dir.exists("show/z.txt.ny"));

    // The show folder is missing.
    EXPECT_EQ(platform::ersätt_fil("C:\\saknas\\x.txt", "ny"), platform::Fel_sökväg_saknas);
    EXPECT_FALSE(dir.exists("saknas"));

    // The target is a folder: nothing is written beside it.
    fs::create_directories(dir.path() / "show" / "mapp.txt");
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\mapp.txt", "ny"), platform::Fel_åtkomst);
    EXPECT_FALSE(dir.exists("show/mapp.txt.ny"));
}

// A file that may not be written is not replaced by the rename, though its
// folder may be written; another file beside it still is.
TEST(ErsättFil, AWriteProtectedFileIsNotReplaced) {
    TempDir dir;
    dir.write("show/x.txt", "gammal\r\n");
    dir.write("show/y.txt", "annan\r\n");
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        const bool skyddad = sökväg == "C:\\show\\x.txt";
        return op == platform::Filoperation::Skriv && skyddad ? int(platform::Fel_behörighet) : 0;
    });
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\x.txt", "ny\r\n"), platform::Fel_behörighet);
    EXPECT_EQ(platform::ersätt_fil("C:\\show\\y.txt", "ny\r\n"), 0);
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read("show/x.txt"), "gammal\r\n");
    EXPECT_FALSE(dir.exists("show/x.txt.ny"));
    EXPECT_EQ(dir.read("show/y.txt"), "ny\r\n");
}

}  // namespace
