#pragma once
// The team-match step of the standings calculation.
class Data;

// Scores every team match of a competition with teams into the record.
void Lagmatcher(Data& d);
