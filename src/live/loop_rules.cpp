/*
 * The window-free rules of a pass, as declared in live_state.h. Only ny_sekund, klockhändelser and
 * räkna_drifttid change the Huvudloop they are given. The other functions only build texts from
 * their arguments. The main loop calls ny_sekund first, then klockhändelser and räkna_drifttid,
 * and builds the texts afterwards.
 */
#include <cstdio>

#include "app/version.h"
#include "live/live_state.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace live {
namespace {

// Zero-pads to two digits, so 5 becomes "05"; the 16-byte buffer holds any int.
std::string två(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

bool ny_sekund(Huvudloop& l, int sekund) {
    // Only equality is tested, so a jump from second 7 to second 9 still counts as one new second.
    // Because Senaste_sekund starts at 0, a first tick at second 0 runs no pass.
    if (sekund == l.Senaste_sekund) return false;
    l.Senaste_sekund = static_cast<int16>(sekund);
    return true;
}

Klockhändelser klockhändelser(Huvudloop& l, const platform::Tidpunkt& nu) {
    Klockhändelser k;
    // With no earlier reading, the events fire only on an exact second 0, or on second 0 of 00:00.
    if (!l.förra_passet) {
        k.minutrad = nu.sekund == 0;
        k.midnatt = nu.timme == 0 && nu.minut == 0 && nu.sekund == 0;
    } else {
        const platform::Tidpunkt& f = *l.förra_passet;
        const bool samma_dag = f.år == nu.år && f.månad == nu.månad && f.dag == nu.dag;
        // Any change of date, hour or minute writes the line: a pass at 12:04:58 followed by one
        // at 12:05:01 gives minutrad even though second 0 was skipped.
        k.minutrad = !samma_dag || f.timme != nu.timme || f.minut != nu.minut;
        k.midnatt = !samma_dag;
    }
    l.förra_passet = nu;
    return k;
}

void räkna_drifttid(Huvudloop& l) {
    // Carries on: second 59 plus one resets to 0 and adds a minute, and minute 60 adds an hour the
    // same way.
    if (++l.Drifttid_sekunder < 60) return;
    l.Drifttid_sekunder = 0;
    if (++l.Drifttid_minuter < 60) return;
    l.Drifttid_minuter = 0;
    // Hours are not bounded by the loop; 16 bits last more than three years.
    if (l.Drifttid_timmar < INT16_MAX) ++l.Drifttid_timmar;
}

std::string trafiktext(const Huvudloop& l) {
    // Uses the largest nonzero unit: 1 h 2 min 5 s gives "Tim:1 Min:02 Sek:05 Status:…". Smaller
    // units are padded only beneath a larger one.
    if (l.Drifttid_timmar > 0)
        return "Tim:" + std::to_string(l.Drifttid_timmar) + " Min:" + två(l.Drifttid_minuter) +
               " Sek:" + två(l.Drifttid_sekunder) + " Status:" + l.Statuskoder;
    if (l.Drifttid_minuter > 0)
        return "Minuter:" + std::to_string(l.Drifttid_minuter) + " Sekunder:" + två(l.Drifttid_sekunder) +
               " Status:" + l.Statuskoder;
    return "Sekunder:" + std::to_string(l.Drifttid_sekunder) + " Status:" + l.Statuskoder;
}

std::string filtext(bool loggen_skrivs_inte, bool felrapporten_skrivs_inte) {
    std::string s;
    if (loggen_skrivs_inte) s += " - Loggen skrivs inte";
    if (felrapporten_skrivs_inte) s += " - Felrapporten skrivs inte";
    return s;
}

Monitorsteg monitorsteg(const std::string& Monitorstatus, const std::string& nuvarande_text) {
    // Counts down only while both Monitorstatus and the caption are positive: caption 3 gives "2"
    // with a beep. A caption of 0 or one that is not a number blanks the label and does not beep.
    const double kvar = platform::tal(nuvarande_text);
    if (platform::tal(Monitorstatus) > 0 && kvar > 0) {
        // The caption only ever holds 99 down to 0 unless someone typed into it;
        // a larger number still counts down one per pass.
        const double ny = platform::avrunda(kvar) - 1;
        return {platform::text_tal(ny < 0 ? 0 : ny), true};
    }
    return {std::string(), false};
}

std::string cafetext(int16 smörgås, int16 kaffe, int16 bulle) {
    if (smörgås > 0 || kaffe > 0 || bulle > 0)
        return "(" + std::to_string(smörgås) + " o " + std::to_string(kaffe) + " o " + std::to_string(bulle) +
               ")";
    return std::string();
}

Sidfotsval sidfot(int sekund, const std::string& Sidfot) {
    // The fixed line shows in seconds 0..8 and whenever the competition's footer is empty.
    if (sekund > 8 && !Sidfot.empty()) return {Sidfot, true};
    return {"Ett program 'Ombrasko_Show' som kopplas till scoreprogrammet 'Ombrasko'", false};
}

std::string tidskontrollrad(const Tidskontroll& t) {
    using platform::text_tal;
    using platform::trim;
    return "Ombrasko_Show * TIME CHECK * " + t.datum + " * Version " + app::versionstext_start() +
           " Mode:" + std::to_string(t.Klockläge) + " Tid:" + trim(t.Tid) +
           " Rond:" + std::to_string(t.Aktuell_rond) + " Frame:" + trim(t.Frame_akt) +
           " Error:" + text_tal(t.Felräknare) + " RESULTAT Kvar:" + std::to_string(t.Resultat_ospelade) +
           " Klara:" + std::to_string(t.Resultat_klara) + " Blind:" + std::to_string(t.Resultat_blinda) +
           " Alla:" + std::to_string(t.Resultat_totalt) + "***";
}

std::string fel_eller_avgift(double Felräknare, const std::string& avgift, const std::string& kaffe,
                             const std::string& smörgås) {
    using platform::trim;
    // Any positive error count replaces the fee line: 3 gives "<3 fel>".
    if (Felräknare > 0) return "<" + platform::text_tal(Felräknare) + " fel>";
    return "Avgift:" + trim(avgift) + " kr - Kaffe:" + trim(kaffe) + platform::w(" kr - Smörgås:") +
           trim(smörgås) + " kr  ";
}

}  // namespace live
