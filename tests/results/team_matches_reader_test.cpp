// Team matches of a competition read through the competition-file reader and
// scored by the standings calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Data.h"
#include "results/calculation.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;

namespace {

std::string fixtur(const std::string& namn) {
    std::ifstream in(fixtures() / "results" / "fixtures" / "teams" / namn, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LästaLagmatcher : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    fs::path tidigare_mapp;

    LästaLagmatcher() {
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        dir.write("tvl/lagmatch.obt", fixtur("lagmatch.obt"));
        tidigare_mapp = fs::current_path();
        fs::current_path(dir.path());  // where the reader notes unknown keys
        d.Töm_före_läsning();
        d.Tävlingsnamn = "lagmatch";
        d.Hämta_tävling();
    }
    ~LästaLagmatcher() override { fs::current_path(tidigare_mapp); }
};

TEST_F(LästaLagmatcher, BeräkningenSkriverMatchernasResultat) {
    ASSERT_EQ(d.tävlingsfil.Tävlingstyp, 6);
    ASSERT_EQ(d.tävlingsfil.Antal_brickor, 4);
    // The bye and the match without a place in the table are not matches.
    ASSERT_EQ(d.tävlingsfil.Antal_matcher, 2);
    EXPECT_EQ(d.Matchtabell[1].Halvtid, "9-9");

    Räkna_Ut_Resultat(d);

    // Match 1: 11 and 1 IMPs to team 1 and 3 to team 2, team 1 carrying 3 IMPs
    // and 2 VP over; a margin of 12 on four boards (the 32-board scale).
    EXPECT_EQ(d.Matchtabell[1].Halvtid, "11-3");
    EXPECT_EQ(d.Matchtabell[1].IMP_resultat, "15-3");
    EXPECT_EQ(d.Matchtabell[1].Matchresultat, "14,42-7,58");
    // Match 2: team 4 is absent; board 3 has one plain score only.
    EXPECT_EQ(d.Matchtabell[2].Halvtid, "5-0");
    EXPECT_EQ(d.Matchtabell[2].IMP_resultat, "5-0");
    EXPECT_EQ(d.Matchtabell[2].Matchresultat, "12-0");
    EXPECT_EQ(d.Bricktabell[1].Rader[1].Rad_IMP, 11);
    EXPECT_EQ(d.Bricktabell[1].Rader[2].Rad_IMP, -11);
    EXPECT_EQ(d.Bricktabell[2].Rader[3].Rad_IMP, 5);
    EXPECT_EQ(d.Bricktabell[3].Rader[3].Rad_IMP, 0);
    // Nothing of the refused match 25 reached a record.
    EXPECT_EQ(d.Matchtabell[3].Lag1, 0);
    EXPECT_EQ(d.Matchtabell[3].IMP_resultat, "");
}

}  // namespace
