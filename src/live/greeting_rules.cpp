/*
 * Rules behind the greeting of newly registered pairs, kept free of any window: picking the pair
 * from two counters the caller keeps, building the label texts, shrinking a font until a line
 * fits, and counting the seconds the greeting stays.
 */
#include "live/greeting_rules.h"

#include <cmath>

#include "platform/text.h"

namespace live {

std::optional<int16> att_hälsa(int16 Antal_välkomna, int16& Senast_välkomnad) {
    // An equal or lower count gives nothing and leaves the last greeting alone; for example, 7
    // announced after 5 greeted returns 7 and stores 7.
    if (Antal_välkomna <= Senast_välkomnad) return std::nullopt;
    Senast_välkomnad = Antal_välkomna;
    return Senast_välkomnad;
}

std::optional<Hälsning> hälsning(const Parpost& post, int16 Tävlingstyp, const std::string& Klubb) {
    if ((post.Förnamn1 + post.Efternamn1).empty()) return std::nullopt;
    Hälsning h;
    h.Label_spelare1 = post.Förnamn1 + " " + post.Efternamn1;
    h.individuell = Tävlingstyp == 4 || Tävlingstyp == 6;
    if (!h.individuell) {
        h.Label_Välkommen = Klubb + platform::w(" hälsar paret");
        h.Label_spelare2 = post.Förnamn2 + " " + post.Efternamn2;
        h.rubrik = Klubb + platform::w(" hälsar nya spelare ") + h.Label_spelare1 + " och " + h.Label_spelare2 +
                   platform::w(" välkomna");
        h.Label_och = "och";
    } else {
        h.Label_Välkommen = Klubb + platform::w(" hälsar spelare");
        h.Label_och = platform::w("välkommen!");
        h.rubrik = Klubb + platform::w(" hälsar en ny spelare ") + h.Label_spelare1 + platform::w(" välkommen");
    }
    return h;
}

double passande_storlek(const std::string& text, const platform::Typsnitt& font, double bredd,
                        const platform::Textmätare& m) {
    // The size drops to the next whole size below until the text fits, never going below 6; for
    // example, 11.5 tries 10, then 9.
    platform::Typsnitt f = font;
    while (f.storlek > 6 && m.mät(text, f).bredd > bredd) f.storlek = std::floor(f.storlek - 1);
    return f.storlek;
}

bool räkna_ned(Välkomstläge& l) {
    if (l.Välkomsttid < 0) return false;
    --l.Välkomsttid;
    return l.Välkomsttid <= 0;
}

}  // namespace live
