/*
 * Pure helpers for removing a pair by number, holding no state. The window calls läs_nummer on the
 * typed text first, then builds the confirmation and log texts from the pair's four name fields,
 * and last appends the "#" removal line to the registration file that
 * incheckning::registreringsfil names for the Mode and folder.
 */
#include "checkin/removal_rules.h"

#include "checkin/entry_rules.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

using platform::w;

namespace parbort {

int16 föreslaget_nummer(int16 Antal_par, int16 Blindpar_nr) {
    // With Antal_par 12 and Blindpar_nr 12 the proposal is 11; with Blindpar_nr 0 it is 12.
    return Antal_par == Blindpar_nr ? static_cast<int16>(Antal_par - 1) : Antal_par;
}

Avläsning läs_nummer(const std::string& text, int16 Antal_par) {
    const double värde = platform::avrunda(platform::tal(text));
    Avläsning a;
    // A number that no 16-bit integer holds is no pair of any competition.
    if (!(värde >= -32768.0 && värde <= 32767.0)) {
        a.slag = Avläsning::Slag::Utanför;
        return a;
    }
    const auto n = static_cast<int16>(värde);
    // Zero keeps slag at Ingen.
    if (n == 0) return a;
    // With Antal_par 10, "-3" and "11" give Utanför and "4" gives Nummer 4; with Antal_par 0 every
    // nonzero number is Utanför.
    if (n < 0 || n > Antal_par) {
        a.slag = Avläsning::Slag::Utanför;
        return a;
    }
    a.slag = Avläsning::Slag::Nummer;
    a.nummer = n;
    return a;
}

std::string parnamn(const Parpost& par) {
    return par.Förnamn1 + " " + par.Efternamn1 + " - " + par.Förnamn2 + " " + par.Efternamn2;
}

std::string bekräftelsetext(int16 nummer, const Parpost& par) {
    return "Skall parnummer " + std::to_string(nummer) + w(" tas bort?") + "\r\n\n" + w("Paret är ") + parnamn(par);
}

std::string loggrad(const std::string& sökväg, int16 nummer, const Parpost& par) {
    return "Input chr:Open file " + sökväg + " for Append (Delete pair)" + std::to_string(nummer) + ": " +
           parnamn(par);
}

std::string borttagningsrad(int16 nummer) { return "#" + std::to_string(nummer); }

int skriv_borttagning(const std::string& Mode, const std::string& Mapp_Dator, int16 nummer) {
    // Passes on lägg_till_rad's result unchanged, 0 when the line was written.
    return platform::lägg_till_rad(incheckning::registreringsfil(Mode, Mapp_Dator), borttagningsrad(nummer));
}

}  // namespace parbort
