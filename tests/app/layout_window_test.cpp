// The layout pass, the remote-port search and frame switching on the real window,
// offscreen.
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/errors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_measure.h"
#include "support/fake_serial.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

// Fixed screen source: a 1280x1024 first screen and a 3840x2160 desktop at the origin, so window
// placement does not depend on the monitors of the machine running the tests.
struct FastaSkärmar : platform::Skärmar {
    platform::Skärmyta första{1280, 1024};
    platform::Skrivbordsyta skrivbord{0, 0, 3840, 2160};
    platform::Skärmyta första_skärmen() const override { return första; }
    platform::Skrivbordsyta skrivbordet() const override { return skrivbord; }
};

// Each test gets a fresh window over its own Data, wired to the fixed screens and a fake serial
// port, with an 800x600 size set but no layout pass run yet.
class Layoutfönster : public ::testing::Test {
protected:
    void SetUp() override {
        // Called before the window is constructed, since Qt widgets need an application object to
        // exist first.
        qt_app();
        data.Show_Mapp = "C:\\ombrasko\\show";
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->Skärmkälla = &skärmar;
        auto p = std::make_unique<FakeSerie>();
        // The raw pointer is taken before the move because p is empty afterwards; it stays valid
        // only as long as visa, which now owns the port, is alive.
        port = p.get();
        visa->MSComm1 = std::move(p);
        visa->Size_Width = "800";
        visa->Size_Height = "600";
        visa->Start_Screen2 = "0";
        visa->Klubb = "Bridgeklubben Demo";
        visa->Uppstart_procedur = "Start_up Letar n\xe4tverk **********";
    }
    // Declaration order matters: visa is declared last, so it is destroyed first while data and
    // skärmar, which it refers to, still exist.
    TempDir dir;
    TestHost host;
    Data data;
    FastaSkärmar skärmar;
    FakeSerie* port = nullptr;
    std::unique_ptr<Ombrasko_visa> visa;
};

TEST_F(Layoutfönster, WindowFramesAndRowTakeTheSettingsSize) {
    // Each tuple holds a width, a height and the expected frame height, which is 50 pixels less
    // than the window height: 600 gives 550 and 1080 gives 1030.
    for (auto [b, h, fh] : {std::tuple{"800", "600", 550}, {"1920", "1080", 1030}}) {
        visa->Size_Width = b;
        visa->Size_Height = h;
        visa->Layoutpass();
        const int W = std::stoi(b), H = std::stoi(h);
        EXPECT_EQ(visa->size(), QSize(W, H));
        EXPECT_EQ(visa->pos(), QPoint(0, 0));
        for (QFrame* f : visa->Frame) EXPECT_EQ(f->geometry(), QRect(0, 0, W, fh));
        // Buttons 30 twips above the base line H - 705 twips: H - 49 pixels.
        for (QPushButton* k : visa->Knapp) EXPECT_EQ(k->y(), H - 49);
        // Knapp[13] is checked whole, not just by its top, so a button pushed past the right edge
        // at 800 pixels would fail here.
        EXPECT_TRUE(QRect(0, 0, W, H).contains(visa->Knapp[13]->geometry())) << W;
        EXPECT_EQ(visa->Knapp[13]->height(), 17);
        EXPECT_FALSE(visa->Frame[0]->isHidden());
        // The club name spans the window, centred, above the club picture.
        EXPECT_EQ(visa->welcome3->text(), QString::fromUtf8("Bridgeklubben Demo"));
        // Layout values are in twips, 15 to the pixel: left 60 is 4 pixels, and at 800 wide the
        // width is 12000 - 300 = 11700 twips, or 780 pixels.
        EXPECT_EQ(visa->Layout.welcome3.left, 60);
        EXPECT_EQ(visa->Layout.welcome3.width, W * 15 - 300);
        // Its widget holds the whole name, centred, as far as the window reaches (the
        // kept size is the first to reach W - 250 twips and may pass the window by
        // a pixel or two).
        const QRect r = visa->welcome3->geometry();
        const int text = QFontMetrics(visa->welcome3->font()).horizontalAdvance(visa->welcome3->text());
        EXPECT_GE(r.width(), std::min(text, W));
        EXPECT_LE(text, W + 20);
        EXPECT_NEAR(r.center().x(), W / 2, 2);
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), W);
        // 6660 twips is 444 pixels, the lowest point the club name may reach.
        EXPECT_LE(visa->welcome3->geometry().bottom(), 6660 / 15);
        EXPECT_TRUE(visa->Image5->hasScaledContents());
        EXPECT_TRUE(visa->Timer8.isActive());
    }
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Layoutfönster, ClubPictureKeepsItsRatioAndStaysInsideTheStartScreen) {
    QPixmap bild(400, 300);
    bild.fill(Qt::darkGreen);
    visa->Image5->setPixmap(bild);
    // Running the pass twice checks that a second pass over an already laid out window keeps the
    // picture's ratio and place.
    for (int pass = 0; pass < 2; ++pass) {
        visa->Layoutpass();
        const QRect r = visa->Image5->geometry();
        EXPECT_NEAR(static_cast<double>(r.width()) / r.height(), 4.0 / 3.0, 0.02);
        EXPECT_GT(r.top(), visa->welcome3->geometry().bottom());
        EXPECT_LE(r.bottom(), visa->Frame[0]->height());
        // 400 is the centre of the 800 pixel window set in SetUp.
        EXPECT_NEAR(r.center().x(), 400, 2);
        EXPECT_TRUE(visa->Image5->hasScaledContents());
    }
}

TEST_F(Layoutfönster, SelfSizingLabelsFollowTheirCaptionsAfterThePass) {
    visa->Layoutpass();
    Autoetikett* antal = visa->Text_Antal;
    ASSERT_TRUE(antal->autosize());
    const QPoint plats = antal->pos();
    // Setting the text alone must resize the label, to the rounded float width and height of its
    // font, while keeping its top-left corner.
    antal->setText(QString::fromUtf8("Saknas 3 resultat"));
    const QFontMetricsF fm(antal->font());
    EXPECT_EQ(antal->width(), std::lround(fm.horizontalAdvance(antal->text())));
    EXPECT_EQ(antal->height(), std::lround(fm.height()));
    EXPECT_EQ(antal->pos(), plats);
    const int bredd = antal->width();
    QFont större = antal->font();
    större.setPointSizeF(större.pointSizeF() * 2);
    antal->setFont(större);
    // Doubling the point size must more than widen the label by half, so a font change also
    // triggers the resize.
    EXPECT_GT(antal->width(), bredd * 3 / 2);
    // Off, a label keeps the size it was given.
    antal->sätt_autosize(false);
    antal->setText("1");
    EXPECT_GT(antal->width(), bredd);
}

TEST_F(Layoutfönster, SecondScreenPlacesTheWindowBesideTheFirst) {
    visa->Screen2 = 1;
    visa->Layoutpass();
    // With the second screen chosen and Start_Screen2 at "0", the window goes right of the first
    // screen, at its width of 1280.
    EXPECT_EQ(visa->pos(), QPoint(1280, 0));
    visa->Start_Screen2 = "1920";
    visa->Layoutpass();
    // A nonzero Start_Screen2 replaces the first screen's width as the x offset.
    EXPECT_EQ(visa->pos(), QPoint(1920, 0));
    visa->Screen2 = 0;
    visa->Layoutpass();
    EXPECT_EQ(visa->pos(), QPoint(0, 0));
}

TEST_F(Layoutfönster, PortSearchFindsTheRemoteAndShowsItsPort) {
    visa->Fjärr_Aktiv = 1;
    visa->Fjärr_Auto = 1;
    // Only port 3 is listed as Följer; the search must choose it, leave it open and show its
    // number.
    port->portar = {{1, FakeSerie::Port::Hög}, {3, FakeSerie::Port::Följer}};
    visa->Layoutpass();
    EXPECT_EQ(visa->Fjärr_Port, 3);
    EXPECT_EQ(visa->Label_Port->text(), QString("Port:'3'"));
    EXPECT_TRUE(port->är_öppen());
    EXPECT_EQ(port->port(), 3);
    EXPECT_FALSE(visa->Option_Remote->isHidden());
    EXPECT_TRUE(visa->Timer8.isActive());
}

TEST_F(Layoutfönster, NoRemoteFoundLeavesNoPortOpen) {
    visa->Fjärr_Aktiv = 1;
    visa->Fjärr_Auto = 1;
    // A port number already set survives a search that finds nothing; only the label changes.
    visa->Fjärr_Port = 2;
    port->portar = {{1, FakeSerie::Port::Hög}, {2, FakeSerie::Port::Låg}};
    visa->Layoutpass();
    EXPECT_EQ(visa->Label_Port->text(), QString("Port:'Saknas'"));
    EXPECT_FALSE(port->är_öppen());
    EXPECT_EQ(visa->Fjärr_Port, 2);
    EXPECT_TRUE(visa->Timer8.isActive());
}

TEST_F(Layoutfönster, RemoteOffHidesTheRemoteControls) {
    visa->Fjärr_Aktiv = 0;
    // Even with a Följer port present, nothing is logged on the port, so with the remote off no
    // port is touched at all.
    port->portar = {{3, FakeSerie::Port::Följer}};
    visa->Layoutpass();
    for (QWidget* w : std::initializer_list<QWidget*>{visa->Option_Remote, visa->Label_Port,
                                                     visa->Label_fjärron, visa->Label_Fjärroff})
        EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(port->logg.empty());
    EXPECT_TRUE(visa->Timer8.isActive());
}

// With true, a refused size throws Körfel before Timer8 starts and is not counted; without it the
// same failure is counted in Felräknare and the pass still goes on to start Timer8.
TEST_F(Layoutfönster, RefusedSizeIsReportedAtStartUpButEndsAPassRunAlone) {
    visa->Size_Width = "10";
    visa->Size_Height = "10";
    EXPECT_THROW(visa->Layoutpass(true), platform::Körfel);
    EXPECT_FALSE(visa->Timer8.isActive());
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_EQ(visa->size(), QSize(10, 10));  // what ran before the failure shows
    visa->Layoutpass();
    EXPECT_GT(data.Felräknare, 0);
    EXPECT_TRUE(visa->Timer8.isActive());
}

TEST_F(Layoutfönster, FontNamesResolveToInstalledFamilies) {
    // QFontInfo reports the family Qt actually resolved, so each substitution pair is checked
    // against the installed fonts.
    for (const auto& [namn, familj] : platform::typsnittsersättningar())
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(namn))).family(), QString::fromUtf8(familj)) << namn;
}

TEST_F(Layoutfönster, TextIsMeasuredInTwipsWithTheSubstitutedFont) {
    const platform::QtTextmätare mätare;
    const QFontMetricsF liberation(QFont("Liberation Sans", 12));
    // Widths and heights come back in twips, the Liberation Sans pixel metrics times 15, so an
    // Arial request must resolve to that family.
    const platform::Textmått mått = mätare.mät("Bord 10", {"Arial", 12, false, false});
    EXPECT_NEAR(mått.bredd, liberation.horizontalAdvance("Bord 10") * 15, 0.01);
    EXPECT_NEAR(mått.höjd, liberation.height() * 15, 0.01);
    // An empty text has no width but the height of a line; bold is wider.
    EXPECT_EQ(mätare.mät("", {"Arial", 12, false, false}).bredd, 0);
    EXPECT_NEAR(mätare.mät("", {"Arial", 12, false, false}).höjd, mått.höjd, 0.01);
    EXPECT_GT(mätare.mät("Bord 10", {"Arial", 12, true, false}).bredd, mått.bredd);
    // Windows-1252 text: "å" is one character.
    EXPECT_NEAR(mätare.mät("\xe5", {"Arial", 12, false, false}).bredd,
                liberation.horizontalAdvance(QString::fromUtf8("å")) * 15, 0.01);
}

// ---- Frame switching --------------------------------------------------------------------

struct Bytesfall {
    // The index given to Frame_Show, the expected visibility of frames 0 to 2, and whether Timer6
    // should be running afterwards.
    int index;
    bool f0, f1, f2;
    bool timer6;
};

// Lets gtest name a failing case by its call rather than by the struct's bytes.
void PrintTo(const Bytesfall& f, std::ostream* os) { *os << "Frame_Show(" << f.index << ")"; }

class Ramväxling : public Layoutfönster, public ::testing::WithParamInterface<Bytesfall> {};

TEST_P(Ramväxling, ShowsOneFrameAndLeavesThePictureFrameAlone) {
    const Bytesfall f = GetParam();
    // Start: the round clock and the full-screen picture on show.
    visa->Frame[0]->setVisible(false);
    visa->Frame[1]->setVisible(false);
    visa->Frame[2]->setVisible(true);
    visa->Frame[3]->setVisible(true);
    // An interval is set so that a started Timer6 stays active for the assertion instead of
    // firing.
    visa->Timer6.setInterval(60000);
    visa->Frame_Show(f.index);
    EXPECT_EQ(!visa->Frame[0]->isHidden(), f.f0);
    EXPECT_EQ(!visa->Frame[1]->isHidden(), f.f1);
    EXPECT_EQ(!visa->Frame[2]->isHidden(), f.f2);
    // Frame 3 stays visible in every case.
    EXPECT_FALSE(visa->Frame[3]->isHidden());
    EXPECT_EQ(visa->Timer6.isActive(), f.timer6);
}

INSTANTIATE_TEST_SUITE_P(Index, Ramväxling,
                         ::testing::Values(Bytesfall{0, true, false, false, false},
                                           Bytesfall{1, false, true, false, true},
                                           Bytesfall{2, false, false, true, false},
                                           Bytesfall{3, false, false, true, false},
                                           Bytesfall{-1, false, false, true, false}),
                         [](const ::testing::TestParamInfo<Bytesfall>& i) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // becomes "minus1".
                             return i.param.index < 0 ? std::string("minus") + std::to_string(-i.param.index)
                                                      : std::to_string(i.param.index);
                         });

TEST_F(Layoutfönster, PrizeGivingLocksFrameSwitching) {
    visa->Frame[0]->setVisible(true);
    visa->Frame[1]->setVisible(false);
    visa->Frame[2]->setVisible(false);
    visa->Timer6.setInterval(60000);
    // While this is 1, Frame_Show changes nothing: neither frames nor Timer6.
    visa->Prisutdelning_ram = 1;
    visa->Frame_Show(2);
    visa->Frame_Show(1);
    EXPECT_FALSE(visa->Frame[0]->isHidden());
    EXPECT_TRUE(visa->Frame[1]->isHidden());
    EXPECT_TRUE(visa->Frame[2]->isHidden());
    EXPECT_FALSE(visa->Timer6.isActive());
    // Taken down: switching works again; the calls made meanwhile are lost.
    visa->Prisutdelning_ram = 0;
    // The Frame_Show(1) ignored earlier is not replayed, so Timer6 stays stopped after switching
    // to frame 2.
    visa->Frame_Show(2);
    EXPECT_TRUE(visa->Frame[0]->isHidden());
    EXPECT_FALSE(visa->Frame[2]->isHidden());
    EXPECT_FALSE(visa->Timer6.isActive());
}

TEST_F(Layoutfönster, MainPageTwiceKeepsThePictureSchedulerRunning) {
    visa->Timer6.setInterval(60000);
    visa->Frame_Show(1);
    const int id = visa->Timer6.timerId();
    // A second call for frame 1 must leave the running Timer6 alone; the unchanged timerId shows
    // it was not stopped and restarted.
    visa->Frame_Show(1);
    EXPECT_TRUE(visa->Timer6.isActive());
    EXPECT_EQ(visa->Timer6.timerId(), id);  // not restarted
    EXPECT_FALSE(visa->Frame[1]->isHidden());
}

}  // namespace
