#include "screens/number_forms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/numbers.h"

namespace skärm {
namespace {

// v rounded at `decimaler` decimals, halves away from zero, as the digits of its
// 15-significant-digit decimal form decide (so 0.15 is a half, as it reads),
// written with `decimaler` decimals and "." as decimal point; no sign when the
// rounded value is 0.
std::string avrundad(double v, int decimaler) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));  // d.dddddddddddddde±x: 15 digits
    std::string siffror;
    siffror += buf[0];
    siffror.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    // The value is 0.siffror × 10^(exponent + 1); keep the digits down to the
    // wanted decimal.
    const int heltalssiffror = exponent + 1;  // may be 0 or negative
    int behåll = heltalssiffror + decimaler;  // digits of siffror that stay
    std::string kvar;  // the kept digits as an integer, scaled by 10^decimaler
    bool avrunda_upp = false;
    if (behåll >= static_cast<int>(siffror.size())) {
        kvar = siffror + std::string(static_cast<std::size_t>(behåll - static_cast<int>(siffror.size())), '0');
    } else if (behåll >= 0) {
        kvar = siffror.substr(0, static_cast<std::size_t>(behåll));
        avrunda_upp = siffror[static_cast<std::size_t>(behåll)] >= '5';
    } else {
        kvar = "";
    }
    if (kvar.empty()) kvar = "0";
    if (avrunda_upp) {
        int i = static_cast<int>(kvar.size()) - 1;
        while (i >= 0 && kvar[static_cast<std::size_t>(i)] == '9') kvar[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) kvar.insert(kvar.begin(), '1');
        else ++kvar[static_cast<std::size_t>(i)];
    }
    // Leading zeros off, but keep at least decimaler + 1 digits.
    std::size_t första = kvar.find_first_not_of('0');
    if (första == std::string::npos) första = kvar.size();
    kvar.erase(0, std::min(första, kvar.size() - std::min(kvar.size(), static_cast<std::size_t>(decimaler) + 1)));
    while (kvar.size() < static_cast<std::size_t>(decimaler) + 1) kvar.insert(kvar.begin(), '0');
    std::string s = kvar;
    if (decimaler > 0) s.insert(s.size() - static_cast<std::size_t>(decimaler), ".");
    const bool noll = s.find_first_not_of("0.") == std::string::npos;
    if (v < 0 && !noll) s.insert(s.begin(), '-');
    return s;
}

}  // namespace

std::string heltal_form(double v) { return avrundad(v, 0); }

std::string en_decimal_form(double v) {
    std::string s = avrundad(v, 1);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string fri_decimal_form(double v) {
    std::string s = avrundad(v, 1);  // "d.d"
    const std::size_t punkt = s.find('.');
    std::string hel = s.substr(0, punkt), dec = s.substr(punkt + 1);
    std::string tecken;
    if (!hel.empty() && hel[0] == '-') {
        tecken = "-";
        hel.erase(0, 1);
    }
    if (hel == "0") hel.clear();
    if (dec == "0") dec.clear();
    return tecken + hel + "," + dec;
}

std::string poäng_form(double v) { return platform::str_tal(v); }

}  // namespace skärm
