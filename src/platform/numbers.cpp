#include "platform/numbers.h"

#include <cerrno>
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

}  // namespace

double tal(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!is_blank(c)) s += c;
    if (s.size() >= 2 && s[0] == '&') {
        int base = 0;
        std::size_t start = 2;
        if (s[1] == 'H' || s[1] == 'h') base = 16;
        else if (s[1] == 'O' || s[1] == 'o') base = 8;
        else if (s[1] >= '0' && s[1] <= '7') { base = 8; start = 1; }
        if (base) {
            // Sixteen hex digits fill 64 bits: gathered without a sign, so that
            // the top digit cannot overflow, then read as a signed number.
            std::uint64_t u = 0;
            std::size_t i = start;
            for (; i < s.size() && i < start + 16; ++i) {
                const char c = s[i];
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
            const std::size_t digits = i - start;
            if (base == 16 && digits <= 4 && v > 0x7FFF) v -= 0x10000;
            else if (base == 16 && digits > 4 && digits <= 8 && v > 0x7FFFFFFF) v -= 0x100000000LL;
            return static_cast<double>(v);
        }
    }
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        bool exdigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ex += s[j++]; exdigits = true; }
        if (exdigits) num += ex;
    }
    const double v = std::strtod(num.c_str(), nullptr);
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
