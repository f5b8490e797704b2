#pragma once
// The round clock as plain code: one step per wall-clock second from the clock's
// state and what it reads (seconds left, round, board progress, settings, the
// schedule, the time of day) to the new state and the list of things the window
// must do (captions, colours, visibility, frames, the prize-giving screen). The
// step touches no widget: the window applies the list in order, so a test can
// run a whole evening through it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/sibling_files.h"
#include "data/Data.h"
#include "data/table.h"
#include "platform/host.h"

namespace klocka {

// The clock's states (Klockläge); any other value runs as the coffee break.
enum Läge : int16 {
    Vilar = 0,
    Till_bords = 1,
    Spelar = 2,
    Varning = 3,
    Byte = 4,
    Café = 5,
    Paus = 8,
};

// The three values that the clock shares with the buttons, the start list and
// a Slave's status reading. `Tid` is the text of the window's text box: the
// seconds left in the current phase as a decimal text.
struct Klockvärden {
    int16 Klockläge = 0;
    std::string Tid = "450";
    int16 Aktuell_rond = 0;
};

// What the clock keeps for itself between steps.
struct Klockminne {
    // Set once a Tid that is not a whole number has been reported; cleared when
    // Tid reads as a number again, so each bad spell is reported once.
    bool tid_fel_rapporterat = false;
    // The same for the round's time (Tid_rond times the boards of a round) and
    // the break's (Tid_paus minutes), which the clock works out every second
    // and which overflow 16 bits with a huge count on the guide card: reported
    // once, again only after they have fitted in between.
    bool rondtid_fel_rapporterat = false;
    bool paustid_fel_rapporterat = false;
};

// The controls that the faces set. `Frame_namn` stands for all nine proposal
// frames; `Klockram` is the clock frame Frame(2) itself (its back colour).
enum class Etikett : std::uint8_t {
    Tidtagare,
    Tidtagare_Mini1,
    Tidtagare_Mini2,
    Tidtagare_Mini3,
    Rondtext,
    Text_Antal,
    Label_Mode,
    Label_Rond,
    Label_Bordsplacering,
    text_rad,
    Text_hjälp,
    text_val,
    Frame_delete,
    Frame_namn,
    Klockram,
};

// One thing for the window to do.
struct Åtgärd {
    enum class Typ : std::uint8_t {
        Text,           // etikett's caption := text
        Förgrund,       // etikett's fore colour := text (an &H colour)
        Bakgrund,       // etikett's back colour := text
        Synlig,         // etikett shown (på) or hidden
        Frame_Show,     // Frame_Show(tal)
        Ram,            // Frame(tal) shown (på) or hidden directly, past the lock
        Prisutdelning,  // Knapp_Click(13): the prize-giving screen up or down
        Reklam_av,      // Reklam := 0 (the info pictures off)
        KeyPreview,     // key presses reach the name entry (på) or not
        SHOW_Funktion,  // SHOW_Funktion := tal
    };
    Typ typ;
    Etikett etikett = Etikett::Tidtagare;
    std::string text;
    int tal = 0;
    bool på = false;

    bool operator==(const Åtgärd&) const = default;
};

// What a step reads besides the clock's own values. The pointers may be null
// (the grid or the table list not made yet): the step then sees no progress.
struct Klockindata {
    const Visningsinställningar* inst = nullptr;
    std::string Guide_Ronder;            // the guide card's rounds; empty without a card
    int16 Brickor_per_rond = 0;
    const Tabell<Tabell<int16>>* Resultat_kvar = nullptr;  // [board slot][round]
    const Tabell<int16>* Bord_kvar = nullptr;              // [table]: results missing
    int16 Resultat_klara = 0;
    int16 Prisutdelning_ram = 0;
    platform::Tidpunkt nu;
    const Schematabell* schema = nullptr;
    std::string Guidenamn;               // the guide card the competition names
    bool Inmatat_tomt = true;            // no name entry in progress
    std::string text_rad;                // the prompt line's caption
    std::string Rondtext;                // the line under the clock, as it reads now
    std::string Klubb;                   // the club's name
};

// ---- Derived values -------------------------------------------------------------------
// Seconds of a round: Tid_rond times the boards per round (twice when not
// given). Reported (Körfel 6) when it does not fit 16 bits.
int16 rondtid(const Visningsinställningar& s, int16 Brickor_per_rond);
// The rounds of the guide card as a number (0 without a card).
long guideronder(const std::string& Guide_Ronder);
// The round after which the coffee break comes: half the guide card's rounds,
// halves rounded up, when a card is loaded and Autopaus is 1; else Paus_rond.
long pausrond(const Visningsinställningar& s, const std::string& Guide_Ronder);
// Tid's text as a whole number of seconds; nothing when it is not one.
std::optional<long> tid_tal(const std::string& Tid);
// Seconds as minutes and two-digit seconds: 1349 gives "22:29", 59 gives "0:59".
std::string mss(long sekunder);

// ---- The step -------------------------------------------------------------------------
struct Klockutfall {
    std::vector<Åtgärd> åtgärder;
    // The state's own part is done and the common part (clock, results, early
    // end) is to follow: the state at the start of the step was 2, 3, 4, 5 or any
    // other but 0, 1 and 8.
    bool gemensam = false;
};

// The part of the current state. Errors go to `data`'s reporter under
// "Ombrasko_visa:Timer1_Timer".
Klockutfall klocksteg_läge(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in);
// The common part: the big clock, the results line and the early end of a round.
std::vector<Åtgärd> klocksteg_gemensam(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in);
// Both parts, as one step runs them when nothing happens in between.
std::vector<Åtgärd> klocksteg(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in);

// ---- Parts of the faces, for the window and the tests -------------------------------------
// The schedule entry that counts now and the seconds to its start (negative:
// since its start), as the idle face looks them up.
struct Schemaläge {
    int16 kod = 0;        // SHOW code of the current entry
    std::int64_t d = 0;   // start minus now
};
Schemaläge schemaläge(const Schematabell& schema, std::int64_t veckosekund);
std::int64_t veckosekund(const platform::Tidpunkt& t);

}  // namespace klocka
