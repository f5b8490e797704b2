// Times the competition read at the record's limits: 200 pairs, 200 boards and
// 100 result rows on every board, all with scores entered.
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

namespace fs = std::filesystem;

namespace {

// Builds the file: 200 pairs, each with member numbers 2p and 2p+1, names, clubs and two handicap
// values, then the result list and the END line.
std::string stor_tävling() {
    Tävlingstext t;
    t.rad("VERSION", "4.12").rad("HEADER", platform::w("Stor tävling")).rad("TOURNAMENTFORM", "3").rad("BOARDSPERROUND", "2");
    t.rad("NAMELIST", "");
    for (int p = 1; p <= 200; ++p) {
        t.rad("PLAYER", p).rad("MEMBER1", 2 * p).rad("MEMBER2", 2 * p + 1);
        t.rad("LASTNAME1", "Efternamn" + std::to_string(p)).rad("FORNAME1", platform::w("Förnamn"));
        t.rad("LASTNAME2", "Andra" + std::to_string(p)).rad("FORNAME2", platform::w("Förnamn"));
        t.rad("CLUB1", "Klubben").rad("CLUB2", "Klubben").rad("HCPFSB1", "24,5").rad("HCPFSB2", "31");
    }
    // Row r pits NS pair r against EW pair 100 + r, so rows 1 to 100 use pairs 1 to 200 once per
    // board; seed 7 gives the same scores on every run.
    t.resultatlista(200, 100, [](int, int r) { return 100 + r; }, 7, true);
    t.rad("END", "");
    return t.text;
}

struct Miljö : Benchmapp {
    Miljö() : Benchmapp({{"stor.obt", stor_tävling()}}) {}
};

void BM_Läs_tävling(benchmark::State& state) {
    Miljö m;
    Data d;
    d.Grund_Mapp = "C:\\ombrasko";
    d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
    d.Medlemsregister.skapa(500);
    for (auto _ : state) {
        // Each timed pass empties the tables and sets the name again before reading, so every pass
        // reads the same file from the same state.
        d.Töm_före_läsning();
        d.Tävlingsnamn = "stor";
        d.Hämta_tävling();
        // Reads the last cell filled, board 200 row 100, so the read cannot be dropped.
        benchmark::DoNotOptimize(d.Bricktabell[200].Rader[100].Score_NS);
    }
    // Checks only the last read; a count short of 200 or any counted error skips the result.
    if (d.tävlingsfil.Antal_brickor != 200 || d.tävlingsfil.Antal_par != 200 || d.Felräknare != 0)
        state.SkipWithError("the competition was not read whole");
}
BENCHMARK(BM_Läs_tävling)->Unit(benchmark::kMillisecond);

// The reset after a competition that filled every result row: the tables are
// made new in place.
void BM_Rensa_Allt(benchmark::State& state) {
    Data d;
    for (auto _ : state) {
        // Untimed: every row gets a score and every pair a surname, so the timed reset starts from
        // full tables.
        state.PauseTiming();
        d.Rensa_Allt();
        for (int b = 1; b <= Max_bricka; ++b)
            for (int r = 1; r <= Max_rad; ++r) d.Bricktabell[b].Rader[r].Score_NS = "-1430";
        for (int p = 1; p <= Max_par; ++p) d.Partabell[p].Efternamn1 = "Efternamn";
        d.Töm_före_läsning();
        state.ResumeTiming();
        d.Rensa_Allt();
        benchmark::DoNotOptimize(d.Bricktabell[200].Rader[100].Par_NS);
    }
}
BENCHMARK(BM_Rensa_Allt)->Unit(benchmark::kMillisecond);

}  // namespace
