/*
 * Gives the check-in tests a key handler they can drive without a window. Texts are stored in
 * Windows-1252 through cp, and a short typing text becomes key events. The constructor fills the
 * number words and month names and prepares a master folder in the temporary directory. It also
 * creates the pair table, the partner list and a register whose record 0 is the club's blocked
 * guest. Tests then add members, pairs and partner history, and press keys through skriv or tryck.
 * Those calls reach Form_KeyDown with the same mode, surroundings and view each time, so state
 * carries over from key to key.
 */
#include "checkin/core/checkin_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"
#include "support/master_folder.h"

namespace provning {

std::string cp(const std::string& utf8) { return platform::cp1252_from_utf8(utf8); }

// Frames 1 to 9 are scanned in order, and slot 0 of ramar is never read.
std::vector<int> Testvy::synliga_kid() const {
    std::vector<int> k;
    for (int i = 1; i <= 9; ++i)
        if (ramar[static_cast<std::size_t>(i)].synlig) k.push_back(ramar[static_cast<std::size_t>(i)].förslag.Kid);
    return k;
}

std::string Testvy::väljare() const {
    std::string s;
    for (int i = 1; i <= 9; ++i)
        if (ramar[static_cast<std::size_t>(i)].synlig) s += ramar[static_cast<std::size_t>(i)].förslag.text_siffra;
    return s;
}

std::vector<Tangent> tangenter(const std::string& utf8) {
    const std::string t = cp(utf8);
    std::vector<Tangent> ut;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '{') {
            // The search starts at the '{' itself. A missing '}' throws, naming the whole input
            // text.
            const std::size_t slut = t.find('}', i);
            if (slut == std::string::npos) throw std::invalid_argument("no } in " + utf8);
            const std::string namn = t.substr(i + 1, slut - i - 1);
            // Setting i to the '}' lets the loop's ++i resume at the character after the braces.
            i = slut;
            if (namn == "Esc") ut.push_back({27, 0});
            else if (namn == "BS") ut.push_back({8, 0});
            else if (namn == "Enter") ut.push_back({13, 0});
            else if (namn == "Mul") ut.push_back({106, 0});
            else if (namn.rfind("Num", 0) == 0) ut.push_back({static_cast<int16>(96 + std::stoi(namn.substr(3))), 0});
            else {
                // The last three digits are the key code and the rest is the shift mask, so {1049}
                // gives KeyCode 49 with Shift 1.
                const int kod = std::stoi(namn);
                ut.push_back({static_cast<int16>(kod % 1000), static_cast<int16>(kod / 1000)});
            }
            continue;
        }
        // Lower-case letters map to their upper-case codes, so 'a' (97) gives 65. Å, Ä and Ö can
        // be compared below as single bytes because t is already in Windows-1252.
        if (c >= 'a' && c <= 'z') ut.push_back({static_cast<int16>(c - 32), 0});
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) ut.push_back({static_cast<int16>(c), 0});
        else if (c == ' ') ut.push_back({32, 0});
        else if (c == ',') ut.push_back({188, 0});
        else if (c == '.') ut.push_back({190, 0});
        else if (c == '-') ut.push_back({189, 0});
        else if (c == '+') ut.push_back({187, 0});
        else if (c == '\xC5' || c == '\xE5') ut.push_back({221, 0});  // Å
        else if (c == '\xC4' || c == '\xE4') ut.push_back({222, 0});  // Ä
        else if (c == '\xD6' || c == '\xF6') ut.push_back({192, 0});  // Ö
        else throw std::invalid_argument("no key for " + utf8);
    }
    return ut;
}

// Månadsnamn[0] stays empty, so the month names sit at their month numbers 1 to 12.
Incheckning::Incheckning() {
    static const char* tal[31] = {
        "noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio", "tio",
        "elva", "tolv", "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton", "tjugo",
        "tjugoett", "tjugotvå", "tjugotre", "tjugofyra", "tjugofem", "tjugosex", "tjugosju", "tjugoåtta",
        "tjugonio", "trettio"};
    static const char* månader[13] = {"", "Januari", "Februari", "Mars", "April", "Maj", "Juni",
                                      "Juli", "Augusti", "September", "Oktober", "November", "December"};
    for (int i = 0; i <= 30; ++i) Taltext[static_cast<std::size_t>(i)] = cp(tal[i]);
    for (int i = 0; i <= 12; ++i) Månadsnamn[static_cast<std::size_t>(i)] = cp(månader[i]);
    förbered_master(data, dir);
    data.Partabell.skapa(0);
    data.Medlemsregister.skapa(0);
    // Only the surname needs cp. "Klubbens" and "Ja" contain no letters outside ASCII.
    data.Medlemsregister[0].sätt_Efternamn(cp("Gäst"));
    data.Medlemsregister[0].sätt_Förnamn("Klubbens");
    data.Medlemsregister[0].sätt_Spärrad("Ja");
    data.Partnerlista.skapa(0);
}

void Incheckning::lägg_till(const Medlem& m) {
    // The register grows to reach the member's Kid but is never shrunk here.
    if (data.Medlemsregister.övre() < m.kid) data.Medlemsregister.ändra_övre(m.kid);
    Medlemspost& p = data.Medlemsregister[m.kid];
    // Mid, Spärrad and Postnummer are stored as given, without conversion to Windows-1252.
    p.sätt_Mid(m.Mid);
    p.sätt_Efternamn(cp(m.Efternamn));
    p.sätt_Förnamn(cp(m.Förnamn));
    p.sätt_Spärrad(m.Spärrad);
    p.sätt_Adress(cp(m.Adress));
    p.sätt_Postnummer(m.Postnummer);
    p.sätt_Ort(cp(m.Ort));
}

void Incheckning::register_med(const std::vector<Medlem>& medlemmar, int spare) {
    int övre = 0;
    for (const Medlem& m : medlemmar) {
        lägg_till(m);
        övre = std::max(övre, m.kid);
    }
    // The final upper bound is the highest Kid plus spare, so Kids 3 and 7 with spare 10 give 17,
    // and an empty list gives spare.
    data.Medlemsregister.ändra_övre(övre + spare);
}

void Incheckning::par(int kid1, int kid2) {
    // Each pair goes into the entry after the current upper bound. Antal_par is then set to that
    // entry's index.
    const int n = data.Partabell.övre() + 1;
    data.Partabell.ändra_övre(n);
    data.Partabell[n].Medlem1 = kid1;
    data.Partabell[n].Medlem2 = kid2;
    data.tävlingsfil.Antal_par = static_cast<int16>(n);
}

void Incheckning::partner(int kid, int partner_kid, int gånger, const std::string& datum) {
    if (data.Partnerlista.övre() < kid) data.Partnerlista.ändra_övre(kid);
    Partnerlistpost& l = data.Partnerlista[kid];
    // The floor of 1 keeps partner entries starting at index 1 however low the list's upper bound
    // is. Upper bounds of 0 and 2 give entries 1 and 3.
    const int k = std::max(1, l.övre() + 1);
    l.ändra_övre(k);
    l[k] = Partnerpost{datum, static_cast<int16>(gånger), static_cast<int16>(partner_kid)};
}

void Incheckning::skriv(const std::string& utf8_tangenter) {
    // The whole text is converted before any key is pressed, so a malformed text throws without
    // the handler seeing a single key.
    for (const Tangent& t : tangenter(utf8_tangenter)) tryck(t.KeyCode, t.Shift);
}

void Incheckning::tryck(int16 KeyCode, int16 Shift) {
    incheckning::Form_KeyDown(läge, omgivning, vy, KeyCode, Shift);
}

}  // namespace provning
