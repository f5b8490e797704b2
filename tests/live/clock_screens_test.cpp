// The clock frame as the room sees it, on a copy of the demo club laid out at
// projector and small-screen sizes: each main state of the clock is drawn offscreen and its colours
// checked in the picture. With OMBRASKO_BILDMAPP set, the pictures are also
// written there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/demo_club.h"
#include "support/fake_screens.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;

namespace {

struct Storlek {
    int bredd, höjd;
};

void PrintTo(const Storlek& f, std::ostream* os) { *os << f.bredd << "x" << f.höjd; }

class Klockbilder : public ::testing::TestWithParam<Storlek> {
protected:
    void SetUp() override {
        kopiera_demoklubb(dir, GetParam().bredd, GetParam().höjd);

        visa.Programmapp = "C:\\ombrasko\\show";
        visa.Skärmkälla = &skärmar;  // a projector's screen, not the offscreen 800 x 600
        visa.Form_Load();
        visa.Timer7_Timer();
        visa.Timer3_Timer();
        // The demo club's information pictures come on a page of their own that
        // would cover the clock.
        visa.Reklam = 0;
        host.vänta_flyttar_klockan = false;
        host.tid = {2026, 12, 14, 18, 12, 7, 0};  // Monday, 18 minutes before the evening's start
        visa.Guide_Ronder = "7";
        data.tävlingsfil.Brickor_per_rond = 3;
        visa.show();
        visa.Frame_Show(2);
    }

    // The clock in a state, stepped once (and the fit of its labels), then drawn;
    // every text on it is drawn in the colour its face gave it.
    QImage bild(const char* namn) {
        visa.Timer6_Timer();
        QImage b = visa.grab().toImage();
        if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
            b.save(QString::fromUtf8(mapp) + QString("/klocka_%1_%2.png").arg(GetParam().bredd).arg(namn));
        i_egen_färg(namn);
        return b;
    }
    static double luminans(const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    }
    static double kontrast(const QColor& a, const QColor& b) {
        const double la = luminans(a), lb = luminans(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    std::vector<const QLabel*> klocketiketter() const {
        return {visa.Tidtagare, visa.Rondtext, visa.Text_Antal, visa.Label_Rond, visa.Label_Mode};
    }
    QRect ruta(const QLabel* l) const {
        return QRect(l->mapTo(&visa, QPoint(0, 0)), l->size()).intersected(visa.Frame[2]->geometry());
    }
    // What a label's text stands on (its own background where it fills it, else
    // the clock frame's) and the colour its text is drawn in: the label painted
    // alone on that ground (so that a picture beside it does not count), the
    // pixel that differs most from the ground.
    struct Ritad {
        QColor bakgrund, text;
    };
    Ritad ritad(const QLabel* l) const {
        const QWidget* grund = l->autoFillBackground() ? static_cast<const QWidget*>(l) : visa.Frame[2];
        const QColor bg = grund->palette().color(QPalette::Window);
        QImage b(l->size(), QImage::Format_RGB32);
        b.fill(bg);
        const_cast<QLabel*>(l)->render(&b, QPoint(), QRegion(), QWidget::RenderFlags());
        QColor text = bg;
        int avstånd = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QColor q = b.pixelColor(x, y);
                const int d =
                    std::abs(q.red() - bg.red()) + std::abs(q.green() - bg.green()) + std::abs(q.blue() - bg.blue());
                if (d > avstånd) {
                    avstånd = d;
                    text = q;
                }
            }
        return {bg, text};
    }
    // Each label of the clock frame that shows a text draws it in its own
    // colour, lies on the frame, and the results line is clear of the others
    // along the bottom.
    void i_egen_färg(const char* namn) const {
        for (const QLabel* l : klocketiketter()) {
            if (!l->isVisibleTo(&visa) || l->text().trimmed().isEmpty()) continue;
            ASSERT_FALSE(ruta(l).isEmpty()) << namn << ": " << l->objectName().toStdString();
            EXPECT_EQ(ritad(l).text.rgb(), l->palette().color(QPalette::WindowText).rgb())
                << namn << ": " << l->objectName().toStdString();
        }
        const QLabel* rad = visa.Text_Antal;
        if (rad->isVisibleTo(&visa) && !rad->text().isEmpty()) {
            EXPECT_GE(rad->x(), 0) << namn;
            EXPECT_LE(rad->geometry().right(), visa.Frame[2]->width()) << namn;
            for (const QLabel* g : {static_cast<const QLabel*>(visa.Label_Rond), static_cast<const QLabel*>(visa.Label_Mode)})
                if (g->isVisibleTo(&visa)) {
                    EXPECT_FALSE(rad->geometry().intersects(g->geometry()))
                        << namn << ": the results line over " << g->objectName().toStdString();
                }
        }
    }
    void klocka(int läge, const char* tid, int rond) {
        visa.Klockläge = static_cast<int16>(läge);
        visa.Tid->setText(tid);
        visa.Aktuell_rond = static_cast<int16>(rond);
        visa.Klocksteg();
    }
    // The colour of the clock frame's background, in its top-left corner.
    QColor ram(const QImage& b) const { return b.pixelColor(visa.Frame[2]->geometry().topLeft() + QPoint(3, 3)); }
    std::string text(const QLabel* l) const { return platform::från_qs(l->text()); }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Testskärmar skärmar;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_P(Klockbilder, MainStates) {
    ASSERT_EQ(visa.Frame[2]->width(), GetParam().bredd);

    klocka(0, "450", 0);
    // The clock frame is dark from the start, not only once a warning has come.
    const QImage vila = bild("0_idle");
    EXPECT_EQ(ram(vila), QColor(0, 0, 0));
    EXPECT_EQ(text(visa.Tidtagare), "17");
    EXPECT_EQ(text(visa.Rondtext), "53");
    // The minutes in green, the seconds in the idle face's dark grey, as given.
    EXPECT_EQ(ritad(visa.Tidtagare).text, QColor(0, 0x80, 0));
    EXPECT_EQ(ritad(visa.Rondtext).text, QColor(0x20, 0x20, 0x20));

    klocka(1, "95", 0);
    bild("1_till_bords");
    EXPECT_EQ(text(visa.Tidtagare), "Till bords");

    klocka(2, "1340", 1);
    bild("2_rond");
    EXPECT_EQ(text(visa.Rondtext), "Rond 1");
    EXPECT_EQ(text(visa.Tidtagare), "22:19");

    // Results coming in: two tables still to play each board of every round but
    // the first, where one result is missing, at table 5.
    visa.Resultat_klara = 12;
    for (int b = 0; b < 3; ++b)
        for (int r = 2; r <= 7; ++r) visa.Resultat_kvar[b][r] = 2;
    visa.Bord_kvar.skapa(45);
    visa.Bord_kvar[5] = 1;
    visa.Resultat_kvar[1][1] = 1;
    klocka(2, "700", 1);
    bild("2_bord_kvar");
    EXPECT_EQ(text(visa.Text_Antal), "Bord nummer 5 kvar");
    // Every result in: the longest results line.
    visa.Resultat_kvar[1][1] = 0;
    visa.Bord_kvar[5] = 0;
    for (int b = 0; b < 3; ++b)
        for (int r = 2; r <= 7; ++r) visa.Resultat_kvar[b][r] = 0;
    klocka(2, "690", 1);
    bild("2_alla_klara");
    EXPECT_EQ(text(visa.Text_Antal), platform::w("Alla resultat klara på ronden"));
    for (int b = 0; b < 3; ++b)
        for (int r = 2; r <= 7; ++r) visa.Resultat_kvar[b][r] = 2;
    visa.Bord_kvar[5] = 1;
    visa.Resultat_kvar[1][1] = 1;

    klocka(3, "38", 1);
    const QImage larm = bild("3_varning_larm");
    EXPECT_EQ(ram(larm), QColor(128, 0, 0));
    for (const QLabel* l : {visa.Tidtagare, visa.Rondtext, visa.Text_Antal})
        EXPECT_EQ(ritad(l).text, QColor(255, 255, 255)) << l->objectName().toStdString();
    klocka(3, "37", 1);
    const QImage lugn = bild("3_varning");
    EXPECT_EQ(ram(lugn), QColor(0, 0, 0));
    // On even seconds the warning's dark red on black, as given.
    for (const QLabel* l : {visa.Tidtagare, visa.Rondtext, visa.Text_Antal}) {
        EXPECT_EQ(ritad(l).text, QColor(128, 0, 0)) << l->objectName().toStdString();
        EXPECT_EQ(ritad(l).bakgrund, QColor(0, 0, 0)) << l->objectName().toStdString();
    }

    klocka(3, "1", 1);  // the round ends: the changeover
    EXPECT_EQ(visa.Klockläge, klocka::Byte);
    klocka(4, "45", 2);
    bild("4_byte");
    EXPECT_EQ(text(visa.Rondtext), "Byte");

    klocka(5, "1100", 5);
    bild("5_cafe");
    EXPECT_EQ(visa.Rondtext->text(), QString::fromUtf8("Café-tid"));

    klocka(2, "600", 3);
    EXPECT_EQ(text(visa.Text_Antal), "Resultat kvar: 2+2+2");
    visa.Knapp_Click(8);
    bild("8_paus");
    EXPECT_EQ(text(visa.Tidtagare), "Paus");
    EXPECT_EQ(text(visa.Rondtext), "9:59");
}

// Before the first face is drawn the clock frame shows the layout's first
// captions ("88:88", "Rond 1"): they stand out from the dark frame.
TEST_P(Klockbilder, TheFirstCaptionsStandOutBeforeTheFirstFace) {
    const QImage b = bild("start");
    EXPECT_EQ(ram(b), QColor(0, 0, 0));
    EXPECT_EQ(text(visa.Tidtagare), "88:88");
    EXPECT_EQ(text(visa.Rondtext), "Rond 1");
    for (const QLabel* l : klocketiketter()) {
        if (!l->isVisibleTo(&visa) || l->text().trimmed().isEmpty()) continue;
        const Ritad r = ritad(l);
        EXPECT_GE(kontrast(r.text, r.bakgrund), 3.0) << l->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Klocka, Klockbilder, ::testing::Values(Storlek{1920, 1080}, Storlek{800, 600}),
                         [](const auto& i) { return std::to_string(i.param.bredd) + "x" + std::to_string(i.param.höjd); });

}  // namespace
