// The standings calculation. One pass (`Beräkning`) holds every value that lives
// only for the pass; the results go into the competition record and the rank
// tables of Data.
#include "results/calculation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "results/imp_scale.h"
#include "results/team_matches.h"

using platform::avrunda;
using platform::tal;

namespace {

const std::string kProc = platform::w("Data-Räkna_Ut_Resultat");
constexpr double kPuff = 1e-12;  // sends a row score that lies exactly halfway upwards

bool räknas(int typ) { return typ >= 3 && typ <= 7; }

// The nearest whole number, halves to even: what std::nearbyint gives in the
// default rounding mode (which the program keeps), without a library call.
// Adding 2^52 to the size leaves no fraction, rounded as nearbyint would; the
// rounding is the same on both sides of zero, so the sign is put back after.
constexpr double kHeltalsgräns = 4503599627370496.0;  // 2^52: every double from here on is whole
inline double närmaste_hel(double v) {
    const double a = std::fabs(v);
    if (!(a < kHeltalsgräns)) return v;
    return std::copysign((a + kHeltalsgräns) - kHeltalsgräns, v);
}

// A score text that is not a plain whole number, read the general way.
double poängtal_allmänt(std::string_view text, bool& hel, int& som_heltal) {
    const double v = tal(text);
    hel = std::fabs(v) < 1e9 && static_cast<double>(static_cast<int>(v)) == v;
    som_heltal = hel ? static_cast<int>(v) : 0;
    return v;
}

// A score text as a number (its leading number). Most scores are plain whole
// numbers such as "-420", read here directly; every other text goes the general way.
// `kanonisk` tells that the text is the number written the plain way (no sign
// but a minus, no leading zero, not "-0"), so that two such texts are equal
// exactly when their numbers are. `hel` tells that the number is whole and
// below a billion in size; it is then in `som_heltal` too (else that is 0).
double poängtal(std::string_view text, bool& kanonisk, bool& hel, int& som_heltal) {
    kanonisk = false;
    hel = true;
    som_heltal = 0;
    const std::size_t n = text.size();
    if (n == 0) return 0;  // as the general way reads an empty text
    // The sign taken without a branch: half of all scores are negative.
    const std::size_t i = static_cast<std::size_t>(text[0] == '-');
    if (n == i || n - i > 9) return poängtal_allmänt(text, hel, som_heltal);
    int v = 0;  // at most nine digits
    for (std::size_t j = i; j < n; ++j) {
        const char c = text[j];
        if (c < '0' || c > '9') return poängtal_allmänt(text, hel, som_heltal);
        v = v * 10 + (c - '0');
    }
    kanonisk = text[i] != '0' || (n == 1);
    const int tecken = -static_cast<int>(i);  // 0 or -1
    som_heltal = (v ^ tecken) - tecken;
    return static_cast<double>(som_heltal);
}
double poängtal(std::string_view text) {
    bool kanonisk, hel;
    int som_heltal;
    return poängtal(text, kanonisk, hel, som_heltal);
}

// Decimals from a text that should hold a whole number; anything else is read by
// its leading number and kept within what a double can show.
int decimaler(const std::string& text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';  // the usual text
    const double v = närmaste_hel(tal(text));
    if (!(v > 0)) return 0;
    return v > 15 ? 15 : static_cast<int>(v);
}

// A score difference as the whole number the comparisons use, halves to even,
// held inside the int range whatever the texts said.
int heltal(double v) {
    const double r = närmaste_hel(v);
    if (!(r > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min() + 1;
    if (!(r < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// The E/W view of an N/S score text, as the tie-break compares it.
std::string öv_vy(const std::string& score_ns) {
    std::string v;
    if (poängtal(score_ns) >= 0) {
        v.reserve(score_ns.size() + 1);
        v.push_back('-');
        v.append(score_ns);
    } else if (!score_ns.empty()) {
        v.assign(score_ns, 1);
    }
    if (v == "-0") v = "0";
    return v;
}

// One pair's score on one board for the tie-break.
struct Vy {
    bool spelat = false;
    std::string text;
    double värde = 0;
};

void sätt_vy(Vy& v, std::string text) {
    v.spelat = true;
    v.värde = poängtal(text);
    v.text = std::move(text);
}

// Tie-break points of p's view against q's view on one board.
int särskiljning(const Vy& p, const Vy& q) {
    if (!p.spelat || !q.spelat) return 1;
    if (p.värde > q.värde) return 2;
    if (p.text == q.text) return 1;
    return 0;
}

// The lists of one pass.
template <class T>
using Lista = std::pmr::vector<T>;

struct Beräkning {
    Data& d;
    Tävlingsfil& t;

    // Every list of the pass takes its memory from here and gives none back
    // before the pass ends: a club evening's lists fit in the pass's own
    // buffer, a larger competition's take a few blocks more.
    alignas(std::max_align_t) std::array<std::byte, 16 * 1024> förråd;  // not cleared
    std::pmr::monotonic_buffer_resource minne{förråd.data(), förråd.size()};
    template <class T>
    Lista<T> ny() {
        return Lista<T>(&minne);
    }

    // What the record holds, after the counts were checked against the tables.
    int brickor = 0;  // boards 1..brickor
    int rader = 0;    // rows 1..rader of a board
    int par = 0;      // pairs 1..par
    int återställ = 0;  // pair records 1..återställ are reset
    int dec_total = 1, dec_procent = 1;
    bool matchpoäng = true;
    bool individuell = false;
    int blind = 0;

    // Values of the pass.
    double Högsta_topp = 0;
    int Resultat_inmatade = 0;
    Lista<int> Resultat_på_bricka = ny<int>();  // boards 0..brickor
    Lista<bool> nådd = ny<bool>();              // boards the board loop reached
    double Senaste_topp_60 = 0;
    int M = 0;
    int Max_spelade = 0;
    bool blindrader = false;  // a row of type 8 (the blind pair's) on some board
    bool fel_parnummer_rapporterat = false;
    Parpost utanför;  // takes what rows give pair numbers outside the table

    // Score numbers of the rows of the board being scored; är_hel[r] tells that
    // ns[r] is a whole number below a billion, held in ns_hel[r] too.
    std::array<double, Max_rad + 1> ns{}, öv{};
    std::array<int, Max_rad + 1> typ{};
    std::array<bool, Max_rad + 1> är_hel{}, kanonisk{};
    std::array<int, Max_rad + 1> ns_hel{};
    // What a row of type 3 or 4 earns against the other rows of its type.
    std::array<double, Max_rad + 1> mot_typ_ns{}, mot_typ_öv{};
    std::array<int, Max_rad + 1> lista{};

    Beräkning(Data& data) : d(data), t(data.tävlingsfil) {}

    // The pair table's upper bound, taken once per pass (the pass never
    // re-creates the table): pp() checks a row's pair number against it
    // itself, and is called a few times for every row. Pairs 0..par_direkt-1
    // are those the pass resets anyway, already in the table's record of used
    // elements, so pp() reaches them directly through par_bas.
    int par_övre = -1;
    unsigned par_direkt = 0;
    Parpost* par_bas = nullptr;

    // Row r of a board's result rows 0..Max_rad, a table of fixed size: the
    // loops that use it keep r within 1..Max_rad (rader and sista never pass it).
    static Resultatrad& rad_i(Tävlingsbricka& br, int r) {
        return br.Rader.utan_kontroll(static_cast<std::size_t>(r));
    }
    // The same rows 0..Max_rad in a row, for the loops over rows 0..rader+2 of
    // boards 1..brickor: förbered_bricka hands those out through rad_i first
    // (the table's record of used rows), before any other step.
    static Resultatrad* rader_av(Tävlingsbricka& br) { return &br.Rader.utan_kontroll(0); }

    Parpost& pp(int nr) {
        if (static_cast<unsigned>(nr) < par_direkt) return par_bas[nr];
        return pp_övriga(nr);
    }
    [[gnu::noinline]] Parpost& pp_övriga(int nr) {
        if (nr >= 0 && nr <= par_övre) return d.Partabell.utan_kontroll(static_cast<std::size_t>(nr));
        if (!fel_parnummer_rapporterat) {
            fel_parnummer_rapporterat = true;
            d.rapportera(kProc, platform::Körfel(platform::Fel_index));
        }
        utanför = Parpost{};
        return utanför;
    }

    bool alla_klara() const { return t.Brickor_klara == brickor; }

    // ---- Limits -----------------------------------------------------------------
    // The counts of the record against what its tables hold: reported once, and
    // the pass keeps to the tables.
    void gränser() {
        bool utanför_tabell = false;
        brickor = std::max<int>(0, t.Antal_brickor);
        if (brickor > d.Bricktabell.övre()) {
            brickor = std::max(0, d.Bricktabell.övre());
            utanför_tabell = true;
        }
        rader = std::max<int>(0, t.Resultat_per_bricka);
        if (rader > Max_rad) {
            rader = Max_rad;
            utanför_tabell = true;
        }
        par = std::max<int>(0, t.Antal_par);
        if (par > d.Partabell.övre()) {
            par = std::max(0, d.Partabell.övre());
            utanför_tabell = true;
        }
        återställ = std::min(par + 2, std::max(0, d.Partabell.övre()));
        par_övre = d.Partabell.övre();
        if (återställ <= par_övre) {
            // The same elements återställ_par() takes through the table.
            d.Partabell.utan_kontroll(static_cast<std::size_t>(återställ));
            par_direkt = static_cast<unsigned>(återställ) + 1;
            par_bas = &d.Partabell.utan_kontroll(0);
        }
        if (utanför_tabell) d.rapportera(kProc, platform::Körfel(platform::Fel_index));

        dec_total = decimaler(t.Decimaler_total);
        dec_procent = decimaler(t.Decimaler_procent);
        // 10 ^ 0..15, each exact.
        static constexpr std::array<double, 16> tiopotens{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        skala_total = tiopotens[static_cast<std::size_t>(dec_total)];
        skala_procent = tiopotens[static_cast<std::size_t>(dec_procent)];
        skala_procent_hel = 1;
        for (int i = 0; i < std::min(dec_procent, 6); ++i) skala_procent_hel *= 10;
        individuell = t.Tävlingstyp == 4 || t.Tävlingstyp == 6;
        blind = t.Blindpar_nr;
        // A method that is not a number scores by matchpoints.
        if (t.Specialpoäng.size() == 1 && t.Specialpoäng[0] >= '0' && t.Specialpoäng[0] <= '9') {
            matchpoäng = t.Specialpoäng[0] == '1';  // the usual text
        } else {
            try {
                matchpoäng = platform::strikt_double(t.Specialpoäng) == 1;
            } catch (const platform::Körfel&) {
                matchpoäng = true;
            }
        }
        Resultat_på_bricka.assign(static_cast<std::size_t>(brickor) + 1, 0);
        nådd.assign(static_cast<std::size_t>(brickor) + 1, false);
        // The board loop takes no memory of its own, so it cannot stop halfway
        // with some boards not yet prepared.
        for (auto* g : {&g3, &g4}) g->reserve(Max_rad + 1);
        värden.reserve(Max_rad + 1);
    }

    // ---- Board preparation and the board loop -----------------------------------------
    // One pass over the boards: each board is prepared (its top, its row scores
    // cleared) and then scored while its rows are at hand. The scoring stops at
    // the first unfinished board unless the competition counts during play; the
    // boards after it are prepared all the same.
    void brickor_och_brickslinga() {
        t.Brickor_klara = 0;
        Högsta_topp = 0;
        Resultat_inmatade = 0;
        bool stoppad = false;
        vyer.assign((static_cast<std::size_t>(par) + 1) * (static_cast<std::size_t>(brickor) + 1), kEj_spelat);
        med_text.assign(static_cast<std::size_t>(par) + 1, false);
        vyer_klara = false;
        börja_summera_i_slingan();
        for (int b = 1; b <= brickor; ++b) {
            auto& br = d.Bricktabell[b];
            förbered_bricka(br);
            if (!stoppad && t.Räkna_under_tvl == 0 && br.Brickstatus != 1) stoppad = true;
            const bool summerad = !stoppad && poängsätt_bricka(b, br);
            if (summerar_i_slingan && !summerad) summera_bricka_i_slingan(br);
        }
        vyer_klara = !stoppad;
        summerat = summerar_i_slingan;
    }

    // Tells whether the board's rows were also summed (or the summing undone).
    bool poängsätt_bricka(int b, Tävlingsbricka& br) {
        nådd[b] = true;
        const Resultatrad* R = rader_av(br);
        for (int r = 1; r <= rader; ++r) {
            const auto& rad = R[r];
            if (!räknas(rad.Resultattyp)) continue;
            pp(rad.Par_NS).Resultat_räknade += 1;
            pp(rad.Par_ÖV).Resultat_räknade += 1;
            if (individuell) {
                pp(rad.Ind_NS).Resultat_räknade += 1;
                pp(rad.Ind_ÖV).Resultat_räknade += 1;
            }
            Resultat_på_bricka[b] += 1;
        }
        if (matchpoäng) return matchpoäng_bricka(b, br);
        imp_bricka(br);
        notera_vyer(b, br);
        return false;
    }

    void förbered_bricka(Tävlingsbricka& br) {
        if (br.Brickstatus == 1) t.Brickor_klara += 1;
        br.Topp = 0;
        const int rensa = std::min(rader + 2, Max_rad);
        rad_i(br, rensa);
        Resultatrad* R = rader_av(br);
        for (int r = 1; r <= rader; ++r) {
            const int ty = R[r].Resultattyp;
            if (räknas(ty)) {
                br.Topp += 2;
                Resultat_inmatade += 1;
            }
            if (ty == 8) blindrader = true;
        }
        if (br.Topp > 2) br.Topp -= 2;
        if (br.Topp > Högsta_topp) Högsta_topp = br.Topp;
        br.Topp_60 = br.Topp * 0.6;
        for (int r = 0; r <= rensa; ++r) {
            auto& rad = R[r];
            rad.Poäng_NS = rad.Poäng_ÖV = rad.Poäng2_NS = rad.Poäng2_ÖV = 0;
        }
    }

    void återställ_par() {
        for (int p = 1; p <= återställ; ++p) {
            auto& q = pp(p);
            q.Brickor_spelade = 0;
            q.Resultat_räknade = 0;
            q.Blindtillägg = 0;
            q.Poängkolumn.fill(0);
        }
    }

    void spelad(const Resultatrad& rad) {
        pp(rad.Par_NS).Brickor_spelade += 1;
        pp(rad.Par_ÖV).Brickor_spelade += 1;
        if (individuell) {
            pp(rad.Ind_NS).Brickor_spelade += 1;
            pp(rad.Ind_ÖV).Brickor_spelade += 1;
        }
    }

    // ---- Matchpoints ---------------------------------------------------------------------
    static void hel(Resultatrad& r, int diff) {
        if (diff > 0) {
            r.Poäng_NS += 2;
            r.Poäng2_NS += 2;
        } else if (diff == 0) {
            r.Poäng_NS += 1;
            r.Poäng_ÖV += 1;
            r.Poäng2_NS += 1;
            r.Poäng2_ÖV += 1;
        } else {
            r.Poäng_ÖV += 2;
            r.Poäng2_ÖV += 2;
        }
    }
    static void delad(Resultatrad& r, int d1, int d2) {
        if (d1 > 0) {
            r.Poäng_NS += 2;
            r.Poäng2_NS += 2;
        } else if (d1 == 0) {
            r.Poäng_NS += 1;
            r.Poäng2_NS += 1;
        }
        if (d2 == 0) {
            r.Poäng_ÖV += 1;
            r.Poäng2_ÖV += 1;
        } else if (d2 < 0) {
            r.Poäng_ÖV += 2;
            r.Poäng2_ÖV += 2;
        }
    }
    static void platt(Resultatrad& r) {
        r.Poäng_NS += 1;
        r.Poäng_ÖV += 1;
    }

    // The rows of one type on the board grouped by score: a comparison depends on
    // the two scores only, so each distinct score is compared once.
    struct Grupp {
        double värde;
        int antal;
        double ns = 0, öv = 0;  // what a row of this score earns against the whole type
    };
    Lista<Grupp> g3 = ny<Grupp>(), g4 = ny<Grupp>();
    Lista<double> värden = ny<double>();
    // The rows of types 3, 4 and 5 of the board being scored, in row order,
    // and the whole scores (ns_hel) of the rows of types 3 and 4.
    std::array<int, Max_rad + 1> rader3, rader4, rader5, hela3, hela4;  // filled before use

    void gruppera(Lista<Grupp>& g, int typ_, int sista) {
        värden.clear();
        for (int r = 1; r <= sista; ++r)
            if (typ[r] == typ_) värden.push_back(ns[r]);
        std::sort(värden.begin(), värden.end());
        g.clear();
        for (double v : värden) {
            if (!g.empty() && g.back().värde == v) ++g.back().antal;
            else g.push_back({v, 1});
        }
    }
    static const Grupp& grupp(const Lista<Grupp>& g, double v) {
        return *std::lower_bound(g.begin(), g.end(), v,
                                 [](const Grupp& a, double x) { return a.värde < x; });
    }
    static bool heltal_alla(const Lista<Grupp>& g) {
        for (const auto& x : g)
            if (!(närmaste_hel(x.värde) == x.värde && std::fabs(x.värde) < 1e9)) return false;
        return true;
    }

    // Full comparisons of each score with every row of its type, itself left out
    // (a row compared with itself would tie).
    static void matchpoäng_grupper(Lista<Grupp>& g) {
        if (heltal_alla(g)) {
            // Whole scores in ascending order: the lower ones are beaten, the higher win.
            int under = 0, totalt = 0;
            for (const auto& x : g) totalt += x.antal;
            for (auto& x : g) {
                const int över = totalt - under - x.antal;
                x.ns = 2.0 * under + (x.antal - 1);
                x.öv = 2.0 * över + (x.antal - 1);
                under += x.antal;
            }
            return;
        }
        for (auto& x : g) {
            x.ns = x.öv = 0;
            for (const auto& y : g) {
                const int diff = heltal(x.värde - y.värde);
                if (diff > 0) x.ns += 2.0 * y.antal;
                else if (diff < 0) x.öv += 2.0 * y.antal;
                else {
                    x.ns += y.antal;
                    x.öv += y.antal;
                }
            }
            x.ns -= 1;
            x.öv -= 1;
        }
    }

    void läs_poäng(Tävlingsbricka& br, int sista) {
        const Resultatrad* R = rader_av(br);  // only read here
        for (int r = 1; r <= sista; ++r) {
            const auto& rad = R[r];
            const int ty = rad.Resultattyp;
            typ[r] = ty;
            ns[r] = poängtal(rad.Score_NS, kanonisk[r], är_hel[r], ns_hel[r]);
            // The E/W score counts in split, percentage and fixed rows only.
            öv[r] = ty >= 5 && ty <= 7 ? poängtal(rad.Score_ÖV) : 0;
        }
    }

    // The matchpoints of every row of one type against the other rows of the
    // type, into mot_typ_ns and mot_typ_öv. Whole scores (nearly every board)
    // are counted pair by pair without branches: a row beats the lower ones and
    // ties with the equal ones, itself left out. Other scores go by groups.
    // The type's rows are radnr[0..antal), their whole scores v[0..antal)
    // where alla_hela; v has room for 16.
    void matchpoäng_typ(Lista<Grupp>& g, int typ_, int* v, const int* radnr, int antal, bool alla_hela) {
        if (antal == 0) return;
        if (!alla_hela) {
            gruppera(g, typ_, rader);
            matchpoäng_grupper(g);
            for (int i = 0; i < antal; ++i) {
                const int r = radnr[i];
                const Grupp& x = grupp(g, ns[r]);
                mot_typ_ns[r] = x.ns;
                mot_typ_öv[r] = x.öv;
            }
            return;
        }
        // Bridge scores are tens: their spread over a board is a few hundred
        // steps, and counting them in a table of steps is cheaper than comparing
        // every row with every other. A few rows (a club evening's tables) are
        // compared at once: the table could seldom pay for itself there.
        const long long spann = antal <= kFå_rader ? kMax_steg + 1 : stegspann(v, antal);
        if (spann <= kMax_steg && spann * 8 < static_cast<long long>(antal) * antal) {
            fyll_steg(v, antal, static_cast<int>(spann));
            int summa = 0;
            for (int k = 0; k < steg_antal; ++k) {
                under_steg[k] = summa;
                summa += antal_steg[k];
            }
            for (int i = 0; i < antal; ++i) {
                const int k = stegindex(v[i]);
                sätt_mot_typ(radnr[i], antal, under_steg[k], antal_steg[k]);
            }
            return;
        }
        // A row earns one more than a tie against a lower score and one less
        // against a higher one: the sign of the difference summed over the
        // other rows gives both directions.
        if (antal <= 8) jämför_alla<8>(v, antal);
        else if (antal <= kFå_rader) jämför_alla<kFå_rader>(v, antal);
        else jämför_parvis(v, antal);
        for (int i = 0; i < antal; ++i) {
            const int r = radnr[i];
            mot_typ_ns[r] = antal - 1 + tecken[i];
            mot_typ_öv[r] = antal - 1 - tecken[i];
        }
    }
    // Up to this many rows of a type are compared row with row at once.
    static constexpr int kFå_rader = 16;
    // The sum over the other rows of the sign of the difference to each.
    std::array<int, Max_rad + 1> tecken;  // filled before use

    // Every row against a list padded to L with the lowest int: each score,
    // below a billion in size, is above it, so the padding adds L - antal.
    template <int L>
    void jämför_alla(int* v, int antal) {
        for (int j = antal; j < L; ++j) v[j] = std::numeric_limits<int>::min();
        for (int i = 0; i < antal; ++i) {
            const int x = v[i];
            int summa = 0;
            for (int j = 0; j < L; ++j) summa += (x > v[j]) - (x < v[j]);
            tecken[i] = summa - (L - antal);
        }
    }
    // Each two rows compared once.
    void jämför_parvis(const int* v, int antal) {
        int* s = tecken.data();
        std::fill_n(s, antal, 0);
        for (int i = 0; i < antal; ++i) {
            const int x = v[i];
            int si = 0;
            for (int j = i + 1; j < antal; ++j) {
                const int d = (x > v[j]) - (x < v[j]);
                si += d;
                s[j] -= d;
            }
            s[i] += si;
        }
    }
    // A row with `under` lower scores and `lika` equal ones (itself among them)
    // among the `antal` rows of its type.
    void sätt_mot_typ(int r, int antal, int under, int lika) {
        const int över = antal - under - lika;
        mot_typ_ns[r] = 2.0 * under + (lika - 1);
        mot_typ_öv[r] = 2.0 * över + (lika - 1);
    }

    // The whole scores v[0..antal) counted by step: antal_steg[k] rows score
    // steg_minst + k * steglängd, for k below steg_antal.
    static constexpr int kMax_steg = 2048;
    std::array<int, kMax_steg> antal_steg, under_steg;  // filled before use
    std::array<double, kMax_steg> imp_steg;             // filled before use
    int steg_minst = 0, steglängd = 1, steg_antal = 0;

    // The number of steps the scores span, tens where they all are.
    long long stegspann(const int* v, int antal) {
        int minst = v[0], störst = v[0];
        bool tiotal = true;
        for (int j = 0; j < antal; ++j) {
            minst = std::min(minst, v[j]);
            störst = std::max(störst, v[j]);
            tiotal = tiotal && v[j] % 10 == 0;
        }
        steg_minst = minst;
        steglängd = tiotal ? 10 : 1;
        return (static_cast<long long>(störst) - minst) / steglängd + 1;
    }
    int stegindex(int x) const { return steglängd == 10 ? (x - steg_minst) / 10 : x - steg_minst; }
    void fyll_steg(const int* v, int antal, int steg) {
        steg_antal = steg;
        std::fill_n(antal_steg.begin(), steg, 0);
        for (int j = 0; j < antal; ++j) ++antal_steg[stegindex(v[j])];
    }

    // Scores the board, then in one more pass over its rows finishes each row,
    // notes its tie-break views and, where the loop sums, sums and rounds it.
    bool matchpoäng_bricka(int b, Tävlingsbricka& br) {
        const double T = br.Topp;
        Senaste_topp_60 = T * 0.6;
        int N = 0, n = 0, K = 0;
        double c1 = 0, c2 = 0, c3 = 0;  // whole numbers: the code values rounded
        läs_poäng(br, rader);
        Resultatrad* R = rader_av(br);
        int antal3 = 0, antal4 = 0, antal5 = 0, antal67 = 0;
        bool alla_hela3 = true, alla_hela4 = true;
        for (int r = 1; r <= rader; ++r) {
            switch (typ[r]) {
                case 3:
                    rader3[antal3] = r;
                    hela3[antal3++] = ns_hel[r];
                    alla_hela3 = alla_hela3 && är_hel[r];
                    break;
                case 4:
                    rader4[antal4] = r;
                    hela4[antal4++] = ns_hel[r];
                    alla_hela4 = alla_hela4 && är_hel[r];
                    break;
                case 5: rader5[antal5++] = r; break;
                case 6:
                case 7: ++antal67; break;
                default: break;
            }
        }
        matchpoäng_typ(g3, 3, hela3.data(), rader3.data(), antal3, alla_hela3);
        matchpoäng_typ(g4, 4, hela4.data(), rader4.data(), antal4, alla_hela4);

        bool summera = summerar_i_slingan;
        if (summera && blindrader) {
            ångra_summering();
            summera = false;
        }
        // Without Neuberg and adjusted rows a row is finished once scored.
        const bool färdig_direkt = t.Neuberg != 1 && antal4 == 0;
        for (int r = 1; r <= rader; ++r) {
            auto& rad = R[r];
            switch (rad.Resultattyp) {
                case 3: {
                    if (rad.Score_NS.empty() && rad.Score_ÖV.empty()) {
                        rad.Score_NS = "0";
                        kanonisk[r] = true;
                    }
                    ++N;
                    ++n;
                    rad.Poäng_NS = rad.Poäng2_NS = mot_typ_ns[r];
                    rad.Poäng_ÖV = rad.Poäng2_ÖV = mot_typ_öv[r];
                    for (int k = 0; k < antal5; ++k) {
                        const int q = rader5[k];
                        delad(rad, heltal(ns[r] - ns[q]), heltal(ns[r] - öv[q]));
                    }
                    rad.Poäng_NS += antal4 + antal67;
                    rad.Poäng_ÖV += antal4 + antal67;
                    break;
                }
                case 4: {
                    if (rad.Score_NS.empty() && rad.Score_ÖV.empty()) {
                        rad.Score_NS = "0";
                        kanonisk[r] = true;
                    }
                    ++N;
                    ++K;
                    const double x = ns[r];
                    const double lagrad = närmaste_hel(x);
                    if (K == 1) {
                        c1 = lagrad;
                    } else if (K == 2) {
                        if (x > c1) {
                            c2 = c1;
                            c1 = lagrad;
                        } else {
                            c2 = lagrad;
                        }
                    } else if (K == 3) {
                        if (x > c1) {
                            c3 = c2;
                            c2 = c1;
                            c1 = lagrad;
                        } else if (x > c2) {
                            c3 = c2;
                            c2 = lagrad;
                        } else {
                            c3 = lagrad;
                        }
                    }
                    rad.Poäng_NS = rad.Poäng2_NS = mot_typ_ns[r];
                    rad.Poäng_ÖV = rad.Poäng2_ÖV = mot_typ_öv[r];
                    rad.Poäng_NS += antal3 + antal5 + antal67;
                    rad.Poäng_ÖV += antal3 + antal5 + antal67;
                    break;
                }
                case 5:
                    ++N;
                    ++n;
                    // Whole points added one by one: the order of the rows does not matter.
                    for (int k = 0; k < antal3; ++k) {
                        const int q = rader3[k];
                        delad(rad, heltal(ns[r] - ns[q]), heltal(öv[r] - ns[q]));
                    }
                    for (int k = 0; k < antal5; ++k) {
                        const int q = rader5[k];
                        if (q != r) delad(rad, heltal(ns[r] - ns[q]), heltal(öv[r] - öv[q]));
                    }
                    rad.Poäng_NS += antal4 + antal67;
                    rad.Poäng_ÖV += antal4 + antal67;
                    break;
                case 6:
                    ++N;
                    rad.Poäng_NS = ns[r] * T / 100;
                    rad.Poäng_ÖV = öv[r] * T / 100;
                    break;
                case 7:
                    ++N;
                    rad.Poäng_NS = ns[r];
                    rad.Poäng_ÖV = öv[r];
                    break;
                default:
                    break;
            }
            spelad(rad);
            if (färdig_direkt) {
                notera_rad(b, r, rad);
                if (summera) summera_rad(rad);
            }
        }
        for (int r = 1; r <= rader && !färdig_direkt; ++r) {
            auto& rad = R[r];
            const int ty = rad.Resultattyp;
            if (t.Neuberg == 1 && N != n && (ty == 3 || ty == 5)) {
                const double f = static_cast<double>(N) / n;
                rad.Poäng_NS = f * (rad.Poäng2_NS + 1) - 1;
                rad.Poäng_ÖV = f * (rad.Poäng2_ÖV + 1) - 1;
            }
            if (ty == 4) fyra_rad(rad, r, T, N, K, c1, c2, c3);
            notera_rad(b, r, rad);
            if (summera) summera_rad(rad);
        }
        br.Antal_rader = static_cast<int16>(rader);
        if (summera) ++summerade_brickor;
        return true;
    }

    // An adjusted row (type 4) among K on a board of N scored rows; c1 >= c2 >= c3
    // are the first three adjusted rows' scores.
    void fyra_rad(Resultatrad& rad, int r, double T, int N, int K, double c1, double c2, double c3) {
        const double x = ns[r];
        auto ge = [&](double a, double b) {
            rad.Poäng_NS = a * T;
            rad.Poäng_ÖV = b * T;
        };
        if (K == 1) {
            ge(0.60, 0.60);
        } else if (K == 2) {
            if (c1 == c2) ge(0.60, 0.60);
            else if (x == c1) ge(0.65, 0.55);
            else ge(0.55, 0.65);
        } else if (K == 3) {
            if (c1 == c2 && c2 == c3) ge(0.60, 0.60);
            if (c1 == c2 && c2 > c3) {
                if (x == c1) ge(0.65, 0.50);
                else ge(0.50, 0.65);
            }
            if (c1 > c2 && c2 == c3) {
                if (x == c1) ge(0.70, 0.55);
                else ge(0.55, 0.70);
            }
            if (c1 > c2 && c2 > c3) {
                if (x == c1) ge(0.70, 0.50);
                else if (x == c2) ge(0.60, 0.60);
                else if (x == c3) ge(0.50, 0.70);
            }
        } else if (K >= 4 && t.Neuberg == 1) {
            const double f = static_cast<double>(N) / K;
            rad.Poäng_ÖV = f * (2.0 * (K - 1) - rad.Poäng2_NS + 1) - 1;
            rad.Poäng_NS = f * (rad.Poäng2_NS + 1) - 1;
        }
    }

    // ---- Cross-IMP -------------------------------------------------------------------
    // The IMPs a score wins against every row of a group, by the difference of
    // the scores rounded to whole points.
    static double imp_mot(double värde, const Lista<Grupp>& g) {
        double summa = 0;
        for (const auto& y : g) summa += static_cast<double>(IMP_för(heltal(värde - y.värde))) * y.antal;
        return summa;
    }

    // The IMPs of every row of one type against the other rows of the type,
    // into mot_typ_ns. A score against itself wins 0 IMPs, so each score's sum
    // stands for every other row of the type. Whole scores of a narrow spread
    // are summed by step, others by groups (which the split rows need too).
    void imp_typ(Lista<Grupp>& g, int typ_, int sista, bool grupper_behövs) {
        int antal = 0;
        bool alla_hela = true;
        for (int r = 1; r <= sista; ++r) {
            if (typ[r] != typ_) continue;
            lista[antal++] = ns_hel[r];
            alla_hela = alla_hela && är_hel[r];
        }
        if (antal > 0 && alla_hela && !grupper_behövs) {
            const long long spann = stegspann(lista.data(), antal);
            if (spann <= kMax_steg && spann <= 4LL * antal + 64) {
                fyll_steg(lista.data(), antal, static_cast<int>(spann));
                // The scores that occur, in ascending order, with their counts.
                int n = 0;
                for (int k = 0; k < steg_antal; ++k)
                    if (antal_steg[k] > 0) under_steg[n++] = k;
                for (int i = 0; i < n; ++i) {
                    const int x = steg_minst + under_steg[i] * steglängd;
                    double summa = 0;
                    for (int j = 0; j < n; ++j) {
                        const int y = steg_minst + under_steg[j] * steglängd;
                        summa += static_cast<double>(IMP_för(x - y)) * antal_steg[under_steg[j]];
                    }
                    imp_steg[under_steg[i]] = summa;
                }
                for (int r = 1; r <= sista; ++r)
                    if (typ[r] == typ_) mot_typ_ns[r] = imp_steg[stegindex(ns_hel[r])];
                return;
            }
        }
        gruppera(g, typ_, sista);
        for (auto& x : g) x.ns = imp_mot(x.värde, g);
        for (int r = 1; r <= sista; ++r)
            if (typ[r] == typ_) mot_typ_ns[r] = grupp(g, ns[r]).ns;
    }

    // Every entered row of the board takes part, up to its last entered row: a
    // table that has not entered its result yet (type 0) leaves the rows after it
    // in the comparison. Every row taken part counts a board played for its pairs,
    // on a board that is not finished too, so a pair's average IMPs follow the
    // boards its IMPs come from.
    void imp_bricka(Tävlingsbricka& br) {
        int sista = 0;
        for (int r = 1; r <= Max_rad; ++r)
            if (br.Rader[r].Resultattyp != 0) sista = r;
        läs_poäng(br, sista);
        bool rad5 = false;
        for (int r = 1; r <= sista; ++r) rad5 = rad5 || typ[r] == 5;
        imp_typ(g3, 3, sista, rad5);
        imp_typ(g4, 4, sista, false);
        for (int r = 1; r <= sista; ++r) {
            if (typ[r] == 0) continue;
            auto& rad = br.Rader[r];
            double pns = 0, pöv = 0;
            const int tr = typ[r];
            if (tr == 3 || tr == 4) {
                pns = mot_typ_ns[r];
                pöv = -pns;
            } else if (tr == 5) {
                pns = imp_mot(ns[r], g3);
                pöv = -imp_mot(öv[r], g3);
            } else if (tr == 7) {
                pns = ns[r];
                pöv = öv[r];
            }
            rad.Poäng_NS = pns;
            rad.Poäng_ÖV = pöv;
            spelad(rad);
        }
        br.Antal_rader = static_cast<int16>(sista);
    }

    // ---- Row-score corrections and the blind round ------------------------------------------
    void räkna_maxvärden() {
        M = 0;
        Max_spelade = 0;
        for (int p = 1; p <= par; ++p) {
            if (p == blind) continue;
            const auto& q = pp(p);
            M = std::max<int>(M, q.Resultat_räknade);
            Max_spelade = std::max<int>(Max_spelade, q.Brickor_spelade);
        }
    }

    void snitthandikapp() {
        if (t.Hcp_läge != 3) return;
        const int n = par - (blind != 0 ? 1 : 0);
        double S = 0;
        for (int p = 1; p <= par; ++p) {
            if (p == blind) continue;
            S += d.Partabell[p].Hcpfsb1 + d.Partabell[p].Hcpfsb2;
        }
        if (n <= 0) d.Snitthcp_exakt = 0;
        else if (individuell) d.Snitthcp_exakt = S / n;
        else d.Snitthcp_exakt = S / (2.0 * par) * par / n;
        t.Snitthcp = avrunda(d.Snitthcp_exakt, 1);
    }

    // Boards with a lower top get half the difference to the highest top on every
    // played row. Only boards the board loop reached: the rows of the others are
    // not scored in this pass, so nothing may be added to them.
    void nivellera() {
        if (!(t.Nivellering > 0 && t.Neuberg == 0)) return;
        for (int b = 1; b <= brickor; ++b) {
            auto& br = d.Bricktabell[b];
            if (!nådd[b] || !(br.Topp < Högsta_topp)) continue;
            const double e = närmaste_hel((Högsta_topp - br.Topp) / 2);
            for (int r = 1; r <= rader; ++r) {
                auto& rad = br.Rader[r];
                if (poängtal(rad.Score_NS) == 0 && poängtal(rad.Score_ÖV) == 0) continue;
                rad.Poäng_NS += e;
                rad.Poäng_ÖV += e;
            }
        }
    }

    void neuberg() {
        if (!(t.Neuberg > 0)) return;
        for (int b = 1; b <= brickor; ++b) {
            auto& br = d.Bricktabell[b];
            if (!(br.Topp > 0)) continue;
            const double n = Resultat_på_bricka[b];
            const double N = br.Brickstatus == 3 ? n : (Högsta_topp + 2) / 2;
            if (n != 0) {
                for (int r = 1; r <= rader; ++r) {
                    auto& rad = br.Rader[r];
                    if (!(rad.Resultattyp > 0) || (rad.Score_NS.empty() && rad.Score_ÖV.empty())) continue;
                    rad.Poäng_NS = N / n * (rad.Poäng_NS + 1) - 1;
                    rad.Poäng_ÖV = N / n * (rad.Poäng_ÖV + 1) - 1;
                }
            }
            br.Topp = Högsta_topp;
        }
    }

    void nollställ_kolumn0() {
        for (int p = 1; p <= återställ; ++p) pp(p).Poängkolumn[0] = 0;
    }

    // The running sums of column 0 serve the blind round only, whose rows are
    // those of type 8; the score columns are summed again afterwards.
    void löpande_summor() {
        if (!blindrader) return;
        nollställ_kolumn0();
        for (int b = 1; b <= brickor; ++b) {
            const auto& br = d.Bricktabell[b];
            for (int r = 1; r <= rader; ++r) {
                const auto& rad = br.Rader[r];
                if (rad.Resultattyp != 8) {
                    pp(rad.Par_NS).Poängkolumn[0] += rad.Poäng_NS;
                    pp(rad.Par_ÖV).Poängkolumn[0] += rad.Poäng_ÖV;
                }
                if (individuell) {
                    pp(rad.Ind_NS).Poängkolumn[0] += rad.Poäng_NS;
                    pp(rad.Ind_ÖV).Poängkolumn[0] += rad.Poäng_ÖV;
                }
            }
        }
    }

    int vilande(long long rond) const {
        if (!d.Vilande_par.inom(rond)) return 0;
        return d.Vilande_par[rond];
    }

    void blindrond() {
        if (!blindrader) return;
        const double per_rond = närmaste_hel(
            blind != 0 ? t.Brickor_per_rond * (par - 2) / 2.0 : t.Brickor_per_rond * par / 2.0);
        const double spelade_ronder = per_rond == 0 ? 1 : Resultat_inmatade / per_rond;
        for (int b = 1; b <= brickor; ++b) {
            auto& br = d.Bricktabell[b];
            for (int r = 1; r <= rader; ++r) {
                auto& rad = br.Rader[r];
                if (rad.Resultattyp != 8 || (rad.Par_NS != blind && rad.Par_ÖV != blind)) continue;
                const int motståndare = rad.Par_NS == blind ? rad.Par_ÖV : rad.Par_NS;
                Parpost& mp = pp(motståndare);
                const double snitt = mp.Resultat_räknade > 0 ? mp.Poängkolumn[0] / mp.Resultat_räknade : 0;
                double V = 0;
                bool räkna = true;
                if (t.Blindrond_regel == 0) {
                    if (t.Barometer == 1) {
                        if (mp.Resultat_räknade <= 0) {
                            V = 1;
                        } else if (vilande(1) <= 0) {
                            V = snitt;
                        } else {
                            bool mött = false;
                            for (long long k = 1; k <= spelade_ronder && k <= Max_rond; ++k) {
                                if (vilande(k) == motståndare) {
                                    mött = true;
                                    break;
                                }
                            }
                            if (mött) {
                                V = snitt;
                            } else {
                                const double k2 = std::floor(spelade_ronder) + 1;
                                if (vilande(static_cast<long long>(k2)) == motståndare && k2 - spelade_ronder < 1)
                                    V = snitt * (spelade_ronder + 1 - k2);
                            }
                        }
                    } else if (b > t.Brickor_klara) {
                        räkna = false;
                    } else if (mp.Resultat_räknade > 0) {
                        V = snitt;
                    } else {
                        V = br.Topp_60;
                    }
                } else if (t.Blindrond_regel == 1) {
                    V = alla_klara() ? snitt : br.Topp_60;
                } else {
                    V = br.Topp_60;
                }
                if (räkna) {
                    mp.Resultat_räknade += 1;
                    mp.Poängkolumn[0] += V;
                }
                if (rad.Par_ÖV == blind) rad.Poäng_NS = V;
                else rad.Poäng_ÖV = V;
            }
        }
    }

    // ---- Score columns -------------------------------------------------------------------------
    // Rounding to Decimaler_total decimals, halves to even, with the scale worked
    // out once per pass.
    double skala_total = 10;
    // (With no decimals the scale is 1 and this is närmaste_hel(v); a scaled
    // value from 2^52 on is whole already.)
    double avr(double v) const {
        const double skalad = v * skala_total;
        const double a = std::fabs(skalad);
        if (a < kHeltalsgräns) return std::copysign((a + kHeltalsgräns) - kHeltalsgräns, skalad) / skala_total;
        return std::isfinite(skalad) ? skalad / skala_total : v;
    }

    // Where nothing after the board loop changes a row's score (no levelling,
    // no Neuberg, no individual event, and, as the loop finds out board by
    // board, no blind row), each board's rows are summed into column 0 and
    // rounded as summera_och_avrunda_rader() does, in the same order, while the
    // board is at hand. A blind row found on a later board undoes it: the rows
    // get their scores before rounding back, and the pairs that no step resets
    // (pair 0 and those after återställ) their column 0; the later steps then
    // run as usual.
    bool summerar_i_slingan = false;
    bool summerat = false;           // the rows are summed and rounded
    int summerade_brickor = 0;
    // N/S and E/W score of each summed row before rounding: room for every row
    // of every board, orundade_antal of them used.
    double* orundade = nullptr;
    std::size_t orundade_antal = 0;
    // (pair, column 0 before the pass)
    Lista<std::pair<int, double>> sparad_kolumn0 = ny<std::pair<int, double>>();
    Lista<bool> sparad = ny<bool>();

    void börja_summera_i_slingan() {
        summerar_i_slingan = summerat = false;
        summerade_brickor = 0;
        if (individuell || t.Neuberg > 0 || (t.Nivellering > 0 && t.Neuberg == 0)) return;
        try {
            orundade_antal = 0;
            const std::size_t n = 2 * static_cast<std::size_t>(brickor) * static_cast<std::size_t>(rader);
            orundade = static_cast<double*>(minne.allocate(n * sizeof(double), alignof(double)));
            sparad_kolumn0.clear();
            sparad_kolumn0.reserve(static_cast<std::size_t>(par_övre) + 1);
            sparad.assign(static_cast<std::size_t>(par_övre) + 1, false);
        } catch (const std::bad_alloc&) {
            return;  // summed afterwards as usual
        }
        summerar_i_slingan = true;
    }

    void summera_bricka_i_slingan(Tävlingsbricka& br) {
        if (blindrader) {
            ångra_summering();
            return;
        }
        Resultatrad* R = rader_av(br);
        for (int r = 1; r <= rader; ++r) summera_rad(R[r]);
        ++summerade_brickor;
    }
    // Inlined into the board loop, where it runs for every row.
    [[gnu::always_inline]] void summera_rad(Resultatrad& rad) {
        orundade[orundade_antal++] = rad.Poäng_NS;
        orundade[orundade_antal++] = rad.Poäng_ÖV;
        spara_kolumn0(rad.Par_NS);
        spara_kolumn0(rad.Par_ÖV);
        pp(rad.Par_NS).Poängkolumn[0] += rad.Poäng_NS;
        pp(rad.Par_ÖV).Poängkolumn[0] += rad.Poäng_ÖV;
        rad.Poäng_NS = avr(rad.Poäng_NS + kPuff);
        rad.Poäng_ÖV = avr(rad.Poäng_ÖV + kPuff);
    }

    void spara_kolumn0(int nr) {
        if (static_cast<unsigned>(nr) - 1u < static_cast<unsigned>(återställ)) return;  // 1..återställ
        if (nr < 0 || nr > par_övre) return;
        if (sparad[static_cast<std::size_t>(nr)]) return;
        sparad[static_cast<std::size_t>(nr)] = true;
        sparad_kolumn0.emplace_back(nr, pp(nr).Poängkolumn[0]);
    }

    void ångra_summering() {
        summerar_i_slingan = false;
        std::size_t i = 0;
        for (int b = 1; b <= summerade_brickor; ++b) {
            Resultatrad* R = rader_av(d.Bricktabell[b]);
            for (int r = 1; r <= rader; ++r) {
                auto& rad = R[r];
                rad.Poäng_NS = orundade[i++];
                rad.Poäng_ÖV = orundade[i++];
            }
        }
        for (const auto& [nr, v] : sparad_kolumn0) pp(nr).Poängkolumn[0] = v;
    }

    void summera_och_avrunda_rader() {
        if (summerat) return;
        nollställ_kolumn0();
        for (int b = 1; b <= brickor; ++b) {
            Resultatrad* R = rader_av(d.Bricktabell[b]);
            for (int r = 1; r <= rader; ++r) {
                auto& rad = R[r];
                pp(rad.Par_NS).Poängkolumn[0] += rad.Poäng_NS;
                pp(rad.Par_ÖV).Poängkolumn[0] += rad.Poäng_ÖV;
                rad.Poäng_NS = avr(rad.Poäng_NS + kPuff);
                rad.Poäng_ÖV = avr(rad.Poäng_ÖV + kPuff);
                if (individuell) {
                    Parpost& ins = pp(rad.Ind_NS);
                    ins.Poängkolumn[0] += rad.Poäng_NS;
                    Parpost& iöv = pp(rad.Ind_ÖV);
                    iöv.Poängkolumn[0] += rad.Poäng_ÖV;
                    if (rad.Resultattyp == 8) {
                        if (rad.Poäng_NS > 0) ins.Resultat_räknade += 1;
                        if (rad.Poäng_ÖV > 0) iöv.Resultat_räknade += 1;
                    }
                }
            }
        }
    }

    void jämna_ut() {
        if (t.Tävlingstyp == 6) return;
        for (int p = 1; p <= par; ++p) {
            if (p == blind) continue;
            auto& q = pp(p);
            if (q.Resultat_räknade > 0 && q.Resultat_räknade < M)
                q.Poängkolumn[0] = q.Poängkolumn[0] / q.Resultat_räknade * M;
        }
        for (int p = 1; p <= par; ++p) {
            auto& q = pp(p);
            q.Poängkolumn[0] = avr(q.Poängkolumn[0] + kPuff);
        }
    }

    void medelpoäng() {
        if (alla_klara()) {
            d.Medelpoäng = Max_spelade * Högsta_topp / 2 + tal(t.Medelvärde);
            if (d.Partabell.inom(blind) && blind != 0) d.Partabell[blind].Poängkolumn[0] = 0;
        } else if (par > 0) {
            double summa = 0;
            for (int p = 1; p <= par; ++p)
                if (p != blind) summa += pp(p).Poängkolumn[0];
            const int delare = par - (blind != 0 ? 1 : 0);
            if (delare != 0) summa /= delare;
            d.Medelpoäng = närmaste_hel(summa) + tal(t.Medelvärde);
        } else {
            d.Medelpoäng = 0;
        }
        if (d.Medelpoäng == 0) d.Medelpoäng = 1;
    }

    void procent_mp(double kolumn, std::string& ut) const { procenttext(kolumn / 2 / d.Medelpoäng * 100, ut); }

    // Rounding to Decimaler_procent decimals as platform::avrunda does, with
    // the scale worked out once per pass.
    double skala_procent = 10;        // 10 ^ dec_procent
    long long skala_procent_hel = 10;  // the same as a whole number, up to 10 ^ 6
    double avrunda_procent(double v) const {
        if (!std::isfinite(v)) return v;
        if (dec_procent <= 0) return närmaste_hel(v);
        const double skalad = v * skala_procent;
        if (!std::isfinite(skalad)) return v;
        return närmaste_hel(skalad) / skala_procent;
    }

    // A percentage rounded to Decimaler_procent decimals, as the system writes a
    // number: no trailing zeros, a decimal comma. Ordinary values are written
    // here directly; others go through the general number form.
    void procenttext(double v, std::string& ut) const {
        if (std::isfinite(v) && dec_procent <= 6) {
            // The rounded value in units of its last decimal: r times the
            // scale lies within a hundredth of this whole number.
            const double k = dec_procent <= 0 ? närmaste_hel(v) : närmaste_hel(v * skala_procent);
            const double r = dec_procent <= 0 ? k : k / skala_procent;
            if (std::fabs(r) < 1e8) {
                skriv_procent(static_cast<long long>(k), ut);
                return;
            }
        }
        ut = platform::text_tal(avrunda_procent(v));
    }
    void skriv_procent(long long n, std::string& ut) const {
        const unsigned long long a = static_cast<unsigned long long>(n < 0 ? -n : n);
        const auto skala = static_cast<unsigned long long>(skala_procent_hel);
        // Written backwards from the end of the buffer.
        char buf[32];
        char* const slut = buf + sizeof buf;
        char* p = slut;
        unsigned long long frac = a % skala;
        if (frac != 0) {
            int siffror = dec_procent;
            while (frac % 10 == 0) {
                frac /= 10;
                --siffror;
            }
            for (int i = 0; i < siffror; ++i) {
                *--p = static_cast<char>('0' + frac % 10);
                frac /= 10;
            }
            *--p = ',';
        }
        unsigned long long hel = a / skala;
        do {
            *--p = static_cast<char>('0' + hel % 10);
            hel /= 10;
        } while (hel != 0);
        if (n < 0) *--p = '-';
        ut.clear();
        ut.append(p, static_cast<std::size_t>(slut - p));
    }

    void kolumner() {
        std::array<double, 9> S{};
        for (int p = 1; p <= par; ++p) {
            auto& q = pp(p);
            auto& k = q.Poängkolumn;
            k[0] = avr(k[0] + q.Poäng_in);
            k[1] = avr(k[0] + Senaste_topp_60 * t.Brickor_per_rond);
            k[2] = avr(k[0] + q.Blindtillägg);
            for (int c = 0; c < 3; ++c) k[c + 3] = avr(k[c] + q.Totalhcp);
            if (t.Hcp_läge >= 0 && t.Hcp_läge <= 2) {
                for (int c = 0; c < 3; ++c) k[c + 6] = avr(2 * d.Medelpoäng * q.Totalhcp / 100 + k[c]);
            } else if (t.Hcp_läge == 3) {
                const double h = individuell ? q.Hcpfsb1 : (q.Hcpfsb1 + q.Hcpfsb2) / 2;
                q.Fsb_tillägg = avrunda((h - d.Snitthcp_exakt) * d.Medelpoäng / 100, 2);
                for (int c = 0; c < 3; ++c)
                    k[c + 6] = avr(k[c] + (q.Parhcp - d.Snitthcp_exakt) * d.Medelpoäng / 100);
            }
            // A column holding the very value of one of the two before it (as a
            // column without blind-round points or handicap does) takes its text.
            auto samma_som = [&](int c) {
                const auto bitar = [&](int i) { return std::bit_cast<std::uint64_t>(k[i]); };
                if (c >= 1 && bitar(c) == bitar(c - 1)) return c - 1;
                if (c >= 2 && bitar(c) == bitar(c - 2)) return c - 2;
                return -1;
            };
            if (matchpoäng) {
                for (int c = 0; c < 9; ++c) {
                    const int e = samma_som(c);
                    if (e >= 0) q.Procenttext[c] = q.Procenttext[e];
                    else procent_mp(k[c], q.Procenttext[c]);
                }
            } else if (q.Brickor_spelade > 0 && rader != 1) {
                for (int c = 0; c < 9; ++c) {
                    const int e = samma_som(c);
                    if (e >= 0) q.Procenttext[c] = q.Procenttext[e];
                    else procenttext(k[c] / q.Brickor_spelade / (rader - 1), q.Procenttext[c]);
                }
            }
            for (int c = 0; c < 9; ++c) S[c] += k[c];
        }
        for (double& s : S)
            if (s == 0) s = 1;
        if (!(t.Medel_justeras > 0)) return;
        for (int p = 1; p <= par; ++p) {
            auto& q = pp(p);
            auto& k = q.Poängkolumn;
            for (int c = 3; c < 9; ++c) {
                k[c] = avr(k[c] * S[c % 3] / S[c]);
                procent_mp(k[c], q.Procenttext[c]);
            }
        }
    }

    // ---- Ranking ------------------------------------------------------------------------------
    // Each pair's view of each board for the tie-break, noted while the board
    // loop has the board at hand: the pair's score seen from its own side as a
    // number where the score text is written the plain way (such views compare
    // as numbers), kText where it is not (compared by their texts, read from the
    // rows again), kEj_spelat where the pair did not play the board. A pair
    // sitting both ways at one row ends with its E/W view.
    static constexpr int kEj_spelat = std::numeric_limits<int>::min();
    static constexpr int kText = kEj_spelat + 1;
    Lista<int> vyer = ny<int>();        // pair x board: vyer[p * (brickor + 1) + b]
    bool vyer_klara = false;            // every board's views are noted
    Lista<bool> med_text = ny<bool>();  // pair -> some view is kText (or was, before a later one)
    Lista<std::int16_t> särskilj_cache = ny<std::int16_t>();  // (p, q) -> points, -1 until computed

    void notera_vyer(int b, Tävlingsbricka& br) {
        const int sista = std::clamp<int>(br.Antal_rader, 0, Max_rad);
        const Resultatrad* R = rader_av(br);  // only read here
        for (int r = 1; r <= sista; ++r) notera_rad(b, r, R[r]);
    }
    void notera_rad(int b, int r, const Resultatrad& rad) {
        const std::size_t bredd = static_cast<std::size_t>(brickor) + 1;
        auto sätt = [&](int nr, int kod) {
            if (nr >= 1 && nr <= par) {
                vyer[static_cast<std::size_t>(nr) * bredd + b] = kod;
                if (kod == kText) med_text[static_cast<std::size_t>(nr)] = true;
            }
        };
        const int ns_kod = kanonisk[r] ? ns_hel[r] : kText;
        const int öv_kod = kanonisk[r] ? -ns_hel[r] : kText;
        sätt(rad.Par_NS, ns_kod);
        if (individuell) sätt(rad.Ind_NS, ns_kod);
        sätt(rad.Par_ÖV, öv_kod);
        if (individuell) sätt(rad.Ind_ÖV, öv_kod);
    }

    // The views noted again from the rows, where the board loop did not reach
    // every board.
    void säkra_vyer() {
        if (vyer_klara) return;
        vyer.assign((static_cast<std::size_t>(par) + 1) * (static_cast<std::size_t>(brickor) + 1), kEj_spelat);
        med_text.assign(static_cast<std::size_t>(par) + 1, false);
        for (int b = 1; b <= brickor; ++b) {
            auto& br = d.Bricktabell[b];
            läs_poäng(br, std::clamp<int>(br.Antal_rader, 0, Max_rad));
            notera_vyer(b, br);
        }
        vyer_klara = true;
    }

    // Pair p's view of board b from the score text of its row.
    Vy textvy(int b, int p) {
        Vy v;
        const auto& br = d.Bricktabell[b];
        const int sista = std::clamp<int>(br.Antal_rader, 0, Max_rad);
        int plats = 0;
        for (int r = 1; r <= sista; ++r) {
            const auto& rad = br.Rader[r];
            if (rad.Par_NS == p || (individuell && rad.Ind_NS == p)) plats = 2 * r;
            if (rad.Par_ÖV == p || (individuell && rad.Ind_ÖV == p)) plats = 2 * r + 1;
        }
        if (plats != 0) {
            const std::string& score = br.Rader[plats / 2].Score_NS;
            sätt_vy(v, plats % 2 ? öv_vy(score) : score);
        }
        return v;
    }

    int särskilj(int p, int q) {
        const std::size_t n = static_cast<std::size_t>(par) + 1;
        if (särskilj_cache.empty()) {
            säkra_vyer();
            särskilj_cache.assign(n * n, -1);
        }
        std::int16_t& s = särskilj_cache[static_cast<std::size_t>(p) * n + q];
        if (s < 0) {
            const std::size_t bredd = static_cast<std::size_t>(brickor) + 1;
            const int* vp = &vyer[static_cast<std::size_t>(p) * bredd];
            const int* vq = &vyer[static_cast<std::size_t>(q) * bredd];
            int summa = 0;
            if (!med_text[static_cast<std::size_t>(p)] && !med_text[static_cast<std::size_t>(q)]) {
                // Only numbers: 2 for a higher view, 1 for the same or where
                // either pair did not play the board.
                for (int b = 1; b <= brickor; ++b) {
                    const int x = vp[b], y = vq[b];
                    const bool ej = (x == kEj_spelat) | (y == kEj_spelat);
                    summa += ej ? 1 : (x > y) + (x >= y);
                }
            } else {
                for (int b = 1; b <= brickor; ++b) {
                    const int x = vp[b], y = vq[b];
                    if (x == kEj_spelat || y == kEj_spelat) summa += 1;
                    else if (x == kText || y == kText) summa += särskiljning(textvy(b, p), textvy(b, q));
                    else summa += x > y ? 2 : (x == y ? 1 : 0);
                }
            }
            s = static_cast<std::int16_t>(summa);
        }
        return s;
    }

    void rangordna() {
        const std::size_t n = static_cast<std::size_t>(par) + 1;
        Lista<double> värde(n, &minne);
        Lista<int> ordning(n, &minne);
        Lista<std::pair<double, int>> rad(&minne);
        rad.reserve(static_cast<std::size_t>(par));
        // The values each column is ranked by (column c's at c * n): a column
        // with the same values as an earlier one (the columns without handicap
        // or blind-round additions often are) gets the same ranking and
        // tie-break points.
        Lista<double> rangvärden(9 * n, &minne);
        // The positions the rank table holds: a pair past them stops the
        // ranking there.
        const int platser = std::min(par, Max_position);
        for (int c = 0; c < 9; ++c) {
            double* rv = rangvärden.data() + static_cast<std::size_t>(c) * n;
            int16* plats = d.Placeringstabell.kolumn(c);
            for (int q = 1; q <= par; ++q) {
                auto& pq = pp(q);
                pq.Särskiljning[c] = 0;
                const double v = pq.Poängkolumn[c];
                värde[q] = (q == blind || pq.Brickor_spelade == 0) ? -10000 : (std::isnan(v) ? -HUGE_VAL : v);
                rv[q] = värde[q];
                ordning[q] = q;
            }
            int samma = -1;
            for (int c2 = 0; c2 < c && samma < 0; ++c2)
                if (std::equal(rv, rv + n, rangvärden.data() + static_cast<std::size_t>(c2) * n)) samma = c2;
            if (samma >= 0) {
                for (int q = 1; q <= par; ++q) {
                    auto& pq = pp(q);
                    pq.Särskiljning[c] = pq.Särskiljning[samma];
                }
                const int16* samma_plats = d.Placeringstabell.kolumn(samma);
                for (int i = 1; i <= platser; ++i) plats[i] = samma_plats[i];
                if (par > platser) throw platform::Körfel(platform::Fel_index);
                continue;
            }
            // Descending; equal values keep ascending pair order.
            rad.clear();
            for (int q = 1; q <= par; ++q) rad.emplace_back(värde[q], q);
            std::sort(rad.begin(), rad.end(), [](const auto& a, const auto& b) {
                return a.first > b.first || (a.first == b.first && a.second < b.second);
            });
            for (int i = 1; i <= par; ++i) {
                värde[i] = rad[i - 1].first;
                ordning[i] = rad[i - 1].second;
            }
            if (alla_klara()) {
                for (int i = 1; i <= par;) {
                    int j = i;
                    while (j + 1 <= par && värde[j + 1] == värde[i]) ++j;
                    if (j == i) {
                        ++i;
                        continue;
                    }
                    for (int k = i; k <= j; ++k) {
                        int s = 0;
                        for (int l = j; l >= i; --l)
                            if (l != k) s += särskilj(ordning[k], ordning[l]);
                        pp(ordning[k]).Särskiljning[c] = static_cast<int16>(s);
                    }
                    // Higher tie-break points first, ties in the order they
                    // stand (a stable sort of a few pairs, in place).
                    for (int k = i + 1; k <= j; ++k) {
                        const int a = ordning[k];
                        const int sa = pp(a).Särskiljning[c];
                        int l = k;
                        for (; l > i && sa > pp(ordning[l - 1]).Särskiljning[c]; --l)
                            ordning[l] = ordning[l - 1];
                        ordning[l] = a;
                    }
                    i = j + 1;
                }
            }
            for (int i = 1; i <= platser; ++i) plats[i] = static_cast<int16>(ordning[i]);
            if (par > platser) throw platform::Körfel(platform::Fel_index);
        }
    }

    void korsreferens() {
        if (par > Max_position) throw platform::Körfel(platform::Fel_index);
        // position[c][pair]: the place of the pair in column c's ranking.
        const std::size_t n = static_cast<std::size_t>(par) + 1;
        Lista<int> positioner(9 * n, 0, &minne);
        std::array<int*, 9> position;
        std::array<const int16*, 9> plats;
        for (int c = 0; c < 9; ++c) {
            position[c] = positioner.data() + static_cast<std::size_t>(c) * n;
            plats[c] = d.Placeringstabell.kolumn(c);
            for (int i = 1; i <= par; ++i) {
                const int q = plats[c][i];
                if (q < 0 || q > par) throw platform::Körfel(platform::Fel_index);
                position[c][q] = i;
            }
        }
        for (int c = 0; c < 3; ++c) {
            int16* ref = d.Placeringskorsreferens.kolumn(c);
            int16* ref3 = d.Placeringskorsreferens.kolumn(c + 3);
            int16* ref6 = d.Placeringskorsreferens.kolumn(c + 6);
            int16* ref9 = d.Placeringskorsreferens.kolumn(c + 9);
            for (int p = 1; p <= par; ++p) {
                const int i = plats[c][p];
                ref[p] = static_cast<int16>(position[c + 3][i]);
                ref9[p] = static_cast<int16>(position[c + 6][i]);
                ref3[p] = static_cast<int16>(position[c][plats[c + 3][p]]);
                ref6[p] = static_cast<int16>(position[c][plats[c + 6][p]]);
            }
        }
    }
};

}  // namespace

void Räkna_Ut_Resultat(Data& d) {
    auto& t = d.tävlingsfil;
    if (t.Antal_brickor == 0 || t.Resultat_per_bricka == 0) return;
    Beräkning p(d);
    if (!d.steg(kProc, [&] { p.gränser(); })) return;
    if (p.brickor == 0 || p.rader == 0) return;

    d.steg(kProc, [&] { p.återställ_par(); });
    d.steg(kProc, [&] { p.brickor_och_brickslinga(); });
    if (t.Tävlingstyp == 6 && t.Antal_matcher > 0) d.steg(kProc, [&] { Lagmatcher(d); });

    d.steg(kProc, [&] { p.räkna_maxvärden(); });
    d.steg(kProc, [&] { p.snitthandikapp(); });
    d.steg(kProc, [&] { p.nivellera(); });
    d.steg(kProc, [&] { p.neuberg(); });
    d.steg(kProc, [&] { p.löpande_summor(); });
    d.steg(kProc, [&] { p.blindrond(); });

    d.steg(kProc, [&] { p.summera_och_avrunda_rader(); });
    d.steg(kProc, [&] { p.jämna_ut(); });
    d.steg(kProc, [&] { p.medelpoäng(); });
    d.steg(kProc, [&] { p.kolumner(); });

    d.steg(kProc, [&] { p.rangordna(); });
    d.steg(kProc, [&] { p.korsreferens(); });
}

void Räkna_Särskilj(Data& d, std::int16_t p, std::int16_t q) {
    static const std::string proc = platform::w("Data-Räkna_Särskilj");
    d.steg(proc, [&] {
        d.Särskiljningspoäng = 0;
        const bool individuell = d.tävlingsfil.Tävlingstyp == 4 || d.tävlingsfil.Tävlingstyp == 6;
        const int brickor = std::min<int>(d.tävlingsfil.Antal_brickor, d.Bricktabell.övre());
        int summa = 0;
        for (int b = 1; b <= brickor; ++b) {
            const auto& br = d.Bricktabell[b];
            Vy vp, vq;
            const int sista = std::clamp<int>(br.Antal_rader, 0, Max_rad);
            for (int r = 1; r <= sista; ++r) {
                const auto& rad = br.Rader[r];
                for (auto [nr, vy] : {std::pair<int, Vy*>{p, &vp}, std::pair<int, Vy*>{q, &vq}}) {
                    if (rad.Par_NS == nr || (individuell && rad.Ind_NS == nr)) sätt_vy(*vy, rad.Score_NS);
                    if (rad.Par_ÖV == nr || (individuell && rad.Ind_ÖV == nr)) sätt_vy(*vy, öv_vy(rad.Score_NS));
                }
            }
            summa += särskiljning(vp, vq);
        }
        d.Särskiljningspoäng = static_cast<int16>(summa);
    });
}
