/*
 * Turns the check-in window's key presses into a registered pair: typed letters or digits search
 * the member register, a selector key picks one of at most nine proposals on screen, the first
 * pick asks for a partner, and the second asks the café or payment questions before a line is
 * appended to the registration file. Hanterare carries one key through the shared Inmatningsläge,
 * Omgivning and Vy, and routes every view and data call through Data::steg under Proc. A line that
 * cannot be written stays in Inmatningsläge::osparad until Enter retries or Esc gives it up. A
 * kept warning line (kvarhållen) is counted down by räkna_ned_raden and released by släpp_raden;
 * while it stands, Form_KeyDown wraps the view in Hållvy so the help text under it is not lost.
 */
#include "checkin/entry_rules.h"

#include <charconv>
#include <string_view>

#include "data/register_reader.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/text.h"

using platform::w;

namespace incheckning {
namespace {

// The procedure name under which every step, log line and error report of the key handling is
// filed.
constexpr std::string_view Proc = "Ombrasko_visa:Form_Keydown";

bool är_siffra(char c) { return c >= '0' && c <= '9'; }

// The buffer is in number mode (Kid or Mid) when its first character is a digit; an empty buffer
// counts as name mode.
bool nummerläge(const std::string& buffert) { return !buffert.empty() && är_siffra(buffert.front()); }

std::string decimalt(std::int64_t v) { return std::to_string(v); }

// The member's record, or nothing when the Kid lies outside the register.
const Medlemspost* medlem(const Data& data, std::int64_t kid) {
    return data.Medlemsregister.inom(kid) ? &data.Medlemsregister[kid] : nullptr;
}

// Indexes the register without a range check, so it is only called inside steg.
std::string för_och_efternamn(const Data& data, std::int64_t kid) {
    const Medlemspost& m = data.Medlemsregister[kid];
    return std::string(m.Förnamn()).append(" ").append(m.Efternamn());
}

// A member may be proposed only when not blocked ("Nej"), not already in a registered pair and not
// the first member of the pair being entered.
bool kan_föreslås(const Medlemspost& m, const std::vector<char>& registrerad, std::int64_t kid,
                  std::int32_t Member1) {
    return m.Spärrad() == "Nej" && !registrerad[static_cast<std::size_t>(kid)] && kid != Member1;
}

// The first separator that splits a name: a blank, else "-", "+", "." or ",".
std::size_t avgränsare(const std::string& buffert) {
    // The blank is looked for before the other separators, so "A-B C" splits at the blank, not at
    // the dash.
    for (char c : {' ', '-', '+', '.', ','}) {
        const std::size_t p = buffert.find(c);
        if (p != std::string::npos) return p;
    }
    return std::string::npos;
}

// Without a separator the text must begin the last name or the first name; with one, the two parts
// must begin the last and first name in either order, e.g. "AND,BJÖ" splits at 3 into "AND" and
// "BJÖ".
bool namn_passar(const Medlemspost& m, const std::string& buffert, std::size_t p) {
    if (p == std::string::npos)
        return platform::istarts_with(m.Efternamn(), buffert) || platform::istarts_with(m.Förnamn(), buffert);
    const std::string_view del1 = std::string_view(buffert).substr(0, p);
    const std::string_view del2 = std::string_view(buffert).substr(p + 1);
    return (platform::istarts_with(m.Efternamn(), del1) && platform::istarts_with(m.Förnamn(), del2)) ||
           (platform::istarts_with(m.Förnamn(), del1) && platform::istarts_with(m.Efternamn(), del2));
}

// Matches when the text begins the member's Mid, or begins the Kid written in decimal; Kid 123
// matches "1", "12" and "123".
bool nummer_passar(const Medlemspost& m, std::int64_t kid, std::string_view buffert) {
    if (m.Mid().compare(0, buffert.size(), buffert) == 0 && m.Mid().size() >= buffert.size()) return true;
    char kidtext[24];
    const auto [slut, fel] = std::to_chars(kidtext, kidtext + sizeof kidtext, kid);
    (void)fel;
    return std::string_view(kidtext, static_cast<std::size_t>(slut - kidtext)).starts_with(buffert);
}

// The selector caption (text_siffra) is left empty here; the caller numbers the proposals.
Förslag förslag_av(const Medlemspost& m, std::int32_t kid) {
    Förslag f;
    f.Kid = kid;
    f.Text_Namn = std::string(m.Förnamn()).append(" ").append(m.Efternamn());
    f.Text_Mid = m.Mid();
    f.Text_Adress = m.Adress();
    f.Text_ort = std::string(m.Postnummer()).append(" ").append(m.Ort());
    f.Text_Kid = decimalt(kid);
    return f;
}

// The caption of proposal n: a letter counting from 'A' for n = 1 when bokstav, otherwise the
// digit, so 3 gives "C" or "3".
std::string väljare(int n, bool bokstav) {
    return std::string(1, static_cast<char>(bokstav ? 64 + n : '0' + n));
}

// The key's place in the key table.
enum class Tangent { Esc, Bokstav, Siffra, Backsteg, Avgränsare, Annan };

// The result of tolka: the key's class and, for keys that add to the buffer, the character added.
struct Tolkning {
    Tangent slag = Tangent::Annan;
    char tecken = 0;  // what the key appends
};

// kod is Shift * 1000 + KeyCode, so 1065..1090 are the shifted letters; both forms append KeyCode
// itself, the upper-case letter. Numeric-pad codes 96..105 become the digits '0'..'9' by
// subtracting 48.
Tolkning tolka(int kod, int KeyCode) {
    if (kod == 27) return {Tangent::Esc};
    if ((kod >= 65 && kod <= 90) || (kod >= 1065 && kod <= 1090))
        return {Tangent::Bokstav, static_cast<char>(KeyCode)};
    if (kod >= 48 && kod <= 57) return {Tangent::Siffra, static_cast<char>(kod)};
    if (kod >= 96 && kod <= 105) return {Tangent::Siffra, static_cast<char>(kod - 48)};
    if (kod == 221 || kod == 1221) return {Tangent::Bokstav, '\xC5'};  // Å
    if (kod == 222 || kod == 1222) return {Tangent::Bokstav, '\xC4'};  // Ä
    if (kod == 192 || kod == 1192) return {Tangent::Bokstav, '\xD6'};  // Ö
    if (kod == 8) return {Tangent::Backsteg};
    if (kod == 32) return {Tangent::Avgränsare, ' '};
    if (kod == 187 || kod == 107) return {Tangent::Avgränsare, '+'};
    if (kod == 189 || kod == 109) return {Tangent::Avgränsare, '-'};
    if (kod == 188) return {Tangent::Avgränsare, ','};
    if (kod == 190) return {Tangent::Avgränsare, '.'};
    return {Tangent::Annan};
}

// The proposal index a key chooses, 0 when the key chooses none.
int vald_index(const Inmatningsläge& läge, const std::string& Inmatat, int kod, int KeyCode, char tecken) {
    // In the partner state the choice depends only on Bokstavsval: digits 1..9 when the first
    // member was chosen by digit, letters A..I when chosen by letter, both mapping to index 1..9.
    if (Inmatat == Partnerläge) {
        if (läge.Bokstavsval == 0 && tecken >= '1' && tecken <= '9') return tecken - '0';
        if (läge.Bokstavsval == 1 && tecken >= 'A' && tecken <= 'I') return tecken - 'A' + 1;
        return 0;
    }
    const Tolkning t = tolka(kod, KeyCode);
    if (t.slag != Tangent::Siffra && t.slag != Tangent::Bokstav) return 0;
    // The buffer's first character after the key decides the mode.
    const char första = Inmatat.empty() ? t.tecken : Inmatat.front();
    if (!är_siffra(första) && t.slag == Tangent::Siffra) return t.tecken - '0';
    if (är_siffra(första) && t.slag == Tangent::Bokstav) return static_cast<unsigned char>(t.tecken) - 64;
    return 0;
}

// True when the key can only mean a choice: a digit while a name is typed, or a letter while a
// number is typed. With an empty buffer the key's own character is taken as the first, so no key
// is a selector then.
bool är_väljare(const Inmatningsläge& läge, const std::string& Inmatat, int kod, int KeyCode, char tecken) {
    if (Inmatat == Partnerläge) {
        return (läge.Bokstavsval == 0 && tecken >= '1' && tecken <= '9') ||
               (läge.Bokstavsval == 1 && tecken >= 'A' && tecken <= 'I');
    }
    const Tolkning t = tolka(kod, KeyCode);
    if (t.slag != Tangent::Siffra && t.slag != Tangent::Bokstav) return false;
    const char första = Inmatat.empty() ? t.tecken : Inmatat.front();
    return är_siffra(första) == (t.slag == Tangent::Bokstav);
}

// Handles one key: each call to tangent reads and changes the shared state, the environment's
// buffer and members, and the view; it holds no state of its own between keys.
class Hanterare {
public:
    Hanterare(Inmatningsläge& l, Omgivning& o, Vy& v) : läge(l), o(o), vy(v), data(o.data) {}

    void tangent(int16 KeyCode, int16 Shift);

private:
    void visa_sökning();
    void välj(int index);
    void fortsätt_val();
    void lista_partnerförslag();
    void registrera();
    void skriv();
    void avbryt();
    std::string namn(std::int64_t kid);
    std::string förnamn(std::int64_t kid);

    // Runs f as one step of Proc through Data::steg; välj stops when the step returns false.
    template <class F>
    bool steg(F&& f) {
        return data.steg(Proc, std::forward<F>(f));
    }

    Inmatningsläge& läge;
    Omgivning& o;
    Vy& vy;
    Data& data;
};

// Full name of a member, fetched inside a step; stays empty when the step does not complete.
std::string Hanterare::namn(std::int64_t kid) {
    std::string s;
    steg([&] { s = för_och_efternamn(data, kid); });
    return s;
}

std::string Hanterare::förnamn(std::int64_t kid) {
    std::string s;
    steg([&] { s = data.Medlemsregister[kid].Förnamn(); });
    return s;
}

// Num Lock, and Shift, Ctrl, Alt or Caps Lock alone: nothing happens.
bool ignoreras(int16 KeyCode) {
    return KeyCode == 144 || KeyCode == 16 || KeyCode == 17 || KeyCode == 18 || KeyCode == 20;
}

// The order of the checks matters: a pending unwritten registration takes the key first, then
// selector keys, then the partner state, and only then is the key added to the search buffer.
void Hanterare::tangent(int16 KeyCode, int16 Shift) {
    if (ignoreras(KeyCode)) return;
    // E.g. Shift = 1 with KeyCode 65 gives 1065, a shifted 'A'.
    const int kod = Shift * 1000 + KeyCode;
    // Marks that a key has arrived since the line was held, which lets the countdown release the
    // line once its seconds are used up.
    if (läge.kvarhållen) läge.kvarhållen->tangent = true;

    // A registration waiting for another try of its write: Enter tries again,
    // Esc gives it up (and clears everything, as always); other keys are not taken.
    if (läge.osparad) {
        if (kod == 13) {
            skriv();
            return;
        }
        if (kod != 27) {
            vy.Ljud();
            return;
        }
        // Copied because reset destroys the pending registration that holds it.
        const std::string bokfört = läge.osparad->bokfört;
        läge.osparad.reset();
        if (!bokfört.empty()) {
            // The money is taken but the pair is not registered: the club's
            // official sees it in the error report, the players on the screen.
            steg([&] {
                data.Felrapport(std::string(Proc) + " - 0 - " +
                                    w("Betalningen är bokförd men anmälan är INTE sparad: ") + bokfört,
                                "1");
            });
            o.Member1 = 0;
            o.Member = 0;
            läge.Bokstavsval = 0;
            o.Inmatat.clear();
            // A line still held from before gives the help line back first.
            if (const auto hjälp = släpp_raden(läge)) steg([&] { vy.Text_hjälp(*hjälp); });
            steg([&] { vy.text_val(kvarhållen_text()); });
            // A fresh held line with tangent still false, so Form_KeyDown leaves it alone for this
            // key and it stands for Tid_Välkommen seconds.
            läge.kvarhållen.emplace();
            läge.kvarhållen->sekunder = o.Tid_Välkommen;
            return;
        }
    }

    // The key's character: the numeric-pad digits give the digits.
    char tecken = 0;
    // Pad digit 96 becomes 48, the character '0'; codes above 255 give no character.
    if (KeyCode >= 96 && KeyCode <= 105) tecken = static_cast<char>(KeyCode - 48);
    else if (KeyCode >= 0 && KeyCode <= 255) tecken = static_cast<char>(KeyCode);

    // A selector chooses only a proposal on screen: the captions of a frame no
    // longer shown belong to an earlier search. Without one behind it, a
    // selector of the partner proposals is the ordinary key it is (it leaves the
    // partner state, and a letter or digit starts the search for the partner);
    // a digit of a name or a letter of a number, which only ever chooses, does
    // nothing.
    bool väljer = false;
    if (är_väljare(läge, o.Inmatat, kod, KeyCode, tecken)) {
        const int i = vald_index(läge, o.Inmatat, kod, KeyCode, tecken);
        // The index must lie among the proposals last shown and the view must still show that
        // frame.
        if (i >= 1 && i <= läge.antal_förslag) steg([&] { väljer = vy.förslag_visas(i); });
        if (!väljer && o.Inmatat != Partnerläge) return;
    }

    // Every key that gets this far hides the proposals; their count is kept in på_skärmen so a
    // choice below can still use them.
    steg([&] { vy.dölj_förslag(); });
    const int på_skärmen = läge.antal_förslag;
    läge.antal_förslag = 0;

    // Partnerläge is a marker value of the buffer, not typed text; a selector chooses a partner
    // proposal, any other key clears the marker and is then handled as a new search.
    if (o.Inmatat == Partnerläge) {
        if (väljer && läge.Bokstavsval == 0 && tecken >= '1' && tecken <= '9') {
            läge.antal_förslag = på_skärmen;
            välj(tecken - '0');
            return;
        }
        if (väljer && läge.Bokstavsval == 1 && tecken >= 'A' && tecken <= 'I') {
            läge.antal_förslag = på_skärmen;
            välj(tecken - 'A' + 1);
            return;
        }
        o.Inmatat.clear();
    }

    läge.Tangenttyp = 0;
    // Taken before the key is applied, so a separator is refused when the buffer already holds a
    // number.
    const bool nummer_före = nummerläge(o.Inmatat);
    const Tolkning t = tolka(kod, KeyCode);
    switch (t.slag) {
        case Tangent::Esc:
            o.Member1 = 0;
            o.Member = 0;
            läge.Bokstavsval = 0;
            o.Inmatat.clear();
            steg([&] { vy.text_val(w("Nu är alla namninmatningar borttagna. Nu kan Du börja om igen!")); });
            return;
        case Tangent::Bokstav:
            steg([&] { vy.fokus_till_paus(); });
            o.Inmatat += t.tecken;
            läge.Tangenttyp = 0;
            break;
        case Tangent::Siffra:
            o.Inmatat += t.tecken;
            läge.Tangenttyp = 1;
            break;
        case Tangent::Backsteg:
            // Backspace on an empty buffer only sounds; either way the search is shown again.
            if (o.Inmatat.empty()) steg([&] { vy.Ljud(); });
            else o.Inmatat.pop_back();
            läge.Tangenttyp = 2;
            break;
        case Tangent::Avgränsare:
            // Separators split names only; in number mode they add nothing but still redraw the
            // search.
            if (!nummer_före) o.Inmatat += t.tecken;
            läge.Tangenttyp = 2;
            break;
        case Tangent::Annan:
            steg([&] { vy.Ljud(); });
            return;
    }

    // An empty buffer (after Backspace, or a refused separator on an empty one) brings back the
    // welcome texts, asking for the partner when a first member is already held.
    if (o.Inmatat.empty()) {
        steg([&] { vy.text_rad(w("Välkomna att mata in Era namn till tävlingen!")); });
        steg([&] {
            vy.Text_hjälp(w("Här kan Ni mata in Ert namn. Välj förnamn eller efternamn    -    "
                            "Eller så kan Ni mata in klubbnummer (Kid) eller medlemsnummer (Mid)"));
        });
        steg([&] { vy.text_val_synlig(true); });
        if (o.Member1 != 0) {
            const std::string första = namn(o.Member1);
            steg([&] { vy.text_val("Mata in vem som skall spela med " + första + "! Namn eller Kid/Mid!"); });
        } else {
            steg([&] { vy.text_val(w("Välkommen, mata in namn eller nummer!")); });
        }
        return;
    }

    const bool nummer = nummerläge(o.Inmatat);
    // A digit typed into a name reaches here only as a valid selector: the digit just appended
    // picks that proposal.
    if (!nummer && läge.Tangenttyp == 1) {
        // The proposals of the last search stay chosen by their index.
        läge.antal_förslag = på_skärmen;
        läge.Bokstavsval = 0;
        välj(o.Inmatat.back() - '0');
        return;
    }
    // A letter typed into a number picks proposal letter − 64, so 'A' picks 1, and the captions of
    // the partner list will be letters.
    if (nummer && läge.Tangenttyp == 0) {
        läge.antal_förslag = på_skärmen;
        läge.Bokstavsval = 1;
        välj(static_cast<unsigned char>(o.Inmatat.back()) - 64);
        return;
    }
    visa_sökning();
}

// Shows the texts for the current buffer, runs the search and puts the proposals on screen,
// numbering them 1..n in förslag_kid and antal_förslag.
void Hanterare::visa_sökning() {
    const std::string& b = o.Inmatat;
    const bool nummer = nummerläge(b);
    if (nummer) {
        steg([&] { vy.text_rad("Du har valt att mata in Kid eller Mid!"); });
        steg([&] {
            vy.Text_hjälp("Inmatat:'" + b +
                          w("' När det bara finns ett förslag så väljs namnet automatiskt eller tryck in "
                            "bokstav för att välja!"));
        });
    } else {
        steg([&] { vy.text_rad(w("När Du hittat rätt, mata in 'GRÖN' siffra!")); });
        steg([&] {
            if (b.size() == 1)
                vy.Text_hjälp("Inmatat:'" + b +
                              w("' Mata in ytterligare bokstav för att minska antalet val eller mata in "
                                "komma för att skriva andra delen på namn!"));
            else
                vy.Text_hjälp("Inmatat:'" + b +
                              w("' Separera namn med komma ',' för att mata in nästa del! Om fel tryck på "
                                "ESC och börja om (knapp längst upp till vänster)"));
        });
    }

    Sökresultat r;
    steg([&] { r = sök(data, registrerade(data), o.Member1, b); });
    const int n = static_cast<int>(r.förslag.size());
    for (int i = 1; i <= n; ++i) {
        Förslag& f = r.förslag[static_cast<std::size_t>(i - 1)];
        // Number searches get letter captions and name searches digit captions, so the selector
        // keys never clash with what is being typed.
        f.text_siffra = väljare(i, nummer);
        steg([&] { vy.visa_förslag(i, f); });
        // Slot 0 of förslag_kid is unused; proposals are kept at 1..n to match their captions.
        läge.förslag_kid[static_cast<std::size_t>(i)] = f.Kid;
        läge.antal_förslag = i;
    }
    if (n > 0 || r.för_många) steg([&] { vy.text_val_synlig(true); });
    if (r.för_många) {
        steg([&] {
            vy.text_val(nummer ? "'" + b + w("' - Det är tyvärr för många val, alla kan inte visas. Fortsätt att "
                                             "mata in siffror!")
                               : "Valt '" + b + w("' - För många val, fortsätt eller separera namnet t.ex. "
                                                  "'AND,BJÖ'"));
        });
    } else if (n > 0) {
        steg([&] {
            if (nummer)
                vy.text_val("'" + b + "' - Just nu finns " + o.Taltext.at(static_cast<std::size_t>(n)) +
                            w(" olika val! Välj namnet med den stora GRÖNA BOKSTAVEN!"));
            else if (n == 1)
                vy.text_val("Nu finns bara '" + r.förslag[0].Text_Namn +
                            w("' kvar som val. Tryck in siffran '1' för val!"));
            else
                vy.text_val("Just nu inmatat '" + b + w("' - Visar att Du har ") +
                            o.Taltext.at(static_cast<std::size_t>(n)) + w(" olika val! Välj med GRÖN SIFFRA!"));
        });
    }
    // Resizes the proposals frame to n, including to zero when nothing matched.
    steg([&] { vy.Frame_namn_flytta(static_cast<int16>(n)); });
    if (n == 0) {
        steg([&] { vy.text_val_synlig(true); });
        steg([&] { vy.text_val("'" + b + w("' - Inga val finns mer! Backa med '<---'-knappen!")); });
    }
}

void Hanterare::välj(int index) {
    // Only a proposal on screen is chosen (the caller has checked the index).
    if (index < 1 || index > läge.antal_förslag) return;
    // The stored Kid is narrowed to int16 for Member; when that step fails the choice is
    // abandoned.
    if (!steg([&] { o.Member = platform::till_int16(läge.förslag_kid[static_cast<std::size_t>(index)]); }))
        return;
    // Cleared so the shown proposals can no longer be chosen while the next stage runs.
    läge.antal_förslag = 0;
    fortsätt_val();
}

// The first choice becomes the first member and opens the partner stage, except for Tävlingstyp 4
// or 6, where a single choice goes straight to registration; the second choice always registers.
void Hanterare::fortsätt_val() {
    const int16 typ = data.tävlingsfil.Tävlingstyp;
    if (o.Member1 == 0 && typ != 4 && typ != 6) {
        o.Member1 = o.Member;
        o.Inmatat.clear();
        const std::string första = namn(o.Member1);
        steg([&] { vy.text_val("Vem spelar " + första + " med?"); });
        bool har_lista = false;
        if (o.Partnerfil_finns == 1 && data.Partnerlista.inom(o.Member1))
            har_lista = data.Partnerlista[o.Member1].övre() > 0;
        if (har_lista) lista_partnerförslag();
        // Set after the list is drawn so that the next key is read in the partner state.
        o.Inmatat = Partnerläge;
        return;
    }
    registrera();
}

// Shows up to nine proposals from the first member's partner history, captioned by digit or letter
// as Bokstavsval says.
void Hanterare::lista_partnerförslag() {
    const std::int32_t P = o.Member1;
    steg([&] {
        vy.text_rad(läge.Bokstavsval == 0 ? w("Förslag på partner! Ange 'GRÖN SIFFRA'")
                                          : w("Förslag på partner! Ange 'GRÖN BOKSTAV'"));
    });
    std::vector<Förslag> förslag;
    steg([&] { förslag = partnerförslag(data, registrerade(data), P, läge.Bokstavsval, o.Månadsnamn); });
    const int n = static_cast<int>(förslag.size());
    for (int i = 1; i <= n; ++i) {
        const Förslag& f = förslag[static_cast<std::size_t>(i - 1)];
        steg([&] { vy.visa_förslag(i, f); });
        läge.förslag_kid[static_cast<std::size_t>(i)] = f.Kid;
        läge.antal_förslag = i;
    }
    steg([&] { vy.Frame_namn_flytta(static_cast<int16>(n)); });
    std::string förnamn_p, efternamn_p;
    steg([&] {
        förnamn_p = data.Medlemsregister[P].Förnamn();
        efternamn_p = data.Medlemsregister[P].Efternamn();
    });
    steg([&] {
        // Up to seven partners the help line gives their count in words from Taltext; more give a
        // shorter message.
        if (n <= 7)
            vy.Text_hjälp("Det finns " + o.Taltext.at(static_cast<std::size_t>(n)) + w(" förslag till partner för ") +
                          förnamn_p + " " + efternamn_p +
                          w(" Välj med 'GRÖN SIFFRA' eller mata in ett namn igen med 'bokstäver'"));
        else
            vy.Text_hjälp(w("Det finns för många partners för ") + förnamn_p + " - " + efternamn_p +
                          w(" Välj med 'GRÖN SIFFRA' eller mata in ett namn igen med 'bokstäver'"));
    });
}

// Leaves the pair being entered; Member keeps its last value but is overwritten by the next
// choice.
void Hanterare::avbryt() {
    o.Inmatat.clear();
    o.Member1 = 0;
}

// Asks the questions SHOW_Funktion calls for, builds the registration line and hands it to skriv.
// An "A" answer to any question abandons the pair. Values of SHOW_Funktion other than 0..3 ask
// nothing.
void Hanterare::registrera() {
    o.Inmatat.clear();
    steg([&] { vy.text_val(w("Välkommen. Mata in nytt par!")); });
    // Counts left from an earlier pair never reach this pair's line.
    läge.Antal_smorgas_par = 0;
    läge.Antal_kaffe_par = 0;
    läge.Betalat = 0;

    // Sets väntar_svar for as long as a question is open, so Form_KeyDown drops keys that arrive
    // meanwhile; the destructor clears it on every way out of the lambda.
    struct Väntan {
        bool& v;
        explicit Väntan(bool& x) : v(x) { v = true; }
        ~Väntan() { v = false; }
    };
    auto fråga = [&](Fråga f, const std::string& text) {
        Väntan väntan(läge.väntar_svar);
        std::string svar;
        steg([&] { svar = vy.fråga(f, text); });
        return svar;
    };

    const int16 funktion = o.SHOW_Funktion;
    std::string bokfört;
    // Function 3 asks for the payment; the booked payment text is read right after, so a later
    // failed write can report money taken for an unsaved pair.
    if (funktion == 3) {
        const std::string svar = fråga(Fråga::Betalning, "");
        steg([&] { vy.text_val_synlig(true); });
        if (svar == "A") return avbryt();
        steg([&] { bokfört = vy.bokförd_betalning(); });
        // Any answer other than "0000-0000" carries café counts in its digits and marks the pair
        // as paid.
        if (svar != "0000-0000") {
            Caféantal c;
            steg([&] { c = betalade_antal(svar); });
            läge.Antal_kaffe_par = c.kaffe;
            läge.Antal_smorgas_par = c.smörgåsar;
            läge.Betalat = 1;
        }
    } else if (funktion >= 0 && funktion <= 2) {
        // Function 0 asks both questions, 1 only sandwiches and 2 only coffee; the first member
        // and the chosen one are the pair.
        const std::int64_t kid1 = o.Member1, kid2 = o.Member;
        if (funktion == 0 || funktion == 1) {
            const std::string text = w("Caféet vill gärna veta hur många smörgåsar som ") + namn(kid1) + " och " +
                                     namn(kid2) + " vill ha vid kafferasten?";
            steg([&] { vy.text_val_synlig(false); });
            const std::string svar = fråga(Fråga::Smörgåsar, text);
            steg([&] { vy.text_val_synlig(true); });
            if (svar == "A") return avbryt();
            steg([&] { läge.Antal_smorgas_par = platform::strikt_int16(svar); });
        }
        if (funktion == 0 || funktion == 2) {
            const std::string text = w("Caféet vill gärna veta hur många koppar kaffe som ") + förnamn(kid1) +
                                     " och " + förnamn(kid2) + " vill ha vid kafferasten?";
            steg([&] { vy.text_val_synlig(false); });
            const std::string svar = fråga(Fråga::Kaffe, text);
            steg([&] { vy.text_val_synlig(true); });
            if (svar == "A") return avbryt();
            steg([&] { läge.Antal_kaffe_par = platform::strikt_int16(svar); });
        }
    }

    // The file depends on Mode and the host folder; see registreringsfil.
    const std::string sökväg = registreringsfil(data.Mode, data.Mapp_Dator);
    const Registrering r = registreringsrad(funktion, läge.Betalat, o.Member1, o.Member, läge.Antal_smorgas_par,
                                            läge.Antal_kaffe_par);
    steg([&] {
        data.Logga("Input chr:Open file " + sökväg + " for Append (Saving pair)" + decimalt(o.Member1) + "-" +
                   decimalt(o.Member) + ": " + namn(o.Member1) + " - " + namn(o.Member));
    });
    // Kept as pending before the write, so a failed write can be retried with Enter from tangent.
    läge.osparad = Osparad{sökväg, r.rad, r.tack, bokfört};
    skriv();
}

// Appends the line of the registration in hand; the thanks text shows only
// once the line is written. A line that cannot be written is reported once and
// stays for another try, and the screen says so.
void Hanterare::skriv() {
    if (!läge.osparad) return;
    Osparad& s = *läge.osparad;
    // A non-zero result is the error code of the append.
    if (const int e = platform::lägg_till_rad(s.sökväg, s.rad)) {
        if (!s.rapporterad) data.rapportera(Proc, e, platform::filfel(e, s.sökväg));
        s.rapporterad = true;
        // A marker value of the buffer; while osparad is set, tangent takes only Enter and Esc.
        o.Inmatat = Osparat_läge;
        steg([&] { vy.text_rad(w("Anmälan är INTE sparad!")); });
        steg([&] { vy.text_val_synlig(true); });
        steg([&] {
            vy.text_val(w("Anmälan kunde inte sparas! Tryck Enter för att försöka igen eller Esc för att börja om."));
        });
        return;
    }
    // Copied because reset destroys the pending registration that holds it.
    const std::string tack = s.tack;
    läge.osparad.reset();
    steg([&] { vy.text_val(tack); });
    // The pair is finished: payment flag, buffer and first member are cleared for the next pair.
    läge.Betalat = 0;
    o.Inmatat.clear();
    o.Member1 = 0;
}

// The view of a key while a line is held: the key's texts reach the window as
// always, except that a help text written while the held line stands in the
// help line is kept for when the line goes. It notes whether the key wrote the
// status line, and the help text it wrote before that.
class Hållvy : public Vy {
public:
    Hållvy(Vy& vy, Inmatningsläge& läge) : vy_(vy), läge_(läge) {}

    void text_rad(const std::string& t) override { vy_.text_rad(t); }
    void Text_hjälp(const std::string& t) override {
        if (läge_.kvarhållen && läge_.kvarhållen->i_hjälpraden) {
            läge_.kvarhållen->hjälp = t;
            return;
        }
        if (läge_.kvarhållen) skriven_hjälp = t;
        vy_.Text_hjälp(t);
    }
    void text_val(const std::string& t) override {
        if (läge_.kvarhållen) val_skrivet = true;
        vy_.text_val(t);
    }
    void text_val_synlig(bool synlig) override { vy_.text_val_synlig(synlig); }
    void dölj_förslag() override { vy_.dölj_förslag(); }
    void visa_förslag(int n, const Förslag& förslag) override { vy_.visa_förslag(n, förslag); }
    bool förslag_visas(int n) const override { return vy_.förslag_visas(n); }
    void Frame_namn_flytta(int16 n) override { vy_.Frame_namn_flytta(n); }
    void Ljud() override { vy_.Ljud(); }
    void fokus_till_paus() override { vy_.fokus_till_paus(); }
    std::string fråga(Fråga f, const std::string& text) override { return vy_.fråga(f, text); }
    std::string bokförd_betalning() const override { return vy_.bokförd_betalning(); }

    // Set when the key wrote the status line while a line was held.
    bool val_skrivet = false;
    // The help text the key wrote before the held line moved into the help line, restored when the
    // line goes.
    std::optional<std::string> skriven_hjälp;

private:
    Vy& vy_;
    Inmatningsläge& läge_;
};

}  // namespace

// The entry point for each key of the check-in window; the shared state lasts between calls.
void Form_KeyDown(Inmatningsläge& läge, Omgivning& o, Vy& vy, int16 KeyCode, int16 Shift) {
    // While a dialog waits for its answer the window is disabled; a key that
    // arrives all the same (the remote panel's "Paus") is not taken.
    if (läge.väntar_svar) return;
    // Modifier keys do not touch a held line, so they take the plain view.
    if (!läge.kvarhållen || ignoreras(KeyCode)) return Hanterare(läge, o, vy).tangent(KeyCode, Shift);

    // A line is held: the key does its work, and the line stays readable for
    // the rest of its seconds in the help line when the key took the status line.
    Hållvy hv(vy, läge);
    Hanterare(läge, o, hv).tangent(KeyCode, Shift);
    if (!läge.kvarhållen || !läge.kvarhållen->tangent) return;  // a line held by this key
    Kvarhållen_rad& r = *läge.kvarhållen;
    // The seconds are used up: the line goes and the help text under it comes back.
    if (r.sekunder <= 0) {
        if (const auto hjälp = släpp_raden(läge)) o.data.steg(Proc, [&] { vy.Text_hjälp(*hjälp); });
        return;
    }
    // The key wrote over the status line, so the held text moves into the help line once, keeping
    // the help text the key had written there.
    if (hv.val_skrivet && !r.i_hjälpraden) {
        r.i_hjälpraden = true;
        r.hjälp = hv.skriven_hjälp;
        o.data.steg(Proc, [&] { vy.Text_hjälp(kvarhållen_text()); });
    }
}

// The warning kept on screen after Esc gives up a paid but unsaved registration.
std::string kvarhållen_text() {
    return w("Betalningen är bokförd men anmälan är INTE sparad! Gå till tävlingsledaren!");
}

// One tick of the held line: it counts its seconds down to zero and is released only on a later
// tick once a key has arrived; the returned help text, if any, is for the caller to show.
std::optional<std::string> räkna_ned_raden(Inmatningsläge& läge) {
    if (!läge.kvarhållen) return std::nullopt;
    Kvarhållen_rad& r = *läge.kvarhållen;
    if (r.sekunder > 0) --r.sekunder;
    else if (r.tangent) return släpp_raden(läge);
    return std::nullopt;
}

// Returns the help text to restore only when the line stood in the help line; the held line is
// gone either way.
std::optional<std::string> släpp_raden(Inmatningsläge& läge) {
    if (!läge.kvarhållen) return std::nullopt;
    std::optional<std::string> hjälp;
    if (läge.kvarhållen->i_hjälpraden) hjälp = std::move(läge.kvarhållen->hjälp);
    läge.kvarhållen.reset();
    return hjälp;
}

// Retur is read by reference, so the loop ends when an event handler writes the window's answer
// into it; the main window is disabled around the wait.
std::string vänta_på_svar(const std::string& Retur, const std::function<void(bool aktiv)>& fönster_aktiv) {
    fönster_aktiv(false);
    // Blocks until an answer arrives; no time limit is applied here.
    while (Retur.empty()) {
        platform::host().kör_händelser();
        // Nothing more to do until the next event: let the machine rest a moment.
        if (Retur.empty()) platform::host().vänta_ms(10);
    }
    fönster_aktiv(true);
    return Retur;
}

// A flag per Kid from 0 to the register's upper bound; members of any pair in Partabell are
// marked, and Kids outside that range are skipped.
std::vector<char> registrerade(const Data& data) {
    std::vector<char> r(static_cast<std::size_t>(data.Medlemsregister.övre() + 1), 0);
    for (const Parpost& p : data.Partabell) {
        for (std::int32_t kid : {p.Medlem1, p.Medlem2})
            if (kid >= 0 && static_cast<std::size_t>(kid) < r.size()) r[static_cast<std::size_t>(kid)] = 1;
    }
    return r;
}

// Scans the register from Kid 1 upward and keeps the first nine proposable matches; a tenth match
// sets för_många and stops the scan.
Sökresultat sök(const Data& data, const std::vector<char>& registrerad, std::int32_t Member1,
                const std::string& buffert) {
    Sökresultat r;
    const bool nummer = nummerläge(buffert);
    const std::size_t p = nummer ? std::string::npos : avgränsare(buffert);
    const int övre = data.Medlemsregister.övre();
    for (std::int32_t kid = 1; kid <= övre; ++kid) {
        const Medlemspost& m = data.Medlemsregister[kid];
        const bool passar = nummer ? nummer_passar(m, kid, buffert) : namn_passar(m, buffert, p);
        if (!passar || !kan_föreslås(m, registrerad, kid, Member1)) continue;
        // The tenth match is not added; it only signals that more exist.
        if (r.förslag.size() == 9) {
            r.för_många = true;
            break;
        }
        r.förslag.push_back(förslag_av(m, kid));
    }
    return r;
}

// Builds up to nine proposals from the history of P, in the list's order, skipping partners
// missing from the register (reported) and those not proposable.
std::vector<Förslag> partnerförslag(Data& data, const std::vector<char>& registrerad, std::int32_t P,
                                    int16 Bokstavsval, const std::array<std::string, 13>& Månadsnamn) {
    std::vector<Förslag> ut;
    if (!data.Partnerlista.inom(P)) return ut;
    // The partners come from the partner history: what it holds that the
    // register does not is said within the bounds of that file, a handful of
    // reports a choice however many partners the register lacks.
    Data::Läsning ur_partnerfilen(data, Partnerfil(data), std::string(Data::Nyckel_partnerfilen), {}, "(proposals)");
    const Partnerlistpost& lista = data.Partnerlista[P];
    // Stops once nine proposals are collected, however long the history.
    for (int i = 1; i <= lista.övre() && ut.size() < 9; ++i) {
        const Partnerpost& e = lista[i];
        const std::int32_t Q = e.Partner_kid;
        const Medlemspost* m = medlem(data, Q);
        if (!m) {
            // A partner the register does not hold is never proposed.
            data.rapportera(Proc, platform::Fel_index, platform::felbeskrivning(platform::Fel_index));
            continue;
        }
        if (!kan_föreslås(*m, registrerad, Q, P)) continue;
        Förslag f;
        f.Kid = Q;
        f.Text_Namn = std::string(m->Förnamn()).append(" ").append(m->Efternamn());
        f.Text_Adress = "Spelat " + decimalt(e.Antal_gånger) + w(" gånger");
        // Characters 4–5 of the date give the month number; 6–7 and 0–3 are placed around its
        // name. A date too short yields empty parts instead of throwing.
        const std::string& d = e.Senast_datum;
        auto del = [&](std::size_t från, std::size_t n) { return från < d.size() ? d.substr(från, n) : ""; };
        // A month outside the month names (0..12; 0 has an empty name) has no
        // name: the line is left as the label has it, and the fault is reported.
        data.steg(Proc, [&] {
            const int16 nr = platform::strikt_int16(del(4, 2));
            if (nr < 0 || nr > 12) throw platform::Körfel(platform::Fel_index);
            f.Text_ort = "Spelat ihop senast " + del(6, 2) + " " + Månadsnamn[static_cast<std::size_t>(nr)] + " " +
                         del(0, 4);
        });
        f.Text_Kid = decimalt(Q);
        f.Text_Mid = m->Mid();
        // Numbered by the proposals kept, so skipped entries leave no gaps in the captions.
        f.text_siffra = väljare(static_cast<int>(ut.size()) + 1, Bokstavsval != 0);
        ut.push_back(std::move(f));
    }
    return ut;
}

// Mode "0" writes locally, "1" to the txt folder on the host named by Mapp_Dator, and any other
// value to its show folder.
std::string registreringsfil(const std::string& Mode, const std::string& Mapp_Dator) {
    if (Mode == "0") return "C:\\ombrasko\\txt\\bridgeenter.txt";
    if (Mode == "1") return "\\\\" + Mapp_Dator + "\\ombrasko\\txt\\bridgeenter.txt";
    return "\\\\" + Mapp_Dator + "\\ombrasko\\show\\bridgeenter.txt";
}

// E.g. Kid1 = 12, Kid2 = 34, two sandwiches and one coffee: function 0 gives "12-34+2-1", 1 gives
// "12-34+2-0", 2 gives "12-34+0-1", and any other function gives "12-34+2-1" when paid, else
// "12-34".
Registrering registreringsrad(int16 SHOW_Funktion, int16 Betalat, std::int32_t Kid1, std::int32_t Kid2,
                              int16 smörgåsar, int16 kaffe) {
    const std::string par = decimalt(Kid1) + "-" + decimalt(Kid2);
    const std::string båda = par + "+" + decimalt(smörgåsar) + "-" + decimalt(kaffe);
    const std::string tack_båda = w("Tack för svaret! Namnen med smörgåsar och kaffe skickas till Ombrasko.--->");
    switch (SHOW_Funktion) {
        case 0: return {båda, tack_båda};
        case 1:
            return {par + "+" + decimalt(smörgåsar) + "-0",
                    w("Tack för svaret! Namnen med smörgåsar skickas till Ombrasko.--->")};
        case 2: return {par + "+0-" + decimalt(kaffe), w("Tack för svaret! Namnen med kaffe skickas till Ombrasko.--->")};
        default:
            if (Betalat == 1) return {båda, tack_båda};
            return {par, w("Tack för svaret! Namnen skickas till Ombrasko--->")};
    }
}

// Coffee is the digit at position 1 plus that at 6, sandwiches those at 2 and 7; "0120-0340" gives
// coffee 1 + 3 = 4 and sandwiches 2 + 4 = 6. An answer shorter than eight characters throws
// Fel_typ.
Caféantal betalade_antal(const std::string& svar) {
    auto siffra = [&](std::size_t pos) {
        if (pos >= svar.size()) throw platform::Körfel(platform::Fel_typ);
        return platform::strikt_int16(svar.substr(pos, 1));
    };
    Caféantal c;
    c.kaffe = static_cast<int16>(siffra(1) + siffra(6));
    c.smörgåsar = static_cast<int16>(siffra(2) + siffra(7));
    return c;
}

}  // namespace incheckning
