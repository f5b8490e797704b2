/*
 * Builds the main window over a temporary club folder for the live tests, with fakes for audio
 * output and user activity and a host whose event pumping can also run test code. Livefönster sets
 * Data's folders and flags, the window's fees and the host clock; pass() moves that clock to the
 * next whole second and runs one Timer1 tick; logg() reads the current day's log. Members are
 * built in declaration order, so data exists before visa takes it.
 */
#pragma once
// The main window on a club folder in a temporary directory (drive C:), with
// the test host's clock, a fake audio output and a fake user-activity.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/activity.h"
#include "platform/qt/qstring_text.h"
#include "platform/sound.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

struct FalskLjudutgång : platform::Ljudutgång {
    std::vector<std::string> spelade;
    // The result every spela_wav call returns; a test may change it.
    platform::Uppspelning svar = platform::Uppspelning::Spelad;
    platform::Uppspelning spela_wav(std::string_view sökväg) override {
        spelade.emplace_back(sökväg);
        return svar;
    }
};

struct FalskAktivitet : platform::Användaraktivitet {
    int väckt = 0;
    void väck() override { ++väckt; }
    std::string medel() const override { return "test"; }
};

// A host whose event pumping can run what a test gives it (another timer's tick).
struct LoopHost : TestHost {
    std::function<void()> vid_händelser;
    void kör_händelser() override {
        TestHost::kör_händelser();
        // The test's hook runs after the base pumping on each pump; an empty hook does nothing.
        if (vid_händelser) vid_händelser();
    }
};

class Livefönster {
public:
    Livefönster() {
        data.Grund_Mapp = "C:\\ombrasko";
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Text_Mapp = "C:\\ombrasko\\txt\\";
        data.Mode = "0";
        data.Loggflagga = "1";
        data.Felrapportflagga = "1";
        data.Monitorstatus = "1";
        data.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
        dir.write("ombrasko/show/logg/.keep", "");
        dir.write("ombrasko/txt/.keep", "");
        dir.write("ombrasko_tvl/.keep", "");
        visa.Ljudutgång = &ljud;
        visa.Aktivitet = &aktivitet;
        visa.Spelavgift_belopp = "30";
        visa.Kaffe_Belopp = "10";
        visa.Smorgas_Belopp = "15";
        visa.Bulle_Belopp = "5";
        visa.Tid_Startupp1 = 0;
        // Start screen hidden and main page shown, with Tid_Startupp1 at zero, so a pass is not
        // cut short by the start countdown.
        visa.Frame[0]->setVisible(false);
        visa.Frame[1]->setVisible(true);
        host.tid = {2026, 12, 14, 19, 0, 30, 0};
    }
    // One tick in the next second.
    void pass() {
        // From 19:00:30.000 this advances 1000 ms; from millisecond 400 it advances 600 ms, so
        // each tick lands on millisecond 0 of the next second.
        host.gå_fram_ms(1000 - host.tid.millisekund);
        visa.Timer1_Timer();
    }
    std::string logg() const {
        return dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    }
    static std::string text(const QLabel* l) { return platform::från_qs(l->text()); }
    static std::string text_of(const QLabel* l) { return text(l); }

    QApplication& app = qt_app();
    TempDir dir;
    LoopHost host;
    Data data;
    FalskLjudutgång ljud;
    FalskAktivitet aktivitet;
    Ombrasko_visa visa{data};
};
