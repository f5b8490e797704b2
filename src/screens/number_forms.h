#pragma once
// The number forms of the result page, as the system's number formats give them
// (decimal comma). Texts are Windows-1252 (ASCII here).
#include <string>

namespace skärm {

// "#0": a whole number, halves away from zero ("3", "-2"); never "-0".
std::string heltal_form(double v);
// "#0.0": one decimal, at least one digit before the comma ("12,5", "0,3").
std::string en_decimal_form(double v);
// "#.#": one decimal and no forced digits: 50 gives "50,", 0.33 gives ",3" and
// 0 gives "," alone.
std::string fri_decimal_form(double v);
// The points text: the plain decimal form with a period, up to 15 significant
// digits, one leading blank unless negative (" 123.5", "-4").
std::string poäng_form(double v);

}  // namespace skärm
