// The reading of one picture as the picture channels' worker reads it: large
// photos (24 and 48 megapixels, baseline and progressive JPEG, made at the
// start with QImage) read at the size the full-screen information page of a
// 1920 x 1080 window shows them, and a file of a few hundred bytes whose
// header says 30000 x 30000, refused from its header. Each run prints the
// size read or that it was refused.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "screens/pictures_loader.h"

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char namn[] = "bench_window_pictures";
    static char* argv[] = {namn, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication a(argc, argv);
    return a;
}

// A photo-like picture: smooth colours with fine detail, so that it packs as
// a photo does (a 48-megapixel one into some 15 MB).
QImage foto(int bredd, int höjd) {
    QImage bild(bredd, höjd, QImage::Format_RGB32);
    for (int y = 0; y < höjd; ++y) {
        auto* rad = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bredd; ++x) {
            const unsigned brus =
                (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) >> 27;
            rad[x] = qRgb((x * 255 / bredd + brus) & 255, (y * 255 / höjd + brus) & 255,
                          ((x + y) / 64 + brus) & 255);
        }
    }
    return bild;
}

// The pictures, made once, in a folder removed at the end.
const std::string& fil(const std::string& namn) {
    static QTemporaryDir mapp;
    static std::map<std::string, std::string> filer;
    if (auto it = filer.find(namn); it != filer.end()) return it->second;
    const std::string väg = (mapp.path() + "/" + QString::fromStdString(namn) + ".jpg").toStdString();
    if (namn == "header_30000x30000") {
        // Start, a progressive frame of 30000 x 30000, a scan, its end.
        std::ofstream ut(väg, std::ios::binary);
        ut << std::string(
                  "\xFF\xD8\xFF\xC2\x00\x11\x08\x75\x30\x75\x30\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00"
                  "\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00",
                  35)
           << std::string(512, '\x55') << "\xFF\xD9";
    } else {
        const bool progressiv = namn.find("progressive") != std::string::npos;
        const bool stor = namn.find("48") != std::string::npos;
        QImageWriter skrivare(QString::fromStdString(väg), "jpg");
        skrivare.setQuality(90);
        skrivare.setProgressiveScanWrite(progressiv);
        skrivare.write(stor ? foto(8000, 6000) : foto(6000, 4000));
    }
    return filer[namn] = väg;
}

bilder::Läsorder order(const std::string& väg) {
    bilder::Läsorder o;
    o.kontroll = 1;
    o.nummer = 1;
    o.sökväg = väg;
    o.typ = bilder::Info_egen_sida;
    o.ytor.Frame3_bredd = 1920 * 15;
    o.ytor.Frame3_höjd = 1080 * 15;
    o.fil = platform::Fd(::open(väg.c_str(), O_RDONLY | O_CLOEXEC));
    return o;
}

void BM_Bild(benchmark::State& state, const std::string& namn) {
    app();
    const std::string& väg = fil(namn);
    bilder::Läsresultat r;
    for (auto _ : state) {
        bilder::Läsorder o = order(väg);
        r = bilder::läs_bild(o, bilder::avkoda);
        benchmark::DoNotOptimize(r.bild);
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(väg)) / 1e6;
    state.counters["read_width"] = r.bild.width();
    state.counters["read_height"] = r.bild.height();
    state.counters["refused"] = r.fel != 0;
    if (r.fel) state.SetLabel(r.beskrivning);
}

// For comparison, what Qt's reader alone takes for the refused progressive
// photo at the same size: the time the bound spares the worker.
void BM_Qt_utan_gräns(benchmark::State& state, const std::string& namn) {
    app();
    const std::string& väg = fil(namn);
    QImage bild;
    for (auto _ : state) {
        QImageReader läsare(QString::fromStdString(väg));
        const QSize s = läsare.size();
        läsare.setScaledSize(s.scaled(1920, 1080, Qt::KeepAspectRatio));
        bild = läsare.read();
        benchmark::DoNotOptimize(bild);
    }
    state.counters["read_width"] = bild.width();
    state.counters["read_height"] = bild.height();
}

BENCHMARK_CAPTURE(BM_Bild, Baseline24Megapixels, std::string("baseline_24mp"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, Progressive24Megapixels, std::string("progressive_24mp"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, Baseline48Megapixels, std::string("baseline_48mp"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, Progressive48Megapixels, std::string("progressive_48mp"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, HeaderSays30000x30000, std::string("header_30000x30000"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Qt_utan_gräns, Progressive48Megapixels, std::string("progressive_48mp"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
