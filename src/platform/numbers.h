#pragma once
// Numbers to and from text as the program's files and screens have them. The
// system's formats are fixed here: Swedish decimal comma, short date yyyy-MM-dd,
// long time HH:mm:ss.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The lenient conversion: the leading number of the text. Blanks, tabs and line
// feeds are skipped wherever they stand, "." is the only decimal point, an
// exponent (E or D) and the &H / &O forms are taken; 0 when the text does not
// begin with a number. "12abc" is 12, "  3.5" is 3.5, "Nej" is 0, "1,5" is 1.
double tal(std::string_view text);

// The strict conversion: the whole text, blanks around it allowed, in the
// system's number format (decimal comma). Throws Körfel(13) "Type mismatch" when
// the text is empty or not a number; the integer forms round halves to even and
// throw Körfel(6) "Overflow" outside their range.
double strikt_double(std::string_view text);
std::int16_t strikt_int16(std::string_view text);
std::int32_t strikt_int32(std::string_view text);
// The same without throwing, for a loop over many values of a file: the error
// number (13 or 6) when the text does not convert, 0 and the value in `ut`
// when it does.
int prova_strikt_double(std::string_view text, double& ut);
int prova_strikt_int16(std::string_view text, std::int16_t& ut);
int prova_strikt_int32(std::string_view text, std::int32_t& ut);

// Whole-number conversions of a double, rounding halves to even; Körfel(6) when
// the value does not fit.
std::int16_t till_int16(double v);
std::int32_t till_int32(double v);
int prova_int16(double v, std::int16_t& ut);
int prova_int32(double v, std::int32_t& ut);

// Rounding to the nearest value, halves to even (2.5 -> 2, 3.5 -> 4), at
// `decimaler` decimals (the scaled value is rounded as it stands in binary).
double avrunda(double v, int decimaler = 0);

// The number form of the log and the error report: a non-negative number gets a
// leading blank (" 3", "-1", " 2.5"); "." as decimal point, up to 15 significant
// digits, no trailing zeros.
std::string str_tal(double v);

// A number as text in the system's format, without leading blank: decimal comma,
// up to 15 significant digits, no trailing zeros ("2,5", "-1", "12").
std::string text_tal(double v);

// A number with exactly `decimaler` decimals and a decimal comma ("12,50"), the
// value rounded halves to even at that place.
std::string fast_tal(double v, int decimaler);

}  // namespace platform
