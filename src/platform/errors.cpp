/*
 * Turns a run-time error number into its English description, and builds the Körfel exception that
 * carries a number with its text. Körfel takes the table's text whenever no description is given.
 */
#include "platform/errors.h"

namespace platform {

// Any number without a case gets the generic text: felbeskrivning(9999) gives "Application-defined
// or object-defined error".
std::string felbeskrivning(int nummer) {
    switch (nummer) {
        case Fel_ogiltigt_anrop: return "Invalid procedure call or argument";
        case Fel_spill: return "Overflow";
        case 7: return "Out of memory";
        case Fel_index: return "Subscript out of range";
        case Fel_division_noll: return "Division by zero";
        case Fel_typ: return "Type mismatch";
        case Fel_filnummer: return "Bad file name or number";
        case Fel_fil_saknas: return "File not found";
        case 55: return "File already open";
        case Fel_enhet: return "Device I/O error";
        case 58: return "File already exists";
        case Fel_filslut: return "Input past end of file";
        case 68: return "Device unavailable";
        case Fel_behörighet: return "Permission denied";
        case Fel_åtkomst: return "Path/File access error";
        case Fel_sökväg_saknas: return "Path not found";
        case Fel_ogiltigt_värde: return "Invalid property value";
        case 8000: return "Operation not valid while the port is opened";
        case 8002: return "Invalid port number";
        case 8005: return "Port already open";
        default: return "Application-defined or object-defined error";
    }
}

// The base is built before the members, so runtime_error reads beskrivning before it is moved into
// beskrivning_. An empty description gives both the table's text.
Körfel::Körfel(int nummer, std::string beskrivning)
    : std::runtime_error(beskrivning.empty() ? felbeskrivning(nummer) : beskrivning),
      nummer_(nummer),
      beskrivning_(beskrivning.empty() ? felbeskrivning(nummer) : std::move(beskrivning)) {}

}  // namespace platform
