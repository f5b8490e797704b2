#pragma once
// The fit of the clock labels as plain rules over the layout's controls: the big
// clock `Tidtagare` as large as the clock frame allows, its round line `Rondtext`
// as large as fits between the clock and the results-remaining line `Text_Antal`,
// and the three small clock texts of the main page about one common width,
// stacked under the page title. The window reads its labels into Kontroll models
// (twips, fonts, captions), runs these rules with a text measurer and gives the
// labels the sizes and places the models end with.
#include <optional>
#include <string>

#include "app/layout_rules.h"
#include "platform/measure.h"

namespace klocka {

using layout::Kontroll;

// The room the big clock is fitted to: the clock frame and the round picture
// beside it (its place and width count only while it shows).
struct Klockrum {
    double ram_bredd = 0, ram_höjd = 0;
    bool bild_synlig = false;
    double bild_left = 0, bild_bredd = 0;
    bool operator==(const Klockrum&) const = default;
};

// The captions at the last fit; empty at the start, so the first tick fits every
// label that has a caption. With them the room of the big clock's last fit, none
// before its first.
struct Klockpassning {
    std::string Senaste_Tidtagare, Senaste_Rondtext;
    std::string Senaste_Mini1, Senaste_Mini2, Senaste_Mini3;
    std::optional<Klockrum> Senaste_rum;
};

// The clock frame as the fit sees it. The three labels size themselves to their
// captions (autosize); the fit sets the font size, left and top of Tidtagare and
// Rondtext and the visibility of all three.
struct Klockram {
    Kontroll Tidtagare, Rondtext, Text_Antal;
    double ram_bredd = 0, ram_höjd = 0;  // the clock frame
    bool bild_synlig = false;            // the round picture Image4
    double bild_left = 0, bild_bredd = 0;
};

// Constants of the fit.
// The big clock starts above the frame's top, or less far where its font keeps
// less blank space than that above its marks.
inline constexpr double Tidtagare_topp = -600;
inline constexpr double Stort_steg = 2;          // points
inline constexpr double Rondtext_omstart = 2;    // points, after shrinking reached the floor
inline constexpr double Sidmarginal = 500;       // off the big clock's width
inline constexpr double Höjdandel = 0.7;         // of the frame's height, with a round line
inline constexpr double Höjdtillägg = 1500;      // the clock's height may pass its limit by this
inline constexpr double Klocklinje = 0.83;       // of the clock's height below its top
inline constexpr double Litet_steg = 0.1;        // points, the small labels
inline constexpr double Krympgolv = 0.2;         // points
inline constexpr double Titelavstånd = 50;       // between the title and the first small label

// The width Tidtagare may take, and the width Rondtext may take.
double tidtagarbredd(const Klockram& r);
double rondtextbredd(const Klockram& r);

// The room of the frame as the fit sees it.
Klockrum klockrum(const Klockram& r);

// Steps 1 to 5 for the large labels. The fit runs when the caption of Tidtagare
// or of Rondtext differs from the one at the last fit, and when the room beside
// the clock has changed since the last fit while the clock shows a caption (the
// round picture shown, hidden or of another width, while the captions stand, as
// they do while the clock is paused); returns whether it ran.
// The three labels end visible either way. Every size loop ends: growing stops
// at layout::Största_teckenstorlek, shrinking before a size below 1 point.
bool passa_stora(Klockpassning& p, Klockram& r, const platform::Textmätare& m);

// The small clock texts of the main page, under the title Headertxt.
struct Småklockor {
    Kontroll Mini1, Mini2, Mini3;
    double Headertxt_topp = 0, Headertxt_höjd = 0;
    double sida_bredd = 0;  // the main page's width
};

// Each small label whose caption changed since its last fit is refitted in 0.1
// point steps towards its target width (Mini1 towards the wider of the other two,
// they towards Mini1); then the three are stacked under the title on every call.
// A label whose text has no width (an empty caption) is not grown: it could never
// reach its target. A label with nothing to measure (a box of no width, a font at
// the shrink floor) is no target: a label that would follow it is fitted to the
// width of its own box instead. Mini2 with an empty or blank caption is hidden;
// its box stays a target. Mini1 does not follow the others below its own box.
// No label grows wider than the room from Mini1's left to the page's right edge
// less the layout's margin: a target wider than that is taken as the room, and
// a grow whose last step passes the room ends on the size before it.
void passa_små(Klockpassning& p, Småklockor& s, const platform::Textmätare& m);

}  // namespace klocka
