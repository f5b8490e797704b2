// The picture timer and the ticker on the real window, offscreen: pictures from
// the club's folders in their controls, the picture page over the frames only
// with its picture, the window going on while a picture is read, a broken
// picture or one beyond the pixel bound said once, folders of thousands of
// broken pictures or of more names than a listing reads got through within a
// few changes, the ticker over the footer. The pictures are read by the
// window's worker: a test waits for them (vänta_på_bilder) before it looks.
// With the environment
// variable OMBRASKO_SKARMBILDER naming a folder, the screens are saved there as
// PNG files to be looked at.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/held_decoder.h"
#include "screens/picture_bytes.h"
#include "support/fake_screens.h"
#include "support/fake_serial.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

// A window size, as the test names give it.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

// A picture of the club's own: a coloured board with a line of text.
void skapa_bild(const std::filesystem::path& fil, int bredd, int höjd, QColor färg, const QString& text,
                const char* format = "JPG") {
    std::filesystem::create_directories(fil.parent_path());
    QImage bild(bredd, höjd, QImage::Format_RGB32);
    bild.fill(färg);
    QPainter p(&bild);
    p.setPen(Qt::white);
    QFont f("Arial");
    f.setPixelSize(std::max(10, höjd / 6));
    f.setBold(true);
    p.setFont(f);
    p.drawText(bild.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    p.end();
    ASSERT_TRUE(bild.save(QString::fromStdString(fil.string()), format));
}

class Bildfönster : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        qt_app();
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Felrapportflagga = "0";
        data.Loggflagga = "0";
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->MSComm1 = std::make_unique<FakeSerie>();
        visa->Size_Width = std::to_string(GetParam().width());
        visa->Size_Height = std::to_string(GetParam().height());
        // A screen of the window's size: the layout keeps a window within its screen.
        skärmar.första = {GetParam().width(), GetParam().height()};
        visa->Skärmkälla = &skärmar;
        visa->Start_Screen2 = "0";
        visa->Klubb = "Bridgeklubben Demo";
        visa->Uppstart_procedur = "Start_up";
        visa->Layoutpass();
        visa->Timer8.stop();
        visa->show();
    }

    std::filesystem::path mapp(const char* namn) const { return dir.path() / "ombrasko" / namn; }

    // Saves the window as it shows now when the environment asks for it.
    void spara(const char* namn) {
        const char* ut = std::getenv("OMBRASKO_SKARMBILDER");
        if (!ut) return;
        QDir().mkpath(ut);
        const QString fil = QString("%1/%2-%3x%4.png").arg(ut, namn).arg(GetParam().width()).arg(GetParam().height());
        visa->grab().save(fil);
    }

    // The colour of a picture's background (near its top left corner, clear of
    // its text), as the window shows it.
    QColor mitt_i(QWidget* w) {
        const QImage skärm = visa->grab().toImage();
        return skärm.pixelColor(w->mapTo(visa.get(), QPoint(w->width() / 10, w->height() / 10)));
    }

    TempDir dir{minnesmapp()};
    TestHost host;
    Testskärmar skärmar;
    Data data;
    std::unique_ptr<Ombrasko_visa> visa;
};

// Each tick of the picture timer begins a pass of the file layer: a folder
// read for a name in another case in one tick is read again in the next.
TEST(Bildtimern, EachTickReadsAFolderAfreshForANameInAnotherCase) {
    qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    data.Show_Mapp = "C:\\ombrasko\\show";
    data.Felrapportflagga = "0";
    data.Loggflagga = "0";
    Ombrasko_visa visa(data);
    dir.write("annan/fil.txt", "");  // a folder the tick itself never looks in
    ASSERT_TRUE(en_timme_sedan(dir.path() / "annan"));
    visa.Timer6_Timer();
    const std::uint64_t före = platform::mappläsningar().listningar;
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(platform::finns_fil("C:\\annan\\SAKNAS.TXT"));
    EXPECT_EQ(platform::mappläsningar().listningar - före, 1u);
    visa.Timer6_Timer();
    const std::uint64_t efter = platform::mappläsningar().listningar;
    EXPECT_FALSE(platform::finns_fil("C:\\annan\\SAKNAS.TXT"));
    EXPECT_EQ(platform::mappläsningar().listningar - efter, 1u);
}

bool nära(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

TEST_P(Bildfönster, RoundPictureStandsRightOfTheClockWhichFillsTheRest) {
    const QColor grön(20, 120, 40);
    skapa_bild(mapp("bilder-rond") / "sponsor.jpg", 1200, 1600, grön, "Lycka till!");
    visa->Bildrond = 1;
    visa->Klockläge = 2;
    visa->Frame_Show(2);
    visa->Tidtagare->setText("7:30");
    visa->Rondtext->setText("Rond 3");
    visa->Text_Antal->setText("Saknas 4 resultat");
    // The clock face centres its results line.
    visa->Text_Antal->move((visa->Frame[2]->width() - visa->Text_Antal->width()) / 2, visa->Text_Antal->y());
    visa->Pip_väntar = 0;
    visa->Timer6_Timer();
    visa->vänta_på_bilder();

    QLabel* bild = visa->Image4;
    ASSERT_FALSE(bild->isHidden());
    ASSERT_FALSE(bild->pixmap().isNull());
    const QRect r = bild->geometry();
    // 150 twips in from the frame's right edge, 100 from its top, its height
    // shrunk into the space between the title and the results line.
    EXPECT_NEAR(r.right() + 1, visa->Frame[2]->width() - 10, 1);
    EXPECT_NEAR(r.top(), 7, 1);
    EXPECT_LT(r.height(), visa->Text_Antal->y() - (visa->Headertxt->geometry().bottom() + 1) - 6);
    EXPECT_GT(r.height(), (visa->Text_Antal->y() - visa->Headertxt->geometry().bottom()) * 8 / 10);
    EXPECT_NEAR(static_cast<double>(r.width()) / r.height(), 0.75, 0.02);
    EXPECT_EQ(visa->Pip_väntar, -1);
    EXPECT_TRUE(nära(mitt_i(bild), grön));
    // The clock is centred left of the picture and does not run under it.
    EXPECT_LE(visa->Tidtagare->geometry().right(), r.left());
    // The round line is centred on half the picture's left and may be as wide as
    // the frame less the picture: it reaches 75 twips past the picture's left.
    EXPECT_LE(visa->Rondtext->geometry().right(), r.left() + 5);
    EXPECT_EQ(visa->Rondtext->geometry().bottom() + 1, visa->Text_Antal->y());
    EXPECT_EQ(visa->Timer6.interval(), 1000);
    EXPECT_EQ(data.Felräknare, 0);
    spara("rondbild");
}

TEST_P(Bildfönster, ListPictureStandsAtTheRightOfTheMainPage) {
    const QColor blå(30, 60, 160);
    skapa_bild(mapp("bilder-lista") / "bageriet.bmp", 600, 900, blå, "Bageriet", "BMP");
    visa->ReklamStart = 1;
    visa->Reklam_Räknare = 2;  // the first tick stacks the small clocks, the second brings the picture
    visa->ReklamVisa_Räknare = 50;
    data.tävlingsfil.Antal_par = 14;
    visa->Frame_Show(1);
    visa->header->setText(QString::fromUtf8("Måndag 14 december"));
    visa->Headertxt->setText(QString::fromUtf8("Resultat efter 12 av 26 brickor"));
    visa->footer->setText("Bridgeklubben Demo");
    visa->Tidtagare_Mini1->setText("19:05");
    visa->Tidtagare_Mini2->setText("Rond 7");
    visa->Tidtagare_Mini3->setText("12:30");
    visa->Timer6_Timer();
    EXPECT_TRUE(visa->Image2->isHidden());
    visa->Timer6_Timer();
    visa->vänta_på_bilder();

    QLabel* bild = visa->Image2;
    ASSERT_FALSE(bild->isHidden());
    const QRect r = bild->geometry();
    EXPECT_EQ(r.right() + 1, visa->Frame[1]->width());
    EXPECT_GE(r.top(), visa->Tidtagare_Mini3->geometry().bottom());
    EXPECT_LE(r.bottom(), visa->footer->y());
    EXPECT_TRUE(nära(mitt_i(bild), blå));
    // The small clocks stack under the title without overlapping (to the pixel).
    EXPECT_NEAR(visa->Tidtagare_Mini1->y(), visa->Headertxt->geometry().bottom() + 1 + 3, 1);
    EXPECT_NEAR(visa->Tidtagare_Mini2->y(), visa->Tidtagare_Mini1->geometry().bottom() + 1, 1);
    EXPECT_NEAR(visa->Tidtagare_Mini3->y(), visa->Tidtagare_Mini2->geometry().bottom() + 1, 1);
    spara("listbild");
}

TEST_P(Bildfönster, InformationPageCoversTheWindowAndGivesTheMainPageBack) {
    const QColor röd(150, 30, 30);
    skapa_bild(mapp("bilder-info") / "simultan.bmp", 3000, 2000, röd, QString::fromUtf8("Simultantävling\nnästa måndag"),
               "BMP");
    visa->Reklam = 1;
    visa->Reklam_Tid = "2";
    visa->Reklam_Period = "3";
    visa->Frame_Show(1);
    visa->Timer6_Timer();
    visa->vänta_på_bilder();

    EXPECT_FALSE(visa->Frame[3]->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(visa->Frame[i]->isHidden()) << i;
    QLabel* bild = visa->Image1;
    const QRect r = bild->geometry();
    EXPECT_LT(r.width(), visa->Frame[3]->width());
    EXPECT_LT(r.height(), visa->Frame[3]->height());
    EXPECT_NEAR(r.center().x(), visa->Frame[3]->width() / 2, 1);
    EXPECT_TRUE(nära(mitt_i(bild), röd));
    spara("infosida");

    visa->Timer6_Timer();
    EXPECT_TRUE(visa->Frame[3]->isHidden());
    EXPECT_FALSE(visa->Frame[1]->isHidden());
    EXPECT_TRUE(visa->Frame[0]->isHidden());
    EXPECT_TRUE(visa->Frame[2]->isHidden());
}

TEST_P(Bildfönster, TickerLiesOverTheFooterCentredAndBlinks) {
    visa->Frame_Show(1);
    visa->footer->setText("Bridgeklubben Demo");
    visa->Infoval = 1;
    visa->Infotext = platform::w("Välkommen till klubbens bridge! Nästa vecka spelar vi simultantävling.");
    visa->Infotext_Tid = "2";
    visa->Infotext_Total = "3";
    visa->Infotext_Forecolor = "&H000080";  // dark red
    visa->Infotext_Backcolor = "&H80FFFF";  // light yellow
    visa->Timer8_Timer();

    QLabel* info = visa->Label_Info;
    ASSERT_FALSE(info->isHidden());
    EXPECT_EQ(info->text(), QString::fromUtf8("Välkommen till klubbens bridge! Nästa vecka spelar vi simultantävling."));
    EXPECT_EQ(info->y(), visa->footer->y());
    EXPECT_NEAR(info->geometry().center().x(), visa->Frame[1]->width() / 2, 1);
    EXPECT_GE(info->x(), 0);
    EXPECT_LE(info->geometry().right(), visa->Frame[1]->width());
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(info->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
    EXPECT_TRUE(nära(visa->grab().toImage().pixelColor(info->mapTo(visa.get(), QPoint(2, 2))), QColor(0xFF, 0xFF, 0x80)));
    spara("ticker");
    // Two tenths of every three.
    std::string sett;
    for (int i = 0; i < 6; ++i) {
        visa->Timer8_Timer();
        sett += info->isHidden() ? '-' : 'X';
    }
    EXPECT_EQ(sett, "-XX-XX");
}

// A picture being read holds nothing of the window: the picture timer's
// ticks and the ticker go on, the round picture shown stays until the new one
// is ready, a stream of changes asked for meanwhile leaves one waiting, and
// the new picture then shows in its place.
TEST_P(Bildfönster, TheWindowGoesOnWhileAPictureIsReadAndKeepsItsPictureUntilTheNewOne) {
    const QColor röd(160, 30, 30), grön(20, 120, 40);
    skapa_bild(mapp("bilder-rond") / "gammal.jpg", 900, 1200, röd, "Gammal");
    visa->Bildrond = 1;
    visa->Rondtid = 60;
    visa->Rondvisa = 50;
    visa->Klockläge = 2;
    visa->Frame_Show(2);
    visa->Timer6_Timer();
    visa->vänta_på_bilder();
    ASSERT_FALSE(visa->Image4->isHidden());
    const qint64 gammal = visa->Image4->pixmap().cacheKey();

    std::filesystem::remove(mapp("bilder-rond") / "gammal.jpg");
    skapa_bild(mapp("bilder-rond") / "ny.jpg", 900, 1200, grön, "Ny");
    Hållen_avkodare hållen;
    visa->Bildläsning.sätt_avkodare(hållen.avkodare());
    visa->Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-rond\\";
    visa->Get_Reklambild(bilder::Rondbild);
    hållen.vänta_på_anrop(1);
    EXPECT_NE(hållen.tråd(), std::this_thread::get_id());

    visa->Infoval = 1;
    visa->Infotext = "Kaffe i pausen";
    visa->Infotext_Tid = "2";
    visa->Infotext_Total = "3";
    for (int i = 0; i < 5; ++i) {
        visa->Tidtagare->setText(QString("7:%1").arg(30 - i));
        visa->Timer6_Timer();
        visa->Timer8_Timer();
        visa->Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-rond\\";
        for (int j = 0; j < 10; ++j) visa->Get_Reklambild(bilder::Rondbild);
        EXPECT_LE(visa->Bildläsning.väntande(), 1u) << i;
        EXPECT_FALSE(visa->Image4->isHidden()) << i;
        EXPECT_EQ(visa->Image4->pixmap().cacheKey(), gammal) << i;
    }
    EXPECT_EQ(visa->Timer6.interval(), 1000);
    EXPECT_EQ(visa->Bilder.klocka.Senaste_Tidtagare, "7:26") << "the clock was not fitted while the picture was read";
    EXPECT_EQ(visa->Label_Info->text(), "Kaffe i pausen");
    EXPECT_EQ(hållen.anrop(), 1);

    hållen.släpp();
    visa->vänta_på_bilder();
    // The one read and the last one asked for: none of those between.
    EXPECT_EQ(hållen.anrop(), 2);
    EXPECT_FALSE(visa->Image4->isHidden());
    EXPECT_NE(visa->Image4->pixmap().cacheKey(), gammal);
    EXPECT_TRUE(nära(mitt_i(visa->Image4), grön));
    EXPECT_LE(visa->Tidtagare->geometry().right(), visa->Image4->geometry().left());
    EXPECT_EQ(data.Felräknare, 0);
}

// A round picture still being read when its show time ends (the channel
// hides the control) is no longer wanted: when it is ready it is dropped,
// and the control stays hidden.
TEST_P(Bildfönster, APictureReadyAfterItsControlWasHiddenIsDropped) {
    skapa_bild(mapp("bilder-rond") / "sponsor.jpg", 900, 1200, QColor(20, 120, 40), "Sponsor");
    Hållen_avkodare hållen;
    visa->Bildläsning.sätt_avkodare(hållen.avkodare());
    visa->Bildrond = 1;
    visa->Rondvisa = 0;
    visa->Rondtid = 1;  // shown on every second tick, for that tick
    visa->Klockläge = 2;
    visa->Frame_Show(2);
    visa->Timer6_Timer();
    visa->Timer6_Timer();
    hållen.vänta_på_anrop(1);
    visa->Timer6_Timer();
    hållen.släpp();
    visa->vänta_på_bilder();
    EXPECT_EQ(hållen.anrop(), 1);
    EXPECT_TRUE(visa->Image4->isHidden());
    EXPECT_TRUE(visa->Image4->pixmap().isNull());
}

// The information picture on a page of its own goes up over the round clock
// only when it is ready: while it is read the clock stays, then the page
// covers it for the rest of its show time and gives it back.
TEST_P(Bildfönster, ThePicturePageGoesUpOnlyWithItsPicture) {
    const QColor röd(150, 30, 30);
    skapa_bild(mapp("bilder-info") / "simultan.jpg", 1200, 800, röd, "Simultan");
    Hållen_avkodare hållen;
    visa->Bildläsning.sätt_avkodare(hållen.avkodare());
    visa->Reklam = 1;
    visa->Reklam_Tid = "3";
    visa->Reklam_Period = "5";
    visa->Frame_Show(2);
    for (int i = 0; i < 2; ++i) {
        visa->Timer6_Timer();
        hållen.vänta_på_anrop(1);
        EXPECT_TRUE(visa->Frame[3]->isHidden()) << i;
        EXPECT_FALSE(visa->Frame[2]->isHidden()) << i;
    }
    hållen.släpp();
    visa->vänta_på_bilder();
    EXPECT_FALSE(visa->Frame[3]->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(visa->Frame[i]->isHidden()) << i;
    EXPECT_TRUE(nära(mitt_i(visa->Image1), röd));
    visa->Timer6_Timer();
    EXPECT_TRUE(visa->Frame[3]->isHidden());
    EXPECT_FALSE(visa->Frame[2]->isHidden());
}

// No picture to show (a folder of nothing but a broken file, or an empty
// one): the room keeps its page, never an empty picture page.
TEST_P(Bildfönster, NoInformationPictureLeavesThePageAsItIs) {
    dir.write("ombrasko/bilder-info/trasig.jpg", "ingen bild");
    visa->Reklam = 1;
    visa->Reklam_Tid = "2";
    visa->Reklam_Period = "3";
    visa->Frame_Show(2);
    for (int i = 0; i < 10; ++i) {
        if (i == 5) std::filesystem::remove(mapp("bilder-info") / "trasig.jpg");
        visa->Timer6_Timer();
        visa->vänta_på_bilder();
        EXPECT_TRUE(visa->Frame[3]->isHidden()) << i;
        EXPECT_FALSE(visa->Frame[2]->isHidden()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Bildfönster, testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

class Trasigbild : public Bildfönster {};

TEST_P(Trasigbild, ABrokenPictureIsSaidOnceAndPassedOver) {
    const QColor gul(200, 180, 20);
    skapa_bild(mapp("bilder-rond") / "bra.jpg", 400, 300, gul, "Bra");
    dir.write("ombrasko/bilder-rond/trasig.jpg", "det här är ingen bild");
    dir.write("ombrasko/bilder-rond/aaa.gif", "GIF89a trasig");
    visa->Bildrond = 1;
    visa->Rondvisa = 0;
    visa->Rondtid = 1;  // a new picture every second tick
    visa->Klockläge = 2;
    visa->Frame_Show(2);
    int visade = 0;
    for (int i = 0; i < 30; ++i) {
        visa->Timer6_Timer();
        visa->vänta_på_bilder();
        if (!visa->Image4->isHidden()) {
            ++visade;
            EXPECT_TRUE(nära(mitt_i(visa->Image4), gul)) << i;
        }
    }
    EXPECT_EQ(visade, 15);
    // Each broken file once.
    EXPECT_EQ(data.Felräknare, 2);

    // A folder of broken pictures only: reported once each, nothing shown.
    std::filesystem::remove(mapp("bilder-rond") / "bra.jpg");
    visa->Image4->setVisible(false);
    for (int i = 0; i < 10; ++i) {
        visa->Timer6_Timer();
        visa->vänta_på_bilder();
    }
    EXPECT_EQ(data.Felräknare, 2);
    EXPECT_TRUE(visa->Image4->isHidden());
}

// A picture in a folder others may write (the club's group's) that has a
// second name elsewhere, as another account may make for a picture of this
// user's: it is looked at and opened as every file is, so it is refused,
// never shown.
TEST_P(Trasigbild, APictureWithASecondNameInASharedFolderIsNotShown) {
    skapa_bild(mapp("bilder-rond") / "sponsor.jpg", 400, 300, QColor(200, 20, 20), "Privat");
    std::filesystem::create_directories(dir.path() / "annat");
    std::filesystem::create_hard_link(mapp("bilder-rond") / "sponsor.jpg", dir.path() / "annat" / "privat.jpg");
    std::filesystem::permissions(mapp("bilder-rond"), std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::add);
    visa->Bildrond = 1;
    visa->Rondvisa = 0;
    visa->Rondtid = 1;
    visa->Klockläge = 2;
    visa->Frame_Show(2);
    for (int i = 0; i < 6; ++i) {
        visa->Timer6_Timer();
        visa->vänta_på_bilder();
        EXPECT_TRUE(visa->Image4->isHidden()) << i;
    }
}

// What one change of picture cost: the reports it made, the pauses it asked
// of the host and the paths it walked to.
struct Kostnad {
    double rapporter = 0;
    std::size_t pauser = 0;
    std::uint64_t vandringar = 0;
};

// The most paths one change of picture walks to: the folder, a few broken
// pictures looked at again, for each picture tried its open, its time and a
// look at what stands at its name, and the lines of the reports it makes.
constexpr std::uint64_t Högst_vandringar_per_byte =
    1 + bilder::Omprövningar_per_byte + 3 * bilder::Största_antal_försök + bilder::Största_antal_sagda;

class Många_bilder : public Bildfönster {
protected:
    void SetUp() override {
        Bildfönster::SetUp();
        data.Felrapportflagga = "1";
        std::filesystem::create_directories(dir.path() / "ombrasko" / "show" / "logg");
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    static std::size_t gånger(const std::string& text, const std::string& del) {
        std::size_t n = 0;
        for (std::size_t p = text.find(del); p != std::string::npos; p = text.find(del, p + 1)) ++n;
        return n;
    }
    // A folder made for many files, only this user's to write.
    std::filesystem::path egen_mapp(const char* namn) const {
        const std::filesystem::path m = mapp(namn);
        std::filesystem::create_directories(m);
        std::filesystem::permissions(m, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec);
        return m;
    }
    // What `f` cost, with the reading it asked for.
    template <class F>
    Kostnad kostnad(F&& f) {
        const double r = data.Felräknare;
        const std::size_t p = host.väntat.size();
        const std::uint64_t v = platform::antal_vandringar();
        f();
        visa->vänta_på_bilder();
        return {data.Felräknare - r, host.väntat.size() - p, platform::antal_vandringar() - v};
    }
};

// Two thousand broken pictures: each change tries the bounded number, says a
// few of them and keeps the picture it had; the changes get through them,
// each once, and then show the one good picture at once. The failures beyond
// those a change says are said by the next changes, a few at a time, up to
// the folder's bound for the day; the rest in the folder's summary, said
// once, on the picture timer's tick.
TEST_P(Många_bilder, TwoThousandBrokenPicturesAreGotThroughAndSaidAFewAtATime) {
    const std::string Rond = "C:\\ombrasko\\bilder-rond\\";
    const std::filesystem::path rond = egen_mapp("bilder-rond");
    skapa_bild(rond / "forsta.jpg", 400, 300, QColor(20, 120, 40), "Först");
    visa->Frame_Show(2);
    visa->Bilder.bild.Bildmapp = Rond;
    visa->Get_Reklambild(bilder::Rondbild);
    visa->vänta_på_bilder();
    ASSERT_FALSE(visa->Image4->isHidden());
    const qint64 förra = visa->Image4->pixmap().cacheKey();
    const QRect förra_ruta = visa->Image4->geometry();
    std::filesystem::remove(rond / "forsta.jpg");
    skapa_tomma_filer(rond, "trasig", 0, 2000, ".jpg");

    const int byten = (2000 + bilder::Största_antal_försök - 1) / bilder::Största_antal_försök;
    for (int i = 0; i < byten; ++i) {
        const Kostnad k = kostnad([&] { visa->Get_Reklambild(bilder::Rondbild); });
        ASSERT_EQ(k.rapporter, bilder::Största_antal_sagda) << "change " << i;
        ASSERT_EQ(k.pauser, static_cast<std::size_t>(bilder::Största_antal_sagda)) << "change " << i;
        ASSERT_LE(k.vandringar, Högst_vandringar_per_byte) << "change " << i;
        // The control keeps the picture it had.
        ASSERT_FALSE(visa->Image4->isHidden()) << "change " << i;
        ASSERT_EQ(visa->Image4->pixmap().cacheKey(), förra) << "change " << i;
        ASSERT_EQ(visa->Image4->geometry(), förra_ruta) << "change " << i;
    }
    EXPECT_EQ(visa->Bilder.bild.trasiga.filer.size(), 2000u) << "each broken picture tried";

    // Nothing left to try: a change reads nothing, and says the failures
    // found before, a few at a time, until the folder's bound for a day.
    while (data.Felräknare < Data::Största_antal_per_mapp) {
        const Kostnad k = kostnad([&] { visa->Get_Reklambild(bilder::Rondbild); });
        ASSERT_GT(k.rapporter, 0);
        ASSERT_LE(k.rapporter, bilder::Största_antal_sagda);
        ASSERT_LE(k.vandringar, 1u + bilder::Omprövningar_per_byte + bilder::Största_antal_sagda);
        ASSERT_EQ(visa->Image4->pixmap().cacheKey(), förra);
    }
    EXPECT_EQ(data.Felräknare, Data::Största_antal_per_mapp);
    const Kostnad tom = kostnad([&] { visa->Get_Reklambild(bilder::Rondbild); });
    EXPECT_EQ(tom.rapporter, 0);
    EXPECT_EQ(tom.pauser, 0u);

    // A good picture among them is shown at the next change.
    const QColor gul(200, 180, 20);
    skapa_bild(rond / "bra.jpg", 400, 300, gul, "Bra");
    const Kostnad bra = kostnad([&] { visa->Get_Reklambild(bilder::Rondbild); });
    EXPECT_EQ(bra.rapporter, 0);
    EXPECT_LE(bra.vandringar, Högst_vandringar_per_byte);
    EXPECT_NE(visa->Image4->pixmap().cacheKey(), förra);
    EXPECT_TRUE(nära(mitt_i(visa->Image4), gul));
    EXPECT_EQ(visa->Bilder.bild.visade[3].sökväg, Rond + "bra.jpg");

    // The folder past its bound is said once, on the tick.
    EXPECT_EQ(gånger(rapport(), "more files in"), 0u);
    visa->Timer6_Timer();
    visa->Timer6_Timer();
    const std::string r = rapport();
    EXPECT_EQ(gånger(r, "Ombrasko_visa:Timer6_Timer - "), 1u) << r;
    EXPECT_EQ(gånger(r, "1900 more files in C:\\ombrasko\\bilder-rond\\ cannot be read: not said again today"), 1u)
        << r;
    EXPECT_EQ(data.Felräknare, Data::Största_antal_per_mapp + 1);
}

// Two thousand broken files and two good pictures in the information folder,
// the pictures on a page of their own: the page never goes up empty over the
// main page, each change holds the window for a few reports' pauses at the
// most, and a good picture shows within a few changes.
TEST_P(Många_bilder, GoodPicturesAmongTwoThousandBrokenOnesShowWithinAFewChanges) {
    const std::filesystem::path info = egen_mapp("bilder-info");
    skapa_tomma_filer(info, "trasig", 0, 2000, ".jpg");
    const QColor röd(150, 30, 30);
    skapa_bild(info / "tisdag.jpg", 400, 300, röd, "Tisdag");
    skapa_bild(info / "fredag.jpg", 400, 300, röd, "Fredag");
    visa->Reklam = 1;
    visa->Reklam_Tid = "2";
    visa->Reklam_Period = "3";  // a change every fourth tick, shown for two
    visa->Frame_Show(1);
    int byten = 0;
    bool sidan_uppe = false;
    for (int tick = 0; tick < 200 && !sidan_uppe; ++tick) {
        const bool byte = visa->Bilder.bild.kanaler.Reklam_visas == false;
        const Kostnad k = kostnad([&] { visa->Timer6_Timer(); });
        ASSERT_LE(k.pauser, static_cast<std::size_t>(bilder::Största_antal_sagda)) << "tick " << tick;
        sidan_uppe = !visa->Frame[3]->isHidden();
        if (visa->Bilder.bild.kanaler.Reklam_visas && byte) ++byten;
        if (!sidan_uppe) {
            // The main page stays, alone.
            ASSERT_FALSE(visa->Frame[1]->isHidden()) << "tick " << tick;
            continue;
        }
        ASSERT_FALSE(visa->Image1->pixmap().isNull());
        EXPECT_TRUE(nära(mitt_i(visa->Image1), röd));
    }
    EXPECT_TRUE(sidan_uppe) << "no good picture in " << byten << " changes";
    EXPECT_LE(byten, (2002 + bilder::Största_antal_försök - 1) / bilder::Största_antal_försök);
    const std::string visad = visa->Bilder.bild.visade[1].sökväg;
    EXPECT_TRUE(visad.ends_with("tisdag.jpg") || visad.ends_with("fredag.jpg")) << visad;
}

// A picture whose header gives more pixels than a picture may have (a file of
// a few hundred bytes that says 30000 x 30000): said once with the reason,
// never handed to the decoder, and passed over from then on.
TEST_P(Många_bilder, APictureOverThePixelBoundIsSaidWithItsReasonAndNeverDecoded) {
    bildbyte::Jpeg j;
    j.ram = 0xC2;
    j.bredd = j.höjd = 30000;
    std::filesystem::create_directories(mapp("bilder-rond"));
    std::ofstream(mapp("bilder-rond") / "jatte.jpg", std::ios::binary) << bildbyte::jpeg(j);
    Räknande_avkodare räknare;
    visa->Bildläsning.sätt_avkodare(räknare.avkodare());
    visa->Frame_Show(2);
    visa->Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-rond\\";
    for (int i = 0; i < 3; ++i) {
        const Kostnad k = kostnad([&] { visa->Get_Reklambild(bilder::Rondbild); });
        EXPECT_EQ(k.rapporter, i == 0 ? 1 : 0) << i;
        EXPECT_TRUE(visa->Image4->isHidden()) << i;
    }
    EXPECT_EQ(räknare.anrop(), 0);
    EXPECT_EQ(visa->Bildläsning.lästa(), 1u) << "read once, then passed over";
    const std::string r = rapport();
    EXPECT_EQ(gånger(r, "Get_Reklambild(4) -  481 - Invalid picture: 30000 x 30000 pixels, more than the 67108864 "
                        "pixels a picture may have (C:\\ombrasko\\bilder-rond\\jatte.jpg)"),
              1u)
        << r;
}

// A folder of seventy thousand pictures (one picture by many names): the
// listing reads the bound's names, every change shows one of them, and the
// folder is said once to hold more.
TEST_P(Många_bilder, AFolderOfMoreNamesThanAListingReadsShowsItsPicturesAndIsSaidOnce) {
    const std::filesystem::path lista = egen_mapp("bilder-lista");
    const QColor blå(30, 60, 160);
    skapa_bild(lista / "bild0.jpg", 600, 900, blå, "Bageriet");
    for (int i = 1; i < 70000; ++i)
        std::filesystem::create_hard_link(lista / "bild0.jpg", lista / ("bild" + std::to_string(i) + ".jpg"));
    data.tävlingsfil.Antal_par = 14;
    visa->Frame_Show(1);
    visa->Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-lista\\";
    for (int i = 0; i < 5; ++i) {
        visa->Image2->setVisible(false);
        const Kostnad k = kostnad([&] { visa->Get_Reklambild(bilder::Lista_bredvid); });
        EXPECT_LE(k.vandringar, Högst_vandringar_per_byte) << i;
        EXPECT_LE(k.pauser, 1u) << i;
        const bilder::Bildläge& b = visa->Bilder.bild;
        EXPECT_EQ(b.Bildlista.size(), platform::Största_antal_namn) << i;
        ASSERT_GE(b.Bildval[bilder::Lista_bredvid], 0) << i;
        ASSERT_LT(b.Bildval[bilder::Lista_bredvid], static_cast<int>(platform::Största_antal_namn)) << i;
        ASSERT_FALSE(visa->Image2->isHidden()) << i;
        EXPECT_TRUE(nära(mitt_i(visa->Image2), blå)) << i;
    }
    const std::string r = rapport();
    EXPECT_EQ(gånger(r, "Get_Reklambild(3) - "), 1u) << r;
    EXPECT_EQ(gånger(r, "C:\\ombrasko\\bilder-lista\\ holds more than 10000 names: only the first 10000 are listed"),
              1u)
        << r;
    EXPECT_EQ(data.Felräknare, 1);
}

// Every picture folder full of broken files, one of them of seventy thousand
// names: a tick that changes the round, information and list pictures at
// once tries the bounded number of files of each, says a few, walks to a
// bounded few paths, and puts up no empty picture page.
TEST_P(Många_bilder, ATickWithEveryFolderFullOfBrokenPicturesDoesBoundedWork) {
    skapa_tomma_filer(egen_mapp("bilder-rond"), "r", 0, 2000, ".jpg");
    skapa_tomma_filer(egen_mapp("bilder-info"), "i", 0, 2000, ".gif");
    skapa_tomma_filer(egen_mapp("bilder-lista"), "l", 0, 70000, ".jpg");
    visa->Bildrond = 1;
    visa->Rondtid = 60;
    visa->Rondvisa = 50;
    visa->Klockläge = 2;
    visa->Reklam = 1;
    visa->Reklam_Tid = "10";
    visa->Reklam_Period = "60";
    visa->ReklamStart = 1;
    visa->Reklam_Räknare = 1;  // the list picture changes on this tick
    visa->ReklamVisa_Räknare = 50;
    visa->Frame_Show(1);
    for (int tick = 0; tick < 3; ++tick) {
        const Kostnad k = kostnad([&] { visa->Timer6_Timer(); });
        // Three changes on the first tick, none on the others.
        const int byten = tick == 0 ? 3 : 0;
        EXPECT_LE(k.rapporter, byten * bilder::Största_antal_sagda + (tick == 0)) << tick;
        EXPECT_LE(k.pauser, static_cast<std::size_t>(byten * bilder::Största_antal_sagda + (tick == 0))) << tick;
        EXPECT_LE(k.vandringar, byten * Högst_vandringar_per_byte) << tick;
        EXPECT_TRUE(visa->Frame[3]->isHidden()) << tick;
        EXPECT_FALSE(visa->Frame[1]->isHidden()) << tick;
    }
    EXPECT_EQ(visa->Bilder.bild.trasiga.filer.size(), 3u * bilder::Största_antal_försök);
    EXPECT_EQ(visa->Timer6.interval(), 1000);
}

// A name where nothing stands (a link that leads nowhere) is passed over
// without a report; the folder's picture is shown.
TEST_P(Många_bilder, ALinkThatLeadsNowhereIsPassedOverUnsaid) {
    const std::filesystem::path info = egen_mapp("bilder-info");
    std::filesystem::create_symlink(info / "saknas.jpg", info / "borta.jpg");
    visa->Frame_Show(1);
    visa->Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-info\\";
    for (int i = 0; i < 4; ++i) {
        visa->Get_Reklambild(bilder::Info_egen_sida);
        visa->vänta_på_bilder();
    }
    EXPECT_TRUE(visa->Image1->pixmap().isNull());
    EXPECT_EQ(data.Felräknare, 0);

    const QColor röd(150, 30, 30);
    skapa_bild(info / "bra.jpg", 400, 300, röd, "Bra");
    for (int i = 0; i < 4; ++i) {
        visa->Get_Reklambild(bilder::Info_egen_sida);
        visa->vänta_på_bilder();
        EXPECT_EQ(visa->Bilder.bild.visade[1].sökväg, "C:\\ombrasko\\bilder-info\\bra.jpg") << i;
    }
    EXPECT_EQ(data.Felräknare, 0) << rapport();
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Många_bilder, testing::Values(QSize(800, 600)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

INSTANTIATE_TEST_SUITE_P(Skärmar, Trasigbild, testing::Values(QSize(800, 600)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
