#pragma once
// The standings calculation: from the scores stored in the competition record,
// every row's score, every pair's nine score columns and percentages, the 50 %
// mark, the rankings with their tie-break and cross-reference, and the team
// matches. Every call starts again from the stored scores.
#include <cstdint>

class Data;

// The whole calculation, in this order: board preparation, the board loop
// (matchpoints or cross-IMP), the team matches, the row-score corrections and the
// blind round, the score columns, the ranking. Does nothing when the competition
// has no boards or no result rows per board. A failing step is reported as
// "Data-Räkna_Ut_Resultat" and skipped; counts that the record cannot hold are
// reported once and the calculation keeps to what the record holds.
void Räkna_Ut_Resultat(Data& d);

// Sets `d.Särskiljningspoäng` to the tie-break points pair p earns against pair q
// over boards 1..Antal_brickor: 2 per board where p's score (seen from its own
// side) is higher, 1 where both scores read the same or either did not play the
// board. Reports name it "Data-Räkna_Särskilj".
void Räkna_Särskilj(Data& d, std::int16_t p, std::int16_t q);
