/*
 * Tells the lines of a guide card apart and splits them, with each reader's choices carried in its
 * Kortregler. radslag gives a line's kind, huvudnyckel splits a header line into key and value,
 * and dela_rondrad cuts a round line into player fields and first board. All three depend only on
 * the line and the rules passed in, keeping no state between calls.
 */
#include "data/guide_lines.h"

#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace guide {

// The checks run in order: a line with ":" that counts as a header line is never taken as an end
// or table line.
Radslag radslag(std::string_view rad, bool i_huvudet, const Kortregler& r) {
    if ((i_huvudet || r.huvud_överallt) && rad.find(':') != std::string_view::npos) return Radslag::Huvud;
    if (r.slut_exakt ? rad == "999" : platform::tal(rad) == 999) return Radslag::Slut;
    if (r.bord_första_tecken ? (!rad.empty() && rad[0] == '0') : platform::tal(rad.substr(0, 2)) == 0)
        return Radslag::Bord;
    return Radslag::Rond;
}

Huvudnyckel huvudnyckel(std::string_view rad, const Kortregler& r, std::string_view& värde) {
    const std::size_t kolon = rad.find(':');
    const std::string_view nyckel = rad.substr(0, kolon);
    // A line without ":" yields the whole line as key and an empty value.
    värde = kolon == std::string_view::npos ? std::string_view() : rad.substr(kolon + 1);
    static constexpr std::pair<std::string_view, Huvudnyckel> nycklar[] = {
        {"Guide", Huvudnyckel::Guide},     {"Brickor", Huvudnyckel::Brickor},
        {"Ronder", Huvudnyckel::Ronder},   {"Perrond", Huvudnyckel::Perrond},
        {"Frirondspar", Huvudnyckel::Frirondspar}, {"Version", Huvudnyckel::Version},
        {"Nummer", Huvudnyckel::Nummer},   {"Datum", Huvudnyckel::Datum},
        {"Text", Huvudnyckel::Text},       {"Sign", Huvudnyckel::Sign},
        {"Anm", Huvudnyckel::Anm},
    };
    for (const auto& [namn, k] : nycklar) {
        const bool lika = r.nycklar_utan_skiftläge ? platform::iequals(nyckel, namn) : nyckel == namn;
        if (!lika) continue;
        // The first key that matches decides; "Anm" is reported as Okänd under rules that do not
        // know it.
        return k == Huvudnyckel::Anm && !r.anm_känd ? Huvudnyckel::Okänd : k;
    }
    return Huvudnyckel::Okänd;
}

Rondrad dela_rondrad(std::string_view rad, bool individuell) {
    Rondrad r;
    const std::size_t tab = rad.find('\t');
    r.har_tab = tab != std::string_view::npos;
    const std::string_view spelare = rad.substr(0, tab);
    if (r.har_tab) r.bricka = rad.substr(tab + 1);
    // Field 0 runs to the first "-", which it needs; field i after that starts
    // behind the i-th "-" and runs to the next one (the last field to the TAB).
    std::optional<std::string_view>* ut[4] = {&r.nord_syd, individuell ? &r.nord_syd2 : &r.öst_väst,
                                              &r.öst_väst, &r.öst_väst2};
    const int fält = individuell ? 4 : 2;
    std::size_t start = 0;
    for (int i = 0; i < fält; ++i) {
        const bool sista = i == fält - 1;
        const std::size_t streck = spelare.find('-', start);
        // A line with no "-" at all leaves every player field absent.
        if (i == 0 && streck == std::string_view::npos) break;
        // E.g. individual "1-2-3" gives fields "1", "2", "3" and leaves öst_väst2 absent; pairs
        // "3-14" gives "3" and "14".
        if (sista || streck == std::string_view::npos) {
            *ut[i] = spelare.substr(start);
            break;
        }
        *ut[i] = spelare.substr(start, streck - start);
        start = streck + 1;
    }
    return r;
}

}  // namespace guide
