#pragma once
// Reading the scoring program's member register and partner history into
// Medlemsregister and Partnerlista, and the copies a Master leaves in its show
// folder for the Slave shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data.h"

// The lines of a file's bytes: CR LF, a CR alone or an LF ends a line; an end at
// the very end of the bytes opens no further line.
std::vector<std::string> dela_rader(std::string_view innehåll);

// ---- Member register ------------------------------------------------------------
// The register ends at the first line that begins with a TAB.
inline bool är_registerslut(std::string_view rad) { return !rad.empty() && rad.front() == '\t'; }

// Fills the slots of `post` from one register line (columns separated by TAB,
// taken as they stand), replacing all it held. Returns false when the line has
// fewer than 35 columns: the columns present up to the last TAB are in their
// slots, the text after the last TAB is in slot 36, Hcp is "52" and slot 37 "Nej".
bool Tolka_medlemsrad(std::string_view rad, Medlemspost& post);

// The number of lines dela_rader finds in the bytes; the second form counts no
// further than `högst`.
std::size_t antal_rader(std::string_view innehåll);
std::size_t antal_rader(std::string_view innehåll, std::size_t högst);

// Re-creates the register with the bounds 0..(lines + 10) and fills record n from
// line n up to the end line; of a file of more lines, only the first
// filgränser::Största_antal_medlemsrader count, as if the file ended there
// (the bounds are then 0..that number + 10). Returns the number of records filled and sets
// `korta_rader` to the number of lines with fewer than 35 columns. The first form
// reads the lines straight from the file's bytes, the second from lines split
// already; both give the same register.
int Tolka_medlemsregister(std::string_view innehåll, Tabell<Medlemspost>& tabell, int& korta_rader);
int Tolka_medlemsregister(const std::vector<std::string>& rader, Tabell<Medlemspost>& tabell,
                          int& korta_rader);

// Whether a file name is one of the program's own files in its show folder (its
// settings, heartbeat, status and Slave copies), which a copy named from outside
// must never replace. Compared as Windows compares names: without regard to case
// and to trailing dots and blanks.
bool är_programmets_fil(std::string_view namn);

// Where the register and the partner file are read for the current Mode, and
// where a Master copies them.
std::string Registerfil(const Data& d);
std::string Registerkopia(const Data& d);
std::string Partnerfil(const Data& d);
std::string Partnerkopia(const Data& d);

// The start-up's member-register step: reads the register named by
// tävlingsfil.Registernamn for the current Mode into Medlemsregister and
// Antal_medlemmar, writes the copy (not in Mode "2") and finally re-creates
// Bricktabell with board 0 only. A missing register is logged and leaves the
// table as it was. A register name that is not a bare file name, or that names
// one of the program's own files, is reported and nothing is read or copied. Failures are reported as `procedur` - number - description.
void Läs_medlemsregister(Data& d, std::string_view procedur);

// ---- Partner history --------------------------------------------------------------
// Applies the lines of a partner file ("[member]", "[partner]", "[count]",
// "[date]", keys in any case) to Partnerlista; `Member` is the current member
// (the last "member" value read). A failing line is reported and reading goes on.
void Tolka_partnerrader(Data& d, std::string_view procedur, const std::vector<std::string>& rader,
                        int16& Member);

// The start-up's partner-history step: reads obpartner.txt for the current Mode,
// sets Partnerfil_finns to 1 when it is found and writes the copy (not in Mode
// "2"). A missing file is logged and changes nothing.
void Läs_partnerfil(Data& d, std::string_view procedur, int16& Member, int16& Partnerfil_finns);
