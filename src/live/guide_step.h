#pragma once
// The guide card's seat texts, header values and movement, as the live cycle
// takes them on when the competition names a new card: plain rules over the
// card's lines and the competition record.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/Data.h"

namespace live {

// The card's header values as the main window keeps them (untrimmed texts).
struct Guidetexter {
    std::string nr, brickor, ronder, perrond, nummer, version, frirondspar, datum, sign, text;
};

struct Guidemål {
    std::array<std::string, 101>& Bordsplats;
    Guidetexter& texter;
    Tävlingsfil& t;
    Tabell<Förflyttningspost>& Förflyttning;
};

// Reads a card's lines: header values, the seat texts of each table's first
// round, and the movement. `okänd` runs at the first header key not in the
// card's table (once a read: a card of many such keys beeps once).
// Returns the lines to copy for Slave shows: up to and including the first line
// "999" (all lines when there is none).
std::vector<std::string> läs_platskort(const std::vector<std::string>& rader, const Guidemål& m,
                                       const std::function<void()>& okänd);

// The seating of round 1 of a generated all-play-all movement and the counts in
// its name ("OBG-<count>-<boards>-<rounds>-<per round>-Autogen.txt").
void generera_platser(int16 Antal_par, const std::string& namn, const Guidemål& m);

// Whether a card name is one the competition reader generates.
bool är_genererad(const std::string& namn);

}  // namespace live
