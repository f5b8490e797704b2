// The settings dialog driven offscreen: the load, the size list, the mode frame
// and folder test, the colour labels, the close, and the save with its file.
#include <QColor>
#include <QComboBox>
#include <QRadioButton>
#include <QKeyEvent>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "settings/own_settings_file.h"
#include "settings/settings_fixture.h"

using platform::w;

namespace {

// sendEvent delivers the key release synchronously, so its handler has run when this returns.
void släpp_tangent(QWidget* w, int tangent) {
    QKeyEvent e(QEvent::KeyRelease, tangent, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Colours are read through the roles the widget paints with, so the check follows whatever palette
// was set.
QColor bakgrund(QWidget* w) { return w->palette().color(w->backgroundRole()); }
QColor textfärg(QWidget* w) { return w->palette().color(w->foregroundRole()); }

// The log's file name carries the test host clock's short date.
std::string logg(const TempDir& dir, const TestHost& host) {
    return dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
}

// ---- Load ----------------------------------------------------------------------------------

TEST_F(Inställningar, LoadFillsEveryControlFromTheMembers) {
    // Only these members are set; the rest keep the fixture's defaults, for example paus 20 and
    // lastpair 4.
    visa.Tid_rond = 300;
    visa.Auto_Namn = 1;
    visa.Auto_Starttimer = 2;
    visa.Infotext = w("Kaffe i köket");
    visa.Infotext_Tid = "4";
    visa.Reklam_Tid = "12";
    visa.Start_Screen2 = "1900";
    visa.Antalfel = "3";
    visa.Mapp_Dator = "MASTER";
    data.Monitorstatus = "0";
    Show_Inst& f = öppna();
    EXPECT_EQ(f.windowTitle(), q("Ombrasko - Inställningar"));
    EXPECT_EQ(text(f.Txt_Tid_rond), "300");
    EXPECT_EQ(text(f.Txt_Tid_paus), "20");
    EXPECT_EQ(text(f.Txt_lastpair), "4");
    EXPECT_EQ(f.Check_Auto_Namn->checkState(), Qt::Checked);
    // Auto_Starttimer 2 shows as partially checked; 1 shows as checked and 0 as unchecked.
    EXPECT_EQ(f.Check_Auto_Starttimer->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.Check_Auto_Visares->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.Check_Autopaus->checkState(), Qt::Checked);
    EXPECT_EQ(text(f.Text_Info), w("Kaffe i köket"));
    EXPECT_EQ(text(f.Text_infotid), "4");
    EXPECT_EQ(text(f.Text_Reklam), "12");
    EXPECT_EQ(text(f.Text_ReklamVisa), "50");
    EXPECT_EQ(text(f.Fjärr_Port), "1");
    EXPECT_EQ(text(f.Start_Screen2), "1900");
    EXPECT_EQ(text(f.Text_Antalfel), "3");
    EXPECT_EQ(text(f.Txt_mapp_Dator), "MASTER");
    EXPECT_EQ(text(f.Txt_mapp_speldator), "SPELDATOR\\c");
    EXPECT_EQ(f.Check_error->checkState(), Qt::Checked);
    EXPECT_EQ(f.Check_Monitor->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.Option_ReklamEgen[1]->isChecked());  // Reklam_Egen 0: a page of their own
    EXPECT_EQ(f.Label_Screen->text(), q("Skärmen är 1920x1080"));
    EXPECT_EQ(f.Label_SHOW->text(), q("Namninmatning, smörgås och kaffe"));
    EXPECT_EQ(f.Label_svar[0]->text(), q("Svar"));
    // The colours of the defaults: black on white, the picture page dark blue.
    EXPECT_EQ(textfärg(f.Text_Info), QColor(0, 0, 0));
    EXPECT_EQ(bakgrund(f.Text_Info), QColor(255, 255, 255));
    EXPECT_EQ(bakgrund(f.Label_Färg[1]), QColor(255, 255, 255));
    EXPECT_EQ(bakgrund(f.Label_Färg[2]), QColor(0, 0, 128));
    // Valid members load without a single report.
    EXPECT_EQ(data.Felräknare, 0);
}

// fast means the list option (index 0) is chosen. lista_aktiv and rutor_aktiva say whether the
// list and the width and height boxes are enabled. rapporter is the expected report count.
struct Storleksfall {
    const char* namn;
    const char* size;
    const char* listtext;  // UTF-8
    bool fast, lista_aktiv, rutor_aktiva;
    int rapporter;
};

void PrintTo(const Storleksfall& f, std::ostream* os) {
    *os << f.namn << " ([size]" << f.size << ", list entry \"" << f.listtext << "\")";
}

class Storlek : public Inställningar, public ::testing::WithParamInterface<Storleksfall> {};

TEST_P(Storlek, LoadChoosesTheListEntryOrTheManualSize) {
    const auto& f0 = GetParam();
    visa.Size_screen = f0.size;
    // The blanks around width and height are trimmed in the boxes in every case.
    visa.Size_Width = " 1024";
    visa.Size_Height = "768 ";
    Show_Inst& f = öppna();
    EXPECT_EQ(f.Combo_Screen->currentText(), q(f0.listtext));
    EXPECT_EQ(f.Option_Size[0]->isChecked(), f0.fast);
    EXPECT_EQ(f.Option_Size[1]->isChecked(), !f0.fast);
    EXPECT_EQ(f.Combo_Screen->isEnabled(), f0.lista_aktiv);
    EXPECT_EQ(f.Text_Bredd->isEnabled(), f0.rutor_aktiva);
    EXPECT_EQ(f.Text_Höjd->isEnabled(), f0.rutor_aktiva);
    EXPECT_EQ(text(f.Text_Bredd), "1024");
    EXPECT_EQ(text(f.Text_Höjd), "768");
    EXPECT_EQ(data.Felräknare, f0.rapporter);
    // size_innan keeps the stored text as given, even "" or "30".
    EXPECT_EQ(f.size_innan(), f0.size);
}

// "0" to "23" select entries "1:" to "24:". "24" chooses the manual size. "-1" and "30" leave the
// list on its prompt; "30" raises one report. An empty size chooses manual and raises three
// reports.
INSTANTIATE_TEST_SUITE_P(
    Fall, Storlek,
    ::testing::Values(Storleksfall{"First", "0", "1: 800 x 600", true, true, false, 0},
                      Storleksfall{"Last", "23", "24: 4096 x 2160", true, true, false, 0},
                      Storleksfall{"NoneChosen", "-1", " Välj skärmupplösning", true, true, false, 0},
                      Storleksfall{"Manual", "24", " Välj skärmupplösning", false, false, true, 0},
                      Storleksfall{"Empty", "", " Välj skärmupplösning", false, false, true, 3},
                      Storleksfall{"NoSuchEntry", "30", " Välj skärmupplösning", true, true, false, 1}),
    [](const auto& i) { return std::string(i.param.namn); });

// An out-of-range box state and a text that is no colour leave the designed state. Here that is an
// unchecked box, a yellow info background and a dark blue first colour label.
TEST_F(Inställningar, ABadStoredValueLeavesTheControlAsDesigned) {
    visa.Auto_Namn = 5;
    visa.Infotext_Backcolor = w("blå");
    data.Felrapportflagga = "x";
    data.Loggflagga = "0";
    Show_Inst& f = öppna();
    EXPECT_EQ(f.Check_Auto_Namn->checkState(), Qt::Unchecked);
    EXPECT_EQ(bakgrund(f.Text_Info), QColor(255, 255, 0));  // yellow
    EXPECT_EQ(bakgrund(f.Label_Färg[0]), QColor(0, 0, 128));
    EXPECT_EQ(f.Check_error->checkState(), Qt::Checked);
    EXPECT_EQ(f.Check_logg->checkState(), Qt::Unchecked);
    EXPECT_EQ(data.Felräknare, 5);  // the box, the flag and the background of three controls
}

TEST_F(Inställningar, ModeOptionsAdaptTheFrame) {
    struct Fall {
        const char* mode;
        int option;
        bool dator, speldator, prova0, prova1;
    };
    // "0" disables both folder boxes and hides both test buttons, and "1" opens only the
    // computer's. "3" and "" behave as "2".
    const Fall fall[] = {{"0", 0, false, false, false, false},
                         {"1", 1, true, false, true, false},
                         {"2", 2, true, true, true, true},
                         {"3", 2, true, true, true, true},
                         {"", 2, true, true, true, true}};
    for (const auto& m : fall) {
        visa.Mode = m.mode;
        Show_Inst& f = öppna();
        f.show();
        EXPECT_TRUE(f.Option_mode[m.option]->isChecked()) << m.mode;
        EXPECT_EQ(f.Txt_mapp_Dator->isEnabled(), m.dator) << m.mode;
        EXPECT_EQ(f.Txt_mapp_speldator->isEnabled(), m.speldator) << m.mode;
        EXPECT_EQ(f.Knapp_prova[0]->isVisible(), m.prova0) << m.mode;
        EXPECT_EQ(f.Label_svar[0]->isVisible(), m.prova0) << m.mode;
        EXPECT_EQ(f.Knapp_prova[1]->isVisible(), m.prova1) << m.mode;
        EXPECT_EQ(f.Label_svar[1]->isVisible(), m.prova1) << m.mode;
        // Each dialog is closed before the next opening.
        visa.Stäng_Show_Inst();
    }
    // Choosing another option adapts the frame at once; the boxes keep their texts.
    visa.Mode = "0";
    Show_Inst& f = öppna();
    f.show();
    f.Txt_mapp_Dator->setText("X");
    f.Option_mode[2]->click();
    EXPECT_TRUE(f.Txt_mapp_speldator->isEnabled());
    EXPECT_TRUE(f.Knapp_prova[1]->isVisible());
    EXPECT_EQ(text(f.Txt_mapp_Dator), "X");
    EXPECT_NE(f.Txt_mapp_Dator->toolTip().indexOf(q("Valt 'Slave'")), -1);
    // Choosing an option changes only the dialog; the main window's Mode member stays "0".
    EXPECT_EQ(visa.Mode, "0");
}

TEST_F(Inställningar, AutomaticPortSearchDisablesThePortBox) {
    // With automatic search on at load, the port box starts disabled. Each click on the check box
    // toggles it, and the port text stays "1".
    visa.Fjärr_Auto = 1;
    Show_Inst& f = öppna();
    EXPECT_FALSE(f.Fjärr_Port->isEnabled());
    f.Check_Fjärr_Auto->click();
    EXPECT_TRUE(f.Fjärr_Port->isEnabled());
    f.Check_Fjärr_Auto->click();
    EXPECT_FALSE(f.Fjärr_Port->isEnabled());
    EXPECT_EQ(text(f.Fjärr_Port), "1");
}

TEST_F(Inställningar, AKeyReleasedInTheListFillsWidthAndHeight) {
    Show_Inst& f = öppna();
    f.show();
    // On a key release the handler copies the current entry's width and height into the boxes,
    // whichever key it was.
    f.Combo_Screen->setCurrentIndex(16);
    släpp_tangent(f.Combo_Screen->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(text(f.Text_Bredd), "1920");
    EXPECT_EQ(text(f.Text_Höjd), "1080");
    f.Combo_Screen->setCurrentIndex(3);
    släpp_tangent(f.Combo_Screen->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(text(f.Text_Bredd), "1152");
    EXPECT_EQ(text(f.Text_Höjd), "772");
    // With the manual size chosen a key in the list changes nothing.
    f.Option_Size[1]->click();
    EXPECT_FALSE(f.Combo_Screen->isEnabled());
    EXPECT_TRUE(f.Text_Bredd->isEnabled());
    f.Combo_Screen->setCurrentIndex(0);
    // The handler is called directly because a disabled list receives no key events. With the
    // manual option chosen, it leaves the boxes as they were.
    f.Combo_Screen_KeyUp(40, 0);
    EXPECT_EQ(text(f.Text_Bredd), "1152");
}

// ---- Colours ----------------------------------------------------------------------------------

TEST_F(Inställningar, APickedColourShowsAtOnceAndACancelChangesNothing) {
    // The main window gets a ticker label, so the picked info colours have a target there.
    visa.Label_Info = new QLabel(&visa);
    Show_Inst& f = öppna();
    std::vector<QColor> starter;
    std::optional<QColor> svar;
    // Each picker call records its start colour and returns svar; an empty optional stands for a
    // cancel.
    f.Färgväljare = [&](const QColor& start) {
        starter.push_back(start);
        return svar;
    };
    const QColor ram_före = bakgrund(visa.Frame[3]);
    f.Label_Färg_Click(2);  // cancelled
    EXPECT_EQ(bakgrund(visa.Frame[3]), ram_före);
    EXPECT_EQ(bakgrund(f.Label_Färg[2]), QColor(0, 0, 128));
    EXPECT_EQ(data.Felräknare, 0);

    svar = QColor(200, 10, 20);
    f.Label_Färg_Click(0);  // the text colour of the info text
    svar = QColor(0, 255, 0);
    f.Label_Färg_Click(2);  // the picture page
    EXPECT_EQ(bakgrund(visa.Frame[3]), QColor(0, 255, 0));
    EXPECT_EQ(bakgrund(f.Label_Färg[2]), QColor(0, 255, 0));
    // Picking with label 0 colours the info text box and label 1, the label that shows both info
    // colours.
    EXPECT_EQ(textfärg(f.Text_Info), QColor(200, 10, 20));
    EXPECT_EQ(textfärg(f.Label_Färg[1]), QColor(200, 10, 20));
    // The ticker takes the info text's colours, whichever label was used.
    EXPECT_EQ(textfärg(visa.Label_Info), QColor(200, 10, 20));
    EXPECT_EQ(bakgrund(visa.Label_Info), QColor(255, 255, 255));
    // The picker starts black, then from the colour picked last.
    ASSERT_EQ(starter.size(), 3u);
    EXPECT_EQ(starter[0], QColor(Qt::black));
    EXPECT_EQ(starter[2], QColor(200, 10, 20));

    // Closed without saving: the colours stay on the screen, the members as they were.
    f.Knapp_Avsluta->click();
    EXPECT_EQ(bakgrund(visa.Frame[3]), QColor(0, 255, 0));
    // Closing without saving leaves the members as they were, while the screen keeps the picked
    // colour.
    EXPECT_EQ(visa.FrameBild, "&H800000");
    EXPECT_EQ(visa.Infotext_Forecolor, "&H000000");
}

// ---- Close ----------------------------------------------------------------------------------

TEST_F(Inställningar, EveryWayOfClosingLeavesTheSameState) {
    // Turns the log on, so the start and end lines can be checked after the loop.
    data.Loggflagga = "1";
    // The three ways are the close button, closing the window itself, and the main window's close
    // function.
    for (int sätt = 0; sätt < 3; ++sätt) {
        Show_Inst& f = öppna();
        visa.Knapp[0]->setText(q("Inst Retur"));
        // The QPointer becomes null once the dialog is deleted. Flushing the posted DeferredDelete
        // events lets a pending deleteLater run first.
        QPointer<Show_Inst> kvar(&f);
        if (sätt == 0) f.Knapp_Avsluta->click();
        else if (sätt == 1) f.close();
        else visa.Stäng_Show_Inst();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(kvar) << sätt;  // unloaded
        EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);
        EXPECT_EQ(visa.Visa_Inst, 0);
        EXPECT_TRUE(visa.isEnabled());
        EXPECT_TRUE(visa.Knapp[0]->isEnabled());
        EXPECT_EQ(visa.Knapp[0]->text(), q("Inställningar"));
        EXPECT_EQ(data.Formdjup, 0);
    }
    const std::string l = logg(dir, host);
    // The form depth reads 1 at the load and 0 at the unload, matching Formdjup back at 0.
    EXPECT_NE(l.find(" >>>>> START FORM  1 >>>>> Ombrasko_Show_inst:Form_Load"), std::string::npos) << l;
    EXPECT_NE(l.find(" <<<<< END FORM    0 <<<<< Ombrasko_Show_Inst:Form_UnLoad"), std::string::npos) << l;
    // Once per closing, whatever closed it.
    std::size_t n = 0;
    // Each search resumes one character after the last hit, so every occurrence is counted once.
    for (std::size_t p = l.find("Form_UnLoad"); p != std::string::npos; p = l.find("Form_UnLoad", p + 1)) ++n;
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Inställningar, TheStartUpBoxAndButtonZeroOpenAndCloseTheDialog) {
    visa.Knapp_uppstart->click();
    Show_Inst* f = visa.Inst_tillstånd.fönster;
    ASSERT_NE(f, nullptr);
    // While the dialog is open the main window is disabled and the dialog itself stays enabled.
    EXPECT_FALSE(visa.isEnabled());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(visa.Visa_Inst, 1);
    EXPECT_EQ(visa.Knapp[0]->text(), q("Inst Retur"));
    // A second opening while it is open shows the same dialog.
    visa.Öppna_Show_Inst();
    EXPECT_EQ(visa.Inst_tillstånd.fönster, f);
    // Button 0 again (the remote panel's twin while the main window is disabled).
    visa.Knapp_Click(0);
    EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_EQ(visa.Visa_Inst, 0);
    EXPECT_EQ(visa.Knapp[0]->text(), q("Inställningar"));
}

// ---- Folder test ----------------------------------------------------------------------------

TEST_F(Inställningar, FolderTestsListTheTypedFolderAndCountAcrossOpenings) {
    // Mode "2" makes both test buttons usable.
    visa.Mode = "2";
    std::vector<std::string> listat;
    std::vector<QString> under_listning;
    Show_Inst* f = &öppna();
    // Builds a lister that returns svar and records the path and both answer labels during the
    // listing. f is captured by reference, so the lister follows the reopened dialog.
    auto lista = [&](platform::Mapplistning svar) {
        return [&, svar](const std::string& väg) {
            listat.push_back(väg);
            under_listning.push_back(f->Label_svar[0]->text() + "|" + f->Label_svar[1]->text());
            return svar;
        };
    };
    // A listing with an entry and code 0 gives "Ok", an empty listing gives "Fel", and the count
    // is shared by both buttons.
    f->Mapplistare = lista({".", 0});
    f->Txt_mapp_Dator->setText("MASTER");
    f->Knapp_prova[0]->click();
    EXPECT_EQ(f->Label_svar[0]->text(), q("Ok 1"));
    f->Txt_mapp_speldator->setText("c:");
    f->Mapplistare = lista({"", 0});
    f->Knapp_prova_Click(1);
    EXPECT_EQ(f->Label_svar[1]->text(), q("Fel 2"));
    ASSERT_EQ(listat.size(), 2u);
    // The computer name becomes a share path, \\MASTER\ombrasko\. A player folder with a colon is
    // used as a drive (c:\...\redovisning\); one without a colon becomes a share (\\KASSA\...), as
    // shown below.
    EXPECT_EQ(listat[0], "\\\\MASTER\\ombrasko\\");
    EXPECT_EQ(listat[1], "c:\\ombrasko\\redovisning\\");
    // During the listing the pressed button's label reads "Vänta!" while the other still reads
    // "Svar".
    EXPECT_EQ(under_listning[0], q("Vänta!|Svar"));
    // Each test made one wait call of 50 on the host, and events were pumped at least once per
    // test.
    EXPECT_EQ(host.väntat, (std::vector<int>{50, 50}));
    EXPECT_GE(host.händelsepumpningar, 2);

    // The next opening starts from "Svar" and goes on counting.
    visa.Stäng_Show_Inst();
    f = &öppna();
    EXPECT_EQ(f->Label_svar[0]->text(), q("Svar"));
    f->Mapplistare = lista({{}, platform::Fel_filnummer});  // the computer does not answer
    f->Txt_mapp_speldator->setText("KASSA");
    f->Knapp_prova_Click(1);
    EXPECT_EQ(f->Label_svar[1]->text(), q("Fel 3"));
    EXPECT_EQ(listat.back(), "\\\\KASSA\\ombrasko\\redovisning\\");
    // The error file number gives "Fel" and a report with code 52 under the button's name.
    EXPECT_NE(rapporter().find("Ombrasko_Show_Inst:Knapp_prova_Click -  52 - Bad file name or number"),
              std::string::npos);
    // The count lives in the main window's Inst_tillstånd, so it survives closing the dialog: 3
    // tests in all.
    EXPECT_EQ(visa.Inst_tillstånd.Antal_försök, 3);
}

TEST_F(Inställningar, ANameThatIsNoComputerNameIsNeverListed) {
    visa.Mode = "1";
    Show_Inst& f = öppna();
    int listningar = 0;
    f.Mapplistare = [&](const std::string&) {
        ++listningar;
        return platform::Mapplistning{".", 0};
    };
    // A name with dots and backslashes is refused before any listing, with "Fel 1" and one report.
    f.Txt_mapp_Dator->setText("..\\..\\Windows");
    f.Knapp_prova_Click(0);
    EXPECT_EQ(f.Label_svar[0]->text(), q("Fel 1"));
    EXPECT_EQ(data.Felräknare, 1);
    f.Txt_mapp_Dator->setText("");  // an empty box lists nothing and is no fault
    f.Knapp_prova_Click(0);
    EXPECT_EQ(f.Label_svar[0]->text(), q("Fel 2"));
    EXPECT_EQ(data.Felräknare, 1);
    // Neither refused name reached the lister.
    EXPECT_EQ(listningar, 0);
    // Names that work are listed as typed: Swedish letters, blanks, a share
    // with a trailing backslash.
    for (const char* namn : {"KÅSSA", "KLUBB DATOR", "KASSA\\c\\"}) {
        f.Txt_mapp_Dator->setText(q(namn));
        f.Knapp_prova_Click(0);
        EXPECT_TRUE(f.Label_svar[0]->text().startsWith(q("Ok "))) << namn;
    }
    EXPECT_EQ(listningar, 3);
    EXPECT_EQ(data.Felräknare, 1);
}

TEST_F(Inställningar, AFolderThatDoesNotAnswerGivesFelWithinTheBound) {
    visa.Mode = "1";
    // Creates the share's folder in the temporary directory, for the default lister to find.
    dir.write("network/MASTER/ombrasko/x.txt", "");
    Show_Inst& f = öppna();
    f.Txt_mapp_Dator->setText("MASTER");
    f.Knapp_prova_Click(0);  // the real listing of the mapped share
    EXPECT_EQ(f.Label_svar[0]->text(), q("Ok 1"));

    // The lister spins until released. Holding the flag through a shared pointer keeps it valid
    // while the listing is still running after the click has returned.
    auto släppt = std::make_shared<std::atomic<bool>>(false);
    f.Mapplistare = [släppt](const std::string&) {
        while (!*släppt) std::this_thread::yield();
        return platform::Mapplistning{".", 0};
    };
    // With a bound of 0 the click gives up at once, and the test counts as a "Fel".
    f.Provgräns_ms = 0;
    f.Knapp_prova_Click(0);
    *släppt = true;
    EXPECT_EQ(f.Label_svar[0]->text(), q("Fel 2"));
    EXPECT_EQ(visa.Inst_tillstånd.Antal_försök, 2);
}

TEST_F(Inställningar, TheCountStopsAtItsLimit) {
    visa.Mode = "1";
    // At the int16 limit a further test cannot count up. The label keeps 32767 and an Overflow
    // report is raised.
    visa.Inst_tillstånd.Antal_försök = 32767;
    Show_Inst& f = öppna();
    f.Mapplistare = [](const std::string&) { return platform::Mapplistning{".", 0}; };
    f.Txt_mapp_Dator->setText("MASTER");
    f.Knapp_prova_Click(0);
    EXPECT_EQ(f.Label_svar[0]->text(), q("Ok 32767"));
    EXPECT_NE(rapporter().find("Knapp_prova_Click -  6 - Overflow"), std::string::npos);
}

}  // namespace
