/*
 * Counts, for each board position within a round and each round, how many of the movement's pair
 * meetings have a result row in and how many are still out, and marks the tables of the current
 * round with any missing result. räkna_brickläge fills a fresh Brickläge by walking rounds, tables
 * and each table's boards; antal_deltagare gives the participant count.
 */
#include "screens/board_progress.h"

#include <algorithm>

#include "data/Data.h"

namespace skärm {

Brickläge::Brickläge() {
    Resultat_inne.skapa(Sista_plats);
    Resultat_kvar.skapa(Sista_plats);
    for (auto& r : Resultat_inne) r.skapa(Sista_plats);
    for (auto& r : Resultat_kvar) r.skapa(Sista_plats);
    Bord_kvar.skapa(Sista_bordsrad);
}

Brickläge räkna_brickläge(const Data& d, double antal_brickor, int16 Aktuell_rond) {
    Brickläge b;
    const Tävlingsfil& t = d.tävlingsfil;
    // Rounds, tables, board positions and rows are held to what the movement and Brickläge's
    // tables hold.
    const int ronder = std::min<int>(t.Antal_ronder, Sista_plats);
    const int bord = std::min<int>(t.Antal_par / 2, d.Förflyttning.övre());
    const int platser = std::min<int>(t.Brickor_per_rond, Sista_plats + 1);
    const int rader = std::min<int>(t.Resultat_per_bricka, Max_rad);
    for (int r = 1; r <= ronder; ++r) {
        for (int tb = 1; tb <= bord; ++tb) {
            ++d.Genomgångna_poster;
            const Rondplatspost& plats = d.Förflyttning[tb].Rondplats[r];
            const int ns = plats.Nord_syd, öv = plats.Öst_väst;
            for (int j = 0; j < platser; ++j) {
                ++d.Genomgångna_poster;
                const int B = plats.Första_bricka + j;
                // Boards outside the competition's count or the board table are skipped.
                if (B < 1 || B > antal_brickor || B > d.Bricktabell.övre()) continue;
                const auto& rad_tabell = d.Bricktabell[B].Rader;
                for (int rad = 1; rad <= rader; ++rad) {
                    const Resultatrad& rr = rad_tabell[rad];
                    // The pairs may sit either way round; only the first matching row is counted.
                    if (!((rr.Par_NS == ns && rr.Par_ÖV == öv) || (rr.Par_NS == öv && rr.Par_ÖV == ns))) continue;
                    if (rr.Resultattyp >= 3 && rr.Resultattyp <= 8) {
                        ++b.Resultat_inne[j][r];
                    } else {
                        ++b.Resultat_kvar[j][r];
                        if (r == Aktuell_rond && tb <= Sista_bordsrad) b.Bord_kvar[tb] = 1;
                    }
                    break;
                }
            }
        }
    }
    return b;
}

int16 antal_deltagare(const Data& d) {
    const Tävlingsfil& t = d.tävlingsfil;
    if (t.Tävlingstyp == 4 || t.Tävlingstyp == 6) {
        // Kinds 4 and 6 count four per row: 3 rows give 12.
        if (t.Resultat_per_bricka > 0) return static_cast<int16>(t.Resultat_per_bricka * 4);
        return t.Antal_par;
    }
    return t.Antal_par;
}

}  // namespace skärm
