#pragma once
// Taking a pair (or a player) out of the evening by its number, as plain rules:
// the number proposed, the reading of the number box, the texts that name the
// pair and the removal line, appended to the registration file by the same
// writer as a registration. The window is removal_window.h.
#include <string>

#include "data/Data.h"

namespace parbort {

// The number the window proposes: the highest number of the competition, or
// the one before it when that number is the blind pair's.
int16 föreslaget_nummer(int16 Antal_par, int16 Blindpar_nr);

// What the number box holds. The box is read by its leading number (blanks
// anywhere skipped, no number at all giving 0), rounded halves to even.
struct Avläsning {
    enum class Slag {
        Ingen,    // 0: the window closes without a word
        Utanför,  // below 0, above the competition's highest number, or no 16-bit number
        Nummer,   // 1 .. Antal_par
    } slag = Slag::Ingen;
    int16 nummer = 0;  // for Nummer
};
Avläsning läs_nummer(const std::string& text, int16 Antal_par);

// "Förnamn1 Efternamn1 - Förnamn2 Efternamn2" of the pair table's entry.
std::string parnamn(const Parpost& par);

// The confirmation's question for pair `nummer`.
std::string bekräftelsetext(int16 nummer, const Parpost& par);

// The log line written before the removal line (the path of the registration file).
std::string loggrad(const std::string& sökväg, int16 nummer, const Parpost& par);

// The removal line of the registration file: "#" and the number.
std::string borttagningsrad(int16 nummer);

// Appends the removal line to the registration file of the Mode, in one write.
// 0 or the error number of the write.
int skriv_borttagning(const std::string& Mode, const std::string& Mapp_Dator, int16 nummer);

}  // namespace parbort
