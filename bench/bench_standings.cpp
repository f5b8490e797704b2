// Times a reload and the standings calculation together, as the live cycle and
// the main page run them after each new score: the largest competition the
// calculation takes (a Mitchell of 99 tables, 198 pairs, 100 boards played at
// every table, every score entered and every board finished) and a club evening
// (14 pairs, 27 boards played at all 7 tables).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/text.h"
#include "bench_competition.h"
#include "bench_folder.h"
#include "data/Data.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/calculation.h"

namespace fs = std::filesystem;

namespace {

std::string tävling(int bord, int brickor, const char* specialpoäng) {
    Tävlingstext t;
    t.rad("VERSION", "4.12").rad("HEADER", platform::w("Klubbtävling")).rad("TOURNAMENTFORM", "3");
    t.rad("SPECIALPOINTS", specialpoäng).rad("BOARDSPERROUND", "3").rad("RESULTSPERBOARD", bord);
    t.rad("HANDICAP", "2").rad("NAMELIST", "");
    for (int p = 1; p <= 2 * bord; ++p) {
        t.rad("PLAYER", p).rad("MEMBER1", 2 * p).rad("MEMBER2", 2 * p + 1);
        t.rad("LASTNAME1", "Efternamn" + std::to_string(p)).rad("FORNAME1", platform::w("Förnamn"));
        t.rad("LASTNAME2", "Andra" + std::to_string(p)).rad("FORNAME2", platform::w("Förnamn"));
        t.rad("TOTALHCP", p % 7);
    }
    t.resultatlista(brickor, bord, [bord](int b, int r) { return bord + 1 + (r - 1 + b) % bord; }, 11, true);
    return t.text;
}

struct Miljö : Benchmapp {
    Miljö() : Benchmapp({{"stor.obt", tävling(99, 100, "1")},
                                  {"storimp.obt", tävling(99, 100, "0")},
                                  {"kvall.obt", tävling(7, 27, "1")}}) {}
};

void läs(Data& d, const char* namn) {
    d.Töm_före_läsning();
    d.Tävlingsnamn = namn;
    d.Hämta_tävling();
}

// Reads and calculates: arg 0 reads and calculates, 1 only calculates (the
// competition read once before).
void kör(benchmark::State& state, const char* namn, int par) {
    static Miljö m;  // made once: its files are not what is timed
    Data d;
    d.Mode = std::string(1, '0');
    d.Grund_Mapp = std::string("C:\\ombrasko");
    d.tävlingsfil.Tvl_Mapp = std::string("C:\\tvl");
    const bool bara_beräkning = state.range(0) == 1;
    if (bara_beräkning) läs(d, namn);
    for (auto _ : state) {
        if (!bara_beräkning) läs(d, namn);
        Räkna_Ut_Resultat(d);
        benchmark::DoNotOptimize(d.Placeringstabell(2, 1));
    }
    if (d.tävlingsfil.Antal_par != par || d.Felräknare != 0 || d.Medelpoäng <= 1)
        state.SkipWithError("the competition was not read and calculated whole");
}

void BM_Största_tävlingen(benchmark::State& state) { kör(state, "stor", 198); }
void BM_Största_tävlingen_IMP(benchmark::State& state) { kör(state, "storimp", 198); }
void BM_Klubbkväll(benchmark::State& state) { kör(state, "kvall", 14); }

BENCHMARK(BM_Största_tävlingen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Största_tävlingen_IMP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Klubbkväll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
