// The main window driven offscreen: load, single instance, heartbeat, club-root
// watcher, start-up sequence and end.
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "app/version.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/fake_screens.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

class Fönster : public ::testing::Test {
protected:
    void SetUp() override { visa.Programmapp = "C:\\Program\\Show"; }
    std::string logg() const {
        return dir.read("ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt");
    }
    void larm(const std::string& rot, int sekunder) {
        dir.write(rot + "/txt/ombrasko-alert.txt", "1");
        fs::last_write_time(dir.path() / rot / "txt" / "ombrasko-alert.txt",
                            fs::file_time_type::clock::now() - std::chrono::hours(1000) +
                                std::chrono::seconds(sekunder));
    }
    // Load, the watcher's first pass and the start-up tick, as the timers would.
    void starta() { starta(visa); }
    static void starta(Ombrasko_visa& v) {
        v.Form_Load();
        v.Timer7_Timer();
        v.Timer3_Timer();
    }
    void skriv_inställningar(const std::string& rader) { dir.write("ombrasko/show/Ombrasko_Show_inst.txt", rader); }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_F(Fönster, IsCreatedWithItsFramesAndTheStartUpBox) {
    for (QFrame* f : visa.Frame) ASSERT_NE(f, nullptr);
    EXPECT_TRUE(visa.Timer4.isActive());
    EXPECT_TRUE(visa.Timer5.isActive());
    EXPECT_TRUE(visa.Timer7.isActive());
    EXPECT_FALSE(visa.Timer3.isActive());
    EXPECT_EQ(visa.Frame_uppstart->parentWidget(), visa.Frame[0]);
    // The window's folder names are the data module's.
    visa.Show_Mapp = "C:\\x";
    EXPECT_EQ(data.Show_Mapp, "C:\\x");
}

TEST_F(Fönster, LoadMakesTheFoldersAndResetsTheStartScreen) {
    visa.Timer1.start();
    visa.Timer8.start();
    visa.Frame[1]->setVisible(true);
    visa.Frame_uppstart->setVisible(false);
    visa.Form_Load();
    EXPECT_TRUE(dir.exists("ombrasko/show/logg"));
    EXPECT_TRUE(dir.exists("ombrasko/txt"));
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko");
    EXPECT_EQ(visa.Show_Mapp, "C:\\ombrasko\\show");
    EXPECT_EQ(visa.Text_Mapp, "C:\\ombrasko\\txt\\");
    EXPECT_EQ(visa.Räknarfil, "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt");
    EXPECT_FALSE(visa.Timer1.isActive());
    EXPECT_FALSE(visa.Timer8.isActive());
    EXPECT_TRUE(visa.Timer7.isActive());
    EXPECT_FALSE(visa.Frame[1]->isVisibleTo(&visa));
    EXPECT_TRUE(visa.Frame[0]->isVisibleTo(&visa));
    EXPECT_TRUE(visa.Frame_uppstart->isVisibleTo(&visa));
    EXPECT_EQ(visa.Spelavgift_belopp, "30");
    EXPECT_EQ(visa.Bulle_Belopp, "5");
    EXPECT_EQ(data.Programidentitet, 1);
    EXPECT_EQ(visa.Autobekräftelse, 1);
    EXPECT_EQ(visa.Omstartsräknare, 1);
    EXPECT_GT(visa.Screen_Width, 0);
    EXPECT_EQ(host.väntat, (std::vector<int>{300}));
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Fönster, ProgramFolderOfAClubChoosesItsRootAndMakesItsShowFolder) {
    dir.write("ombrasko_Norr/txt/x", "");
    visa.Programmapp = "D:\\Prog\\Ombrasko_Show_Norr";
    visa.Form_Load();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko_Norr");
    EXPECT_TRUE(dir.exists("ombrasko/show"));
    EXPECT_TRUE(dir.exists("ombrasko_Norr/show/logg"));
    // So the heartbeat can be written from the first tick on.
    visa.Timer4_Timer();
    visa.Timer4_Timer();
    EXPECT_EQ(dir.read("ombrasko_Norr/show/Ombrasko_Show_Counter.txt"), "2\r\n");
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Fönster, MissingClubFolderEndsTheProgram) {
    visa.Programmapp = "D:\\Prog\\Ombrasko_Show_Syd";
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, w("Ombrasko_Show olika ändelser på mapparna!"));
    EXPECT_EQ(host.boxar[0].text,
              w("Ombraskomappen 'C:\\ombrasko_Syd' finns INTE för att det skall fungera!\r\n"
                "Mapparna skall ha samma slutnamn t.ex. 'C:\\ombrasko_Syd' och 'D:\\Prog\\Ombrasko_Show_Syd'\r\n\n"
                "Kontrollera stavningen, programmet avslutas!"));
    EXPECT_FALSE(dir.exists("ombrasko_Syd"));
}

TEST_F(Fönster, ASecondCopyIsRefusedWhenTheHeartbeatMoves) {
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "41\r\n");
    host.under_paus = [&](int) { dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "42\r\n"); };
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko Show programkontroll");
    EXPECT_EQ(host.boxar[0].text, w("Det finns redan ett Ombrasko SHOW-program igång!"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
}

TEST_F(Fönster, AStillHeartbeatOrAnotherLoadOfThisCopyPasses) {
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "41\r\n");
    visa.Form_Load();
    visa.Timer4_Timer();
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "42\r\n");
    visa.Form_Load();  // a restart: both reads see this copy's own value
    EXPECT_TRUE(host.boxar.empty());
}

TEST_F(Fönster, NoHeartbeatFileAtLoadPassesUnlessOneAppearsDuringThePause) {
    visa.Form_Load();
    EXPECT_TRUE(host.boxar.empty());
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "");
    fs::remove(dir.path() / "ombrasko/show/Ombrasko_Show_Counter.txt");
    visa.Räknarvärde.clear();
    host.under_paus = [&](int) { dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "3\r\n"); };
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
}

TEST_F(Fönster, HeartbeatCountsOnFromTheFileOrFromMemory) {
    visa.Form_Load();
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "100\r\n");
    visa.Timer4_Timer();
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "0\r\n");
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "abc\r\n");
    visa.Timer4_Timer();
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "1\r\n");
    fs::remove(dir.path() / "ombrasko/show/Ombrasko_Show_Counter.txt");
    visa.Timer4_Timer();
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "2\r\n");
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Fönster, WatcherChoosesTheRootWithTheNewestAlertAndStartsTheStartUp) {
    visa.Form_Load();
    dir.write("ombrasko_a/txt/x", "");
    larm("ombrasko", 10);
    larm("ombrasko_a", 20);
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko_a");
    EXPECT_EQ(visa.Text_Mapp, "C:\\ombrasko_a\\txt\\");
    EXPECT_EQ(visa.Show_Mapp, "C:\\ombrasko_a\\show\\");
    EXPECT_EQ(visa.Timer7.interval(), 20000);
    EXPECT_EQ(visa.Mappkoll_startad, -1);
    EXPECT_TRUE(visa.Timer3.isActive());
    // The heartbeat file stays where the load put it.
    EXPECT_EQ(visa.Räknarfil, "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt");
}

TEST_F(Fönster, WatcherRestartsWhenAnotherRootTakesOver) {
    dir.write("ombrasko_a/txt/x", "");
    larm("ombrasko", 10);
    starta();
    // Nothing new: no restart.
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Mappkoll_startad, -1);
    EXPECT_TRUE(visa.Timer1.isActive());

    larm("ombrasko_a", 20);
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Mappkoll_startad, 0);  // the load ran again
    EXPECT_FALSE(visa.Timer1.isActive());
    EXPECT_TRUE(visa.Frame_uppstart->isVisibleTo(&visa));
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko_a");
    EXPECT_TRUE(visa.Timer3.isActive());
}

TEST_F(Fönster, WatcherKeepsTheRootUntilACandidateHasAnAlertFile) {
    // A fresh club machine: the competition folder is listed last and has no
    // alert file, nor has any other candidate.
    dir.write("ombrasko_tvl/kvall.obt", "");
    starta();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko");
    EXPECT_EQ(visa.Show_Mapp, "C:\\ombrasko\\show\\");
    for (int i = 0; i < 3; ++i) visa.Timer7_Timer();
    EXPECT_EQ(visa.Mappkoll_startad, -1);  // no restart
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko");
    // The scoring program starts in a club root: that root is taken.
    dir.write("ombrasko_norr/show/x", "");
    larm("ombrasko_norr", 10);
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Mappkoll_startad, 0);
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko_norr");
    // Its alert file deleted while running: the root stays.
    visa.Timer3_Timer();
    std::filesystem::remove(dir.path() / "ombrasko_norr/txt/ombrasko-alert.txt");
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Grund_Mapp, "C:\\ombrasko_norr");
    EXPECT_EQ(visa.Mappkoll_startad, -1);
    // The chosen root has no logg folder: that its log is not written is said
    // once, and nothing else was reported.
    EXPECT_TRUE(data.loggen_skrivs_inte());
    EXPECT_EQ(data.Felräknare, 1);
}

TEST_F(Fönster, WatcherLeavesTheNetworkFoldersOfModeOneInForce) {
    larm("ombrasko", 10);
    skriv_inställningar("[mapp]SPELDATOR\r\n[mode]1\r\n");
    starta();
    ASSERT_EQ(visa.Grund_Mapp, "SPELDATOR\\ombrasko");
    ASSERT_EQ(visa.Text_Mapp, "SPELDATOR\\ombrasko\\txt\\");
    for (int i = 0; i < 3; ++i) visa.Timer7_Timer();
    EXPECT_EQ(visa.Grund_Mapp, "SPELDATOR\\ombrasko");
    EXPECT_EQ(visa.Text_Mapp, "SPELDATOR\\ombrasko\\txt\\");
    EXPECT_EQ(visa.Mappkoll_startad, -1);
    EXPECT_TRUE(visa.Timer1.isActive());
}

TEST_F(Fönster, StartUpRunsItsEightStepsAndLogsTheStartLine) {
    skriv_inställningar("[rond]300\r\n[framebild]&H800000\r\n");
    starta();
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(visa.Tid_rond, 300);
    EXPECT_EQ(visa.Mapp_Speldator, std::string(Standarddator) + "\\c");
    EXPECT_EQ(visa.Frame[3]->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(utf8(visa.windowTitle()), "Ombrasko Startupmeny Klar - Version " + app::versionstext());
    EXPECT_EQ(utf8(visa.Label_txt->text()), "Klicka för inställningar!");
    EXPECT_EQ(utf8(visa.Label_version->text()), "Version " + app::versionstext());
    EXPECT_FALSE(visa.Frame_uppstart->isVisibleTo(&visa));
    EXPECT_TRUE(visa.Timer1.isActive());
    EXPECT_TRUE(visa.Timer2.isActive());
    EXPECT_FALSE(visa.Timer3.isActive());
    EXPECT_EQ(visa.Uppstart_klar, -1);
    EXPECT_EQ(visa.Månadsnamn[3], "Mars");
    EXPECT_EQ(visa.Taltext[2], w("två"));
    EXPECT_EQ(visa.Taltext[30], "trettio");
    // Load pause, seven step pauses, then the first start's 3.5 s wait.
    std::vector<int> pauser{300, 50, 50, 50, 50, 50, 50, 50, 500, 500, 500, 500, 500, 500, 500};
    EXPECT_EQ(host.väntat, pauser);

    const std::string l = logg();
    EXPECT_NE(l.find("] Ombrasko_Show **************************** START Program *** Version  0.01.00 **********\r\n"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("] Start-up:Open settingsfile C:\\ombrasko\\show\\\\Ombrasko_Show_inst.txt for Input\r\n"),
              std::string::npos);
    EXPECT_NE(l.find("] Start-up: End of settings\r\n"), std::string::npos);
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Fönster, EachStepShowsItsTextAndCaptionBeforeItsPause) {
    skriv_inställningar("[rond]300\r\n");
    visa.Form_Load();
    visa.Timer7_Timer();
    std::vector<std::string> sett;
    QRect start;
    host.under_paus = [&](int ms) {
        if (ms != 50) return;
        if (sett.empty()) start = QRect(visa.pos(), visa.size());
        sett.push_back(utf8(visa.windowTitle()) + " | " + utf8(visa.Label_txt->text()));
    };
    visa.Timer3_Timer();
    const std::string v = " - Version " + app::versionstext() + " | ";
    EXPECT_EQ(sett, (std::vector<std::string>{
                        "Ombrasko Startupmeny (1 av 8)" + v + "Skapar fasta värden",
                        "Ombrasko Startupmeny (2 av 8)" + v + "Läser inställningfil",
                        "Ombrasko Startupmeny (3 av 8)" + v + "Läser 'Ombrasko' inställningsfil",
                        "Ombrasko Startupmeny (4 av 8)" + v + "Läser 'Ombrasko' tävlingsinställningar",
                        "Ombrasko Startupmeny (5 av 8)" + v + "Läser 'Ombrasko' startuppbild",
                        "Ombrasko Startupmeny (6 av 8)" + v + "Läser 'Ombrasko' Registernamn",
                        "Ombrasko Startupmeny (7 av 8)" + v + "Läser 'Ombrasko' Partnerfil",
                    }));
    // The small start-up window of 5400 x 1450 twips at the top left.
    EXPECT_EQ(start, QRect(0, 0, 360, 97));
}

TEST_F(Fönster, ATickOfTheStartUpTimerDuringTheSequenceWaits) {
    visa.Form_Load();
    visa.Timer7_Timer();
    int inne = 0;
    host.under_paus = [&](int ms) {
        if (ms == 50 && inne++ == 0) visa.Timer3_Timer();  // as if the timer ticked while events ran
    };
    visa.Timer3_Timer();
    EXPECT_EQ(host.väntat, (std::vector<int>{300, 50, 50, 50, 50, 50, 50, 50, 500, 500, 500, 500, 500, 500, 500}));
    EXPECT_EQ(visa.Omstartsräknare, 0);
}

TEST_F(Fönster, ARestartSetsEverythingAgainWithoutTheWait) {
    starta();
    visa.Tid_rond = 9;
    host.väntat.clear();
    starta();
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_EQ(host.väntat, (std::vector<int>{300, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_EQ(utf8(visa.Label_txt->text()), "Uppstart klar, startar program!");
    EXPECT_TRUE(visa.Timer1.isActive());
}

// The information line after a restart at a new window size: laid out for the
// new size as a first start at that size lays it out, not left where the old
// size put it.
struct Storleksbyte {
    const char* namn;
    int från_b, från_h, till_b, till_h;
};

void PrintTo(const Storleksbyte& f, std::ostream* os) { *os << f.namn; }

class InforadEfterOmstart : public Fönster, public ::testing::WithParamInterface<Storleksbyte> {
public:
    static std::string inställningar(int b, int h) {
        return "[width]" + std::to_string(b) + "\r\n[height]" + std::to_string(h) +
               "\r\n[infoval]1\r\n[infotexttid]2\r\n[infotexttotal]3\r\n[infotext]" +
               w("Välkommen till klubbens bridge! Nästa vecka: simultantävling") + "\r\n";
    }
};

TEST_P(InforadEfterOmstart, TheLineSitsOverTheFooterAtTheNewSize) {
    const Storleksbyte& f = GetParam();
    // Screens room for the larger window; the offscreen platform has a small one.
    Testskärmar skärmar;
    visa.Skärmkälla = &skärmar;
    skriv_inställningar(inställningar(f.från_b, f.från_h));
    starta();
    visa.Timer8_Timer();
    const QRect förut = visa.Label_Info->geometry();

    // The settings dialog saved a new size: the restart's load, the watcher's
    // pass and the start-up tick, then the ticker's next tick.
    skriv_inställningar(inställningar(f.till_b, f.till_h));
    starta();
    ASSERT_EQ(visa.Frame[1]->width(), f.till_b);
    visa.Timer8_Timer();

    // What a first start at the new size shows.
    Data data2;
    Ombrasko_visa första{data2};
    första.Programmapp = visa.Programmapp;
    första.Skärmkälla = &skärmar;
    starta(första);
    första.Timer8_Timer();
    ASSERT_EQ(första.Frame[1]->width(), f.till_b);

    const QLabel* L = visa.Label_Info;
    EXPECT_EQ(L->text(), första.Label_Info->text());
    EXPECT_EQ(L->font(), första.Label_Info->font());
    EXPECT_EQ(L->geometry(), första.Label_Info->geometry());
    EXPECT_NE(L->geometry(), förut);
    // On the footer's top, centred across the page, inside it.
    EXPECT_EQ(L->y(), visa.footer->y());
    EXPECT_NEAR(L->geometry().center().x(), f.till_b / 2, 2);
    EXPECT_TRUE(visa.Frame[1]->rect().contains(L->geometry())) << L->geometry().right() << " "
                                                              << L->geometry().bottom();
    EXPECT_EQ(data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Storlekar, InforadEfterOmstart,
                         ::testing::Values(Storleksbyte{"From800x600To1920x1080", 800, 600, 1920, 1080},
                                           Storleksbyte{"From1920x1080To800x600", 1920, 1080, 800, 600}),
                         [](const ::testing::TestParamInfo<Storleksbyte>& i) {
                             return std::string(i.param.namn);
                         });

// The operator's layout pass alone ("Grundinst") keeps the window's size and the
// information line as its last tick laid it out, with the colours the settings
// dialog gave it since, which the settings file does not hold yet.
TEST_F(Fönster, GrundinstKeepsTheInformationLine) {
    Testskärmar skärmar;
    visa.Skärmkälla = &skärmar;
    skriv_inställningar(InforadEfterOmstart::inställningar(800, 600));
    starta();
    visa.Timer8_Timer();
    ASSERT_FALSE(visa.Label_Info->text().isEmpty());
    const QRect plats = visa.Label_Info->geometry();
    QPalette p = visa.Label_Info->palette();
    p.setColor(QPalette::WindowText, QColor(200, 0, 0));
    p.setColor(QPalette::Window, QColor(0, 0, 90));
    visa.Label_Info->setPalette(p);

    visa.Knapp_Click(11);
    visa.Timer8_Timer();
    EXPECT_EQ(visa.Label_Info->geometry(), plats);
    EXPECT_EQ(visa.Label_Info->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(visa.Label_Info->palette().color(QPalette::Window), QColor(0, 0, 90));
    EXPECT_EQ(data.Felräknare, 0);
}

// The small clock of the main page after a restart at a new window size: fitted
// for the new size as a first start at that size fits it, not left at the
// fonts the old size grew.
class SmåklockanEfterOmstart : public Fönster, public ::testing::WithParamInterface<Storleksbyte> {
protected:
    static std::string inställningar(int b, int h) {
        return "[width]" + std::to_string(b) + "\r\n[height]" + std::to_string(h) + "\r\n";
    }
    // A main-loop pass in a new second, then the picture timer's tick.
    void sekund(Ombrasko_visa& v) {
        host.tid.sekund = (host.tid.sekund + 1) % 60;
        v.Timer1_Timer();
        v.Timer6_Timer();
    }
};

TEST_P(SmåklockanEfterOmstart, TheSmallClockIsFittedForTheNewSize) {
    const Storleksbyte& f = GetParam();
    // Before the evening: the small clock counts down to its start, and its
    // minutes stay as they are over the restart.
    host.sätt_tid(10, 15, 0);
    Testskärmar skärmar;
    visa.Skärmkälla = &skärmar;
    skriv_inställningar(inställningar(f.från_b, f.från_h));
    starta();
    visa.Frame_Show(1);
    for (int i = 0; i < 3; ++i) sekund(visa);

    // The settings dialog saved a new size: the restart, then a few seconds in
    // which the small clock's captions stay as they were.
    skriv_inställningar(inställningar(f.till_b, f.till_h));
    starta();
    visa.Frame_Show(1);
    ASSERT_EQ(visa.Frame[1]->width(), f.till_b);
    // From the restart on, before any tick: no caption wider than its box, as
    // one at the old size's font would be.
    for (const QLabel* l : {visa.Tidtagare_Mini1, visa.Tidtagare_Mini2, visa.Tidtagare_Mini3}) {
        if (l->text().trimmed().isEmpty()) continue;
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width() + 2)
            << l->objectName().toStdString() << " '" << utf8(l->text()) << "' " << l->font().pointSizeF();
    }
    for (int i = 0; i < 3; ++i) sekund(visa);

    // A first start at the new size.
    Data data2;
    Ombrasko_visa första{data2};
    första.Programmapp = visa.Programmapp;
    första.Skärmkälla = &skärmar;
    starta(första);
    första.Frame_Show(1);
    for (int i = 0; i < 3; ++i) sekund(första);
    ASSERT_EQ(första.Frame[1]->width(), f.till_b);

    const std::pair<const QLabel*, const QLabel*> par[] = {{visa.Tidtagare_Mini1, första.Tidtagare_Mini1},
                                                          {visa.Tidtagare_Mini2, första.Tidtagare_Mini2},
                                                          {visa.Tidtagare_Mini3, första.Tidtagare_Mini3}};
    for (const auto& [l, ny] : par) {
        SCOPED_TRACE(l->objectName().toStdString() + " '" + utf8(l->text()) + "'");
        // The countdown's seconds differ between the two windows, not their widths.
        EXPECT_EQ(l->text().size(), ny->text().size());
        EXPECT_EQ(l->font().pointSizeF(), ny->font().pointSizeF());
        EXPECT_EQ(l->geometry(), ny->geometry());
        if (l->isVisibleTo(&visa) && !l->text().isEmpty()) {
            EXPECT_TRUE(visa.Frame[1]->rect().contains(l->geometry()));
        }
    }
    EXPECT_EQ(data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Storlekar, SmåklockanEfterOmstart,
                         ::testing::Values(Storleksbyte{"From800x600To1920x1080", 800, 600, 1920, 1080},
                                           Storleksbyte{"From1920x1080To800x600", 1920, 1080, 800, 600}),
                         [](const ::testing::TestParamInfo<Storleksbyte>& i) {
                             return std::string(i.param.namn);
                         });

TEST_F(Fönster, MissingSettingsFileAsksAndOkGoesOnWithTheDefaults) {
    visa.Antalfel = "3";
    starta();
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, w("Ombrasko - Ingen inställningfil"));
    EXPECT_EQ(host.boxar[0].text, w("     Hittade ingen inställningfil till 'Ombrasko_Show'.\r\n\n"
                                    "Filen skall heta 'C:\\ombrasko\\show\\\\Ombrasko_Show_inst.txt'.\r\n\n"
                                    "Vill Du fortsätta och använda grundinställningar eller avbryta?"));
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::OkAvbryt);
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_EQ(visa.Antalfel, "3");
    EXPECT_EQ(visa.Frame[3]->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_NE(logg().find("] Start-up:No settingsfile C:\\ombrasko\\show\\\\Ombrasko_Show_inst.txt (Using default)"),
              std::string::npos);
    EXPECT_TRUE(visa.Timer1.isActive());
}

TEST_F(Fönster, MissingSettingsFileAndCancelEndsAtOnce) {
    host.svar.push_back(platform::Svar::Avbryt);
    visa.Form_Load();
    visa.Timer7_Timer();
    EXPECT_THROW(visa.Timer3_Timer(), ProgrammetAvslutat);
    EXPECT_EQ(logg().find("End of settings"), std::string::npos);
    EXPECT_EQ(logg().find("END Program"), std::string::npos);
}

TEST_F(Fönster, ABadSettingIsReportedUnderTheStartUpsName) {
    skriv_inställningar("[rond]300 s\r\n");
    starta();
    EXPECT_EQ(visa.Tid_rond, 450);
    const std::string r = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_NE(r.find("!FEL ( 1) Ombrasko_visa:Form_Load (UPPSTART Timer 3) -  13 - Type mismatch"), std::string::npos)
        << r;
    EXPECT_EQ(r.find("START Program"), std::string::npos) << r;  // a log line is no procedure name
}

TEST_F(Fönster, CountdownShowsSecondsAndTenths) {
    visa.Form_Load();
    struct Fall {
        int räknare;
        const char* text;
    };
    for (const Fall& f : {Fall{26, "Programmet startar om 2.5 sekunder"}, Fall{20, "Programmet startar om 1.9 sekunder"}}) {
        visa.Omstartsräknare = f.räknare;
        visa.Timer3.start();
        visa.Timer3_Timer();
        EXPECT_EQ(utf8(visa.Label_txt->text()), f.text);
        EXPECT_TRUE(visa.Timer3.isActive());  // the steps have not begun
    }
}

TEST_F(Fönster, GrundinstRunsTheLayoutPassAlone) {
    starta();
    visa.Timer1.stop();
    host.väntat.clear();
    visa.Endast_layout = 1;
    visa.Timer3_Timer();
    EXPECT_EQ(visa.Endast_layout, 0);
    EXPECT_TRUE(host.väntat.empty());
    EXPECT_FALSE(visa.Timer1.isActive());
    // A later start-up runs all its steps again.
    starta();
    EXPECT_TRUE(visa.Timer1.isActive());
    EXPECT_TRUE(visa.Timer2.isActive());
}

TEST_F(Fönster, ClosingAsksAndNoKeepsTheWindow) {
    visa.Form_Load();
    host.svar.push_back(platform::Svar::Nej);
    QCloseEvent e;
    QCoreApplication::sendEvent(&visa, &e);
    EXPECT_FALSE(e.isAccepted());
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko - Avslut program");
    EXPECT_EQ(host.boxar[0].text, "Skall Ombrasko_Show avslutas!");
    EXPECT_EQ(host.boxar[0].knappar, platform::Knappar::JaNejStandardNej);
    EXPECT_EQ(logg().find("END Program"), std::string::npos);
}

TEST_F(Fönster, ClosingWithYesLogsTheEndLineEvenWithLoggingOff) {
    visa.Form_Load();
    data.Loggflagga = "0";
    host.svar.push_back(platform::Svar::Ja);
    int16 Cancel = 0;
    EXPECT_THROW(visa.Form_Unload(Cancel), ProgrammetAvslutat);
    EXPECT_NE(logg().find("] Ombrasko_Show ****************************   END Program *** Version 0.01.00 **********\r\n"),
              std::string::npos)
        << logg();
}

}  // namespace

namespace {

class Gråtoning : public Fönster {};

// A check-in question or the payment window disables the main window while the
// room still reads it: its texts must look as they did, not greyed out.
TEST_F(Gråtoning, ADisabledWindowDrawsItsTextsAsAnEnabledOneDoes) {
    visa.resize(800, 600);
    visa.Label_txt->setText(QStringLiteral("Välkomna till bridgespel"));
    const QImage påslagen = visa.Label_txt->grab().toImage();
    visa.setEnabled(false);
    ASSERT_FALSE(visa.Label_txt->isEnabled());
    const QImage avslagen = visa.Label_txt->grab().toImage();
    EXPECT_EQ(påslagen, avslagen);
}

}  // namespace
