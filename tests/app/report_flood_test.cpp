// The start-up's readers on damaged files: a handful of reports, and the
// start-up reaches its end.
#include <gtest/gtest.h>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "app/sibling_files.h"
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

}  // namespace
