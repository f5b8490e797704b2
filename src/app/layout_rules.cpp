#include "app/layout_rules.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace layout {

using platform::Körfel;
using platform::Textmätare;

namespace {

void mät_om(Kontroll& k, const Textmätare& m) {
    if (!k.autosize) return;
    const platform::Textmått mått = m.mät(k.caption, k.font);
    k.width = mått.bredd;
    k.height = mått.höjd;
}

// A font-growing loop of the pass: the size goes up by `steg` from `start`, the
// label is measured at each size, and the loop ends at the first size at which
// `fortsätt` is false, or at Största_teckenstorlek.
template <class Villkor>
void väx(Kontroll& k, double start, double steg, const Textmätare& m, Villkor fortsätt) {
    double s = start;
    do {
        s += steg;
        sätt_storlek(k, s, m);
    } while (fortsätt() && s + steg <= Största_teckenstorlek);
}

Kontroll ruta(double left, double top, double width, double height) {
    Kontroll k;
    k.left = left;
    k.top = top;
    k.width = width;
    k.height = height;
    return k;
}

Kontroll etikett(double left, double top, double width, double height, const char* caption_utf8,
                 platform::Typsnitt font) {
    Kontroll k = ruta(left, top, width, height);
    k.caption = platform::w(caption_utf8);
    k.font = std::move(font);
    return k;
}

Kontroll självstorlek(double left, double top, const char* caption_utf8, platform::Typsnitt font,
                      const Textmätare& m) {
    Kontroll k = etikett(left, top, 0, 0, caption_utf8, std::move(font));
    k.autosize = true;
    mät_om(k, m);
    return k;
}

platform::Typsnitt arial(double storlek, bool fet = false) { return {"Arial", storlek, fet, false}; }
platform::Typsnitt knappfont() { return {"MS Sans Serif", 8.25, false, false}; }

}  // namespace

void sätt_bredd(Kontroll& k, double v) {
    if (v < 0) throw Körfel(platform::Fel_ogiltigt_värde);
    k.width = v;
}

void sätt_höjd(Kontroll& k, double v) {
    if (v < 0) throw Körfel(platform::Fel_ogiltigt_värde);
    k.height = v;
}

void sätt_text(Kontroll& k, const std::string& text, const Textmätare& m) {
    k.caption = text;
    mät_om(k, m);
}

void sätt_storlek(Kontroll& k, double punkter, const Textmätare& m) {
    if (punkter <= 0) throw Körfel(platform::Fel_ogiltigt_värde);
    k.font.storlek = punkter;
    mät_om(k, m);
}

void sätt_fet(Kontroll& k, bool fet, const Textmätare& m) {
    k.font.fet = fet;
    mät_om(k, m);
}

void sätt_autosize(Kontroll& k, bool på, const Textmätare& m) {
    k.autosize = på;
    mät_om(k, m);
}

void centrera(Kontroll& k, double behållarbredd) { k.left = behållarbredd / 2 - k.width / 2; }

void utan_vakt(const std::function<void()>& steg) { steg(); }

Fönstermodell Fönstermodell::design(const Textmätare& m) {
    Fönstermodell d;
    d.fönster = ruta(0, 0, 19200, 14400);
    for (auto& f : d.Frame) f = ruta(0, 0, 19200, 13650);

    // The operator row: lefts and widths as designed, all 255 high.
    struct Rad {
        int index;
        const char* caption;
        double left, width;
    };
    const Rad knappar[] = {  // UTF-8: etikett() converts the captions
        {0, "Inställningar", 60, 1095}, {11, "Grundinst", 60, 795}, {12, "Huvud", 900, 735},
        {2, "+", 2100, 255},           {3, "-", 2760, 255},        {4, "+", 3060, 255},
        {5, "+", 3300, 255},           {6, "-", 4500, 255},        {7, "-", 4740, 255},
        {1, "Slut Cafe", 5340, 795},   {8, "Paus", 6180, 735},     {9, "Start", 6960, 735},
        {10, "Timer", 7740, 735},      {13, "Frispel", 16620, 615},
    };
    const double radtopp = 13665;
    for (const Rad& r : knappar)
        d.Knapp[r.index] = etikett(r.left, radtopp, r.width, 255, r.caption, knappfont());
    d.Tid = etikett(3960, radtopp - 30, 555, 285, "450", knappfont());
    d.Utan_hcp = etikett(8520, radtopp, 1035, 255, "Utan HCP", knappfont());
    d.Check_ljud = etikett(9540, radtopp, 615, 255, "Ljud", knappfont());
    d.Option_Remote = etikett(11220, radtopp, 615, 255, "Fjärr", knappfont());
    d.Label1 = etikett(3570, radtopp + 30, 375, 255, "Tid", knappfont());
    d.Label6 = etikett(5010, radtopp + 30, 315, 255, "s", knappfont());
    d.Label_Fjärroff = etikett(10200, radtopp + 30, 480, 255, "99", knappfont());
    d.Label_fjärron = etikett(10695, radtopp + 30, 480, 255, "99", knappfont());
    d.Label_Port = etikett(11880, radtopp + 30, 1215, 255, "Port:", knappfont());
    d.Label_medel = etikett(13140, radtopp + 30, 1395, 255, "Medel:", knappfont());
    d.Label_cafe = etikett(14580, radtopp + 30, 1995, 255, "", knappfont());
    d.Label_trafik = etikett(17280, radtopp + 30, 795, 255, "", knappfont());
    d.Label_Monitor = etikett(18120, radtopp + 30, 1015, 255, "", knappfont());

    // Start screen.
    d.welcome1 = etikett(60, 240, 18900, 1695, "Välkommen", arial(72, true));
    d.welcome2 = etikett(60, 1985, 18900, 735, "till", arial(28, true));
    d.welcome3 = etikett(60, 2770, 18900, 1335, "", arial(48, true));
    d.Label_Fel = etikett(10000, 0, 2895, 285, "", {"MS Sans Serif", 9.75, true, false});
    d.Label_version = självstorlek(15000, 13045, "Version", arial(10), m);
    d.Image5 = ruta(2304, 6660, 14592, 7872);
    d.Knapp_Visa_Resultat = etikett(60, 13080, 1695, 375, "Visa resultat", knappfont());

    // Main page.
    d.header = etikett(60, 285, 18950, 780, "Välkommen", arial(35, true));
    d.Headertxt = etikett(60, 1065, 18950, 495, "Anmälda par som hälsas välkomna", arial(18, true));
    d.Alert_text = etikett(60, 13360, 18950, 240, "", arial(8));
    d.footer = etikett(60, 12850, 18940, 460, "", arial(18));
    d.Text_hjälp = etikett(60, 12485, 18950, 315, "", arial(12));
    d.text_rad = etikett(60, 11580, 18950, 855, "", arial(36, true));
    d.Frame_bak = ruta(60, 8755, 18950, 2775);
    d.text_val = etikett(60, 12850, 18950, 495, "", arial(18, true));
    // The banner of the start list with a table assignment says only what the
    // round clock writes into it once a round is played; the pass sizes its font
    // to that text. (It names no table: each player's table is in the list.)
    d.Label_Bordsplacering =
        självstorlek(60, 60, "Väntar på resultat i bridgetävlingen", arial(36, true), m);
    d.Frame_bordsplacering = ruta(4000, 9000, 8000, 1200);
    d.Tidtagare_Mini1 = självstorlek(17000, 1660, "28 Mars", arial(20, true), m);
    d.Tidtagare_Mini2 = etikett(17000, 2455, 1800, 795, "", arial(20, true));
    d.Tidtagare_Mini3 = etikett(17000, 3250, 1800, 795, "", arial(20, true));
    d.Frame_välkommen = ruta(260, 1660, 18680, 4860);
    d.Label_Välkommen = etikett(60, 240, 18430, 1035, "Välkommen", arial(48, true));
    d.Label_spelare1 = etikett(60, 1275, 18430, 1575, "", arial(60, true));
    d.Label_och = etikett(60, 2850, 18430, 855, "och", arial(36, true));
    d.Label_spelare2 = etikett(60, 3705, 18430, 1575, "", arial(60, true));
    d.Label_Välksist = etikett(60, 5280, 18430, 1095, "välkomna till bridgespel!", arial(40, true));
    d.Frame_delete = ruta(1290, 4320, 2295, 1620);

    // Round clock.
    d.Label_Rond = självstorlek(60, 12000, "Rond", arial(35, true), m);
    d.Text_Antal = självstorlek(6000, 11000, "", arial(24, true), m);
    d.Tidtagare = självstorlek(3000, -1000, "88:88", arial(150, true), m);
    d.Rondtext = självstorlek(5000, 600, "Rond 1", arial(72, true), m);
    d.Label_Mode = självstorlek(15000, 12000, "", arial(35, true), m);
    return d;
}

double fönsterbredd(const Layoutinställningar& s) {
    const double b = platform::tal(s.Size_Width), h = platform::tal(s.Size_Height);
    return b > 0 && h > 0 ? platform::avrunda(b * 15) : 12000;
}

double fönsterhöjd(const Layoutinställningar& s) {
    const double b = platform::tal(s.Size_Width), h = platform::tal(s.Size_Height);
    return b > 0 && h > 0 ? platform::avrunda(h * 15) : 9000;
}

namespace {

enum class Slag { Knapp, Ruta, Etikett, Textruta, Elastisk };

struct Radplats {
    Kontroll* k;
    Slag slag;
    double design;           // the design's width at the design font
    std::string längsta;     // the longest text it shows besides its caption (Windows-1252)
};

// Room around a caption at the design font: a button's edges, a check box's or
// option button's indicator (whose size does not follow the font), a text box's
// frame.
double marginal(Slag s, double faktor) {
    switch (s) {
        case Slag::Knapp: return 150 * faktor;
        case Slag::Ruta: return 330;
        case Slag::Textruta: return 120 * faktor;
        case Slag::Etikett: return 30 * faktor;
        case Slag::Elastisk: return 0;
    }
    return 0;
}

// The first word of the uptime and trace in the first hour and after it, the
// longest first: the place the row gives it where it has room to spare.
constexpr const char* Trafikens_första_ord[] = {"Minuter:00", "Tim:00"};

std::vector<Radplats> knappraden(Fönstermodell& m) {
    using S = Slag;
    auto knapp = [&](int i) { return Radplats{&m.Knapp[i], S::Knapp, 0, {}}; };
    std::vector<Radplats> rad = {
        knapp(0), knapp(11), knapp(12), knapp(2), knapp(3), knapp(4), knapp(5),
        {&m.Label1, S::Etikett, 0, {}},
        {&m.Tid, S::Textruta, 0, "0000"},
        knapp(6), knapp(7),
        {&m.Label6, S::Etikett, 0, {}},
        knapp(1), knapp(8), knapp(9), knapp(10),
        {&m.Utan_hcp, S::Ruta, 0, {}},
        {&m.Check_ljud, S::Ruta, 0, {}},
        {&m.Label_Fjärroff, S::Etikett, 0, {}},
        {&m.Label_fjärron, S::Etikett, 0, {}},
        {&m.Option_Remote, S::Ruta, 0, {}},
        {&m.Label_Port, S::Etikett, 0, "Port:'Saknas'"},
        {&m.Label_medel, S::Etikett, 0, "Medel:000,00"},
        {&m.Label_cafe, S::Etikett, 0, "(00 o 00 o 00)"},
        knapp(13),
        {&m.Label_Monitor, S::Etikett, 0, "00"},
        // The uptime and trace takes the rest of the row and draws the words
        // that fit; where the row has room to spare it gets at least its first
        // word's place (see Trafikens_första_ord).
        {&m.Label_trafik, S::Elastisk, 0, {}},
    };
    return rad;
}

}  // namespace

void lägg_knappraden(Fönstermodell& m, double W, const Textmätare& mät) {
    std::vector<Radplats> rad = knappraden(m);
    Fönstermodell design = Fönstermodell::design(mät);
    // The design widths, read from the design itself (the row may have been laid
    // out for another width before).
    {
        std::vector<Radplats> d = knappraden(design);
        for (std::size_t i = 0; i < rad.size(); ++i) rad[i].design = d[i].k->width;
    }
    constexpr double vänster = 60, mellan = 30;
    const double rum = W - 2 * vänster - mellan * static_cast<double>(rad.size() - 1);
    const std::size_t n = rad.size();
    std::vector<double> minst(n), önskad(n), bredd(n);
    double faktor = 1;
    for (;; faktor -= 0.05) {
        const bool sista = faktor < 0.5 + 1e-9;
        platform::Typsnitt f = design.Knapp[0].font;
        f.storlek = Knappradens_teckenstorlek * faktor;
        double summa_minst = 0, summa_önskad = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Radplats& p = rad[i];
            double text = 0;
            if (p.slag != Slag::Elastisk) {
                text = mät.mät(p.k->caption, f).bredd;
                if (!p.längsta.empty()) text = std::max(text, mät.mät(p.längsta, f).bredd);
            }
            minst[i] = text + marginal(p.slag, faktor);
            önskad[i] = std::max(minst[i], p.design * faktor);
            summa_minst += minst[i];
            summa_önskad += önskad[i];
        }
        // The uptime's first word is given its place where that costs no other
        // control its need; the row's font is never made smaller for it.
        if (summa_minst <= rum) {
            const std::size_t e = n - 1;
            for (const char* första : Trafikens_första_ord) {
                // The drawn text reaches a few pixels past its advance.
                const double ord = mät.mät(första, f).bredd + 4 * platform::Twips_per_pixel;
                if (summa_minst + ord > rum) continue;
                summa_minst += ord - minst[e];
                summa_önskad += std::max(önskad[e], ord) - önskad[e];
                minst[e] = ord;
                önskad[e] = std::max(önskad[e], ord);
                break;
            }
        }
        if (summa_önskad <= rum) {
            bredd = önskad;
        } else if (summa_minst <= rum || sista) {
            // Each control gives up the same share of what it has beyond its need.
            const double andel = summa_önskad > summa_minst ? std::max(0.0, (rum - summa_minst) / (summa_önskad - summa_minst)) : 0;
            for (std::size_t i = 0; i < n; ++i) bredd[i] = minst[i] + andel * (önskad[i] - minst[i]);
        } else {
            continue;
        }
        for (const Radplats& p : rad) p.k->font.storlek = f.storlek;
        break;
    }
    double x = vänster;
    for (std::size_t i = 0; i < n; ++i) {
        rad[i].k->left = x;
        rad[i].k->width = bredd[i];
        x += bredd[i] + mellan;
    }
    // The uptime label reaches the right edge.
    Kontroll& sist = *rad.back().k;
    sist.width = std::max(sist.width, W - vänster - sist.left);
}

double inom_skärmarna(double storlek, double början, bool bredd, const platform::Skärmar& skärmar) {
    const platform::Skrivbordsyta y = skärmar.skrivbordet();
    const double t = platform::Twips_per_pixel;
    const double från = (bredd ? y.vänster : y.topp) * t;
    const double till = från + (bredd ? y.bredd : y.höjd) * t;
    if (till <= från) return storlek;  // no screen known
    // From the window's edge to the far side of the screens; a window placed off
    // the screens may still be as large as they are.
    const double rum = början >= från && början < till ? till - början : till - från;
    return std::min(storlek, rum);
}

void layoutpass(Fönstermodell& m, const Layoutinställningar& s, const Layoutmiljö& miljö,
                const Stegvakt& vakt) {
    const Textmätare& mät = miljö.mätare;
    // Step 1: the footer's font and height.
    vakt([&] { sätt_storlek(m.footer, 18, mät); });
    vakt([&] { sätt_höjd(m.footer, 460); });

    // Step 2: the window's size, held within the screens it is placed on (a size
    // from the settings has no upper bound of its own, and a window far larger
    // than the screens takes memory by the gigabyte for nothing anyone sees).
    double vänster = 0;
    if (s.Screen2 >= 1) {
        if (s.Start_Screen2 != "0")
            vänster = platform::tal(s.Start_Screen2) * 15;
        else
            vänster = miljö.skärmar.första_skärmen().bredd * platform::Twips_per_pixel;
    }
    const double W = inom_skärmarna(fönsterbredd(s), vänster, true, miljö.skärmar);
    const double H = inom_skärmarna(fönsterhöjd(s), 0, false, miljö.skärmar);
    const double FH = H - 750;
    vakt([&] { sätt_höjd(m.fönster, H); });
    vakt([&] { sätt_bredd(m.fönster, W); });
    m.fönster.top = 0;

    // Step 3: first or second screen.
    m.fönster.left = vänster;
    if (s.Screen2 >= 1 && miljö.visa_remote) vakt(miljö.visa_remote);

    // Step 4: the four frames fill the window above the operator row.
    for (Kontroll& f : m.Frame) {
        f.top = 0;
        f.left = 0;
        vakt([&] { sätt_bredd(f, W); });
        vakt([&] { sätt_höjd(f, FH); });
    }

    // Step 5: the operator row along the bottom, whole and in its order at every
    // width from 800 pixels up.
    vakt([&] { lägg_knappraden(m, W, mät); });
    const double y = H - m.Knapp[0].height - 450;
    for (Kontroll& k : m.Knapp) k.top = y - 30;
    for (Kontroll* k : {&m.Label_medel, &m.Label_cafe, &m.Label_trafik, &m.Label1, &m.Label6})
        k->top = y;
    m.Tid.top = y - 60;
    m.Label_Monitor.top = y;
    m.Utan_hcp.top = y - 30;
    m.Check_ljud.top = y - 30;
    m.Label_fjärron.top = m.Check_ljud.top + 30;
    m.Label_Fjärroff.top = m.Check_ljud.top + 30;
    m.Option_Remote.top = m.Check_ljud.top;
    m.Label_Port.top = m.Check_ljud.top + 30;

    // Step 6: the start screen.
    m.welcome1.top = 240;
    m.welcome2.top = m.welcome1.top + m.welcome1.height + 50;
    m.welcome3.top = m.welcome2.top + m.welcome2.height + 50;
    for (Kontroll* k : {&m.welcome1, &m.welcome2}) {
        k->left = 60;
        vakt([&] { sätt_bredd(*k, W - 300); });
    }
    vakt([&] { sätt_höjd(m.welcome1, 2050); });
    vakt([&] { sätt_höjd(m.welcome2, 900); });
    m.Frame[0].synlig = false;
    vakt([&] {
        sätt_storlek(m.welcome3, 5, mät);
        sätt_text(m.welcome3, s.Klubb, mät);
        sätt_autosize(m.welcome3, true, mät);
        m.welcome3.wordwrap = false;
    });
    vakt([&] {
        // The club name grows until it reaches the window's width or the club
        // picture's top edge.
        väx(m.welcome3, m.welcome3.font.storlek, 1, mät, [&] {
            centrera(m.welcome3, m.Frame[0].width);
            return W - 250 > m.welcome3.width &&
                   m.Image5_designtopp - (m.welcome2.top + m.welcome2.height) > m.welcome3.height;
        });
    });
    m.welcome3.left = 60;
    vakt([&] { sätt_bredd(m.welcome3, W - 300); });
    m.Frame[0].synlig = true;
    m.Label_Fel.top = 0;
    m.Label_Fel.left = 10000;
    vakt([&] { sätt_höjd(m.Label_version, 555); });
    m.Label_version.top = FH - 555 - 50;
    m.Label_version.left = W - m.Label_version.width - 250;
    double förhållande = 0;
    vakt([&] {
        if (m.Image5.height == 0) throw Körfel(m.Image5.width == 0 ? platform::Fel_spill : platform::Fel_division_noll);
        förhållande = m.Image5.width / m.Image5.height;
    });
    m.Image5_stretch = true;
    vakt([&] { sätt_höjd(m.Image5, FH - m.welcome3.top - m.welcome3.height - 100); });
    vakt([&] { sätt_bredd(m.Image5, m.Image5.height * förhållande); });
    centrera(m.Image5, m.Frame[0].width);
    // The picture's height is the room between the club name and the frame's foot,
    // so it stands in that room: 50 below the name, ending 50 above the foot. (Left
    // at the design's top edge, a picture below a name that stopped growing at the
    // window's width would run past the foot of the frame and be cut off.)
    m.Image5.top = m.welcome3.top + m.welcome3.height + 50;
    m.Image5.synlig = true;

    // Step 7: the main page, downward from the top and upward from the bottom.
    m.header.top = m.Label_Fel.height;
    m.header.left = 60;
    vakt([&] { sätt_bredd(m.header, W - 250); });
    vakt([&] { sätt_höjd(m.header, 780); });
    m.Headertxt.top = m.header.top + m.header.height;
    m.Headertxt.left = 60;
    vakt([&] { sätt_bredd(m.Headertxt, W - 250); });
    vakt([&] { sätt_höjd(m.Headertxt, 495); });
    vakt([&] { sätt_storlek(m.Alert_text, 8, mät); });
    m.Alert_text.left = 60;
    vakt([&] { sätt_bredd(m.Alert_text, W - 250); });
    vakt([&] { sätt_höjd(m.Alert_text, 240); });
    m.Alert_text.top = FH - 240 - 50;
    m.footer.left = 60;
    vakt([&] { sätt_bredd(m.footer, W - 260); });
    m.footer.top = m.Alert_text.top - m.footer.height - 50;
    vakt([&] { sätt_storlek(m.Text_hjälp, 12, mät); });
    m.Text_hjälp.left = 60;
    vakt([&] { sätt_höjd(m.Text_hjälp, 315); });
    m.Text_hjälp.top = m.footer.top - m.Text_hjälp.height - 50;
    vakt([&] { sätt_bredd(m.Text_hjälp, W - 250); });
    vakt([&] { sätt_höjd(m.text_rad, 855); });
    vakt([&] { sätt_storlek(m.text_rad, 36, mät); });
    m.text_rad.top = m.Text_hjälp.top - m.text_rad.height - 50;
    m.text_rad.left = 60;
    vakt([&] { sätt_bredd(m.text_rad, W - 250); });
    m.Frame_bak.left = 60;
    vakt([&] { sätt_höjd(m.Frame_bak, 2775); });
    vakt([&] { sätt_bredd(m.Frame_bak, W - 250); });
    m.Frame_bak.top = m.text_rad.top - m.Frame_bak.height - 50;
    vakt([&] { sätt_höjd(m.text_val, 495); });
    m.text_val.top = m.footer.top;
    m.text_val.left = 60;
    vakt([&] { sätt_bredd(m.text_val, W - 250); });
    vakt([&] {
        väx(m.Label_Bordsplacering, 1, 0.1, mät, [&] { return W - 600 > m.Label_Bordsplacering.width; });
    });
    m.Label_Bordsplacering.left = 60;
    m.Label_Bordsplacering.top = 60;
    vakt([&] { sätt_höjd(m.Frame_bordsplacering, m.Label_Bordsplacering.height + 120); });
    m.Frame_bordsplacering.top = m.footer.top - m.Frame_bordsplacering.height;
    vakt([&] { sätt_bredd(m.Frame_bordsplacering, m.Label_Bordsplacering.width + 120); });
    centrera(m.Frame_bordsplacering, W);

    // Step 8: the round clock.
    vakt([&] { sätt_storlek(m.Label_Rond, 35, mät); });
    m.Label_Rond.top = FH - m.Label_Rond.height - 100;
    m.Label_Rond.left = 60;
    vakt([&] { väx(m.Text_Antal, 20, 1, mät, [&] { return FH * 0.126 > m.Text_Antal.height; }); });
    m.Text_Antal.top = FH - m.Text_Antal.height - 100;
    centrera(m.Text_Antal, W);
    m.Tidtagare.top = -1000;
    vakt([&] { sätt_fet(m.Tidtagare, true, mät); });
    vakt([&] { sätt_text(m.Tidtagare, "88:88", mät); });
    centrera(m.Tidtagare, W);
    vakt([&] { sätt_text(m.Rondtext, "Rond 1", mät); });
    centrera(m.Rondtext, W);
    vakt([&] { sätt_storlek(m.Label_Mode, 35, mät); });
    m.Label_Mode.top = FH - m.Label_Mode.height - 100;
    vakt([&] { sätt_bredd(m.Label_Mode, W * 0.2); });
    m.Label_Mode.left = W - m.Label_Mode.width - 60;

    // Step 9: the small clock of the main page.
    vakt([&] {
        sätt_text(m.Tidtagare_Mini1, "28 Mars", mät);
        sätt_autosize(m.Tidtagare_Mini1, true, mät);
    });
    vakt([&] { väx(m.Tidtagare_Mini1, 5, 0.1, mät, [&] { return W / 11 > m.Tidtagare_Mini1.width; }); });
    vakt([&] { sätt_höjd(m.Tidtagare_Mini1, 795); });
    vakt([&] { sätt_höjd(m.Tidtagare_Mini2, m.Tidtagare_Mini1.height); });
    vakt([&] { sätt_höjd(m.Tidtagare_Mini3, m.Tidtagare_Mini1.height); });
    m.Tidtagare_Mini1.autosize = false;
    vakt([&] { sätt_bredd(m.Tidtagare_Mini2, m.Tidtagare_Mini1.width); });
    vakt([&] { sätt_bredd(m.Tidtagare_Mini3, m.Tidtagare_Mini1.width); });
    m.Tidtagare_Mini1.top = m.Headertxt.top + m.Headertxt.height + 100;
    m.Tidtagare_Mini2.top = m.Tidtagare_Mini1.top + m.Tidtagare_Mini1.height;
    m.Tidtagare_Mini3.top = m.Tidtagare_Mini2.top + m.Tidtagare_Mini2.height;
    m.Tidtagare_Mini1.left = W - m.Tidtagare_Mini1.width - Småklockans_marginal;
    m.Tidtagare_Mini2.left = m.Tidtagare_Mini1.left;
    m.Tidtagare_Mini3.left = m.Tidtagare_Mini1.left;

    // Step 10: the welcome frame of a newly registered pair.
    m.Frame_välkommen.top = m.Headertxt.top + m.Headertxt.height + 100;
    m.Frame_välkommen.left = 260;
    vakt([&] { sätt_bredd(m.Frame_välkommen, W - 520); });
    m.Label_Välkommen.top = 240;
    m.Label_Välkommen.left = 60;
    vakt([&] { sätt_bredd(m.Label_Välkommen, m.Frame_välkommen.width - 250); });
    vakt([&] { sätt_höjd(m.Label_Välkommen, 1035); });
    Kontroll* föregående = &m.Label_Välkommen;
    const std::pair<Kontroll*, double> under[] = {
        {&m.Label_spelare1, 1575}, {&m.Label_och, 855}, {&m.Label_spelare2, -1}, {&m.Label_Välksist, 1095}};
    for (const auto& plats : under) {
        Kontroll* k = plats.first;
        const double höjd = plats.second;
        k->left = m.Label_Välkommen.left;
        vakt([&] { sätt_bredd(*k, m.Label_Välkommen.width); });
        k->top = föregående->top + föregående->height;
        vakt([&] { sätt_höjd(*k, höjd >= 0 ? höjd : m.Label_spelare1.height); });
        föregående = k;
    }
    vakt([&] { sätt_höjd(m.Frame_välkommen, m.Label_Välksist.top + m.Label_Välksist.height + 150); });

    // Step 11: the pair-removal box.
    m.Frame_delete.top = 4320;
    m.Frame_delete.left = 1290;
    vakt([&] { sätt_höjd(m.Frame_delete, 1620); });
    vakt([&] { sätt_bredd(m.Frame_delete, 2295); });

    // Step 12: the result button of the start screen.
    m.Knapp_Visa_Resultat.top = FH - m.Knapp_Visa_Resultat.height - 200;
}

bool cts_följer_rts(platform::Seriekontakt& port) {
    try {
        for (int i = 0; i < 3; ++i) {
            for (bool på : {true, false}) {
                port.sätt_rts(på);
                platform::host().vänta_ms(10);
                if (port.cts() != på) return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void fjärrsteg(Fönstermodell& m, Fjärrinställningar& s, platform::Seriekontakt& port,
               const Stegvakt& vakt) {
    if (s.Fjärr_Aktiv <= 0) {
        for (Kontroll* k : {&m.Label_Fjärroff, &m.Label_fjärron, &m.Option_Remote, &m.Label_Port})
            k->synlig = false;
        return;
    }
    // The remote's own controls come back when an earlier pass had hidden them.
    for (Kontroll* k : {&m.Label_Fjärroff, &m.Label_fjärron, &m.Option_Remote, &m.Label_Port}) k->synlig = true;
    // A port left open by an earlier pass is closed, so that the port configured
    // or found now is the one left open.
    try {
        port.stäng();
    } catch (const std::exception&) {
    }
    if (s.Fjärr_Auto <= 0) {
        vakt([&] { port.välj_port(s.Fjärr_Port); });
        vakt([&] { port.öppna(); });
        return;
    }
    // A port that does not exist or is in use fails to open and is passed over;
    // a failure at COM1 is reported once the search is over (at start-up it is
    // reported and the pass goes on; a pass that runs alone ends with it, its
    // result in place).
    std::optional<Körfel> com1_fel;
    struct Rapportera_com1 {
        std::optional<Körfel>& fel;
        const Stegvakt& vakt;
        ~Rapportera_com1() noexcept(false) {
            if (fel && std::uncaught_exceptions() == 0) vakt([&] { throw *fel; });
        }
    } rapportera_com1{com1_fel, vakt};
    for (int n = platform::Första_port; n <= platform::Sista_port; ++n) {
        try {
            port.välj_port(n);
            port.öppna();
        } catch (const Körfel& e) {
            if (n == platform::Första_port) com1_fel = e;
        } catch (const std::exception&) {
            if (n == platform::Första_port) com1_fel = Körfel(platform::Fel_enhet);
        }
        bool öppen = false;
        try {
            öppen = port.är_öppen();
        } catch (const std::exception&) {
        }
        if (öppen && cts_följer_rts(port)) {
            s.Fjärr_Port = static_cast<int16>(n);
            m.Label_Port.caption = "Port:'" + std::to_string(n) + "'";
            return;
        }
        try {
            port.stäng();
        } catch (const std::exception&) {
        }
    }
    m.Label_Port.caption = "Port:'Saknas'";
}

}  // namespace layout
