// Writing a file over its old bytes: the file ends holding exactly the new
// bytes, whatever it held before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(SkrivÖver, TheFileHoldsExactlyTheNewBytes) {
    struct Fall {
        const char* namn;
        const char* gammal;  // nullptr: no file before
        std::string ny;
    };
    const Fall fall[] = {
        {"a new file", nullptr, "ny\r\n"},
        {"a longer file is cut back", "gammal text\r\nrad 2\r\nrad 3\r\n", "ny\r\n"},
        {"a shorter file grows", "g\r\n", "en ny och längre text\r\n"},
        {"the same length", "abcd", "wxyz"},
        {"nothing at all", "gammal\r\n", ""},
        {"bytes of every value", "x", std::string("\0\r\n\t\xff", 5)},
    };
    for (const auto& f : fall) {
        // Each case gets a fresh TempDir, so no file is left over from an earlier case. The check
        // reads back through "show/x.txt", so the drive path given to skriv_över must land in this
        // directory.
        TempDir dir;
        fs::create_directories(dir.path() / "show");
        if (f.gammal) dir.write("show/x.txt", f.gammal);
        EXPECT_EQ(platform::skriv_över("C:\\show\\x.txt", f.ny), 0) << f.namn;
        EXPECT_EQ(dir.read("show/x.txt"), f.ny) << f.namn;
    }
}

TEST(SkrivÖver, FailuresAreReportedAndAnInjectedOneTouchesNothing) {
    TempDir dir;
    dir.write("show/x.txt", "gammal\r\n");
    // The hook is given each file operation and returns an error code for it: Fel_enhet for every
    // Skriv and 0 for anything else. The existing file and the new one must both stay untouched.
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view) {
        return op == platform::Filoperation::Skriv ? int(platform::Fel_enhet) : 0;
    });
    EXPECT_EQ(platform::skriv_över("C:\\show\\x.txt", "ny"), platform::Fel_enhet);
    EXPECT_EQ(platform::skriv_över("C:\\show\\ny.txt", "ny"), platform::Fel_enhet);
    // An empty function clears the hook, so the checks that follow see real failures.
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read("show/x.txt"), "gammal\r\n");
    EXPECT_FALSE(dir.exists("show/ny.txt"));

    // A missing directory gives Fel_sökväg_saknas, and a directory standing where the file should
    // be gives Fel_åtkomst.
    EXPECT_EQ(platform::skriv_över("C:\\saknas\\x.txt", "ny"), platform::Fel_sökväg_saknas);
    fs::create_directories(dir.path() / "show" / "mapp.txt");
    EXPECT_EQ(platform::skriv_över("C:\\show\\mapp.txt", "ny"), platform::Fel_åtkomst);
}

}  // namespace
