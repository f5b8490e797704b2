#pragma once
// A main window with the settings as start-up leaves them without a file, for
// the settings dialogs' tests; the dialog opened as operator button 0 opens it.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "settings/Show_Inst.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

class Inställningar : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("ombrasko/show/logg/.keep", "");
        data.Grund_Mapp = "C:\\ombrasko";
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Text_Mapp = "C:\\ombrasko\\txt\\";
        sätt_grundvärden(visa, data);
        visa.Mapp_Speldator = std::string(Standarddator) + "\\c";
        data.Loggflagga = "0";
        visa.Screen_Width = 1920;
        visa.Screen_Height = 1080;
    }
    void TearDown() override {
        if (visa.Inst_tillstånd.fönster) visa.Stäng_Show_Inst();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the dialog with operator button 0. The folder test's listings here
    // answer at once, and the dialog waits for them without a time limit, so
    // that a loaded machine never turns an answer into "Fel"; a test of the
    // bound sets it and gives a listing that does not answer.
    Show_Inst& öppna() {
        visa.Knapp_Click(0);
        Show_Inst* f = visa.Inst_tillstånd.fönster;
        EXPECT_NE(f, nullptr);
        if (f) f->Provgräns_ms = std::numeric_limits<int>::max();
        return *f;
    }
    std::string fil() const { return dir.read("ombrasko/show/Ombrasko_Show_inst.txt"); }
    bool fil_finns() const { return dir.exists("ombrasko/show/Ombrasko_Show_inst.txt"); }
    std::string rapporter() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    // Saves a PNG of a window when OMBRASKO_BILDER names a folder.
    static void bild(QWidget& w, const std::string& namn) {
        if (const char* mapp = std::getenv("OMBRASKO_BILDER"))
            w.grab().save(QString::fromStdString(std::string(mapp) + "/" + namn + ".png"));
    }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

inline std::string text(const QLineEdit* e) { return platform::från_qs(e->text()); }
inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }
