// The load's lock against a second copy on its show folder: another copy that
// holds it ends this one with the single-copy box, whatever its heartbeat
// does; a load of the same copy keeps it, one on another show folder moves it;
// a lock that cannot be taken ends nothing and is said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/single_copy.h"
#include "platform/text.h"
#include "support/environment.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;
using platform::Kopielås;
using platform::Kopielåsläge;
using platform::w;

namespace {

int antal(const std::string& text, const std::string& bit) {
    int n = 0;
    for (std::size_t p = text.find(bit); p != std::string::npos; p = text.find(bit, p + 1)) ++n;
    return n;
}

class Kopielåsfönster : public ::testing::Test {
protected:
    void SetUp() override {
        // The process's lock as an earlier test may have left it.
        platform::släpp_kopielåset();
        fs::create_directories(dir.path() / "hem");
        miljö.sätt("HOME", (dir.path() / "hem").string());
        miljö.sätt("XDG_CACHE_HOME", std::nullopt);
        visa.Programmapp = "C:\\Program\\Show";
        fs::create_directories(dir.path() / "ombrasko" / "show");
        dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[errorreport]1\r\n");
    }
    void TearDown() override { platform::släpp_kopielåset(); }
    // Load, the watcher's first pass and the start-up tick, as the timers would.
    void starta() {
        visa.Form_Load();
        visa.Timer7_Timer();
        visa.Timer3_Timer();
    }
    // The club Norr's root, on which a program in a folder named after it runs.
    void norr() const {
        fs::create_directories(dir.path() / "ombrasko_Norr" / "txt");
        fs::create_directories(dir.path() / "ombrasko_Norr" / "show");
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    void single_copy_box() const {
        ASSERT_EQ(host.boxar.size(), 1u);
        EXPECT_EQ(host.boxar[0].rubrik, "Ombrasko Show programkontroll");
        EXPECT_EQ(host.boxar[0].text, w("Det finns redan ett Ombrasko SHOW-program igång!"));
        EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    }

    QApplication& app = qt_app();
    TempDir dir;
    Miljö miljö;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

TEST_F(Kopielåsfönster, AnotherCopyHoldingTheLockEndsThisOneThoughItsHeartbeatStandsStill) {
    // The other copy is busy in a long step: its heartbeat file does not move.
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "41\r\n");
    Kopielås annan;
    ASSERT_EQ(annan.ta("C:\\ombrasko\\show").läge, Kopielåsläge::Hållet);
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    single_copy_box();
    for (QTimer* t : {&visa.Timer1, &visa.Timer2, &visa.Timer3, &visa.Timer4, &visa.Timer5, &visa.Timer6,
                      &visa.Timer7, &visa.Timer8})
        EXPECT_FALSE(t->isActive()) << t->interval();
    // The running copy's heartbeat file is as it left it.
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_Counter.txt"), "41\r\n");
}

TEST_F(Kopielåsfönster, TheLoadHoldsTheLockAndALoadOfTheSameCopyKeepsIt) {
    starta();
    Kopielås annan;
    EXPECT_EQ(annan.ta("C:\\ombrasko\\show").läge, Kopielåsläge::Annan_kopia);
    // A restart on the same show folder: this copy is not refused by its own lock.
    starta();
    starta();
    EXPECT_EQ(annan.ta("C:\\ombrasko\\show").läge, Kopielåsläge::Annan_kopia);
    for (const Meddelandebox& b : host.boxar) EXPECT_NE(b.rubrik, "Ombrasko Show programkontroll");
    EXPECT_EQ(data.Felräknare, 0);
    EXPECT_EQ(rapport(), "");
}

TEST_F(Kopielåsfönster, ALoadOnAnotherShowFolderMovesTheLock) {
    norr();
    visa.Form_Load();
    // The program's folder now names the club Norr: the next load is on its show folder.
    visa.Programmapp = "D:\\Prog\\Ombrasko_Show_Norr";
    visa.Form_Load();
    EXPECT_EQ(visa.Show_Mapp, "C:\\ombrasko_Norr\\show");
    EXPECT_TRUE(host.boxar.empty());
    Kopielås annan;
    EXPECT_EQ(annan.ta("C:\\ombrasko_Norr\\show").läge, Kopielåsläge::Annan_kopia);
    // The old folder's lock is let go: a copy may start there.
    EXPECT_EQ(annan.ta("C:\\ombrasko\\show").läge, Kopielåsläge::Hållet);
}

TEST_F(Kopielåsfönster, ALoadOnAShowFolderAnotherCopyHoldsEndsThisOne) {
    norr();
    visa.Form_Load();
    Kopielås annan;
    ASSERT_EQ(annan.ta("C:\\ombrasko_Norr\\show").läge, Kopielåsläge::Hållet);
    visa.Programmapp = "D:\\Prog\\Ombrasko_Show_Norr";
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    single_copy_box();
}

// No private folder for the lock: a file stands where the home's cache folder
// should be.
void utan_låsmapp(const TempDir& dir) { std::ofstream(dir.användarhem() / ".cache") << "x"; }
void med_låsmapp(const TempDir& dir) { fs::remove(dir.användarhem() / ".cache"); }

TEST_F(Kopielåsfönster, ALockThatCannotBeTakenEndsNothingAndIsSaidOnceByTheStartUp) {
    utan_låsmapp(dir);
    const std::string mapp = platform::cp1252_from_utf8(dir.låsmapp().string());
    // The first load, before the settings say whether the error report is
    // kept: the start-up says it once they have.
    starta();
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(antal(rapport(), mapp), 1) << rapport();
    EXPECT_EQ(antal(rapport(), "Ombrasko_visa:Form_Load - "), 1) << rapport();
    EXPECT_EQ(data.Felräknare, 1);
    // Restarts on the same show folder: not said again.
    starta();
    starta();
    EXPECT_EQ(antal(rapport(), mapp), 1) << rapport();
    EXPECT_EQ(data.Felräknare, 1);
    // The heartbeat test still guards the start.
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "41\r\n");
    host.under_paus = [&](int) { dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "42\r\n"); };
    EXPECT_THROW(visa.Form_Load(), ProgrammetAvslutat);
    single_copy_box();
}

TEST_F(Kopielåsfönster, ALockLostAtARestartIsSaidAtThatLoadAndAgainOnlyAfterItWasHeld) {
    const std::string mapp = platform::cp1252_from_utf8(dir.låsmapp().string());
    starta();
    EXPECT_EQ(rapport(), "");
    // The error report is kept by now: the load says it itself.
    fs::remove_all(dir.användarhem() / ".cache");
    utan_låsmapp(dir);
    visa.Form_Load();
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(antal(rapport(), mapp), 1) << rapport();
    visa.Form_Load();
    EXPECT_EQ(antal(rapport(), mapp), 1) << rapport();
    // Held again, then lost again: a new fault, said again.
    med_låsmapp(dir);
    visa.Form_Load();
    EXPECT_EQ(antal(rapport(), mapp), 1) << rapport();
    fs::remove_all(dir.användarhem() / ".cache");
    utan_låsmapp(dir);
    visa.Form_Load();
    EXPECT_EQ(antal(rapport(), mapp), 2) << rapport();
    EXPECT_TRUE(host.boxar.empty());
}

}  // namespace
