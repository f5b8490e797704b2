/*
 * Works out the ticker's state on each tick. Two helpers read tick counts and colours from the
 * settings and fall back to defaults. The tick step lays the label out again whenever the text
 * differs from the one last taken, then moves the show/hide cycle on by one.
 */
#include "screens/ticker_rules.h"

#include <exception>

#include "platform/numbers.h"
#include "screens/pictures_rules.h"

namespace ticker {

layout::Kontroll Tickerläge::grundetikett() {
    layout::Kontroll k;
    k.font = {"Times New Roman", 8.25, true, false};
    k.autosize = true;
    return k;
}

double antal_tick(const std::string& text, double grund) {
    try {
        return platform::strikt_double(text);
    } catch (const std::exception&) {
        return grund;
    }
}

std::int32_t färg(const std::string& text, std::int32_t grund) {
    try {
        return färgtal(text);
    } catch (const std::exception&) {
        return grund;
    }
}

void glöm_utlagd_text(Tickerläge& t) { t.Label_Info.caption.clear(); }

Tickerresultat tickertick(Tickerläge& t, const Visningsinställningar& s, const Tickerytor& y,
                          const platform::Textmätare& m) {
    Tickerresultat r;
    layout::Kontroll& L = t.Label_Info;
    // An empty Infotext equals a cleared caption, so glöm_utlagd_text does not force a layout for
    // it.
    if (L.caption != s.Infotext) {
        r.ny_text = true;
        layout::sätt_text(L, s.Infotext, m);
        r.förgrund = färg(s.Infotext_Forecolor, Grund_förgrund);
        r.bakgrund = färg(s.Infotext_Backcolor, Grund_bakgrund);
        // From 2 points up, one point a step, to the first size at which the line
        // is as high as the footer and the alert line together, or within 500
        // twips of the window's sides.
        const double strimla = y.footer_höjd + y.Alert_text_höjd;
        double storlek = 1;
        // The first size tried is 2. The last size tried is kept even when it has just reached the
        // strip's height or come within 1000 twips of the window's width.
        do {
            storlek += 1;
            layout::sätt_storlek(L, storlek, m);
        } while (strimla > L.height && y.fönster_bredd - 1000 > L.width &&
                 storlek + 1 <= layout::Största_teckenstorlek);
        L.top = y.footer_topp;
        L.left = y.fönster_bredd / 2 - L.width / 2;
    }
    if (s.Infotext.empty() || s.Infoval == 0 || y.bordsplacering) {
        r.synlig = false;
        return r;
    }
    t.Infotext_räknare = bilder::upp(t.Infotext_räknare);
    // A trace with the defaults 3 and 2: once the counter reaches 3 it starts again at 0, and the
    // line shows only while the counter is below 2.
    if (!(antal_tick(s.Infotext_Total, Grund_total) > t.Infotext_räknare)) t.Infotext_räknare = 0;
    r.synlig = antal_tick(s.Infotext_Tid, Grund_tid) > t.Infotext_räknare;
    return r;
}

}  // namespace ticker
