// The main loop: the once-a-second pass, its order, the operator strip and the
// steps that end a pass early.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <new>

#include "live/live_state.h"
#include "live/live_window.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

using platform::w;
namespace fs = std::filesystem;

namespace {

struct TrafikFall {
    const char* namn;
    int16 tim, min, sek;
    const char* koder;
    const char* väntat;
};

void PrintTo(const TrafikFall& f, std::ostream* os) { *os << f.namn; }

class Trafiktext : public ::testing::TestWithParam<TrafikFall> {};

TEST_P(Trafiktext, ShowsUptimeInTheFormOfItsLargestUnit) {
    const auto& f = GetParam();
    live::Huvudloop l;
    l.Drifttid_timmar = f.tim;
    l.Drifttid_minuter = f.min;
    l.Drifttid_sekunder = f.sek;
    l.Statuskoder = f.koder;
    EXPECT_EQ(live::trafiktext(l), f.väntat);
}

INSTANTIATE_TEST_SUITE_P(
    Former, Trafiktext,
    ::testing::Values(TrafikFall{"Seconds", 0, 0, 7, "1", "Sekunder:7 Status:1"},
                      TrafikFall{"Minutes", 0, 3, 5, "1Enter", "Minuter:3 Sekunder:05 Status:1Enter"},
                      TrafikFall{"Hours", 12, 4, 0, "14", "Tim:12 Min:04 Sek:00 Status:14"}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST(Drifttid, CountsPassesIntoMinutesAndHours) {
    live::Huvudloop l;
    for (int i = 0; i < 3600 + 61; ++i) live::räkna_drifttid(l);
    EXPECT_EQ(l.Drifttid_timmar, 1);
    EXPECT_EQ(l.Drifttid_minuter, 1);
    EXPECT_EQ(l.Drifttid_sekunder, 1);
}

TEST(Monitorsteg, CountsDownWhileOnAndBlanksOtherwise) {
    struct Fall {
        const char* status;
        const char* text;
        const char* väntat;
        bool väck;
    };
    for (const Fall f : {Fall{"1", "99", "98", true}, Fall{"1", "1", "0", true}, Fall{"1", "0", "", false},
                         Fall{"0", "50", "", false}, Fall{"1", "", "", false}, Fall{"1", "x5", "", false},
                         Fall{"2abc", "7", "6", true}}) {
        const live::Monitorsteg m = live::monitorsteg(f.status, f.text);
        EXPECT_EQ(m.text, f.väntat) << f.status << " " << f.text;
        EXPECT_EQ(m.väck, f.väck) << f.status << " " << f.text;
    }
}

TEST(Radtexter, CafeFooterFeeAndErrorLines) {
    EXPECT_EQ(live::cafetext(3, 12, 0), "(3 o 12 o 0)");
    EXPECT_EQ(live::cafetext(0, 2, 0), "(0 o 2 o 0)");
    EXPECT_EQ(live::cafetext(0, 0, 0), "");
    const std::string fast = "Ett program 'Ombrasko_Show' som kopplas till scoreprogrammet 'Ombrasko'";
    EXPECT_EQ(live::sidfot(8, "Lycka till").text, fast);
    EXPECT_FALSE(live::sidfot(8, "Lycka till").egen);
    EXPECT_EQ(live::sidfot(9, "Lycka till").text, "Lycka till");
    EXPECT_TRUE(live::sidfot(59, "Lycka till").egen);
    EXPECT_EQ(live::sidfot(30, "").text, fast);
    EXPECT_EQ(live::fel_eller_avgift(0, "30", " 10", "15"), w("Avgift:30 kr - Kaffe:10 kr - Smörgås:15 kr  "));
    EXPECT_EQ(live::fel_eller_avgift(3, "30", "10", "15"), "<3 fel>");
}

TEST(Radtexter, MinuteLogLine) {
    live::Tidskontroll t;
    t.datum = "2026-12-14";
    t.Klockläge = 2;
    t.Tid = "450";
    t.Aktuell_rond = 3;
    t.Frame_akt = "1";
    t.Felräknare = 4;
    t.Resultat_ospelade = 10;
    t.Resultat_klara = 20;
    t.Resultat_blinda = 2;
    t.Resultat_totalt = 30;
    EXPECT_EQ(live::tidskontrollrad(t),
              "Ombrasko_Show * TIME CHECK * 2026-12-14 * Version  0.01.00 Mode:2 Tid:450 Rond:3 Frame:1 "
              "Error:4 RESULTAT Kvar:10 Klara:20 Blind:2 Alla:30***");
}

// The minute line and the midnight reset go by the one reading of the clock a
// pass takes: the first pass of each minute or day, whichever second it is.
struct Klockfall {
    const char* namn;
    std::vector<platform::Tidpunkt> pass;  // the readings of the passes in turn
    std::vector<bool> minutrad, midnatt;   // what each pass does
};

void PrintTo(const Klockfall& f, std::ostream* os) { *os << f.namn; }

class Klockhändelser : public ::testing::TestWithParam<Klockfall> {};

TEST_P(Klockhändelser, OncePerMinuteAndDay) {
    live::Huvudloop l;
    for (std::size_t i = 0; i < GetParam().pass.size(); ++i) {
        const live::Klockhändelser k = live::klockhändelser(l, GetParam().pass[i]);
        EXPECT_EQ(k.minutrad, GetParam().minutrad[i]) << i;
        EXPECT_EQ(k.midnatt, GetParam().midnatt[i]) << i;
    }
}

platform::Tidpunkt kl(int d, int h, int m, int s) { return {2026, 12, d, h, m, s, 0}; }

INSTANTIATE_TEST_SUITE_P(
    Fall, Klockhändelser,
    ::testing::Values(
        Klockfall{"SecondZeroOfEachMinute", {kl(14, 19, 0, 59), kl(14, 19, 1, 0), kl(14, 19, 1, 1)},
                  {false, true, false}, {false, false, false}},
        Klockfall{"ASkippedSecondZeroStillGivesTheLine", {kl(14, 19, 0, 58), kl(14, 19, 1, 2), kl(14, 19, 1, 3)},
                  {false, true, false}, {false, false, false}},
        Klockfall{"APassIntoTheNextSecondGivesNoSecondLine", {kl(14, 19, 1, 0), kl(14, 19, 1, 1)}, {true, false},
                  {false, false}},
        Klockfall{"FirstPassAtSecondZero", {kl(14, 19, 5, 0)}, {true}, {false}},
        Klockfall{"FirstPassLaterInTheMinute", {kl(14, 19, 5, 7)}, {false}, {false}},
        Klockfall{"MidnightItself", {kl(14, 23, 59, 59), kl(15, 0, 0, 0)}, {false, true}, {false, true}},
        Klockfall{"ASkippedMidnightStillResets", {kl(14, 23, 59, 58), kl(15, 0, 0, 3), kl(15, 0, 0, 4)},
                  {false, true, false}, {false, true, false}},
        Klockfall{"FirstPassAtMidnight", {kl(15, 0, 0, 0)}, {true}, {true}}),
    [](const auto& i) { return std::string(i.param.namn); });

class Huvudloopen : public Livefönster, public ::testing::Test {};

TEST_F(Huvudloopen, LongPassesKeepEveryMinuteLineOnce) {
    // Each pass takes 2.3 s of the clock (a slow share, a large reload): seconds
    // are skipped, among them second 0 of some minutes, and passes run into the
    // next second.
    host.tid = {2026, 12, 14, 19, 0, 30, 0};
    host.vid_händelser = [&] {
        if (host.händelsepumpningar % 4 == 0) host.gå_fram_ms(2300);
    };
    while (host.tid.timme < 21) visa.Timer1_Timer(), host.gå_fram_ms(150);
    host.vid_händelser = nullptr;
    // The minute of each TIME CHECK line, as its time stamp gives it.
    std::map<std::string, int> per_minut;
    const std::string logg = this->logg();
    for (std::size_t p = 0; p < logg.size();) {
        const std::size_t slut = logg.find('\n', p);
        const std::string rad = logg.substr(p, slut - p);
        if (rad.find("TIME CHECK") != std::string::npos) ++per_minut[rad.substr(11, 5)];
        p = slut + 1;
    }
    for (int h = 19; h < 21; ++h)
        for (int m = h == 19 ? 1 : 0; m < 60; ++m) {
            char minut[8];
            std::snprintf(minut, sizeof minut, "%02d:%02d", h, m);
            EXPECT_EQ(per_minut[minut], 1) << minut;
        }
    EXPECT_EQ(per_minut.size(), 119u);
}

// Each pass of the main loop begins a pass of the file layer: a folder read
// for a name in another case in one pass is read again in the next.
TEST_F(Huvudloopen, EachPassReadsAFolderAfreshForANameInAnotherCase) {
    dir.write("annan/fil.txt", "");  // a folder the pass itself never looks in
    ASSERT_TRUE(en_timme_sedan(dir.path() / "annan"));
    pass();
    const std::uint64_t före = platform::mappläsningar().listningar;
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(platform::finns_fil("C:\\annan\\SAKNAS.TXT"));
    EXPECT_EQ(platform::mappläsningar().listningar - före, 1u);
    pass();
    const std::uint64_t efter = platform::mappläsningar().listningar;
    EXPECT_FALSE(platform::finns_fil("C:\\annan\\SAKNAS.TXT"));
    EXPECT_EQ(platform::mappläsningar().listningar - efter, 1u);
}

TEST_F(Huvudloopen, TwoTicksInOneSecondRunOnePass) {
    pass();
    const int pumpningar = host.händelsepumpningar;
    visa.Timer1_Timer();
    EXPECT_EQ(host.händelsepumpningar, pumpningar);
    EXPECT_EQ(visa.Loop.Drifttid_sekunder, 1);
    EXPECT_EQ(text(visa.Label_trafik), "Sekunder:1 Status:124");
    EXPECT_EQ(visa.Timer1.interval(), 200);
}

TEST_F(Huvudloopen, ATickDuringAPassNeverStartsASecondPass) {
    int inre = 0;
    host.vid_händelser = [&] {
        // Another second has begun while the pass runs, and the timer ticks.
        host.gå_fram_ms(1000);
        ++inre;
        visa.Timer1_Timer();
    };
    pass();
    EXPECT_GT(inre, 1);
    EXPECT_EQ(visa.Loop.Drifttid_sekunder, 1);
    host.vid_händelser = nullptr;
    pass();
    EXPECT_EQ(visa.Loop.Drifttid_sekunder, 2);
}

TEST_F(Huvudloopen, StartScreenCountsDownAndEndsThePassUntilItIsLeft) {
    visa.Frame[0]->setVisible(true);
    visa.Frame[1]->setVisible(false);
    visa.Tid_Startupp1 = 3;
    visa.Label_Rond->setText("x");
    pass();
    EXPECT_EQ(visa.Tid_Startupp1, 2);
    pass();
    EXPECT_EQ(visa.Tid_Startupp1, 1);
    EXPECT_EQ(text(visa.Label_Rond), "x");  // the pass ended before the round label
    EXPECT_EQ(text(visa.Label_trafik), "Sekunder:2 Status:1");
    pass();
    EXPECT_EQ(visa.Tid_Startupp1, 0);
    EXPECT_TRUE(visa.Frame[0]->isHidden());
    EXPECT_FALSE(visa.Frame[1]->isHidden());
    EXPECT_EQ(text(visa.Label_Rond), "Rond 0");
    EXPECT_EQ(text(visa.Label_trafik), "Sekunder:3 Status:124");
    // Shown again later (the payment window does): left at the next pass.
    visa.Frame_Show(0);
    pass();
    EXPECT_TRUE(visa.Frame[0]->isHidden());
    EXPECT_EQ(visa.Tid_Startupp1, -1);
    // With the prize-giving screen up it stays, and the pass runs to its end.
    visa.Prisutdelning_ram = 1;
    visa.Frame[0]->setVisible(true);
    visa.Label_Rond->setText("x");
    pass();
    EXPECT_FALSE(visa.Frame[0]->isHidden());
    EXPECT_EQ(text(visa.Label_Rond), "Rond 0");
}

TEST_F(Huvudloopen, KeepAliveBeepsAndWakesOncePerPassUntilZero) {
    visa.Check_ljud->setChecked(true);
    visa.Label_Monitor->setText("2");
    pass();
    EXPECT_EQ(text(visa.Label_Monitor), "1");
    pass();
    EXPECT_EQ(text(visa.Label_Monitor), "0");
    pass();
    EXPECT_EQ(text(visa.Label_Monitor), "");
    EXPECT_EQ(aktivitet.väckt, 2);
    EXPECT_EQ(host.antal_pip, 2);
    // Switched off: blank at once, no beep, no activity.
    data.Monitorstatus = "0";
    visa.Label_Monitor->setText("50");
    pass();
    EXPECT_EQ(text(visa.Label_Monitor), "");
    EXPECT_EQ(aktivitet.väckt, 2);
    // The sound box unticked: activity without a beep.
    data.Monitorstatus = "1";
    visa.Check_ljud->setChecked(false);
    visa.Label_Monitor->setText("5");
    pass();
    EXPECT_EQ(aktivitet.väckt, 3);
    EXPECT_EQ(host.antal_pip, 2);
}

TEST_F(Huvudloopen, StripFooterFeeLineAndRoundLabel) {
    data.Antal_smorgas = 3;
    data.Antal_kaffe = 12;
    data.tävlingsfil.Sidfot = "Välkomna";
    visa.Aktuell_rond = 4;
    host.tid.sekund = 4;  // the next pass runs in second 5
    pass();
    EXPECT_EQ(text(visa.Label_cafe), "(3 o 12 o 0)");
    EXPECT_EQ(text(visa.footer), "Ett program 'Ombrasko_Show' som kopplas till scoreprogrammet 'Ombrasko'");
    EXPECT_EQ(visa.footer->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(text(visa.Label_Fel), w("Avgift:30 kr - Kaffe:10 kr - Smörgås:15 kr  "));
    EXPECT_FALSE(visa.Label_Fel->isHidden());
    EXPECT_EQ(visa.Label_Fel->geometry().right() + 1, visa.Frame[1]->width() - 7);
    EXPECT_EQ(text(visa.Label_Rond), "Rond 4");
    host.tid.sekund = 9;
    pass();
    EXPECT_EQ(text(visa.footer), "Välkomna");
    EXPECT_EQ(visa.footer->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    data.Antal_smorgas = data.Antal_kaffe = 0;
    data.Felräknare = 2;
    pass();
    EXPECT_EQ(text(visa.Label_cafe), "");
    EXPECT_EQ(text(visa.Label_Fel), "<2 fel>");
}

TEST_F(Huvudloopen, MinuteLineAndMidnightReset) {
    data.Felräknare = 7;
    visa.Tid->setText("450");
    host.tid = {2026, 12, 14, 23, 59, 58, 0};
    pass();
    EXPECT_EQ(data.Felräknare, 7);
    pass();  // 00:00:00 on the 15th
    EXPECT_EQ(data.Felräknare, 0);
    const std::string rad = logg();
    EXPECT_NE(rad.find("Ombrasko_Show * TIME CHECK * 2026-12-15 * Version  0.01.00 Mode:0 Tid:450 Rond:0 "
                       "Frame:1 Error:0 RESULTAT Kvar:0 Klara:0 Blind:0 Alla:0***\r\n"),
              std::string::npos)
        << rad;
    pass();
    EXPECT_EQ(logg(), rad);  // once a minute
    // A pass that skips second 0 and midnight, as a long pass does, still resets
    // the count and writes the minute's line.
    data.Felräknare = 3;
    host.tid = {2026, 12, 15, 23, 59, 58, 0};
    pass();
    host.tid = {2026, 12, 16, 0, 0, 2, 0};
    visa.Timer1_Timer();
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_NE(logg().find("TIME CHECK * 2026-12-16"), std::string::npos);
}

// A failure that escapes one of the pass's larger steps (a run-time error of
// a file step, or no memory for a read) is reported under the pass, and the
// pass goes on with its next steps; the next pass runs whole.
TEST_F(Huvudloopen, AFailureEscapingALargerStepIsReportedAndThePassGoesOn) {
    struct Fall {
        const char* namn;
        std::function<void()> kasta;
        const char* rapport;
    };
    for (const Fall& f : {Fall{"run-time error", [] { throw platform::Körfel(57); }, "Timer1_Timer -  57 - "},
                          Fall{"no memory", [] { throw std::bad_alloc(); }, "Timer1_Timer -  7 - Out of memory"}}) {
        SCOPED_TRACE(f.namn);
        dir.write("ombrasko/txt/ombrasko-alert.txt", "[FILENAME]kvall.obt\r\n[COUNTER]0\r\n");
        const double före = data.Felräknare;
        // The alert file's read lets events run: the failure comes there,
        // inside the step that reads the shared files.
        bool kastat = false;
        host.vid_händelser = [&] {
            if (!kastat && visa.Loop.Statuskoder.find("Alert:") != std::string::npos) {
                kastat = true;
                f.kasta();
            }
        };
        visa.Label_Rond->setText("x");
        fs::remove(dir.path() / "ombrasko" / "show" / "Ombrasko_Show.txt");
        ASSERT_NO_THROW(pass());
        host.vid_händelser = nullptr;
        EXPECT_TRUE(kastat);
        EXPECT_EQ(data.Felräknare, före + 1);
        const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        EXPECT_NE(rapport.find(f.rapport), std::string::npos) << rapport;
        // The steps after it ran: the status file, the round label, the page.
        EXPECT_TRUE(dir.exists("ombrasko/show/Ombrasko_Show.txt"));
        EXPECT_EQ(text(visa.Label_Rond), "Rond 0");
        EXPECT_NE(text(visa.Label_trafik).find("4"), std::string::npos);
        ASSERT_NO_THROW(pass());
        EXPECT_EQ(data.Felräknare, före + 1);
    }
}

TEST_F(Huvudloopen, RestartRequestRunsTheLoadAndFinishesThePass) {
    visa.Programmapp = "C:\\Program\\Show";
    visa.Omstart = true;
    visa.Timer1.start();
    visa.Label_Rond->setText("x");
    pass();
    EXPECT_FALSE(visa.Omstart);
    EXPECT_FALSE(visa.Timer1.isActive());
    EXPECT_EQ(text(visa.Label_Rond), "Rond 0");
}

TEST_F(Huvudloopen, RegistrationClosesWhileAGuideCardIsNamedOrTheClockRuns) {
    struct Fall {
        const char* guide;
        int16 klocka;
        bool stängd;
    };
    for (const Fall f : {Fall{"", 0, false}, Fall{"Mitchell", 0, true}, Fall{"", 2, true}}) {
        data.tävlingsfil.Antal_par = 8;
        data.tävlingsfil.Guidenamn = f.guide;
        visa.Klockläge = f.klocka;
        visa.KeyPreview = true;
        visa.text_rad->setVisible(true);
        visa.Text_hjälp->setVisible(true);
        pass();
        EXPECT_EQ(visa.KeyPreview, !f.stängd) << f.guide << f.klocka;
        EXPECT_EQ(visa.text_rad->isHidden(), f.stängd) << f.guide << f.klocka;
        EXPECT_EQ(visa.Text_hjälp->isHidden(), f.stängd) << f.guide << f.klocka;
    }
    // No pairs: the guide name and the greeting counts are cleared every pass.
    data.tävlingsfil.Antal_par = 0;
    data.tävlingsfil.Guidenamn = "Mitchell";
    visa.Senast_välkomnad = 3;
    visa.Antal_välkomna = 5;
    visa.Klockläge = 0;
    pass();
    EXPECT_EQ(data.tävlingsfil.Guidenamn, "");
    EXPECT_EQ(visa.Senast_välkomnad, 0);
    EXPECT_EQ(visa.Antal_välkomna, 0);
}

TEST_F(Huvudloopen, ManualViewHoldCountsDownToZero) {
    visa.Vyspärr = 2;
    pass();
    pass();
    pass();
    EXPECT_EQ(visa.Vyspärr, 0);
}

}  // namespace
