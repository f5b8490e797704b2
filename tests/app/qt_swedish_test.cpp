// Qt's own texts in Swedish: the standard buttons of the program's message
// boxes, the colour dialog of the settings and the context menu of a text field.
// With OMBRASKO_SCREENSHOTS set to a folder the tests leave a picture of each
// kind of box there, to be looked at.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/qt_host.h"

#include "app/qt_app.h"
#include "app/qt_swedish.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

namespace {

using platform::w;

// Turns a Qt text into the program's own text so it can be compared: texts with Swedish letters
// are compared against w(...), while plain ASCII ones such as "Avbryt" are compared as they stand.
std::string text(const QString& s) { return platform::från_qs(s); }

// Does nothing unless OMBRASKO_SCREENSHOTS is set. adjustSize comes before grab so the picture
// shows the widget at the size of its contents. A folder /tmp/s and the name colour_dialog give
// /tmp/s/colour_dialog.png.
void bild(QWidget& w, const char* namn) {
    if (const char* mapp = std::getenv("OMBRASKO_SCREENSHOTS")) {
        w.adjustSize();
        w.grab().save(QString("%1/%2.png").arg(mapp, namn));
    }
}

class SvenskaQtTexter : public ::testing::Test {
protected:
    // Runs before the suite's first test. The function-local static makes the installation happen
    // at most once per test program. qt_app() makes sure the application exists before the
    // translation is put into it.
    static void SetUpTestSuite() {
        // Installed once for the test program, as the program does at start.
        static const bool hittad = app::installera_svenska_qt_texter(qt_app());
        // Whether Qt's Swedish translation was found; the first test requires it.
        qt_hittad = hittad;
    }
    static inline bool qt_hittad = false;
};

TEST_F(SvenskaQtTexter, TheMessageBoxesButtonsReadSwedish) {
    // Qt's translation is installed by the set-up (qt6-translations-l10n).
    EXPECT_TRUE(qt_hittad);
    // Pairs each standard button with its expected text. The "&" marks the underlined letter and
    // is part of the button's text.
    struct Fall {
        QMessageBox::StandardButton knapp;
        const char* text;
    };
    const Fall fall[] = {
        {QMessageBox::Yes, "&Ja"},  {QMessageBox::No, "&Nej"}, {QMessageBox::Cancel, "Avbryt"},
        {QMessageBox::Ok, "OK"},
    };
    // One box holding all four standard buttons, so every lookup below finds its button.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.text);
        // ASSERT rather than EXPECT, so the next line never reads text through a null button.
        ASSERT_NE(box.button(f.knapp), nullptr);
        EXPECT_EQ(text(box.button(f.knapp)->text()), w(f.text));
    }
    // A bare button row outside any message box is checked as well: the same translation has to
    // cover it.
    QDialogButtonBox rad(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(text(rad.button(QDialogButtonBox::Cancel)->text()), "Avbryt");
}

// Each kind of box the program asks with, as the running program shows it: the
// buttons in Swedish, the answer of the button pressed.
TEST_F(SvenskaQtTexter, EveryKindOfTheProgramsBoxesAnswersWithSwedishButtons) {
    using platform::Ikon;
    using platform::Knappar;
    using platform::Svar;
    // One box as the program asks it, together with what the test does to it and the answer it
    // expects back.
    struct Fall {
        const char* namn;
        Knappar knappar;
        Ikon ikon;
        const char* rubrik;
        const char* text;
        // The box's order is left to right on screen, not the order in which the buttons were
        // added.
        std::vector<std::string> knapptexter;  // in the box's order
        const char* tryck;                     // the button pressed
        Svar svar;
    };
    const std::vector<Fall> fall = {
        {"box_remote_end", Knappar::JaNejAvbrytStandardAvbryt, Ikon::Fråga, "Ombrasko_Show - Avsluta program",
         "Stopp! Stopp! Stopp!\r\nDenna funktion avslutar HELA programmet!\r\n\nJa = Avslutar Ombrasko_Show helt "
         "och hållet!\r\nNej = Avslutar fjärrkontrollern!\r\nAvbryt = Återgå till Fjärrkontollen!",
         {"&Ja", "&Nej", "Avbryt"}, "&Nej", Svar::Nej},
        {"box_remote_end_again", Knappar::OkAvbrytStandardAvbryt, Ikon::Fråga, "Ombrasko_Show - Avsluta program",
         "Stopp! Stopp! Stopp!\r\nDenna funktion avslutar HELA programmet!\r\n\nJa = Avslutar Ombrasko_Show helt "
         "och hållet!\r\nAvbryt = Återgå till Fjärrkontollen!",
         {"OK", "Avbryt"}, "Avbryt", Svar::Avbryt},
        {"box_start_timer", Knappar::JaNej, Ikon::Ingen, "Starta timer!", "          Skall timer startas?",
         {"&Ja", "&Nej"}, "&Ja", Svar::Ja},
        {"box_stop_timer", Knappar::JaNej, Ikon::Fel, "STOPPA TIMER?", "Avbryta tid?", {"&Ja", "&Nej"}, "&Nej",
         Svar::Nej},
        {"box_end_program", Knappar::JaNejStandardNej, Ikon::Fel, "Ombrasko - Avslut program",
         "Skall Ombrasko_Show avslutas!", {"&Ja", "&Nej"}, "&Ja", Svar::Ja},
        {"box_no_settings", Knappar::OkAvbryt, Ikon::Fel, "Ombrasko - Ingen inställningfil",
         "     Hittade ingen inställningfil till 'Ombrasko_Show'.\r\n\nFilen skall heta "
         "'C:\\ombrasko\\show\\Ombrasko_Show_inst.txt'.\r\n\nVill Du fortsätta och använda grundinställningar "
         "eller avbryta?",
         {"OK", "Avbryt"}, "OK", Svar::Ok},
        {"box_missing_file", Knappar::Ok, Ikon::Fel, "Ombrasko - VARNING! FIL fattas!",
         "VARNING! FILEN FINNS EJ! Filen var:C:\\ombrasko_tvl\\mandag.obt", {"OK"}, "OK", Svar::Ok},
    };
    // The real Qt host, so each box is the modal QMessageBox the program itself shows.
    platform::QtHost värd;
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        std::vector<std::string> sedda;
        bool tryckt = false;
        // meddelande blocks in the box's own event loop until it is answered. This zero-delay
        // timer, queued before the call, therefore fires from inside that loop while the box
        // stands. It captures f, sedda and tryckt by reference; that holds because meddelande does
        // not return before the timer has run.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no modal box up, nothing is pressed, and tryckt stays false so the case fails.
            if (!box) return;
            // buttons() does not give the on-screen order, which depends on the platform's button
            // layout; hence the sort by x.
            const auto knappar = box->findChild<QDialogButtonBox*>()->buttons();
            // The box's order: by position from the left.
            std::vector<QAbstractButton*> i_ordning(knappar.begin(), knappar.end());
            std::sort(i_ordning.begin(), i_ordning.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            // The picture is taken before the click, because the click closes the box.
            bild(*box, f.namn);
            for (QAbstractButton* k : i_ordning) sedda.push_back(text(k->text()));
            for (QAbstractButton* k : i_ordning)
                if (text(k->text()) == w(f.tryck)) {
                    tryckt = true;
                    k->click();
                    return;
                }
            // When no button has the expected text, reject answers the box so meddelande returns;
            // tryckt stays false and the case fails.
            box->reject();
        });
        const Svar svar = värd.meddelande(w(f.text), w(f.rubrik), f.ikon, f.knappar);
        std::vector<std::string> väntade;
        // The expected texts go through w, the same conversion the box's texts were compared
        // against.
        for (const auto& t : f.knapptexter) väntade.push_back(w(t));
        EXPECT_EQ(sedda, väntade);
        EXPECT_TRUE(tryckt);
        EXPECT_EQ(svar, f.svar);
    }
}

TEST_F(SvenskaQtTexter, TheColourDialogAndTheTextFieldsMenuReadSwedish) {
    QColorDialog dialog;
    // Qt's own dialog rather than the platform's, so Qt's translated texts are the ones shown.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(text(dialog.windowTitle()), w("Välj färg"));
    const auto* knappar = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(knappar, nullptr);
    EXPECT_EQ(text(knappar->button(QDialogButtonBox::Cancel)->text()), "Avbryt");
    bild(dialog, "colour_dialog");

    QLineEdit fält;
    fält.setText("text");
    // createStandardContextMenu hands ownership of the menu to the caller; the unique_ptr deletes
    // it at the end of the test.
    const std::unique_ptr<QMenu> meny(fält.createStandardContextMenu());
    std::vector<std::string> poster;
    for (const QAction* a : meny->actions())
        if (!a->isSeparator()) poster.push_back(text(a->text().section('\t', 0, 0)));
    EXPECT_NE(std::find(poster.begin(), poster.end(), "&Kopiera"), poster.end());
    EXPECT_NE(std::find(poster.begin(), poster.end(), "Klistra &in"), poster.end());
    EXPECT_NE(std::find(poster.begin(), poster.end(), "Markera alla"), poster.end());
    bild(*meny, "text_field_menu");
}

}  // namespace
