#pragma once
// The victory-point scale of team matches: the continuous 20-VP scale for the
// match's board count, and MatchIMP, which turns a match's IMP margin into the
// two teams' victory points.
#include <vector>

class Data;

namespace vp {

// The board count whose scale a competition of `antal_brickor` boards uses:
// 8, 12, 16, 20, 24 and 28 have scales of their own, every other count uses 32.
int skalans_brickor(int antal_brickor);

// Builds the scale for `brickor` boards: the winner's victory points in
// hundredths for every whole margin from 0 to the last one below 20 VP.
// Any larger margin gives 20.00. Built by the scale's own rule (the curve
// rounded half up, then made concave by raising single values by 0.01).
std::vector<int> bygg_skala(int brickor);

// The winner's victory points for a margin of `marginal` IMPs (its absolute value
// is used) in a competition of `antal_brickor` boards, as the scale holds it
// (single precision).
float vinnarens_vp(int antal_brickor, int marginal);

}  // namespace vp

// Takes the first team's IMP margin from `IMP_värde` and the board count from
// `Antal_brickor`; leaves the first team's victory points in `VP_lag1` and the
// second team's in `VP_lag2` (together 20; the side with more IMPs gets the
// larger share). Failures are reported as "Data-MatchIMP".
void MatchIMP(Data& d);
