// The team-match step. (Not built yet: scores nothing.)
#include "results/team_matches.h"

#include "data/Data.h"

void Lagmatcher(Data&) {}
