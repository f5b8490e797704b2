// The dialogs as a person at the screen sees them: every caption fits its
// control, every control lies inside its window.
#include <QAbstractButton>
#include <QLabel>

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
