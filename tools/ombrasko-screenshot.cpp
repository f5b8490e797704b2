// Developer command: a picture of the main page as the program shows it on a
// club folder after a given round of an evening. It starts the program's window
// on the club folder (offscreen or on the display it is given), lets the start-up
// run, sets the window size, writes the competition as it stands after the
// round (with the evening tool's core, as the scoring program would) and waits
// until the main loop has taken it on and the greeting of the pairs is over,
// then saves the window with the main page in front as a PNG. With --panel it then starts the round clock and saves the
// operator's remote panel, as it mirrors the clock, as a second PNG.
//
//   ombrasko-screenshot --drive C=DIR --program-folder DIR --competition NAME
//                       --round N --size WxH --out FILE.png [--panel FILE.png]
//
// Round 0 gives the start list (no result yet); the club folder is written to,
// so give it a copy.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Ombrasko_visa.h"
#include "data/Data.h"
#include "evening_core.h"
#include "platform/paths.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

// The screen the window stands on: the picture's size, whatever screen the
// platform has (the offscreen platform has one of 800x800).
struct Bildskärm : platform::Skärmar {
    platform::Skärmyta yta;
    platform::Skärmyta första_skärmen() const override { return yta; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::sätt_host(&host);
    platform::installera_typsnittsersättningar();

    fs::path programmapp, ut, panelbild;
    std::string tävling = "mandag", storlek = "800x600";
    int rond = 0;
    fs::path c_enhet;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--drive" && v.size() > 2 && v[1] == '=') {
            platform::sätt_enhet(v[0], fs::absolute(v.substr(2)));
            if (v[0] == 'C' || v[0] == 'c') c_enhet = fs::absolute(v.substr(2));
        } else if (a == "--program-folder") {
            programmapp = fs::absolute(v).lexically_normal();
        } else if (a == "--competition") {
            tävling = v;
        } else if (a == "--round") {
            rond = std::stoi(v);
        } else if (a == "--size") {
            storlek = v;
        } else if (a == "--out") {
            ut = v;
        } else if (a == "--panel") {
            panelbild = v;
        } else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    const auto x = storlek.find('x');
    if (programmapp.empty() || ut.empty() || c_enhet.empty() || x == std::string::npos) {
        std::cerr << "usage: ombrasko-screenshot --drive C=DIR --program-folder DIR --competition NAME --round N "
                     "--size WxH --out FILE.png [--panel FILE.png]\n";
        return 2;
    }

    // The evening as the competition file holds it, read before it is rewritten.
    const kväll::Kväll k = kväll::läs_kväll("C:\\ombrasko_tvl", tävling);
    if (k.rader.empty()) {
        std::cerr << "cannot read the competition " << tävling << "\n";
        return 1;
    }

    Bildskärm skärm;
    skärm.yta = {std::stoi(storlek.substr(0, x)), std::stoi(storlek.substr(x + 1))};
    Data data;
    Ombrasko_visa visa(data);
    visa.Skärmkälla = &skärm;
    std::string mapp = platform::windows_path(programmapp);
    while (mapp.size() > 3 && mapp.back() == '\\') mapp.pop_back();
    visa.Programmapp = mapp;
    visa.Form_Load();
    visa.show();

    const long räknare = 100000 + rond;
    int steg = 0;
    int svar = 1;
    QElapsedTimer klocka, sedan;
    klocka.start();
    QTimer vakt;
    QObject::connect(&vakt, &QTimer::timeout, [&] {
        if (klocka.elapsed() > 60000) {
            std::cerr << "timed out waiting for the program (step " << steg << ")\n";
            app.exit(1);
            return;
        }
        if (steg == 0) {
            if (visa.Uppstart_klar != -1 || visa.Loop.pågår) return;
            visa.Size_Width = storlek.substr(0, x);
            visa.Size_Height = storlek.substr(x + 1);
            visa.Layoutpass();
            std::string fel;
            if (!kväll::skriv_rond({c_enhet / "ombrasko", c_enhet / "ombrasko_tvl"}, k, rond, räknare, fel)) {
                std::cerr << fel << "\n";
                app.exit(1);
                return;
            }
            steg = 1;
            return;
        }
        if (steg == 1) {
            if (visa.Utbyte.Senaste_räknare != räknare || visa.Pip_väntar != 0 || visa.Loop.pågår) return;
            steg = 2;
            sedan.start();
            return;
        }
        // Two more passes, so that everything the reload changed has been drawn,
        // and the greeting of the pairs gone, so that it covers none of the list.
        if (sedan.elapsed() < 2500 || visa.Loop.pågår || visa.Välkomst.Välkomsttid > 0) return;
        if (steg == 2) {
            visa.Frame[0]->setVisible(false);
            visa.Frame[2]->setVisible(false);
            visa.Frame[3]->setVisible(false);
            visa.Frame[1]->setVisible(true);
            const QPixmap bild = visa.grab();
            svar = bild.save(QString::fromStdString(ut.string()), "PNG") ? 0 : 1;
            std::cout << ut.string() << ": " << bild.width() << "x" << bild.height() << ", " << visa.Antal_deltagare
                      << " entries, " << (visa.Resultat_finns ? "result page" : "start list") << std::endl;
            if (panelbild.empty() || svar != 0) {
                app.exit(svar);
                return;
            }
            // The round clock started (a Tid of 0 starts without asking) and the
            // panel shown; two passes later its mirror shows the running clock.
            visa.Tid->setText("0");
            visa.Knapp_Click(9);
            visa.Visa_Remote();
            steg = 3;
            sedan.start();
            return;
        }
        const QPixmap panel = visa.Fjärrpanelen.fönster->grab();
        svar = panel.save(QString::fromStdString(panelbild.string()), "PNG") ? 0 : 1;
        std::cout << panelbild.string() << ": " << panel.width() << "x" << panel.height() << std::endl;
        app.exit(svar);
    });
    vakt.start(100);
    return app.exec();
}
