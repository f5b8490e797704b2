// Times a rebuild of the main page as the main loop asks for it after a new
// score: the standings calculation, the board progress, the texts, the size
// search and the layout of the result page measured with the font system, and
// the widgets taking the cells; on a 1920x1080 window, offscreen. A club evening
// (14 pairs, 27 boards at 7 tables) and the largest competition the record
// holds (198 pairs, 99 tables, 100 boards). Also the search alone, stepwise and
// by halving.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/text.h"
#include "app/Ombrasko_visa.h"
#include "bench_competition.h"
#include "bench_folder.h"
#include "data/Data.h"
#include "platform/host.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_measure.h"
#include "results/calculation.h"

namespace {

// A host whose trace pauses and event pumping cost nothing: only the page's own
// work is timed.
struct TystHost : platform::Host {
    void vänta_ms(int) override {}
    void kör_händelser() override {}
    void pip() override {}
};

std::string tävling(int bord, int brickor) {
    Tävlingstext t;
    t.rad("VERSION", "4.12").rad("HEADER", platform::w("Klubbtävling")).rad("TOURNAMENTFORM", "3");
    t.rad("SPECIALPOINTS", "1").rad("BOARDSPERROUND", "3").rad("RESULTSPERBOARD", bord);
    t.rad("HANDICAP", "2").rad("NAMELIST", "");
    const char* förnamn[] = {"Anna", "Bertil", "Cecilia", "Dag", "Elisabeth", "Fredrik", "Gunnel", "Hans-Erik"};
    // UTF-8: converted with w() below.
    const char* efternamn[] = {"Andersson", "Björklund", "Carlsson", "Dahlström", "Ekström", "Fagerlund"};
    for (int p = 1; p <= 2 * bord; ++p) {
        t.rad("PLAYER", p).rad("LASTNAME1", platform::w(efternamn[p % 6])).rad("FORNAME1", förnamn[p % 8]);
        t.rad("LASTNAME2", platform::w(efternamn[(p + 3) % 6])).rad("FORNAME2", förnamn[(p + 5) % 8]);
        t.rad("HCP1", p % 9).rad("HCP2", p % 5).rad("TOTALHCP", p % 7);
    }
    t.resultatlista(brickor, bord, [bord](int b, int r) { return bord + 1 + (r - 1 + b) % bord; }, 11, false);
    return t.text;
}

// A 1920x1080 screen, whatever the offscreen platform says.
struct Fullhd : platform::Skärmar {
    platform::Skärmyta första_skärmen() const override { return {1920, 1080}; }
};

struct Sida {
    TystHost host;
    Fullhd skärm;
    platform::Host* förra = platform::sätt_host(&host);
    Benchmapp mapp{{{"stor.obt", tävling(99, 100)}, {"kvall.obt", tävling(7, 27)}}};
    Data data;
    Ombrasko_visa visa{data};

    explicit Sida(const char* namn) {
        data.Mode = "0";
        data.Grund_Mapp = "C:\\ombrasko";
        data.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        data.Töm_före_läsning();
        data.Tävlingsnamn = namn;
        data.Hämta_tävling();
        visa.Skärmkälla = &skärm;
        visa.Size_Width = "1920";
        visa.Size_Height = "1080";
        visa.Layoutpass();
        visa.Frame[1]->setVisible(true);
        visa.Resultat_finns = 1;
        visa.Resultat_totalt = static_cast<int16>(data.tävlingsfil.Antal_brickor * data.tävlingsfil.Resultat_per_bricka);
        visa.Resultat_klara = visa.Resultat_totalt;
    }
    ~Sida() { platform::sätt_host(förra); }
};

void kör(benchmark::State& state, const char* namn, int par) {
    Sida s(namn);
    for (auto _ : state) {
        s.visa.Pip_väntar = -1;
        s.visa.Huvud();
        benchmark::DoNotOptimize(s.visa.Antal_visade);
    }
    if (s.visa.Antal_visade != par || s.data.Felräknare != 0 || s.visa.Namn[par]->isHidden())
        state.SkipWithError("the result page was not built whole");
    state.counters["font_pt"] = s.visa.Listmodell->cell(skärm::Namn, 1).font.storlek;
    state.counters["columns"] = s.visa.Listmodell->cell(skärm::Namn, skärm::kopia(2)).synlig ? 2 : 1;
}

void BM_Klubbkväll_1920x1080(benchmark::State& state) { kör(state, "kvall", 14); }
void BM_198_par_1920x1080(benchmark::State& state) { kör(state, "stor", 198); }

// The result page's rules alone (texts, measuring, search, places), without the
// calculation and the widgets: stepwise against halving.
void sökning(benchmark::State& state, skärm::Sökning sätt) {
    Sida s("stor");
    Räkna_Ut_Resultat(s.data);
    const platform::QtTextmätare m;
    skärm::Resultatsida_in in;
    in.n = 198;
    in.Headertxt_top = 1065;
    in.Headertxt_höjd = 495;
    in.footer_top = 14650;
    in.E = in.L = 25974;
    in.Guide_Brickor = "24";
    in.sökning = sätt;
    for (auto _ : state) {
        skärm::Etiketter e(m);
        skärm::Spaltinställning spalt;
        const auto ut = skärm::bygg_resultatsida(e, s.data, in, spalt, layout::utan_vakt);
        benchmark::DoNotOptimize(ut.val.storlek);
    }
}
void BM_Sökning_198_stegvis(benchmark::State& state) { sökning(state, skärm::Sökning::Stegvis); }
void BM_Sökning_198_halvering(benchmark::State& state) { sökning(state, skärm::Sökning::Halvering); }

BENCHMARK(BM_Klubbkväll_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_198_par_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sökning_198_stegvis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sökning_198_halvering)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installera_typsnittsersättningar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
