#include "live/forwarding.h"

#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

namespace live {
namespace {

// The start of the open lines of the log.
inline std::string öppna() { return platform::w("Läs filer:Open file "); }

// The claimed lines as they go to the target: each line unchanged, ended by CR LF.
std::string som_rader(const std::string& innehåll) {
    std::string ut;
    ut.reserve(innehåll.size() + 16);
    std::size_t start = 0;
    while (start < innehåll.size()) {
        std::size_t slut = innehåll.find('\n', start);
        const bool sista = slut == std::string::npos;
        if (sista) slut = innehåll.size();
        std::size_t n = slut - start;
        if (n > 0 && innehåll[start + n - 1] == '\r') --n;
        ut.append(innehåll, start, n);
        ut += "\r\n";
        start = slut + 1;
    }
    return ut;
}

bool slutar_med(const std::string& mål, const std::string& rader) {
    std::string innehåll;
    if (platform::läs_allt(mål, innehåll) != 0) return false;
    return !rader.empty() && innehåll.size() >= rader.size() &&
           innehåll.compare(innehåll.size() - rader.size(), rader.size(), rader) == 0;
}

}  // namespace

std::string anspråksnamn(const std::string& källa) { return källa + ".vidare"; }

Vidarebefordringsutfall vidarebefordra(const std::string& källa, const std::string& mål,
                                       Vidarebefordringsläge& läge, const Vidarebefordringskrokar& krokar) {
    Vidarebefordringsutfall u;
    auto fel = [&](int e, const char* steg) {
        u.fel = e;
        u.felsteg = steg;
        return u;
    };
    const std::string anspråk = anspråksnamn(källa);
    const bool gammalt = platform::finns_fil(anspråk);
    if (!gammalt && !platform::finns_fil(källa)) {
        läge.skickat_anspråk.clear();
        return u;
    }
    u.hittad = true;
    if (krokar.spåra) krokar.spåra();

    if (!gammalt) {
        if (krokar.logga) krokar.logga(öppna() + källa + " for Input");
        if (int e = platform::byt_namn(källa, anspråk)) return fel(e, "claim");
    } else if (krokar.logga) {
        krokar.logga(öppna() + anspråk + " for Input");
    }

    // A claim whose lines this run appended already: only the delete is left.
    const auto storlek = platform::filstorlek(anspråk);
    const bool redan_skickat = gammalt && läge.skickat_anspråk == anspråk && storlek == läge.skickat_storlek;
    if (!redan_skickat) {
        std::string innehåll;
        if (int e = platform::läs_allt(anspråk, innehåll)) return fel(e, "read");
        const std::string rader = som_rader(innehåll);
        // Left by an earlier run that had appended it before it ended.
        const bool i_målet = gammalt && läge.skickat_anspråk != anspråk && slutar_med(mål, rader);
        if (!i_målet && !rader.empty()) {
            if (krokar.logga) krokar.logga(öppna() + mål + " for Append");
            const auto före = platform::filstorlek(mål);
            if (int e = platform::lägg_till_rad(mål, std::string_view(rader).substr(0, rader.size() - 2))) {
                // Leave the target as it was: a part written is taken away again.
                const auto efter = platform::filstorlek(mål);
                if (efter && efter != före) {
                    const int e2 = före ? platform::korta_fil(mål, *före) : platform::ta_bort_fil(mål);
                    if (e2) return fel(e2, "cut back");
                }
                return fel(e, "append");
            }
        }
        läge.skickat_anspråk = anspråk;
        läge.skickat_storlek = storlek.value_or(0);
    }
    if (int e = platform::ta_bort_fil(anspråk)) return fel(e, "delete");
    läge.skickat_anspråk.clear();
    u.klar = true;
    return u;
}

}  // namespace live
