#include "screens/list_layout.h"

#include <cmath>
#include <optional>

#include "data/Data.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "screens/number_forms.h"

namespace skärm {

using platform::Körfel;

namespace {

constexpr std::array<bool, Antal_kolumner> fet_kolumn = {true, false, true, true, false, false, false};
constexpr std::array<bool, Antal_kolumner> centrerad_kolumn = {true, true, false, true, true, false, false};

// The size at which the widest texts of a list are picked: the widths of texts
// in one font keep their order at any size, so one size serves.
constexpr double Referensstorlek = 12;

// Whole twips, as a length is kept: halves to even.
double hela(double v) { return platform::avrunda(v); }

// A font size as the label keeps it: single precision.
double enkel(double v) { return static_cast<float>(v); }

// The small size of the result page: 0.75 of the page's size.
double liten(float s) { return enkel(0.75 * static_cast<double>(s)); }

// ---- The size search over the sizes of storlekssteg() ---------------------------------

struct Mått {
    double W = 0;  // the measured width
    double h = 0;  // the measured height
};

// Walks the sizes as the growing loop does: from the first size up to the first
// one whose width reaches the right bound (or the last size), recording for each
// test the last size that met it. With halving, the end and each record are
// found by halving the range, which gives the same sizes wherever width and
// height grow with the size.
class Sökare {
public:
    Sökare(Sökning sätt, std::function<Mått(float)> mät, double gräns)
        : sätt_(sätt), mät_(std::move(mät)), memo_(storlekssteg().size()) {
        const int sista = static_cast<int>(storlekssteg().size()) - 1;
        if (sätt_ == Sökning::Stegvis) {
            slut_ = sista;
            for (int i = 0; i <= sista; ++i)
                if (!(vid(i).W < gräns)) {
                    slut_ = i;
                    break;
                }
        } else {
            // The first index whose width reaches the bound; the last when none does.
            int lo = 0, hi = sista;
            if (vid(sista).W < gräns) {
                slut_ = sista;
            } else {
                while (lo < hi) {
                    const int mid = lo + (hi - lo) / 2;
                    if (vid(mid).W < gräns) lo = mid + 1;
                    else hi = mid;
                }
                slut_ = lo;
            }
        }
    }

    // The last index 0..slut whose measures meet the test; -1 when none does.
    template <class Test>
    int senast(Test test) {
        return senast_index([&](int i) { return test(vid(i)); });
    }

    // The same for a test of the index itself (of the size storlek(i)).
    template <class Test>
    int senast_index(Test test) {
        if (sätt_ == Sökning::Stegvis) {
            int senast = -1;
            for (int i = 0; i <= slut_; ++i)
                if (test(i)) senast = i;
            return senast;
        }
        if (!test(0)) return -1;
        int lo = 0, hi = slut_;  // test(lo) holds
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            if (test(mid)) lo = mid;
            else hi = mid - 1;
        }
        return lo;
    }

    const Mått& vid(int i) {
        auto& m = memo_[static_cast<std::size_t>(i)];
        if (!m) m = mät_(storlekssteg()[static_cast<std::size_t>(i)]);
        return *m;
    }

    static float storlek(int i) { return storlekssteg()[static_cast<std::size_t>(i)]; }

private:
    Sökning sätt_;
    std::function<Mått(float)> mät_;
    std::vector<std::optional<Mått>> memo_;
    int slut_ = 0;
};

// R rows per column from a list height and a row height: H / h - 1 rounded,
// halves to even.
int rader_per_kolumn(double H, double h) {
    if (!(h > 0)) return 0;
    const double r = platform::avrunda(H / h - 1);
    return r > 0 ? static_cast<int>(std::min(r, 32767.0)) : 0;
}

// The four-column case when the rows do not all fit in R rows per column: every
// participant is still shown. The rows per column become n / 4 rounded up, the
// pitch divides the list height by one more, and the size is the largest whose
// row fits that pitch and whose measure fits a quarter of the bound; the
// smallest size when none does.
void alla_i_fyra_kolumner(Storleksval& val, int n, double H, Sökare& sök, double E) {
    if (val.kolumner != 4 || n <= 4 * val.R) return;
    val.R = (n + 3) / 4;
    val.pitch = H / (val.R + 1);
    const int i = sök.senast([&](const Mått& m) { return m.W < E / 4 && m.h * (val.R + 1) <= H; });
    val.minsta = i < 0;
    val.storlek = Sökare::storlek(i < 0 ? 0 : i);
}

// No row taller than the distance between rows: a row would cover the top of
// the next one, and the last row would run into the footer below the list. The
// size becomes the largest one, not above the chosen, whose row fits the pitch.
void rad_inom_pitch(Storleksval& val, Sökare& sök) {
    int vald = -1;
    for (int i = static_cast<int>(storlekssteg().size()) - 1; i >= 0; --i)
        if (Sökare::storlek(i) == static_cast<float>(val.storlek)) {
            vald = i;
            break;
        }
    if (vald < 0 || sök.vid(vald).h <= val.pitch) return;
    const int i = sök.senast([&](const Mått& m) { return m.h <= val.pitch; });
    val.minsta = val.minsta || i < 0;
    val.storlek = Sökare::storlek(i < 0 ? 0 : std::min(i, vald));
}

// The seat column of the start list at size s: its left edge half the widest
// seat text (with a blank) right of the numbers' column, as the list has it, but
// never so near that a seat text centred under "Bord" would touch the numbers,
// which are centred on the width of "Par": at least 50 twips after "Par" for the
// part of the widest seat text that stands out left of "Bord".
struct Bordskolumn {
    double left = 0;        // from the numbers' column
    double V = 0;           // the widest seat text with its blank
    double platsbredd = 0;  // the widest seat text
    double parbredd = 0;    // "Par" in bold
};

Bordskolumn bordskolumn(const platform::Textmätare& m, const std::string& plats, double s) {
    const platform::Typsnitt fet{"Verdana", s, true, false}, vanlig{"Verdana", s, false, false};
    Bordskolumn b;
    b.V = m.mät(plats + " ", vanlig).bredd;
    b.platsbredd = m.mät(plats, vanlig).bredd;
    b.parbredd = m.mät("Par", fet).bredd;
    const double bord = m.mät("Bord", vanlig).bredd;
    b.left = std::max(b.V / 2, b.parbredd + 50 + std::max(0.0, (b.platsbredd - bord) / 2));
    return b;
}

}  // namespace

// ---- The arrays ------------------------------------------------------------------------

Etiketter::Etiketter(const platform::Textmätare& m) : mätare(m) {
    for (int k = 0; k < Antal_kolumner; ++k) {
        k_[static_cast<std::size_t>(k)].resize(Mätrad + 1);
        for (Cell& c : k_[static_cast<std::size_t>(k)]) {
            c.font.fet = fet_kolumn[static_cast<std::size_t>(k)];
            c.centrerad = centrerad_kolumn[static_cast<std::size_t>(k)];
        }
    }
    // The header captions the window is made with.
    cell(Poäng, 0).text = platform::w("Poäng");
    cell(Procent, 0).text = "Procent";
    cell(Namn, 0).text = "Namn";
}

Cell& Etiketter::cell(Kolumn k, int item) {
    if (k < 0 || k >= Antal_kolumner || item < 0 || item > Mätrad) throw Körfel(platform::Fel_index);
    return k_[static_cast<std::size_t>(k)][static_cast<std::size_t>(item)];
}

const Cell& Etiketter::cell(Kolumn k, int item) const {
    if (k < 0 || k >= Antal_kolumner || item < 0 || item > Mätrad) throw Körfel(platform::Fel_index);
    return k_[static_cast<std::size_t>(k)][static_cast<std::size_t>(item)];
}

void Etiketter::text(Kolumn k, int item, std::string t) {
    Cell& c = cell(k, item);
    if (c.text == t) return;
    c.text = std::move(t);
    c.mätt = false;
}

void Etiketter::storlek(Kolumn k, int item, double punkter) {
    if (!(punkter > 0)) throw Körfel(platform::Fel_ogiltigt_värde);
    Cell& c = cell(k, item);
    if (c.font.storlek == punkter) return;
    c.font.storlek = punkter;
    c.mätt = false;
}

void Etiketter::fet(Kolumn k, int item, bool f) {
    Cell& c = cell(k, item);
    if (c.font.fet == f) return;
    c.font.fet = f;
    c.mätt = false;
}

const platform::Textmått& Etiketter::mät(const Cell& c) const {
    if (!c.mätt) {
        c.mått = mätare.mät(c.text, c.font);
        c.mätt = true;
    }
    return c.mått;
}

double Etiketter::bredd(Kolumn k, int item) const { return mät(cell(k, item)).bredd; }
double Etiketter::höjd(Kolumn k, int item) const { return mät(cell(k, item)).höjd; }

void Etiketter::återställ() {
    for (int k = 0; k < Antal_kolumner; ++k)
        for (Cell& c : k_[static_cast<std::size_t>(k)]) {
            c.synlig = false;
            c.färg = Textfärg;
            c.centrerad = centrerad_kolumn[static_cast<std::size_t>(k)];
            if (c.font.namn != "Verdana" || c.font.fet != fet_kolumn[static_cast<std::size_t>(k)] ||
                c.font.kursiv) {
                c.font.namn = "Verdana";
                c.font.fet = fet_kolumn[static_cast<std::size_t>(k)];
                c.font.kursiv = false;
                c.mätt = false;
            }
        }
}

const std::vector<float>& storlekssteg() {
    static const std::vector<float> steg = [] {
        std::vector<float> v;
        float s = 1.0f;
        for (;;) {
            s = static_cast<float>(static_cast<double>(s) + 0.1);
            if (s > layout::Största_teckenstorlek) break;
            v.push_back(s);
        }
        return v;
    }();
    return steg;
}

std::string namntext(const Data& d, int i) {
    const Parpost& p = d.Partabell[i];
    const int16 typ = d.tävlingsfil.Tävlingstyp;
    if (typ == 4 || typ == 6) return p.Förnamn1 + " " + p.Efternamn1;
    return p.Förnamn1 + " " + p.Efternamn1 + " - " + p.Förnamn2 + " " + p.Efternamn2;
}

// ---- The start list --------------------------------------------------------------------

Startlista_ut bygg_startlista(Etiketter& e, const Data& d, const Startlista_in& in,
                              const layout::Stegvakt& vakt) {
    Startlista_ut ut;
    const Tävlingsfil& t = d.tävlingsfil;
    const bool individuell = t.Tävlingstyp == 4 || t.Tävlingstyp == 6;
    const int n = in.n;

    // Step 1: the list area. While players may register, the list ends above the
    // registration's prompt lines: above the line of text_val stand text_rad and
    // Text_hjälp, which cover what lies under them.
    const double under_rubrik = in.Headertxt_top + in.Headertxt_höjd;
    const double T = under_rubrik - 50;
    const double B = in.tilldelning ? in.Frame_bordsplacering_top
                                    : (in.Auto_Namn == 0 ? in.footer_top : std::min(in.text_val_top, in.text_rad_top));
    const double L = hela(B - under_rubrik);
    const double E = in.E;
    ut.T = T;
    ut.L = L;

    // Step 2: the widest seat text and the widest name text.
    std::string bredaste_plats, bredaste_namn;
    double plats_bredd = 0, namn_bredd = 0;
    vakt([&] {
        e.storlek(Placering, 0, Referensstorlek);
        e.storlek(Namn, 0, Referensstorlek);
    });
    const int rader = std::min(n, Sista_rad);
    if (n > Sista_rad) vakt([] { throw Körfel(platform::Fel_index); });
    for (int i = 1; i <= rader; ++i) {
        if (in.tilldelning)
            vakt([&] {
                e.text(Placering, 0, in.bordsplats(i));
                if (e.bredd(Placering, 0) > plats_bredd) {
                    plats_bredd = e.bredd(Placering, 0);
                    bredaste_plats = e.cell(Placering, 0).text;
                }
            });
        vakt([&] {
            e.text(Namn, 0, namntext(d, i));
            if (e.bredd(Namn, 0) > namn_bredd) {
                namn_bredd = e.bredd(Namn, 0);
                bredaste_namn = e.cell(Namn, 0).text;
            }
        });
    }

    // Step 3: the measuring text.
    e.text(Namn, 0, "Par" + (in.tilldelning ? bredaste_plats : std::string()) + bredaste_namn);
    e.fet(Namn, 0, true);
    e.cell(Namn, 0).left = 0;

    // Step 4: the font fit. With a table assignment the row is wider than its
    // measuring text by the room around the seat column (see bordskolumn), which
    // the width tests count too, so that a row keeps within its list column.
    Sökare sök(
        in.sökning,
        [&](float s) {
            e.storlek(Namn, 0, s);
            double w = e.bredd(Namn, 0);
            if (in.tilldelning) {
                const Bordskolumn b = bordskolumn(e.mätare, bredaste_plats, s);
                w += std::max(0.0, b.left + b.V + 100 - (b.parbredd + b.platsbredd));
            }
            return Mått{w, e.höjd(Namn, 0)};
        },
        E);
    Storleksval val;
    const int i1 = sök.senast([&](const Mått& m) { return m.W < E && n * m.h < L; });
    const int i2 = sök.senast([&](const Mått& m) { return m.W < E / 2; });
    const int i3 = sök.senast([&](const Mått& m) { return m.W < E / 3; });
    const int i4 = sök.senast([&](const Mått& m) { return m.W < E / 4; });
    // R comes with the two-column size; without one, from the smallest size.
    val.R = rader_per_kolumn(L, sök.vid(i2 < 0 ? 0 : i2).h);
    if (val.R < 1) val.R = 1;
    if (val.R % 2 != 0) ++val.R;
    auto välj = [&](int kolumner, int i) {
        val.kolumner = kolumner;
        val.minsta = i < 0;
        val.storlek = Sökare::storlek(i < 0 ? 0 : i);
    };
    if (n <= val.R) {
        välj(1, i1);
        val.pitch = L / (n + 1);
    } else {
        val.pitch = L / (val.R + 1);
        if (n <= 2 * val.R) välj(2, i2);
        else if (n <= 3 * val.R) välj(3, i3);
        else välj(4, i4);
    }
    alla_i_fyra_kolumner(val, n, L, sök, E);
    rad_inom_pitch(val, sök);
    ut.val = val;
    const double S = val.storlek;
    const int C = val.kolumner, R = val.R;
    const double P = val.pitch;
    auto X = [&](int k) { return (k - 1) * in.W / C; };

    // Step 5.
    e.text(Namn, 0, "");

    // Step 6: the header row. The numbers are centred on the width of "Par" also
    // in the individual forms, whose header is empty, so that they neither run
    // off the left edge nor into the names.
    vakt([&] {
        e.text(Placering, 0, individuell ? "" : "Par");
        e.visa(Placering, 0, true);
        e.cell(Placering, 0).top = T;
        e.storlek(Placering, 0, S);
        e.cell(Placering, 0).left = 0;
    });
    const double parbredd = e.mätare.mät("Par", e.cell(Placering, 0).font).bredd;
    ut.Headertxt_top = in.header_top + in.header_höjd;
    ut.Antal_välkomna = static_cast<int16>(t.Antal_par - (t.Blindpar_nr != 0 ? 1 : 0));
    // UTF-8 here: the text is converted with w() once it is put together.
    if (in.tilldelning) {
        ut.Headertxt_färg = Grön;
        ut.Headertxt_text = individuell
                                ? "STARTLISTA Nu finns spelarenummer och bordsplacering till tävlingen!"
                                : "STARTLISTA Nu finns parnummer och bordsplacering till tävlingen!";
    } else {
        ut.Headertxt_text = "Det är nu " + std::to_string(ut.Antal_välkomna) +
                            (individuell ? " spelare" : " par") + " som hälsas välkomna till tävlingen på ";
    }
    ut.Headertxt_text = platform::w(ut.Headertxt_text);
    if (!in.tilldelning) ut.Headertxt_text += in.Klubb;
    vakt([&] {
        if (in.tilldelning) {
            e.visa(Placering2, 0, true);
            e.cell(Placering2, 0).top = T;
            e.storlek(Placering2, 0, S);
            e.text(Placering2, 0, bredaste_plats + " ");
            const Bordskolumn b = bordskolumn(e.mätare, bredaste_plats, S);
            e.cell(Placering2, 0).left = e.cell(Placering, 0).left + b.left;
            e.cell(Namn, 0).left = e.cell(Placering2, 0).left + e.bredd(Placering2, 0) + 100;
            e.text(Placering2, 0, "Bord");
        } else {
            e.cell(Namn, 0).left = parbredd + 50;
        }
    });
    vakt([&] {
        e.visa(Namn, 0, true);
        e.text(Namn, 0, "Namn");
        e.storlek(Namn, 0, S);
        e.cell(Namn, 0).top = T;
    });
    for (int k = 2; k <= C; ++k) {
        const int h = kopia(k);
        vakt([&] {
            e.visa(Placering, h, true);
            e.cell(Placering, h).left = X(k);
            e.cell(Placering, h).top = T;
            e.storlek(Placering, h, S);
            e.text(Placering, h, e.cell(Placering, 0).text);
        });
        if (in.tilldelning)
            vakt([&] {
                e.visa(Placering2, h, true);
                e.cell(Placering2, h).top = T;
                e.storlek(Placering2, h, S);
                e.text(Placering2, h, "Bord");
                e.cell(Placering2, h).left = X(k) + e.cell(Placering2, 0).left;
            });
        vakt([&] {
            e.visa(Namn, h, true);
            e.cell(Namn, h).top = T;
            e.text(Namn, h, "Namn");
            e.storlek(Namn, h, S);
            e.cell(Namn, h).left = X(k) + e.cell(Namn, 0).left;
        });
    }

    // The rows.
    bool klocka_startad = in.Klockläge != 0;
    for (int i = 1; i <= rader; ++i) {
        const int k = i <= R ? 1 : i <= 2 * R ? 2 : i <= 3 * R ? 3 : 4;
        const int j = i - (k - 1) * R;
        const double top = T + j * P;
        const int h = k == 1 ? 0 : kopia(k);
        vakt([&] {
            e.visa(Placering, i, true);
            e.storlek(Placering, i, S);
            e.text(Placering, i, std::to_string(i));
            e.cell(Placering, i).top = top;
            e.cell(Placering, i).left = X(k) + (parbredd - e.bredd(Placering, i)) / 2;
        });
        if (in.tilldelning) {
            ut.Frame_bordsplacering_synlig = true;
            vakt([&] {
                e.visa(Placering2, i, true);
                e.storlek(Placering2, i, S);
                e.cell(Placering2, i).top = top;
                e.text(Placering2, i, in.bordsplats(i));
                e.cell(Placering2, i).left =
                    e.cell(Placering2, h).left + (e.bredd(Placering2, h) - e.bredd(Placering2, i)) / 2;
            });
        }
        vakt([&] {
            e.visa(Namn, i, true);
            e.storlek(Namn, i, S);
            e.cell(Namn, i).left = e.cell(Namn, h).left;
            e.cell(Namn, i).top = top;
        });
        if (i != t.Blindpar_nr) {
            vakt([&] { e.text(Namn, i, namntext(d, i)); });
            if (in.tilldelning && in.Auto_Starttimer == 1 && !klocka_startad && in.Tid_Starttid > 0) {
                ut.starta_klockan = true;
                klocka_startad = true;
            }
        } else {
            for (Kolumn c : {Placering, Placering2, Namn}) e.cell(c, i).färg = Blindfärg;
            e.text(Namn, i, "Blindpar");
        }
    }
    return ut;
}

// ---- The result page -------------------------------------------------------------------

namespace {

// The handicap mode the page shows: modes outside 0..3 show no handicap.
int16 visat_hcp_läge(const Data& d) {
    const int16 h = d.tävlingsfil.Hcp_läge;
    return h >= 0 && h <= 3 ? h : 0;
}

bool individuell_form(const Data& d) {
    return d.tävlingsfil.Tävlingstyp == 4 || d.tävlingsfil.Tävlingstyp == 6;
}

// The handicap texts of participant p; `andra` stays unset where the second
// handicap cell stays hidden (form 4 in modes 1 and 2).
struct Hcptexter {
    std::string första;
    std::optional<std::string> andra;
};

Hcptexter hcptexter(const Data& d, int p, int16 läge) {
    const Parpost& pp = d.Partabell[p];
    Hcptexter h;
    if (läge == 1 || läge == 2) {
        h.första = heltal_form(pp.Totalhcp);
        if (d.tävlingsfil.Tävlingstyp != 4)
            h.andra = "(" + heltal_form(pp.Hcp1) + "/" + heltal_form(pp.Hcp2) + ")";
    } else if (läge == 3) {
        const bool individuell = individuell_form(d);
        const double hc = individuell ? pp.Hcpfsb1 : (pp.Hcpfsb1 + pp.Hcpfsb2) / 2;
        h.första = en_decimal_form((hc - d.tävlingsfil.Snitthcp) * d.Medelpoäng / 100);
        std::string a = en_decimal_form(hc);
        if (!individuell) a += " (" + en_decimal_form(pp.Hcpfsb1) + "/" + en_decimal_form(pp.Hcpfsb2) + ")";
        h.andra = a;
    }
    return h;
}

}  // namespace

std::string resultatrubrik(const Data& d, bool utan_hcp, int16 K, int16 T, const std::string& Guide_Brickor) {
    const Tävlingsfil& t = d.tävlingsfil;
    const int16 läge = visat_hcp_läge(d);
    const int B = t.Brickor_klara;
    const std::string S = platform::text_tal(t.Snitthcp);
    bool alla = false;
    if (B != 0) {
        try {
            alla = B == platform::strikt_double(Guide_Brickor);
        } catch (const Körfel&) {
            alla = false;  // not a number: boards are still outstanding
        }
    }
    std::string P;
    if (T == 0) {
        P = B == 0 ? "0" : "";
    } else {
        P = fri_decimal_form(static_cast<double>(K) / T * 100);
        if (!P.empty() && P.back() == ',') P.pop_back();
    }
    const std::string Ks = std::to_string(K), Ts = std::to_string(T), Bs = std::to_string(B);
    const std::string T1 = Ks + " av " + Ts + "   " + P + "%";
    const std::string T2 = " - Resultat klara " + Ks + " av " + Ts + " (" + P + "%)";
    // Which column of the header table: no handicap, federation handicap,
    // handicap points or percent, or ranked without handicap.
    enum { Ingen, Fsb, Poäng_procent, Utan } fall;
    if (läge == 0) fall = Ingen;
    else if (utan_hcp) fall = Utan;
    else if (läge == 3) fall = Fsb;
    else fall = Poäng_procent;
    const std::string början = fall == Ingen ? "Resultat"
                               : fall == Utan ? "Resultat utan handikapp"
                                              : "Resultat med handikapp";
    std::string r;
    if (B != 0 && !alla) {
        r = början + ".   Antal brickor klara:" + Bs;
        r += fall == Fsb ? " Snitthcp:" + S : "      (" + T1 + ")";
    } else if (alla) {
        if (fall == Ingen) r = "Resultat. Alla brickor klara.";
        else if (fall == Fsb) r = början + " Alla brickor klara. " + " Snitthcp:" + S;
        else r = början + " Alla brickor klara.";
    } else {
        r = (fall == Ingen ? "Resultat." : början) + T2;
        if (fall == Fsb) r += " Snitthcp:" + S;
    }
    return r;
}

void visa_spalt(Etiketter& e, const Spaltinställning& s, int16 c, int16 m) {
    if (m < 2 || m > 4 || c < 2 || c > m) throw Körfel(platform::Fel_index);
    const double x = static_cast<float>(static_cast<float>(s.L / m) * (c - 1));
    const int j = kopia(c);
    const bool hcp = !s.utan_hcp && s.Hcp_läge != 0;
    for (Kolumn k : {Handicap1, Handicap2}) {
        if (!hcp) {
            e.visa(k, j, false);
            continue;
        }
        e.visa(k, j, true);
        e.storlek(k, j, e.cell(k, 0).font.storlek);
        e.fet(k, j, e.cell(k, 0).font.fet);
        e.cell(k, j).top = e.cell(k, 0).top;
        e.text(k, j, "Hcp");
    }
    for (int k = 0; k < Antal_kolumner; ++k)
        e.cell(static_cast<Kolumn>(k), j).left = x + e.cell(static_cast<Kolumn>(k), 0).left;
    const std::pair<Kolumn, const char*> rubriker[] = {  // UTF-8: converted with w() below
        {Placering, "Plac"}, {Poäng, "Poäng"}, {Procent, "Procent"}, {Namn, "Namn"}, {Placering2, "Plac"}};
    for (auto [k, rubrik] : rubriker) {
        if (k == Placering2 && s.Hcp_läge <= 0) continue;
        e.visa(k, j, true);
        e.storlek(k, j, e.cell(k, 0).font.storlek);
        e.fet(k, j, e.cell(k, 0).font.fet);
        e.cell(k, j).top = e.cell(k, 0).top;
        e.text(k, j, platform::w(rubrik));
    }
}

Resultatsida_ut bygg_resultatsida(Etiketter& e, const Data& d, const Resultatsida_in& in,
                                  Spaltinställning& spalt, const layout::Stegvakt& vakt) {
    Resultatsida_ut ut;
    const Tävlingsfil& t = d.tävlingsfil;
    const int16 läge = visat_hcp_läge(d);
    const bool hcp_kolumner = läge > 0 && !in.utan_hcp;
    const int n = in.n;
    const int blind = t.Blindpar_nr;

    // Step 2: the list area.
    const double topp = in.Headertxt_top + in.Headertxt_höjd;
    const double H = hela(in.footer_top - topp);
    ut.topp = topp;
    ut.H = H;
    // Step 3.
    ut.Utan_hcp_synlig = läge > 0;

    // The ranking column and the cross-reference column of the second place.
    ut.k = in.utan_hcp || läge == 0 ? 2 : läge == 1 ? 5 : 8;
    const int kors = in.utan_hcp ? 11 : läge == 1 ? 5 : 8;

    // Step 4, the measure row: the widest text of each column, picked at one size.
    const Kolumn alla[] = {Placering, Placering2, Poäng, Procent, Namn, Handicap1, Handicap2};
    auto jämförd = [&](Kolumn k) {
        if (k == Placering2) return läge > 0;
        if (k == Handicap1 || k == Handicap2) return hcp_kolumner;
        return true;
    };
    std::array<std::string, Antal_kolumner> bredast;
    std::array<double, Antal_kolumner> bredd{};
    for (Kolumn k : alla) vakt([&] { e.storlek(k, Mätrad, Referensstorlek); });
    auto pröva = [&](Kolumn k, std::string text) {
        e.text(k, Mätrad, std::move(text));
        const double b = e.bredd(k, Mätrad);
        if (b > bredd[k]) {
            bredd[k] = b;
            bredast[k] = e.cell(k, Mätrad).text;
        }
    };
    const int rader = std::min(n, Sista_rad);
    if (n > Sista_rad) vakt([] { throw Körfel(platform::Fel_index); });
    vakt([&] {
        pröva(Placering, "Plac");
        pröva(Poäng, platform::w("Poäng"));
        pröva(Procent, "Procent");
        pröva(Namn, "Namn");
        if (läge >= 1) {
            pröva(Placering2, "Plac");
            if (hcp_kolumner) {
                pröva(Handicap1, "Hcp");
                pröva(Handicap2, "Hcp");
            }
        }
    });
    // The blind pair's row is never shown, so its texts do not widen the columns.
    for (int i = 1; i <= rader; ++i) {
        if (i == blind) continue;
        vakt([&] { pröva(Placering, std::to_string(i)); });
        vakt([&] {
            const Parpost& p = d.Partabell[i];
            pröva(Poäng, poäng_form(p.Poängkolumn[2]));
            pröva(Procent, p.Procenttext[2]);
        });
        vakt([&] { pröva(Namn, namntext(d, i)); });
        if (läge >= 1) {
            vakt([&] { pröva(Placering2, std::to_string(i)); });
            if (hcp_kolumner)
                vakt([&] {
                    const Hcptexter h = hcptexter(d, i, läge);
                    pröva(Handicap1, h.första);
                    if (h.andra) pröva(Handicap2, *h.andra);
                });
        }
    }
    for (Kolumn k : alla)
        if (jämförd(k)) vakt([&] { e.text(k, Mätrad, bredast[k]); });

    // Step 4.2: every item but the header row hidden.
    for (int k = 0; k < Antal_kolumner; ++k)
        for (int i = 1; i <= Mätrad; ++i) e.visa(static_cast<Kolumn>(k), i, false);

    // Step 5 (taken first, since the two balanced columns look at the rows): the
    // rows shown. The blind pair is left out by its number, wherever it ranks: a
    // participant without played boards can rank below it. The participant and
    // its position in the ranking column, by shown place.
    std::vector<std::pair<int, int>> visade;
    visade.emplace_back(0, 0);
    vakt([&] {
        for (int pos = 1; pos <= n && pos <= Max_position; ++pos) {
            const int p = d.Placeringstabell(ut.k, pos);
            if (blind != 0 && p == blind) continue;
            visade.emplace_back(p, pos);
        }
    });
    const int antal_visade = std::min(static_cast<int>(visade.size()) - 1, Sista_rad);

    // Step 4.3: the size search.
    const double E = in.E;
    auto sätt_storlekar = [&](float s) {
        e.storlek(Placering, Mätrad, s);
        e.storlek(Poäng, Mätrad, s);
        e.storlek(Namn, Mätrad, s);
        e.storlek(Procent, Mätrad, liten(s));
        if (läge > 0) e.storlek(Placering2, Mätrad, liten(s));
        if (hcp_kolumner) {
            e.storlek(Handicap1, Mätrad, liten(s));
            e.storlek(Handicap2, Mätrad, liten(s));
        }
    };
    auto mät = [&](float s) {
        sätt_storlekar(s);
        double x = e.bredd(Placering, Mätrad);
        if (läge > 0) x += 50 + e.bredd(Placering2, Mätrad);
        x += 50 + e.bredd(Poäng, Mätrad);
        x += 50 + e.bredd(Procent, Mätrad);
        x += 50 + e.bredd(Namn, Mätrad);
        if (hcp_kolumner) x += 50 + e.bredd(Handicap1, Mätrad) + 50 + e.bredd(Handicap2, Mätrad);
        return Mått{x, e.höjd(Namn, Mätrad)};
    };
    // Whether the rows of two list columns of R rows, at size s, keep clear of
    // one another: each row ends at least 25 twips (the gap between a row's own
    // cells) before the row beside it in column 2 begins, and no row passes the
    // span the columns divide (the small clock's left edge; the list picture
    // lies under the rows). The cells stand where the header row and the rows
    // below put them at that size.
    auto två_kolumner_fria = [&](float s, int R) {
        const platform::Typsnitt stor{"Verdana", s, true, false}, liten_f{"Verdana", liten(s), false, false};
        auto font = [&](Kolumn k) { return fet_kolumn[static_cast<std::size_t>(k)] ? stor : liten_f; };
        auto bredd = [&](Kolumn k, const std::string& t) { return e.mätare.mät(t, font(k)).bredd; };
        auto kol = [&](Kolumn k) { return jämförd(k) ? bredd(k, bredast[k]) : 0.0; };
        // The column places of the header row.
        std::array<double, 8> c{};
        const double plac = bredd(Placering, "Plac");
        c[Placering + 1] = plac / 2;
        double poäng_left = plac + 25, p2_left = 0;
        if (läge != 0) {
            p2_left = kol(Placering) + 25;
            c[Placering2 + 1] = p2_left + kol(Placering2) / 2;
            poäng_left = p2_left + kol(Placering2) + 25;
        }
        c[Poäng + 1] = poäng_left + kol(Poäng) / 2;
        const double procent_left = poäng_left + kol(Poäng) + 25;
        c[Procent + 1] = procent_left + kol(Procent) / 2;
        const double namn_left = procent_left + kol(Procent) + 25;
        const double v1 = namn_left + kol(Namn) + 25;
        c[Handicap1 + 1] = v1 + kol(Handicap1) / 2;
        c[Handicap2 + 1] = v1 + kol(Handicap1) + 25 + kol(Handicap2) / 2;
        struct Spann {
            double vänster = 1e300, höger = -1e300;
            void lägg(double l, double r) {
                vänster = std::min(vänster, l);
                höger = std::max(höger, r);
            }
        };
        auto centrerad = [&](Spann& sp, Kolumn k, const std::string& t) {
            const double b = bredd(k, t);
            sp.lägg(c[k + 1] - b / 2, c[k + 1] + b / 2);
        };
        auto rad = [&](int i) {
            Spann sp;
            const auto [p, pos] = visade[static_cast<std::size_t>(i)];
            const Parpost& pp = d.Partabell[p];
            centrerad(sp, Placering, std::to_string(i));
            if (läge > 0) centrerad(sp, Placering2, std::to_string(d.Placeringskorsreferens(kors, pos)));
            centrerad(sp, Poäng, poäng_form(pp.Poängkolumn[static_cast<std::size_t>(ut.k)]));
            centrerad(sp, Procent, pp.Procenttext[static_cast<std::size_t>(ut.k)]);
            sp.lägg(namn_left, namn_left + bredd(Namn, namntext(d, p)));
            if (hcp_kolumner) {
                const Hcptexter h = hcptexter(d, p, läge);
                centrerad(sp, Handicap1, h.första);
                if (h.andra) centrerad(sp, Handicap2, *h.andra);
            }
            return sp;
        };
        const double x2 = hela(in.L / 2), spann = in.L;
        try {
            // The header row and its copy over column 2.
            Spann rubrik;
            rubrik.lägg(0, plac);
            if (läge != 0) rubrik.lägg(p2_left, p2_left + bredd(Placering2, "Plac"));
            rubrik.lägg(poäng_left, poäng_left + bredd(Poäng, platform::w("Poäng")));
            rubrik.lägg(procent_left, procent_left + bredd(Procent, "Procent"));
            rubrik.lägg(namn_left, namn_left + bredd(Namn, "Namn"));
            if (hcp_kolumner)
                for (Kolumn k : {Handicap1, Handicap2}) centrerad(rubrik, k, "Hcp");
            const double xh = static_cast<float>(static_cast<float>(in.L / 2));
            if (rubrik.höger + 25 > xh + rubrik.vänster || xh + rubrik.höger > spann) return false;
            for (int j = 1; j <= R && j <= antal_visade; ++j) {
                const Spann a = rad(j);
                if (a.höger > spann) return false;
                if (j + R > antal_visade) continue;
                const Spann b = rad(j + R);
                if (a.höger + 25 > x2 + b.vänster || x2 + b.höger > spann) return false;
            }
        } catch (const Körfel&) {
            // A row that cannot be read shows nothing to run into.
        }
        return true;
    };
    Sökare sök(in.sökning, mät, E);
    const int i1 = sök.senast([&](const Mått& m) { return n * m.h < H && m.W < E; });
    const int i2 = sök.senast([&](const Mått& m) { return n * m.h / 2 < H && m.W < E / 2; });
    const int i3 = sök.senast([&](const Mått& m) { return n * m.h / 3 < H && m.W < E / 3; });
    const int i4 = sök.senast([&](const Mått& m) { return n * m.h / 4 < H && m.W < E / 4; });

    // Step 4.4: the column choice. R comes with the two-column size; without
    // one, from the smallest size.
    Storleksval val;
    val.R = rader_per_kolumn(H, sök.vid(i2 < 0 ? 0 : i2).h);
    if (val.R < 1) val.R = 1;
    if (val.R % 2 != 0) ++val.R;
    auto välj = [&](int kolumner, int i) {
        val.kolumner = kolumner;
        val.minsta = i < 0;
        val.storlek = Sökare::storlek(i < 0 ? 0 : i);
    };
    val.pitch = H / (n + 1);
    if (n <= val.R) {
        välj(1, i1);
    } else {
        val.pitch = H / (val.R + 1);
        if (n <= 2 * val.R) {
            välj(2, i2);
            if (n / 2.0 < val.R) {
                // Two balanced columns take the largest size whose rows fit by
                // height. Where at that size a row would run into the row beside
                // it in column 2, or past the span the columns divide, the size
                // is the largest below it at which no row does.
                val.R = (n + 1) / 2;
                const int i2h = sök.senast([&](const Mått& m) { return n / 2.0 < H / m.h - 1; });
                int i = i2h;
                if (i >= 0 && !två_kolumner_fria(Sökare::storlek(i), val.R))
                    i = sök.senast_index([&](int j) { return j <= i2h && två_kolumner_fria(Sökare::storlek(j), val.R); });
                välj(2, i);
                val.pitch = H / (val.R + 1);
            }
        } else if (n <= 3 * val.R) {
            välj(3, i3);
        } else {
            välj(4, i4);
        }
    }
    alla_i_fyra_kolumner(val, n, H, sök, E);
    rad_inom_pitch(val, sök);
    ut.val = val;
    const float s = static_cast<float>(val.storlek);
    const double pitch = val.pitch;
    const int C = val.kolumner, R = val.R;

    // Step 4.5: the chosen fonts; the measure row gives the column widths.
    vakt([&] {
        e.storlek(Placering, Mätrad, s);
        e.storlek(Poäng, Mätrad, s);
        e.storlek(Namn, Mätrad, s);
        for (Kolumn k : {Placering2, Procent, Handicap1, Handicap2}) e.storlek(k, Mätrad, liten(s));
    });
    const double off = e.höjd(Placering, Mätrad) / 2 - e.höjd(Placering2, Mätrad) / 2;
    ut.off = off;

    ut.Antal_visade = static_cast<int16>(antal_visade);

    // Step 6: the fonts and captions of every row.
    auto rad_fonter = [&](int i) {
        e.storlek(Placering, i, s);
        e.storlek(Poäng, i, s);
        e.storlek(Namn, i, s);
        e.storlek(Procent, i, liten(s));
        for (Kolumn k : {Placering2, Handicap1, Handicap2}) e.storlek(k, i, liten(s));
        for (Kolumn k : {Placering, Poäng, Procent, Namn}) e.visa(k, i, true);
        if (läge > 0) e.visa(Placering2, i, true);
    };

    // The header row.
    auto& c = ut.centrum;
    vakt([&] { rad_fonter(0); });
    vakt([&] {
        e.text(Placering, 0, "Plac");
        if (läge > 0) e.text(Placering2, 0, "Plac");
        e.cell(Placering, 0).top = topp;
        e.cell(Placering, 0).left = 0;
        c[Placering + 1] = e.bredd(Placering, 0) / 2;
    });
    vakt([&] {
        Cell& poäng = e.cell(Poäng, 0);
        if (läge == 0) {
            poäng.left = e.cell(Placering, 0).left + e.bredd(Placering, 0) + 25;
        } else {
            Cell& p2 = e.cell(Placering2, 0);
            p2.top = topp + off;
            p2.left = e.bredd(Placering, Mätrad) + 25;
            c[Placering2 + 1] = p2.left + e.bredd(Placering2, Mätrad) / 2;
            poäng.left = p2.left + e.bredd(Placering2, Mätrad) + 25;
        }
        poäng.top = topp;
        c[Poäng + 1] = poäng.left + e.bredd(Poäng, Mätrad) / 2;
    });
    vakt([&] {
        Cell& procent = e.cell(Procent, 0);
        procent.top = topp + off;
        procent.left = e.cell(Poäng, 0).left + e.bredd(Poäng, Mätrad) + 25;
        c[Procent + 1] = procent.left + e.bredd(Procent, Mätrad) / 2;
        Cell& namn = e.cell(Namn, 0);
        namn.top = topp;
        namn.left = procent.left + e.bredd(Procent, Mätrad) + 25;
    });
    if (hcp_kolumner)
        vakt([&] {
            const double v1 = e.cell(Namn, 0).left + e.bredd(Namn, Mätrad) + 25;
            c[Handicap1 + 1] = v1 + e.bredd(Handicap1, Mätrad) / 2;
            const double v2 = v1 + e.bredd(Handicap1, Mätrad) + 25;
            c[Handicap2 + 1] = v2 + e.bredd(Handicap2, Mätrad) / 2;
            for (Kolumn k : {Handicap1, Handicap2}) {
                e.visa(k, 0, true);
                e.cell(k, 0).top = topp + off;
                e.text(k, 0, "Hcp");
                e.cell(k, 0).left = c[k + 1] - e.bredd(k, 0) / 2;
            }
        });
    spalt = Spaltinställning{in.L, läge, in.utan_hcp};
    for (int kol = 2; kol <= C; ++kol) {
        if (in.visa_spalt) in.visa_spalt(static_cast<int16>(kol), static_cast<int16>(C));
        else vakt([&] { visa_spalt(e, spalt, static_cast<int16>(kol), static_cast<int16>(C)); });
    }

    // The ranked rows.
    const double L = in.L;
    for (int i = 1; i <= antal_visade; ++i) {
        const auto [p, pos] = visade[static_cast<std::size_t>(i)];
        // The list column and the row in it.
        double x = 0;
        int rad = i;
        if (C >= 2 && i > R) {
            int kol = i <= 2 * R ? 2 : i <= 3 * R ? 3 : 4;
            if (kol > C) kol = C;
            rad = i - (kol - 1) * R;
            if (C == 2) x = hela(L / 2);
            else if (C == 3) x = (kol - 1) * hela(L / 3);
            else x = kol == 4 ? hela(L / 4 * 3) : (kol - 1) * hela(L / 4);
        }
        // The row stands on its line as the header row does: the big cells at the
        // line, the small ones `off` lower.
        const double top = topp + rad * pitch;
        vakt([&] { rad_fonter(i); });
        auto centrera = [&](Kolumn k) {
            e.cell(k, i).left = x + c[k + 1] - e.bredd(k, i) / 2;
        };
        vakt([&] {
            e.text(Placering, i, std::to_string(i));
            e.cell(Placering, i).top = top;
            centrera(Placering);
        });
        if (läge > 0)
            vakt([&] {
                // The second place as the calculation gives it for the
                // participant's position in the ranking column.
                e.text(Placering2, i, std::to_string(d.Placeringskorsreferens(kors, pos)));
                e.cell(Placering2, i).top = top + off;
                centrera(Placering2);
            });
        vakt([&] {
            const Parpost& pp = d.Partabell[p];
            e.text(Poäng, i, poäng_form(pp.Poängkolumn[static_cast<std::size_t>(ut.k)]));
            e.cell(Poäng, i).top = top;
            centrera(Poäng);
            e.text(Procent, i, pp.Procenttext[static_cast<std::size_t>(ut.k)]);
            e.cell(Procent, i).top = top + off;
            centrera(Procent);
        });
        vakt([&] {
            e.text(Namn, i, namntext(d, p));
            e.cell(Namn, i).top = top;
            e.cell(Namn, i).left = e.cell(Namn, 0).left + x;
        });
        if (hcp_kolumner)
            vakt([&] {
                const Hcptexter h = hcptexter(d, p, läge);
                e.text(Handicap1, i, h.första);
                e.visa(Handicap1, i, true);
                e.cell(Handicap1, i).top = top + off;
                centrera(Handicap1);
                if (h.andra) {
                    e.text(Handicap2, i, *h.andra);
                    e.visa(Handicap2, i, true);
                    e.cell(Handicap2, i).top = top + off;
                    centrera(Handicap2);
                }
            });
    }

    // Step 7 and the header line.
    ut.Headertxt_top = in.header_top + in.header_höjd - 20;
    ut.Headertxt_text = resultatrubrik(d, in.utan_hcp, in.Resultat_klara, in.Resultat_totalt, in.Guide_Brickor);
    ut.Utan_hcp_aktiv = läge != 0;
    return ut;
}

}  // namespace skärm
