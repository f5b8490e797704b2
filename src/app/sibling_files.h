#pragma once
// The scoring program's settings file, weekly schedule and club picture as the
// start-up reads them (steps 3 to 5), in plain functions that need no window: the
// window's steps call them with its own members.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data.h"

// ---- Weekly schedule ------------------------------------------------------------------
// One competition of the week: its start in seconds from Monday 00:00:00 and its
// registration code (copied into SHOW_Funktion by the main loop).
struct Schemapost {
    int32 Start = 0;
    int16 Kod = 0;
};
// Entries 1.. in ascending order of start; the first start of 0 ends the list.
// Entry 0 is never read.
using Schematabell = FastTabell<Schemapost, 100>;

// ---- Where the files lie --------------------------------------------------------------
// A file of the scoring program's text folder for the current Mode: Text_Mapp in
// Mode "0", the scoring computer's txt share in Mode "1", the Master's show share
// otherwise.
std::string Ombraskofil(const Data& d, std::string_view namn);
// A folder of the scoring program's settings as this computer reaches it: Mode
// "0" keeps it, Mode "1" puts the scoring computer's share in place of the drive
// (C:\ombrasko_tvl -> \\M\ombrasko_tvl), any other Mode reads everything from the
// Master's show share.
std::string Mapp_för_mode(std::string_view värde, std::string_view Mode, std::string_view Mapp_Dator);
// A "[key]value" line: the key (after the first character, up to the first "]")
// in upper case and the value after that "]", untrimmed. False when the line has
// no key.
bool dela_nyckelrad(std::string_view rad, std::string& nyckel, std::string& värde);

// ---- Step 3: the scoring program's settings -------------------------------------------
// Applies the settings lines: KLUBBNAMN, REGISTER and the four folders, keys in
// any case; other lines change nothing.
void Tolka_ombraskoinställningar(const std::vector<std::string>& rader, Data& d, std::string& Klubb);
// The check that a Slave or a Master on another computer reaches the scoring
// computer's shares; a share that cannot be listed asks whether to go on, and any
// answer but OK ends the program.
void Nätverkskontroll(const Data& d);
// The whole step: defaults, the network check in Modes "1" and "2", the settings
// file for the Mode and its copy in the show folder (not in Mode "2").
void Läs_ombraskoinställningar(Data& d, std::string_view procedur, std::string& Klubb);

// ---- Step 4: the weekly schedule -------------------------------------------------------
// Applies the schedule lines (DAY, STARTTIME, SHOW) to the table; an entry that
// the table cannot hold is reported under `procedur` and lost.
void Tolka_tävlingsschema(const std::vector<std::string>& rader, Schematabell& schema, Data& d,
                          std::string_view procedur);
// Monday to Sunday at 09:30, 12:30 and 18:30 in entries 1..21.
void Standardschema(Schematabell& schema);
// The whole step: the schedule is emptied, then filled from the file for the
// Mode (copied into the show folder, not in Mode "2") or with the default.
void Läs_tävlingsschema(Data& d, std::string_view procedur, Schematabell& schema);

// ---- Step 5: the club picture and the welcome texts ---------------------------------------
// Finds the club picture for the Mode; when it exists hands its path to `ladda`
// and copies it for the Slave shows (Mode "0" into the show folder, Mode "1" into
// C:\ombrasko\show). Returns whether it was found.
bool Hämta_klubbild(Data& d, std::string_view procedur, const std::function<void(const std::string&)>& ladda);
// "Välkommen till <club>".
std::string Välkomsttext(const std::string& Klubb);
// The welcome list's heading: players for individual events (kinds 4 and 6),
// pairs otherwise.
std::string Anmälningsrubrik(const std::string& Klubb, int Tävlingstyp);
