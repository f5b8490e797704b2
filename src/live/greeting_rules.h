#pragma once
// The greeting of newly registered pairs: which pair is greeted, the texts of
// the greeting, and how long it stays. Plain rules, no window.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records.h"
#include "platform/measure.h"

namespace live {

// The greeting's own state on the window.
struct Välkomstläge {
    int16 Välkomsttid = 0;  // seconds left of the greeting on screen; negative when idle
};

// The pair to greet in this pass, when the pairs announced have gone beyond the
// one greeted last: only the highest number, so that pairs that came together
// give one greeting, which replaces any greeting still on. The pair counts as
// greeted (Senast_välkomnad takes it) whether or not it has names to show.
std::optional<int16> att_hälsa(int16 Antal_välkomna, int16& Senast_välkomnad);

// The texts of a greeting (Windows-1252).
struct Hälsning {
    bool individuell = false;   // one player: the second name and the closing line are hidden
    std::string Label_Välkommen, Label_spelare1, Label_och, Label_spelare2;
    std::string rubrik;         // the caption of the greeting frame
};
// None when the entry's first player has neither a first nor a last name.
// Competition kinds 4 and 6 are individual.
std::optional<Hälsning> hälsning(const Parpost& post, int16 Tävlingstyp, const std::string& Klubb);

// The font size for a greeting line: the font's own size, or the largest whole
// size below it at which the text fits the width (twips) of its label, so that
// a long club or player name is never cut at the sides of a small screen.
double passande_storlek(const std::string& text, const platform::Typsnitt& font, double bredd,
                        const platform::Textmätare& m);

// One second of the greeting's countdown: true when the greeting goes off the
// screen in this pass. A negative time does not count.
bool räkna_ned(Välkomstläge& l);

}  // namespace live
