#pragma once
// A club evening played into a club folder as the scoring program writes it:
// the competition file after each round, the café file, and then the alert file
// with a raised counter; each file written whole (a temporary file renamed into
// place), the alert file last. The core of the command ombrasko-evening, also
// used by the tests.
#include <filesystem>
#include <string>
#include <vector>

namespace kväll {

// A competition whose result rows each know the round in which they are played.
struct Kväll {
    std::string namn;                 // the file name without ".obt"
    std::vector<std::string> rader;   // the complete competition file (Windows-1252 lines)
    std::vector<int> rond;            // per line: the round of the result row it belongs to (0: none);
                                      // on a board's own FUNCTION line: the round of its last row
    std::vector<bool> brickstatus;    // per line: a board's own FUNCTION line (finished or not)
    int ronder = 0;
    int par = 0;
};

// A competition file given: the round of each result row comes from the
// movement that the data module builds for it (its guide card, or the automatic
// one); a row the movement does not place is played in the round of its board's
// set. A row the movement seats that the file does not hold yet (an evening
// still being played) gets a made-up score in its round, so the evening is
// played to its end. `mapp` is the file's folder as a path text (C:\...).
Kväll läs_kväll(const std::string& mapp, const std::string& namn, unsigned frö = 1);

// A competition made up: `par` pairs (even) in an all-play-all of par - 1 rounds
// with the automatic card, `per_rond` boards a round, every board scored.
Kväll skapa_kväll(const std::string& namn, int par, int per_rond, unsigned frö = 1);

// The competition file as it stands after `rond` rounds (0: before the first
// round, no result yet): rows of later rounds have no result yet ([FUNCTION]0,
// no score), a board is finished ([FUNCTION]1 on the board) from the round of
// its last row on and open before, and [COUNTER] holds `räknare`.
std::vector<std::string> efter_rond(const Kväll& k, int rond, long räknare);

struct Klubbmappar {
    std::filesystem::path rot;           // the club root: txt\ and cafe\ lie here
    std::filesystem::path tävlingar;     // where the competition file goes
};

// Writes round `rond` of the evening: the competition file, the café file, then
// the alert file with counter `räknare`. Returns false (and a message) on failure.
bool skriv_rond(const Klubbmappar& m, const Kväll& k, int rond, long räknare, std::string& fel);

// The coffee break of the show on the club root: after which round of an
// evening of `ronder` rounds it comes and how many seconds it lasts, from the
// show's settings file (show\Ombrasko_Show_inst.txt under the root; the
// settings' defaults where the file or a line is missing): [paus] minutes,
// after round [pausrond], or with [autopaus] 1 after half the rounds (halves
// rounded up), as the show's round clock takes them.
struct Paus {
    int efter_rond = 0;
    int sekunder = 0;
};
Paus läs_paus(const std::filesystem::path& rot, int ronder);

}  // namespace kväll
