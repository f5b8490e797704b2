// The movement records: clearing them before a movement is built, and the
// seeding that writes the pairs of every round into the result rows of the
// boards they will play.
#include <algorithm>
#include <vector>

#include "data/Data.h"

void Data::Nolla_GuideKort() {
    constexpr std::string_view proc = "Data-Nolla_GuideKort";
    // Each loop is one guarded step: a table smaller than the movement or the
    // board range is reported once and the rest of that loop skipped.
    steg(proc, [&] {
        for (int i = 1; i <= Förflyttning.övre(); ++i) {
            Förflyttningspost& f = Förflyttning[i];
            f.Kod_NS = "0";
            f.Kod_ÖV = "0";
            f.Kod_NS2 = "0";
            f.Kod_ÖV2 = "0";
            for (int r = 1; r <= Max_rond; ++r) {
                Rondplatspost& p = f.Rondplats[r];
                p.Nord_syd = 0;
                p.Nord_syd2 = 0;
                p.Öst_väst = 0;
                p.Öst_väst2 = 0;
                p.Första_bricka = 0;
            }
        }
    });
    steg(proc, [&] {
        const int16 blind = tävlingsfil.Blindpar_nr;
        for (int b = 1; b <= Max_bricka; ++b) {
            Tävlingsbricka& bricka = Bricktabell[b];
            for (int r = 1; r <= Max_rad; ++r) {
                Resultatrad& rad = bricka.Rader[r];
                rad.Par_NS = 0;
                rad.Par_ÖV = blind;
                rad.Ind_NS = 0;
                rad.Ind_ÖV = 0;
                rad.Resultattyp = 0;
                rad.Score_NS.clear();
                rad.Score_ÖV.clear();
                rad.Poäng_NS = 0;
                rad.Poäng_ÖV = 0;
            }
            bricka.Brickstatus = 0;
            bricka.Antal_rader = 0;
            bricka.Extravärden.fill(0);
        }
    });
}

// Entries that cannot be placed are passed over without a report, so the rest
// of the movement is seeded and Resultat_per_bricka is not moved by them: a
// table past the movement's bound, a round past 100, a first board past 200
// (or past the board table), a first board with no free row among rows 1..100.
// Boards of a set that lie past 200 are left out; the others are written.
//
// A set is Brickor_per_rond boards from its first board, and the sets of one
// movement are equally long. A set never reaches into the next one: where the
// movement's first boards lie closer together than Brickor_per_rond (a card
// whose board count per round is far beyond its boards, such as 32767), the
// sets are as long as the distance between them. Otherwise a set would run on
// over every later board, write rows on boards the competition does not have
// and put its pairs into rows that belong to other tables' sets.
void Data::Seeda_brickor(int ronder, int bord, bool andra_spelare) {
    steg("Data-Seeda_brickor", [&] {
        const int sista_rond = std::min(ronder, Max_rond);
        const int sista_bord = std::min(bord, Förflyttning.övre());
        const int sista_bricka = std::min(Max_bricka, Bricktabell.övre());
        int per_rond = tävlingsfil.Brickor_per_rond;
        if (per_rond > 1) {
            std::vector<int> första_brickor;
            for (int r = 1; r <= sista_rond; ++r)
                for (int t = 1; t <= sista_bord; ++t) {
                    const int första = Förflyttning[t].Rondplats[r].Första_bricka;
                    if (första > 0 && första <= sista_bricka) första_brickor.push_back(första);
                }
            std::sort(första_brickor.begin(), första_brickor.end());
            första_brickor.erase(std::unique(första_brickor.begin(), första_brickor.end()), första_brickor.end());
            for (std::size_t i = 1; i < första_brickor.size(); ++i)
                per_rond = std::min(per_rond, första_brickor[i] - första_brickor[i - 1]);
        }
        for (int r = 1; r <= sista_rond; ++r) {
            for (int t = 1; t <= sista_bord; ++t) {
                ++Genomgångna_poster;
                const Rondplatspost& p = Förflyttning[t].Rondplats[r];
                const int första = p.Första_bricka;
                if (första <= 0 || första > sista_bricka) continue;
                const auto& rader = Bricktabell[första].Rader;
                int rad = 1;
                while (rad <= Max_rad && rader[rad].Par_NS != 0) ++rad;
                if (rad > Max_rad) continue;
                if (rad > 1) tävlingsfil.Resultat_per_bricka = static_cast<int16>(rad);
                for (int j = 0; j < per_rond; ++j) {
                    ++Genomgångna_poster;
                    const int b = första + j;
                    if (b > sista_bricka) break;
                    Resultatrad& r_ = Bricktabell[b].Rader[rad];
                    r_.Par_NS = p.Nord_syd;
                    r_.Par_ÖV = p.Öst_väst;
                    if (andra_spelare) {
                        r_.Ind_NS = p.Nord_syd2;
                        r_.Ind_ÖV = p.Öst_väst2;
                    }
                }
            }
        }
    });
}
