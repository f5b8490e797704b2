// The café questions and the pair-removal window over the demo club's main page
// as the room sees them, on a projector and on a small screen: each window
// stands whole on the screen, the box that opens the removal shows its three
// lines, and with OMBRASKO_SCREENSHOTS set to a folder the pictures are saved
// there to be looked at.
#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "checkin/cafe_window.h"
#include "checkin/removal_window.h"
#include "platform/files.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/demo_club.h"
#include "support/fake_screens.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

// A window size, as the test names give it.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

class Fönsterbilder : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        const QSize s = GetParam();
        kopiera_demoklubb(dir, s.width(), s.height());
        skärmar.första = {s.width(), s.height()};
        visa.Programmapp = "C:\\ombrasko\\show";
        visa.Skärmkälla = &skärmar;
        visa.Form_Load();
        visa.Timer7_Timer();
        visa.Timer3_Timer();
        visa.show();
        visa.Frame_Show(1);
        visa.Frame_delete->setVisible(true);
        visa.Huvud();
    }
    void TearDown() override {
        platform::sätt_felinjektion({});
        delete visa.Cafefönster.data();
        delete visa.Kaffefönster.data();
        delete visa.Parbortfönster.data();
    }

    // The main page with the window over it, centred as on the room's screen,
    // and the window alone.
    void spara(QWidget& fönster, const QString& namn) {
        QCoreApplication::processEvents();
        const QSize s = GetParam();
        const QRect på_skärmen(QPoint((s.width() - fönster.width()) / 2, (s.height() - fönster.height()) / 2),
                               fönster.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), s).contains(på_skärmen)) << namn.toStdString();
        const char* ut = std::getenv("OMBRASKO_SCREENSHOTS");
        if (!ut) return;
        QImage bild = visa.grab().toImage();
        {
            QPainter p(&bild);
            p.drawPixmap(på_skärmen.topLeft(), fönster.grab());
        }
        const QString mapp = QString::fromUtf8(ut);
        bild.save(QString("%1/%2_%3x%4.png").arg(mapp, namn).arg(s.width()).arg(s.height()));
        fönster.grab().save(QString("%1/%2.png").arg(mapp, namn));
    }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Testskärmar skärmar;
    Ombrasko_visa visa{data};
};

TEST_P(Fönsterbilder, CafeQuestions) {
    ASSERT_EQ(visa.Uppstart_klar, -1);
    visa.Retur.clear();
    visa.Visa_Show_Cafe(w("Caféet vill gärna veta hur många smörgåsar som Ann-Charlotte Gyllenstierna och Bo Öberg "
                          "vill ha vid kafferasten?"));
    spara(*visa.Cafefönster, "cafe_smorgas");
    visa.Cafefönster->close();
    visa.Retur.clear();
    visa.Visa_Show_Kaffe(w("Caféet vill gärna veta hur många koppar kaffe som Ann-Charlotte och Bo vill ha vid "
                           "kafferasten?"));
    spara(*visa.Kaffefönster, "cafe_kaffe");
    visa.Kaffefönster->close();
}

TEST_P(Fönsterbilder, PairRemoval) {
    // Twelve pairs registered; the last pair has long names.
    data.tävlingsfil.Antal_par = 12;
    data.Partabell.skapa(12);
    Parpost& p = data.Partabell[12];
    p.Förnamn1 = "Ann-Charlotte";
    p.Efternamn1 = "Gyllenstierna";
    p.Förnamn2 = "Bo";
    p.Efternamn2 = w("Östergren-Lindqvist");
    // The box on the main page, its three lines inside it.
    for (QLabel* l : visa.Label_Delete) {
        EXPECT_TRUE(l->isVisibleTo(&visa));
        EXPECT_TRUE(visa.Frame_delete->rect().contains(l->geometry()));
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
    }
    visa.Tag_Bort_Par();
    Form_Parbort& f = *visa.Parbortfönster;
    spara(f, "removal_1_proposal");
    f.Text_Parnummer->setText("12");
    host.svar.push_back(platform::Svar::Ok);
    f.Command_TagBort->click();
    ASSERT_TRUE(f.Frame_sista->isVisible());
    spara(f, "removal_2_last_chance");
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        return op == platform::Filoperation::Lägg_till && sökväg.find("bridgeenter") != std::string_view::npos ? 75 : 0;
    });
    f.Knapp_bort->click();
    ASSERT_TRUE(f.isVisible());
    spara(f, "removal_3_not_written");
    // Every text of the window fits its place.
    for (QLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label_bort}) {
        const QFontMetrics fm(l->font());
        const QRect behov = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
        EXPECT_LE(behov.height(), l->height()) << l->objectName().toStdString();
    }
    for (QPushButton* b : {f.Command_TagBort, f.Command_Avbryt, f.Knapp_bort, f.knapp_avbryt2})
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
    f.close();
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Fönsterbilder, ::testing::Values(QSize(1920, 1080), QSize(800, 600)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
