#include "platform/numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/errors.h"

namespace platform {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The general form with up to 15 significant digits and no trailing zeros.
std::string general(double v) {
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s(buf);
    for (char& c : s)
        if (c == 'e') c = 'E';  // very large or small numbers: 1E+20
    return s;
}

// 10 to the power n, 0 <= n <= 22: every one of them is exact in a double.
double tiopotens(int n) {
    static constexpr double potenser[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return potenser[n];
}

// The value of a decimal number's text as the library's strtod gives it, which
// rounds correctly, as from_chars does: that quicker way first, strtod for
// anything it does not take whole (a value out of range among them).
double läs_decimaltal(const std::string& num) {
    const char* b = num.data();
    const char* const e = b + num.size();
    if (b != e && *b == '+') ++b;
    double v = 0;
    const auto [slut, fel] = std::from_chars(b, e, v);
    if (fel == std::errc() && slut == e) return v;
    return std::strtod(num.c_str(), nullptr);
}

}  // namespace

double tal(std::string_view text) {
    // The text's characters without its blanks, taken one at a time as far as
    // the number goes: what follows the number is never looked at, so that a
    // long text costs no more than its number.
    std::size_t p = 0;
    auto titta = [&]() -> int {
        while (p < text.size() && is_blank(text[p])) ++p;
        return p < text.size() ? static_cast<unsigned char>(text[p]) : -1;
    };
    if (titta() == '&') {
        ++p;
        const int andra = titta();
        int base = 0;
        if (andra == 'H' || andra == 'h') base = 16, ++p;
        else if (andra == 'O' || andra == 'o') base = 8, ++p;
        else if (andra >= '0' && andra <= '7') base = 8;
        // "&" and no base: no number (as is "&" alone).
        if (!base) return 0;
        // Sixteen hex digits fill 64 bits: gathered without a sign, so that
        // the top digit cannot overflow, then read as a signed number.
        std::uint64_t u = 0;
        std::size_t digits = 0;
        for (; digits < 16; ++digits, ++p) {
            const int c = titta();
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0 || d >= base) break;
            u = u * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        }
        std::int64_t v = static_cast<std::int64_t>(u);
        // Like the classic run-time: &H values of four or eight digits are
        // 16- or 32-bit signed numbers.
        if (base == 16 && digits <= 4 && v > 0x7FFF) v -= 0x10000;
        else if (base == 16 && digits > 4 && digits <= 8 && v > 0x7FFFFFFF) v -= 0x100000000LL;
        return static_cast<double>(v);
    }
    std::string num;  // the number as the library reads it; a short one without an allocation
    int c = titta();
    if (c == '+' || c == '-') num += static_cast<char>(c), ++p, c = titta();
    bool digits = false;
    for (; c >= '0' && c <= '9'; ++p, c = titta()) num += static_cast<char>(c), digits = true;
    if (c == '.') {
        num += '.';
        ++p;
        for (c = titta(); c >= '0' && c <= '9'; ++p, c = titta()) num += static_cast<char>(c), digits = true;
    }
    if (!digits) return 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++p;
        std::string ex = "e";
        c = titta();
        if (c == '+' || c == '-') ex += static_cast<char>(c), ++p, c = titta();
        bool exdigits = false;
        for (; c >= '0' && c <= '9'; ++p, c = titta()) ex += static_cast<char>(c), exdigits = true;
        if (exdigits) num += ex;
    }
    const double v = läs_decimaltal(num);
    return std::isfinite(v) ? v : 0;
}

double strikt_double(std::string_view text) {
    double v = 0;
    if (const int e = prova_strikt_double(text, v)) throw Körfel(e);
    return v;
}

int prova_strikt_double(std::string_view text, double& ut) {
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    std::string_view t = text.substr(a, b - a);
    if (t.empty()) return Fel_typ;
    // The numbers of a file are nearly always a few digits, perhaps with a
    // decimal comma: up to 15 digits in all they are a whole number divided by
    // an exact power of ten, which is the correctly rounded value, the same that
    // the library's conversion gives.
    {
        std::size_t j = 0;
        const bool minus = t[0] == '-';
        if (t[0] == '+' || t[0] == '-') ++j;
        std::uint64_t n = 0;
        int siffror = 0, decimaler = 0;
        // Digits past the fifteenth are only counted (the library converts such
        // a text), so the whole number never overflows.
        auto siffra = [&] {
            if (siffror < 15) n = n * 10 + (t[j] - '0');
            ++j;
            ++siffror;
        };
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') siffra();
        if (j < t.size() && t[j] == ',') {
            ++j;
            while (j < t.size() && t[j] >= '0' && t[j] <= '9') siffra(), ++decimaler;
        }
        if (j == t.size() && siffror > 0 && siffror <= 15) {
            const double v = static_cast<double>(n) / tiopotens(decimaler);
            ut = minus ? -v : v;
            return 0;
        }
    }
    std::string num;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') num += t[i++];
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { num += t[i++]; digits = true; }
    if (i < t.size() && t[i] == ',') {
        num += '.';
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { num += t[i++]; digits = true; }
    }
    if (digits && i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::string ex = "e";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        bool exdigits = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') { ex += t[j++]; exdigits = true; }
        if (!exdigits) return Fel_typ;
        num += ex;
        i = j;
    }
    if (!digits || i != t.size()) return Fel_typ;
    errno = 0;
    const double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v) || errno == ERANGE) return Fel_spill;
    ut = v;
    return 0;
}

double avrunda(double v, int decimaler) {
    if (!std::isfinite(v)) return v;
    if (decimaler <= 0) return std::nearbyint(v);  // default rounding mode: halves to even
    const double scale = decimaler <= 22 ? tiopotens(decimaler) : std::pow(10.0, decimaler);
    const double scaled = v * scale;
    if (!std::isfinite(scaled)) return v;
    return std::nearbyint(scaled) / scale;
}

int prova_int16(double v, std::int16_t& ut) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return Fel_spill;
    ut = static_cast<std::int16_t>(r);
    return 0;
}

int prova_int32(double v, std::int32_t& ut) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return Fel_spill;
    ut = static_cast<std::int32_t>(r);
    return 0;
}

std::int16_t till_int16(double v) {
    std::int16_t r = 0;
    if (const int e = prova_int16(v, r)) throw Körfel(e);
    return r;
}

std::int32_t till_int32(double v) {
    std::int32_t r = 0;
    if (const int e = prova_int32(v, r)) throw Körfel(e);
    return r;
}

int prova_strikt_int16(std::string_view text, std::int16_t& ut) {
    double v = 0;
    if (const int e = prova_strikt_double(text, v)) return e;
    return prova_int16(v, ut);
}

int prova_strikt_int32(std::string_view text, std::int32_t& ut) {
    double v = 0;
    if (const int e = prova_strikt_double(text, v)) return e;
    return prova_int32(v, ut);
}

std::int16_t strikt_int16(std::string_view text) { return till_int16(strikt_double(text)); }
std::int32_t strikt_int32(std::string_view text) { return till_int32(strikt_double(text)); }

std::string str_tal(double v) {
    std::string s = general(v);
    return (v >= 0 && s[0] != '-') ? " " + s : s;
}

std::string text_tal(double v) {
    std::string s = general(v);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string fast_tal(double v, int decimaler) {
    if (decimaler < 0) decimaler = 0;
    if (decimaler > 15) decimaler = 15;
    const double r = avrunda(v, decimaler);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimaler, r);
    std::string s(buf);
    if (s == "-0" || (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1);  // no "-0,0"
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace platform
