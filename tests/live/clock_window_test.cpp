// The round clock on the real window, offscreen: the step's requests reach the
// labels, colours and frames.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "support/test_host.h"

namespace {

// Reads a label's caption back as std::string, so the tests compare it with plain literals.
std::string text(const QLabel* l) { return platform::från_qs(l->text()); }
// The foreground is the palette's WindowText role and the background its Window role, which the
// step's colour requests set.
QColor förgrund(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor bakgrund(const QWidget* w) { return w->palette().color(QPalette::Window); }

class Klockfönster : public ::testing::Test {
protected:
    // Each test starts from the default settings on a 7-round guide card with 3 boards a round,
    // shown on the main page's frame 1.
    void SetUp() override {
        sätt_grundvärden(visa, data);
        data.Loggflagga = "0";  // no show folder: the log is not what these tests look at
        visa.Guide_Ronder = "7";
        data.tävlingsfil.Brickor_per_rond = 3;
        visa.Frame_Show(1);
    }
    void steg(int n = 1) {
        for (int i = 0; i < n; ++i) visa.Klocksteg();
    }
    std::string tid() const { return platform::från_qs(visa.Tid->text()); }

    // The application is declared first so that it exists before the window is built, and data
    // before visa, which is built on it.
    QApplication& app = qt_app();
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_F(Klockfönster, ToTheTablesThenRoundOneOnTheClockFrame) {
    visa.Tid->setText("120");
    visa.Klockläge = klocka::Till_bords;
    // The step shows the time as it stands, 120 as "2:00", and then counts it down to 119.
    steg();
    EXPECT_EQ(text(visa.Tidtagare), "Till bords");
    EXPECT_EQ(text(visa.Rondtext), "2:00");
    EXPECT_EQ(text(visa.Tidtagare_Mini2), "2:00");
    EXPECT_EQ(förgrund(visa.Tidtagare), QColor(255, 255, 0));
    EXPECT_EQ(tid(), "119");
    // 120 more steps run out the countdown. The clock then starts round 1, with 1350 s for its 3
    // boards, and moves to frame 2.
    steg(120);
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);
    EXPECT_EQ(visa.Aktuell_rond, 1);
    EXPECT_EQ(tid(), "1350");
    EXPECT_TRUE(visa.Frame[2]->isVisibleTo(&visa));
    EXPECT_FALSE(visa.Frame[1]->isVisibleTo(&visa));
    steg();
    // One step later 1349 s reads 22 min 29 s.
    EXPECT_EQ(text(visa.Tidtagare), "22:29");
    EXPECT_EQ(text(visa.Tidtagare_Mini1), "22:29");
    EXPECT_EQ(text(visa.Rondtext), "Rond 1");
    EXPECT_EQ(förgrund(visa.Rondtext), QColor(240, 240, 0));
    EXPECT_EQ(förgrund(visa.Tidtagare), QColor(0, 128, 0));
    EXPECT_EQ(text(visa.Text_Antal), "Inga resultat klara");
    EXPECT_EQ(host.antal_pip, 0);  // the clock itself never beeps
}

TEST_F(Klockfönster, TheWarningColoursTheClockFrame) {
    visa.Tid->setText("40");
    visa.Klockläge = klocka::Varning;
    visa.Aktuell_rond = 2;
    steg();
    EXPECT_EQ(bakgrund(visa.Frame[2]), QColor(128, 0, 0));
    EXPECT_EQ(förgrund(visa.Tidtagare), QColor(255, 255, 255));
    EXPECT_EQ(text(visa.Rondtext), "OBS!");
    EXPECT_TRUE(visa.Frame[2]->autoFillBackground());
    // A second step shows the warning's other colours: the frame black and the digits dark red.
    steg();
    EXPECT_EQ(bakgrund(visa.Frame[2]), QColor(0, 0, 0));
    EXPECT_EQ(förgrund(visa.Tidtagare), QColor(128, 0, 0));
}

TEST_F(Klockfönster, TheIdleClockSetsTheRegistrationCodeAndKeyPreview) {
    visa.Auto_Namn = 1;
    visa.Tävlingsschema[1] = {18 * 3600 + 30 * 60, 3};
    host.tid = {2026, 12, 14, 18, 20, 0, 0};
    steg();
    EXPECT_EQ(visa.SHOW_Funktion, 3);
    EXPECT_TRUE(visa.KeyPreview);
    // The schedule's start at 18:30, seen at 18:20, leaves 10 minutes.
    EXPECT_EQ(text(visa.Tidtagare), "10");
    EXPECT_EQ(text(visa.Label_Mode), " 18:20 ");
    EXPECT_EQ(visa.text_rad->text(), QString::fromUtf8("Välkommen att mata in par till tävlingen!"));
}

TEST_F(Klockfönster, ABadTidIsReportedOnceUnderTheMainLoop) {
    visa.Tid->setText("tio");
    visa.Klockläge = klocka::Spelar;
    // Three steps on a non-numeric time count one error and leave the text as it was.
    steg(3);
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_EQ(tid(), "tio");
}

}  // namespace
