// The boxes that end the program, and the boxes shown inside a timer tick, with a
// test host whose boxes let the window's timers tick before they are answered,
// as a real box's event loop does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"
#include "support/timer_pump.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

// Every file under the folder with its content.
std::map<std::string, std::string> filer(const TempDir& dir) {
    std::map<std::string, std::string> ut;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        if (e.is_regular_file()) {
            const std::string rel = fs::relative(e.path(), dir.path()).string();
            ut[rel] = dir.read(rel);
        }
    return ut;
}

int antal(const std::string& text, const std::string& bit) {
    int n = 0;
    for (std::size_t p = text.find(bit); p != std::string::npos; p = text.find(bit, p + 1)) ++n;
    return n;
}

// All log files' lines together.
std::string alla_loggar(const TempDir& dir) {
    std::string ut;
    for (const auto& [namn, innehåll] : filer(dir))
        if (namn.find("Ombrasko-logg_") != std::string::npos) ut += innehåll;
    return ut;
}

class Avslut : public ::testing::Test {
protected:
    void SetUp() override { visa.Programmapp = "C:\\Program\\Show"; }
    std::vector<QTimer*> timrar() {
        return {&visa.Timer1, &visa.Timer2, &visa.Timer3, &visa.Timer4,
                &visa.Timer5, &visa.Timer6, &visa.Timer7, &visa.Timer8};
    }
    // The box stays open for `ms` while the timers tick; what the folder held when
    // it opened is kept.
    void box_öppen_i(long long ms) {
        host.medan_box_öppen = [this, ms](const Meddelandebox&) {
            vid_boxen = filer(dir);
            tick_bakom_boxen = låt_timrar_gå(timrar(), ms, &host);
        };
    }
    void larm(const std::string& rot, int sekunder) {
        dir.write(rot + "/txt/ombrasko-alert.txt", "1");
        fs::last_write_time(dir.path() / rot / "txt" / "ombrasko-alert.txt",
                            fs::file_time_type::clock::now() - std::chrono::hours(1000) +
                                std::chrono::seconds(sekunder));
    }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
    std::map<std::string, std::string> vid_boxen;
    int tick_bakom_boxen = -1;
};

struct Slutfall {
    const char* namn;
    std::function<void(Avslut&, TempDir&, TestHost&, Ombrasko_visa&)> ordna;
    const char* rubrik;
};

void PrintTo(const Slutfall& f, std::ostream* os) { *os << f.namn; }

class Slutbox : public Avslut, public ::testing::WithParamInterface<Slutfall> {};

TEST_P(Slutbox, NothingRunsWhileItIsOpenOrAfterItIsAnswered) {
    GetParam().ordna(*this, dir, host, visa);
    box_öppen_i(12000);
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, w(GetParam().rubrik));
    // Twelve seconds behind the box: no tick, so no start-up step, no heartbeat,
    // no watcher; the folders are as they were when the box opened.
    EXPECT_EQ(tick_bakom_boxen, 0);
    EXPECT_EQ(filer(dir), vid_boxen);
    // No START block of this copy (the running copy's own stays the only one).
    EXPECT_EQ(antal(alla_loggar(dir), "START Program"), GetParam().namn == std::string("SecondCopy") ? 1 : 0);
    EXPECT_EQ(data.Felräknare, 0);
    for (QTimer* t : timrar()) EXPECT_FALSE(t->isActive()) << t->interval();
}

INSTANTIATE_TEST_SUITE_P(
    Avslut, Slutbox,
    ::testing::Values(
        Slutfall{"MissingClubFolder",
                 [](Avslut&, TempDir&, TestHost&, Ombrasko_visa& v) { v.Programmapp = "D:\\Prog\\Ombrasko_Show_Syd"; },
                 "Ombrasko_Show olika ändelser på mapparna!"},
        Slutfall{"SecondCopy",
                 [](Avslut&, TempDir& d, TestHost& h, Ombrasko_visa&) {
                     // The running copy's own start-up has left its log and settings.
                     d.write("ombrasko/show/Ombrasko_Show_Counter.txt", "41\r\n");
                     d.write("ombrasko/show/Ombrasko_Show_inst.txt", "[rond]300\r\n");
                     d.write("ombrasko/txt/ombrasko_inst.txt", "[KLUBBNAMN]Norr\r\n");
                     d.write("ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt",
                             "2026-12-14 18:00:00 [Log  1] Ombrasko_Show **************************** START "
                             "Program *** Version  0.01.00 **********\r\n");
                     h.under_paus = [&d](int) { d.write("ombrasko/show/Ombrasko_Show_Counter.txt", "42\r\n"); };
                 },
                 "Ombrasko Show programkontroll"}),
    [](const ::testing::TestParamInfo<Slutfall>& i) { return std::string(i.param.namn); });

TEST_F(Avslut, TheTimersGoOnBehindABoxThatDoesNotEndTheProgram) {
    // The box of the missing settings file is answered OK: meanwhile the
    // heartbeat goes on, and then the start-up goes on to its end, once.
    visa.Form_Load();
    visa.Timer7_Timer();
    box_öppen_i(3000);
    visa.Timer3_Timer();
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_GE(tick_bakom_boxen, 15);
    EXPECT_TRUE(dir.exists("ombrasko/show/Ombrasko_Show_Counter.txt"));
    EXPECT_EQ(antal(alla_loggar(dir), "START Program"), 1);
    EXPECT_TRUE(visa.Timer1.isActive());
}

TEST_F(Avslut, TheWatcherRestartsNothingWhileTheStartUpWaitsForAnAnswer) {
    dir.write("ombrasko_a/txt/x", "");
    larm("ombrasko", 10);
    visa.Form_Load();
    visa.Timer7_Timer();
    ASSERT_EQ(visa.Grund_Mapp, "C:\\ombrasko");
    int16 under_boxen = 0;
    host.medan_box_öppen = [&](const Meddelandebox&) {
        // Another club root takes over while the box of the missing settings
        // file is open for 45 s: two passes of the watcher fall in that time.
        larm("ombrasko_a", 20);
        låt_timrar_gå(timrar(), 45000, &host);
        under_boxen = visa.Mappkoll_startad;
    };
    visa.Timer3_Timer();
    EXPECT_EQ(under_boxen, -1);  // no load ran behind the box
    EXPECT_EQ(antal(alla_loggar(dir), "START Program"), 1);
    EXPECT_TRUE(visa.Timer1.isActive());
    // The watcher's next pass after the start-up makes the change.
    host.medan_box_öppen = nullptr;
    visa.Timer7_Timer();
    EXPECT_EQ(visa.Mappkoll_startad, 0);
}

TEST_F(Avslut, CancelInTheStartUpsBoxEndsWithNothingAfterIt) {
    visa.Form_Load();
    visa.Timer7_Timer();
    host.svar.push_back(platform::Svar::Avbryt);
    std::map<std::string, std::string> vid_svaret;
    host.medan_box_öppen = [&](const Meddelandebox&) {
        låt_timrar_gå(timrar(), 3000, &host);
        vid_svaret = filer(dir);
    };
    EXPECT_THROW(visa.Timer3_Timer(), ProgrammetAvslutat);
    EXPECT_EQ(filer(dir), vid_svaret);
    EXPECT_EQ(alla_loggar(dir).find("End of settings"), std::string::npos);
    EXPECT_FALSE(dir.exists("ombrasko/show/ombrasko_inst.txt"));
}

TEST_F(Avslut, TimerIntervalsAtCreation) {
    EXPECT_EQ(visa.Timer1.interval(), 100);
    EXPECT_EQ(visa.Timer2.interval(), 3000);
    EXPECT_EQ(visa.Timer3.interval(), 100);
    EXPECT_EQ(visa.Timer4.interval(), 200);
    EXPECT_EQ(visa.Timer5.interval(), 100);
    EXPECT_EQ(visa.Timer6.interval(), 200);
    EXPECT_EQ(visa.Timer7.interval(), 500);
    EXPECT_EQ(visa.Timer8.interval(), 100);
    for (QTimer* t : timrar()) EXPECT_GT(t->interval(), 0);
}

TEST_F(Avslut, AHeartbeatFileThatCannotBeWrittenIsReportedWhenItFailsAndWhenItWorksAgain) {
    visa.Form_Load();
    data.Felrapportflagga = "1";
    // The show folder gives way to a file of the same name: every write fails.
    fs::remove_all(dir.path() / "ombrasko/show");
    dir.write("ombrasko/show", "");
    for (int i = 0; i < 50; ++i) visa.Timer4_Timer();  // ten seconds of ticks
    EXPECT_EQ(data.Felräknare, 1);
    fs::remove(dir.path() / "ombrasko/show");
    fs::create_directories(dir.path() / "ombrasko/show/logg");
    for (int i = 0; i < 50; ++i) visa.Timer4_Timer();
    EXPECT_EQ(data.Felräknare, 2);
    const std::string r = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_NE(r.find("Info ( 2) Ombrasko_visa:Timer4_Timer - 0 - Heartbeat file "
                     "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt written again"),
              std::string::npos)
        << r;
    // And a new failure is reported again.
    fs::remove_all(dir.path() / "ombrasko/show");
    dir.write("ombrasko/show", "");
    for (int i = 0; i < 5; ++i) visa.Timer4_Timer();
    EXPECT_EQ(data.Felräknare, 3);
}

// A heartbeat file far larger than the one line the program writes there
// (another account's, in a shared folder) is not read: its last line is not
// taken as the count, and the fault is reported.
TEST_F(Avslut, AHeartbeatFileLargerThanItsBoundIsNotRead) {
    visa.Form_Load();
    data.Felrapportflagga = "1";
    fs::create_directories(dir.path() / "ombrasko/show/logg");
    const double före = data.Felräknare;
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", std::string(20 * 1024, '\n') + "777\r\n");
    visa.Timer4_Timer();
    EXPECT_NE(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "778\r\n");
    EXPECT_GT(data.Felräknare, före);
    const std::string r = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_NE(r.find("75 - Path/File access error (C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt)"), std::string::npos)
        << r;
}

// A fault of the heartbeat file from the first ticks, before the start-up has
// read that the error report is kept, is only counted then: it is written
// once the report is on, naming the file, and not again while it lasts. A
// pipe at the file's name holds no tick.
TEST_F(Avslut, AHeartbeatFaultFromBeforeTheSettingsIsWrittenOnceTheReportIsOn) {
    visa.Form_Load();
    fs::create_directories(dir.path() / "ombrasko/show/logg");
    const fs::path räknare = dir.path() / "ombrasko/show/Ombrasko_Show_Counter.txt";
    fs::remove(räknare);
    ASSERT_EQ(::mkfifo(räknare.c_str(), 0600), 0);
    data.Felrapportflagga = "";
    for (int i = 0; i < 5; ++i) visa.Timer4_Timer();
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_FALSE(dir.exists("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"));
    data.Felrapportflagga = "1";
    for (int i = 0; i < 50; ++i) visa.Timer4_Timer();
    EXPECT_EQ(data.Felräknare, 2);
    const std::string r = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_NE(r.find("!FEL ( 2) Ombrasko_visa:Timer4_Timer -  75 - Path/File access error "
                     "(C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt)"),
              std::string::npos)
        << r;
}

}  // namespace
