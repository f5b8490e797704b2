#pragma once
// A text measurer with fixed numbers for tests of the rules that fit text to a
// size: every character is 10 twips wide per point (11 in bold), a line is 23
// twips high per point; an empty text has no width. It counts its measurements.
#include <string>

#include "platform/measure.h"

class FastMätare : public platform::Textmätare {
public:
    platform::Textmått mät(const std::string& text, const platform::Typsnitt& t) const override {
        ++mätningar;
        return {static_cast<double>(text.size()) * t.storlek * (t.fet ? 11 : 10), t.storlek * 23};
    }
    mutable long mätningar = 0;
};
