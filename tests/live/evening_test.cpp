// The whole window following a club evening: the evening tool writes the rounds
// into a club folder as the scoring program would, and each pass of the main
// loop takes them on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/settings_file.h"
#include "evening_core.h"
#include "live/clock_rules.h"
#include "live/live_window.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/qt/qt_activity.h"
#include "platform/qt/qt_sound.h"
#include "results/calculation.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs_fixtur(const std::string& namn) { return fixturtext(std::filesystem::path("live") / "fixtures" / namn); }

int antal(const std::string& text, const std::string& del) {
    int n = 0;
    for (auto p = text.find(del); p != std::string::npos; p = text.find(del, p + 1)) ++n;
    return n;
}

class Kvällen : public Livefönster, public ::testing::Test {
protected:
    Kvällen() {
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        dir.write("kalla/kvall.obt", läs_fixtur("kvall.obt"));
        evening = kväll::läs_kväll("C:\\kalla", "kvall");
        mappar = {dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
        data.Medlemsregister.skapa(10);  // as start-up leaves it after reading the register
    }
    void rond(int r, long räknare) {
        std::string fel;
        ASSERT_TRUE(kväll::skriv_rond(mappar, evening, r, räknare, fel)) << fel;
    }
    kväll::Kväll evening;
    kväll::Klubbmappar mappar;
};

TEST_F(Kvällen, EachRoundIsTakenOnWithinTheNextPass) {
    ASSERT_EQ(evening.ronder, 3);
    rond(1, 1);
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(visa.Resultat_klara, 9);
    EXPECT_EQ(visa.Resultat_ospelade, 18);
    EXPECT_EQ(visa.Resultat_totalt, 27);

    rond(2, 2);
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 2);
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 2);
    EXPECT_EQ(visa.Resultat_klara, 18);
    EXPECT_EQ(visa.Resultat_ospelade, 9);
    EXPECT_EQ(visa.Resultat_finns, 1);
    // The record holds round 2's rows: board 4 was played by pairs 2-6 in round 2.
    int spelade = 0;
    for (int b = 1; b <= 9; ++b)
        for (int r = 1; r <= 3; ++r) spelade += data.Bricktabell[b].Rader[r].Resultattyp != 0;
    EXPECT_EQ(spelade, 18);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);

    // A pass without a new counter changes nothing.
    const std::string logg_efter = logg();
    pass();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 2);
    const std::string text = logg();
    EXPECT_EQ(antal(text, w("Läs filer:Open file C:\\ombrasko_tvl\\kvall.obt for Input (Master-mode)")), 2);
    EXPECT_EQ(antal(text, w("Läs filer:Open file C:\\ombrasko\\show\\Tvl_Show.obt for Output (Master-mode)")), 2);
    EXPECT_EQ(antal(text, w("Läs filer:Open file C:\\ombrasko\\guidekort\\Tre bord.txt for Input")), 1);
    EXPECT_EQ(antal(text, w("Läs filer:Open file 'C:\\ombrasko\\show\\guidefil.txt' for Output")), 1);
    EXPECT_EQ(antal(logg_efter, w("Läs filer")), antal(text, w("Läs filer")));

    // The copies for Slave shows: the competition file as it is, its comment line too.
    const std::string tävling = dir.read("ombrasko_tvl/kvall.obt");
    ASSERT_EQ(tävling[0], ';');
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), tävling);
    std::string kort = läs_fixtur("Tre bord.txt");
    kort.resize(kort.find("999\r\n") + 5);
    EXPECT_EQ(dir.read("ombrasko/show/guidefil.txt"), kort);

    // Seats, header, prices, captions.
    EXPECT_EQ(visa.Bordsplats[1], "1 N-S");
    EXPECT_EQ(visa.Bordsplats[6], w("1 Ö-V"));
    EXPECT_EQ(visa.Bordsplats[5], w("2 Ö-V"));
    EXPECT_EQ(visa.Bordsplats[3], "3 N-S");
    EXPECT_EQ(visa.Guide_Text, "Tre bord, tre ronder");
    EXPECT_EQ(visa.Bordsplacering_text, "Tre bord");
    EXPECT_EQ(text_of(visa.header), w("Vårtävling"));
    EXPECT_EQ(visa.header->y() + visa.header->height(), visa.Headertxt->y());
    EXPECT_EQ(visa.Spelavgift_belopp, "40");
    EXPECT_EQ(visa.Smorgas_Belopp, "25");
    EXPECT_EQ(text_of(visa.Alert_text),
              w("Filnamn:'C:\\ombrasko_tvl\\kvall.obt' - Räknare:2 *** Variabler: Inget handikapp - Master-mode: "
                "Egen dator (C:)"));
    EXPECT_EQ(platform::från_qs(visa.windowTitle()).rfind(
                  w("Ombrasko-SHOW - Version: 0.1.0                - Ombrasko 4.12 - Tävling kvall - Uppdateringar:2 - "
                    "Tid: 2026-12-14 19:00:3"),
                  0),
              0u);
    // The reload asked for a rebuild, which the pass's main page made: the result
    // page of the six pairs.
    EXPECT_EQ(visa.Pip_väntar, 0);
    EXPECT_EQ(visa.Antal_deltagare, 6);
    EXPECT_EQ(visa.Antal_visade, 6);
    EXPECT_FALSE(visa.Namn[6]->isHidden());

    // The standings the record gives are those of the file read afresh.
    Data fräsch;
    fräsch.Mode = "0";
    fräsch.Grund_Mapp = "C:\\ombrasko";
    fräsch.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
    fräsch.Tävlingsnamn = "kvall";
    fräsch.Hämta_tävling();
    Räkna_Ut_Resultat(fräsch);
    Räkna_Ut_Resultat(data);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(data.Placeringstabell(2, i), fräsch.Placeringstabell(2, i)) << i;
        EXPECT_EQ(data.Partabell[i].Poängkolumn[2], fräsch.Partabell[i].Poängkolumn[2]) << i;
    }
    EXPECT_EQ(data.Felräknare, 0) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(Kvällen, AnUnreadableCompetitionKeepsTheLastOneAndIsTriedAgain) {
    rond(1, 1);
    pass();
    ASSERT_EQ(data.tävlingsfil.Antal_par, 6);
    const std::string rapportfil = "ombrasko/show/logg/Ombrasko-Show_felrapport.txt";
    // Missing at the new counter, as while the scoring program saves it: the log
    // says so once, and it is no error (the fee line stays).
    rond(2, 2);
    fs::remove(dir.path() / "ombrasko_tvl" / "kvall.obt");
    pass();
    pass();
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);  // the last good record stays on screen
    EXPECT_EQ(visa.Resultat_klara, 9);
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);  // the counter is not taken
    EXPECT_EQ(antal(logg(), w("Läs filer:Tävlingsfilen kan inte läsas (File not found): "
                              "C:\\ombrasko_tvl\\kvall.obt - senaste tävlingen visas")),
              1);
    EXPECT_EQ(logg().find("\xC3"), std::string::npos) << "a UTF-8 letter in the log";
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_FALSE(dir.exists(rapportfil)) << dir.read(rapportfil);
    EXPECT_EQ(text_of(visa.Label_Fel).rfind("Avgift:", 0), 0u) << text_of(visa.Label_Fel);
    EXPECT_TRUE(host.boxar.empty());

    // There but a read that fails: an error, said once in the error report and
    // in the log, both in the files' code page.
    rond(2, 2);
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Läs && p.find("kvall.obt") != std::string_view::npos ? 57 : 0;
    });
    pass();
    pass();
    platform::sätt_felinjektion({});
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.Felräknare, 1);
    const std::string rapport = dir.read(rapportfil);
    EXPECT_EQ(antal(rapport, w("Ombrasko_visa:Läs_Filer -  57 - Device I/O error: C:\\ombrasko_tvl\\kvall.obt")), 1)
        << rapport;
    EXPECT_EQ(antal(logg(), w("Läs filer:Tävlingsfilen kan inte läsas (Device I/O error): "
                              "C:\\ombrasko_tvl\\kvall.obt - senaste tävlingen visas")),
              1);
    EXPECT_EQ(rapport.find("\xC3"), std::string::npos) << "a UTF-8 letter in the error report";
    EXPECT_TRUE(host.boxar.empty());
    // Once it can be read, the next pass takes it on.
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 2);
    EXPECT_EQ(visa.Resultat_klara, 18);
}

// What the operator may do while the sound of a new state plays: each runs a
// rebuild of the page while the record is still the last one.
struct Tryck {
    const char* namn;
    std::function<void(Ombrasko_visa&)> gör;
};

void PrintTo(const Tryck& t, std::ostream* os) { *os << t.namn; }

class Ljudtryck : public Kvällen, public ::testing::WithParamInterface<Tryck> {
protected:
    // The fake output, which runs the press while the sound plays.
    struct Ljud_med_tryck : FalskLjudutgång {
        std::function<void()> under_ljudet;
        platform::Uppspelning spela_wav(std::string_view sökväg) override {
            if (under_ljudet) under_ljudet();
            return FalskLjudutgång::spela_wav(sökväg);
        }
    } ljud_med_tryck;
};

// The rows of the result page as they stand.
std::vector<std::string> sidan(const Ombrasko_visa& v) {
    std::vector<std::string> rader;
    for (int i = 1; i <= 6; ++i)
        rader.push_back(Livefönster::text_of(v.Namn[i]) + " |" + Livefönster::text_of(v.Poäng[i]));
    return rader;
}

TEST_P(Ljudtryck, NoPageUpdateIsLostToAPressWhileTheSoundPlays) {
    visa.Ljudutgång = &ljud_med_tryck;
    visa.Check_ljud->setChecked(true);
    rond(1, 1);
    pass();
    const std::vector<std::string> rond1 = sidan(visa);

    int tryck = 0;
    ljud_med_tryck.under_ljudet = [&] {
        ++tryck;
        GetParam().gör(visa);
    };
    rond(3, 2);  // the last round: every board finished, the standings move
    pass();
    ASSERT_EQ(tryck, 1);
    EXPECT_EQ(visa.Pip_väntar, 0);
    // The page shows the new standings: what a rebuild from the record now
    // shows, not round 1's; and so it stays in the next pass.
    const std::vector<std::string> nu = sidan(visa);
    visa.Pip_väntar = -1;
    visa.Huvud();
    const std::vector<std::string> rond3 = sidan(visa);
    ASSERT_NE(rond1, rond3);
    EXPECT_EQ(nu, rond3);
    pass();
    EXPECT_EQ(sidan(visa), rond3);
}

INSTANTIATE_TEST_SUITE_P(
    Under_ljudet, Ljudtryck,
    ::testing::Values(Tryck{"Huvud", [](Ombrasko_visa& v) { v.Knapp_Click(12); }},
                      Tryck{"UtanHcp", [](Ombrasko_visa& v) { v.Utan_hcp->setChecked(!v.Utan_hcp->isChecked()); }}),
    [](const ::testing::TestParamInfo<Tryck>& i) { return std::string(i.param.namn); });

// The competition names its guide card with a folder part: the card is read
// from that folder under the card folder (or under its library); a name that
// climbs out of the card folder, or is rooted or on a drive, is refused.
struct Kortnamn {
    const char* namn;
    const char* rondfil;  // the ROUNDDATAFILE value
    bool läses;
};

void PrintTo(const Kortnamn& k, std::ostream* os) { *os << k.namn; }

class Kortmapp : public Kvällen, public ::testing::WithParamInterface<Kortnamn> {};

TEST_P(Kortmapp, ACardNameWithAFolderPartIsReadFromThatFolderOnly) {
    const std::string kort = läs_fixtur("Tre bord.txt");
    fs::remove(dir.path() / "ombrasko" / "guidekort" / "Tre bord.txt");
    dir.write("ombrasko/guidekort/egna/Tre bord.txt", kort);
    dir.write("ombrasko/guidekort/biblio/klubb/Tre bord.txt", kort);
    // Where a name that leaves the folder would lead.
    dir.write("ombrasko/Tre bord.txt", kort);
    dir.write("ombrasko/guidekort/ombrasko/Tre bord.txt", kort);
    dir.write("Tre bord.txt", kort);
    rond(1, 1);
    const std::string obt = dir.read("ombrasko_tvl/kvall.obt");
    const std::string rad = "[ROUNDDATAFILE]Tre bord";
    ASSERT_NE(obt.find(rad), std::string::npos);
    std::string ny = obt;
    ny.replace(ny.find(rad), rad.size(), "[ROUNDDATAFILE]" + w(GetParam().rondfil));
    dir.write("ombrasko_tvl/kvall.obt", ny);
    pass();
    EXPECT_EQ(visa.Bordsplacering_text, w(GetParam().rondfil));
    if (GetParam().läses) {
        EXPECT_EQ(visa.Bordsplats[1], "1 N-S");
        EXPECT_EQ(visa.Bordsplats[6], w("1 Ö-V"));
        EXPECT_EQ(visa.Guide_Text, "Tre bord, tre ronder");
        EXPECT_EQ(data.Felräknare, 0) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        EXPECT_TRUE(dir.exists("ombrasko/show/guidefil.txt"));
    } else {
        EXPECT_EQ(visa.Bordsplats[1], "");
        EXPECT_EQ(visa.Guide_Text, "");
        // Said once, and not again at the next reload of the same competition.
        EXPECT_EQ(data.Felräknare, 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        rond(1, 2);
        dir.write("ombrasko_tvl/kvall.obt", ny);
        pass();
        EXPECT_EQ(data.Felräknare, 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        EXPECT_FALSE(dir.exists("ombrasko/show/guidefil.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Namn, Kortmapp,
    ::testing::Values(Kortnamn{"FolderUnderTheCardFolder", "egna\\Tre bord", true},
                      Kortnamn{"FolderUnderTheLibrary", "klubb\\Tre bord", true},
                      Kortnamn{"ClimbsOut", "..\\Tre bord", false},
                      Kortnamn{"ClimbsOutInTheMiddle", "egna\\..\\..\\Tre bord", false},
                      Kortnamn{"Rooted", "\\ombrasko\\Tre bord", false},
                      Kortnamn{"OnADrive", "C:\\Tre bord", false}),
    [](const ::testing::TestParamInfo<Kortnamn>& i) { return std::string(i.param.namn); });

TEST_F(Kvällen, AReloadReadsTheCompetitionFileOnce) {
    // The pass reads the file before anything is cleared; the reader takes
    // those bytes rather than reading the file a second time.
    int läsningar = 0;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) {
        if (o == platform::Filoperation::Läs && p.find("kvall.obt") != std::string_view::npos) ++läsningar;
        return 0;
    });
    rond(1, 1);
    pass();
    platform::sätt_felinjektion({});
    EXPECT_EQ(läsningar, 1);
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(visa.Resultat_klara, 9);
}

TEST_F(Kvällen, NamesThatAreNotBareFileNamesAreRefused) {
    rond(1, 1);
    dir.write("ombrasko/txt/ombrasko-alert.txt", "[FILENAME]..\\..\\x\\kvall.obt\r\n[COUNTER]1\r\n");
    pass();  // the folder part is dropped: kvall.obt in the competition folder
    EXPECT_EQ(visa.filename, "kvall.obt");
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    dir.write("ombrasko/txt/ombrasko-alert.txt", "[FILENAME]..\r\n[COUNTER]2\r\n");
    pass();
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.Felräknare, 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");  // reported once
}

TEST_F(Kvällen, RegistrationsOfASlaveGoOnToTheScoringProgram) {
    dir.write("ombrasko/show/Bridgeenter.txt", "rad 1\r\nrad 2\r\nrad 3\r\n");
    pass();
    EXPECT_EQ(dir.read("ombrasko/txt/Bridgeenter.txt"), "rad 1\r\nrad 2\r\nrad 3\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/Bridgeenter.txt"));
    EXPECT_NE(text_of(visa.Label_trafik).find("Status:1Enter"), std::string::npos);
    // The target cannot be written: reported once, the lines wait.
    dir.write("ombrasko/show/Bridgeenter.txt", "rad 4\r\n");
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Lägg_till && p.find("txt\\Bridgeenter") != std::string_view::npos ? 70 : 0;
    });
    pass();
    pass();
    EXPECT_EQ(data.Felräknare, 1);
    platform::sätt_felinjektion({});
    pass();
    EXPECT_EQ(dir.read("ombrasko/txt/Bridgeenter.txt"), "rad 1\r\nrad 2\r\nrad 3\r\nrad 4\r\n");
}

TEST_F(Kvällen, ASlaveLeavesRegistrationsAloneAndReadsTheMastersCopy) {
    data.Mode = "2";
    data.Mapp_Dator = "MASTER";
    dir.write("ombrasko/show/Bridgeenter.txt", "rad\r\n");
    rond(1, 1);
    dir.write("network/MASTER/ombrasko/show/Tvl_Show.obt", dir.read("ombrasko_tvl/kvall.obt"));
    pass();
    EXPECT_TRUE(dir.exists("ombrasko/show/Bridgeenter.txt"));
    EXPECT_EQ(visa.Utbyte.Alert_räknare, "");  // the alert file is not read
    visa.Utbyte.Alert_räknare = "1";          // as the Master's status file brings it
    pass();
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(data.tävlingsfil.Tvl_Mapp, "\\\\MASTER\\ombrasko\\show\\");
    EXPECT_FALSE(dir.exists("ombrasko/show/Tvl_Show.obt"));
}

TEST_F(Kvällen, TheNewStateIsAnnouncedWithASound) {
    visa.Check_ljud->setChecked(true);
    rond(1, 1);
    pass();
    EXPECT_EQ(ljud.spelade, (std::vector<std::string>{"C:\\ombrasko\\sound\\Autosave.wav"}));
    // No file: the default sound. No audio output: said once in the log.
    ljud.svar = platform::Uppspelning::Ingen_fil;
    visa.PlaySound("hazard");
    EXPECT_GE(host.antal_pip, 1);
    ljud.svar = platform::Uppspelning::Ingen_enhet;
    visa.PlaySound("hockey");
    visa.PlaySound("hockey");
    EXPECT_EQ(antal(logg(), "Ingen ljudenhet"), 1);
    // A Slave plays from the fixed folder.
    data.Mode = "2";
    ljud.svar = platform::Uppspelning::Spelad;
    visa.PlaySound("keyerror");
    EXPECT_EQ(ljud.spelade.back(), "C:\\ombrasko\\sound\\keyerror.wav");
    visa.PlaySound("..\\x");
    EXPECT_EQ(ljud.spelade.back(), "C:\\ombrasko\\sound\\keyerror.wav");
}

}  // namespace

namespace {

TEST(Maskinen, SoundAndUserActivityNeverFailWhereTheMachineHasNone) {
    qt_app();
    TempDir dir;
    platform::QtLjudutgång ljud;
    EXPECT_EQ(ljud.spela_wav("C:\\ombrasko\\sound\\saknas.wav"), platform::Uppspelning::Ingen_fil);
    // Offscreen there is no X11 display; without a session bus no screen saver
    // service either: nothing happens, and nothing fails.
    platform::QtAnvändaraktivitet aktivitet;
    aktivitet.väck();
    EXPECT_FALSE(aktivitet.medel().empty());
    EXPECT_EQ(aktivitet.medel().find("X11"), std::string::npos);
}

}  // namespace

namespace {

// The evening tool waits out the show's coffee break after the round the break
// follows: the break it reads from the show's settings file is the one the
// round clock takes from the same file.
TEST(Kvällspaus, IsTheBreakOfTheShowsRoundClock) {
    struct Fall {
        const char* namn;
        const char* fil;  // the settings file's lines; nullptr: no file
        int ronder;
        int efter_rond, sekunder;
    };
    for (const Fall& f : std::vector<Fall>{
             {"TheDemoCopy", "[paus]1\r\n[pausrond]6\r\n[autopaus]1\r\n", 13, 7, 60},
             {"HalfOfAnEvenCount", "[paus]15\r\n[autopaus]1\r\n", 12, 6, 900},
             {"TheSetRound", "[paus]20\r\n[pausrond]4\r\n[autopaus]0\r\n", 13, 4, 1200},
             {"NoFileGivesTheDefaults", nullptr, 7, 4, 1200},
             {"NoBreak", "[paus]0\r\n[autopaus]1\r\n", 13, 7, 0},
         }) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        const fs::path rot = dir.path() / "ombrasko";
        fs::create_directories(rot / "show");
        if (f.fil) dir.write("ombrasko/show/Ombrasko_Show_inst.txt", f.fil);
        const kväll::Paus p = kväll::läs_paus(rot, f.ronder);
        EXPECT_EQ(p.efter_rond, f.efter_rond);
        EXPECT_EQ(p.sekunder, f.sekunder);

        // The round clock on the same settings.
        Data data;
        Visningsinställningar s;
        sätt_grundvärden(s, data);
        std::vector<std::string> rader;
        if (f.fil) {
            ASSERT_EQ(platform::läs_rader("C:\\ombrasko\\show\\Ombrasko_Show_inst.txt", rader), 0);
        }
        läs_egna_inställningar(rader, s, data, "test");
        EXPECT_EQ(klocka::pausrond(s, std::to_string(f.ronder)), p.efter_rond);
        EXPECT_EQ(s.Tid_paus * 60, p.sekunder);
    }
}

}  // namespace
