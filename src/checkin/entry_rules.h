#pragma once
// Check-in at the keyboard, as plain rules: the key handler with its entry
// buffer, the name and number search over the member register, the partner
// proposals, the café questions or payment and the registration line appended
// to bridgeenter.txt. Nothing here knows Qt: the main window gives the handler
// its values (Omgivning) and a view (Vy) that puts texts and proposals on its
// widgets and opens the dialogs; a test gives it a view that records and answers.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Data.h"

namespace incheckning {

// The captions of one proposal frame (Windows-1252).
struct Förslag {
    std::int32_t Kid = 0;
    std::string text_siffra, Text_Namn, Text_Mid, Text_Kid, Text_Adress;
    // Nothing when the line could not be made (a partner date whose month is no
    // month): the label keeps the text it has.
    std::optional<std::string> Text_ort;
    bool operator==(const Förslag&) const = default;
};

// The dialogs a registration may ask.
enum class Fråga { Smörgåsar, Kaffe, Betalning };

// What the key handler does to the window.
class Vy {
public:
    virtual ~Vy() = default;
    virtual void text_rad(const std::string& text) = 0;
    virtual void Text_hjälp(const std::string& text) = 0;
    virtual void text_val(const std::string& text) = 0;  // the caption only
    virtual void text_val_synlig(bool synlig) = 0;
    // Hides the nine proposal frames (their captions stay).
    virtual void dölj_förslag() = 0;
    // Fills proposal frame n (1..9) and shows it.
    virtual void visa_förslag(int n, const Förslag& förslag) = 0;
    // Whether proposal frame n is shown (the main loop may have hidden it).
    virtual bool förslag_visas(int n) const = 0;
    // Arranges frames 1..n (Frame_namn_flytta).
    virtual void Frame_namn_flytta(int16 n) = 0;
    virtual void Ljud() = 0;            // the beep of a key that is not taken
    virtual void fokus_till_paus() = 0;  // the keyboard focus to the "Paus" button
    // Opens the dialog with its question, waits for its answer and returns it
    // ("A" cancels); the question text is empty for the payment window.
    virtual std::string fråga(Fråga fråga, const std::string& text) = 0;
    // After the payment window: what it debited, with the pair, once its account
    // lines are in the journal; empty when nothing was debited.
    virtual std::string bokförd_betalning() const { return {}; }
};

// A registration whose line could not be written: kept for another try.
struct Osparad {
    std::string sökväg, rad, tack;
    std::string bokfört;  // the payment debited for it (empty: none)
    bool rapporterad = false;  // its failure is said once, not at every try
};

// A line the players must read before they leave (a payment booked for a
// registration that was given up): the main loop's prompt leaves the entry's
// lines alone until a key has come and the line's seconds have run out. A key
// within those seconds does its work; when it writes the status line, the held
// line moves to the help line for the rest of them.
struct Kvarhållen_rad {
    int16 sekunder = 0;          // main-loop seconds it stays at least
    bool tangent = false;        // a key has come since it was shown
    bool i_hjälpraden = false;   // the line stands in the help line
    std::optional<std::string> hjälp;  // the entry's help text under it, put back when it goes
};

// The handler's own state (no other part of the program writes it).
struct Inmatningsläge {
    int16 Tangenttyp = 0;   // 0 letter or nothing yet, 1 digit, 2 separator or Backspace
    int16 Bokstavsval = 0;  // 0: selectors are the digits 1..9, 1: the letters A..I
    int16 Antal_smorgas_par = 0;
    int16 Antal_kaffe_par = 0;
    int16 Betalat = 0;      // 1 between a paid answer and the writing of its line
    // The Kids of the proposals on screen, 1..antal_förslag.
    std::array<std::int32_t, 10> förslag_kid{};
    int antal_förslag = 0;
    std::optional<Osparad> osparad;
    bool väntar_svar = false;  // a dialog is open: the handler is not entered again
    int16 Blinkräknare = 0;    // the selectors' blink cycle, 0..11
    std::optional<Kvarhållen_rad> kvarhållen;
};

// The window's values the handler reads and writes.
struct Omgivning {
    Data& data;
    std::string& Inmatat;     // "partner" while partner proposals are offered
    int16& Member;            // the Kid chosen last
    int16& Member1;           // the first player of the pair, 0 while there is none
    const int16& SHOW_Funktion;
    const int16& Partnerfil_finns;
    const std::array<std::string, 31>& Taltext;
    const std::array<std::string, 13>& Månadsnamn;
    const int16& Tid_Välkommen;  // seconds a greeting stays
};

// The reserved values of the entry buffer.
inline constexpr const char* Partnerläge = "partner";
inline constexpr const char* Osparat_läge = "osparad";

// One key: KeyCode is the Windows virtual-key code, Shift the mask 1 Shift,
// 2 Ctrl, 4 Alt. Called for typed keys, for clicks on a proposal (its selector
// character, Shift 0) and by the "Paus" button (13, 0).
void Form_KeyDown(Inmatningsläge& läge, Omgivning& o, Vy& vy, int16 KeyCode, int16 Shift);

// The held line's text (Windows-1252).
std::string kvarhållen_text();

// One second of the main loop for a line held on screen: the line is let go
// (kvarhållen emptied) in the first second after its own seconds in which a key
// has come since it was shown. Returns the help text to put back in the help
// line when the line leaves it.
[[nodiscard]] std::optional<std::string> räkna_ned_raden(Inmatningsläge& läge);

// Lets a held line go at once (the entry's lines are taken away: registration
// has closed). Returns the help text to put back, as räkna_ned_raden.
[[nodiscard]] std::optional<std::string> släpp_raden(Inmatningsläge& läge);

// The wait for a dialog's answer: the window disabled, pending events run until
// the dialog has set Retur, the window enabled again; returns the answer.
std::string vänta_på_svar(const std::string& Retur, const std::function<void(bool aktiv)>& fönster_aktiv);

// ---- The rules the handler is made of ----------------------------------------------

// Whether a member may be proposed: not blocked, not in a registered pair.
// Indexed by Kid over the register; the pairs are entries 1.. of Partabell.
std::vector<char> registrerade(const Data& data);

// The members matching the buffer, in Kid order: at most nine proposals, and
// whether a tenth was found. Name mode when the buffer does not start with a digit.
struct Sökresultat {
    std::vector<Förslag> förslag;
    bool för_många = false;
};
Sökresultat sök(const Data& data, const std::vector<char>& registrerad, std::int32_t Member1,
                const std::string& buffert);

// The partner proposals of the first player P from his partner history (at most
// nine); selectors by letter when Bokstavsval is 1.
std::vector<Förslag> partnerförslag(Data& data, const std::vector<char>& registrerad, std::int32_t P,
                                    int16 Bokstavsval, const std::array<std::string, 13>& Månadsnamn);

// Where the registration file lies for the Mode.
std::string registreringsfil(const std::string& Mode, const std::string& Mapp_Dator);

// The registration line and the thanks text for the registration mode.
struct Registrering {
    std::string rad, tack;
};
Registrering registreringsrad(int16 SHOW_Funktion, int16 Betalat, std::int32_t Kid1, std::int32_t Kid2,
                              int16 smörgåsar, int16 kaffe);

// The café counts of a payment answer "ffks-ffks" (fee, coffee, sandwich, bun per
// player): the two coffee digits and the two sandwich digits summed.
struct Caféantal {
    int16 smörgåsar = 0, kaffe = 0;
};
Caféantal betalade_antal(const std::string& svar);

}  // namespace incheckning
