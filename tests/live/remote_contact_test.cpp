// The serial remote contact on the main window, offscreen, with a fake port whose
// CTS line the test moves one sample (tick of Timer5) at a time: which operator
// buttons the contact presses and on which tick, seen through what the buttons do
// to a running round clock (8 pauses and resumes it, 10 switches between the
// clock and the main page).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "live/remote_contact.h"
#include "platform/qt/qstring_text.h"
#include "support/fake_screens.h"
#include "support/fake_serial.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

using Tryck = std::pair<int, int>;  // (tick, button)

// A line script: runs of (level, samples).
std::vector<bool> linje(std::initializer_list<std::pair<char, int>> delar) {
    std::vector<bool> v;
    for (auto [nivå, antal] : delar)
        for (int i = 0; i < antal; ++i) v.push_back(nivå == 'H');
    return v;
}

// The line toggling on every sample for `antal` samples, starting high.
std::vector<bool> växlande(int antal) {
    std::vector<bool> v;
    for (int i = 0; i < antal; ++i) v.push_back(i % 2 == 0);
    return v;
}

std::vector<bool> operator+(std::vector<bool> a, const std::vector<bool>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Fjärrkontakt : public ::testing::Test {
protected:
    void SetUp() override {
        sätt_grundvärden(visa, data);
        data.Show_Mapp = "C:\\ombrasko\\show";
        dir.write("ombrasko/show/logg/.keep", "");
        visa.Uppstart_klar = -1;
        visa.Fjärr_Aktiv = 1;
        visa.Fjärr_Port = 3;
        auto p = std::make_unique<FakeSerie>();
        port = p.get();
        visa.MSComm1 = std::move(p);
        port->portar = {{3, FakeSerie::Port::Styrd}};
        port->välj_port(3);
        port->öppna();
        // A round running, the main page on show.
        visa.Frame_Show(1);
        visa.Klockläge = 2;
        visa.Aktuell_rond = 2;
        visa.Tid->setText("300");
    }

    // Runs the samples, one tick each, and returns the presses seen.
    std::vector<Tryck> kör(const std::vector<bool>& linjen) {
        std::vector<Tryck> tryck;
        for (int t = 0; t < static_cast<int>(linjen.size()); ++t) {
            port->nivå = linjen[static_cast<std::size_t>(t)];
            const int16 läge = visa.Klockläge;
            const QString knapp10 = visa.Knapp[10]->text();
            visa.Timer5_Timer();
            if (visa.Klockläge != läge) tryck.emplace_back(t, 8);
            if (visa.Knapp[10]->text() != knapp10) tryck.emplace_back(t, 10);
            EXPECT_GE(visa.Fjärrkontakt.Fjärr_högtid, 0);
            EXPECT_LE(visa.Fjärrkontakt.Fjärr_högtid, 10);
            EXPECT_GE(visa.Fjärrkontakt.Fjärr_lågtid, 0);
            EXPECT_LE(visa.Fjärrkontakt.Fjärr_lågtid, 10);
        }
        return tryck;
    }
    std::string text(const QLabel* l) const { return platform::från_qs(l->text()); }
    std::string felrapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
    FakeSerie* port = nullptr;
    Testskärmar skärmar;
};

struct Linjefall {
    const char* namn;
    std::vector<bool> linje;
    std::vector<Tryck> tryck;
};

void PrintTo(const Linjefall& f, std::ostream* os) { *os << f.namn; }

class Linjeföljd : public Fjärrkontakt, public ::testing::WithParamInterface<Linjefall> {};

TEST_P(Linjeföljd, PressesTheButtonsOnTheRightTicks) {
    const Linjefall& f = GetParam();
    EXPECT_EQ(kör(f.linje), f.tryck);
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_TRUE(host.boxar.empty());
}

// Ticks count from 0. The remembered level starts high, so a script that begins
// low presses pause on tick 0; "H 12" first lets the line settle without a press.
INSTANTIATE_TEST_SUITE_P(
    Fall, Linjeföljd,
    ::testing::Values(
        Linjefall{"FirstSamplesHighPressNothing", linje({{'H', 15}}), {}},
        Linjefall{"FirstSampleLowPressesPauseOnce", linje({{'L', 15}}), {{0, 8}}},
        // One move of the contact, and one back after a long while: a pause each.
        Linjefall{"SingleMove", linje({{'H', 12}, {'L', 15}}), {{12, 8}}},
        Linjefall{"SingleMoveAndBackLater", linje({{'H', 12}, {'L', 15}, {'H', 15}}), {{12, 8}, {27, 8}}},
        // A short pulse: pause at each change, the switch on the ninth sample after it.
        Linjefall{"HighPulseOf2AfterLongLow", linje({{'L', 12}, {'H', 2}, {'L', 12}}),
                  {{0, 8}, {12, 8}, {14, 8}, {22, 10}}},
        Linjefall{"LowPulseOf2AfterLongHigh", linje({{'H', 12}, {'L', 2}, {'H', 12}}),
                  {{12, 8}, {14, 8}, {22, 10}}},
        Linjefall{"HighPulseOf9StillSwitches", linje({{'L', 12}, {'H', 9}, {'L', 12}}),
                  {{0, 8}, {12, 8}, {21, 8}, {29, 10}}},
        Linjefall{"HighPulseOf10DoesNotSwitch", linje({{'L', 12}, {'H', 10}, {'L', 12}}),
                  {{0, 8}, {12, 8}, {22, 8}}},
        // A pulse the line leaves before nine samples: the switch waits for the rest.
        Linjefall{"NextLevelOf8ThenAChange", linje({{'L', 12}, {'H', 2}, {'L', 8}, {'H', 12}}),
                  {{0, 8}, {12, 8}, {14, 8}, {22, 8}, {30, 10}}},
        Linjefall{"SwitchNotYetWhenTheLineMovesOnTheNinthSample", linje({{'L', 12}, {'H', 2}, {'L', 8}}),
                  {{0, 8}, {12, 8}, {14, 8}}},
        // A quick series: one pause per change, one switch after the last change.
        Linjefall{"QuickSeries", linje({{'L', 12}, {'H', 2}, {'L', 3}, {'H', 4}, {'L', 12}}),
                  {{0, 8}, {12, 8}, {14, 8}, {17, 8}, {21, 8}, {29, 10}}},
        // Toggling on every sample: a pause on every tick, no switch while it lasts;
        // the switch comes eight ticks after it stops.
        Linjefall{"ToggleEverySample", linje({{'L', 12}}) + växlande(20),
                  [] {
                      std::vector<Tryck> v{{0, 8}};
                      for (int t = 12; t < 32; ++t) v.emplace_back(t, 8);
                      return v;
                  }()},
        Linjefall{"ToggleEverySampleThenRest", linje({{'L', 12}}) + växlande(20) + linje({{'L', 10}}),
                  [] {
                      std::vector<Tryck> v{{0, 8}};
                      for (int t = 12; t < 32; ++t) v.emplace_back(t, 8);
                      v.emplace_back(39, 10);
                      return v;
                  }()}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Fjärrkontakt, ShowsTheCountdownsAndTheLevelOfThePreviousSample) {
    kör(linje({{'H', 3}}));
    EXPECT_EQ(text(visa.Label_Fjärroff), "0");
    EXPECT_EQ(text(visa.Label_fjärron), "0");
    EXPECT_TRUE(visa.Option_Remote->isChecked());

    // The tick that sees the line go low still shows the high level before it.
    kör(linje({{'L', 1}}));
    EXPECT_TRUE(visa.Option_Remote->isChecked());
    EXPECT_EQ(text(visa.Label_fjärron), "0");
    kör(linje({{'L', 1}}));
    EXPECT_FALSE(visa.Option_Remote->isChecked());
    EXPECT_EQ(text(visa.Label_fjärron), "9");  // as the first low sample left it
    kör(linje({{'H', 1}}));
    EXPECT_EQ(text(visa.Label_fjärron), "8");
    EXPECT_EQ(text(visa.Label_Fjärroff), "0");
    kör(linje({{'H', 1}}));
    EXPECT_TRUE(visa.Option_Remote->isChecked());
    EXPECT_EQ(text(visa.Label_Fjärroff), "9");
}

// On the operator row both countdowns show, each in a place of its own: the
// high level's (Label_Fjärroff) and the low level's (Label_fjärron).
class Fjärrnedräkningar : public Fjärrkontakt, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Fjärrnedräkningar, BothCountdownsShowOnTheOperatorRow) {
    const auto [bredd, höjd] = GetParam();
    skärmar.första = {bredd, höjd};
    visa.Skärmkälla = &skärmar;
    visa.Size_Width = std::to_string(bredd);
    visa.Size_Height = std::to_string(höjd);
    visa.Layoutpass();
    visa.show();
    // A short high pulse, then the line low: the high level's countdown stopped
    // at 8, the low level's counting down.
    kör(linje({{'L', 12}, {'H', 2}, {'L', 4}}));
    EXPECT_EQ(text(visa.Label_Fjärroff), "8");
    EXPECT_EQ(text(visa.Label_fjärron), "7");
    for (const QLabel* l : {visa.Label_Fjärroff, visa.Label_fjärron}) {
        SCOPED_TRACE(l->objectName().toStdString());
        ASSERT_TRUE(l->isVisibleTo(&visa));
        EXPECT_TRUE(visa.rect().contains(l->geometry()));
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(QStringLiteral("10")));
        // Nothing else of the row lies over it.
        for (QWidget* w : std::initializer_list<QWidget*>{visa.Check_ljud, visa.Option_Remote, visa.Label_Port})
            EXPECT_FALSE(w->geometry().intersects(l->geometry())) << w->objectName().toStdString();
    }
    EXPECT_FALSE(visa.Label_Fjärroff->geometry().intersects(visa.Label_fjärron->geometry()));
    if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
        visa.grab().save(QString("%1/fjarr_nedrakning_%2x%3.png").arg(mapp).arg(bredd).arg(höjd));
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Fjärrnedräkningar,
                         ::testing::Values(std::pair{800, 600}, std::pair{1920, 1080}),
                         [](const auto& i) {
                             return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

TEST_F(Fjärrkontakt, SwitchedOffItNeitherReadsNorShows) {
    kör(linje({{'L', 4}}));
    visa.Fjärr_Aktiv = 0;
    const auto läge = visa.Fjärrkontakt;
    const QString av = visa.Label_Fjärroff->text(), på = visa.Label_fjärron->text();
    port->logg.clear();
    const auto tryck = kör(linje({{'H', 3}, {'L', 3}}));
    EXPECT_TRUE(tryck.empty());
    EXPECT_TRUE(port->logg.empty());  // the line is not read
    EXPECT_EQ(visa.Fjärrkontakt.Fjärrläge, läge.Fjärrläge);
    EXPECT_EQ(visa.Fjärrkontakt.Fjärr_lågtid, läge.Fjärr_lågtid);
    EXPECT_EQ(visa.Label_Fjärroff->text(), av);
    EXPECT_EQ(visa.Label_fjärron->text(), på);
    // Switched on again, it goes on from where it stood.
    visa.Fjärr_Aktiv = 1;
    EXPECT_EQ(kör(linje({{'H', 1}})), (std::vector<Tryck>{{0, 8}}));
}

TEST_F(Fjärrkontakt, APressWhileTheClockIsIdleIsTheEnterKey) {
    visa.Klockläge = 0;
    visa.Check_ljud->setChecked(true);
    kör(linje({{'L', 1}}));
    EXPECT_EQ(visa.Klockläge, 0);
    EXPECT_EQ(host.antal_pip, 1);  // the name entry does not take Enter: its beep
}

// ---- The port: not open, lost while running, back after a layout pass ----------------------

TEST_F(Fjärrkontakt, APortPulledOutIsSaidOnceAndReadsAsNoContact) {
    kör(linje({{'L', 12}, {'H', 2}}));  // a pulse under way: a switch would follow
    port->portar[3] = FakeSerie::Port::Saknas;  // the adapter is pulled out
    const auto läge = visa.Fjärrkontakt;
    const auto tryck = kör(linje({{'L', 300}}));
    EXPECT_TRUE(tryck.empty());
    EXPECT_FALSE(port->är_öppen());
    EXPECT_EQ(visa.Fjärrkontakt.Fjärrläge, läge.Fjärrläge);
    EXPECT_EQ(visa.Fjärrkontakt.Fjärr_högtid, läge.Fjärr_högtid);
    EXPECT_EQ(visa.Fjärrkontakt.Fjärr_lågtid, läge.Fjärr_lågtid);
    // Said once, in 30 seconds of ticks.
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_EQ(felrapport(),
              "2026-12-14 18:30:00 - !FEL ( 1) Ombrasko_visa:Timer5_Timer -  8018 - Operation valid only when "
              "the port is open (COM3): the remote contact is not read\r\n");
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(Fjärrkontakt, NoPortBeforeTheStartUpIsDoneIsNotSaid) {
    port->stäng();
    visa.Uppstart_klar = 0;
    kör(linje({{'L', 20}}));
    EXPECT_EQ(data.Felräknare, 0);
    // Once started up, a contact without a port is said, once.
    visa.Uppstart_klar = -1;
    kör(linje({{'L', 20}}));
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_EQ(visa.Fjärrkontakt.Fjärrläge, 0);  // no sample was taken
}

TEST_F(Fjärrkontakt, APortBackIsUsedAgainAfterTheNextLayoutPass) {
    port->portar[3] = FakeSerie::Port::Saknas;
    kör(linje({{'H', 5}}));
    ASSERT_FALSE(port->är_öppen());
    ASSERT_EQ(data.Felräknare, 1);

    // Plugged in again: nothing happens until a layout pass opens it ("Grundinst").
    port->portar[3] = FakeSerie::Port::Styrd;
    EXPECT_TRUE(kör(linje({{'H', 3}})).empty());
    EXPECT_FALSE(port->är_öppen());
    visa.Knapp_Click(11);
    ASSERT_TRUE(port->är_öppen());
    EXPECT_EQ(port->port(), 3);

    // The return is said once (as information), and the contact works again.
    const double fel = data.Felräknare;
    EXPECT_EQ(kör(linje({{'H', 5}, {'L', 2}, {'H', 10}})), (std::vector<Tryck>{{5, 8}, {7, 8}, {15, 10}}));
    EXPECT_EQ(data.Felräknare, fel + 1);
    EXPECT_NE(felrapport().find("Info ( 2) Ombrasko_visa:Timer5_Timer - 0 - Remote contact port COM3 open again"),
              std::string::npos);

    // Pulled out again: said again, once.
    port->portar[3] = FakeSerie::Port::Saknas;
    kör(linje({{'H', 50}}));
    EXPECT_EQ(data.Felräknare, fel + 2);
}

// ---- The rule alone ---------------------------------------------------------------------------

TEST(Fjärrregel, APortIsSaidMissingOnceAndBackOnce) {
    fjärr::Kontaktläge k;
    EXPECT_EQ(fjärr::portbesked(k, false, false, 3).slag, fjärr::Portbesked::Slag::Inget);
    const auto saknas = fjärr::portbesked(k, false, true, 3);
    EXPECT_EQ(saknas.slag, fjärr::Portbesked::Slag::Saknas);
    EXPECT_NE(saknas.text.find("COM3"), std::string::npos);
    EXPECT_EQ(fjärr::portbesked(k, false, true, 3).slag, fjärr::Portbesked::Slag::Inget);
    EXPECT_EQ(fjärr::portbesked(k, true, true, 3).slag, fjärr::Portbesked::Slag::Tillbaka);
    EXPECT_EQ(fjärr::portbesked(k, true, true, 3).slag, fjärr::Portbesked::Slag::Inget);
}

}  // namespace
