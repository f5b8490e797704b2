// The café questions on the main window: a pair typed at the keyboard, each
// question answered in its window by a key, a button, Enter or by closing it,
// and the registration line that check-in then writes. Also what a closing
// window leaves behind (logging, focus, the main window enabled), the windows
// as drawn, and pictures of them over the main page.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "checkin/cafe_window.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"
#include "support/master_folder.h"

using platform::w;

namespace {

std::string text(const QLabel* l) { return platform::från_qs(l->text()); }

// One action in an open question window: "k:<key>" a key as typed (keys
// starting with "pad" on the numeric pad), "b:<n>" button n, "enter", or
// "close" (the window closed without an answer).
void gör(cafe::Frågefönster& f, const std::string& a) {
    if (a == "close") {
        f.close();
        return;
    }
    // The number after "b:" is the index into Knapp, so "b:5" clicks the cancel button and "b:0"
    // the one for none; the click answers at once, with no key events.
    if (a.rfind("b:", 0) == 0) {
        f.Knapp[static_cast<std::size_t>(std::stoi(a.substr(2)))]->click();
        return;
    }
    // Enter is the starting key; every "k:" action replaces it with its own key below.
    int qt = Qt::Key_Return;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    if (a != "enter") {
        std::string k = a.substr(2);
        // "k:pad4" becomes the key '4' with KeypadModifier, which is how the numeric pad reports
        // its digits; NumericPadInBoth expects them to count like the row digits.
        if (k.rfind("pad", 0) == 0) {
            mod = Qt::KeypadModifier;
            k = k.substr(3);
        }
        // Any other key is its first character. Qt's codes for uppercase letters, digits and the
        // blank equal their ASCII values, so "k:F" sends Qt::Key_F and "k: " sends Qt::Key_Space.
        if (k == "esc") qt = Qt::Key_Escape;
        else if (k == "shift1") {
            qt = Qt::Key_Exclam;
            mod = Qt::ShiftModifier;
        } else qt = k[0];
    }
    // The key goes where the keyboard is: the button that has the focus; it is
    // pressed and let go (a button acts on the blank when it is let go).
    const QPointer<QWidget> mål = f.focusWidget() ? f.focusWidget() : &f;
    QKeyEvent ned(QEvent::KeyPress, qt, mod);
    QApplication::sendEvent(mål, &ned);
    QKeyEvent upp(QEvent::KeyRelease, qt, mod);
    // The press can answer and close the window and delete the focused button, so the release is
    // sent only while the QPointer still points at a live widget.
    if (mål) QApplication::sendEvent(mål, &upp);
}

// The fixture has a master folder with three members and no pairs, and the main page shown. Key
// preview is on, so keys sent to the main window reach check-in.
class Cafefrågor : public ::testing::Test {
protected:
    Cafefrågor() {
        förbered_master(data, dir);
        // Ten member slots are made but only 0 to 2 are filled. The slot index is the Kid, so Anna
        // is 1 and Bo is 2; that gives the "1-2" that starts each written line. Only slot 0 is
        // marked Spärrad "Ja".
        data.Medlemsregister.skapa(10);
        const char* namn[][2] = {{"Gäst", "Klubbens"}, {"Andersson", "Anna"}, {"Berg", "Bo"}};
        for (int k = 0; k <= 2; ++k) {
            Medlemspost& m = data.Medlemsregister[k];
            m.sätt_Efternamn(w(namn[k][0]));
            m.sätt_Förnamn(namn[k][1]);
            m.sätt_Mid(std::to_string(4700 + k));
            m.sätt_Spärrad(k == 0 ? "Ja" : "Nej");
        }
        data.Partabell.skapa(0);
        data.tävlingsfil.Tävlingstyp = 3;
        visa.Frame_Show(1);
        visa.KeyPreview = true;
    }
    // A closed question window waits for its deletion, so the fixture deletes whatever the
    // QPointers still hold; a null QPointer makes this a delete of nullptr.
    ~Cafefrågor() override {
        delete visa.Cafefönster.data();
        delete visa.Kaffefönster.data();
    }

    // Anna Andersson (Kid 1) and Bo Berg (Kid 2) typed at the main window;
    // `svara` acts in the question window each time the check-in waits on one.
    void anmäl_med(std::function<void(cafe::Frågefönster&)> svara) {
        // host.under_paus runs each time check-in pauses while it waits for an answer, and varv
        // counts those calls. After 100 calls without an answer the test fails and Retur is set to
        // "A", the cancel, so the wait ends instead of hanging.
        host.under_paus = [this, svara, varv = 0](int) mutable {
            if (++varv > 100) {  // a window that never answers would hold the test for ever
                ADD_FAILURE() << "no answer";
                visa.Retur = "A";
                return;
            }
            // Pauses with no question window on screen just pass, so the callback acts only while
            // a question is open.
            if (cafe::Frågefönster* f = öppen_fråga()) svara(*f);
        };
        // A N N and then 1 chooses Anna, the first proposal. B O and then 1 chooses Bo as partner,
        // which completes the pair and opens the questions that SHOW_Funktion asks for.
        for (int k : {Qt::Key_A, Qt::Key_N, Qt::Key_N, Qt::Key_1, Qt::Key_B, Qt::Key_O, Qt::Key_1}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&visa, &e);
        }
        // The callback captures `svara` and this fixture, so it is removed before the function
        // returns; pauses later in the test then do nothing.
        host.under_paus = nullptr;
    }
    // The same, each question answered by the next action.
    void anmäl(std::vector<std::string> åtgärder) {
        // The actions are moved into the lambda and used front first, one per question window.
        // Each window's sort is recorded in frågor, so a case can check which questions opened and
        // in what order.
        anmäl_med([this, å = std::move(åtgärder)](cafe::Frågefönster& f) mutable {
            // An ASSERT here returns only from the lambda; the failure still marks the test, and
            // the pause loop keeps running until an answer or the 100-pause limit.
            ASSERT_FALSE(visa.isEnabled()) << "the main window waits";
            ASSERT_FALSE(visa.text_val->isVisibleTo(&visa)) << "the status line is hidden meanwhile";
            frågor.push_back(f.sort);
            // More questions than actions: the window is closed, which cancels, instead of letting
            // the check-in wait out the 100 pauses.
            if (å.empty()) {
                ADD_FAILURE() << "no answer left";
                f.close();
                return;
            }
            const std::string a = å.front();
            å.erase(å.begin());
            gör(f, a);
        });
    }
    // This is the line check-in writes for the pair; the cases that cancel expect it empty.
    std::string fil() const { return dir.read("ombrasko/txt/bridgeenter.txt"); }
    // The question window on screen (a closed one waits for its deletion).
    cafe::Frågefönster* öppen_fråga() const {
        // The sandwich window is looked at before the coffee window. A window that was closed but
        // not yet deleted is still held by its QPointer, so visibility decides which one is open.
        if (visa.Cafefönster && visa.Cafefönster->isVisible()) return visa.Cafefönster.data();
        if (visa.Kaffefönster && visa.Kaffefönster->isVisible()) return visa.Kaffefönster.data();
        return nullptr;
    }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
    std::vector<cafe::Sort> frågor;  // the windows that were waited on, in order
};

// One answer path. SHOW_Funktion chooses which questions open; per the cases, 0 asks both, 1
// sandwiches only and 2 coffee only. The actions answer them in order, frågor lists the questions
// expected to open, and fil is the expected line.
struct Svarsfall {
    const char* namn;
    int16 SHOW_Funktion;
    std::vector<std::string> åtgärder;
    std::vector<cafe::Sort> frågor;
    const char* fil;  // the registration file afterwards
};

// Lets gtest name the case in its failure messages instead of dumping the struct's bytes.
void PrintTo(const Svarsfall& f, std::ostream* os) { *os << f.namn; }

using S = cafe::Sort;
// A written line reads Kid-Kid+sandwiches-coffee; for example "k:2" then "k:1" gives "1-2+2-1".
// Letters stand for counts: N is 0, E is 1, T or J is 2 and F is 4. Enter presses the default
// button, 2. Esc, A, button 5 or a plain close cancels and writes nothing, and a question not
// asked is written as 0.
const Svarsfall Svarsfallen[] = {
    {"DigitsInBoth", 0, {"k:2", "k:1"}, {S::Smörgåsar, S::Kaffe}, "1-2+2-1\r\n"},
    {"NumericPadInBoth", 0, {"k:pad4", "k:pad0"}, {S::Smörgåsar, S::Kaffe}, "1-2+4-0\r\n"},
    {"LettersNEAndF", 0, {"k:F", "k:E"}, {S::Smörgåsar, S::Kaffe}, "1-2+4-1\r\n"},
    {"LettersTAndJ", 0, {"k:T", "k:J"}, {S::Smörgåsar, S::Kaffe}, "1-2+2-2\r\n"},
    {"LetterN", 0, {"k:N", "k:N"}, {S::Smörgåsar, S::Kaffe}, "1-2+0-0\r\n"},
    {"ShiftMakesNoDifference", 0, {"k:shift1", "k:shift1"}, {S::Smörgåsar, S::Kaffe}, "1-2+1-1\r\n"},
    {"Buttons", 0, {"b:3", "b:0"}, {S::Smörgåsar, S::Kaffe}, "1-2+3-0\r\n"},
    {"ButtonsFourAndTwo", 0, {"b:4", "b:2"}, {S::Smörgåsar, S::Kaffe}, "1-2+4-2\r\n"},
    {"EnterIsTheDefaultButton", 0, {"enter", "enter"}, {S::Smörgåsar, S::Kaffe}, "1-2+2-2\r\n"},
    {"EscInTheSandwichQuestion", 0, {"k:esc"}, {S::Smörgåsar}, ""},
    {"AInTheSandwichQuestion", 0, {"k:A"}, {S::Smörgåsar}, ""},
    {"CancelButtonInTheSandwichQuestion", 0, {"b:5"}, {S::Smörgåsar}, ""},
    {"SandwichQuestionClosedWithoutAnswer", 0, {"close"}, {S::Smörgåsar}, ""},
    {"EscInTheCoffeeQuestion", 0, {"k:1", "k:esc"}, {S::Smörgåsar, S::Kaffe}, ""},
    {"AInTheCoffeeQuestion", 0, {"k:2", "k:A"}, {S::Smörgåsar, S::Kaffe}, ""},
    {"CancelButtonInTheCoffeeQuestion", 0, {"k:2", "b:5"}, {S::Smörgåsar, S::Kaffe}, ""},
    {"CoffeeQuestionClosedWithoutAnswer", 0, {"k:2", "close"}, {S::Smörgåsar, S::Kaffe}, ""},
    {"SandwichesOnlyByButton", 1, {"b:4"}, {S::Smörgåsar}, "1-2+4-0\r\n"},
    {"SandwichesOnlyByEnter", 1, {"enter"}, {S::Smörgåsar}, "1-2+2-0\r\n"},
    {"SandwichesOnlyClosed", 1, {"close"}, {S::Smörgåsar}, ""},
    {"CoffeeOnlyByKey", 2, {"k:0"}, {S::Kaffe}, "1-2+0-0\r\n"},
    {"CoffeeOnlyByPad", 2, {"k:pad2"}, {S::Kaffe}, "1-2+0-2\r\n"},
    {"CoffeeOnlyByButton", 2, {"b:1"}, {S::Kaffe}, "1-2+0-1\r\n"},
    {"CoffeeOnlyCancelled", 2, {"b:5"}, {S::Kaffe}, ""},
    {"CoffeeOnlyClosed", 2, {"close"}, {S::Kaffe}, ""},
};

class Svarsväg : public Cafefrågor, public ::testing::WithParamInterface<Svarsfall> {};

TEST_P(Svarsväg, WritesTheLineOfTheAnswers) {
    const Svarsfall& c = GetParam();
    // Set before the keys are typed, because the questions open inside anmäl as the pair is
    // completed.
    visa.SHOW_Funktion = c.SHOW_Funktion;
    anmäl(c.åtgärder);
    EXPECT_EQ(frågor, c.frågor);
    EXPECT_EQ(fil(), c.fil);
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_TRUE(visa.text_val->isVisibleTo(&visa));
    // Whether the pair was written or cancelled, check-in ends reset: no first member chosen, no
    // input left, the main window enabled and the status line shown again.
    EXPECT_EQ(visa.Member1, 0);
    EXPECT_EQ(visa.Inmatat, "");
    if (std::string(c.fil).empty()) {
        EXPECT_EQ(text(visa.text_val), w("Välkommen. Mata in nytt par!"));
    }
    EXPECT_FALSE(visa.Cafefönster && visa.Cafefönster->isVisible());
    EXPECT_FALSE(visa.Kaffefönster && visa.Kaffefönster->isVisible());
    // Any answer switches logging on.
    EXPECT_EQ(data.Loggflagga, "1");
    // No error report was counted along any of the paths.
    EXPECT_EQ(data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Svar, Svarsväg, ::testing::ValuesIn(Svarsfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

TEST_F(Cafefrågor, KeysTheWindowDoesNotKnowLeaveTheQuestionOpen) {
    // 5 to 9 in both; T, 3, 4 and F only mean something in the sandwich
    // question. The blank is no key of either, whichever button has the focus.
    visa.SHOW_Funktion = 0;
    // Each unknown key must leave the window open and Retur empty. The final known key then
    // answers, so the file shows 3 sandwiches and 1 coffee.
    anmäl_med([&](cafe::Frågefönster& f) {
        const bool kaffe = f.sort == S::Kaffe;
        for (const char* k : {"k:5", "k:9", "k:pad7", "k:B", "k:Y", "k: "}) {
            gör(f, k);
            ASSERT_TRUE(f.isVisible()) << k;
        }
        // Buttons 0, 1 and 5 take the focus in turn, because a focused QPushButton would click on
        // the release of the blank, and gör sends that release.
        for (int i : {0, 1, 5}) {
            f.Knapp[static_cast<std::size_t>(i)]->setFocus();
            gör(f, "k: ");
            ASSERT_TRUE(f.isVisible()) << "the blank on button " << i;
        }
        if (kaffe)
            for (const char* k : {"k:T", "k:3", "k:4", "k:F", "k:pad3"}) {
                gör(f, k);
                ASSERT_TRUE(f.isVisible()) << k;
            }
        EXPECT_EQ(visa.Retur, "");
        gör(f, kaffe ? "k:1" : "k:3");
    });
    EXPECT_EQ(fil(), "1-2+3-1\r\n");
}

TEST_F(Cafefrågor, EnterPressesTheButtonThatHasTheFocus) {
    visa.SHOW_Funktion = 1;
    anmäl_med([&](cafe::Frågefönster& f) {
        // With the focus on button 0, Enter answers 0 rather than the default 2. SHOW_Funktion 1
        // asks only the sandwich question, so coffee is written as 0 too.
        f.Knapp[0]->setFocus();
        gör(f, "enter");
    });
    EXPECT_EQ(fil(), "1-2+0-0\r\n");
}

TEST_F(Cafefrågor, TheQuestionsNameThePair) {
    visa.SHOW_Funktion = 0;
    std::vector<std::string> texter;
    anmäl_med([&](cafe::Frågefönster& f) {
        // The sandwich question names the pair in full and the coffee question by first names
        // only; the expected texts below show both forms.
        texter.push_back(text(f.Text_namn));
        gör(f, "k:1");
    });
    EXPECT_EQ(texter, (std::vector<std::string>{
                          w("Caféet vill gärna veta hur många smörgåsar som Anna Andersson och Bo Berg vill ha vid "
                            "kafferasten?"),
                          w("Caféet vill gärna veta hur många koppar kaffe som Anna och Bo vill ha vid kafferasten?")}));
}

// ---- One window on its own, as the check-in opens it ---------------------------------

TEST_F(Cafefrågor, ClosingTheCoffeeQuestionGivesTheFocusToButtonThree) {
    visa.show();
    // Knapp[8] is the main window's Pause button. It holds the focus so that a later move to
    // Knapp[3] can be seen.
    visa.Knapp[8]->setFocus();
    visa.Retur.clear();
    visa.Visa_Show_Cafe("?");
    // Disabled as check-in leaves it while it waits; the answer must enable the main window again.
    visa.setEnabled(false);
    // Knapp_Click(1) answers as button 1 would, which sets Retur to "1".
    visa.Cafefönster->Knapp_Click(1);
    EXPECT_EQ(visa.Retur, "1");
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_NE(visa.focusWidget(), visa.Knapp[3]) << "only the coffee question moves the focus";

    visa.Retur.clear();
    visa.Visa_Show_Kaffe("?");
    visa.setEnabled(false);
    visa.Kaffefönster->Knapp_Click(0);
    EXPECT_EQ(visa.Retur, "0");
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_EQ(visa.focusWidget(), visa.Knapp[3]);
}

TEST_F(Cafefrågor, OpeningAndClosingAreLoggedAndTheCloseRunsOnce) {
    // Logging on, so both loading and unloading write a line. The log shows depth 1 at START and 0
    // at END, and Formdjup must be back to 0 afterwards.
    data.Loggflagga = "1";
    visa.Retur.clear();
    visa.Visa_Show_Kaffe("?");
    cafe::Frågefönster* f = visa.Kaffefönster.data();
    gör(*f, "k:2");
    // After the key has answered and closed the window, neither a second close nor a direct
    // Form_Unload may write another unload line; the count below must be 1.
    f->close();  // a second close changes nothing
    f->Form_Unload();
    EXPECT_EQ(visa.Retur, "2");
    // The log file is named by the short date of the test host's clock.
    const std::string logg = dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    EXPECT_NE(logg.find(" >>>>> START FORM  1 >>>>> Ombrasko_Show_Kaffe:Form_Load"), std::string::npos) << logg;
    EXPECT_NE(logg.find(" <<<<< END FORM    0 <<<<< Ombrasko_Show_Kaffe:Form_UnLoad"), std::string::npos) << logg;
    std::size_t n = 0;
    for (std::size_t p = logg.find("Form_UnLoad"); p != std::string::npos; p = logg.find("Form_UnLoad", p + 1)) ++n;
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(data.Formdjup, 0);
}

TEST_F(Cafefrågor, AnotherQuestionOpenedMeanwhileDoesNotTakeTheEarliersAnswer) {
    visa.Retur.clear();
    // A second sandwich window opened while the first is still up closes the first. That close's
    // cancel answer must not land in Retur, which was cleared for the new question.
    visa.Visa_Show_Cafe("?");
    QPointer<Show_Cafe> först = visa.Cafefönster;
    visa.Retur.clear();
    visa.Visa_Show_Cafe("?");
    EXPECT_EQ(visa.Retur, "") << "the earlier window's closing answer is not this question's";
    EXPECT_FALSE(först && först->isVisible());
    EXPECT_NE(visa.Cafefönster.data(), först.data());
}

TEST_F(Cafefrågor, TheWindowsAsDrawn) {
    struct Fall {
        bool kaffe;
        const char* rubrik;
        const char* header;
        const char* label1;
        std::vector<std::pair<int, const char*>> knappar;  // left to right
        QSize storlek;
    };
    // Buttons are given as (index into Knapp, caption) in left-to-right order: Avbryt (5) first,
    // then the counts from 0 up.
    const Fall fallen[] = {
        {false, "Ombrasko - Show Smörgåsförfrågan", "HUR MÅNGA SMÖRGÅSAR TILL KAFFET?",
         "Mata in svaret med siffertangenterna eller tryck på någon av knappna",
         {{5, "Avbryt"}, {0, "Inga (N el 0)"}, {1, "En"}, {2, "Två (J)"}, {3, "Tre"}, {4, "Fyra"}},
         QSize(573, 193)},
        {true, "Ombrasko - Show Kaffeförfrågan", "SKALL NI DRICKA KAFFE?", "Svara med siffertangenterna eller knapp",
         {{5, "Avbryt"}, {0, "Inga (N el 0)"}, {1, "En"}, {2, "Två (J)"}},
         QSize(436, 190)},
    };
    for (const Fall& c : fallen) {
        SCOPED_TRACE(c.rubrik);
        visa.Retur.clear();
        if (c.kaffe) visa.Visa_Show_Kaffe("?");
        else visa.Visa_Show_Cafe("?");
        cafe::Frågefönster* f = c.kaffe ? static_cast<cafe::Frågefönster*>(visa.Kaffefönster.data())
                                        : visa.Cafefönster.data();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        // A non-modal tool window without a close button; check-in disables the main window
        // instead of making the question modal.
        EXPECT_FALSE(f->isModal());
        EXPECT_TRUE(f->windowFlags() & Qt::Tool);
        EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(platform::från_qs(f->windowTitle()), w(c.rubrik));
        EXPECT_EQ(f->size(), c.storlek);
        EXPECT_EQ(text(f->Text_header), w(c.header));
        EXPECT_EQ(text(f->Label1), w(c.label1));
        EXPECT_EQ(text(f->Label2), "Avbryt all inmatning");
        EXPECT_EQ(f->Text_header->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        EXPECT_EQ(f->Text_namn->font(), f->Text_header->font()) << "a short question keeps the drawn font";
        EXPECT_EQ(f->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Starts at -1 so the first button passes at x 0; each button after it must stand further
        // right.
        int x = -1;
        for (const auto& [i, t] : c.knappar) {
            QPushButton* b = f->Knapp[static_cast<std::size_t>(i)];
            ASSERT_NE(b, nullptr) << i;
            EXPECT_EQ(platform::från_qs(b->text()), w(t));
            EXPECT_GT(b->x(), x) << "button " << i << " stands right of the one before";
            x = b->x();
            // Only button 2, the one Enter presses, is bold.
            EXPECT_EQ(b->font().bold(), i == 2) << i;
            EXPECT_LE(b->geometry().right(), f->width()) << i;
        }
        if (c.kaffe) {
            // The coffee question only goes up to 2, so Knapp[3] and Knapp[4] are null; any loop
            // over Knapp must skip nulls, as the long-question test does.
            EXPECT_EQ(f->Knapp[3], nullptr);
            EXPECT_EQ(f->Knapp[4], nullptr);
        }
        EXPECT_EQ(f->focusWidget(), f->Knapp[2]);
        // The pictures are shipped beside the program.
        ASSERT_TRUE(f->Picture1->pixmap().toImage().width() > 0) << cafe::Frågefönster::bildmapp().toStdString();
        ASSERT_TRUE(f->Picture2->pixmap().toImage().width() > 0);
        f->close();
        // A close without an answer leaves "A" in Retur, the same answer as cancel.
        EXPECT_EQ(visa.Retur, "A");
    }
}

TEST_F(Cafefrågor, ALongQuestionAndTheHelpLinesFitTheirLabels) {
    // The names carry a blank at each end, so joining them with the sentence parts needs no extra
    // spaces.
    const std::string par = w(" Ann-Charlotte Gyllenstierna Åkesson och Maj-Britt Östergren-Lindqvist ");
    for (bool kaffe : {false, true}) {
        SCOPED_TRACE(kaffe ? "coffee" : "sandwiches");
        visa.Retur.clear();
        if (kaffe)
            visa.Visa_Show_Kaffe(w("Caféet vill gärna veta hur många koppar kaffe som Ann-Charlotte och Maj-Britt vill "
                                   "ha vid kafferasten?"));
        else
            visa.Visa_Show_Cafe(w("Caféet vill gärna veta hur många smörgåsar som") + par + "vill ha vid kafferasten?");
        cafe::Frågefönster* f = kaffe ? static_cast<cafe::Frågefönster*>(visa.Kaffefönster.data())
                                      : visa.Cafefönster.data();
        for (QLabel* l : {f->Text_header, f->Text_namn, f->Label1, f->Label2}) {
            const QFontMetrics fm(l->font());
            // A word-wrapped bounding rect at the label's width and 10000 pixels tall measures the
            // height the text needs; it must fit the label both in height and in width.
            const QRect behov = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
            EXPECT_LE(behov.height(), l->height()) << l->objectName().toStdString();
            EXPECT_LE(behov.width(), l->width()) << l->objectName().toStdString();
        }
        for (QPushButton* b : f->Knapp) {
            if (b) {
                // The 8 pixels leave room for the button's frame around the caption.
                EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width());
            }
        }
        f->close();
    }
}

}  // namespace
