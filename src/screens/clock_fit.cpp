#include "screens/clock_fit.h"

#include <algorithm>
#include <optional>

namespace klocka {

using layout::sätt_autosize;
using layout::sätt_storlek;
using layout::Största_teckenstorlek;

namespace {

// Tidtagare centred on the frame, or on the part left of the round picture.
void centrera_tidtagare(Klockram& r) {
    const double mitt = r.bild_synlig ? (r.ram_bredd - r.bild_bredd) / 2 : r.ram_bredd / 2;
    r.Tidtagare.left = mitt - r.Tidtagare.width / 2;
}

// Rondtext centred on the frame, or on half the round picture's left.
void centrera_rondtext(Klockram& r) {
    const double mitt = r.bild_synlig ? r.bild_left / 2 : r.ram_bredd / 2;
    r.Rondtext.left = mitt - r.Rondtext.width / 2;
}

// The width of a small label as a target for the others: none when the label
// has nothing to measure (a box of no width, or a font shrunk to the floor).
// Following such a label would shrink the others to nothing, and they would
// never grow back; a label with no target keeps its own box's width. A hidden
// label keeps its box, and that box is a target.
std::optional<double> mått(const Kontroll& k) {
    if (k.width <= 0 || k.font.storlek <= Krympgolv) return std::nullopt;
    return k.width;
}

std::optional<double> bredast(std::optional<double> a, std::optional<double> b) {
    if (a && b) return std::max(*a, *b);
    return a ? a : b;
}

double klocklinje(const Klockram& r) { return r.Tidtagare.top + Klocklinje * r.Tidtagare.height; }

void passa_tidtagare(Klockram& r, double L, const platform::Textmätare& m) {
    Kontroll& T = r.Tidtagare;
    double s = T.font.storlek;
    // Grow while the clock is narrower than its space and not too high.
    do {
        s += Stort_steg;
        sätt_storlek(T, s, m);
        centrera_tidtagare(r);
    } while (tidtagarbredd(r) > T.width && T.height - Höjdtillägg < L && s + Stort_steg <= Största_teckenstorlek);
    // Step back to the first size that fits; never below 1 point.
    for (;;) {
        s -= Stort_steg;
        if (s < 1) break;
        sätt_storlek(T, s, m);
        centrera_tidtagare(r);
        if (!(T.width > tidtagarbredd(r) || T.height > L + Höjdtillägg)) break;
    }
}

void passa_rondtext(Klockram& r, const platform::Textmätare& m) {
    Kontroll& R = r.Rondtext;
    const double topp_antal = r.Text_Antal.top;
    const double W = rondtextbredd(r);
    double s = R.font.storlek;
    // Shrink under the clock line until the line is narrow and low enough.
    for (;;) {
        s -= Stort_steg;
        if (s < 1) {
            s = Rondtext_omstart;
            break;
        }
        sätt_storlek(R, s, m);
        R.top = klocklinje(r);
        centrera_rondtext(r);
        if (!(R.width > W || R.top + R.height > topp_antal)) break;
    }
    // Grow with its foot on Text_Antal's top until it reaches the clock line or W.
    auto sätt_på_antal = [&](double storlek) {
        sätt_storlek(R, storlek, m);
        R.top = topp_antal - R.height;
        centrera_rondtext(r);
    };
    for (;;) {
        if (s + Stort_steg > Största_teckenstorlek) {
            sätt_på_antal(s);
            return;
        }
        s += Stort_steg;
        sätt_storlek(R, s, m);
        R.top = topp_antal - R.height;
        if (R.top >= klocklinje(r)) {
            centrera_rondtext(r);
            if (R.width < W) continue;
            if (R.width == W) return;
        }
        // Too large: one step back.
        s -= Stort_steg;
        sätt_på_antal(s);
        return;
    }
}

}  // namespace

double tidtagarbredd(const Klockram& r) {
    return (r.bild_synlig ? r.ram_bredd - r.bild_bredd : r.ram_bredd) - Sidmarginal;
}

double rondtextbredd(const Klockram& r) { return r.bild_synlig ? r.ram_bredd - r.bild_bredd : r.ram_bredd; }

Klockrum klockrum(const Klockram& r) {
    Klockrum rum{r.ram_bredd, r.ram_höjd, r.bild_synlig, 0, 0};
    if (r.bild_synlig) {
        rum.bild_left = r.bild_left;
        rum.bild_bredd = r.bild_bredd;
    }
    return rum;
}

bool passa_stora(Klockpassning& p, Klockram& r, const platform::Textmätare& m) {
    bool passade = false;
    const Klockrum rum = klockrum(r);
    if (r.Tidtagare.caption != p.Senaste_Tidtagare || r.Rondtext.caption != p.Senaste_Rondtext ||
        (p.Senaste_rum && *p.Senaste_rum != rum && !(r.Tidtagare.caption.empty() && r.Rondtext.caption.empty()))) {
        passade = true;
        r.Tidtagare.top = Tidtagare_topp;
        p.Senaste_Tidtagare = r.Tidtagare.caption;
        p.Senaste_Rondtext = r.Rondtext.caption;
        p.Senaste_rum = rum;
        double L = 0;
        if (r.Rondtext.caption.empty()) {
            sätt_storlek(r.Rondtext, 1, m);
            r.Rondtext.top = r.Text_Antal.top;
            L = r.Text_Antal.top;
        } else {
            L = Höjdandel * r.ram_höjd;
        }
        passa_tidtagare(r, L, m);
        // The clock starts above the frame by the blank space its font is
        // counted on to keep above the digits; where the font keeps less, it
        // starts lower by the difference, so that the frame's top cuts no mark.
        if (const auto luft = m.luft_över(r.Tidtagare.caption, r.Tidtagare.font))
            r.Tidtagare.top = std::max(Tidtagare_topp, -*luft);
        if (!r.Rondtext.caption.empty()) passa_rondtext(r, m);
    }
    r.Tidtagare.synlig = true;
    r.Rondtext.synlig = true;
    r.Text_Antal.synlig = true;
    return passade;
}

void passa_små(Klockpassning& p, Småklockor& s, const platform::Textmätare& m) {
    struct Tur {
        Kontroll& X;
        std::string& senaste;
        int nr;
    };
    Tur turer[] = {{s.Mini1, p.Senaste_Mini1, 1}, {s.Mini2, p.Senaste_Mini2, 2}, {s.Mini3, p.Senaste_Mini3, 3}};
    // The room from the small clock's left to the page's right edge, less the
    // layout's margin: no small label grows past it.
    const double rum = s.sida_bredd - s.Mini1.left - layout::Småklockans_marginal;
    for (Tur& t : turer) {
        Kontroll& X = t.X;
        if (X.caption != t.senaste) {
            t.senaste = X.caption;
            bool passa = true;
            if (t.nr == 1 && X.caption == " ") passa = false;
            if (t.nr == 2) {
                const bool tom = X.caption.empty() || X.caption == " ";
                X.synlig = !tom;
                passa = !tom;
            }
            if (passa) {
                std::optional<double> T = t.nr == 1 ? bredast(mått(s.Mini2), mått(s.Mini3)) : mått(s.Mini1);
                // Mini1, which the other two follow, does not follow them below
                // its own box. A label that comes down to its target ends up to
                // a step narrower than it; without this hold the three would
                // take each other down a little at every changeover.
                if (t.nr == 1) T = bredast(T, mått(X));
                // With nothing to follow, the label keeps the width of its box.
                if (!T && X.width > 0) T = X.width;
                double storlek = X.font.storlek;
                sätt_autosize(X, true, m);
                const double w = X.width;
                // No target is wider than the room, and a label wider than the
                // room takes the room as its target.
                if (T) T = std::min(*T, rum);
                else if (w > rum) T = rum;
                // Not even a box (no T): the label keeps its font.
                if (T && w < *T && w > 0) {
                    do {
                        storlek += Litet_steg;
                        sätt_storlek(X, storlek, m);
                    } while (X.width < *T && storlek + Litet_steg <= Största_teckenstorlek);
                    // The font system sizes its fonts in whole pixels, so the
                    // first size as wide as the target may be some pixels wider;
                    // where that passes the room, the size before it stays.
                    if (X.width > rum && storlek - Litet_steg > 0) {
                        storlek -= Litet_steg;
                        sätt_storlek(X, storlek, m);
                    }
                } else if (T && w > *T) {
                    do {
                        if (storlek - Litet_steg <= 0) break;
                        storlek -= Litet_steg;
                        sätt_storlek(X, storlek, m);
                    } while (X.width > *T && storlek > Krympgolv);
                }
            }
        }
        X.autosize = false;
    }
    s.Mini1.top = s.Headertxt_topp + s.Headertxt_höjd + Titelavstånd;
    if (!s.Mini2.caption.empty()) {
        s.Mini2.top = s.Mini1.top + s.Mini1.height;
        s.Mini3.top = s.Mini2.top + s.Mini2.height;
    } else {
        s.Mini3.top = s.Mini1.top + s.Mini1.height;
    }
}

}  // namespace klocka
