// The operator's buttons on the real window, offscreen, with the host's boxes
// answered by the test: each button's effect in each state of the clock.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/test_host.h"

using platform::w;

namespace {

// Reads the caption of a label or any button. Other widgets give an empty string.
std::string text(const QWidget* l) {
    if (auto* q = qobject_cast<const QLabel*>(l)) return platform::från_qs(q->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(l)) return platform::från_qs(b->text());
    return {};
}

// The real window offscreen. TestHost records each box shown and answers from host.svar.
class Knappar : public ::testing::Test {
protected:
    // Fixed state before each test: 3 boards per round, guide rounds "7", and frame 1 shown.
    void SetUp() override {
        sätt_grundvärden(visa, data);
        data.Loggflagga = "0";  // no show folder: the log is not what these tests look at
        data.tävlingsfil.Brickor_per_rond = 3;
        visa.Guide_Ronder = "7";
        visa.Frame_Show(1);
    }
    // Puts the clock in a state directly, without pressing any button.
    void klocka(int läge, const std::string& tid, int rond) {
        visa.Klockläge = static_cast<int16>(läge);
        visa.Tid->setText(platform::qs(tid));
        visa.Aktuell_rond = static_cast<int16>(rond);
    }
    std::string tid() const { return platform::från_qs(visa.Tid->text()); }
    // The window is never shown, so isVisible would be false for every child. isHidden reports
    // only an explicit hide.
    bool synlig(int ram) const { return !visa.Frame[ram]->isHidden(); }

    // Members start in declaration order, so the application exists before any widget and data
    // exists before visa, which takes it.
    QApplication& app = qt_app();
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

// ---- The clock buttons, state by state -----------------------------------------------------

struct Knappfall {
    const char* namn;
    // The index handed to Knapp_Click, including out-of-range -1 and 14.
    int knapp;
    int läge;
    const char* tid;
    int rond;
    // The state, Tid text and round expected after the press.
    int väntat_läge;
    const char* väntad_tid;
    int väntad_rond;
};

// Gives googletest the case name to print instead of a byte dump.
void PrintTo(const Knappfall& f, std::ostream* os) { *os << f.namn; }

class Klockknapp : public Knappar, public ::testing::WithParamInterface<Knappfall> {};

// Beyond the clock, a clock button raises no error and shows no box.
TEST_P(Klockknapp, ChangesTheClockAsTheStateAllows) {
    const Knappfall& f = GetParam();
    klocka(f.läge, f.tid, f.rond);
    visa.Knapp_Click(static_cast<int16>(f.knapp));
    EXPECT_EQ(visa.Klockläge, f.väntat_läge);
    EXPECT_EQ(tid(), f.väntad_tid);
    EXPECT_EQ(visa.Aktuell_rond, f.väntad_rond);
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_TRUE(host.boxar.empty());
}

// Round time is boards per round × 450 seconds: 3 × 450 = 1350. A minute comes off only when more
// than 60 seconds remain (61 becomes 1, 60 stays), and a second off 0 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Knapp, Klockknapp,
    ::testing::Values(
        // 1 "Slut Cafe": a round's time in state 2, whatever the state; the round stays.
        Knappfall{"EndCafeInBreak", 1, 5, "500", 5, 2, "1350", 5},
        Knappfall{"EndCafeWhenIdle", 1, 0, "0", 3, 2, "1350", 3},
        Knappfall{"EndCafeWhilePaused", 1, 8, "77", 2, 2, "1350", 2},
        // 2 and 3: the round, not while idle, and never outside 1..100.
        Knappfall{"NextRound", 2, 2, "500", 3, 2, "500", 4},
        Knappfall{"NextRoundIdle", 2, 0, "500", 3, 0, "500", 3},
        Knappfall{"NextRoundAtTheGridsEnd", 2, 2, "500", 100, 2, "500", 100},
        Knappfall{"PreviousRound", 3, 4, "30", 3, 4, "30", 2},
        Knappfall{"PreviousRoundAtOne", 3, 2, "500", 1, 2, "500", 1},
        Knappfall{"PreviousRoundBeforeTheFirst", 3, 1, "90", 0, 1, "90", 0},
        Knappfall{"PreviousRoundIdle", 3, 0, "500", 3, 0, "500", 3},
        // 4 to 7: the seconds, not while idle; the floors are tests before the change.
        Knappfall{"PlusMinute", 4, 2, "100", 2, 2, "160", 2},
        Knappfall{"PlusMinutePaused", 4, 8, "100", 2, 8, "160", 2},
        Knappfall{"PlusMinuteIdle", 4, 0, "100", 2, 0, "100", 2},
        Knappfall{"PlusSecond", 5, 3, "50", 2, 3, "51", 2},
        Knappfall{"PlusSecondIdle", 5, 0, "50", 2, 0, "50", 2},
        Knappfall{"MinusSecond", 6, 2, "100", 2, 2, "99", 2},
        Knappfall{"MinusSecondAtZero", 6, 2, "0", 2, 2, "0", 2},
        Knappfall{"MinusSecondIdle", 6, 0, "100", 2, 0, "100", 2},
        Knappfall{"MinusMinuteAt61", 7, 2, "61", 2, 2, "1", 2},
        Knappfall{"MinusMinuteAt60", 7, 2, "60", 2, 2, "60", 2},
        Knappfall{"MinusMinuteInBreak", 7, 5, "1200", 5, 5, "1140", 5},
        Knappfall{"MinusMinuteIdle", 7, 0, "100", 2, 0, "100", 2},
        // 8 while idle is the Enter key of the name entry: the clock stays.
        Knappfall{"PauseIdle", 8, 0, "450", 0, 0, "450", 0},
        Knappfall{"Pause", 8, 2, "754", 3, 8, "754", 3},
        Knappfall{"PauseTheTables", 8, 1, "90", 0, 8, "90", 0},
        // Outside 0..13: nothing.
        Knappfall{"IndexFourteen", 14, 2, "100", 2, 2, "100", 2},
        Knappfall{"IndexMinusOne", -1, 2, "100", 2, 2, "100", 2}),
    [](const auto& i) { return std::string(i.param.namn); });

// Ending the café shows frame 2 over frame 1.
TEST_F(Knappar, EndCafeShowsTheClockFrame) {
    klocka(5, "500", 5);
    visa.Knapp_Click(1);
    EXPECT_TRUE(synlig(2));
    EXPECT_FALSE(synlig(1));
}

// "x" is not a number: Tid keeps its text and one error is counted.
TEST_F(Knappar, ATimeButtonOnTidThatIsNotANumberIsReportedUnderItsIndex) {
    klocka(2, "x", 2);
    visa.Knapp_Click(4);
    EXPECT_EQ(tid(), "x");
    EXPECT_EQ(data.Felräknare, 1);
}

// ---- Pause and resume ------------------------------------------------------------------------

TEST_F(Knappar, PauseTwiceReturnsToTheSameStateAndSeconds) {
    // One tick from 754 leaves 753 seconds, which shows as 12:33.
    klocka(2, "754", 3);
    // The host's time 19:07 is what Label_Mode shows during the pause.
    host.tid = {2026, 12, 14, 19, 7, 0, 0};
    visa.Klocksteg();  // the playing face: 12:33 in green
    // Set here so the resume can be seen to bring this text back.
    visa.Tidtagare_Mini2->setText("Rond 3");
    const std::string före = text(visa.Tidtagare);
    const QColor färg = visa.Tidtagare->palette().color(QPalette::WindowText);
    ASSERT_EQ(före, "12:33");

    // Paused, the big clock reads "Paus" in yellow while the remaining time moves to Rondtext and
    // Mini2. Pausbild keeps state "2" to return to and, at index 4, the color as a number.
    visa.Knapp_Click(8);
    EXPECT_EQ(visa.Klockläge, klocka::Paus);
    EXPECT_EQ(text(visa.Tidtagare), "Paus");
    EXPECT_EQ(text(visa.Tidtagare_Mini1), "Paus");
    EXPECT_EQ(text(visa.Rondtext), "12:33");
    EXPECT_EQ(text(visa.Tidtagare_Mini2), "12:33");
    EXPECT_EQ(text(visa.Label_Mode), " 19:07 ");
    EXPECT_EQ(visa.Tidtagare->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(visa.Pausbild[0], "2");
    EXPECT_EQ(visa.Pausbild[4], std::to_string(0x008000));

    // Five ticks while paused leave Tid at 753: a paused clock does not count down.
    for (int i = 0; i < 5; ++i) visa.Klocksteg();
    EXPECT_EQ(tid(), "753");

    // The second press restores state, face text, Mini2 and color, and the next tick counts on
    // from 753.
    visa.Knapp_Click(8);
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);
    EXPECT_EQ(tid(), "753");
    EXPECT_EQ(text(visa.Tidtagare), före);
    EXPECT_EQ(text(visa.Tidtagare_Mini2), "Rond 3");
    EXPECT_EQ(visa.Tidtagare->palette().color(QPalette::WindowText), färg);
    visa.Klocksteg();
    EXPECT_EQ(tid(), "752");
    EXPECT_EQ(data.Felräknare, 0);
}

// ---- Start and stop ---------------------------------------------------------------------------

TEST_F(Knappar, StartWithTidZeroStartsRoundOneWithoutAsking) {
    // With Tid 0 the start asks nothing, begins round 1 with 3 × 450 = 1350 seconds and turns the
    // caption to "Stopp".
    klocka(0, "0", 0);
    visa.Knapp_Click(9);
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);
    EXPECT_EQ(visa.Aktuell_rond, 1);
    EXPECT_EQ(tid(), "1350");
    EXPECT_EQ(text(visa.Knapp[9]), "Stopp");
    EXPECT_TRUE(synlig(2));
}

// A No to the question leaves both state 1 and the countdown untouched.
TEST_F(Knappar, StartAsksWhileTidIsNotZeroAndANoLeavesTheClock) {
    klocka(1, "450", 0);  // the start list's countdown runs; the button reads "Start"
    host.svar = {platform::Svar::Nej};
    visa.Knapp_Click(9);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].text, "          Skall timer startas?");
    EXPECT_EQ(host.boxar[0].rubrik, "Starta timer!");
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::JaNej);
    EXPECT_EQ(visa.Klockläge, klocka::Till_bords);
    EXPECT_EQ(tid(), "450");

    host.svar = {platform::Svar::Ja};
    visa.Knapp_Click(9);
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);
    EXPECT_EQ(visa.Aktuell_rond, 1);
    EXPECT_EQ(tid(), "1350");
}

// 0 boards per round is timed as two boards: 2 × 450 = 900.
TEST_F(Knappar, StartWithoutBoardsPerRoundGivesTwoBoardsTime) {
    data.tävlingsfil.Brickor_per_rond = 0;
    klocka(0, "0", 0);
    visa.Knapp_Click(9);
    EXPECT_EQ(tid(), "900");
    // The floating product of the boards' time has no 16-bit limit.
    data.tävlingsfil.Brickor_per_rond = 100;
    // The first press turned the caption to "Stopp"; setting it back makes the next press a start.
    visa.Knapp[9]->setText("Start");
    klocka(0, "0", 0);
    visa.Knapp_Click(9);
    EXPECT_EQ(tid(), "45000");
}

// A No to the stop question keeps the clock playing at 600. A Yes shows a second box, stops the
// clock at 0 and returns to frame 1.
TEST_F(Knappar, StopAsksAndAYesSendsTheClockIdle) {
    klocka(0, "0", 0);
    visa.Knapp_Click(9);
    visa.Tid->setText("600");

    host.svar = {platform::Svar::Nej};
    visa.Knapp_Click(9);
    EXPECT_EQ(visa.Klockläge, klocka::Spelar);
    EXPECT_EQ(tid(), "600");

    host.svar = {platform::Svar::Ja};
    visa.Knapp_Click(9);
    ASSERT_EQ(host.boxar.size(), 2u);
    EXPECT_EQ(host.boxar[1].text, "Avbryta tid?");
    EXPECT_EQ(host.boxar[1].rubrik, "STOPPA TIMER?");
    EXPECT_EQ(host.boxar[1].ikon, platform::Ikon::Fel);
    EXPECT_EQ(visa.Klockläge, klocka::Vilar);
    EXPECT_EQ(tid(), "0");
    EXPECT_EQ(text(visa.Tidtagare), "Stopp");
    EXPECT_EQ(text(visa.Knapp[9]), "Start");
    EXPECT_TRUE(synlig(1));
}

// The state alone is idle, but the caption still reads "Stopp", so the press asks to stop.
TEST_F(Knappar, AfterTheEveningEndsByItselfTheButtonStillAsksToStop) {
    klocka(0, "0", 0);
    visa.Knapp_Click(9);
    visa.Klockläge = klocka::Vilar;  // the last round ended
    host.svar = {platform::Svar::Ja};
    visa.Knapp_Click(9);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].text, "Avbryta tid?");
}

// ---- Views -----------------------------------------------------------------------------------

TEST_F(Knappar, TimerResultatSwitchesTheViewAndHoldsIt) {
    // From frame 2 the view button shows frame 1 and sets Vyspärr to 60. A second press returns to
    // frame 2 and clears it to 0.
    visa.Frame_Show(2);
    visa.Knapp_Click(10);
    EXPECT_TRUE(synlig(1));
    EXPECT_FALSE(synlig(2));
    EXPECT_EQ(text(visa.Knapp[10]), "Timer");
    EXPECT_EQ(visa.Vyspärr, 60);
    visa.Knapp_Click(10);
    EXPECT_TRUE(synlig(2));
    EXPECT_EQ(text(visa.Knapp[10]), "Resultat");
    EXPECT_EQ(visa.Vyspärr, 0);
}

// The prize giving shows frame 0 and records the frame it hid. Knapp_Visa_Resultat brings back
// that frame and clears the record to 0.
TEST_F(Knappar, ThePrizeGivingComesDownOnTheFrameItCovered) {
    for (int ram : {1, 2}) {
        SCOPED_TRACE(ram);
        visa.Frame_Show(ram);
        visa.Knapp_Click(13);
        EXPECT_TRUE(synlig(0));
        EXPECT_FALSE(synlig(ram));
        EXPECT_EQ(visa.Prisutdelning_ram, ram);
        EXPECT_EQ(text(visa.welcome1), "Prisutdelning");
        EXPECT_EQ(text(visa.welcome2), w("för"));
        EXPECT_FALSE(visa.Knapp_Visa_Resultat->isHidden());

        // Frame switching is locked meanwhile; the view button changes only its caption.
        visa.Frame_Show(3 - ram);
        visa.Knapp_Click(10);
        EXPECT_TRUE(synlig(0));
        EXPECT_FALSE(synlig(1));
        EXPECT_FALSE(synlig(2));

        visa.Knapp_Visa_Resultat->click();
        EXPECT_FALSE(synlig(0));
        EXPECT_TRUE(synlig(ram));
        EXPECT_EQ(visa.Prisutdelning_ram, 0);
    }
}

// Round 7, the guide's last of "7", ends on one tick. The prize giving then covers the main page,
// frame 1, although frame 2 was showing, and Reklam is cleared.
TEST_F(Knappar, TheLastRoundCompleteBringsUpThePrizeGivingOverTheMainPage) {
    visa.Frame_Show(2);
    visa.Resultat_klara = 40;
    visa.Reklam = 1;
    klocka(2, "500", 7);
    visa.Klocksteg();
    EXPECT_EQ(visa.Klockläge, klocka::Vilar);
    EXPECT_TRUE(synlig(0));
    EXPECT_FALSE(synlig(1));
    EXPECT_FALSE(synlig(2));
    EXPECT_FALSE(synlig(3));
    EXPECT_EQ(visa.Prisutdelning_ram, 1);
    EXPECT_EQ(visa.Reklam, 0);
    // The operator takes it down: the main page is back.
    visa.Knapp_Click(13);
    EXPECT_TRUE(synlig(1));
}

// Button 11 leaves Pip_väntar at -1, beeps once and starts Timer8.
TEST_F(Knappar, GrundinstRunsTheLayoutPassAloneAndBeeps) {
    visa.Knapp_Click(11);
    EXPECT_EQ(visa.Pip_väntar, -1);
    EXPECT_EQ(visa.Endast_layout, 0);  // the pass took the flag
    EXPECT_EQ(host.antal_pip, 1);
    EXPECT_TRUE(visa.Timer8.isActive());  // the layout pass ends by starting the ticker
}

// Settings open with Visa_Inst 1 and the window disabled, and a second press sets Visa_Inst back
// to 0 and restores the caption.
TEST_F(Knappar, SettingsOpensAndASecondPressCloses) {
    visa.Knapp_Click(0);
    EXPECT_EQ(visa.Visa_Inst, 1);
    EXPECT_FALSE(visa.isEnabled());
    EXPECT_EQ(text(visa.Knapp[0]), "Inst Retur");
    visa.Knapp_Click(0);
    EXPECT_EQ(visa.Visa_Inst, 0);
    EXPECT_EQ(text(visa.Knapp[0]), w("Inställningar"));
}

}  // namespace
