// The settings dialog's save: the question, the checks before anything changes,
// the file written whole, the members after a save, a save that cannot write.
#include <QAbstractItemView>
#include <QKeyEvent>

#include <filesystem>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "settings/Show_Ljud.h"
#include "settings/own_settings_file.h"
#include "settings/settings_fixture.h"

using platform::Svar;
using platform::w;

namespace {

// The file's line of a key, without its end; empty when there is none.
std::string rad(const std::string& fil, const std::string& nyckel) {
    const std::string början = "[" + nyckel + "]";
    for (std::size_t p = 0; p < fil.size();) {
        const std::size_t slut = fil.find("\r\n", p);
        const std::string r = fil.substr(p, slut - p);
        if (r.rfind(början, 0) == 0) return r.substr(början.size());
        if (slut == std::string::npos) break;
        p = slut + 2;
    }
    return {};
}

class Spara : public Inställningar {
protected:
    // Presses "Spara" and answers the question.
    void spara(Show_Inst& f, Svar svar = Svar::Ja) {
        host.svar.push_back(svar);
        f.Knapp_spara->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Spara, TheDefaultsSavedUnchangedGiveTheFileOfTheMembers) {
    Show_Inst& f = öppna();
    spara(f);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, w("Spara ändrade värden!"));
    EXPECT_EQ(host.boxar[0].text, w("     Vill Du spara ändrade värden?"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Ingen);
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::JaNej);

    const std::string fil = this->fil();
    EXPECT_EQ(rad(fil, "infocolor"), "0");
    EXPECT_EQ(rad(fil, "infoback"), "16777215");
    EXPECT_EQ(rad(fil, "framebild"), "8388608");
    EXPECT_EQ(rad(fil, "reklam_own"), "0");
    EXPECT_EQ(rad(fil, "size"), "0");
    EXPECT_EQ(rad(fil, "width"), "800");
    EXPECT_EQ(rad(fil, "height"), "600");
    EXPECT_EQ(rad(fil, "mode"), "0");
    EXPECT_EQ(rad(fil, "spelmapp"), "SPELDATOR\\c");
    // The file holds exactly the members as the save left them.
    EXPECT_EQ(fil, inställningsfilens_innehåll(visa, datainställningar(data)));
    EXPECT_EQ(visa.FrameBild, "8388608");
    EXPECT_FALSE(visa.Omstart);
    EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);  // closed
    EXPECT_EQ(visa.Knapp[0]->text(), q("Inställningar"));
    EXPECT_EQ(data.Felräknare, 0);

    // A second save without changes writes the same file.
    spara(öppna());
    EXPECT_EQ(this->fil(), fil);
}

TEST_F(Spara, ComputerNamesThatWorkAreSavedAsTyped) {
    // Names of older files: Swedish letters, blanks, a share with a trailing
    // backslash. They are saved unchanged and the dialog closes.
    Show_Inst& f = öppna();
    f.Option_mode[2]->click();
    f.Txt_mapp_Dator->setText(q("KÅSSA DATOR"));
    f.Txt_mapp_speldator->setText(q("KASSA\\c\\"));
    spara(f);
    ASSERT_EQ(host.boxar.size(), 1u);  // the question only
    EXPECT_EQ(visa.Mode, "2");
    EXPECT_EQ(visa.Mapp_Dator, w("KÅSSA DATOR"));
    EXPECT_EQ(visa.Mapp_Speldator, "KASSA\\c\\");
    EXPECT_EQ(rad(fil(), "mapp"), w("KÅSSA DATOR"));
    EXPECT_EQ(rad(fil(), "spelmapp"), "KASSA\\c\\");
    EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Spara, AnswerNoChangesNothing) {
    Show_Inst& f = öppna();
    f.Txt_Tid_rond->setText("300");
    spara(f, Svar::Nej);
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_FALSE(fil_finns());
    EXPECT_EQ(visa.Inst_tillstånd.fönster, &f);
}

// A change typed into the dialog, then one of the faults that stop the save.
struct Stoppfall {
    const char* namn;
    std::function<void(Show_Inst&)> fel;
    const char* rubrik;
};

void PrintTo(const Stoppfall& f, std::ostream* os) { *os << f.namn << " (stops: \"" << f.rubrik << "\")"; }

class SparaStoppas : public Spara, public ::testing::WithParamInterface<Stoppfall> {};

TEST_P(SparaStoppas, NothingIsCopiedNorWrittenAndTheDialogStaysOpen) {
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[rond]450\r\n");
    visa.Mode = "1";
    visa.Mapp_Dator = "MASTER";
    Show_Inst& f = öppna();
    f.Txt_Tid_rond->setText("300");
    f.Check_logg->setCheckState(Qt::Unchecked);
    f.Option_mode[2]->click();
    f.Txt_mapp_speldator->setText("C:");
    GetParam().fel(f);
    spara(f);
    ASSERT_EQ(host.boxar.size(), 2u);
    EXPECT_EQ(host.boxar[1].rubrik, w(GetParam().rubrik));
    EXPECT_EQ(host.boxar[1].ikon, platform::Ikon::Fel);
    EXPECT_EQ(host.boxar[1].knappar, platform::Knappar::Ok);
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_EQ(visa.Mode, "1");
    EXPECT_EQ(visa.Mode_Innan, "0");
    EXPECT_EQ(data.Loggflagga, "0");
    EXPECT_EQ(visa.Size_screen, "0");
    EXPECT_EQ(visa.Size_Width, "800");
    EXPECT_FALSE(visa.Omstart);
    EXPECT_EQ(fil(), "[rond]450\r\n");
    EXPECT_EQ(visa.Inst_tillstånd.fönster, &f);
    EXPECT_EQ(data.Felräknare, 0);
    // Mended, the same dialog saves.
    f.Check_Reklam->setCheckState(Qt::Unchecked);
    f.Option_Size[0]->click();
    f.Txt_mapp_Dator->setText("MASTER");
    spara(f);
    EXPECT_EQ(visa.Tid_rond, 300);
    EXPECT_EQ(visa.Mode, "2");
    EXPECT_EQ(rad(fil(), "rond"), "300");
}

INSTANTIATE_TEST_SUITE_P(
    Fall, SparaStoppas,
    ::testing::Values(
        Stoppfall{"PictureTime",
                  [](Show_Inst& f) {
                      f.Check_Reklam->setCheckState(Qt::Checked);
                      f.Text_Reklam->setText("51");
                  },
                  "Ombrasko - Fel värde på rekalm tid"},
        Stoppfall{"ManualSizeZero",
                  [](Show_Inst& f) {
                      f.Option_Size[1]->click();
                      f.Text_Bredd->setText("0");
                  },
                  "Ombrasko - Ange bredd och höjd"},
        Stoppfall{"ComputerNameWithAPath", [](Show_Inst& f) { f.Txt_mapp_Dator->setText("MASTER\\c\\..\\..\\x"); },
                  "Ombrasko - Fel datornamn"}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Spara, AFileThatCannotBeWrittenChangesNothingAndSaysSoOnce) {
    const std::string gammal = "[rond]500\r\n[size]3\r\n";
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", gammal);
    data.Loggflagga = "0";
    for (int sätt = 0; sätt < 3; ++sätt) {
        host.boxar.clear();
        const double före = data.Felräknare;
        Show_Inst& f = öppna();
        std::filesystem::path ivägen;
        if (sätt == 0) {
            // The new file is written, then its rename into place fails.
            platform::sätt_felinjektion([](platform::Filoperation op, std::string_view) {
                return op == platform::Filoperation::Byt_namn ? int(platform::Fel_enhet) : 0;
            });
        } else if (sätt == 1) {
            // The file itself is write-protected, while its folder may be written.
            platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
                const bool filen = sökväg == "C:\\ombrasko\\show\\Ombrasko_Show_inst.txt";
                return op == platform::Filoperation::Skriv && filen ? int(platform::Fel_behörighet) : 0;
            });
        } else {
            // A folder where the new file is to be written first.
            ivägen = dir.path() / "ombrasko/show/Ombrasko_Show_inst.txt.ny";
            std::filesystem::create_directories(ivägen);
        }
        f.Txt_Tid_rond->setText("300");
        f.Option_Size[1]->click();
        f.Text_Bredd->setText("1280");
        f.Text_Höjd->setText("720");
        spara(f);
        EXPECT_EQ(fil(), gammal);
        EXPECT_EQ(visa.Tid_rond, 450);
        EXPECT_EQ(visa.Size_screen, "0");
        EXPECT_FALSE(visa.Omstart);
        EXPECT_EQ(visa.Inst_tillstånd.fönster, &f);  // still open
        EXPECT_EQ(data.Felräknare - före, 1);
        ASSERT_EQ(host.boxar.size(), 2u);
        EXPECT_EQ(host.boxar[1].rubrik, w("Ombrasko - Inställningar ej sparade"));
        EXPECT_NE(host.boxar[1].text.find("C:\\ombrasko\\show\\Ombrasko_Show_inst.txt"), std::string::npos);
        platform::sätt_felinjektion({});
        if (ivägen.empty()) {
            EXPECT_FALSE(dir.exists("ombrasko/show/Ombrasko_Show_inst.txt.ny"));
        }
        visa.Stäng_Show_Inst();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ivägen.empty()) std::filesystem::remove(ivägen);
    }
    EXPECT_NE(rapporter().find("Ombrasko_Show_Inst:Knapp_spara_Click -  57 - Device I/O error"), std::string::npos);
    EXPECT_NE(rapporter().find("Ombrasko_Show_Inst:Knapp_spara_Click -  70 - Permission denied"), std::string::npos);

    // A show folder that is missing.
    visa.Show_Mapp = "C:\\saknas\\show";
    host.boxar.clear();
    Show_Inst& f = öppna();
    f.Txt_Tid_rond->setText("300");
    spara(f);
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_FALSE(dir.exists("saknas"));
    // (The error reporter cannot write into the missing folder either, and says so.)
    ASSERT_FALSE(host.boxar.empty());
    EXPECT_EQ(host.boxar.back().rubrik, w("Ombrasko - Inställningar ej sparade"));
}

TEST_F(Spara, AManualSizeOtherThanTheStoredOneRestarts) {
    Show_Inst& f = öppna();
    f.Option_Size[1]->click();
    f.Text_Bredd->setText(" 1280");
    f.Text_Höjd->setText("720");
    spara(f);
    EXPECT_TRUE(visa.Omstart);
    EXPECT_EQ(visa.Size_screen, "24");
    EXPECT_EQ(visa.Size_Width, "1280");
    const std::string fil = this->fil();
    EXPECT_EQ(rad(fil, "size"), "24");
    EXPECT_EQ(rad(fil, "width"), "1280");
    EXPECT_EQ(rad(fil, "height"), "720");
}

// A key as the keyboard gives it: pressed and released at the widget that has
// the focus, which is the open list while the resolution list is open.
struct Tangent {
    int kod;
    Qt::KeyboardModifiers skift = Qt::NoModifier;
};

QWidget* fokus(QWidget& fönster) {
    if (QWidget* p = QApplication::activePopupWidget()) return p->focusWidget() ? p->focusWidget() : p;
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == &fönster ? w : fönster.focusWidget();
}

void tryck(QWidget& fönster, const Tangent& t) {
    const QString tecken = t.skift == Qt::NoModifier && t.kod >= 0x20 && t.kod < 0x7f
                               ? QString(QChar(t.kod)).toLower()
                               : QString();
    for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* mål = fokus(fönster);
        ASSERT_NE(mål, nullptr);
        QKeyEvent e(typ, t.kod, t.skift, tecken);
        QApplication::sendEvent(mål, &e);
    }
}

// Keys at the resolution list, the boxes that follow them, and the save. From
// the list's prompt over a typed size (stored with no entry chosen), a text
// that holds no width and height leaves the stored size in the boxes, so an
// unchanged save keeps it and restarts nothing; a text with a size still
// fills them.
struct Listfall {
    const char* namn;
    std::vector<Tangent> tangenter;
    const char* listtext;
    const char* bredd;
    const char* höjd;
    const char* size;  // the file's line [size]
    bool omstart = true;
    // Stored 1024 x 768 typed, the list on its prompt; "Välj fast bredd-höjd"
    // clicked and Tab pressed into the list before the keys. Otherwise 800 x
    // 600, the first entry, with the focus in the list.
    bool på_prompten = false;
};

void PrintTo(const Listfall& f, std::ostream* os) { *os << f.namn; }

class Listtangenter : public Spara, public ::testing::WithParamInterface<Listfall> {};

TEST_P(Listtangenter, TheBoxesFollowATextWithASizeAndTheSaveKeepsIt) {
    const Listfall& fall = GetParam();
    if (fall.på_prompten) {
        dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[size]-1\r\n[width]1024\r\n[height]768\r\n");
        visa.Omstartsräknare = 1;
        visa.Timer3_Timer();
        ASSERT_EQ(visa.Size_screen, "-1");
    }
    Show_Inst& f = öppna();
    f.show();
    f.activateWindow();
    if (fall.på_prompten) {
        // The last Tab is released in the list.
        f.Option_Size[0]->click();
        f.Option_Size[0]->setFocus();
        for (int i = 0; i < 5 && fokus(f) != f.Combo_Screen; ++i) tryck(f, {Qt::Key_Tab});
    } else {
        f.Combo_Screen->setFocus();
    }
    ASSERT_EQ(fokus(f), f.Combo_Screen);
    for (const Tangent& t : fall.tangenter) tryck(f, t);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(f.Combo_Screen->currentText(), q(fall.listtext));
    EXPECT_EQ(text(f.Text_Bredd), fall.bredd);
    EXPECT_EQ(text(f.Text_Höjd), fall.höjd);
    spara(f);
    EXPECT_EQ(visa.Omstart, fall.omstart);
    EXPECT_EQ(visa.Size_screen, fall.size);
    EXPECT_EQ(visa.Size_Width, fall.bredd);
    EXPECT_EQ(visa.Size_Height, fall.höjd);
    EXPECT_EQ(rad(fil(), "size"), fall.size);
    EXPECT_EQ(rad(fil(), "width"), fall.bredd);
    EXPECT_EQ(rad(fil(), "height"), fall.höjd);
    EXPECT_EQ(data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Listtangenter,
    ::testing::Values(
        Listfall{"DownTwice", {{Qt::Key_Down}, {Qt::Key_Down}}, "3: 1024 x 768", "1024", "768", "2"},
        Listfall{"DownAndUp", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}}, "3: 1024 x 768",
                 "1024", "768", "2"},
        Listfall{"Typed",
                 {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_1}, {Qt::Key_0}, {Qt::Key_2}, {Qt::Key_4}, {Qt::Key_X},
                  {Qt::Key_7}, {Qt::Key_6}, {Qt::Key_8}},
                 "1024x768", "1024", "768", "-1"},
        Listfall{"ChosenInTheOpenList", {{Qt::Key_F4}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
                 "3: 1024 x 768", "1024", "768", "2"},
        Listfall{"TabIntoThePrompt", {}, " Välj skärmupplösning", "1024", "768", "-1", false, true},
        Listfall{"ShiftReleasedOnThePrompt", {{Qt::Key_Shift, Qt::ShiftModifier}}, " Välj skärmupplösning", "1024",
                 "768", "-1", false, true},
        Listfall{"ANumberAloneOverThePrompt",
                 {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_8}, {Qt::Key_0}},
                 "1280", "1024", "768", "-1", false, true},
        Listfall{"ASizeTypedOverThePrompt",
                 {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_8}, {Qt::Key_0},
                  {Qt::Key_X}, {Qt::Key_7}, {Qt::Key_2}, {Qt::Key_0}},
                 "1280x720", "1280", "720", "-1", true, true}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Inställningar, AKeyReleasedInTheOpenListFillsTheBoxesFromTheList) {
    visa.Size_Width = "1024";
    visa.Size_Height = "768";
    Show_Inst& f = öppna();  // the list on "1: 800 x 600"
    f.show();
    f.activateWindow();
    f.Combo_Screen->setFocus();
    EXPECT_EQ(text(f.Text_Bredd), "1024");
    tryck(f, {Qt::Key_F4});  // the list opens as the key goes down; it comes up in the open list
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(fokus(f), f.Combo_Screen->view());
    EXPECT_EQ(text(f.Text_Bredd), "800");
    EXPECT_EQ(text(f.Text_Höjd), "600");
    tryck(f, {Qt::Key_Escape});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Spara, AListEntryChosenWithTheMouseSavesItsSizeWithoutARestart) {
    Show_Inst& f = öppna();
    f.Combo_Screen->setCurrentIndex(23);
    spara(f);
    EXPECT_FALSE(visa.Omstart);
    EXPECT_EQ(rad(fil(), "size"), "23");
    EXPECT_EQ(rad(fil(), "width"), "4096");
    EXPECT_EQ(rad(fil(), "height"), "2160");
}

// A size typed into the list is stored with no entry chosen; the dialog opens
// on the list's prompt with the stored size in the boxes, and a save that
// changes nothing keeps that size and restarts nothing.
TEST_F(Spara, AnUnchangedSaveKeepsATypedSize) {
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[size]-1\r\n[width]1024\r\n[height]768\r\n");
    auto starta = [&] {
        visa.Omstartsräknare = 1;
        visa.Timer3_Timer();
    };
    starta();
    ASSERT_EQ(visa.Size_screen, "-1");
    Show_Inst& f = öppna();
    EXPECT_EQ(f.Combo_Screen->currentText(), q(" Välj skärmupplösning"));
    EXPECT_TRUE(f.Option_Size[0]->isChecked());
    EXPECT_EQ(text(f.Text_Bredd), "1024");
    EXPECT_EQ(text(f.Text_Höjd), "768");
    spara(f);
    EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);  // saved and closed
    EXPECT_FALSE(visa.Omstart);
    const std::string fil = this->fil();
    EXPECT_EQ(fil, inställningsfilens_innehåll(visa, datainställningar(data)));
    EXPECT_EQ(rad(fil, "size"), "-1");
    EXPECT_EQ(rad(fil, "width"), "1024");
    EXPECT_EQ(rad(fil, "height"), "768");
    starta();
    EXPECT_EQ(visa.Size_Width, "1024");
    EXPECT_EQ(visa.Size_Height, "768");
}

TEST_F(Spara, ChangingOnlyTheModeKeepsTheFormerModeAndNeedsNoRestart) {
    Show_Inst& f = öppna();
    f.Option_mode[1]->click();
    f.Txt_mapp_Dator->setText("MASTER");
    spara(f);
    EXPECT_EQ(visa.Mode, "1");
    EXPECT_EQ(visa.Mode_Innan, "0");
    EXPECT_EQ(visa.Mapp_Dator, "MASTER");
    EXPECT_FALSE(visa.Omstart);
    EXPECT_EQ(rad(fil(), "mode"), "1");
    EXPECT_EQ(rad(fil(), "mapp"), "MASTER");
}

TEST_F(Spara, TheLogBoxDecidesTheLogFlagWhateverSetItMeanwhile) {
    data.Loggflagga = "1";
    Show_Inst& f = öppna();
    f.Check_logg->setCheckState(Qt::Unchecked);
    f.Knapp_Ljud_Click();
    ASSERT_TRUE(f.Underfönster);
    f.Underfönster->close();  // its close sets the flag to "1"
    EXPECT_EQ(data.Loggflagga, "1");
    EXPECT_TRUE(f.isEnabled());
    spara(f);
    EXPECT_EQ(data.Loggflagga, "0");
    EXPECT_EQ(rad(fil(), "loggreport"), "0");
}

TEST_F(Spara, ABadNumberIsReportedAndTheSettingKeepsItsValue) {
    Show_Inst& f = öppna();
    f.Check_Reklamstart->setCheckState(Qt::Checked);
    f.Text_ReklamVisa->setText("12a");
    f.Txt_Tid_byte->setText("40000");
    f.Txt_Tid_paus->setText("3.5");
    spara(f);
    EXPECT_EQ(visa.ReklamVisa, 50);
    EXPECT_EQ(visa.Tid_byte, 60);
    EXPECT_EQ(visa.Tid_paus, 4);
    EXPECT_EQ(visa.ReklamStart, 1);
    EXPECT_EQ(rad(fil(), "reklamvisa"), "50");
    EXPECT_EQ(rad(fil(), "byte"), "60");
    EXPECT_EQ(data.Felräknare, 2);
}

TEST_F(Spara, WhatTheSaveWroteIsReadBackAtTheNextStart) {
    Show_Inst& f = öppna();
    f.Text_Info->setText(q("  Nästa tävling på fredag  "));
    f.Check_Auto_Namn->setCheckState(Qt::Checked);
    f.Option_ReklamEgen[0]->click();
    f.Txt_Pausrond->setText("5");
    spara(f);
    Data d2;
    d2.Show_Mapp = data.Show_Mapp;
    d2.Grund_Mapp = data.Grund_Mapp;
    Visningsinställningar s2;
    sätt_grundvärden(s2, d2);
    std::vector<std::string> rader;
    ASSERT_EQ(platform::läs_rader(inställningsfilens_sökväg(data.Show_Mapp), rader), 0);
    EXPECT_EQ(rader.size(), 63u);
    läs_egna_inställningar(rader, s2, d2, "Test");
    EXPECT_EQ(s2.Infotext, w("Nästa tävling på fredag"));
    EXPECT_EQ(s2.Auto_Namn, 1);
    EXPECT_EQ(s2.Reklam_Egen, 1);
    EXPECT_EQ(s2.Paus_rond, 5);
    EXPECT_EQ(färgtal(s2.Infotext_Backcolor), 0xFFFFFF);
    EXPECT_EQ(d2.Felräknare, 0);
}

}  // namespace
