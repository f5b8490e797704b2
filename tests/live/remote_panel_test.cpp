// The remote panel on the real window, offscreen: its buttons against the main
// window's own buttons, the picture and handicap boxes, the Update toggle, the
// clock mirror, and the end and remove questions answered by the test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <cstdlib>
#include <memory>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "live/remote_panel.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/test_host.h"

using platform::w;

namespace {

// Returns the visible text of a label, button or line edit through platform::från_qs, trying each
// type in turn; any other widget, or a null pointer (qobject_cast gives null for it), yields an
// empty string, so a missing widget compares equal to an empty caption.
std::string text(const QWidget* l) {
    if (auto* q = qobject_cast<const QLabel*>(l)) return platform::från_qs(q->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(l)) return platform::från_qs(b->text());
    if (auto* e = qobject_cast<const QLineEdit*>(l)) return platform::från_qs(e->text());
    return {};
}

// One main window in a given clock state.
struct Fönster {
    // Declared before visa so that it is constructed first; visa is built with a reference to it,
    // and reordering these members would hand visa an unconstructed Data.
    Data data;
    Ombrasko_visa visa{data};

    // The two assignments come after sätt_grundvärden so they hold whatever it set for those
    // members.
    Fönster() {
        sätt_grundvärden(visa, data);
        data.tävlingsfil.Brickor_per_rond = 3;
        visa.Uppstart_klar = -1;
    }
    // Writes the clock state straight into the window's members, narrowing läge and rond to int16,
    // and puts tid into the Tid widget as text; for example klocka(2, "300", 3) gives Klockläge 2,
    // Tid "300" and Aktuell_rond 3.
    void klocka(int läge, const std::string& tid, int rond) {
        visa.Klockläge = static_cast<int16>(läge);
        visa.Tid->setText(platform::qs(tid));
        visa.Aktuell_rond = static_cast<int16>(rond);
    }
    // Calls Visa_Remote on every use and dereferences Fjärrpanelen.fönster without a check, so the
    // caller relies on Visa_Remote having made a panel in this window's state.
    Remote& panel() {
        visa.Visa_Remote();
        return *visa.Fjärrpanelen.fönster;
    }

    // What the operator can see of the buttons' work on this window.
    struct Bild {
        // The defaulted operator== compares every field, so two windows match only if all of these
        // agree.
        int läge, rond, vyspärr, visa_inst, prisutdelning;
        std::string tid;
        bool ram0, ram1, ram2, aktiv;
        std::string knapp0, knapp9, knapp10, welcome1;
        bool operator==(const Bild&) const = default;
    };
    // Frames count as shown by !isHidden, which reads each widget's own hidden flag; that lets the
    // frames be compared while the main window itself is never shown.
    Bild bild() const {
        return {visa.Klockläge, visa.Aktuell_rond, visa.Vyspärr, visa.Visa_Inst, visa.Prisutdelning_ram,
                text(visa.Tid), !visa.Frame[0]->isHidden(), !visa.Frame[1]->isHidden(), !visa.Frame[2]->isHidden(),
                visa.isEnabled(), text(visa.Knapp[0]), text(visa.Knapp[9]), text(visa.Knapp[10]),
                text(visa.welcome1)};
    }
};

// Found by gtest through argument-dependent lookup when a Bild comparison fails; it prints only
// some fields, so two Bilds that differ only in knapp0, welcome1, aktiv or prisutdelning print
// alike.
void PrintTo(const Fönster::Bild& b, std::ostream* os) {
    *os << "läge " << b.läge << " rond " << b.rond << " tid " << b.tid << " vyspärr " << b.vyspärr << " inst "
        << b.visa_inst << " ramar " << b.ram0 << b.ram1 << b.ram2 << " knapp9 " << b.knapp9 << " knapp10 "
        << b.knapp10;
}

// ---- Each panel button does what the same button of the main window does ---------------------

struct Knappfall {
    const char* namn;
    // Index into both Knapp arrays; the main window's press and the panel's press use the same
    // index.
    int knapp;
    // läge, tid and rond are passed unchanged to klocka on both windows before either press.
    int läge;
    const char* tid;
    int rond;
};

void PrintTo(const Knappfall& f, std::ostream* os) { *os << f.namn; }

class Panelknapp : public ::testing::TestWithParam<Knappfall> {
protected:
    // qt_app() runs before host and before any widget is made, since members are initialised in
    // declaration order.
    QApplication& app = qt_app();
    // Tests put the answers to give in host.svar before a press and read the message boxes that
    // were shown from host.boxar afterwards.
    TestHost host;
};

TEST_P(Panelknapp, DoesWhatTheWindowsButtonDoes) {
    const Knappfall& f = GetParam();
    // Two separate windows in the same state: huvud is pressed directly, fjärr only through its
    // panel, so each press acts on its own Data.
    auto huvud = std::make_unique<Fönster>();
    auto fjärr = std::make_unique<Fönster>();
    for (Fönster* x : {huvud.get(), fjärr.get()}) {
        x->visa.Frame_Show(1);
        x->klocka(f.läge, f.tid, f.rond);
        x->visa.Pausbild[0] = "2";  // a pause from a running round
    }
    // Taken before either press, to prove below that the main window's press changed something.
    const Fönster::Bild före = huvud->bild();
    Remote& panel = fjärr->panel();
    // Stops the case before indexing a button the panel lacks (11 and 12 have none).
    ASSERT_NE(panel.Knapp[static_cast<std::size_t>(f.knapp)], nullptr);

    // The answers are given again before each press, so both presses see the same "Ja" to their
    // first question.
    host.svar = {platform::Svar::Ja};
    huvud->visa.Knapp[static_cast<std::size_t>(f.knapp)]->click();
    // The main window's boxes are copied and then cleared, so the panel's boxes are counted on
    // their own.
    const std::vector<Meddelandebox> huvudboxar = host.boxar;
    host.boxar.clear();
    host.svar = {platform::Svar::Ja};
    panel.Knapp[static_cast<std::size_t>(f.knapp)]->click();

    EXPECT_EQ(fjärr->bild(), huvud->bild());
    EXPECT_EQ(host.boxar.size(), huvudboxar.size());
    // Bounded by the smaller count so a count mismatch, already reported above, never indexes past
    // either vector.
    for (std::size_t i = 0; i < std::min(host.boxar.size(), huvudboxar.size()); ++i)
        EXPECT_EQ(host.boxar[i].text, huvudboxar[i].text);
    EXPECT_EQ(fjärr->data.Felräknare, huvud->data.Felräknare);
    // Every case changes something, so that the comparison shows the press arrived.
    if (std::string(f.namn).find("Idle") == std::string::npos) {
        EXPECT_NE(huvud->bild(), före);
    }
    // The panel keeps its own captions.
    EXPECT_EQ(text(panel.Knapp[9]), "Start tid");
    EXPECT_EQ(text(panel.Knapp[10]), "Rondtimer - Resultat");
}

// One button index can appear in several clock states, as 8 does for Pause (läge 2), Resume (läge
// 8) and PauseIdle (läge 0); the lambda names each case by namn, so names must be unique and valid
// as gtest test names.
INSTANTIATE_TEST_SUITE_P(
    Knapp, Panelknapp,
    ::testing::Values(Knappfall{"Settings", 0, 2, "300", 3}, Knappfall{"EndCafe", 1, 5, "500", 4},
                      Knappfall{"NextRound", 2, 2, "300", 3}, Knappfall{"PreviousRound", 3, 2, "300", 3},
                      Knappfall{"PlusMinute", 4, 2, "300", 3}, Knappfall{"PlusSecond", 5, 2, "300", 3},
                      Knappfall{"MinusSecond", 6, 2, "300", 3}, Knappfall{"MinusMinute", 7, 2, "300", 3},
                      Knappfall{"Pause", 8, 2, "300", 3}, Knappfall{"Resume", 8, 8, "300", 3},
                      Knappfall{"PauseIdle", 8, 0, "0", 0}, Knappfall{"Start", 9, 0, "300", 0},
                      Knappfall{"StartWithoutAsking", 9, 0, "0", 0}, Knappfall{"ClockOrResults", 10, 2, "300", 3},
                      Knappfall{"PrizeGiving", 13, 2, "300", 3}, Knappfall{"NextRoundIdle", 2, 0, "300", 3},
                      Knappfall{"PlusMinuteIdle", 4, 0, "300", 3}),
    [](const auto& i) { return std::string(i.param.namn); });

// ---- The panel itself ------------------------------------------------------------------------

class Panel : public ::testing::Test {
protected:
    QApplication& app = qt_app();
    TestHost host;
    Fönster f;
    // A reference into f, so tests can reach the window directly; f is declared first and is
    // therefore constructed before this member binds to it.
    Ombrasko_visa& visa = f.visa;
};

TEST_F(Panel, HasNoButtons11And12AndItsOwnCaptions) {
    Remote& p = f.panel();
    EXPECT_EQ(p.Knapp[11], nullptr);
    EXPECT_EQ(p.Knapp[12], nullptr);
    // The index is streamed on failure so the missing button can be told apart.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) EXPECT_NE(p.Knapp[static_cast<std::size_t>(i)], nullptr) << i;
    EXPECT_EQ(text(p.Label1), w("Fjärrkontroll till Ombrasko-Show"));
    EXPECT_EQ(text(p.Knapp[2]), w("Rond öka"));
    EXPECT_EQ(text(p.Knapp[0]), w("Inställningar tider mm"));
    // Shown on two lines where its place is too narrow for one.
    EXPECT_EQ(platform::från_qs(p.Check_Rond->text().replace('\n', ' ')), "Visa  i rondtid");
    EXPECT_EQ(platform::från_qs(p.windowTitle()), "  Ombrasko_visa.Knapp_Click (0)");
    EXPECT_EQ(p.size(), QSize(263, 197));  // 3945 x 2955 twips
    EXPECT_FALSE(p.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Remote::bakfärg(p.Knapp[4]), 0x008000);
    EXPECT_EQ(Remote::bakfärg(p.Knapp[5]), 0x00FF00);
    EXPECT_EQ(Remote::bakfärg(p.Knapp[8]), -1);
}

// The first press opens settings (Visa_Inst 1) and disables the main window; the second press can
// still arrive because the panel stays enabled, and it closes settings and restores the window's
// caption.
TEST_F(Panel, ButtonZeroClosesTheSettingsDialogWhileTheWindowIsDisabled) {
    Remote& p = f.panel();
    p.Knapp[0]->click();
    ASSERT_EQ(visa.Visa_Inst, 1);
    EXPECT_FALSE(visa.isEnabled());
    EXPECT_TRUE(p.isEnabled());  // the panel has no parent to be disabled with
    p.Knapp[0]->click();
    EXPECT_EQ(visa.Visa_Inst, 0);
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_EQ(text(visa.Knapp[0]), w("Inställningar"));
}

// Only the value 1 ticks a picture box on load: Reklam 1 ticks its box while Bildrond 2 does not;
// loading leaves the members as they were and sets Laddning_klar to -1.
TEST_F(Panel, LoadTicksAPictureBoxOnlyForOneAndLeavesTheMembers) {
    visa.Reklam = 1;
    visa.Bildrond = 2;
    visa.ReklamStart = 0;
    Remote& p = f.panel();
    EXPECT_TRUE(p.Check_Reklam->isChecked());
    EXPECT_FALSE(p.Check_Rond->isChecked());
    EXPECT_FALSE(p.Check_Resultat->isChecked());
    EXPECT_EQ(visa.Reklam, 1);
    EXPECT_EQ(visa.Bildrond, 2);
    EXPECT_EQ(p.Laddning_klar, -1);
}

// Each click computes the new member value from the member, not from the box: Bildrond 2 becomes
// 0, then 0 becomes 1.
TEST_F(Panel, APictureBoxFlipsItsMemberFromTheMembersOwnValue) {
    visa.Bildrond = 2;
    Remote& p = f.panel();
    p.Check_Rond->click();
    EXPECT_EQ(visa.Bildrond, 0);  // 2 is not 0: the flip gives 0
    p.Check_Rond->click();
    EXPECT_EQ(visa.Bildrond, 1);

    p.Check_Reklam->click();
    EXPECT_EQ(visa.Reklam, 1);
    EXPECT_TRUE(p.Check_Reklam->isChecked());
    // The settings dialog sets the member meanwhile: the box stays, the click
    // flips the new value.
    visa.Reklam = 0;
    p.Check_Reklam->click();
    EXPECT_EQ(visa.Reklam, 1);
    EXPECT_FALSE(p.Check_Reklam->isChecked());

    // The Resultat box drives ReklamStart in the same way.
    p.Check_Resultat->click();
    EXPECT_EQ(visa.ReklamStart, 1);
}

// The panel's box starts unticked even though the window's is ticked, and each click inverts
// Utan_hcp: true to false, then back to true.
TEST_F(Panel, TheHandicapBoxFlipsTheWindowsBox) {
    visa.Utan_hcp->setChecked(true);
    Remote& p = f.panel();
    EXPECT_FALSE(p.Check_HCP->isChecked());  // not loaded from the window
    p.Check_HCP->click();
    EXPECT_FALSE(visa.Utan_hcp->isChecked());
    p.Check_HCP->click();
    EXPECT_TRUE(visa.Utan_hcp->isChecked());
}

// Each press toggles visa.Update between 0 and 1 and switches the button's colour between two
// values, starting from 0x00C0C0.
TEST_F(Panel, UpdateTogglesItsMemberAndColour) {
    Remote& p = f.panel();
    EXPECT_EQ(Remote::bakfärg(p.Command_Update), 0x00C0C0);
    p.Command_Update->click();
    EXPECT_EQ(visa.Update, 1);
    EXPECT_EQ(Remote::bakfärg(p.Command_Update), 0x0000FF);
    p.Command_Update->click();
    EXPECT_EQ(visa.Update, 0);
    EXPECT_EQ(Remote::bakfärg(p.Command_Update), 0x00C0C0);
}

TEST_F(Panel, TheMirrorCopiesTheClockAndLightsPrizeGivingWhileTheStartScreenShows) {
    Remote& p = f.panel();
    // The mirror runs on a 100 ms timer; the test calls Timer1_Timer itself so each copy happens
    // at once, without waiting for the timer.
    EXPECT_TRUE(p.Timer1.isActive());
    EXPECT_EQ(p.Timer1.interval(), 100);
    visa.Tidtagare->setText("12:33");
    visa.Rondtext->setText("Rond 3");
    visa.Text_Antal->setText("Saknas 2 resultat");
    visa.Tid->setText("753");
    visa.Frame_Show(1);
    p.Timer1_Timer();
    EXPECT_EQ(text(p.Tidtagare), "12:33");
    EXPECT_EQ(text(p.Rondtext), "Rond 3");
    EXPECT_EQ(text(p.Text_Antal), "Saknas 2 resultat");
    EXPECT_EQ(text(p.Tid), "753");
    EXPECT_EQ(Remote::bakfärg(p.Knapp[13]), -1);

    // Each Knapp_Click(13) toggles the prize-giving screen, and the next mirror tick shows it on
    // the panel's Knapp[13].
    visa.Knapp_Click(13);  // the prize-giving screen up
    p.Timer1_Timer();
    EXPECT_EQ(Remote::bakfärg(p.Knapp[13]), 0xFF8080);
    visa.Knapp_Click(13);
    p.Timer1_Timer();
    EXPECT_EQ(Remote::bakfärg(p.Knapp[13]), -1);
}

// The small copy of the results line: the longest lines the clock writes are
// shown whole, in a font a player can still read, on at most two lines and
// clear of the controls around it.
TEST_F(Panel, ALongResultsLineIsShownWholeAndReadable) {
    Remote& p = f.panel();
    // Shown so that isVisible and the children's geometry reflect the real layout checked below.
    p.show();
    const char* const rader[] = {
        "Saknas 2 resultat",
        "Resultat kvar: 3+3+3+3+3+3+3+3",
        "Resultat kvar: 1+2+3+1+2+3+1+2+3+1+2+3",
        "6 bord kvar:  1 2 3 4 5 6",
        "Bord 12 och 14 kvar",
        "Bord nummer 14 kvar",
        "Alla resultat klara p\xE5 ronden",
        "Resultat kvar: 14",
    };
    int nr = 0;
    for (const char* rad : rader) {
        visa.Text_Antal->setText(platform::qs(rad));
        p.Timer1_Timer();
        QLabel* l = p.Text_Antal;
        EXPECT_EQ(text(l), rad);
        EXPECT_GE(l->font().pointSizeF(), 6) << rad;
        const QFontMetrics fm(l->font());
        // The width is the label's and the height is effectively unbounded, so the rectangle is
        // the room the text needs when wrapped at the label's width.
        const QRect behov = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, l->text());
        EXPECT_LE(behov.width(), l->width()) << rad;
        EXPECT_LE(behov.height(), l->height()) << rad;
        // Height of two lines of a tall capital with a descender, used as the two-line limit in
        // this font.
        const int två_rader = fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignTop, QString::fromUtf8("Åg\nÅg")).height();
        EXPECT_LE(behov.height(), två_rader) << rad;  // two lines at most
        // Below the round line's text.
        if (l->height() > fm.height()) {
            EXPECT_GE(l->y(), p.Rondtext->y() + QFontMetrics(p.Rondtext->font()).height()) << rad;
        }
        // Every visible direct child other than the label and Rondtext must lie clear of the
        // label.
        for (QWidget* annan : p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (annan == l || annan == p.Rondtext || !annan->isVisible()) continue;
            EXPECT_FALSE(l->geometry().intersects(annan->geometry()))
                << rad << ": over " << platform::från_qs(annan->objectName());
        }
        // When OMBRASKO_BILDMAPP is set, a picture of the panel is saved for each line, numbered
        // by nr.
        if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
            p.grab().save(QString::fromUtf8(mapp) + QString("/panel_resultatrad_%1.png").arg(nr));
        ++nr;
    }
}

// ---- End and remove ----------------------------------------------------------------------------

const std::string Fråga1 = w(
    "Stopp! Stopp! Stopp!\r\nDenna funktion avslutar HELA programmet!\r\n\n"
    "Ja = Avslutar Ombrasko_Show helt och hållet!\r\nNej = Avslutar fjärrkontrollern!\r\n"
    "Avbryt = Återgå till Fjärrkontollen!");
// Expected text of the second question after a "Ja" to the first: the same warning without the Nej
// line.
const std::string Fråga2 = w(
    "Stopp! Stopp! Stopp!\r\nDenna funktion avslutar HELA programmet!\r\n\n"
    "Ja = Avslutar Ombrasko_Show helt och hållet!\r\nAvbryt = Återgå till Fjärrkontollen!");

// Answers are used in order: Nej to the end question, then Ja to the removal question, which hides
// the panel, stops its timer and sets Borttagning_bekräftad to 1.
TEST_F(Panel, EndThenNoThenYesRemovesThePanel) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Nej, platform::Svar::Ja};
    p.Knapp_Avsluta->click();
    ASSERT_EQ(host.boxar.size(), 2u);
    EXPECT_EQ(host.boxar[0].text, Fråga1);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko_Show - Avsluta program");
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fråga);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::JaNejAvbrytStandardAvbryt);
    EXPECT_EQ(host.boxar[1].text, "Skall Fj\xE4rrkontrollen tas bort?");
    EXPECT_EQ(host.boxar[1].rubrik, "Ombrasko - Avslut program");
    EXPECT_EQ(host.boxar[1].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[1].knappar, platform::Knappar::JaNejStandardNej);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.Timer1.isActive());
    EXPECT_EQ(p.Borttagning_bekräftad, 1);
}

// Nej to the removal question keeps the panel shown, its timer running and Borttagning_bekräftad
// at 0.
TEST_F(Panel, EndThenNoThenNoKeepsThePanel) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Nej, platform::Svar::Nej};
    p.Knapp_Avsluta->click();
    EXPECT_EQ(host.boxar.size(), 2u);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.Timer1.isActive());
    EXPECT_EQ(p.Borttagning_bekräftad, 0);
}

// After "Ja" the second box is Fråga2 with Ok and Avbryt; Avbryt there leaves the panel shown.
TEST_F(Panel, EndThenYesThenCancelChangesNothing) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Ja, platform::Svar::Avbryt};
    p.Knapp_Avsluta->click();
    ASSERT_EQ(host.boxar.size(), 2u);
    EXPECT_EQ(host.boxar[1].text, Fråga2);
    EXPECT_EQ(host.boxar[1].knappar, platform::Knappar::OkAvbrytStandardAvbryt);
    EXPECT_EQ(host.boxar[1].ikon, platform::Ikon::Fråga);
    EXPECT_TRUE(p.isVisible());
}

// Avbryt at the first box ends the exchange after one box.
TEST_F(Panel, EndThenCancelChangesNothing) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Avbryt};
    p.Knapp_Avsluta->click();
    EXPECT_EQ(host.boxar.size(), 1u);
    EXPECT_TRUE(p.isVisible());
}

// The handler is called directly rather than by a click, so the ProgrammetAvslutat it throws
// reaches EXPECT_THROW in this frame.
TEST_F(Panel, EndThenYesThenOkEndsTheProgramWithoutAnEndLine) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Ja, platform::Svar::Ok};
    EXPECT_THROW(p.Knapp_Avsluta_Click(), ProgrammetAvslutat);
    EXPECT_EQ(host.boxar.size(), 2u);  // no close question of the panel or the window
}

// The close box asks one question; Nej keeps the panel shown.
TEST_F(Panel, CloseBoxAsksAndNoKeepsThePanel) {
    Remote& p = f.panel();
    host.svar = {platform::Svar::Nej};
    p.close();
    EXPECT_EQ(host.boxar.size(), 1u);
    EXPECT_TRUE(p.isVisible());
}

TEST_F(Panel, AfterAConfirmedRemovalALaterPanelClosesWithoutAsking) {
    // Screen2 is needed for Knapp_Click(11) to show a panel again, as the last test shows.
    visa.Screen2 = 1;
    visa.Reklam = 0;
    Remote& p = f.panel();
    host.svar = {platform::Svar::Ja};
    p.close();
    ASSERT_FALSE(p.isVisible());

    // A layout pass ("Grundinst") shows it again, loaded anew.
    visa.Reklam = 1;
    visa.Knapp_Click(11);
    Remote& ny = *visa.Fjärrpanelen.fönster;
    EXPECT_TRUE(ny.isVisible());
    EXPECT_TRUE(ny.Timer1.isActive());
    EXPECT_TRUE(ny.Check_Reklam->isChecked());

    // Shown again while open: nothing changes (the boxes are not loaded again).
    visa.Reklam = 0;
    visa.Knapp_Click(11);
    EXPECT_EQ(visa.Fjärrpanelen.fönster, &ny);
    EXPECT_TRUE(ny.Check_Reklam->isChecked());

    // Cleared so the check below covers only this close, which must ask nothing after the earlier
    // confirmed removal.
    host.boxar.clear();
    ny.close();
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_FALSE(ny.isVisible());
}

// The new panel starts with its box unticked and Update's first colour, while the main window
// keeps Utan_hcp ticked and Update 1 from the old panel's clicks.
TEST_F(Panel, AClosedPanelShownAgainStartsAsAFreshlyLoadedOne) {
    visa.Screen2 = 1;
    Remote& p = f.panel();
    p.Check_HCP->click();
    p.Command_Update->click();
    ASSERT_TRUE(p.Check_HCP->isChecked());
    ASSERT_EQ(Remote::bakfärg(p.Command_Update), 0x0000FF);
    ASSERT_TRUE(visa.Utan_hcp->isChecked());
    host.svar = {platform::Svar::Ja};
    p.close();
    ASSERT_FALSE(p.isVisible()) << host.boxar.size();

    visa.Knapp_Click(11);
    Remote& ny = *visa.Fjärrpanelen.fönster;
    // A different object from the closed panel, so nothing of its state can carry over.
    ASSERT_NE(&ny, &p);
    ASSERT_TRUE(ny.isVisible());
    EXPECT_FALSE(ny.Check_HCP->isChecked());
    EXPECT_EQ(Remote::bakfärg(ny.Command_Update), 0x00C0C0);
    // Loading it changes nothing of the main window: its box and Update stay.
    EXPECT_TRUE(visa.Utan_hcp->isChecked());
    EXPECT_EQ(visa.Update, 1);
    // Its first click ticks the box and flips the main window's.
    ny.Check_HCP->click();
    EXPECT_TRUE(ny.Check_HCP->isChecked());
    EXPECT_FALSE(visa.Utan_hcp->isChecked());
}

// Without Screen2 the layout pass makes no panel and Fjärrpanelen.fönster stays null; with Screen2
// set to 1 it makes one and shows it.
TEST_F(Panel, TheLayoutPassShowsItOnlyForASecondScreen) {
    visa.Knapp_Click(11);
    EXPECT_EQ(visa.Fjärrpanelen.fönster, nullptr);
    visa.Screen2 = 1;
    visa.Knapp_Click(11);
    ASSERT_NE(visa.Fjärrpanelen.fönster, nullptr);
    EXPECT_TRUE(visa.Fjärrpanelen.fönster->isVisible());
}

}  // namespace
