// The dialogs as a person at the screen sees them: every caption fits its
// control, every control lies inside its window.
#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "settings/Show_Ljud.h"
#include "settings/Show_variabler.h"
#include "settings/settings_fixture.h"

namespace {

// Every label, check box, option and button shows its whole caption and lies
// within its parent.
void förvänta_läsbart(QWidget& fönster) {
    for (QWidget* w : fönster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fönster)) continue;
        const QRect inom = w->parentWidget()->rect();
        EXPECT_TRUE(inom.contains(w->geometry())) << w->objectName().toStdString() << " "
                                                  << qPrintable(w->metaObject()->className());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || !l->pixmap().isNull()) continue;
            EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(l->text()), w->width())
                << "'" << l->text().toStdString() << "' in " << w->objectName().toStdString();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // A push button needs its text and a small margin; a check box or an
            // option also its box.
            const int behov = qobject_cast<QPushButton*>(w)
                                  ? QFontMetrics(w->font()).horizontalAdvance(b->text()) + 8
                                  : b->sizeHint().width();
            EXPECT_LE(behov, w->width()) << "'" << b->text().toStdString() << "' in " << w->objectName().toStdString();
        }
    }
}

TEST_F(Inställningar, EveryCaptionOfTheSettingsDialogFits) {
    for (const char* mode : {"0", "1", "2"}) {
        visa.Mode = mode;
        Show_Inst& f = öppna();
        f.show();
        förvänta_läsbart(f);
        bild(f, std::string("installningar_mode") + mode);
        visa.Stäng_Show_Inst();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    visa.Size_screen = "24";
    visa.Reklam = 1;
    visa.Fjärr_Auto = 1;
    visa.Infotext_Backcolor = "&H00FF00";
    visa.Infotext_Forecolor = "255";
    Show_Inst& f = öppna();
    f.show();
    bild(f, "installningar_manuell");
    // Over the main window on the room's screens: the whole dialog is on the screen.
    for (const QSize skärm : {QSize(800, 600), QSize(1920, 1080)}) {
        visa.resize(skärm);
        const QPoint plats((skärm.width() - f.width()) / 2, (skärm.height() - f.height()) / 2);
        EXPECT_TRUE(QRect(QPoint(0, 0), skärm).contains(QRect(plats, f.size())));
        if (std::getenv("OMBRASKO_BILDER")) {
            QPixmap duk(skärm);
            duk.fill(Qt::darkGray);
            QPainter m(&duk);
            m.drawPixmap(0, 0, visa.grab());
            m.drawPixmap(plats, f.grab());
            m.end();
            duk.save(QString::fromStdString(std::string(std::getenv("OMBRASKO_BILDER")) + "/skarm_" +
                                            std::to_string(skärm.width()) + ".png"));
        }
    }
}

TEST_F(Inställningar, EveryCaptionOfTheSoundAndVariablesWindowsFits) {
    data.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
    data.tävlingsfil.Registernamn = "obmedlem.txt";
    Show_Inst& f = öppna();
    f.Knapp_Ljud_Click();
    ASSERT_TRUE(f.Underfönster);
    förvänta_läsbart(*f.Underfönster);
    bild(*f.Underfönster, "ljud");
    f.Underfönster->close();
    f.Knapp_variabel_Click();
    ASSERT_TRUE(f.Underfönster);
    förvänta_läsbart(*f.Underfönster);
    bild(*f.Underfönster, "variabler");
}

}  // namespace
