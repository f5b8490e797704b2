// The start-up's readers on damaged files: a handful of reports, and the
// start-up reaches its end. Files that cannot be read or written at all: the
// start-up does not wait for their box, and each is said once.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "app/sibling_files.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

struct Uppstartsflod : ::testing::Test {
    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
    Uppstartsflod() { visa.Programmapp = "C:\\Program\\Show"; }
    int rapporter() const { return static_cast<int>(data.Felräknare); }
    std::string rapportfil() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
};

TEST_F(Uppstartsflod, OwnSettingsFileOfGarbageGivesAHandfulAndTheStartUpEnds) {
    // Four megabytes of lines without a key, and bad numbers under good keys.
    std::string fil;
    for (int i = 0; i < 100000; ++i) fil += "garbage line " + std::to_string(i) + " without a key\r\n";
    for (int i = 0; i < 1000; ++i) fil += "[rond]x" + std::to_string(i) + "\r\n";
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", fil);
    visa.Form_Load();
    visa.Timer7_Timer();
    visa.Timer3_Timer();
    EXPECT_TRUE(visa.Timer1.isActive());
    EXPECT_EQ(visa.Tid_rond, 450);
    EXPECT_GT(rapporter(), 0);
    EXPECT_LE(rapporter(), 8) << rapportfil();
    // The pauses follow the reports, so the start-up is not held up either.
    long long paus = 0;
    for (int ms : host.väntat) paus += ms;
    EXPECT_LT(paus, 6000);
}

TEST_F(Uppstartsflod, AScheduleOfMoreThanAHundredCompetitionsGivesAHandful) {
    data.Show_Mapp = "C:\\ombrasko\\show";
    data.Text_Mapp = "C:\\ombrasko\\txt\\";
    data.Mode = "0";
    data.Felrapportflagga = "1";
    dir.write("ombrasko/show/logg/.keep", "");
    std::string fil;
    for (int i = 0; i < 700; ++i) fil += "[DAY]" + std::to_string(i % 7 + 1) + "\r\n[STARTTIME]18:30\r\n[SHOW]1\r\n";
    dir.write("ombrasko/txt/ombrasko_tvl.txt", fil);
    Schematabell schema;
    Läs_tävlingsschema(data, "Start_up Letar", schema);
    EXPECT_EQ(schema[100].Start, (99 % 7) * 86400 + 66600);
    EXPECT_GT(rapporter(), 0);
    EXPECT_LE(rapporter(), 4) << rapportfil();
    EXPECT_NE(rapportfil().find("more while reading C:\\ombrasko\\txt\\ombrasko_tvl.txt)"), std::string::npos);
}

// The day's log refused at the start (a pipe or a folder at its name): the box
// that says so, naming the file, is shown without waiting, and the start-up
// runs on to its end while it stands.
TEST_F(Uppstartsflod, ALogRefusedAtTheStartHoldsNoStep) {
    const std::string namn = "ombrasko/show/logg/Ombrasko-logg_" + host.tid.kort_datum() + ".txt";
    for (const bool rör : {true, false}) {
        SCOPED_TRACE(rör ? "a pipe" : "a folder");
        TempDir egen;
        TestHost värd;
        Data d;
        Ombrasko_visa v{d};
        v.Programmapp = "C:\\Program\\Show";
        const std::filesystem::path p = egen.path() / namn;
        std::filesystem::create_directories(p.parent_path());
        if (rör) ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0);
        else std::filesystem::create_directory(p);
        v.Form_Load();
        v.Timer7_Timer();
        v.Timer3_Timer();
        EXPECT_TRUE(v.Timer1.isActive());
        EXPECT_TRUE(d.loggen_skrivs_inte());
        // The start-up's own boxes stay; none of them is the failure box.
        for (const Meddelandebox& b : värd.boxar)
            EXPECT_NE(b.text.rfind(platform::w("Ett fel har inträffat!"), 0), 0u) << b.text;
        // The box names the log as the program writes its path.
        const std::string väg = d.Show_Mapp + "\\logg\\Ombrasko-logg_" + värd.tid.kort_datum() + ".txt";
        ASSERT_EQ(värd.boxar_utan_väntan.size(), 1u);
        EXPECT_NE(värd.boxar_utan_väntan[0].text.find("(" + väg + ")"), std::string::npos)
            << värd.boxar_utan_väntan[0].text;
    }
}

// The heartbeat file read and written at the start and at every tick, its read
// failing one way and its write another: one report, at the start, however
// long it lasts; when it is read and written again, that is said, and a new
// failure is said once more.
TEST_F(Uppstartsflod, AHeartbeatFileFailingOneWayOnReadAndAnotherOnWriteIsSaidOnce) {
    data.Felrapportflagga = "1";
    dir.write("ombrasko/show/logg/.keep", "");
    dir.write("ombrasko/show/Ombrasko_Show_Counter.txt", "5\r\n");
    const std::string väg = "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt";
    const auto fela = [] {
        platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) -> platform::Injicerat {
            if (p.find("Ombrasko_Show_Counter") == std::string_view::npos) return {};
            if (o == platform::Filoperation::Läs) return platform::Fel_enhet;
            if (o == platform::Filoperation::Skriv) return platform::Fel_behörighet;
            return {};
        });
    };
    const auto rapporter_om_filen = [&] {
        const std::string r = rapportfil();
        int n = 0;
        for (std::size_t p = r.find("(" + väg + ")"); p != std::string::npos; p = r.find("(" + väg + ")", p + 1)) ++n;
        return n;
    };
    fela();
    visa.Form_Load();
    ASSERT_EQ(visa.Räknarfil, väg);
    for (int i = 0; i < 50; ++i) visa.Timer4_Timer();
    EXPECT_EQ(rapporter_om_filen(), 1) << rapportfil();
    platform::sätt_felinjektion({});
    visa.Timer4_Timer();
    EXPECT_NE(rapportfil().find("Heartbeat file " + väg + " written again"), std::string::npos) << rapportfil();
    fela();
    for (int i = 0; i < 50; ++i) visa.Timer4_Timer();
    platform::sätt_felinjektion({});
    EXPECT_EQ(rapporter_om_filen(), 2) << rapportfil();
    EXPECT_EQ(rapporter(), 3) << rapportfil();
}

}  // namespace
