// The pair-removal window on the main window: opened from the box on the main
// page, a good number confirmed and removed, numbers refused, a confirmation
// cancelled, and a removal line that cannot be written at first.
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "checkin/removal_window.h"
#include "platform/files.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// Reads a label through platform::från_qs so assertions compare std::string values, including the
// non-ASCII ones built with w().
std::string text(const QLabel* l) { return platform::från_qs(l->text()); }

// The registration file that a removal appends to, as a path inside the temporary directory; the
// expected log line names the same file under C:\ombrasko\txt.
const char* const Fil = "ombrasko/txt/bridgeenter.txt";
// Tests compare the file with this exact content to show that nothing was written, or that
// "#7\r\n" came right after it.
const char* const Före = "3-4+1-1\r\n";  // a registration already in the file

// Fixture: a competition of 14 pairs with no blind pair, mode "0", logging and error reporting on,
// and the main window on its first frame with the removal box shown.
class Parborttagning : public ::testing::Test {
protected:
    Parborttagning() {
        data.Mode = "0";
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Felrapportflagga = "1";
        data.Loggflagga = "1";
        // Writes a placeholder so the logg folder exists, because logg() and felrapport() read
        // their files from it.
        dir.write("ombrasko/show/logg/.keep", "");
        dir.write(Fil, Före);
        data.tävlingsfil.Antal_par = 14;
        data.tävlingsfil.Blindpar_nr = 0;
        // The loop below fills entries 1 to 14, so the table is indexed by pair number starting at
        // 1.
        data.Partabell.skapa(14);
        for (int n = 1; n <= 14; ++n) {
            Parpost& p = data.Partabell[n];
            p.Förnamn1 = "F" + std::to_string(n);
            p.Efternamn1 = "E" + std::to_string(n);
            p.Förnamn2 = "G" + std::to_string(n);
            p.Efternamn2 = "H" + std::to_string(n);
        }
        // Only pair 7 has non-ASCII names, so confirmation and log texts show that they pass
        // through unchanged; every other pair is "F<n> E<n> - G<n> H<n>", which a test rebuilds
        // from the number alone.
        data.Partabell[7].Förnamn1 = w("Åsa");
        data.Partabell[7].Efternamn1 = w("Öberg");
        data.Partabell[7].Förnamn2 = "Bo";
        data.Partabell[7].Efternamn2 = "Berg";
        visa.Frame_Show(1);
        visa.Frame_delete->setVisible(true);
    }
    // Clears any fault injection so it cannot reach the next test, then deletes whatever removal
    // window is still referenced; deleting null does nothing when none was opened.
    ~Parborttagning() override {
        platform::sätt_felinjektion({});
        delete visa.Parbortfönster.data();
    }

    // Sends a synthetic left-button press at (3,3) directly to the widget; the tests show that a
    // press alone opens the window, with no release sent.
    static void tryck_på(QWidget* w) {
        const QPointF p(3, 3);
        QMouseEvent ned(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ned);
    }
    // Opens the window as a click on the box does.
    Form_Parbort& öppna() {
        tryck_på(visa.Label_Delete[1]);
        // EXPECT_NE is used because ASSERT_* macros work only in functions returning void.
        Form_Parbort* f = visa.Parbortfönster.data();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Types the number and presses "Tag bort"; the confirmation is answered `svar`.
    void tag_bort(Form_Parbort& f, const std::string& nummer, platform::Svar svar = platform::Svar::Ok) {
        f.Text_Parnummer->setText(QString::fromStdString(nummer));
        host.svar.push_back(svar);
        f.Command_TagBort->click();
    }
    // False both when no window was ever made and when the last one was closed; the pointer is
    // tested first, so null is never dereferenced.
    bool öppen() const { return visa.Parbortfönster && visa.Parbortfönster->isVisible(); }
    // The log file name carries the host clock's short date, so this finds the day's log whatever
    // date tid reports.
    std::string logg() const {
        return dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    }
    std::string felrapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }

    // Members initialize in declaration order: the application exists before any widget, and data
    // is built before visa, which is constructed on it.
    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_F(Parborttagning, TheBoxOnTheMainPageOpensTheWindowAndItsCloseEnablesTheMainWindow) {
    ASSERT_EQ(visa.Label_Delete[0]->parentWidget(), visa.Frame_delete);
    EXPECT_EQ(text(visa.Label_Delete[0]), "Blev det fel?");
    EXPECT_EQ(text(visa.Label_Delete[1]), "Tag bort par");
    EXPECT_EQ(text(visa.Label_Delete[2]), w("Klicka här!"));
    // Each of the four parts of the box is pressed in turn, and each must open the window and
    // disable the main window.
    for (QWidget* mål : {static_cast<QWidget*>(visa.Label_Delete[0]), static_cast<QWidget*>(visa.Label_Delete[1]),
                         static_cast<QWidget*>(visa.Label_Delete[2]), static_cast<QWidget*>(visa.Frame_delete)}) {
        SCOPED_TRACE(mål->objectName().toStdString());
        tryck_på(mål);
        ASSERT_TRUE(öppen());
        EXPECT_FALSE(visa.isEnabled());
        // The main window is blocked by being disabled, not by modality.
        EXPECT_FALSE(visa.Parbortfönster->isModal());
        Form_Parbort* f = visa.Parbortfönster.data();
        // While it is open the box is disabled with the main window: no second window.
        tryck_på(visa.Label_Delete[2]);
        EXPECT_EQ(visa.Parbortfönster.data(), f);
        f->close();  // the close box
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(visa.isEnabled());
        // close only hides the window, as the isVisible check shows, so it is deleted so that the
        // next press builds a new one.
        delete f;
    }
    EXPECT_EQ(dir.read(Fil), Före);
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(Parborttagning, TheWindowAsDrawnProposesTheLastNumber) {
    struct Fall {
        int16 antal, blind;
        const char* förslag;
    };
    // Traced: 14 pairs with no blind pair propose 14; blind pair 14 makes the proposal skip to 13;
    // blind pair 5 leaves 14; no pairs proposes -1.
    for (const Fall& c : {Fall{14, 0, "14"}, Fall{14, 14, "13"}, Fall{14, 5, "14"}, Fall{0, 0, "-1"}}) {
        data.tävlingsfil.Antal_par = c.antal;
        data.tävlingsfil.Blindpar_nr = c.blind;
        Form_Parbort& f = öppna();
        EXPECT_EQ(f.Text_Parnummer->text().toStdString(), c.förslag);
        EXPECT_EQ(platform::från_qs(f.windowTitle()), "Ombrasko-Show - Tag bort par");
        EXPECT_EQ(f.size(), QSize(265, 163));
        EXPECT_EQ(text(f.Label1), "TAG BORT PAR");
        EXPECT_EQ(text(f.Label2), w("Skriv parnumret i rutan och klicka på knappen nedan!"));
        EXPECT_EQ(text(f.Label3),
                  w("Senaste spelarnumret angivet. Om inte rätt så ändra numret och sedan klicka på knappen \"Tag bort\""));
        EXPECT_EQ(f.Text_Parnummer->toolTip(), QString::fromUtf8("Ange det parnummer Du vill ta bort!"));
        EXPECT_EQ(f.Command_TagBort->text(), "Tag bort");
        EXPECT_EQ(f.Command_Avbryt->text(), "Avbryt");
        EXPECT_FALSE(f.Frame_sista->isVisible());
        EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        ASSERT_FALSE(f.Picture1->pixmap().isNull()) << "the picture is shipped beside the program";
        f.Command_Avbryt->click();
        EXPECT_TRUE(visa.isEnabled());
        // Deleted so that the next round's press builds a window from the changed counts.
        delete &f;
    }
}

TEST_F(Parborttagning, AGoodNumberIsConfirmedAndItsLineFollowsTheRegistrations) {
    Form_Parbort& f = öppna();
    tag_bort(f, "7");
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko_Show - Tag bort parnummer");
    // The question and the names are separated by "\r\n\n"; the names come from pair 7's entry.
    EXPECT_EQ(host.boxar[0].text, w("Skall parnummer 7 tas bort?\r\n\nParet är Åsa Öberg - Bo Berg"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fråga);
    // Cancel is the default button of the confirmation.
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::OkAvbrytStandardAvbryt);
    // The last chance: the red panel with the pair's names.
    EXPECT_TRUE(f.Frame_sista->isVisible());
    EXPECT_EQ(f.Frame_sista->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(text(f.Label_bort), w("Åsa Öberg - Bo Berg"));
    EXPECT_EQ(text(f.Label4), "Tar bort par!");
    EXPECT_EQ(text(f.Label2), w("Sista gången DU kan ändra Dig och INTE ta bort namn!'"));
    EXPECT_EQ(dir.read(Fil), Före) << "nothing is written before the last chance is taken";
    // A number typed now is not the one removed.
    f.Text_Parnummer->setText("9");
    f.Knapp_bort->click();
    // The line is "#" plus the pair number and CRLF, appended after the existing registration.
    EXPECT_EQ(dir.read(Fil), std::string(Före) + "#7\r\n");
    EXPECT_FALSE(öppen());
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_NE(logg().find(w("Input chr:Open file C:\\ombrasko\\txt\\bridgeenter.txt for Append (Delete pair)7: Åsa "
                            "Öberg - Bo Berg")),
              std::string::npos)
        << logg();
    // Felräknare counts errors and stays 0 when the append succeeds.
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Parborttagning, ReadingTheBoxNamesThePairOfTheNumberRead) {
    // Traced: "12abc" keeps the leading 12; "1 2" drops the space and reads 12; "2.5" gives 2 and
    // "3.5" gives 4, so halves round to even.
    for (const auto& [box, nummer] : std::vector<std::pair<std::string, int>>{
             {"12abc", 12}, {"1 2", 12}, {"2.5", 2}, {"3.5", 4}, {"14", 14}, {"1", 1}}) {
        SCOPED_TRACE(box);
        host.boxar.clear();
        Form_Parbort& f = öppna();
        tag_bort(f, box, platform::Svar::Avbryt);
        ASSERT_EQ(host.boxar.size(), 1u);
        const std::string n = std::to_string(nummer);
        EXPECT_EQ(host.boxar[0].text, w("Skall parnummer " + n + " tas bort?\r\n\nParet är F" + n + " E" + n + " - G" +
                                        n + " H" + n));
        // Cancel in the confirmation keeps the window with the number as typed.
        EXPECT_TRUE(öppen());
        EXPECT_FALSE(f.Frame_sista->isVisible());
        // Cancelling leaves the typed text as it was, not replaced by the number that was read.
        EXPECT_EQ(f.Text_Parnummer->text().toStdString(), box);
        EXPECT_FALSE(visa.isEnabled());
        f.close();
        delete &f;
    }
    EXPECT_EQ(dir.read(Fil), Före);
}

// One refused-number case: namn names the test instance and box is the text typed.
struct Felfall {
    const char* namn;
    const char* box;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Felfall& f, std::ostream* os) { *os << f.namn; }

class FelNummer : public Parborttagning, public ::testing::WithParamInterface<Felfall> {};

TEST_P(FelNummer, IsRefusedWithItsMessageAndNothingIsWritten) {
    Form_Parbort& f = öppna();
    // A number confirmed earlier and then cancelled must not be taken again.
    tag_bort(f, "7", platform::Svar::Avbryt);
    // Cancelling still leaves 7 in Parnummer, so the refusal below shows that this stale number is
    // not taken.
    ASSERT_EQ(f.Parnummer, 7);
    host.boxar.clear();
    // No answer is queued: only the error box is expected, because a refused number raises no
    // confirmation.
    f.Text_Parnummer->setText(GetParam().box);
    f.Command_TagBort->click();
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko_Show - Fel angivet parnummer");
    EXPECT_EQ(host.boxar[0].text, "Fel angivet parnummer, avbryter!");
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::Ok);
    EXPECT_FALSE(öppen());
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_EQ(dir.read(Fil), Före);
    EXPECT_EQ(data.Felräknare, 0);
}

// Traced: 15 is one above the 14 pairs; 70000 and -40000 fall outside 16 bits; 65543 is 65536 + 7,
// so wrapping would land on the stored 7; the 20-digit value exceeds 64 bits. The lambda names
// each instance by namn.
INSTANTIATE_TEST_SUITE_P(Rutan, FelNummer,
                         ::testing::Values(Felfall{"AboveTheCompetition", "15"}, Felfall{"Negative", "-3"},
                                           Felfall{"AboveSixteenBits", "70000"},
                                           Felfall{"SixteenBitsWrapToTheEarlierNumber", "65543"},
                                           Felfall{"BelowSixteenBits", "-40000"},
                                           Felfall{"FarTooLarge", "99999999999999999999"}),
                         [](const auto& info) { return std::string(info.param.namn); });

TEST_F(Parborttagning, NoNumberClosesTheWindowWithoutAWord) {
    // Empty text, letters, zero, 0.4 (which rounds to 0) and a blank all read as no number: the
    // window closes, with no box and nothing written.
    for (const char* box : {"", "abc", "0", "0.4", " "}) {
        SCOPED_TRACE(box);
        Form_Parbort& f = öppna();
        f.Text_Parnummer->setText(box);
        f.Command_TagBort->click();
        EXPECT_FALSE(öppen());
        EXPECT_TRUE(visa.isEnabled());
        delete &f;
    }
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(dir.read(Fil), Före);
}

// With zero pairs the proposed -1 is submitted as it stands and refused like a bad typed number.
TEST_F(Parborttagning, WithoutPairsTheProposalIsRefused) {
    data.tävlingsfil.Antal_par = 0;
    Form_Parbort& f = öppna();
    f.Command_TagBort->click();
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].text, "Fel angivet parnummer, avbryter!");
    EXPECT_FALSE(öppen());
}

TEST_F(Parborttagning, TheLastChancesCancelWritesNothing) {
    Form_Parbort& f = öppna();
    tag_bort(f, "7");
    ASSERT_TRUE(f.Frame_sista->isVisible());
    // The cancel button on the red panel closes the window without writing.
    f.knapp_avbryt2->click();
    EXPECT_FALSE(öppen());
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_EQ(dir.read(Fil), Före);
}

TEST_F(Parborttagning, ALineThatCannotBeWrittenIsSaidAndCanBeTriedAgain) {
    Form_Parbort& f = öppna();
    tag_bort(f, "7");
    int försök = 0;
    // Fails only appends to the bridgeenter file, with code 75, and counts them; returning 0 lets
    // every other file operation through, so the log and error report are still written.
    platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view sökväg) {
        if (op != platform::Filoperation::Lägg_till || sökväg.find("bridgeenter") == std::string_view::npos) return 0;
        ++försök;
        return 75;
    });
    f.Knapp_bort->click();
    // One attempt only: the click does not retry by itself.
    EXPECT_EQ(försök, 1);
    EXPECT_EQ(dir.read(Fil), Före);
    // Not removed, and the window says so and stays with its last chance.
    EXPECT_TRUE(öppen());
    EXPECT_FALSE(visa.isEnabled());
    EXPECT_TRUE(f.Frame_sista->isVisible());
    EXPECT_EQ(text(f.Label2), w("Kunde inte spara! Paret är INTE borttaget. Försök igen med \"Tar bort par\"."));
    EXPECT_EQ(f.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The error report line names the form, the handler, code 75 and its message.
    EXPECT_NE(felrapport().find("Form_Parbort:Knapp_bort_Click -  75 - Path/File access error"), std::string::npos) << felrapport();
    EXPECT_EQ(data.Felräknare, 1);
    // The share is back: the next try writes the line once.
    platform::sätt_felinjektion({});
    // The second try runs from the same red panel with no new confirmation, still removing the
    // stored 7.
    f.Knapp_bort->click();
    EXPECT_EQ(dir.read(Fil), std::string(Före) + "#7\r\n");
    EXPECT_FALSE(öppen());
    EXPECT_TRUE(visa.isEnabled());
}

TEST_F(Parborttagning, ASlaveWritesIntoTheMastersShowFolder) {
    // Mode "2" with Mapp_Dator set writes into network/<Mapp_Dator>/ombrasko/show; that file
    // starts empty, so it holds only the new line, and the local file is untouched.
    data.Mode = "2";
    data.Mapp_Dator = "MASTER";
    dir.write("network/MASTER/ombrasko/show/.keep", "");
    Form_Parbort& f = öppna();
    tag_bort(f, "7");
    f.Knapp_bort->click();
    EXPECT_EQ(dir.read("network/MASTER/ombrasko/show/bridgeenter.txt"), "#7\r\n");
    EXPECT_EQ(dir.read(Fil), Före);
    EXPECT_FALSE(öppen());
}

TEST_F(Parborttagning, AnUnreachableShareKeepsTheWindowOpen) {
    // Mode "1" names a computer with no folder in the temp dir: the append fails like the injected
    // fault, counts one error and keeps the warning shown until the panel's cancel closes the
    // window.
    data.Mode = "1";
    data.Mapp_Dator = "NOWHERE";
    Form_Parbort& f = öppna();
    tag_bort(f, "7");
    f.Knapp_bort->click();
    EXPECT_TRUE(öppen());
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_NE(text(f.Label2).find("INTE borttaget"), std::string::npos);
    f.knapp_avbryt2->click();
    EXPECT_FALSE(öppen());
    EXPECT_TRUE(visa.isEnabled());
}

}  // namespace
