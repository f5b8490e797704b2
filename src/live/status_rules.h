#pragma once
// The status file through which a Slave show follows its Master: the lines a
// Master writes, what a Slave takes from them, and which pending account file
// a Master forwards next. Plain rules, no window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "live/forwarding.h"

namespace live {

// The status file's name in the show folder.
inline constexpr const char* Statusfilnamn = "Ombrasko_Show.txt";

// What a Master writes.
struct Statusvärden {
    int16 Klockläge = 0;
    std::string Tid;          // the clock box's text; written trimmed
    int16 Aktuell_rond = 0;
    int16 Larmvärde = 0;
    bool klockram = false;    // the clock frame is on show
    std::string filename, Alert_version, Alert_ändrad, Alert_räknare;  // written as they are
    int16 Antal_kaffe = 0, Antal_smorgas = 0, Antal_bulle = 0;         // each only when above 0
};

// The file's lines, in their order, without line ends.
std::vector<std::string> statusrader(const Statusvärden& v);

// The counter that the [counter] line carries: the alert file's once the
// Master has taken it and its copy for Slaves is in place (a reload takes it and
// writes the copy before the status file is written), else the counter of the
// copy in place. A Slave reloads from the copy when this counter changes, so it
// never meets a counter before the copy that goes with it: a competition file
// still being written, or missing, at a new counter, or a copy that could not be
// written, leaves the Slaves on the last one until the copy is in place.
std::string räknare_för_slavar(const std::string& Alert_räknare, std::int32_t Kopians_räknare);

// What a Slave takes from the lines it read: each key that a line carried with
// a value that converts; the last line of a key counts.
struct Statusläsning {
    std::optional<int16> Klockläge, Aktuell_rond, Larmvärde;
    std::optional<std::string> Tid;
    std::optional<std::string> Frame_akt;
    std::optional<std::string> filename, Alert_version, Alert_ändrad, Alert_räknare;
    std::optional<int16> Antal_kaffe, Antal_smorgas, Antal_bulle;
    // The frame to show for the [frame] line: 2 when its value reads as the
    // number 2, else 1 (none without a [frame] line).
    std::optional<int> ram() const;
};
Statusläsning läs_statusrader(const std::vector<std::string>& rader);

// The status file's and the account forwarding's own state on the window.
struct Statusläge {
    int16 Larmvärde = 0;                 // the [alert] value; a Master writes 0
    // The Slave's last failing read (53: no file), so that a missing file is
    // logged once, not every second.
    int läsfel = 0;
    // The Slave's status file read last: its path and the version of its
    // lines, under which the round clock's faults are said.
    std::string fil;
    std::string version;
};

// Of the names in the Master's show folder, the pending account file to forward
// in this pass (its name ending in ".obt.txt"): one whose claim is left from an
// earlier pass or run comes first, then the first pending file in the order a
// Windows listing of the folder gives (letters without regard to case). Empty
// when nothing waits.
std::string nästa_kontofil(const std::vector<std::string>& namn);

}  // namespace live
