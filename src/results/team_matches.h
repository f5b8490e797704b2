#pragma once
// The team-match step of the standings calculation.
class Data;

// Scores every team match of a competition with teams (kind 6 with matches)
// into the record: each board's row IMPs (`Rad_IMP`) and each match's
// `Halvtid`, `IMP_resultat` and `Matchresultat`. Matches beyond the match table
// and boards beyond the board table are not scored; a team number outside the
// team table counts as a team without carry-overs that is not absent. Leaves
// the last match's margin in `IMP_värde` and its victory points in `VP_lag1`
// and `VP_lag2`.
void Lagmatcher(Data& d);
