/*
 * Checks the numeric conversions. The lenient tal takes a leading number with &H and &O prefixes.
 * The strict strikt_* conversions use a decimal comma and throw Körfel 13 on non-numbers and 6 on
 * overflow. Rounding sends halves to the even neighbour. The number-to-text forms are checked too.
 * A randomized test compares strict conversion and rounding bit for bit against strtod and scaling
 * by pow(10, n).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/numbers.h"

using namespace platform;

TEST(Numbers, LenientConversionTakesTheLeadingNumber) {
    struct Case { const char* text; double value; };
    // Blanks between digits are skipped ("1 2 3" is 123), and a comma ends the number. &HFFFF
    // gives -1 while &H800000 stays positive, so the width at which hex digits are read as signed
    // depends on how many there are.
    const Case cases[] = {
        {"", 0},        {"Nej", 0},       {"12abc", 12},   {"  3.5", 3.5},  {"1,5", 1},
        {"- 4", -4},    {"1 2 3", 123},   {"\t7\n", 7},    {".5", 0.5},     {"2 ", 2},
        {"1e3", 1000},  {"1E", 1},        {"&H800000", 8388608}, {"&HFF", 255},
        {"&HFFFF", -1}, {"&O17", 15},     {"+8", 8},       {"-", 0},        {"3.2.1", 3.2},
        // Sixteen hex digits fill 64 bits (this overflowed before; a sanitizer build stops on it).
        {"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0}, {"&HFFFFFFFFFFFFFFFF", -1},
    };
    // Each case streams its text on failure, so the failing input is named.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(tal(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, StrictConversionUsesTheDecimalCommaAndFailsOnNonNumbers) {
    // The decimal separator here is a comma; "1.5" is among the rejected texts below.
    EXPECT_DOUBLE_EQ(strikt_double("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(strikt_double(" -3 "), -3);
    EXPECT_DOUBLE_EQ(strikt_double("1,5E2"), 150);
    // Many digits (a damaged file's) convert as the library does, with no
    // overflow on the way.
    EXPECT_DOUBLE_EQ(strikt_double("999999999999999999999999"), 1e24);
    EXPECT_DOUBLE_EQ(strikt_double("-12345678901234567890,25"), -12345678901234567890.25);
    EXPECT_DOUBLE_EQ(strikt_double("0,0000000000000000000001"), 1e-22);
    for (const char* bad : {"", "  ", "abc", "12a", "1.5", "1,2,3", "-", ",", "1E"}) {
        try {
            strikt_double(bad);
            ADD_FAILURE() << '"' << bad << "\" was accepted";
        } catch (const Körfel& e) {
            // Every rejection carries error number 13 and the English description "Type mismatch".
            EXPECT_EQ(e.nummer(), 13) << bad;
            EXPECT_EQ(e.beskrivning(), "Type mismatch");
        }
    }
}

TEST(Numbers, IntegerConversionsRoundHalvesToEvenAndReportOverflow) {
    // 2,5 goes to 2 and 3,5 goes to 4: halves round to the even integer before the range check.
    EXPECT_EQ(strikt_int16("2,5"), 2);
    EXPECT_EQ(strikt_int16("3,5"), 4);
    EXPECT_EQ(strikt_int16("-2,5"), -2);
    EXPECT_EQ(strikt_int16("32767"), 32767);
    EXPECT_EQ(strikt_int32("40000"), 40000);
    try {
        // 32768 is one past the int16 maximum, so it raises Körfel number 6 rather than wrapping.
        strikt_int16("32768");
        ADD_FAILURE();
    } catch (const Körfel& e) {
        EXPECT_EQ(e.nummer(), 6);
    }
    // 3e10 is far above the int32 maximum of about 2.1e9.
    EXPECT_THROW(till_int32(3e10), Körfel);
}

TEST(Numbers, RoundingGoesToEven) {
    EXPECT_EQ(avrunda(0.5), 0);
    EXPECT_EQ(avrunda(1.5), 2);
    EXPECT_EQ(avrunda(2.5), 2);
    EXPECT_EQ(avrunda(-1.5), -2);
    // Halves go to even at a decimal place too: 0.125 gives 0.12 but 0.375 gives 0.38.
    EXPECT_DOUBLE_EQ(avrunda(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(avrunda(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(avrunda(12.3456, 1), 12.3);
}

TEST(Numbers, NumberTexts) {
    // str_tal puts a space before non-negative numbers, where a minus sign would stand, and uses a
    // point.
    EXPECT_EQ(str_tal(3), " 3");
    EXPECT_EQ(str_tal(-1), "-1");
    EXPECT_EQ(str_tal(0), " 0");
    EXPECT_EQ(str_tal(2.5), " 2.5");
    EXPECT_EQ(str_tal(12), " 12");
    // text_tal uses a comma with no leading space; 1/3 shows 15 significant digits.
    EXPECT_EQ(text_tal(2.5), "2,5");
    EXPECT_EQ(text_tal(-0.25), "-0,25");
    EXPECT_EQ(text_tal(1.0 / 3), "0,333333333333333");
    EXPECT_EQ(fast_tal(12.5, 2), "12,50");
    EXPECT_EQ(fast_tal(0.125, 2), "0,12");
    // fast_tal gives a fixed number of decimals; -0.01 to one decimal gives "0,0" with no minus
    // sign.
    EXPECT_EQ(fast_tal(-0.01, 1), "0,0");
    EXPECT_EQ(fast_tal(57.0, 0), "57");
}

// Every decimal text a file may hold converts to the very double the C
// library's conversion gives for it (the short way for short numbers must not
// move a last bit), and rounding to decimals gives what scaling by the
// library's power of ten gives.
TEST(Numbers, StrictConversionAndRoundingAgreeBitForBitWithTheLibrary) {
    // The fixed seed makes the 200000 generated cases the same on every run.
    std::mt19937 slump(7);
    // Bit-pattern comparison tells -0 from +0 and matches NaNs, unlike ==.
    auto lika = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int tecken = static_cast<int>(slump() % 3);
        if (tecken == 1) text += '-';
        if (tecken == 2) text += '+';
        const int siffror = 1 + static_cast<int>(slump() % 19);
        // Runs from -1 to siffror. A value of 0 gives a leading comma (",5"), and siffror puts the
        // comma after the last digit; for example, 3 digits with komma 3 give "123,".
        const int komma = static_cast<int>(slump() % (siffror + 2)) - 1;  // -1: none
        for (int j = 0; j < siffror; ++j) {
            if (j == komma) text += ',';
            text += static_cast<char>('0' + slump() % 10);
        }
        if (komma == siffror) text += ',';
        // The reference text swaps the comma for a point, which strtod reads in the C locale.
        std::string c = text;
        for (char& ch : c)
            if (ch == ',') ch = '.';
        const double väntat = std::strtod(c.c_str(), nullptr);
        const double v = strikt_double(text);
        ASSERT_TRUE(lika(v, väntat)) << text;

        const int decimaler = static_cast<int>(slump() % 23);
        const double skala = std::pow(10.0, decimaler);
        // Dividing by 1000 makes sure most values have fractional digits to round.
        const double x = väntat / 1000;
        // If scaling overflows to infinity, the expected result is x unchanged. nearbyint uses the
        // default round-to-nearest-even mode.
        const double avrundat = std::isfinite(x * skala) ? std::nearbyint(x * skala) / skala : x;
        ASSERT_TRUE(lika(avrunda(x, decimaler), avrundat)) << x << " " << decimaler;
    }
    // The minus sign of a zero is kept.
    EXPECT_TRUE(std::signbit(strikt_double("-0,0")));
}
