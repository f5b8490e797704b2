#pragma once
// Run-time errors in the classic numbered form. Every guarded procedure reports a
// failing step as "<procedure> - <number> - <description>", so the numbers and
// descriptions come from this one table.
#include <stdexcept>
#include <string>

namespace platform {

enum Felnummer : int {
    Fel_ogiltigt_anrop = 5,        // Invalid procedure call or argument
    Fel_spill = 6,                 // Overflow
    Fel_index = 9,                 // Subscript out of range
    Fel_division_noll = 11,        // Division by zero
    Fel_typ = 13,                  // Type mismatch
    Fel_filnummer = 52,            // Bad file name or number
    Fel_fil_saknas = 53,           // File not found
    Fel_enhet = 57,                // Device I/O error
    Fel_filslut = 62,              // Input past end of file
    Fel_behörighet = 70,           // Permission denied
    Fel_åtkomst = 75,              // Path/File access error
    Fel_sökväg_saknas = 76,        // Path not found
    Fel_ogiltigt_värde = 380,      // Invalid property value (a size a control refuses)
};

// The description of an error number, as the run-time names it.
std::string felbeskrivning(int nummer);

// A failing step. Thrown inside a procedure and caught by that procedure's own
// guard, which reports it and goes on; it never leaves the procedure.
class Körfel : public std::runtime_error {
public:
    explicit Körfel(int nummer, std::string beskrivning = {});
    int nummer() const { return nummer_; }
    const std::string& beskrivning() const { return beskrivning_; }

private:
    int nummer_;
    std::string beskrivning_;
};

}  // namespace platform
