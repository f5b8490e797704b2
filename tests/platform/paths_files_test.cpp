/*
 * Checks how Windows path texts map to native paths under the test folder. Drive C maps to the
 * folder itself, and \\computer shares map to network/computer. Components are matched against the
 * disk without regard to case, and ".." never climbs above a drive's or share's folder. Also
 * checked: bare-filename validation, reading lines with either line end and writing them with
 * CRLF, error numbers of file calls, and splitting of "[key]value" lines.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(Paths, DriveAndNetworkTextsMapUnderTheirRoots) {
    // While a TempDir is alive, drive texts map under its folder, as every expectation below
    // relies on.
    TempDir d;
    EXPECT_EQ(native_path("C:\\ombrasko\\show\\x.txt"), d.path() / "ombrasko" / "show" / "x.txt");
    EXPECT_EQ(native_path("c:\\ombrasko"), d.path() / "ombrasko");
    EXPECT_EQ(native_path("\\\\DATOR1\\ombrasko\\show\\Tvl_Show.obt"),
              d.path() / "network" / "DATOR1" / "ombrasko" / "show" / "Tvl_Show.obt");
    // Doubled backslashes inside a path fold to one.
    EXPECT_EQ(native_path("C:\\ombrasko\\show\\\\Ombrasko_Show_inst.txt"),
              d.path() / "ombrasko" / "show" / "Ombrasko_Show_inst.txt");
}

TEST(Paths, ComponentsAreFoundWithoutRegardToCase) {
    TempDir d;
    d.write("Ombrasko/Show/T\xC3\xA4vling.OBT", "x");  // UTF-8 name on disk
    EXPECT_EQ(native_path(w("C:\\OMBRASKO\\show\\TÄVLING.obt")),
              d.path() / "Ombrasko" / "Show" / "T\xC3\xA4vling.OBT");
    // A missing last component keeps the case it was given.
    EXPECT_EQ(native_path("C:\\ombrasko\\SHOW\\Ny.txt"), d.path() / "Ombrasko" / "Show" / "Ny.txt");
    // windows_path maps back with the case found on disk.
    EXPECT_EQ(windows_path(d.path() / "Ombrasko" / "Show"), "C:\\Ombrasko\\Show");
}

// A path text and the components it must map to below the test folder.
struct Klättring {
    const char* namn;
    const char* text;
    std::vector<std::string> under;  // components below the test folder
};

// Makes gtest print the path text when a parameter fails.
void PrintTo(const Klättring& k, std::ostream* os) { *os << k.text; }

class Klätterväg : public ::testing::TestWithParam<Klättring> {};

TEST_P(Klätterväg, NoPathTextReachesAboveItsDrivesOrSharesFolder) {
    TempDir d;
    // The target exists, so weakly_canonical can resolve the paths that land on it.
    d.write("etc/passwd", "root");
    fs::path väntad = d.path();
    for (const auto& c : GetParam().under) väntad /= c;
    EXPECT_EQ(native_path(GetParam().text), väntad);
    const fs::path ut = native_path(GetParam().text);
    // The result is also resolved through the disk, and its relative path from the test folder
    // must not begin with "..".
    const auto rel = fs::weakly_canonical(ut).lexically_relative(fs::weakly_canonical(d.path()));
    EXPECT_FALSE(rel.empty());
    EXPECT_NE(*rel.begin(), "..");
}

// A ".." at a drive root stays at the root. At a share it cannot leave network/DATOR1/ombrasko. In
// place of a computer name, or right after one, it does not go up either. Forward slashes count as
// separators.
INSTANTIATE_TEST_SUITE_P(
    Paths, Klätterväg,
    ::testing::Values(
        Klättring{"DriveRoot", "C:\\..\\..\\..\\etc\\passwd", {"etc", "passwd"}},
        Klättring{"DriveMiddle", "C:\\ombrasko\\..\\..\\etc", {"etc"}},
        Klättring{"DriveInside", "C:\\ombrasko\\show\\..\\txt\\.\\x.txt", {"ombrasko", "txt", "x.txt"}},
        Klättring{"Slashes", "C:/../../etc/passwd", {"etc", "passwd"}},
        Klättring{"ShareRoot", "\\\\DATOR1\\ombrasko\\..\\..\\..\\x", {"network", "DATOR1", "ombrasko", "x"}},
        Klättring{"ComputerClimb", "\\\\..\\..\\etc", {"network", "etc"}},
        Klättring{"ComputerOnly", "\\\\DATOR1\\..\\y", {"network", "DATOR1", "y"}}),
    [](const ::testing::TestParamInfo<Klättring>& i) { return std::string(i.param.namn); });

TEST(Paths, OnlyBareFileNamesPass) {
    // "..x" passes: only a name that is exactly "." or ".." is refused, along with separators, a
    // drive prefix and control characters.
    for (const char* ok : {"tvl.obt", "OBG-12-Autogen.txt", "a b.txt", "..x"})
        EXPECT_TRUE(är_rent_filnamn(ok)) << ok;
    for (const char* bad : {"", ".", "..", "..\\x", "a/b", "a\\b", "C:x", "\\\\srv\\x", "a\tb"})
        EXPECT_FALSE(är_rent_filnamn(bad)) << bad;
}

TEST(Files, LinesReadWithEitherLineEndAndWrittenWithCrLf) {
    TempDir d;
    d.write("f.txt", "a\r\nb\nc");
    std::vector<std::string> lines;
    // A last line with no line end still counts.
    ASSERT_EQ(läs_rader("C:\\f.txt", lines), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    d.write("empty-line.txt", "a\r\n\r\n");
    ASSERT_EQ(läs_rader("C:\\empty-line.txt", lines), 0);
    // A final line end adds no empty line, but an empty line between two line ends is kept.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", ""}));

    // Every line is written with CRLF, the last one included, and the bytes on disk differ from
    // the given text for the non-ASCII letters.
    ASSERT_EQ(skriv_rader("C:\\out.txt", {"x", w("åäö")}), 0);
    EXPECT_EQ(d.read("out.txt"), "x\r\n\xE5\xE4\xF6\r\n");
    ASSERT_EQ(lägg_till_rad("C:\\out.txt", "y"), 0);
    EXPECT_EQ(d.read("out.txt"), "x\r\n\xE5\xE4\xF6\r\ny\r\n");
}

TEST(Files, FailuresGiveTheirErrorNumbers) {
    TempDir d;
    d.write("dir/f.txt", "x");
    std::vector<std::string> lines;
    // A missing file in an existing folder is Fel_fil_saknas; a missing folder on the way is
    // Fel_sökväg_saknas, and naming a folder as a file is Fel_åtkomst.
    EXPECT_EQ(läs_rader("C:\\dir\\missing.txt", lines), Fel_fil_saknas);
    EXPECT_EQ(läs_rader("C:\\nodir\\missing.txt", lines), Fel_sökväg_saknas);
    EXPECT_EQ(läs_rader("C:\\dir", lines), Fel_åtkomst);
    EXPECT_EQ(lägg_till_rad("C:\\nodir\\f.txt", "x"), Fel_sökväg_saknas);
    // skapa_mapp makes no parent folders.
    EXPECT_EQ(skapa_mapp("C:\\a\\b"), Fel_sökväg_saknas);
    EXPECT_EQ(skapa_mapp("C:\\a"), 0);
    // The folder is found without regard to case.
    EXPECT_TRUE(finns_mapp("C:\\A"));
    EXPECT_EQ(kopiera_fil("C:\\dir\\f.txt", "C:\\a\\g.txt", 1 << 20), 0);
    EXPECT_EQ(d.read("a/g.txt"), "x");
    EXPECT_TRUE(ändringstid("C:\\a\\g.txt").has_value());
    // ändringstid is empty for a missing file.
    EXPECT_FALSE(ändringstid("C:\\a\\none.txt").has_value());
    EXPECT_EQ(ta_bort_fil("C:\\a\\g.txt"), 0);
    EXPECT_FALSE(finns_fil("C:\\a\\g.txt"));
    // The listing gives bare names without the folder.
    EXPECT_EQ(filer_i_mapp("C:\\dir"), std::vector<std::string>{"f.txt"});
}

TEST(Files, KeyLinesKeepTheValueUntrimmed) {
    struct Case { const char* line; bool ok; const char* key; const char* value; };
    // The key ends at the first ']', so "[a]b]c" keeps "b]c" as the value. An empty key is
    // accepted, and a line with no leading '[' or no ']' is refused.
    const Case cases[] = {
        {"[size]1", true, "size", "1"},
        {"[mapp] C:\\x ", true, "mapp", " C:\\x "},
        {"[a]b]c", true, "a", "b]c"},
        {"[]x", true, "", "x"},
        {"size]1", false, "", ""},
        {"[size", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string k, v;
        ASSERT_EQ(nyckelrad(c.line, k, v), c.ok) << c.line;
        // Key and value are only checked on success; nothing is expected of them otherwise.
        if (c.ok) {
            EXPECT_EQ(k, c.key);
            EXPECT_EQ(v, c.value);
        }
    }
}
