#include "data/guide_lines.h"

#include "platform/numbers.h"

namespace guide {

Radslag radslag(std::string_view rad, bool i_huvudet, const Kortregler& r) {
    if ((i_huvudet || r.huvud_överallt) && rad.find(':') != std::string_view::npos) return Radslag::Huvud;
    if (r.slut_exakt ? rad == "999" : platform::tal(rad) == 999) return Radslag::Slut;
    if (r.bord_första_tecken ? (!rad.empty() && rad[0] == '0') : platform::tal(rad.substr(0, 2)) == 0)
        return Radslag::Bord;
    return Radslag::Rond;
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
        if (i == 0 && streck == std::string_view::npos) break;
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
