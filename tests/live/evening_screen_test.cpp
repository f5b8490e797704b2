// The room's screen through an evening started from the start list, on the
// real window at the room's sizes: the main page's small clock stays readable
// on every tick, and the big clock's digits are never cut by the frame's top.
// With the environment variable OMBRASKO_SKARMBILDER naming a folder, the
// screens of each phase are saved there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <map>
#include <set>

#include "app/settings_file.h"
#include "evening_core.h"
#include "live/clock_rules.h"
#include "live/live_window.h"
#include "support/fake_screens.h"
#include "support/fake_serial.h"

static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

class Kvällsskärm : public Livefönster, public testing::TestWithParam<QSize> {
protected:
    Kvällsskärm() {
        sätt_grundvärden(visa, data);
        data.Loggflagga = "1";
        data.Felrapportflagga = "1";
        // The demo's Monday: 14 pairs, 13 rounds of 2 boards on the automatic card.
        dir.write("kalla/mandag.obt",
                  fixturtext(std::filesystem::path("..") / "demo" / "C" / "ombrasko_tvl" / "mandag.obt"));
        evening = kväll::läs_kväll("C:\\kalla", "mandag");
        data.Medlemsregister.skapa(10);
        // The room's screen: the layout at the window's size, no pictures.
        visa.MSComm1 = std::make_unique<FakeSerie>();
        visa.Size_Width = std::to_string(GetParam().width());
        visa.Size_Height = std::to_string(GetParam().height());
        skärmar.första = {GetParam().width(), GetParam().height()};
        visa.Skärmkälla = &skärmar;
        visa.Start_Screen2 = "0";
        visa.Klubb = "Bridgeklubben Demo";
        visa.Uppstart_procedur = "Start_up";
        visa.Layoutpass();
        visa.Timer8.stop();
        visa.Reklam = 0;
        visa.Bildrond = 0;
        visa.show();
        // The clock as the demo evening sets it: the start list's countdown
        // and the changeover 7 s, a board's time 450 s, the round number shown
        // for 10 s and a coffee break of one minute after round 7 of the 13.
        visa.Tid_Starttid = 7;
        visa.Tid_rond = 450;
        visa.Tid_rondshow = 10;
        visa.Tid_Varning = 15;
        visa.Tid_Pretime = 25;
        visa.Tid_byte = 7;
        visa.Tid_paus = 1;
    }

    // One second of the evening: the main loop's pass, then the picture timer's
    // tick, which fits the clock labels.
    void sekund() {
        pass();
        visa.Timer6.stop();
        visa.Timer6_Timer();
    }

    // The widget as it would show, whether shown now or not.
    void spara(const std::string& namn, QWidget* w) {
        const char* ut = std::getenv("OMBRASKO_SKARMBILDER");
        if (!ut) return;
        QDir().mkpath(ut);
        w->grab().save(QString("%1/kvall-%2-%3x%4.png")
                             .arg(ut, QString::fromStdString(namn))
                             .arg(GetParam().width())
                             .arg(GetParam().height()));
    }

    kväll::Kväll evening;
    Testskärmar skärmar;
};

// A small clock label whose caption has a mark is readable: several pixels
// high, a few pixels a character wide, at least half as wide as the room from
// its left to the page's right edge, and inside the main page. (At 800 x 600
// the small clock is a tenth of the page wide, so a long line is small.)
testing::AssertionResult läsbar(const QLabel* l, const QWidget* sida) {
    const QString text = l->text();
    if (text.trimmed().isEmpty() || l->isHidden()) return testing::AssertionSuccess();
    const QRect r = l->geometry();
    if (r.height() < 8 || r.width() < 3 * text.trimmed().size() || 2 * r.width() < sida->width() - r.x())
        return testing::AssertionFailure() << l->objectName().toStdString() << " '" << text.toStdString() << "' is "
                                           << r.width() << "x" << r.height() << " pixels";
    if (!sida->rect().contains(r))
        return testing::AssertionFailure() << l->objectName().toStdString() << " '" << text.toStdString()
                                           << "' lies outside the page at " << r.x() << "," << r.y();
    return testing::AssertionSuccess();
}

TEST_P(Kvällsskärm, TheSmallClockStaysReadableThroughTheEvening) {
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    long räknare = 1;
    std::string fel;
    ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 0, räknare, fel)) << fel;

    std::set<int> lägen;
    std::set<std::string> sparade;
    int rond_skriven = 0;
    int i_ronden = 0;
    ASSERT_EQ(evening.ronder, 13);
    // At most the evening's seconds: the start countdown, each round until its
    // results are in and its changeover, the coffee break, and ten seconds at
    // rest after the last round.
    const int sekunder = 60 + evening.ronder * 40 + 60 * visa.Tid_paus + 60;
    int efter_sista = 0;
    for (int s = 0; s < sekunder && efter_sista < 10; ++s) {
        sekund();
        if (rond_skriven == evening.ronder && visa.Klockläge == klocka::Vilar) ++efter_sista;
        lägen.insert(visa.Klockläge);
        for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3})
            ASSERT_TRUE(läsbar(l, visa.Frame[1])) << "second " << s << ", clock state " << visa.Klockläge
                                                  << ", round " << visa.Aktuell_rond;
        // Each round's results come in 15 s into it; the round then ends early.
        if (visa.Klockläge == klocka::Spelar && visa.Aktuell_rond > rond_skriven) {
            if (++i_ronden == 15) {
                ++räknare;
                ASSERT_TRUE(kväll::skriv_rond(mappar, evening, ++rond_skriven, räknare, fel)) << fel;
                i_ronden = 0;
            }
        }
        const std::string fas = std::to_string(visa.Klockläge) + "-" + std::to_string(visa.Aktuell_rond);
        if (sparade.insert(fas).second) spara(fas, visa.Frame[1]);  // the main page with its small clock
    }
    EXPECT_EQ(rond_skriven, evening.ronder);
    EXPECT_EQ(efter_sista, 10) << "the evening never came to its end";
    for (int läge : {klocka::Till_bords, klocka::Spelar, klocka::Byte, klocka::Café})
        EXPECT_TRUE(lägen.count(läge)) << "the evening never reached clock state " << läge;
    EXPECT_EQ(data.Felräknare, 0);
}

// The big clock in its largest form, a round's full time with no round line,
// as the first second after a changeover shows it: the frame's top row is
// clear of the digits, and the digits end above the results line.
TEST_P(Kvällsskärm, TheBigClockIsWholeBelowTheFramesTop) {
    visa.Frame_Show(2);
    // Each fit starts from the size of the last one: the sizes it ends on depend
    // on where it starts.
    // on where it starts. (A caption the same as the last is not fitted again.)
    const std::pair<const char*, double> fall[] = {{"15:00", 0},   {"22:30", 0},      {"15:00", 151},
                                                   {"1:00", 120},  {"15:00", 203},    {"Till bords", 0},
                                                   {"15:00", 61},  {"Till bords", 97}};
    for (const auto& [tid, start] : fall) {
        if (start > 0) {
            QFont f = visa.Tidtagare->font();
            f.setPointSizeF(start);
            visa.Tidtagare->setFont(f);
        }
        visa.Tidtagare->setText(tid);
        visa.Rondtext->setText("");
        visa.Text_Antal->setText("Inga resultat klara");
        visa.Timer6.stop();
        visa.Timer6_Timer();
        QWidget* ram = visa.Frame[2];
        const QImage bild = ram->grab().toImage();
        const QColor bakgrund = bild.pixelColor(1, 1);
        auto rad_har_bläck = [&](int y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (std::abs(c.red() - bakgrund.red()) + std::abs(c.green() - bakgrund.green()) +
                        std::abs(c.blue() - bakgrund.blue()) > 60)
                    return true;
            }
            return false;
        };
        EXPECT_FALSE(rad_har_bläck(0)) << tid << " from " << start << " points: the frame's top row cuts the clock";
        // Still as large as the frame allows, only placed lower.
        EXPECT_GT(visa.Tidtagare->height(), ram->height() / 3) << tid;
        spara(std::string("storklocka-") + (tid[0] == 'T' ? "text" : tid) + "-" + std::to_string(int(start)), ram);
    }
}

INSTANTIATE_TEST_SUITE_P(Rum, Kvällsskärm, testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return "Window" + std::to_string(i.param.width()) + "x" +
                                    std::to_string(i.param.height());
                         });

}  // namespace
