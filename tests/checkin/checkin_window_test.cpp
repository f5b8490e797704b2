// Check-in on the main window: Qt keys as the handler's codes, keys typed at
// the window, the proposal frames on the main page, clicks on them and the
// selectors' blink.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "checkin/cafe_window.h"
#include "platform/qt/keys.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"
#include "support/master_folder.h"

using platform::w;

namespace {

// ---- Qt keys as Windows key codes -------------------------------------------------

struct Tangentfall {
    const char* namn;
    int qt;
    Qt::KeyboardModifiers mod;
    int KeyCode, Shift;  // KeyCode 0: no code
};

void PrintTo(const Tangentfall& f, std::ostream* os) { *os << f.namn; }

// Expected codes are Windows virtual key codes, with Shift as a sum: 1 for Shift, 2 for Ctrl, 4
// for Alt, as ShiftAlone, ControlAlone and AltAlone show. A character made with AltGr (@, \) gives
// its key plus 6. A shifted character gives its unshifted key plus 1 whether or not Qt reports
// Shift, e.g. '/' is 7 with Shift.
const Tangentfall Tangentfallen[] = {
    {"LetterA", Qt::Key_A, Qt::NoModifier, 65, 0},
    {"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 90, 1},
    {"CtrlAltB", Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, 66, 6},
    {"Aring", Qt::Key_Aring, Qt::NoModifier, 221, 0},
    {"ShiftAdiaeresis", Qt::Key_Adiaeresis, Qt::ShiftModifier, 222, 1},
    {"Odiaeresis", Qt::Key_Odiaeresis, Qt::NoModifier, 192, 0},
    {"Digit0", Qt::Key_0, Qt::NoModifier, 48, 0},
    {"Digit9", Qt::Key_9, Qt::NoModifier, 57, 0},
    {"Pad0", Qt::Key_0, Qt::KeypadModifier, 96, 0},
    {"Pad7", Qt::Key_7, Qt::KeypadModifier, 103, 0},
    {"PadMultiply", Qt::Key_Asterisk, Qt::KeypadModifier, 106, 0},
    {"PadPlus", Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
    {"PadMinus", Qt::Key_Minus, Qt::KeypadModifier, 109, 0},
    {"PadDecimalComma", Qt::Key_Comma, Qt::KeypadModifier, 110, 0},
    {"PadDivide", Qt::Key_Slash, Qt::KeypadModifier, 111, 0},
    {"PadEnter", Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
    {"PadHomeWithoutNumLock", Qt::Key_Home, Qt::KeypadModifier, 36, 0},
    {"ShiftedOneIsShiftAndTheOneKey", Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
    {"ShiftedZeroIsShiftAndTheZeroKey", Qt::Key_Equal, Qt::ShiftModifier, 48, 1},
    {"ShiftedSevenWithoutReportedShift", Qt::Key_Slash, Qt::NoModifier, 55, 1},
    {"AtIsAltGrTwo", Qt::Key_At, Qt::NoModifier, 50, 6},
    {"BackslashIsAltGrPlus", Qt::Key_Backslash, Qt::NoModifier, 187, 6},
    {"Plus", Qt::Key_Plus, Qt::NoModifier, 187, 0},
    {"QuestionIsShiftPlus", Qt::Key_Question, Qt::ShiftModifier, 187, 1},
    {"Minus", Qt::Key_Minus, Qt::NoModifier, 189, 0},
    {"UnderscoreIsShiftMinus", Qt::Key_Underscore, Qt::ShiftModifier, 189, 1},
    {"Comma", Qt::Key_Comma, Qt::NoModifier, 188, 0},
    {"SemicolonIsShiftComma", Qt::Key_Semicolon, Qt::ShiftModifier, 188, 1},
    {"Period", Qt::Key_Period, Qt::NoModifier, 190, 0},
    {"ColonIsShiftPeriod", Qt::Key_Colon, Qt::ShiftModifier, 190, 1},
    {"Space", Qt::Key_Space, Qt::NoModifier, 32, 0},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8, 0},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, 27, 0},
    {"Return", Qt::Key_Return, Qt::NoModifier, 13, 0},
    {"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, 16, 1},
    {"ControlAlone", Qt::Key_Control, Qt::ControlModifier, 17, 2},
    {"AltAlone", Qt::Key_Alt, Qt::AltModifier, 18, 4},
    {"CapsLock", Qt::Key_CapsLock, Qt::NoModifier, 20, 0},
    {"NumLock", Qt::Key_NumLock, Qt::NoModifier, 144, 0},
    {"F1", Qt::Key_F1, Qt::NoModifier, 112, 0},
    {"F12", Qt::Key_F12, Qt::NoModifier, 123, 0},
    {"LessThan", Qt::Key_Less, Qt::NoModifier, 226, 0},
    {"Section", Qt::Key_section, Qt::NoModifier, 220, 0},
    {"MediaKeyHasNoCode", Qt::Key_VolumeUp, Qt::NoModifier, 0, 0},
};

class Tangentkod : public ::testing::TestWithParam<Tangentfall> {};

TEST_P(Tangentkod, IsTheWindowsKeyOfASwedishKeyboard) {
    const Tangentfall& f = GetParam();
    // The result is empty for a key with no code; otherwise it carries KeyCode and the Shift sum
    // checked below.
    const auto k = platform::windowstangent(f.qt, f.mod);
    if (f.KeyCode == 0) {
        EXPECT_FALSE(k);
        return;
    }
    ASSERT_TRUE(k);
    EXPECT_EQ(k->KeyCode, f.KeyCode);
    EXPECT_EQ(k->Shift, f.Shift);
}

INSTANTIATE_TEST_SUITE_P(Tangenter, Tangentkod, ::testing::ValuesIn(Tangentfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

// ---- The window ----------------------------------------------------------------------

class Incheckningsfönster : public ::testing::Test {
protected:
    // Five members, 0 to 4, with the Kid as the slot index and the Mid as 4700 plus it. Only the
    // club's guest in slot 0 is blocked.
    Incheckningsfönster() {
        förbered_master(data, dir);
        static const char* tal[10] = {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"};
        // These number words go into the status text; three proposals read "tre olika val".
        for (int i = 0; i < 10; ++i) visa.Taltext[static_cast<std::size_t>(i)] = w(tal[i]);
        data.Medlemsregister.skapa(20);
        const char* namn[][2] = {{"Gäst", "Klubbens"}, {"Andersson", "Anna"}, {"Berg", "Bo"}, {"Ahl", "Axel"},
                                 {"Alm", "Agnes"}};
        for (int k = 0; k <= 4; ++k) {
            Medlemspost& m = data.Medlemsregister[k];
            m.sätt_Efternamn(w(namn[k][0]));
            m.sätt_Förnamn(namn[k][1]);
            m.sätt_Mid(std::to_string(4700 + k));
            m.sätt_Spärrad(k == 0 ? "Ja" : "Nej");
        }
        data.Partabell.skapa(0);
        data.tävlingsfil.Tävlingstyp = 3;
        // With SHOW_Funktion 4 no café question opens, so a complete pair is written at once, as
        // APairWithoutQuestionsIsWritten shows.
        visa.SHOW_Funktion = 4;
        visa.Frame_Show(1);
    }

    // A key pressed in the window (or in one of its controls).
    void tryck(int qt, Qt::KeyboardModifiers mod = Qt::NoModifier, QWidget* mål = nullptr) {
        // A printable ASCII key carries its lowercase character as text, as an unshifted press
        // would; for example Key_A sends "a". Other keys carry no text.
        const QString tecken = qt >= 0x20 && qt < 0x7F ? QString(QChar(qt)).toLower() : QString();
        QKeyEvent e(QEvent::KeyPress, qt, mod, tecken);
        QApplication::sendEvent(mål ? mål : &visa, &e);
    }
    void klicka(QWidget* mål) {
        const QPointF p(3, 3);
        // A left-button press and release at (3, 3) inside the target, so the click lands on that
        // widget and not on its parent.
        QMouseEvent ned(QEvent::MouseButtonPress, p, mål->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent upp(QEvent::MouseButtonRelease, p, mål->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mål, &ned);
        QApplication::sendEvent(mål, &upp);
    }
    // The numbers of the visible proposal frames from 1 to 9, checked against the main window so
    // it works while the window is hidden.
    std::vector<int> synliga() const {
        std::vector<int> s;
        for (int i = 1; i <= 9; ++i)
            if (visa.Frame_namn[static_cast<std::size_t>(i)]->isVisibleTo(&visa)) s.push_back(i);
        return s;
    }
    std::string text(const QLabel* l) const { return platform::från_qs(l->text()); }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_F(Incheckningsfönster, TheNineFramesAreMadeHiddenOnTheMainPageWithTheirSelectors) {
    for (int i = 1; i <= 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_NE(visa.Frame_namn[k], nullptr);
        EXPECT_EQ(visa.Frame_namn[k]->parentWidget(), visa.Frame[1]);
        EXPECT_FALSE(visa.Frame_namn[k]->isVisibleTo(&visa));
        // 329 pixels wide, which is 4935 layout units; the position test below uses that width.
        EXPECT_EQ(visa.Frame_namn[k]->size(), QSize(329, 57));
        EXPECT_EQ(visa.text_siffra[k]->text(), QString::number(i));
        for (QLabel* l : {visa.text_siffra[k], visa.Text_Namn[k], visa.Text_Mid[k], visa.Text_Kid[k],
                          visa.Text_Adress[k], visa.Text_ort[k]})
            EXPECT_EQ(l->parentWidget(), visa.Frame_namn[k]);
    }
    EXPECT_EQ(visa.text_siffra[1]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(visa.Text_Namn[1]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(visa.Text_Namn[8]->width(), 293);
    EXPECT_EQ(visa.Text_Kid[4]->x(), 212);
    EXPECT_EQ(visa.Text_Kid[3]->x(), 214);
}

TEST_F(Incheckningsfönster, KeysTypedAtTheWindowShowProposals) {
    visa.KeyPreview = true;
    tryck(Qt::Key_A);
    // "A" matches Anna Andersson, Axel Ahl and Agnes Alm, in that order (Kid 1, 3 and 4), so frame
    // 3 shows Kid 4 and Mid 4704.
    EXPECT_EQ(synliga(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(text(visa.Text_Namn[1]), "Anna Andersson");
    EXPECT_EQ(text(visa.Text_Namn[2]), "Axel Ahl");
    EXPECT_EQ(text(visa.Text_Kid[3]), "4");
    EXPECT_EQ(text(visa.Text_Mid[3]), "4704");
    EXPECT_EQ(text(visa.text_val), w("Just nu inmatat 'A' - Visar att Du har tre olika val! Välj med GRÖN SIFFRA!"));
    EXPECT_EQ(text(visa.text_rad), w("När Du hittat rätt, mata in 'GRÖN' siffra!"));
    EXPECT_EQ(visa.Pip_väntar, -1);
    // Typed in a control of the window, the key reaches the handler as well.
    tryck(Qt::Key_X, Qt::NoModifier, visa.Knapp[3]);
    EXPECT_EQ(visa.Inmatat, "AX");
    EXPECT_EQ(synliga(), (std::vector<int>{1}));
    EXPECT_EQ(text(visa.text_siffra[1]), "1");
    tryck(Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(visa.Member1, 3);
    EXPECT_EQ(visa.Inmatat, "partner");
}

// Key preview: the handler has a key first, then the control that has the
// focus gets it as well.
TEST_F(Incheckningsfönster, AFocusedTextBoxGetsItsDigitAfterTheHandler) {
    visa.KeyPreview = true;
    visa.show();
    visa.Tid->setText("450");
    visa.Tid->setFocus();
    // The caret is put at the end, so the box appends the 7 after "450".
    visa.Tid->end(false);
    ASSERT_EQ(visa.focusWidget(), visa.Tid);
    tryck(Qt::Key_7, Qt::NoModifier, visa.Tid);
    EXPECT_EQ(visa.Inmatat, "7") << "the handler had the key";
    EXPECT_EQ(text(visa.text_rad), "Du har valt att mata in Kid eller Mid!");
    EXPECT_EQ(visa.Tid->text(), "4507") << "and then the box";
    // A letter gives the focus to "Paus", which then has the key: the box keeps
    // its text.
    tryck(Qt::Key_Escape, Qt::NoModifier, visa.Tid);
    tryck(Qt::Key_B, Qt::NoModifier, visa.Tid);
    EXPECT_EQ(visa.Inmatat, "B");
    EXPECT_EQ(visa.focusWidget(), visa.Knapp[8]);
    EXPECT_EQ(visa.Tid->text(), "4507");
}

TEST_F(Incheckningsfönster, TheBlankOfANameDoesNotPressTheFocusedPauseButton) {
    visa.KeyPreview = true;
    visa.show();
    int paus = 0;
    // Counts clicks of the Pause button; a blank typed while it has the focus must not click it.
    QObject::connect(visa.Knapp[8], &QPushButton::clicked, [&] { ++paus; });
    tryck(Qt::Key_A);
    ASSERT_EQ(visa.focusWidget(), visa.Knapp[8]);
    // Both press and release are sent, because a QPushButton clicks on the release of the blank.
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(visa.Knapp[8], &e);
    }
    EXPECT_EQ(paus, 0);
    EXPECT_EQ(visa.Inmatat, "A ");
    EXPECT_EQ(synliga(), (std::vector<int>{1, 2, 3}));
    // A key that reaches neither the box nor a button is handled once.
    tryck(Qt::Key_X, Qt::NoModifier, visa.Knapp[8]);
    EXPECT_EQ(visa.Inmatat, "A X");
}

// A letter selector of the partner proposals with no proposal behind it is a
// letter of the partner's name.
TEST_F(Incheckningsfönster, LetterAInThePartnerStateStartsAndExtendsTheName) {
    visa.KeyPreview = true;
    // 4701 is Anna's Mid. In number mode the single proposal's selector is the letter A.
    for (int k : {Qt::Key_4, Qt::Key_7, Qt::Key_0, Qt::Key_1}) tryck(k);
    ASSERT_EQ(synliga(), (std::vector<int>{1}));
    ASSERT_EQ(text(visa.text_siffra[1]), "A");
    tryck(Qt::Key_A);
    ASSERT_EQ(visa.Member1, 1);
    ASSERT_EQ(visa.Inmatat, "partner");
    // Once Anna is chosen, A has no proposal behind it, so it starts the partner's name. "A"
    // leaves Axel and Agnes, "AL" only Agnes (Kid 4), and 1 writes "1-4".
    tryck(Qt::Key_A);
    EXPECT_EQ(visa.Inmatat, "A");
    EXPECT_EQ(synliga(), (std::vector<int>{1, 2}));
    tryck(Qt::Key_L);
    EXPECT_EQ(visa.Inmatat, "AL");
    ASSERT_EQ(synliga(), (std::vector<int>{1}));
    EXPECT_EQ(text(visa.Text_Namn[1]), "Agnes Alm");
    tryck(Qt::Key_1);
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "1-4\r\n");
}

TEST_F(Incheckningsfönster, WithoutKeyPreviewNoKeyReachesTheHandler) {
    visa.KeyPreview = false;
    tryck(Qt::Key_A);
    EXPECT_EQ(visa.Inmatat, "");
    EXPECT_TRUE(synliga().empty());
}

TEST_F(Incheckningsfönster, AKeyThatIsNotTakenBeepsWhenTheSoundBoxIsTicked) {
    visa.KeyPreview = true;
    tryck(Qt::Key_F5);
    EXPECT_EQ(host.antal_pip, 0);
    visa.Check_ljud->setChecked(true);
    tryck(Qt::Key_F5);
    EXPECT_EQ(host.antal_pip, 1);
}

TEST_F(Incheckningsfönster, TheProposalsStandAboveTheGuidanceLine) {
    visa.KeyPreview = true;
    tryck(Qt::Key_A);  // three proposals in one row
    // Layout values are in units of 15 to a pixel, as px shows. A 329-pixel frame is 4935 units,
    // so the middle frame's left edge is at C minus 4935/2, i.e. C - 2467.5. The other two stand
    // 5735 units (4935 plus 800) left and right, at C - 8202.5 and C + 3267.5. The row's top is
    // 955 units above text_rad.
    const double C = visa.Layout.Frame[1].width / 2, T1 = visa.Layout.text_rad.top - 955;
    auto px = [](double t) { return static_cast<int>(std::lround(t / 15)); };
    EXPECT_EQ(visa.Frame_namn[1]->pos(), QPoint(px(C - 8202.5), px(T1)));
    EXPECT_EQ(visa.Frame_namn[2]->pos(), QPoint(px(C - 2467.5), px(T1)));
    EXPECT_EQ(visa.Frame_namn[3]->pos(), QPoint(px(C + 3267.5), px(T1)));
    EXPECT_EQ(visa.text_val->y(), px(T1 - visa.Layout.text_val.height - 100));
    EXPECT_LT(visa.Frame_namn[1]->geometry().bottom(), visa.text_rad->y());
    EXPECT_GT(visa.Frame_namn[1]->y(), visa.text_val->geometry().bottom());
}

TEST_F(Incheckningsfönster, NoProposalsHideAllFramesAndStillAskForARedraw) {
    for (int i = 1; i <= 9; ++i) visa.Frame_namn[static_cast<std::size_t>(i)]->setVisible(true);
    visa.Pip_väntar = 0;
    // With zero proposals every frame hides, and text_val is placed as if three rows of 955 units
    // stood above the guidance line.
    visa.Frame_namn_flytta(0);
    EXPECT_TRUE(synliga().empty());
    EXPECT_EQ(visa.Pip_väntar, -1);
    EXPECT_EQ(visa.text_val->y(),
              static_cast<int>(std::lround((visa.Layout.text_rad.top - 3 * 955 - visa.Layout.text_val.height - 100) / 15)));
}

TEST_F(Incheckningsfönster, AClickOnAProposalOrItsLabelsChoosesIt) {
    visa.KeyPreview = true;
    tryck(Qt::Key_A);
    // A click on a label inside frame 2 chooses that frame's proposal, Axel Ahl (Kid 3); frame 3
    // holds Agnes Alm (Kid 4).
    klicka(visa.Text_Adress[2]);
    EXPECT_EQ(visa.Member1, 3);
    // Reset by hand so the second "A" starts a new choice instead of looking for a partner.
    visa.Member1 = 0;
    visa.Inmatat.clear();
    tryck(Qt::Key_A);
    klicka(visa.Frame_namn[3]);
    EXPECT_EQ(visa.Member1, 4);
}

TEST_F(Incheckningsfönster, AClickSendsTheSelectorsCharacter) {
    visa.KeyPreview = true;
    tryck(Qt::Key_4);
    // "47" matches Mids 4701 to 4704, and in number mode their selectors are letters. The third is
    // "C", and clicking frame 3 sends C, which chooses Kid 3.
    tryck(Qt::Key_7);  // number mode: letters choose
    ASSERT_EQ(synliga(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(text(visa.text_siffra[3]), "C");
    visa.Frame_namn_Click(3);
    EXPECT_EQ(visa.Member1, 3);
}

TEST_F(Incheckningsfönster, AClickOnAnEmptySelectorIsReportedAndSendsNoKey) {
    // A selector with no text has no character to send, so the click is counted as an error and
    // leaves the input empty.
    visa.text_siffra[5]->setText(QString());
    visa.Frame_namn_Click(5);
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_NE(dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt").find("Ombrasko_visa:Frame_namn_Click - "),
              std::string::npos);
    EXPECT_EQ(visa.Inmatat, "");
}

TEST_F(Incheckningsfönster, AQuestionCancelledByItsWindowWritesNothingAndEnablesTheWindow) {
    // The sandwich question's window is closed without an answer.
    visa.KeyPreview = true;
    visa.SHOW_Funktion = 0;
    // The first pause closes the sandwich window, which cancels the question.
    host.under_paus = [&](int) {
        if (visa.Cafefönster && visa.Cafefönster->isVisible()) visa.Cafefönster->close();
    };
    for (int k : {Qt::Key_A, Qt::Key_N, Qt::Key_N, Qt::Key_1, Qt::Key_B, Qt::Key_O, Qt::Key_1}) tryck(k);
    host.under_paus = nullptr;
    EXPECT_EQ(visa.Member1, 0);
    EXPECT_EQ(visa.Inmatat, "");
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_TRUE(visa.text_val->isVisibleTo(&visa));
    EXPECT_EQ(text(visa.text_val), w("Välkommen. Mata in nytt par!"));
    EXPECT_FALSE(dir.exists("ombrasko/txt/bridgeenter.txt"));
}

TEST_F(Incheckningsfönster, APairWithoutQuestionsIsWritten) {
    visa.KeyPreview = true;
    for (int k : {Qt::Key_A, Qt::Key_N, Qt::Key_N, Qt::Key_1, Qt::Key_B, Qt::Key_O, Qt::Key_1}) tryck(k);
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "1-2\r\n");
    EXPECT_EQ(text(visa.text_val), w("Tack för svaret! Namnen skickas till Ombrasko--->"));
}

// The first tick comes after 3000 ms and every later one after 300. "DSDSDSDSSSSS" means the first
// tick hides the selectors, eight ticks alternate, and then they stay shown with Blinkräknare back
// at 0. All nine selectors follow selector 1.
TEST_F(Incheckningsfönster, TheSelectorsBlinkFromTheFirstTickAfterThreeSeconds) {
    EXPECT_EQ(visa.Timer2.interval(), 3000);
    std::string synlighet;
    for (int i = 0; i < 12; ++i) {
        visa.Timer2_Timer();
        synlighet += visa.text_siffra[1]->isVisibleTo(visa.Frame_namn[1]) ? 'S' : 'D';
        for (int k = 2; k <= 9; ++k)
            EXPECT_EQ(visa.text_siffra[static_cast<std::size_t>(k)]->isVisibleTo(visa.Frame_namn[static_cast<std::size_t>(k)]),
                      synlighet.back() == 'S');
        EXPECT_EQ(visa.Timer2.interval(), 300);
    }
    EXPECT_EQ(synlighet, "DSDSDSDSSSSS");
    EXPECT_EQ(visa.Incheckning.Blinkräknare, 0);
}

}  // namespace
