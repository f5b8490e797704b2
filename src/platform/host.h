#pragma once
// What the program asks of the machine besides files: the time of day, pausing,
// letting pending window events run, message boxes, the beep and ending the
// process. The program reaches them through host(); the windowing layer installs
// its own host at start, and a test installs one it can set and answer.
#include <cstdint>
#include <string>

namespace platform {

struct Tidpunkt {
    int år = 2000, månad = 1, dag = 1;
    int timme = 0, minut = 0, sekund = 0, millisekund = 0;

    int veckodag() const;                 // 1 Monday .. 7 Sunday
    std::string kort_datum() const;       // yyyy-MM-dd
    std::string lång_tid() const;         // HH:mm:ss
    std::int64_t sekunder_sedan_epok() const;  // civil seconds since 1970-01-01 00:00:00
    static Tidpunkt från_sekunder(std::int64_t sekunder, int millisekund = 0);
    bool operator==(const Tidpunkt&) const = default;
};

enum class Ikon { Ingen, Fel, Fråga, Varning, Information };
// JaNejStandardNej: Yes and No with No as the default button; the two
// ...StandardAvbryt sets have Cancel as the default button.
enum class Knappar { Ok, OkAvbryt, JaNej, JaNejAvbryt, JaNejStandardNej, JaNejAvbrytStandardAvbryt, OkAvbrytStandardAvbryt };
enum class Svar { Ok, Avbryt, Ja, Nej };

class Host {
public:
    virtual ~Host() = default;
    // Local date and time now.
    virtual Tidpunkt nu();
    // Pause the calling thread; no events run meanwhile.
    virtual void vänta_ms(int ms);
    // Let pending window events and timers run, then return.
    virtual void kör_händelser();
    // A modal message box; texts are Windows-1252. Without a window system the
    // text goes to standard error and the first button is the answer.
    virtual Svar meddelande(const std::string& text, const std::string& rubrik, Ikon ikon,
                            Knappar knappar);
    // A box with an OK button that is shown and returns at once: the program
    // goes on behind it, and it closes when it is answered. It takes neither
    // the keyboard nor the focus from the window. Without a window system the
    // text goes to standard error.
    virtual void meddelande_utan_väntan(const std::string& text, const std::string& rubrik, Ikon ikon);
    virtual void pip();
    // End the process at once: nothing else of the program runs.
    [[noreturn]] virtual void avsluta(int kod);
    // A box with an OK button after which the program ends. A box runs an event
    // loop while it is open; this one lets no timer of the program tick and no
    // queued call run meanwhile, and the program ends when it is answered.
    [[noreturn]] virtual void avsluta_med_meddelande(const std::string& text, const std::string& rubrik,
                                                     Ikon ikon, int kod = 0);
};

// A new pass of the program begins (the main loop's pass, the pictures'
// tick): what the file layer keeps for one pass is read again in the next. So
// far that is the listings the search for a name in another case keeps, which
// read each folder once a pass (and again when it changes).
void ny_omgång();

Host& host();
// Installs a host (not owned) and returns the previous one; nullptr puts the
// built-in host back.
Host* sätt_host(Host* ny);

}  // namespace platform
