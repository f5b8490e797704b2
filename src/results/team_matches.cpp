// The team-match step of the standings calculation: the IMPs of every board of
// every match from its two tables' N/S scores, the half-time and IMP texts with
// the teams' IMP carry-over, and the victory points with their VP carry-over.
#include "results/team_matches.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Data.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "results/imp_scale.h"
#include "results/vp_scale.h"

namespace {

const std::string kProc = platform::w("Data-Räkna_Ut_Resultat");

// A whole number as the match texts write it: no leading blank, "-" when negative.
std::string heltal(float v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

std::string par_text(float lag1, float lag2) { return heltal(lag1) + "-" + heltal(lag2); }

// The team record of a match side, or null for a number outside the team table:
// such a team has no carry-over and is never absent.
const Lagpost* lag(const Data& d, int16 nummer) {
    return d.Lagtabell.inom(nummer) ? &d.Lagtabell[nummer] : nullptr;
}

// One board of match m: the IMPs of rows r1 and r2 and the totals.
void bricka(Data& d, Tävlingsbricka& b, int r1, int r2) {
    Resultatrad& rad1 = b.Rader[r1];
    Resultatrad& rad2 = b.Rader[r2];
    rad1.Rad_IMP = 0;
    rad2.Rad_IMP = 0;
    if (rad1.Resultattyp != 3 || rad2.Resultattyp != 3) return;
    // A difference beyond 16 bits is reported (overflow) and the board adds nothing.
    d.IMP_värde = platform::till_int16(platform::tal(rad1.Score_NS) - platform::tal(rad2.Score_NS));
    GetIMP(d);
    const int16 imp = d.IMP_värde;
    rad1.Rad_IMP = imp;
    rad2.Rad_IMP = static_cast<int16>(-imp);
    if (imp >= 0)
        d.VP_lag1 += imp;
    else
        d.VP_lag2 += static_cast<float>(-imp);
}

void match(Data& d, int m, int brickor) {
    const int r1 = 2 * m - 1;
    const int r2 = 2 * m;
    Matchpost& mp = d.Matchtabell[m];
    d.VP_lag1 = 0;
    d.VP_lag2 = 0;
    for (int b = 1; b <= brickor; ++b) {
        d.steg(kProc, [&] { bricka(d, d.Bricktabell[b], r1, r2); });
        if (b == d.tävlingsfil.Brickor_per_rond) mp.Halvtid = par_text(d.VP_lag1, d.VP_lag2);
    }

    const Lagpost* lag1 = lag(d, mp.Lag1);
    const Lagpost* lag2 = lag(d, mp.Lag2);
    if (lag1) d.VP_lag1 += lag1->IMP;
    if (lag2) d.VP_lag2 += lag2->IMP;
    mp.IMP_resultat = par_text(d.VP_lag1, d.VP_lag2);

    // Margins beyond 16 bits lie far past the end of every scale; held at the
    // edge they give the same 20-0.
    d.IMP_värde = static_cast<int16>(std::clamp(d.VP_lag1 - d.VP_lag2, -32767.0f, 32767.0f));
    MatchIMP(d);
    mp.Matchresultat = platform::fast_tal(d.VP_lag1 + (lag1 ? lag1->Poäng : 0), 2) + "-" +
                       platform::fast_tal(d.VP_lag2 + (lag2 ? lag2->Poäng : 0), 2);
    if (lag1 && lag1->Funktion == 2) mp.Matchresultat = "0-12";
    if (lag2 && lag2->Funktion == 2) mp.Matchresultat = "12-0";
}

}  // namespace

void Lagmatcher(Data& d) {
    const Tävlingsfil& t = d.tävlingsfil;
    if (t.Tävlingstyp != 6 || t.Antal_matcher <= 0) return;
    // Only matches and boards that the tables hold are scored: a match beyond the
    // match table, or whose rows lie beyond a board's rows, has no record to
    // score into, and boards beyond the board table have no rows.
    const int matcher = std::min<int>({t.Antal_matcher, d.Matchtabell.övre(), Max_rad / 2});
    const int brickor = std::min<int>(t.Antal_brickor, d.Bricktabell.övre());
    for (int m = 1; m <= matcher; ++m) d.steg(kProc, [&] { match(d, m, brickor); });
}
