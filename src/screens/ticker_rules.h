#pragma once
// The information ticker as a plain rule: the club's line of text over the foot
// of the main page, as large as the strip of the footer and the alert line
// allows, centred across the window, shown in an on and off cycle counted in
// ticks of its 100 ms timer. The window keeps a model of its label `Label_Info`
// (twips, font, caption), runs the rule on every tick and gives the label what
// the model and the result say.
#include <cstdint>
#include <string>

#include "app/layout_rules.h"
#include "app/settings_file.h"
#include "platform/measure.h"

namespace ticker {

using int16 = std::int16_t;

// The ticker reads its settings on every tick from the window's settings:
// Infoval (0 keeps it hidden), Infotext (empty keeps it hidden), Infotext_Tid (in
// how many ticks of a cycle the line shows), Infotext_Total (the ticks of a
// cycle), Infotext_Forecolor and Infotext_Backcolor.

// The parts of the main page the ticker reads, in twips.
struct Tickerytor {
    double footer_topp = 0, footer_höjd = 0;
    double Alert_text_höjd = 0;
    double fönster_bredd = 0;
    bool bordsplacering = false;  // the table-assignment banner is visible
};

// The ticker's state: the cycle counter and the model of its label, whose
// caption is the text last taken.
struct Tickerläge {
    int16 Infotext_räknare = 0;
    layout::Kontroll Label_Info = grundetikett();
    static layout::Kontroll grundetikett();  // Times New Roman, bold, sizing itself
};

// What a tick leaves for the label besides the model.
struct Tickerresultat {
    bool ny_text = false;   // caption, colours, font size and place are new
    std::int32_t förgrund = 0, bakgrund = 0xFFFFFF;
    bool synlig = false;
};

// The defaults that stand in for a setting that does not hold a number.
inline constexpr double Grund_tid = 2, Grund_total = 3;
inline constexpr std::int32_t Grund_förgrund = 0x000000, Grund_bakgrund = 0xFFFFFF;

// A count of ticks from a setting: the number the text holds, or `grund`.
double antal_tick(const std::string& text, double grund);
// A colour from a setting ("&H" hexadecimal or decimal; red in the lowest byte),
// or `grund` when the text is no colour number.
std::int32_t färg(const std::string& text, std::int32_t grund);

// The ticker forgets the text it laid out, so that its next tick lays the line
// out anew, as at the program's start, though the text is the same: for a
// window whose size the start-up's layout pass may have changed.
void glöm_utlagd_text(Tickerläge& t);

// One tick. Never fails: settings that are not numbers count as their defaults,
// and the growing font stops at layout::Största_teckenstorlek.
Tickerresultat tickertick(Tickerläge& t, const Visningsinställningar& s, const Tickerytor& y,
                          const platform::Textmätare& m);

}  // namespace ticker
