// One tick of the information ticker (every 100 ms) on the real window,
// offscreen: the steady tick with a long text, and the tick that takes a new
// long text and sizes it.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Ombrasko_visa.h"
#include "platform/qt/fonts.h"
#include "platform/text.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char namn[] = "bench_window_ticker";
    static char* argv[] = {namn, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    static const bool typsnitt = (platform::installera_typsnittsersättningar(), true);
    (void)typsnitt;
    return a;
}

// A window laid out at 1920 x 1080 with the ticker on and a long text.
struct Fönster {
    Data data;
    std::unique_ptr<Ombrasko_visa> visa;
    Fönster() {
        app();
        data.Felrapportflagga = "0";
        data.Loggflagga = "0";
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->Size_Width = "1920";
        visa->Size_Height = "1080";
        visa->Start_Screen2 = "0";
        visa->Layoutpass();
        visa->Timer8.stop();
        visa->Frame_Show(1);
        visa->Timer6.stop();
        visa->show();
        visa->Infoval = 1;
        visa->Infotext_Tid = "2";
        visa->Infotext_Total = "3";
        visa->Infotext_Forecolor = "&H000080";
        visa->Infotext_Backcolor = "&H80FFFF";
    }
};

std::string lång_text(char variant) {
    std::string t;
    while (t.size() < 2000)
        t += platform::w("Välkommen till klubbens bridge! Nästa vecka spelar vi simultantävling, anmälan i kaffepausen. ");
    t += variant;
    return t;
}

void BM_Tickertick(benchmark::State& state) {
    Fönster f;
    f.visa->Infotext = lång_text('a');
    f.visa->Timer8_Timer();
    for (auto _ : state) f.visa->Timer8_Timer();
}
BENCHMARK(BM_Tickertick)->Unit(benchmark::kMicrosecond);

void BM_Tickertick_ny_text(benchmark::State& state) {
    Fönster f;
    const std::string texter[2] = {lång_text('a'), lång_text('b')};
    int i = 0;
    for (auto _ : state) {
        f.visa->Infotext = texter[i++ & 1];
        f.visa->Timer8_Timer();
    }
}
BENCHMARK(BM_Tickertick_ny_text)->Unit(benchmark::kMicrosecond);

}  // namespace
