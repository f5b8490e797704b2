#pragma once
// A Master and a Slave show in one process on one club folder tree: the Master
// on C:\ombrasko, the Slave on C:\ombrasko_slav, and the Master's folder shared
// as \\MASTER\ombrasko (the network root holds MASTER/ombrasko as a link to
// it). Both run on one test host's clock.
#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <string>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "live/live_window.h"
#include "platform/qt/qstring_text.h"
#include "support/temp_dir.h"

class Showpar {
public:
    Showpar() {
        dir.write("ombrasko/show/logg/.keep", "");
        dir.write("ombrasko/txt/.keep", "");
        dir.write("ombrasko/redovisning/extern/.keep", "");
        dir.write("ombrasko_tvl/.keep", "");
        dir.write("ombrasko_slav/show/logg/.keep", "");
        std::filesystem::create_directories(dir.path() / "network" / "MASTER");
        std::filesystem::create_directory_symlink(dir.path() / "ombrasko", dir.path() / "network" / "MASTER" / "ombrasko");

        ställ_in(mdata, mvisa, "C:\\ombrasko", "0", ljud[0], aktivitet[0]);
        ställ_in(sdata, svisa, "C:\\ombrasko_slav", "2", ljud[1], aktivitet[1]);
        sdata.Mapp_Dator = "MASTER";
        host.tid = {2026, 12, 14, 19, 0, 30, 0};
    }
    // One pass of each, the Master first, in the next second.
    void pass() {
        host.gå_fram_ms(1000 - host.tid.millisekund);
        mvisa.Timer1_Timer();
        svisa.Timer1_Timer();
    }
    static std::string text(const QLabel* l) { return platform::från_qs(l->text()); }
    static bool synlig(const Ombrasko_visa& v, int ram) { return !v.Frame[ram]->isHidden(); }

    QApplication& app = qt_app();
    TempDir dir;
    LoopHost host;
    FalskLjudutgång ljud[2];
    FalskAktivitet aktivitet[2];
    Data mdata, sdata;
    Ombrasko_visa mvisa{mdata};
    Ombrasko_visa svisa{sdata};

protected:
    // A show on its club root in its mode, as the start-up leaves it.
    static void ställ_in(Data& d, Ombrasko_visa& v, const std::string& rot, const std::string& mode,
                         FalskLjudutgång& ljud, FalskAktivitet& aktivitet) {
        d.Grund_Mapp = rot;
        d.Show_Mapp = rot + "\\show";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        d.Mode = mode;
        d.Loggflagga = "1";
        d.Felrapportflagga = "1";
        d.Monitorstatus = "0";
        d.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
        v.Ljudutgång = &ljud;
        v.Aktivitet = &aktivitet;
        v.Tid_Startupp1 = 0;
        v.Frame[0]->setVisible(false);
        v.Frame[1]->setVisible(true);
        v.Frame[2]->setVisible(false);
    }
};
