// The program's first start on a machine where drive C:'s folder is not there
// yet: the default folder is made and the start makes the club's folders on it,
// writes its log and names the paths in its boxes; a folder named by --drive or
// OMBRASKO_DRIVE_C that is missing is left so, and the first box says which
// folder it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Ombrasko_visa.h"
#include "app/program_start.h"
#include "app/qt_app.h"
#include "platform/paths.h"
#include "platform/serial.h"
#include "platform/text.h"
#include "support/environment.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs(const fs::path& fil) {
    std::ifstream in(fil, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool felbox(const Meddelandebox& b) { return b.text.rfind(w("Ett fel har inträffat!"), 0) == 0; }

class FörstaStart : public ::testing::Test {
protected:
    void SetUp() override {
        qt_app();
        platform::återställ_rötter();  // drive C: as the environment gives it
        platform::sätt_nätverksrot(tmp.path() / "network");
        // A home that is there: one that is not counts as not set.
        fs::create_directories(tmp.path() / "hem");
        miljö.sätt("HOME", (tmp.path() / "hem").string());
        miljö.sätt("XDG_DATA_HOME", std::nullopt);
        miljö.sätt("OMBRASKO_DRIVE_C", std::nullopt);
    }
    void TearDown() override { platform::återställ_serieenheter(); }
    // The installed program's start as main runs it once Qt has taken its own
    // options (the options, drive C:'s default folder, the load), then the
    // watcher's first pass and the start-up tick.
    void starta(const std::vector<std::string>& flaggor = {}) {
        std::vector<const char*> argv{"ombrasko-show"};
        for (const std::string& f : flaggor) argv.push_back(f.c_str());
        std::ostringstream ut, fel;
        app::Start start = app::starta(static_cast<int>(argv.size()), argv.data(),
                                       "/usr/libexec/ombrasko-show", data, ut, fel);
        ASSERT_TRUE(start.visa) << start.slutkod << ": " << fel.str();
        visa = std::move(start.visa);
        visa->Timer7_Timer();
        visa->Timer3_Timer();
    }
    fs::path standard() const { return tmp.path() / "hem" / ".local" / "share" / "ombrasko-show" / "drive_c"; }

    TempDir tmp;
    Miljö miljö;
    TestHost host;
    Data data;
    std::unique_ptr<Ombrasko_visa> visa;
};

TEST_F(FörstaStart, TheDefaultDriveFolderIsMadeAndTheStartWorksOnIt) {
    ASSERT_FALSE(fs::exists(standard()));
    starta();
    for (const char* mapp : {"ombrasko/show/logg", "ombrasko/txt"})
        EXPECT_TRUE(fs::is_directory(standard() / mapp)) << mapp;
    // The first box is the start-up's own, naming the settings file it looked for.
    ASSERT_FALSE(host.boxar.empty());
    EXPECT_EQ(host.boxar[0].rubrik, w("Ombrasko - Ingen inställningfil"));
    const std::string inställningar = data.Show_Mapp + "\\Ombrasko_Show_inst.txt";
    ASSERT_EQ(inställningar.rfind("C:\\ombrasko\\show\\", 0), 0u);
    EXPECT_NE(host.boxar[0].text.find("'" + inställningar + "'"), std::string::npos);
    for (const Meddelandebox& b : host.boxar) EXPECT_FALSE(felbox(b)) << b.text;
    EXPECT_TRUE(host.boxar_utan_väntan.empty());
    // The log is written and the start-up runs to its end without an error.
    const std::string logg =
        läs(standard() / "ombrasko" / "show" / "logg" / ("Ombrasko-logg_" + host.tid.kort_datum() + ".txt"));
    EXPECT_NE(logg.find("Start-up:No settingsfile " + inställningar), std::string::npos) << logg;
    EXPECT_NE(logg.find("Start-up: End of settings"), std::string::npos) << logg;
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(FörstaStart, TheOptionsNameTheFoldersTheDevicesAndTheProgramsOwnFolder) {
    const fs::path c = tmp.path() / "klubb" / "C";
    fs::create_directories(c / "ombrasko_Norr");
    starta({"--drive", "c=" + c.string(), "--network", (tmp.path() / "natverk").string(), "--com",
            "3=/dev/ttyUSB0", "--program-folder", (tmp.path() / "program" / "Ombrasko_Show_Norr").string()});
    EXPECT_EQ(platform::enhetsmapp('C'), c);
    EXPECT_EQ(platform::nätverksrot(), tmp.path() / "natverk");
    EXPECT_EQ(platform::serieenhet(3), "/dev/ttyUSB0");
    // The program's folder chose the club's own root, which the start serves.
    EXPECT_EQ(data.Grund_Mapp, "C:\\ombrasko_Norr");
    EXPECT_TRUE(fs::is_directory(c / "ombrasko_Norr" / "show" / "logg"));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "hem"));
}

// A relative XDG_DATA_HOME counts as not set: the folders lie in the home,
// whichever folder the program is started in.
TEST_F(FörstaStart, ARelativeXdgDataHomeMakesNothingInTheWorkFolder) {
    const fs::path arbete = tmp.path() / "arbete";
    fs::create_directories(arbete);
    const fs::path förra = fs::current_path();
    fs::current_path(arbete);
    miljö.sätt("XDG_DATA_HOME", "data");
    starta();
    fs::current_path(förra);
    EXPECT_TRUE(fs::is_directory(standard() / "ombrasko" / "show" / "logg"));
    EXPECT_TRUE(fs::is_empty(arbete));
}

struct Namngiven {
    const char* namn;
    bool med_flagga;  // --drive C=DIR; otherwise OMBRASKO_DRIVE_C
};

void PrintTo(const Namngiven& n, std::ostream* os) { *os << n.namn; }

class NamngivenEnhet : public FörstaStart, public ::testing::WithParamInterface<Namngiven> {};

TEST_P(NamngivenEnhet, AMissingNamedFolderIsNotMadeAndTheFirstBoxNamesIt) {
    const fs::path mapp = tmp.path() / "klubb server" / "C";  // a share not mounted
    if (GetParam().med_flagga) {
        starta({"--drive", "C=" + mapp.string()});
    } else {
        miljö.sätt("OMBRASKO_DRIVE_C", mapp.string());
        starta();
    }
    EXPECT_FALSE(fs::exists(mapp.parent_path()));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "hem"));
    // The failure box goes with the program, which does not wait for it.
    for (const Meddelandebox& b : host.boxar) EXPECT_FALSE(felbox(b)) << b.text;
    ASSERT_FALSE(host.boxar_utan_väntan.empty());
    const Meddelandebox& box = host.boxar_utan_väntan[0];
    EXPECT_TRUE(felbox(box)) << box.text;
    EXPECT_NE(box.text.find(w("\r\n\r\nEnhet C: är Linux-mappen '") + mapp.string() + w("', och den finns INTE!\r\n")),
              std::string::npos)
        << box.text;
}

INSTANTIATE_TEST_SUITE_P(Sätt, NamngivenEnhet,
                         ::testing::Values(Namngiven{"ByTheOption", true}, Namngiven{"ByTheEnvironment", false}),
                         [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
