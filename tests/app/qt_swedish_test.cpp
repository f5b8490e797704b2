// Qt's own texts in Swedish: the standard buttons of the program's message
// boxes, the colour dialog of the settings and the context menu of a text field.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "app/qt_app.h"
#include "app/qt_swedish.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

namespace {

using platform::w;

std::string text(const QString& s) { return platform::från_qs(s); }

class SvenskaQtTexter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Installed once for the test program, as the program does at start.
        static const bool hittad = app::installera_svenska_qt_texter(qt_app());
        qt_hittad = hittad;
    }
    static inline bool qt_hittad = false;
};

TEST_F(SvenskaQtTexter, TheMessageBoxesButtonsReadSwedish) {
    // Qt's translation is installed by the set-up (qt6-translations-l10n).
    EXPECT_TRUE(qt_hittad);
    struct Fall {
        QMessageBox::StandardButton knapp;
        const char* text;
    };
    const Fall fall[] = {
        {QMessageBox::Yes, "&Ja"},  {QMessageBox::No, "&Nej"}, {QMessageBox::Cancel, "Avbryt"},
        {QMessageBox::Ok, "OK"},
    };
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.text);
        ASSERT_NE(box.button(f.knapp), nullptr);
        EXPECT_EQ(text(box.button(f.knapp)->text()), w(f.text));
    }
    QDialogButtonBox rad(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(text(rad.button(QDialogButtonBox::Cancel)->text()), "Avbryt");
}

TEST_F(SvenskaQtTexter, TheColourDialogAndTheTextFieldsMenuReadSwedish) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(text(dialog.windowTitle()), w("Välj färg"));
    const auto* knappar = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(knappar, nullptr);
    EXPECT_EQ(text(knappar->button(QDialogButtonBox::Cancel)->text()), "Avbryt");

    QLineEdit fält;
    fält.setText("text");
    const std::unique_ptr<QMenu> meny(fält.createStandardContextMenu());
    std::vector<std::string> poster;
    for (const QAction* a : meny->actions())
        if (!a->isSeparator()) poster.push_back(text(a->text().section('\t', 0, 0)));
    EXPECT_NE(std::find(poster.begin(), poster.end(), "&Kopiera"), poster.end());
    EXPECT_NE(std::find(poster.begin(), poster.end(), "Klistra &in"), poster.end());
    EXPECT_NE(std::find(poster.begin(), poster.end(), "Markera alla"), poster.end());
}

}  // namespace
