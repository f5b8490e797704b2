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
#include <sstream>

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
    // every text on it must be readable there.
    QImage bild(const char* namn) {
        visa.Timer6_Timer();
        QImage b = visa.grab().toImage();
        if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
            b.save(QString::fromUtf8(mapp) + QString("/klocka_%1_%2.png").arg(GetParam().bredd).arg(namn));
        läsbar(b, namn);
        return b;
    }
    static double luminans(const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    }
    // Each label of the clock frame that shows a text stands out from what is
    // under it (its lightest and darkest pixels differ by a contrast of 3 or
    // more), lies on the frame and is clear of the others along the bottom.
    void läsbar(const QImage& b, const char* namn) const {
        const QRect ram = visa.Frame[2]->geometry();
        for (const QLabel* l : {static_cast<const QLabel*>(visa.Tidtagare), static_cast<const QLabel*>(visa.Rondtext),
                                static_cast<const QLabel*>(visa.Text_Antal), static_cast<const QLabel*>(visa.Label_Rond),
                                static_cast<const QLabel*>(visa.Label_Mode)}) {
            if (!l->isVisibleTo(&visa) || l->text().trimmed().isEmpty()) continue;
            const QRect r = QRect(l->mapTo(&visa, QPoint(0, 0)), l->size()).intersected(ram);
            ASSERT_FALSE(r.isEmpty()) << namn << ": " << l->objectName().toStdString();
            double ljus = 0, mörk = 1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const double v = luminans(b.pixelColor(x, y));
                    ljus = std::max(ljus, v);
                    mörk = std::min(mörk, v);
                }
            EXPECT_GE((ljus + 0.05) / (mörk + 0.05), 3.0) << namn << ": " << l->objectName().toStdString();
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
    EXPECT_EQ(ram(bild("0_idle")), QColor(0, 0, 0));
    EXPECT_EQ(text(visa.Tidtagare), "17");
    EXPECT_EQ(text(visa.Rondtext), "53");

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
    klocka(3, "37", 1);
    const QImage lugn = bild("3_varning");
    EXPECT_EQ(ram(lugn), QColor(0, 0, 0));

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

INSTANTIATE_TEST_SUITE_P(Klocka, Klockbilder, ::testing::Values(Storlek{1920, 1080}, Storlek{800, 600}),
                         [](const auto& i) { return std::to_string(i.param.bredd) + "x" + std::to_string(i.param.höjd); });

}  // namespace
