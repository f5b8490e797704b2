/*
 * Turns the keys and buttons of the two café questions into answer codes, and holds the two window
 * designs. The keys shared by both questions are checked first. The sandwich question then adds
 * keys for three and four, plus T as a second key for two. The designs are built once, on the
 * first call to design, and returned by reference after that.
 */
#include "checkin/cafe_rules.h"

#include "platform/text.h"

using platform::w;

namespace cafe {

std::optional<std::string> svar_för_tangent(Sort sort, int KeyCode) {
    switch (KeyCode) {
        case 48: case 96: case 78: return "0";   // 0, numeric pad 0, N
        case 49: case 97: case 69: return "1";   // 1, numeric pad 1, E
        case 50: case 98: case 74: return "2";   // 2, numeric pad 2, J
        case 27: case 65: return "A";            // Esc, A
        default: break;
    }
    // Only the sandwich question has answers above two; for the coffee question these keys give no
    // answer, and the window ignores them.
    if (sort == Sort::Smörgåsar) {
        switch (KeyCode) {
            case 84: return "2";                  // T ("Två")
            case 51: case 99: return "3";         // 3, numeric pad 3
            case 52: case 100: case 70: return "4";  // 4, numeric pad 4, F
            default: break;
        }
    }
    return std::nullopt;
}

// Buttons 0 to 4 answer with their own index, so button 3 gives "3"; button 5 is the cancel
// button.
std::string svar_för_knapp(int Index) { return Index == 5 ? "A" : std::to_string(Index); }

// An empty Retur means no answer was given, so closing without one counts as cancelling the whole
// entry.
std::string svar_vid_stängning(const std::string& Retur) { return Retur.empty() ? "A" : Retur; }

namespace {

Design smörgåsdesign() {
    Design d;
    d.rubrik = w("Ombrasko - Show Smörgåsförfrågan");
    d.Text_header = w("HUR MÅNGA SMÖRGÅSAR TILL KAFFET?");
    d.Text_namn = w("Caféet vill gärna veta hur många smörgåsar");
    d.Label1 = w("Mata in svaret med siffertangenterna eller tryck på någon av knappna");
    d.Label2 = "Avbryt all inmatning";
    d.bredd = 8595;
    d.höjd = 2895;
    // The cancel button comes first in the list, so the tab order starts with it; the window
    // places index 5 on its own at the left.
    d.knappar = {{5, "Avbryt"}, {0, "Inga (N el 0)"}, {1, "En"}, {2, w("Två (J)")}, {3, "Tre"}, {4, "Fyra"}};
    d.laddtext = "Ombrasko_Show_Cafe:Form_Load";
    d.stängtext = "Ombrasko_Show_Cafe:Form_UnLoad";
    return d;
}

Design kaffedesign() {
    Design d;
    d.rubrik = w("Ombrasko - Show Kaffeförfrågan");
    d.Text_header = "SKALL NI DRICKA KAFFE?";
    d.Text_namn = w("Caféet vill gärna veta hur många smörgåsar");
    d.Label1 = "Svara med siffertangenterna eller knapp";
    d.Label2 = "Avbryt all inmatning";
    d.bredd = 6540;
    d.höjd = 2850;
    d.knappar = {{5, "Avbryt"}, {0, "Inga (N el 0)"}, {1, "En"}, {2, w("Två (J)")}};
    d.laddtext = "Ombrasko_Show_Kaffe:Form_Load";
    d.stängtext = "Ombrasko_Show_Kaffe:Form_UnLoad";
    return d;
}

}  // namespace

const Design& design(Sort sort) {
    // Function-local statics are built on the first call only, and that construction is
    // thread-safe in C++11.
    static const Design smörgås = smörgåsdesign(), kaffe = kaffedesign();
    return sort == Sort::Smörgåsar ? smörgås : kaffe;
}

}  // namespace cafe
