#pragma once
// The rules of the payment window betalning1, without widgets: money in whole
// öre, the one formatter of every amount the window shows or writes, the texts
// of the header, the order and the result page, the debt limit, the answer code
// and the account lines, and the two files: a member's account file and the
// account journal. The window (betalning1.h) reads its inputs, calls these
// and applies what they return to its controls.
//
// Texts are Windows-1252 like every text of the program; CR is "\r".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace betalning {

// Money is held in whole öre (1/100 krona), never in floating point.
using Öre = std::int64_t;

// The leading amount of a text: blanks skipped, an optional sign, kronor and
// optionally "," or "." and öre ("12,50" and "12.50" are both 1250 öre; a third
// decimal rounds, halves to even). Blanks, and "." before three digits and the
// decimal comma, separate thousands ("1 234,50" and "1.234,50" are 123450 öre). None when the text does not begin with an
// amount or the amount is beyond any account (more than 12 digits of kronor).
std::optional<Öre> läs_belopp(std::string_view text);
// The same, 0 when there is none: how prices and balances count in sums.
Öre belopp(std::string_view text);
// The whole text as an amount (blanks around it allowed); none otherwise.
std::optional<Öre> strikt_belopp(std::string_view text);
// An account's balance text as an amount: its leading amount; none when the
// text does not begin with one, the amount is beyond any account, or it goes
// on with an exponent ("-1e308"): a balance that cannot be read.
std::optional<Öre> saldo_värde(std::string_view text);

// The one form in which the program shows and writes an amount: kronor, a
// decimal comma and öre only when there are any, without trailing zeros, no
// thousands separator, a minus sign when negative ("55", "12,5", "12,05", "-35").
std::string belopp_text(Öre öre);

// The debt limit of a single player (individual competitions): registration is
// refused when the balance less the order's amount is this debt or more. The
// one place the limit is kept; the refusal and advice texts are built from it.
constexpr Öre Skuldgräns = 250 * 100;
// True when the balance less the amount reaches the debt limit.
bool skuld_för_stor(Öre saldo, Öre summa);
std::string vägran_text();    // the refusal box's text
std::string vägran_rubrik();  // and its title

// The prices of one item each, read from the main window's price texts.
struct Priser {
    Öre spelavgift = 0, kaffe = 0, smorgas = 0, bulle = 0;
    std::string spelavgift_text, kaffe_text, smorgas_text, bulle_text;
    static Priser från_texter(const std::string& spelavgift, const std::string& kaffe,
                              const std::string& smorgas, const std::string& bulle);
};

// The payment window's state (the window holds one). Player 1 is the first
// player of the pair, player 2 the player chosen last (the only one in an
// individual competition).
struct Betalningsläge {
    int16 Beställt_spelavgift = 0, Beställt_kaffe = 0, Beställt_smorgas = 0, Beställt_bulle = 0;
    Öre Summa = 0;
    // 0 nobody holds an account, 1 only player 1, 2 only player 2, 3 both; after
    // a first payer: the player whose choice is still open.
    int16 Kontoläge = 0;
    std::string Kid1, Kid2;
    std::string Spelarnamn1, Spelarnamn2;
    // The balance texts as the account files hold them; empty: no account.
    std::string Saldo1, Saldo2;
    Öre Kontobelopp1 = 0, Kontobelopp2 = 0;  // to debit; 0: nothing
    std::string Betalkod1 = "0000", Betalkod2 = "0000";
    std::string Klubbnamn;
    int16 Betalknapp1 = 0, Betalknapp2 = 5;
    bool individuell = false;  // Tävlingstyp 4 or 6

    bool konto1() const { return !Saldo1.empty(); }
    bool konto2() const { return !Saldo2.empty(); }
    bool inget_konto() const { return !konto1() && !konto2(); }
    bool betalat1() const { return Kontobelopp1 > 0; }
    bool betalat2() const { return Kontobelopp2 > 0; }
};

// Clears the order, the amounts and the codes as the window's opening does.
void nollställ(Betalningsläge& l);

enum class Färg { Design, Svart, Vit, Röd, Blå, Mörkblå, Grön, Knappyta };

// The header of the opening: its text and colours, the case (Kontoläge), the
// pictures to show, and for a pair or player without accounts the advice text.
struct Öppning {
    std::string rubrik;
    Färg text = Färg::Svart, bakgrund = Färg::Knappyta;
    int16 Kontoläge = 0;
    std::vector<int> bilder;            // the choice pictures shown
    bool visa_Label1 = true;            // the "Gör ditt direktval ..." line
    bool visa_summarad = true;          // Label(3)
    std::optional<std::string> inget_konto;  // Label_inget_konto, shown when set
};
Öppning öppning(const Betalningsläge& l);

// The order's price.
Öre summa(const Betalningsläge& l, const Priser& p);
// "Summan är <amount> kronor".
std::string summarad(Öre summa);
// The header of the choose-yourself layout.
std::string själv_rubrik();
// The order text of the payer panel: "Betala för", a line per item, an empty
// line and "Summa <amount>:-", lines ended by CR.
std::string beställningstext(const Betalningsläge& l, const Priser& p);

// What Betala shows after pricing the order (it has set Summa and the prepared
// amount). Buttons: index in Knapp_Betala, caption, tag ("0" player 1, "1"
// player 2), left edge in twips.
struct Betalknappvisning {
    int index = 0;
    std::string text;
    std::string tagg;
    int vänster = 0;
};
struct Betalsteg {
    enum Utfall { Knappar, Opps, Vägrad } utfall = Knappar;
    bool saldo_ej_tal = false;          // refused because the balance is no amount
    std::string rubrik;                 // Label_Header
    int betalaför_bredd = 3555;         // Label_Betalaför width in twips
    std::vector<Betalknappvisning> knappar;
    std::vector<int> dolda;             // Knapp_Betala indexes hidden
};
Betalsteg betala(Betalningsläge& l, const Priser& p);

// A confirmation by the button with that tag: records the payer's amount and
// code. True when the payment is finished; otherwise the other player's turn has
// begun and `rubrik` holds the header for it (the order is cleared).
bool bekräfta(Betalningsläge& l, const std::string& tagg, std::string& rubrik);

// The result page. Lines 0 and 1, with their colour and visibility; `topp` and
// `höjd` in twips when a line moves (individual competitions).
struct Slutrad {
    std::string text;
    Färg färg = Färg::Design;
    bool synlig = true;
    std::optional<int> topp, höjd;
};
std::array<Slutrad, 2> slutsida(const Betalningsläge& l);
// The result page when the account lines could not be written: it says so and
// never that an account was debited.
std::array<Slutrad, 2> slutsida_utan_journal(const Betalningsläge& l);

// The answer code: Betalkod1 "-" Betalkod2.
std::string svarskod(const Betalningsläge& l);
// Whether a key completes the payment: the two balances add up to 0, whatever
// is chosen on the page.
bool tangent_avslutar(const Betalningsläge& l);
// Before a key completes: a debit that Betala prepared for a player who has not
// confirmed it (his code still "0000") is dropped, so the completion books only
// what a player approved.
void bara_bekräftat(Betalningsläge& l);
// The pair as the registration names it, "12-7 Anna Berg - Östen Ek" (an
// individual competition: the player, "7 Östen Ek").
std::string parbeskrivning(const Betalningsläge& l);
// What the payment debits: "Anna Berg 40 kronor, Östen Ek 30 kronor", each
// player with an amount; empty when nothing is debited.
std::string debiteringar(const Betalningsläge& l);
// The account lines of the payment, in order, without line ends.
std::vector<std::string> kontorader(const Betalningsläge& l);

// The balance text of an account file's lines: the value of the last "saldo"
// line (key compared without regard to case); empty when there is none.
std::string saldo_ur_rader(const std::vector<std::string>& rader);

// The balance in a member's account file. A missing file is no account (empty
// balance, no error), and so is a missing folder on this computer or on a
// computer whose share answers; a file that exists but cannot be read, or a
// share on another computer that cannot be reached, gives the error number and
// no account.
struct Kontosvar {
    std::string saldo;
    int fel = 0;
};
Kontosvar läs_konto(const std::string& sökväg);

// Appends the account lines of one payment, each ended by CR LF, in one write:
// either all of them reach the file or the error number says they did not.
int skriv_kontorader(const std::string& sökväg, const std::vector<std::string>& rader);

// Where the account file of a member lies, by Mode.
std::string kontofil(const std::string& Mode, const std::string& Mapp_Dator,
                     const std::string& Mapp_Speldator, const std::string& Kid);
// Where the account lines of the competition go, by Mode; none when the
// competition file's name is not a known bare ".obt" name.
std::optional<std::string> journalfil(const std::string& Mode, const std::string& Mapp_Dator,
                                      const std::string& filename);

}  // namespace betalning
