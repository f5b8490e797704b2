// Times one pass of the main loop without its fixed sleeps and event pumping: a
// pass in which nothing changed, and a pass that reloads the largest competition
// the calculation takes (198 pairs, 100 boards, a result on every row).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>
#include <string>

#include "platform/text.h"
#include "app/Ombrasko_visa.h"
#include "bench_competition.h"
#include "bench_folder.h"
#include "platform/host.h"
#include "platform/sound.h"

namespace {

// The clock moves only when the benchmark moves it; pauses and event pumping
// cost nothing, so that the pass's own work is what is timed.
struct Bänkvärd : platform::Host {
    platform::Tidpunkt tid{2026, 12, 14, 19, 0, 0, 0};
    platform::Tidpunkt nu() override { return tid; }
    void vänta_ms(int) override {}
    void kör_händelser() override {}
    void nästa_sekund() { tid = platform::Tidpunkt::från_sekunder(tid.sekunder_sedan_epok() + 1); }
};

struct Tyst : platform::Ljudutgång {
    platform::Uppspelning spela_wav(std::string_view) override { return platform::Uppspelning::Spelad; }
};

std::string största_tävling() {
    Tävlingstext t;
    t.rad("VERSION", "4.12").rad("HEADER", platform::w("Stor tävling (TL: 1)")).rad("TOURNAMENTFORM", "3");
    t.rad("BOARDSPERROUND", "1").rad("RESULTSPERBOARD", "99");
    t.rad("NAMELIST", "");
    for (int p = 1; p <= 198; ++p) {
        t.rad("PLAYER", p).rad("LASTNAME1", "Efternamn" + std::to_string(p)).rad("FORNAME1", platform::w("Förnamn"));
        t.rad("LASTNAME2", "Andra" + std::to_string(p)).rad("FORNAME2", platform::w("Förnamn"));
    }
    t.resultatlista(100, 99, [](int b, int r) { return 99 + (r + b) % 99 + 1; }, 7, false);
    t.rad("END", "");
    return t.text;
}

// The one application, made before the first window.
struct Program {
    Program() {
        static int argc = 1;
        static char namn[] = "bench_pass";
        static char* argv[] = {namn, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
};

struct Miljö : Program {
    Miljö() : mapp({{"stor.obt", största_tävling()}}) {
        platform::sätt_host(&värd);
        std::filesystem::create_directories(mapp.mapp / "ombrasko" / "txt");
        std::filesystem::create_directories(mapp.mapp / "ombrasko" / "show" / "logg");
        data.Grund_Mapp = "C:\\ombrasko";
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Text_Mapp = "C:\\ombrasko\\txt\\";
        data.Mode = "0";
        data.Loggflagga = "0";
        data.Felrapportflagga = "0";
        data.Monitorstatus = "1";
        data.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        data.Medlemsregister.skapa(10);
        visa.Ljudutgång = &tyst;
        visa.Frame[0]->setVisible(false);
        visa.Frame[1]->setVisible(true);
    }
    ~Miljö() { platform::sätt_host(nullptr); }
    void larm(long räknare) {
        platform::skriv_allt("C:\\ombrasko\\txt\\ombrasko-alert.txt",
                             "[FILENAME]stor.obt\r\n[COUNTER]" + std::to_string(räknare) + "\r\n");
    }
    void pass() {
        värd.nästa_sekund();
        visa.Timer1_Timer();
    }
    Benchmapp mapp;
    Bänkvärd värd;
    Tyst tyst;
    Data data;
    Ombrasko_visa visa{data};
};

void BM_Pass_utan_ändring(benchmark::State& state) {
    Miljö m;
    m.larm(1);
    m.pass();
    m.pass();
    for (auto _ : state) m.pass();
    state.counters["reloads"] = m.visa.Utbyte.Antal_uppdateringar;
}
BENCHMARK(BM_Pass_utan_ändring)->Unit(benchmark::kMicrosecond);

void BM_Pass_med_omläsning(benchmark::State& state) {
    Miljö m;
    long räknare = 1;
    for (auto _ : state) {
        state.PauseTiming();
        m.larm(räknare++);
        state.ResumeTiming();
        m.pass();
    }
    state.counters["pairs"] = m.data.tävlingsfil.Antal_par;
    state.counters["result rows"] = m.visa.Resultat_totalt;
}
BENCHMARK(BM_Pass_med_omläsning)->Unit(benchmark::kMillisecond);

}  // namespace
