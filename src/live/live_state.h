#pragma once
// The main loop's and the file exchange's own state, and the rules of a pass that
// need no window: the once-a-second test, the uptime, the texts of the operator
// strip, the footer, the minute log line and the error or fee line.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records.h"
#include "platform/host.h"

namespace platform {
class Ljudutgång;
class Användaraktivitet;
}  // namespace platform

namespace live {

// The machine's audio output and user activity, as the running program uses them.
platform::Ljudutgång& standard_ljudutgång();
platform::Användaraktivitet& standard_aktivitet();

// The main loop (one pass per wall-clock second).
struct Huvudloop {
    int16 Senaste_sekund = 0;     // the second (0..59) at which the last pass started
    int16 Drifttid_sekunder = 0;  // uptime: passes, not elapsed time
    int16 Drifttid_minuter = 0;
    int16 Drifttid_timmar = 0;
    std::string Statuskoder;      // trace codes of the running pass
    bool pågår = false;           // a pass is running (events run inside it)
    // The clock as the last pass read it (none before the first pass).
    std::optional<platform::Tidpunkt> förra_passet;
};

// The file exchange with the scoring program.
struct Filutbyte {
    std::string Alert_version, Alert_ändrad, Alert_räknare;  // VERSION, MODIFIED, COUNTER
    std::int32_t Senaste_räknare = 0;      // the counter of the last reload
    std::int32_t Antal_uppdateringar = 0;  // reloads since start
    // What was reported, so that a fault that lasts is said once, not every second.
    std::string rapporterad_tävling;       // the competition path last found unreadable
    std::optional<std::string> rapporterat_namn;  // the last refused file name
    std::string rapporterad_räknare;       // the last counter that is no whole 32-bit number
    // The competition file as the last pass found it without its end line: a
    // file is taken when its end line is read, or when its size and time are the
    // same at two looks in a row (a file still being written changes between them).
    struct Filblick {
        std::string sökväg;
        std::uint64_t storlek = 0;
        std::int64_t tid = 0;
        bool operator==(const Filblick&) const = default;
    };
    std::optional<Filblick> förra_blicken;
    // The competition file as it was taken, when it was taken without its end
    // line: its writer may not have finished, so it is read again once its size
    // or time changes, without waiting for a new counter. None after a file taken
    // whole.
    std::optional<Filblick> taget_utan_slutrad;
    // The copy for Slaves: the counter whose copy is in place (the status file
    // announces no other), and a copy that could not be written yet, with the
    // counter it goes with: the bytes of the competition as the Master took it,
    // written again at every pass until the write succeeds. A newer reload
    // replaces it.
    std::int32_t Kopians_räknare = 0;
    // Whether Kopians_räknare tells the copy in place: a Master's first pass
    // takes it from the copy that an earlier run left (its own counter line),
    // and every copy written sets it.
    bool kopian_känd = false;
    // Whether a competition has been read since the program started: a restart
    // then keeps what the read gave (its boards and its prices) until the
    // competition's next read, which waits for the scoring program's next save.
    bool tävling_läst = false;
    struct Kopia {
        std::string text;
        std::int32_t räknare = 0;
    };
    std::optional<Kopia> väntande_kopia;
    // The memory a reload reads the competition into, kept from one reload to
    // the next (and passed on through the copy for Slaves): a file of about
    // the size of the last one is read into memory already in use, not into
    // new memory the system must first hand out page by page.
    std::string läsminne;
};

// Step 1 of a pass: true when the second has changed since the last pass (and
// records it).
bool ny_sekund(Huvudloop& l, int sekund);
// What a pass does by the time of day, from the one reading of the clock the
// pass takes: the minute log line in the first pass of each minute and the
// error count's reset in the first pass of each day, so that a second 0 or the
// midnight second that a long pass skips is not missed, and a pass that runs
// into the next second does not write the line twice. Records the reading.
struct Klockhändelser {
    bool minutrad = false;
    bool midnatt = false;
};
Klockhändelser klockhändelser(Huvudloop& l, const platform::Tidpunkt& nu);
// Step 2: one more second of uptime.
void räkna_drifttid(Huvudloop& l);
// The caption of Label_trafik for the uptime and the trace so far.
std::string trafiktext(const Huvudloop& l);

// What the operator's row adds while the log or the error report cannot be
// written (empty while both are written).
std::string filtext(bool loggen_skrivs_inte, bool felrapporten_skrivs_inte);

// The keep-alive countdown: the caption of Label_Monitor after a pass, and
// whether this pass beeps and makes user activity.
struct Monitorsteg {
    std::string text;
    bool väck = false;
};
Monitorsteg monitorsteg(const std::string& Monitorstatus, const std::string& nuvarande_text);

// "(3 o 12 o 0)", or empty when all three counts are 0.
std::string cafetext(int16 smörgås, int16 kaffe, int16 bulle);

// The footer in a given second: the competition's own footer from second 9 on,
// otherwise the program's fixed line.
struct Sidfotsval {
    std::string text;  // Windows-1252
    bool egen = false; // the competition's footer (&H800000), else the fixed line (&H008000)
};
Sidfotsval sidfot(int sekund, const std::string& Sidfot);

// The minute line of the log.
struct Tidskontroll {
    std::string datum;  // short date
    int16 Klockläge = 0;
    std::string Tid;    // the text of the clock box
    int16 Aktuell_rond = 0;
    std::string Frame_akt;
    double Felräknare = 0;
    int16 Resultat_ospelade = 0, Resultat_klara = 0, Resultat_blinda = 0, Resultat_totalt = 0;
};
std::string tidskontrollrad(const Tidskontroll& t);

// "<3 fel>" while errors have been reported, else the fee line.
std::string fel_eller_avgift(double Felräknare, const std::string& avgift, const std::string& kaffe,
                             const std::string& smörgås);

}  // namespace live
