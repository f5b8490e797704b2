// A Slave show following its Master through the status file and the copies in
// the Master's show folder: clock, seconds, round, frame, café counts and the
// competition, with the operator's manual view honoured on the Slave.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "checkin/betalning1.h"
#include "evening_core.h"
#include "live/clock_rules.h"
#include "live/status_pair.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs_fixtur(const std::string& namn) { return fixturtext(std::filesystem::path("live") / "fixtures" / namn); }

class MasterOchSlav : public Showpar, public ::testing::Test {
protected:
    MasterOchSlav() {
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        dir.write("kalla/kvall.obt", läs_fixtur("kvall.obt"));
        evening = kväll::läs_kväll("C:\\kalla", "kvall");
        mappar = {dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
        mdata.Medlemsregister.skapa(10);
        sdata.Medlemsregister.skapa(10);
        // Boards still open in every round, as the main page's counts would
        // leave them, so that the clock plays its rounds out by time.
        for (Ombrasko_visa* v : {&mvisa, &svisa}) {
            v->Resultat_kvar.skapa(100);
            for (int b = 0; b <= 100; ++b) {
                v->Resultat_kvar[b].skapa(100);
                if (b < 3)
                    for (int r = 0; r <= 100; ++r) v->Resultat_kvar[b][r] = 2;
            }
            v->Tid_rond = 450;
            v->Tid_Varning = 60;
        }
    }
    void rond(int r, long räknare) {
        std::string fel;
        ASSERT_TRUE(kväll::skriv_rond(mappar, evening, r, räknare, fel)) << fel;
    }
    static std::string tid(const Ombrasko_visa& v) { return platform::från_qs(v.Tid->text()); }
    // The Slave shows what the Master shows.
    void lika(const char* var) {
        SCOPED_TRACE(var);
        EXPECT_EQ(svisa.Klockläge, mvisa.Klockläge);
        EXPECT_EQ(tid(svisa), tid(mvisa));
        EXPECT_EQ(svisa.Aktuell_rond, mvisa.Aktuell_rond);
        for (int ram : {1, 2}) EXPECT_EQ(synlig(svisa, ram), synlig(mvisa, ram)) << ram;
    }
    // The counter the Master's status file announces.
    std::string räknare_i_status() const {
        const std::string s = dir.read("ombrasko/show/Ombrasko_Show.txt");
        const std::size_t p = s.find("[counter]");
        return p == std::string::npos ? std::string() : s.substr(p + 9, s.find("\r\n", p) - p - 9);
    }
    kväll::Kväll evening;
    kväll::Klubbmappar mappar;
};

TEST_F(MasterOchSlav, TheSlaveFollowsClockRoundFrameAndCompetition) {
    rond(1, 1);
    pass();
    // The Master took the competition on in this pass and wrote its status after
    // the reload; the Slave read the new counter, and reloads one pass later.
    ASSERT_EQ(mdata.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show.txt"),
              "[mode]0\r\n[time]" + tid(mvisa) +
                  "\r\n[rond]0\r\n[alert]0\r\n[frame]1\r\n[filename]kvall.obt\r\n[version]" +
                  mvisa.Utbyte.Alert_version + "\r\n[modified]" + mvisa.Utbyte.Alert_ändrad +
                  "\r\n[counter]1\r\n" + (mdata.Antal_kaffe > 0 ? "[coffee]" + std::to_string(mdata.Antal_kaffe) + "\r\n" : "") +
                  (mdata.Antal_smorgas > 0 ? "[smorgas]" + std::to_string(mdata.Antal_smorgas) + "\r\n" : "") +
                  (mdata.Antal_bulle > 0 ? "[bulle]" + std::to_string(mdata.Antal_bulle) + "\r\n" : ""));
    EXPECT_EQ(svisa.Utbyte.Alert_räknare, "1");
    EXPECT_EQ(svisa.filename, "kvall.obt");
    EXPECT_EQ(svisa.Utbyte.Antal_uppdateringar, 0);
    EXPECT_EQ(sdata.tävlingsfil.Antal_par, 0);
    pass();
    EXPECT_EQ(svisa.Utbyte.Antal_uppdateringar, 1);
    EXPECT_EQ(sdata.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(svisa.Resultat_klara, mvisa.Resultat_klara);
    EXPECT_EQ(svisa.Utbyte.Alert_version, mvisa.Utbyte.Alert_version);
    EXPECT_EQ(svisa.Utbyte.Alert_ändrad, mvisa.Utbyte.Alert_ändrad);
    EXPECT_EQ(sdata.Antal_kaffe, mdata.Antal_kaffe);
    EXPECT_EQ(sdata.Antal_smorgas, mdata.Antal_smorgas);
    EXPECT_EQ(sdata.Antal_bulle, mdata.Antal_bulle);
    EXPECT_EQ(text(svisa.Label_cafe), text(mvisa.Label_cafe));

    // The Master's operator starts the round clock: the Slave follows within a pass.
    mvisa.Tid->setText("0");
    mvisa.Knapp_Click(9);
    ASSERT_EQ(mvisa.Klockläge, klocka::Spelar);
    ASSERT_TRUE(synlig(mvisa, 2));
    pass();
    EXPECT_EQ(svisa.Frame_akt, "2");
    lika("start");
    for (int i = 0; i < 5; ++i) pass();
    lika("five seconds on");
    EXPECT_EQ(svisa.Klockläge, klocka::Spelar);
    EXPECT_EQ(svisa.Aktuell_rond, 1);

    // Paused, a minute taken off and resumed at the Master.
    mvisa.Knapp_Click(8);
    pass();
    lika("paused");
    EXPECT_EQ(svisa.Klockläge, klocka::Paus);
    mvisa.Knapp_Click(7);
    mvisa.Knapp_Click(8);
    pass();
    lika("resumed");

    // The next round comes in: the Slave takes it on one pass after the Master.
    rond(2, 2);
    pass();
    EXPECT_EQ(mvisa.Utbyte.Antal_uppdateringar, 2);
    EXPECT_EQ(svisa.Utbyte.Antal_uppdateringar, 1);
    pass();
    EXPECT_EQ(svisa.Utbyte.Antal_uppdateringar, 2);
    EXPECT_EQ(svisa.Resultat_klara, mvisa.Resultat_klara);
    EXPECT_EQ(svisa.Resultat_klara, 18);
    lika("second round");

    // The Slave's operator switches to the results: the Slave holds its own view
    // for the hold's seconds while the Master stays on the clock, then follows again.
    svisa.Knapp_Click(10);
    ASSERT_EQ(svisa.Vyspärr, 60);
    for (int i = 0; i < 59; ++i) {
        pass();
        ASSERT_TRUE(synlig(svisa, 1)) << i;
        ASSERT_FALSE(synlig(svisa, 2)) << i;
        EXPECT_EQ(svisa.Frame_akt, "2");
        EXPECT_EQ(tid(svisa), tid(mvisa));
    }
    pass();
    EXPECT_EQ(svisa.Vyspärr, 0);
    lika("hold over");
    EXPECT_TRUE(synlig(svisa, 2));

    // The Master's operator goes to the main page: the Slave follows.
    mvisa.Knapp_Click(10);
    pass();
    lika("main page");
    EXPECT_EQ(svisa.Frame_akt, "1");
    EXPECT_EQ(mdata.Felräknare, 0) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_EQ(sdata.Felräknare, 0) << dir.read("ombrasko_slav/show/logg/Ombrasko-Show_felrapport.txt");
    // The Slave leaves no files of its own in the Master's folder.
    EXPECT_FALSE(dir.exists("ombrasko_slav/show/Ombrasko_Show.txt"));
    EXPECT_FALSE(dir.exists("ombrasko_slav/show/Tvl_Show.obt"));
}

// How the scoring program leaves round 2's file in the passes after it raised
// the counter (none: no file there); the file is whole at the end.
struct Skrivfall {
    const char* namn;
    std::vector<std::optional<std::string>> (*lägen)(const std::string& hel);
};

void PrintTo(const Skrivfall& f, std::ostream* os) { *os << f.namn; }

class SlavensTävling : public MasterOchSlav, public ::testing::WithParamInterface<Skrivfall> {};

// The Slave reloads from the Master's copy when the status file brings a new
// counter: it ends on the competition the Master took, however slowly the file came.
TEST_P(SlavensTävling, EndsOnTheCompetitionTheMasterTook) {
    rond(1, 1);
    pass();
    pass();
    const int16 klara_rond1 = mvisa.Resultat_klara;
    ASSERT_EQ(svisa.Resultat_klara, klara_rond1);

    rond(2, 2);
    const std::string hel = dir.read("ombrasko_tvl/kvall.obt");
    ASSERT_NE(hel.find("[END]"), std::string::npos);
    // A state like the last one is left alone: the file stands still.
    std::optional<std::string> förra = hel;
    for (const std::optional<std::string>& läge : GetParam().lägen(hel)) {
        if (läge && läge != förra)
            dir.write("ombrasko_tvl/kvall.obt", *läge);
        else if (!läge)
            fs::remove(dir.path() / "ombrasko_tvl" / "kvall.obt");
        förra = läge;
        pass();
    }
    for (int i = 0; i < 3; ++i) pass();

    ASSERT_EQ(mvisa.Resultat_klara, 18);
    ASSERT_NE(klara_rond1, 18);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), hel);
    EXPECT_EQ(svisa.Utbyte.Senaste_räknare, 2);
    EXPECT_EQ(svisa.Resultat_klara, mvisa.Resultat_klara);
    EXPECT_EQ(svisa.Resultat_ospelade, mvisa.Resultat_ospelade);
    EXPECT_EQ(svisa.Resultat_totalt, mvisa.Resultat_totalt);
    EXPECT_EQ(sdata.tävlingsfil.Antal_par, mdata.tävlingsfil.Antal_par);
    EXPECT_EQ(sdata.Felräknare, 0) << dir.read("ombrasko_slav/show/logg/Ombrasko-Show_felrapport.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Fall, SlavensTävling,
    ::testing::Values(
        // Five pieces, one a pass: the Master takes the file at its end line.
        Skrivfall{"InPiecesTheCounterWithTheFirst",
                  [](const std::string& hel) {
                      std::vector<std::optional<std::string>> l;
                      for (std::size_t k = 1; k <= 5; ++k) l.emplace_back(hel.substr(0, hel.size() * k / 5));
                      return l;
                  }},
        // Not there for three passes, then whole, the counter unchanged.
        Skrivfall{
            "MissingAtTheCounterAndBackLater",
            [](const std::string& hel) {
                return std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt, hel};
            }},
        // Growing, then its first half standing still long enough for the Master
        // to take it, then finished without a new counter: the Master reads it
        // again, and so must the Slave.
        Skrivfall{"TakenHalfWrittenThenFinished",
                  [](const std::string& hel) {
                      const auto rader = [&](std::size_t n) { return hel.substr(0, hel.rfind('\n', n) + 1); };
                      const std::string fjärdedel = rader(hel.size() / 4), halv = rader(hel.size() / 2);
                      return std::vector<std::optional<std::string>>{fjärdedel, halv, halv, halv, halv, hel};
                  }}),
    [](const auto& i) { return std::string(i.param.namn); });

// How the Master's copy for Slaves is kept from being written for a while after
// a save, and freed again.
struct Kopiaspärr {
    const char* namn;
    void (*spärra)(const fs::path& kopia);
    void (*släpp)(const fs::path& kopia);
    int sista_rond;  // the rounds 2 .. sista_rond are saved while it is blocked
};

void PrintTo(const Kopiaspärr& f, std::ostream* os) { *os << f.namn; }

class KopianFörSlavar : public MasterOchSlav, public ::testing::WithParamInterface<Kopiaspärr> {
protected:
    ~KopianFörSlavar() override { platform::sätt_felinjektion({}); }
};

// The status file announces a counter only once its copy is in place; the
// Master writes the copy of what it took again at every pass until it can, and
// then the Slave follows.
TEST_P(KopianFörSlavar, IsAnnouncedOnlyInPlaceAndTheSlaveEndsOnTheMastersCompetition) {
    rond(1, 1);
    pass();
    pass();
    std::map<std::string, std::string> tävling{{"1", dir.read("ombrasko_tvl/kvall.obt")}};
    ASSERT_EQ(räknare_i_status(), "1");
    const int16 klara_rond1 = svisa.Resultat_klara;
    const fs::path kopia = dir.path() / "ombrasko/show/Tvl_Show.obt";

    std::string förra = "1";
    // After every pass: a counter announced anew has the copy of its competition in place.
    const auto pass_och_se = [&] {
        pass();
        const std::string c = räknare_i_status();
        if (c != förra) {
            ASSERT_TRUE(fs::is_regular_file(kopia)) << "[counter]" << c;
            ASSERT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), tävling[c]) << "[counter]" << c;
        }
        förra = c;
    };

    GetParam().spärra(kopia);
    for (int r = 2; r <= GetParam().sista_rond; ++r) {
        rond(r, r);
        tävling[std::to_string(r)] = dir.read("ombrasko_tvl/kvall.obt");
        for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(pass_och_se());
    }
    // The scoring program starts its next save: the copy is what the Master took.
    fs::remove(dir.path() / "ombrasko_tvl/kvall.obt");
    ASSERT_NO_FATAL_FAILURE(pass_och_se());
    // The Master shows what it took; the Slaves are still told of the last copy.
    const std::string sista = std::to_string(GetParam().sista_rond);
    EXPECT_EQ(mvisa.Utbyte.Senaste_räknare, GetParam().sista_rond);
    EXPECT_EQ(mvisa.Utbyte.Antal_uppdateringar, GetParam().sista_rond);
    EXPECT_NE(mvisa.Resultat_klara, klara_rond1);
    EXPECT_EQ(räknare_i_status(), "1");
    EXPECT_EQ(svisa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(svisa.Resultat_klara, klara_rond1);
    // Said once, with the copy's path.
    EXPECT_EQ(mdata.Felräknare, 1);
    const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_NE(rapport.find("(C:\\ombrasko\\show\\Tvl_Show.obt)"), std::string::npos) << rapport;

    GetParam().släpp(kopia);
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(pass_och_se());
    EXPECT_EQ(räknare_i_status(), sista);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), tävling[sista]);
    EXPECT_EQ(svisa.Utbyte.Senaste_räknare, GetParam().sista_rond);
    EXPECT_EQ(svisa.Resultat_klara, mvisa.Resultat_klara);
    EXPECT_EQ(svisa.Resultat_ospelade, mvisa.Resultat_ospelade);
    EXPECT_EQ(svisa.Resultat_totalt, mvisa.Resultat_totalt);
    EXPECT_EQ(sdata.tävlingsfil.Antal_par, mdata.tävlingsfil.Antal_par);
    EXPECT_EQ(mdata.Felräknare, 1) << rapport;
    EXPECT_EQ(sdata.Felräknare, 0) << dir.read("ombrasko_slav/show/logg/Ombrasko-Show_felrapport.txt");
}

void mapp_i_stället(const fs::path& kopia) {
    fs::remove(kopia);
    fs::create_directory(kopia);
}
void mappen_bort(const fs::path& kopia) { fs::remove(kopia); }
void skrivfel(const fs::path&) {
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Skriv && p.find("Tvl_Show.obt") != std::string_view::npos ? 57 : 0;
    });
}
void inget_skrivfel(const fs::path&) { platform::sätt_felinjektion({}); }

INSTANTIATE_TEST_SUITE_P(
    Fall, KopianFörSlavar,
    ::testing::Values(Kopiaspärr{"AFolderInItsPlace", mapp_i_stället, mappen_bort, 2},
                      Kopiaspärr{"ASharePausingItsWrites", skrivfel, inget_skrivfel, 2},
                      Kopiaspärr{"ANewerSaveWhileItWaits", mapp_i_stället, mappen_bort, 3}),
    [](const auto& i) { return std::string(i.param.namn); });

// A Master started again while its copy for Slaves cannot be written: from its
// first pass on, the status file announces the counter of the copy an earlier
// run left in place, and nothing newer until its own copy is written. The
// Slaves stay on that copy, and a Slave started meanwhile shows it.
TEST_F(MasterOchSlav, AMasterStartedAgainWhileItsCopyCannotBeWrittenAnnouncesTheCopyInPlace) {
    rond(1, 1);
    pass();
    pass();
    ASSERT_EQ(räknare_i_status(), "1");
    ASSERT_EQ(sdata.tävlingsfil.Antal_par, 6);
    const std::string kopia_1 = dir.read("ombrasko/show/Tvl_Show.obt");
    const int16 klara_rond1 = svisa.Resultat_klara;

    // The Master ends; the scoring program saves round 2 while the copy cannot
    // be written (a full disk); the Master starts again, and a second Slave
    // starts beside it.
    struct Fri {
        ~Fri() { platform::sätt_felinjektion({}); }
    } fri;
    skrivfel({});
    rond(2, 2);
    Data mdata2, sdata2;
    Ombrasko_visa master{mdata2}, slav{sdata2};
    ställ_in(mdata2, master, "C:\\ombrasko", "0", ljud[0], aktivitet[0]);
    ställ_in(sdata2, slav, "C:\\ombrasko_slav", "2", ljud[1], aktivitet[1]);
    sdata2.Mapp_Dator = "MASTER";
    for (Data* d : {&mdata2, &sdata2}) d->Medlemsregister.skapa(10);
    for (Ombrasko_visa* v : {&master, &slav}) v->Resultat_kvar = mvisa.Resultat_kvar;
    const auto sekund = [&] {
        host.gå_fram_ms(1000 - host.tid.millisekund);
        master.Timer1_Timer();
        svisa.Timer1_Timer();
        slav.Timer1_Timer();
    };
    for (int i = 0; i < 3; ++i) {
        sekund();
        SCOPED_TRACE("second " + std::to_string(i));
        // The Master shows round 2; the Slaves are told of the copy in place.
        EXPECT_EQ(master.Utbyte.Senaste_räknare, 2);
        EXPECT_EQ(räknare_i_status(), "1");
        EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), kopia_1);
    }
    // The running Slave did not read the same copy again; the new one shows it.
    EXPECT_EQ(svisa.Utbyte.Antal_uppdateringar, 1);
    EXPECT_EQ(svisa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(slav.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(sdata2.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(slav.Resultat_klara, klara_rond1);

    // Free again: round 2's copy is written, announced, and both Slaves follow.
    inget_skrivfel({});
    for (int i = 0; i < 3; ++i) sekund();
    EXPECT_EQ(räknare_i_status(), "2");
    for (const Ombrasko_visa* v : {&svisa, &slav}) {
        EXPECT_EQ(v->Utbyte.Senaste_räknare, 2);
        EXPECT_EQ(v->Resultat_klara, master.Resultat_klara);
    }
    EXPECT_EQ(mdata2.Felräknare, 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
}

TEST_F(MasterOchSlav, TheStatusFileIsReplacedWholeAndAFailingWriteIsSaidOnce) {
    rond(1, 1);
    pass();
    const std::string före = dir.read("ombrasko/show/Ombrasko_Show.txt");
    ASSERT_FALSE(före.empty());
    mvisa.Tid->setText("0");
    mvisa.Knapp_Click(9);
    // The write beside the file fails: the Slave goes on reading the last whole
    // file, and the Master says so once.
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Skriv && p.find("Ombrasko_Show.txt") != std::string_view::npos ? 57 : 0;
    });
    for (int i = 0; i < 3; ++i) pass();
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show.txt"), före);
    EXPECT_FALSE(dir.exists("ombrasko/show/Ombrasko_Show.txt.ny"));
    EXPECT_EQ(mdata.Felräknare, 1);
    EXPECT_EQ(svisa.Klockläge, 0);
    EXPECT_FALSE(synlig(svisa, 2));
    pass();
    lika("written again");
    EXPECT_EQ(svisa.Klockläge, klocka::Spelar);
}

TEST_F(MasterOchSlav, ASlaveWithoutAReadableFileKeepsItsStateAndSaysSoOnce) {
    rond(1, 1);
    mvisa.Tid->setText("0");
    mvisa.Knapp_Click(9);
    pass();
    pass();
    lika("running");
    const int16 läge = svisa.Klockläge;

    // The Master stops (its file goes): the Slave keeps its clock state and
    // competition, and its log says so once.
    fs::rename(dir.path() / "ombrasko/show/Ombrasko_Show.txt", dir.path() / "ombrasko/show/undan.txt");
    for (int i = 0; i < 3; ++i) host.gå_fram_ms(1000), svisa.Timer1_Timer();
    EXPECT_EQ(svisa.Klockläge, läge);
    EXPECT_EQ(svisa.Utbyte.Alert_räknare, "1");
    EXPECT_EQ(sdata.tävlingsfil.Antal_par, 6);
    const std::string logg = dir.read("ombrasko_slav/show/logg/Ombrasko-logg_2026-12-14.txt");
    const std::string saknas = w("Statusfil:Filen saknas: \\\\MASTER\\ombrasko\\show\\Ombrasko_Show.txt - läget behålls");
    EXPECT_NE(logg.find(saknas), std::string::npos) << logg;
    EXPECT_EQ(logg.find(saknas), logg.rfind(saknas));
    EXPECT_EQ(sdata.Felräknare, 0);

    // A file that cannot be read: an error said once.
    fs::rename(dir.path() / "ombrasko/show/undan.txt", dir.path() / "ombrasko/show/Ombrasko_Show.txt");
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Läs && p.find("Ombrasko_Show.txt") != std::string_view::npos ? 70 : 0;
    });
    for (int i = 0; i < 3; ++i) host.gå_fram_ms(1000), svisa.Timer1_Timer();
    platform::sätt_felinjektion({});
    EXPECT_EQ(sdata.Felräknare, 1);
    EXPECT_EQ(svisa.Klockläge, läge);

    // Readable again: followed at once.
    pass();
    lika("back");
    EXPECT_NE(dir.read("ombrasko_slav/show/logg/Ombrasko-logg_2026-12-14.txt").find(w("Statusfil:Filen läses igen")),
              std::string::npos);
}

TEST_F(MasterOchSlav, AStatusFileThatFailsPartWayGivesTheLinesReadBeforeTheFailure) {
    rond(1, 1);
    pass();
    pass();
    const int16 smörgåsar = sdata.Antal_smorgas;
    // The share drops half-way through the file: the lines read whole before
    // that are taken, the rest waits for the next pass, and the failure is said once.
    dir.write("ombrasko/show/Ombrasko_Show.txt", "[alert]7\r\n[coffee]5\r\n[smorgas]6\r\n[bulle]3\r\n");
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) -> platform::Injicerat {
        if (o != platform::Filoperation::Läs || p.find("Ombrasko_Show.txt") == std::string_view::npos) return 0;
        return {platform::Fel_enhet, platform::Felläge::Halvvägs};
    });
    for (int i = 0; i < 2; ++i) host.gå_fram_ms(1000), svisa.Timer1_Timer();
    platform::sätt_felinjektion({});
    EXPECT_EQ(svisa.Status.Larmvärde, 7);
    EXPECT_EQ(sdata.Antal_kaffe, 5);
    EXPECT_EQ(sdata.Antal_smorgas, smörgåsar) << "its line was not read whole";
    EXPECT_EQ(sdata.Felräknare, 1);
    host.gå_fram_ms(1000), svisa.Timer1_Timer();
    EXPECT_EQ(sdata.Antal_smorgas, 6);
    EXPECT_EQ(sdata.Antal_bulle, 3);
    EXPECT_EQ(sdata.Felräknare, 1);
}

TEST_F(MasterOchSlav, ASlavesPaymentReachesTheScoringComputersJournalThroughTheMaster) {
    rond(1, 1);
    pass();
    pass();
    ASSERT_EQ(svisa.filename, "kvall.obt");
    dir.write("ombrasko/redovisning/extern/kvall.obt.txt", "5-11000-30-Eva Gran\r\n");
    dir.write("ombrasko/redovisning/kid/12.txt", "[namn]Anna Berg\r\n[saldo]100\r\n");
    sdata.Medlemsregister[7].sätt_Förnamn(w("Östen"));
    sdata.Medlemsregister[7].sätt_Efternamn("Ek");
    sdata.Medlemsregister[10].sätt_Förnamn("Anna");
    sdata.Medlemsregister[10].sätt_Efternamn("Berg");
    sdata.Medlemsregister.ändra_övre(12);
    sdata.Medlemsregister[12] = sdata.Medlemsregister[10];
    svisa.Member1 = 12;
    svisa.Member = 7;
    svisa.Mapp_Speldator = "MASTER";  // the accounts are read on the Master's share

    // At the Slave's keyboard Anna pays her fee (40 kronor in this competition) from her account.
    svisa.Visa_betalning1();
    betalning1* f = svisa.Betalningsfönster.data();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->bild[1]->isVisible());
    QMouseEvent tryck(QEvent::MouseButtonPress, QPointF(4, 4), f->bild[1]->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->bild[1], &tryck);  // the fee
    ASSERT_TRUE(f->Knapp_Betala[0]->isVisible());
    f->Knapp_Betala[0]->click();                      // Anna pays
    EXPECT_EQ(svisa.Retur, "1000-0000");
    // The Slave left the lines in the Master's show folder, not in the journal.
    EXPECT_EQ(dir.read("ombrasko/show/kvall.obt.txt"), w("12-11000-40-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_EQ(dir.read("ombrasko/redovisning/extern/kvall.obt.txt"), "5-11000-30-Eva Gran\r\n");

    // The Master's next pass moves them on, once.
    pass();
    pass();
    EXPECT_EQ(dir.read("ombrasko/redovisning/extern/kvall.obt.txt"),
              w("5-11000-30-Eva Gran\r\n12-11000-40-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt"));
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt.vidare"));
    EXPECT_EQ(mdata.Felräknare, 0);
    EXPECT_EQ(sdata.Felräknare, 0) << dir.read("ombrasko_slav/show/logg/Ombrasko-Show_felrapport.txt");
    if (svisa.Betalningsfönster) delete svisa.Betalningsfönster.data();
}

}  // namespace
