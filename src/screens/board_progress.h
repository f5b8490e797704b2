#pragma once
// The board progress of the main page: per board slot and round how many tables
// have their result in and how many still lack it, and which tables still lack
// a result in the current round. The round clock reads them between rebuilds.
#include <cstdint>
#include <string>

#include "data/table.h"

class Data;

namespace skärm {

using int16 = std::int16_t;

constexpr int Sista_bordsrad = 45;  // Bord_kvar holds tables 0..45
constexpr int Sista_plats = 100;    // board slots and rounds 0..100 of the grids

struct Brickläge {
    Tabell<Tabell<int16>> Resultat_inne, Resultat_kvar;  // [slot][round]
    Tabell<int16> Bord_kvar;                              // [table]
    Brickläge();
};

// Counts the board progress of the competition in `d` for the rounds 1..
// Antal_ronder, the tables 1..Antal_par / 2 and the slots 0..Brickor_per_rond - 1:
// the first result row of board (first board of the set + slot) whose two pairs
// are the table's decides; boards outside 1..`antal_brickor` are not counted.
// Tables, rounds and slots beyond what the movement and the grids hold are
// left out.
Brickläge räkna_brickläge(const Data& d, double antal_brickor, int16 Aktuell_rond);

// Entries of the list: pairs, or in the individual forms (4 and 6) four players
// per result row of a board.
int16 antal_deltagare(const Data& d);

}  // namespace skärm
