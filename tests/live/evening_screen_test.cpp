// The room's screen through an evening started from the start list, on the
// real window at the room's sizes: the main page's small clock stays readable
// on every tick, the big clock's digits are never cut by the frame's top, and
// no clock label shows a new caption at the size fitted to the one before it.
// With the environment variable OMBRASKO_SKARMBILDER naming a folder, the
// screens of each phase are saved there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "app/settings_file.h"
#include "evening_core.h"
#include "live/clock_rules.h"
#include "live/live_window.h"
#include "support/fake_screens.h"
#include "support/fake_serial.h"

namespace {

// The room's window: its size, and whether the round clock shows a round picture.
struct Rum {
    QSize storlek;
    bool rondbild = false;
    bool listbild = false;  // a list picture beside the lists, changed every few seconds
};

void PrintTo(const Rum& r, std::ostream* os) {
    *os << r.storlek.width() << "x" << r.storlek.height() << (r.rondbild ? " with round pictures" : "")
        << (r.listbild ? " with list pictures" : "");
}

// A picture of one colour, as a JPEG file in a picture folder of drive C:.
testing::AssertionResult skriv_bild(const TempDir& dir, const std::string& namn, QSize storlek, QColor färg) {
    QImage b(storlek, QImage::Format_RGB32);
    b.fill(färg);
    const std::filesystem::path fil = dir.path() / "ombrasko" / namn;
    std::filesystem::create_directories(fil.parent_path());
    if (b.save(QString::fromStdString(fil.string()), "JPG")) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "could not write " << fil;
}

class Kvällsskärm : public Livefönster, public testing::TestWithParam<Rum> {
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
        // The room's screen: the layout at the window's size, no pictures but
        // the round picture where the parameter asks for it.
        visa.MSComm1 = std::make_unique<FakeSerie>();
        visa.Size_Width = std::to_string(storlek().width());
        visa.Size_Height = std::to_string(storlek().height());
        skärmar.första = {storlek().width(), storlek().height()};
        visa.Skärmkälla = &skärmar;
        visa.Start_Screen2 = "0";
        visa.Klubb = "Bridgeklubben Demo";
        visa.Uppstart_procedur = "Start_up";
        visa.Layoutpass();
        visa.Timer8.stop();
        visa.Reklam = 0;
        visa.Bildrond = 0;
        if (GetParam().rondbild) {
            // A tall picture, as a sponsor's often is: it takes a good part of
            // the clock frame's width.
            EXPECT_TRUE(skriv_bild(dir, "bilder-rond/sponsor.jpg", QSize(900, 1200), QColor(20, 120, 40)));
            visa.Bildrond = 1;
        }
        visa.ReklamStart = 0;
        if (GetParam().listbild) {
            // As tall as the room beside the lists allows: it stands right under
            // the small clock.
            EXPECT_TRUE(skriv_bild(dir, "bilder-lista/lista.jpg", QSize(400, 1600), QColor(160, 30, 30)));
            visa.ReklamStart = 1;
            visa.ReklamStartTid = 20;
            visa.ReklamVisa = 0;
        }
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

    QSize storlek() const { return GetParam().storlek; }

    // One second of the evening: the main loop's pass, then the picture timer's
    // tick, which fits the clock labels.
    void sekund() {
        pass();
        visa.Timer6.stop();
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
    }

    // The widget as it would show, whether shown now or not.
    void spara(const std::string& namn, QWidget* w) {
        const char* ut = std::getenv("OMBRASKO_SKARMBILDER");
        if (!ut) return;
        QDir().mkpath(ut);
        w->grab().save(QString("%1/kvall-%2-%3x%4%5.png")
                           .arg(ut, QString::fromStdString(namn))
                           .arg(storlek().width())
                           .arg(storlek().height())
                           .arg(QString(GetParam().rondbild ? "-bild" : "") + (GetParam().listbild ? "-lista" : "")));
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
    int med_listbild = 0, café_med_listbild = 0;
    for (int s = 0; s < sekunder && efter_sista < 10; ++s) {
        sekund();
        if (rond_skriven == evening.ronder && visa.Klockläge == klocka::Vilar) ++efter_sista;
        lägen.insert(visa.Klockläge);
        for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3}) {
            ASSERT_TRUE(läsbar(l, visa.Frame[1])) << "second " << s << ", clock state " << visa.Klockläge
                                                  << ", round " << visa.Aktuell_rond;
            // No line of the small clock under the list picture.
            if (!visa.Image2->isHidden() && !l->isHidden() && !l->text().trimmed().isEmpty()) {
                ASSERT_LE(l->geometry().bottom(), visa.Image2->geometry().top())
                    << "'" << text(l) << "' under the list picture, second " << s << ", clock state "
                    << visa.Klockläge << ", round " << visa.Aktuell_rond;
            }
        }
        if (!visa.Image2->isHidden()) ++med_listbild;
        if (!visa.Image2->isHidden() && visa.Klockläge == klocka::Café) ++café_med_listbild;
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
    if (GetParam().listbild) {
        EXPECT_GT(med_listbild, 100) << "the list picture hardly showed";
        EXPECT_GT(café_med_listbild, 10) << "the list picture did not show in the coffee break";
    }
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
        visa.vänta_på_bilder();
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

// The round starts of an evening looked at wherever the window could draw: at
// every event pump of the main loop's pass, after the pass and after the
// picture timer's tick.
class Rondstarter : public Kvällsskärm {};

// Where a label's text leaves ink, in its parent's coordinates, as the label
// aligns the text in its box.
QRectF bläck(const QLabel* l) {
    const QFontMetricsF fm(l->font(), l);
    const QString text = l->text();
    const QRectF låda = QRectF(l->contentsRect()).translated(l->pos());
    const Qt::Alignment a = l->alignment();
    double x = låda.left();
    const double bredd = fm.horizontalAdvance(text);
    if (a & Qt::AlignHCenter)
        x += (låda.width() - bredd) / 2;
    else if (a & Qt::AlignRight)
        x += låda.width() - bredd;
    double y = låda.top();
    if (a & Qt::AlignBottom)
        y += låda.height() - fm.height();
    else if (!(a & Qt::AlignTop))
        y += (låda.height() - fm.height()) / 2;
    return fm.tightBoundingRect(text).translated(x, y + fm.ascent());
}

// A visible label shows its caption whole: every mark inside its own box (a
// small clock label keeps the box of its last fit and cuts a wider text at both
// sides), inside its frame, and clear of the round picture when one is given.
// A mark may pass its box by a pixel or two: the box is the text's advance in
// whole pixels, and a digit's ink can reach a little past that.
testing::AssertionResult hel(const QLabel* l, const QWidget* ram, const QLabel* bild) {
    const QString text = l->text();
    if (text.trimmed().isEmpty() || !l->isVisible()) return testing::AssertionSuccess();
    const QRectF b = bläck(l);
    const QRectF låda = QRectF(l->geometry()).adjusted(-2, -2, 2, 2);
    auto fel = [&] {
        return testing::AssertionFailure()
               << l->objectName().toStdString() << " '" << text.toStdString() << "' at "
               << l->font().pointSizeF() << " points, its marks from " << b.left() << "," << b.top() << " to "
               << b.right() << "," << b.bottom() << ": ";
    };
    if (b.left() < låda.left() || b.right() > låda.right() || b.top() < låda.top() ||
        b.bottom() > låda.bottom())
        return fel() << "cut by its box " << låda.left() << " to " << låda.right() << " wide";
    if (b.left() < 0 || b.right() > ram->width() || b.top() < 0 || b.bottom() > ram->height())
        return fel() << "cut by the frame's edge, the frame " << ram->width() << "x" << ram->height();
    if (bild && bild->isVisible() && b.intersects(QRectF(bild->geometry())))
        return fel() << "under the round picture at " << bild->x() << "," << bild->y();
    return testing::AssertionSuccess();
}

TEST_P(Rondstarter, EveryClockLabelIsFittedToItsCaptionBeforeItCanBeDrawn) {
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    long räknare = 1;
    std::string fel;
    ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 0, räknare, fel)) << fel;

    int s = 0;
    std::vector<std::string> fynd;
    int bildnr = 0;
    std::string sparat;
    bool bild_vid_rondstart = false;
    auto titta = [&](const char* var) {
        const std::string läge = "second " + std::to_string(s) + " " + var + ", clock state " +
                                 std::to_string(visa.Klockläge) + ", round " +
                                 std::to_string(visa.Aktuell_rond) + ": ";
        for (const QLabel* l :
             {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext),
              static_cast<const QLabel*>(visa.Text_Antal)})
            if (auto r = hel(l, visa.Frame[2], l == visa.Tidtagare ? visa.Image4 : nullptr); !r)
                fynd.push_back(läge + r.message());
        for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3})
            if (auto r = hel(l, visa.Frame[1], nullptr); !r) fynd.push_back(läge + r.message());
        // Around a round start, each new look of the clock frame is saved.
        const int tid = std::atoi(visa.Tid->text().toLatin1().constData());
        const bool rondstart = visa.Klockläge == klocka::Till_bords ||
                               (visa.Klockläge == klocka::Byte && tid <= 2) ||
                               (visa.Klockläge == klocka::Spelar &&
                                tid >= visa.Tid_rond * data.tävlingsfil.Brickor_per_rond - 3);
        const std::string nu = (visa.Tidtagare->text() + visa.Rondtext->text()).toStdString() + " " +
                               std::to_string(visa.Tidtagare->x()) + " " +
                               std::to_string(visa.Tidtagare->width()) + " " +
                               std::to_string(visa.Rondtext->width());
        if (rondstart && visa.Image4->isVisible()) bild_vid_rondstart = true;
        if (rondstart && nu != sparat) {
            sparat = nu;
            char namn[40];
            std::snprintf(namn, sizeof namn, "rondstart-%03d", ++bildnr);
            spara(namn, visa.Frame[2]);
        }
    };
    host.vid_händelser = [&] { titta("in the pass"); };

    // Round 1 from the start list, then the starts of rounds 2 to 5 after their
    // changeovers; each round's results come in 15 s into it and end it.
    int rond_skriven = 0;
    int i_ronden = 0;
    const int sekunder = 60 + 5 * 40;
    for (; s < sekunder && !(visa.Aktuell_rond == 5 && i_ronden == 3); ++s) {
        pass();
        titta("after the pass");
        visa.Timer6.stop();
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
        titta("after the picture timer");
        if (visa.Klockläge == klocka::Spelar && visa.Aktuell_rond > rond_skriven) {
            if (++i_ronden == 15) {
                ++räknare;
                ASSERT_TRUE(kväll::skriv_rond(mappar, evening, ++rond_skriven, räknare, fel)) << fel;
                i_ronden = 0;
            }
        }
    }
    host.vid_händelser = nullptr;
    ASSERT_EQ(visa.Aktuell_rond, 5) << "the evening never came to round 5";
    EXPECT_EQ(bild_vid_rondstart, GetParam().rondbild) << "the round picture at the round starts";
    for (std::size_t i = 0; i < std::min<std::size_t>(fynd.size(), 8); ++i) ADD_FAILURE() << fynd[i];
    EXPECT_TRUE(fynd.empty()) << fynd.size() << " looks at the window found a label cut";
    EXPECT_EQ(data.Felräknare, 0);
}

// The pause button (button 8) pressed on a running clock: every caption it sets
// or takes back is fitted before the window can draw it, and while the clock is
// paused the big clock follows the round picture beside it as it hides and
// shows again.
class Pausknappen : public Kvällsskärm {
protected:
    // The big clock centred on the room beside the round picture, the round
    // line with a caption on half the picture's left, both whole and as large
    // as a fit makes them; the small clock whole in its boxes.
    void se(const std::string& var) {
        SCOPED_TRACE(var + ": '" + visa.Tidtagare->text().toStdString() + "' over '" +
                     visa.Rondtext->text().toStdString() + "', clock state " + std::to_string(visa.Klockläge));
        const QWidget* ram = visa.Frame[2];
        const QLabel* bild = visa.Image4->isHidden() ? nullptr : visa.Image4;
        for (const QLabel* l : {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext)})
            EXPECT_TRUE(hel(l, ram, l == visa.Tidtagare ? bild : nullptr));
        const int mitt = bild ? (ram->width() - bild->width()) / 2 : ram->width() / 2;
        EXPECT_NEAR(visa.Tidtagare->geometry().center().x(), mitt, 2) << "the big clock off its room's centre";
        EXPECT_GT(visa.Tidtagare->height(), ram->height() / 4);
        if (!visa.Rondtext->text().isEmpty()) {
            EXPECT_NEAR(visa.Rondtext->geometry().center().x(), bild ? bild->x() / 2 : ram->width() / 2, 2)
                << "the round line off its room's centre";
            EXPECT_GT(visa.Rondtext->height(), ram->height() / 20) << "the round line too small to read";
        }
        for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3})
            EXPECT_TRUE(hel(l, visa.Frame[1], nullptr));
        EXPECT_TRUE(visa.Tidtagare_Mini2->isVisibleTo(visa.Frame[1]) ||
                    visa.Tidtagare_Mini2->text().trimmed().isEmpty())
            << "the small clock's time hidden";
    }
    // A press of button 8, looked at as soon as it returns, before anything can
    // be drawn; the picture timer's next tick then changes no clock label
    // unless its channels have shown, hidden or moved the round picture.
    void tryck(const std::string& var) {
        visa.Knapp_Click(8);
        se(var);
        auto läge = [&] {
            // The big clock's places; the small clock's boxes (whose stacking
            // may round a pixel either way) by their widths.
            std::vector<std::pair<QRect, double>> l;
            for (const QLabel* x : {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext)})
                l.emplace_back(x->geometry(), x->font().pointSizeF());
            for (const QLabel* x : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3})
                l.emplace_back(QRect(x->x(), 0, x->width(), 0), x->font().pointSizeF());
            return l;
        };
        const auto före = läge();
        const QRect bild_före = visa.Image4->isHidden() ? QRect() : visa.Image4->geometry();
        visa.Timer6.stop();
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
        const QRect bild_efter = visa.Image4->isHidden() ? QRect() : visa.Image4->geometry();
        if (bild_före == bild_efter) {
            EXPECT_EQ(läge(), före) << var << ": the tick after the press fitted again";
        }
        se(var + ", the tick after");
    }
    // A second of the clock: the pass, then the picture timer's tick.
    void sekund_och_se(const std::string& var) {
        pass();
        se(var + ", after the pass");
        visa.Timer6.stop();
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
        se(var + ", after the tick");
    }
};

TEST_P(Pausknappen, EveryCaptionItSetsIsFittedBeforeItCanBeDrawn) {
    // The round picture shows for 4 s and hides for 3, so that a pause sees both.
    visa.Rondtid = 6;
    visa.Rondvisa = 3;
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    long räknare = 1;
    std::string fel;
    ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 0, räknare, fel)) << fel;
    // The start list's countdown and round 1, whose results come in 3 s into it
    // (the start list's banner, which keeps the round pictures off, goes with
    // them), its changeover, then round 2 for three seconds: its round line shows.
    bool rond1_skriven = false;
    for (int s = 0; s < 90 && !(visa.Klockläge == klocka::Spelar && visa.Aktuell_rond == 2); ++s) {
        sekund();
        if (visa.Klockläge == klocka::Spelar && !rond1_skriven) {
            ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 1, ++räknare, fel)) << fel;
            rond1_skriven = true;
        }
    }
    ASSERT_EQ(visa.Klockläge, klocka::Spelar);
    ASSERT_EQ(visa.Aktuell_rond, 2);
    visa.Frame_Show(2);
    for (int s = 0; s < 3; ++s) sekund();
    ASSERT_FALSE(visa.Rondtext->text().isEmpty());

    // On the clock page, with the round line: paused for eight seconds, the
    // round picture hiding and showing beside it, then resumed.
    tryck("paused with the round line");
    EXPECT_EQ(visa.Klockläge, klocka::Paus);
    bool dold = false, visad = false;
    for (int s = 0; s < 8; ++s) {
        sekund_och_se("paused, second " + std::to_string(s));
        (visa.Image4->isHidden() ? dold : visad) = true;
    }
    if (GetParam().rondbild) {
        EXPECT_TRUE(dold && visad) << "the round picture did not come and go in the pause";
    }
    tryck("resumed with the round line");
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);

    // Later in the round, without the round line: paused on the clock page,
    // resumed from the main page.
    for (int s = 0; s < visa.Tid_rondshow; ++s) sekund();
    ASSERT_TRUE(visa.Rondtext->text().isEmpty());
    tryck("paused without the round line");
    sekund_och_se("paused without the round line");
    visa.Frame_Show(1);
    tryck("resumed on the main page");
    sekund_och_se("resumed on the main page");
    tryck("paused on the main page");
    EXPECT_EQ(data.Felräknare, 0);
}

// A restart at a new window size (the settings dialog saved it) while the
// start list shows and the round clock counts down to the tables: from the end
// of the start-up on, before anything can be drawn, the window shows what a
// first start at the new size shows: the start list laid out for the size, and
// the clock as it stands, fitted to the size, not the layout's design captions.
struct Storleksbyte {
    const char* namn;
    QSize från, till;
};

void PrintTo(const Storleksbyte& f, std::ostream* os) { *os << f.namn; }

class Omstart : public Livefönster, public testing::TestWithParam<Storleksbyte> {
protected:
    Omstart() {
        data.Medlemsregister.skapa(10);
        // The demo's Monday under a long title: the header takes a smaller font
        // and a lower box for it than the layout's, which the layout pass of a
        // restart gives it back.
        std::string tävling = fixturtext(std::filesystem::path("..") / "demo" / "C" / "ombrasko_tvl" / "mandag.obt");
        const std::string rubrik = "[HEADER]M\xe5ndagsbridge 14 december";
        const std::size_t i = tävling.find(rubrik);
        EXPECT_NE(i, std::string::npos);
        if (i != std::string::npos)
            tävling.insert(i + rubrik.size(), ", Bridgeklubben Demo: h\xf6stens simultant\xe4vling i tolv ronder");
        dir.write("kalla/mandag.obt", tävling);
        evening = kväll::läs_kväll("C:\\kalla", "mandag");
        skärmar.första = {1920, 1080};
    }
    void storlek(QSize s) {
        dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[width]" + std::to_string(s.width()) + "\r\n[height]" +
                                                              std::to_string(s.height()) + "\r\n[startupp]0\r\n" +
                                                              bildinställningar);
    }
    static void förbered(Ombrasko_visa& v, Testskärmar& skärmar) {
        v.Programmapp = "C:\\Program\\Show";
        v.Skärmkälla = &skärmar;
        v.MSComm1 = std::make_unique<FakeSerie>();
    }
    // The load, the club-root watcher's first look and the start-up tick.
    static void starta(Ombrasko_visa& v) {
        v.Form_Load();
        v.Timer7_Timer();
        v.Timer3_Timer();
        v.Timer8.stop();
    }
    // Passes until the start list shows, with the clock counting to the tables.
    void till_startlistan(Ombrasko_visa& v) {
        for (int s = 0; s < 5 && !(v.Antal_deltagare > 0 && v.Klockläge == klocka::Till_bords); ++s) {
            host.gå_fram_ms(1000 - host.tid.millisekund);
            v.Timer1_Timer();
        }
        ASSERT_GT(v.Antal_deltagare, 0);
        ASSERT_EQ(v.Klockläge, klocka::Till_bords);
    }
    // The evening's start list written, the window started at `s` and its
    // passes run until the start list shows.
    void startlistan_vid(QSize s) {
        std::string fel;
        ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 0, räknare, fel)) << fel;
        förbered(visa, skärmar);
        storlek(s);
        starta(visa);
        ASSERT_NO_FATAL_FAILURE(till_startlistan(visa));
    }
    // One second: the main loop's pass, and with `bildtimer` the picture timer's
    // tick after it.
    void sekund(bool bildtimer) {
        host.gå_fram_ms(1000 - host.tid.millisekund);
        visa.Timer1_Timer();
        if (!bildtimer) return;
        visa.Timer6.stop();
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
    }
    bool spelar(int rond) const { return visa.Klockläge == klocka::Spelar && visa.Aktuell_rond == rond; }
    // From the start list, with the countdown and the changeover short as on
    // the demo evening: round 1, its results in, and `sekunder` seconds into
    // round 2.
    void till_rond_2(bool bildtimer, int sekunder) {
        visa.Tid->setText("3");
        visa.Tid_byte = 3;
        for (int s = 0; s < 30 && !spelar(1); ++s) sekund(bildtimer);
        ASSERT_TRUE(spelar(1)) << "round " << visa.Aktuell_rond << ", clock state " << visa.Klockläge;
        // Round 1's results come in: the clock ends the round and starts round 2.
        std::string fel;
        ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 1, ++räknare, fel)) << fel;
        for (int s = 0; s < 60 && !spelar(2); ++s) sekund(bildtimer);
        ASSERT_TRUE(spelar(2)) << "round " << visa.Aktuell_rond << ", clock state " << visa.Klockläge;
        for (int s = 0; s < sekunder; ++s) sekund(bildtimer);
    }
    // The settings dialog saved the size `s`: the main loop's pass runs the
    // restart's load; the club-root watcher, then the start-up tick.
    void omstart_vid(QSize s) {
        storlek(s);
        visa.Omstart = true;
        sekund(false);
        visa.Timer7_Timer();
        visa.Timer3_Timer();
        visa.Timer8.stop();
    }
    kväll::Kväll evening;
    Testskärmar skärmar;
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    long räknare = 1;
    std::string bildinställningar;  // more lines of the settings file
};

TEST_P(Omstart, TheWindowShowsAtOnceWhatAFirstStartAtTheNewSizeShows) {
    const Storleksbyte& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(startlistan_vid(f.från));

    // The settings dialog saves the new size: the main loop's pass runs the
    // restart's load and goes on; the watcher, then the start-up tick.
    storlek(f.till);
    visa.Omstart = true;
    pass();
    const std::string klockan[] = {text(visa.Tidtagare), text(visa.Rondtext), text(visa.Tidtagare_Mini1)};
    visa.Timer7_Timer();
    visa.Timer3_Timer();
    visa.Timer8.stop();
    ASSERT_EQ(visa.Frame[1]->width(), f.till.width());

    // The clock labels show the clock as it stood, whole in their frames.
    EXPECT_EQ(text(visa.Tidtagare), klockan[0]);
    EXPECT_EQ(text(visa.Rondtext), klockan[1]);
    EXPECT_EQ(text(visa.Tidtagare_Mini1), klockan[2]);
    visa.Frame_Show(1);
    for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3})
        EXPECT_TRUE(hel(l, visa.Frame[1], nullptr));
    visa.Frame_Show(2);  // the operator's "Timer"
    for (const QLabel* l : {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext)})
        EXPECT_TRUE(hel(l, visa.Frame[2], nullptr));
    EXPECT_LT(visa.Tidtagare->height(), visa.Frame[2]->height());
    visa.Frame_Show(1);

    // A first start at the new size, its start list built by its own passes.
    Data data2;
    data2.Medlemsregister.skapa(10);
    data2.tävlingsfil.Tvl_Mapp = data.tävlingsfil.Tvl_Mapp;
    Ombrasko_visa första{data2};
    första.Ljudutgång = &ljud;
    första.Aktivitet = &aktivitet;
    förbered(första, skärmar);
    starta(första);
    ASSERT_NO_FATAL_FAILURE(till_startlistan(första));
    ASSERT_EQ(första.Frame[1]->width(), f.till.width());
    int rader = 0;
    for (skärm::Kolumn k : {skärm::Placering, skärm::Placering2, skärm::Namn})
        for (int i = 0; i <= visa.Antal_deltagare; ++i) {
            const QLabel* l = visa.Etikettrad(k)[i];
            const QLabel* ny = första.Etikettrad(k)[i];
            SCOPED_TRACE(l->objectName().toStdString() + " '" + text(l) + "'");
            EXPECT_EQ(l->isVisibleTo(visa.Frame[1]), ny->isVisibleTo(första.Frame[1]));
            EXPECT_EQ(l->font().pointSizeF(), ny->font().pointSizeF());
            EXPECT_EQ(l->geometry(), ny->geometry());
            EXPECT_TRUE(visa.Frame[1]->rect().contains(l->geometry()));
            if (l->isVisibleTo(visa.Frame[1])) ++rader;
        }
    EXPECT_GT(rader, 2 * evening.par);
    EXPECT_EQ(visa.Headertxt->geometry(), första.Headertxt->geometry());
    EXPECT_EQ(visa.header->font(), första.header->font());
    EXPECT_EQ(visa.header->geometry(), första.header->geometry());
    EXPECT_EQ(text(visa.header), text(första.header));
    // The fee line, kept from before the restart, stands whole at the page's
    // right edge for the new width.
    ASSERT_FALSE(text(visa.Label_Fel).empty());
    EXPECT_TRUE(visa.Frame[1]->rect().contains(visa.Label_Fel->geometry()))
        << text(visa.Label_Fel) << " at " << visa.Label_Fel->x() << " to " << visa.Label_Fel->geometry().right();
    EXPECT_EQ(visa.Label_Fel->x() + visa.Label_Fel->width(), f.till.width() - 7);
    EXPECT_EQ(visa.Klockläge, klocka::Till_bords);
    EXPECT_EQ(data.Felräknare, 0);
}

// A restart in the middle of a round, with the results of the round before in
// and those of this round still outstanding: the round clock goes on counting
// the round as it did, with the same outstanding results, and does not end it
// (nor the rounds after it) for lack of outstanding ones; the standings stay
// those of the results in, and the prices those of the competition.
TEST_P(Omstart, ARestartInARoundKeepsTheRoundsOutstandingResults) {
    const Storleksbyte& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(startlistan_vid(f.från));
    ASSERT_NO_FATAL_FAILURE(till_rond_2(false, 3));
    auto sekund = [&] { Omstart::sekund(false); };
    auto utestående = [&] {
        int n = 0;
        for (int b = 0; b <= 100; ++b) n += visa.Resultat_kvar[b][2];
        return n;
    };
    const int kvar = utestående();
    ASSERT_GT(kvar, 0);
    const long tid = std::stol(platform::från_qs(visa.Tid->text()));
    const std::string etta = text(visa.Etikettrad(skärm::Namn)[1]);
    const std::string priser[] = {visa.Spelavgift_belopp, visa.Kaffe_Belopp, visa.Smorgas_Belopp, visa.Bulle_Belopp};
    const std::string avgiftsrad = text(visa.Label_Fel);
    ASSERT_NE(priser[0], "30");  // the competition's own fee, not the one before any competition

    omstart_vid(f.till);
    ASSERT_EQ(visa.Frame[1]->width(), f.till.width());
    EXPECT_EQ(utestående(), kvar);
    // A payment is charged at the competition's prices, which the fee line shows.
    const std::string priser_nu[] = {visa.Spelavgift_belopp, visa.Kaffe_Belopp, visa.Smorgas_Belopp,
                                     visa.Bulle_Belopp};
    EXPECT_TRUE(std::equal(std::begin(priser), std::end(priser), std::begin(priser_nu)))
        << priser_nu[0] << " " << priser_nu[1] << " " << priser_nu[2] << " " << priser_nu[3];
    sekund();
    EXPECT_EQ(text(visa.Label_Fel), avgiftsrad);
    // The main page is rebuilt, as a picture channel asks at any second.
    visa.Pip_väntar = -1;
    // Twenty seconds of the round after the restart.
    for (int s = 0; s < 20; ++s) {
        sekund();
        ASSERT_TRUE(spelar(2)) << "after " << s + 1 << " s: round " << visa.Aktuell_rond << ", clock state "
                               << visa.Klockläge;
    }
    const long nu = std::stol(platform::från_qs(visa.Tid->text()));
    EXPECT_LT(nu, tid);
    EXPECT_GT(nu, tid - 30);
    EXPECT_EQ(utestående(), kvar);
    // The standings are those of round 1's results still.
    EXPECT_EQ(text(visa.Etikettrad(skärm::Namn)[1]), etta);
    EXPECT_EQ(data.Felräknare, 0);
}

// A restart at a new size in a round, with the round picture and the list
// picture beside the standings showing: from the end of the start-up on, before
// anything can be drawn, each picture stands where a picture loaded at the new
// size stands, the big clock is centred whole on the room beside the round
// picture, and no name, score or line of the small clock lies under the list
// picture.
TEST_P(Omstart, ThePicturesStandWhereAPictureLoadedAtTheNewSizeStands) {
    const Storleksbyte& f = GetParam();
    // Tall pictures, as a sponsor's often are; the list picture comes every third
    // second and is never hidden.
    ASSERT_TRUE(skriv_bild(dir, "bilder-rond/sponsor.jpg", QSize(900, 1200), QColor(20, 120, 40)));
    ASSERT_TRUE(skriv_bild(dir, "bilder-lista/lista.jpg", QSize(250, 450), QColor(160, 30, 30)));
    bildinställningar = "[bildrond]1\r\n[rondtid]60\r\n[rondvisa]50\r\n[reklamstart]1\r\n[reklamstarttid]2\r\n"
                        "[reklamvisa]0\r\n";
    ASSERT_NO_FATAL_FAILURE(startlistan_vid(f.från));
    ASSERT_NO_FATAL_FAILURE(till_rond_2(true, 4));
    ASSERT_NE(visa.Resultat_finns, 0);
    ASSERT_FALSE(visa.Image4->isHidden());
    ASSERT_FALSE(visa.Image2->isHidden());

    omstart_vid(f.till);
    ASSERT_EQ(visa.Frame[1]->width(), f.till.width());
    ASSERT_FALSE(visa.Image4->isHidden());
    ASSERT_FALSE(visa.Image2->isHidden());
    const QRect rond = visa.Image4->geometry(), lista = visa.Image2->geometry();
    if (const char* ut = std::getenv("OMBRASKO_SKARMBILDER")) {
        QDir().mkpath(ut);
        for (int i : {1, 2})
            visa.Frame[i]->grab().save(QString("%1/omstart-%2-ram%3.png").arg(ut, f.namn).arg(i));
    }

    // The operator's "Timer": the big clock centred on the room left of the
    // round picture, whole and clear of it.
    visa.Frame_Show(2);
    EXPECT_TRUE(visa.Frame[2]->rect().contains(rond)) << rond.x() << "," << rond.y() << " " << rond.width();
    for (const QLabel* l : {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext)})
        EXPECT_TRUE(hel(l, visa.Frame[2], visa.Image4));
    EXPECT_NEAR(visa.Tidtagare->geometry().center().x(), (visa.Frame[2]->width() - rond.width()) / 2, 2);
    EXPECT_GT(visa.Tidtagare->height(), visa.Frame[2]->height() / 4);
    // The results line whole, between the round label and the wall clock.
    ASSERT_FALSE(visa.Text_Antal->text().isEmpty());
    EXPECT_TRUE(hel(visa.Text_Antal, visa.Frame[2], nullptr));
    for (const QLabel* granne : {visa.Label_Rond, visa.Label_Mode})
        if (granne->isVisibleTo(visa.Frame[2])) {
            EXPECT_FALSE(bläck(visa.Text_Antal).intersects(QRectF(granne->geometry())))
                << text(visa.Text_Antal) << " under " << text(granne);
        }

    // The standings and the small clock clear of the list picture, at once and
    // in the seconds after.
    visa.Frame_Show(1);
    EXPECT_TRUE(visa.Frame[1]->rect().contains(lista)) << lista.x() << "," << lista.y() << " " << lista.width();
    auto inget_under_listbilden = [&](const std::string& när) {
        SCOPED_TRACE(när);
        const QRectF bild(visa.Image2->geometry());
        if (visa.Image2->isHidden()) return;
        int rader = 0;
        for (int k = 0; k < skärm::Antal_kolumner; ++k)
            for (int i = 0; i <= visa.Antal_deltagare; ++i) {
                const QLabel* l = visa.Etikettrad(static_cast<skärm::Kolumn>(k))[i];
                if (!l->isVisibleTo(visa.Frame[1]) || l->text().trimmed().isEmpty()) continue;
                ++rader;
                EXPECT_FALSE(bläck(l).intersects(bild))
                    << l->objectName().toStdString() << " '" << text(l) << "' under the list picture at " << bild.x();
            }
        EXPECT_GT(rader, 2 * evening.par);
        for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3}) {
            EXPECT_TRUE(hel(l, visa.Frame[1], nullptr));
            if (l->isVisibleTo(visa.Frame[1]) && !l->text().trimmed().isEmpty()) {
                EXPECT_FALSE(bläck(l).intersects(bild)) << text(l) << " under the list picture";
            }
        }
    };
    inget_under_listbilden("at the end of the start-up");

    // A picture loaded now, at the new size, stands where each stood.
    visa.Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-rond\\";
    visa.Get_Reklambild(bilder::Rondbild);
    visa.vänta_på_bilder();
    EXPECT_EQ(visa.Image4->geometry(), rond);
    visa.Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-lista\\";
    visa.Get_Reklambild(bilder::Lista_bredvid);
    visa.vänta_på_bilder();
    EXPECT_EQ(visa.Image2->geometry(), lista);
    for (int s = 1; s <= 5; ++s) {
        sekund(true);
        inget_under_listbilden(std::to_string(s) + " s after the restart");
    }
    EXPECT_EQ(data.Felräknare, 0);
}

// A picture whose file is gone when a restart at a new size places it again
// is hidden until its channel's next show, with nothing reported, and the big
// clock takes the room it leaves.
TEST_P(Omstart, APictureGoneBeforeTheRestartIsHiddenUntilItsNextShow) {
    const Storleksbyte& f = GetParam();
    ASSERT_TRUE(skriv_bild(dir, "bilder-rond/sponsor.jpg", QSize(900, 1200), QColor(20, 120, 40)));
    bildinställningar = "[bildrond]1\r\n[rondtid]60\r\n[rondvisa]50\r\n";
    ASSERT_NO_FATAL_FAILURE(startlistan_vid(f.från));
    ASSERT_NO_FATAL_FAILURE(till_rond_2(true, 4));
    ASSERT_FALSE(visa.Image4->isHidden());
    std::filesystem::remove(dir.path() / "ombrasko" / "bilder-rond" / "sponsor.jpg");

    omstart_vid(f.till);
    ASSERT_EQ(visa.Frame[2]->width(), f.till.width());
    EXPECT_TRUE(visa.Image4->isHidden());
    visa.Frame_Show(2);
    EXPECT_TRUE(hel(visa.Tidtagare, visa.Frame[2], nullptr));
    EXPECT_NEAR(visa.Tidtagare->geometry().center().x(), visa.Frame[2]->width() / 2, 2);
    EXPECT_EQ(data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Storlekar, Omstart,
                         testing::Values(Storleksbyte{"From1920x1080To800x600", QSize(1920, 1080), QSize(800, 600)},
                                         Storleksbyte{"From800x600To1920x1080", QSize(800, 600), QSize(1920, 1080)},
                                         Storleksbyte{"From800x600To1366x768", QSize(800, 600), QSize(1366, 768)}),
                         [](const testing::TestParamInfo<Storleksbyte>& i) { return std::string(i.param.namn); });

std::string rumsnamn(const testing::TestParamInfo<Rum>& i) {
    return "Window" + std::to_string(i.param.storlek.width()) + "x" +
           std::to_string(i.param.storlek.height()) + (i.param.rondbild ? "WithRoundPictures" : "") +
           (i.param.listbild ? "WithListPictures" : "");
}

INSTANTIATE_TEST_SUITE_P(Rum, Kvällsskärm,
                         testing::Values(Rum{QSize(800, 600)}, Rum{QSize(1920, 1080)},
                                         Rum{QSize(800, 600), false, true}, Rum{QSize(1366, 768), false, true},
                                         Rum{QSize(1920, 1080), false, true}),
                         rumsnamn);
INSTANTIATE_TEST_SUITE_P(Rum, Pausknappen,
                         testing::Values(Rum{QSize(800, 600)}, Rum{QSize(1920, 1080)},
                                         Rum{QSize(800, 600), true}, Rum{QSize(1920, 1080), true}),
                         rumsnamn);
INSTANTIATE_TEST_SUITE_P(Rum, Rondstarter,
                         testing::Values(Rum{QSize(800, 600)}, Rum{QSize(1920, 1080)},
                                         Rum{QSize(800, 600), true}, Rum{QSize(1920, 1080), true}),
                         rumsnamn);

}  // namespace
