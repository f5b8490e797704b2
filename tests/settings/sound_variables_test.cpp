// The sound dialog and the variables view opened from the settings dialog.
#include "platform/sound.h"
#include "settings/Show_Ljud.h"
#include "settings/Show_variabler.h"
#include "settings/settings_fixture.h"

using platform::w;

namespace {

// Records the sounds played; a sound may run a test's action while it plays.
class Ljudspelare : public platform::Ljudutgång {
public:
    // Paths in the order spela_wav was entered; a call made from inside medan is recorded after
    // the call it runs within.
    std::vector<std::string> spelat;
    // Moved out before it runs, so it runs at most once and a nested spela_wav finds it empty.
    std::function<void()> medan;
    // samtidigt is the depth of spela_wav calls running now, and mest_samtidigt keeps its highest
    // value; that value stays 1 when no sound starts inside another.
    int samtidigt = 0, mest_samtidigt = 0;
    platform::Uppspelning spela_wav(std::string_view sökväg) override {
        ++samtidigt;
        mest_samtidigt = std::max(mest_samtidigt, samtidigt);
        spelat.emplace_back(sökväg);
        if (medan) {
            auto f = std::move(medan);
            f();
        }
        --samtidigt;
        return platform::Uppspelning::Spelad;
    }
};

class Ljud : public Inställningar {
protected:
    // Reuses the settings dialog when one is open and otherwise opens it, then clicks Ljud and
    // expects the sub-window to be a Show_Ljud.
    Show_Ljud& öppna_ljud() {
        inst = visa.Inst_tillstånd.fönster ? visa.Inst_tillstånd.fönster : &öppna();
        inst->Knapp_Ljud->click();
        auto* l = dynamic_cast<Show_Ljud*>(inst->Underfönster.data());
        EXPECT_NE(l, nullptr);
        return *l;
    }
    // The settings dialog used by the last öppna_ljud; the tests check that it is disabled while
    // the sound dialog is open.
    Show_Inst* inst = nullptr;
};

// One stored Sound_var, the boxes it ticks, and the value written back when the dialog closes
// unchanged.
struct Ljudfall {
    const char* namn;
    const char* sound_var;
    std::array<bool, 4> rutor;  // Check1 .. Check4
    const char* efter;          // Sound_var after closing without a change
    bool påminnelse;
};

void PrintTo(const Ljudfall& f, std::ostream* os) { *os << f.namn << " ([soundvar]" << f.sound_var << ")"; }

class Ljudval : public Ljud, public ::testing::WithParamInterface<Ljudfall> {};

// Check1 follows the last character of Sound_var and Check4 the fourth from the end, and only '1'
// ticks a box. Closing writes the four boxes back in that order. For example, '011101' ticks boxes
// 1, 3 and 4 and becomes '1101'. Any value that this rewriting changes brings the reminder box.
TEST_P(Ljudval, BoxesFromSoundVarAndBackWhenClosed) {
    const auto& f = GetParam();
    visa.Sound_var = f.sound_var;
    Show_Ljud& l = öppna_ljud();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.Check[i]->isChecked(), f.rutor[i]) << i + 1;
    EXPECT_FALSE(inst->isEnabled());
    const std::size_t boxar_före = host.boxar.size();
    l.knapp_avsluta->click();
    EXPECT_EQ(visa.Sound_var, f.efter);
    EXPECT_TRUE(inst->isEnabled());
    ASSERT_EQ(host.boxar.size() - boxar_före, f.påminnelse ? 1u : 0u);
    if (f.påminnelse) {
        EXPECT_EQ(host.boxar.back().rubrik, w("Ombrasko Ljudändringar, glöm ej spara"));
        EXPECT_EQ(host.boxar.back().text, w("            Du har ändrat på något värde,\r\nglöm INTE att spara när "
                                            "Du avslutar 'Inställningar'."));
        EXPECT_EQ(host.boxar.back().ikon, platform::Ikon::Information);
    }
    // The close leaves the log flag at '1'.
    EXPECT_EQ(data.Loggflagga, "1");
}

INSTANTIATE_TEST_SUITE_P(Fall, Ljudval,
                         ::testing::Values(Ljudfall{"Empty", "", {false, false, false, false}, "0000", true},
                                           Ljudfall{"Four", "0101", {true, false, true, false}, "0101", false},
                                           Ljudfall{"Two", "11", {true, true, false, false}, "0011", true},
                                           Ljudfall{"Six", "011101", {true, false, true, true}, "1101", true},
                                           Ljudfall{"OtherCharacters", "1x1?", {false, true, false, true}, "1010",
                                                    true}),
                         [](const auto& i) { return std::string(i.param.namn); });

// Ticking Check2 twice returns to '0101', so no reminder appears; ticking Check4 then sets the
// first character, so '0101' becomes '1101'.
TEST_F(Ljud, TickingAndUntickingAgainGivesNoReminderAndTheCloseBoxActsAsAvsluta) {
    visa.Sound_var = "0101";
    data.Loggflagga = "1";
    Show_Ljud& l = öppna_ljud();
    l.Check[1]->click();
    l.Check[1]->click();
    l.close();
    EXPECT_EQ(visa.Sound_var, "0101");
    EXPECT_EQ(host.boxar.size(), 0u);
    Show_Ljud& l2 = öppna_ljud();
    l2.Check[3]->click();
    l2.close();
    EXPECT_EQ(visa.Sound_var, "1101");
    EXPECT_EQ(host.boxar.size(), 1u);
    // One load and one close line for each opening, the depth back where it was.
    const std::string logg = dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    EXPECT_NE(logg.find(" >>>>> START FORM  2 >>>>> Ombrasko_Show_Ljud:Form_Load"), std::string::npos) << logg;
    EXPECT_NE(logg.find(" <<<<< END FORM    1 <<<<< Ombrasko_Show_Ljud:Form_UnLoad"), std::string::npos) << logg;
    EXPECT_EQ(data.Formdjup, 1);  // the settings dialog is still open
    // The new choice lives in the member until a save writes it.
    EXPECT_FALSE(fil_finns());
    // The queued Ja answers the question that Knapp_spara asks before it writes.
    host.svar.push_back(platform::Svar::Ja);
    inst->Knapp_spara->click();
    EXPECT_NE(fil().find("[soundvar]1101\r\n"), std::string::npos);
}

TEST_F(Ljud, TestButtonsPlayTheirSoundOneAfterTheOther) {
    Ljudspelare spelare;
    visa.Ljudutgång = &spelare;
    // Each sound path is built from Grund_Mapp, then the sound folder, then the file name.
    visa.Grund_Mapp = "C:\\ombrasko_Norr";
    Show_Ljud& l = öppna_ljud();
    data.Loggflagga = "0";
    l.Testknapp[0]->click();
    // A test press sets the log flag to '1'.
    EXPECT_EQ(data.Loggflagga, "1");
    // A second test pressed while the first plays comes after it.
    spelare.medan = [&] { l.Testknapp[1]->click(); };
    // Testknapp[1] is clicked inside medan while Testknapp[3] plays. The recorded order and a
    // depth of 1 show that its sound started only after the first one returned.
    l.Testknapp[3]->click();
    l.Testknapp[2]->click();
    EXPECT_EQ(spelare.spelat, (std::vector<std::string>{
                                  "C:\\ombrasko_Norr\\sound\\keyerror.wav", "C:\\ombrasko_Norr\\sound\\intro_orginal.wav",
                                  "C:\\ombrasko_Norr\\sound\\hazard.wav", "C:\\ombrasko_Norr\\sound\\hockey.wav"}));
    EXPECT_EQ(spelare.mest_samtidigt, 1);
    // Whether or not the row's box is ticked.
    EXPECT_FALSE(l.Check[2]->isChecked());
    // Detaches the local player before it goes out of scope.
    visa.Ljudutgång = nullptr;
}

TEST_F(Ljud, ClosingTheSettingsDialogClosesAnOpenSoundDialogFirst) {
    visa.Sound_var = "0000";
    Show_Ljud& l = öppna_ljud();
    // The QPointer turns null once the sound dialog is deleted, which the deferred-delete flush
    // below lets happen.
    QPointer<Show_Ljud> kvar(&l);
    l.Check[0]->click();
    // Closing the settings dialog first closes the open sound dialog, so its ticked Check1 still
    // reaches Sound_var as '0001'.
    visa.Knapp_Click(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kvar);
    EXPECT_EQ(visa.Sound_var, "0001");
    EXPECT_EQ(visa.Inst_tillstånd.fönster, nullptr);
    EXPECT_TRUE(visa.isEnabled());
}

TEST_F(Inställningar, TheVariablesViewShowsTheValuesAsHeldWhenItOpened) {
    data.tävlingsfil.Registernamn = "obmedlem.txt";
    data.tävlingsfil.Register_Sökväg = "C:\\ombrasko_tvl\\";
    data.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
    data.tävlingsfil.Guidekort = "C:\\ombrasko\\guidekort";
    data.tävlingsfil.Guidekort_biblio = w("C:\\ombrasko\\guidekort\\bibliotek ö");
    visa.Frame_akt = "2";
    visa.Mode = "1";
    visa.Mapp_Dator = " MASTER ";
    data.Loggflagga = "1";
    Show_Inst& f = öppna();
    f.Knapp_variabel->click();
    auto* v = dynamic_cast<Show_variabler*>(f.Underfönster.data());
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(v->windowTitle(), q("Ombrasko-Show Variabler"));
    // Indexes 3 to 5 come from Frame_akt, Mode and Mapp_Dator (blanks kept), and 7 to 11 from the
    // competition file; the other entries are the fixture's folders and the default game-computer
    // folder.
    const char* const väntat[12] = {"C:\\ombrasko\\show",     "C:\\ombrasko\\txt\\", "C:\\ombrasko", "2", "1",
                                    " MASTER ",               "SPELDATOR\\c",        "obmedlem.txt",
                                    "C:\\ombrasko_tvl\\",     "C:\\ombrasko_tvl",    "C:\\ombrasko\\guidekort",
                                    "C:\\ombrasko\\guidekort\\bibliotek ö"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(v->Värde[i]->text(), q(väntat[i])) << i;
    // A snapshot: a later change does not show until the next opening.
    visa.Frame_akt = "1";
    EXPECT_EQ(v->Värde[3]->text(), q("2"));
    data.Loggflagga = "0";
    v->knapp_avsluta->click();
    EXPECT_TRUE(f.isEnabled());
    // Avsluta sets the flag back to '1', even though the test had cleared it.
    EXPECT_EQ(data.Loggflagga, "1");
    EXPECT_TRUE(visa.Inst_tillstånd.fönster == &f);  // the settings dialog stays open
    const std::string logg = dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    // Avsluta logged its name (a plain line, unwritten while the flag was off).
    EXPECT_EQ(data.Loggradnummer, 4);
    EXPECT_NE(logg.find(" <<<<< END FORM    1 <<<<< Ombrasko_Show_Variabler-Form_UnLoad"), std::string::npos);
}

}  // namespace
