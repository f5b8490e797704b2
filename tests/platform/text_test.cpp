/*
 * Checks the conversions between UTF-8 and code page 1252, and the helpers that work on
 * single-byte text: case folding, case-insensitive comparison and search, and trimming.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

using namespace platform;

TEST(Text, RoundTripsEveryByteThroughUtf8) {
    std::string all;
    // Every byte value except 0, 255 in all, must come back unchanged after a trip to UTF-8 and
    // back.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(cp1252_from_utf8(utf8_from_cp1252(all)), all);
}

TEST(Text, SwedishLettersAndTheHighBlockMapToUnicode) {
    EXPECT_EQ(w("åäöÅÄÖ"), "\xE5\xE4\xF6\xC5\xC4\xD6");
    EXPECT_EQ(w("€ š Œ"), "\x80 \x9A \x8C");
    EXPECT_EQ(utf8_from_cp1252("\x80"), "€");
    // Characters outside the code page become '?', broken UTF-8 too.
    EXPECT_EQ(w("ł→"), "??");
    // A UTF-8 lead byte with nothing after it is broken input: the "a" passes through and the
    // stray byte becomes a single '?'.
    EXPECT_EQ(cp1252_from_utf8("a\xC3"), "a?");
}

TEST(Text, CaseFoldsSwedishLettersAsWellAsAscii) {
    EXPECT_EQ(to_upper(w("tävlingsfil å ö é ü š ÿ")), w("TÄVLINGSFIL Å Ö É Ü Š Ÿ"));
    EXPECT_EQ(to_lower(w("TÄVLINGS_MAPP ÅÖ")), w("tävlings_mapp åö"));
    // The multiplication and division signs are no letters.
    EXPECT_EQ(to_upper("\xF7"), "\xF7");
    EXPECT_EQ(to_lower("\xD7"), "\xD7");
    // ß has no single upper-case letter and stays.
    EXPECT_EQ(to_upper("\xDF"), "\xDF");
}

TEST(Text, CaseInsensitiveComparisonAndSearch) {
    EXPECT_TRUE(iequals(w("TÄVLINGS_MAPP"), w("tävlings_mapp")));
    EXPECT_FALSE(iequals(w("tävling"), w("tavling")));
    // The offset counts single bytes of the converted text, so the five bytes of "Show:" put the
    // match at 5.
    EXPECT_EQ(ifind(w("Show:Form_Load"), "FORM_LOAD"), 5u);
    EXPECT_EQ(ifind("abc", "abcd"), std::string::npos);
    EXPECT_TRUE(istarts_with("OBG-12-Autogen.txt", "obg-"));
    EXPECT_TRUE(iends_with("OBG-12-autogen.TXT", "-Autogen.txt"));
    EXPECT_EQ(trim(" \t x y \t"), "x y");
}
