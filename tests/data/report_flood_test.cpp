// Damaged files give a handful of reports, not thousands: within one read of one
// file the first few reports of a kind are made and one more says how many
// followed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Data.h"
#include "data/register_reader.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

struct Flod : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    Flod() {
        d.Show_Mapp = "C:\\ombrasko\\show";
        dir.write("ombrasko/show/logg/.keep", "");
        d.Felrapportflagga = "1";
        d.Loggflagga = "0";
    }
    std::string rapportfil() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    int rapporter() const { return static_cast<int>(d.Felräknare); }
};

TEST_F(Flod, AReadPassesTheFirstReportsOfEachKindAndSumsUpTheRest) {
    {
        Data::Läsning läsning(d, "C:\\x.txt");
        for (int i = 0; i < 10; ++i) d.rapportera("Data-A", 6, "Overflow");
        for (int i = 0; i < 2; ++i) d.rapportera("Data-A", 13, "Type mismatch");
        EXPECT_EQ(rapporter(), 5);
    }
    EXPECT_EQ(rapporter(), 6);
    EXPECT_NE(rapportfil().find("!FEL ( 6) Data-A -  6 - Overflow (and 7 more while reading C:\\x.txt)\r\n"),
              std::string::npos)
        << rapportfil();
    // Outside a read every report is made.
    for (int i = 0; i < 10; ++i) d.rapportera("Data-A", 6, "Overflow");
    EXPECT_EQ(rapporter(), 16);
    // The pauses follow the reports: one per report made.
    EXPECT_EQ(host.väntat.size(), 16u);
}

// A file damaged in many ways at once: the read passes no more than a few
// reports in all, and its summaries say the rest, so that its pauses hold the
// program for about a second at the most.
TEST_F(Flod, AReadOfManyKindsOfFaultPassesAFewInAll) {
    {
        Data::Läsning läsning(d, "C:\\x.txt");
        for (int slag = 0; slag < 8; ++slag)
            for (int i = 0; i < 5; ++i) d.rapportera("Data-A", 100 + slag, "Fel " + std::to_string(slag));
        EXPECT_EQ(rapporter(), Data::Rapporter_per_läsning);
    }
    // The summaries: one for each kind with reports held back (the first
    // kinds had three passed, the last ones none).
    EXPECT_EQ(rapporter(), Data::Rapporter_per_läsning + 8);
    EXPECT_NE(rapportfil().find("Data-A -  107 - Fel 7 (and 5 more while reading C:\\x.txt)"), std::string::npos)
        << rapportfil();
    EXPECT_NE(rapportfil().find("Data-A -  100 - Fel 0 (and 2 more while reading C:\\x.txt)"), std::string::npos)
        << rapportfil();
    EXPECT_EQ(host.väntat.size(), static_cast<std::size_t>(Data::Rapporter_per_läsning + 8));
}

TEST_F(Flod, AnInnerReadsSummaryCountsInTheReadAroundIt) {
    {
        Data::Läsning yttre(d, "C:\\tvl\\kvall.obt");
        for (int kort = 0; kort < 5; ++kort) {
            Data::Läsning inre(d, "C:\\guide.txt");
            for (int i = 0; i < 100; ++i) d.rapportera("Data-Hämta_Guide", 6, "Overflow");
        }
    }
    // Three reports, all from the first card; the cards' summaries, of which the
    // outer read passes three; the outer read's summaries of both kinds.
    EXPECT_EQ(rapporter(), 3 + 3 + 2);
}

TEST_F(Flod, HandicapsOfManyPlayersWithoutAMemberRegisterGiveAHandful) {
    d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
    std::string fil = "[NAMELIST]\n";
    for (int p = 1; p <= 150; ++p)
        fil += "[PLAYER]" + std::to_string(p) + "\n[MEMBER1]" + std::to_string(p) + "\n[MEMBER2]" +
               std::to_string(p + 150) + "\n";
    fil += "[END]\n";
    dir.write("tvl/kvall.obt", fil);
    d.Töm_före_läsning();
    d.Tävlingsnamn = "kvall";
    d.Hämta_tävling();
    EXPECT_EQ(d.tävlingsfil.Antal_par, 150);
    EXPECT_GT(rapporter(), 0);
    EXPECT_LE(rapporter(), 4) << rapportfil();
    EXPECT_NE(rapportfil().find(" more while reading C:\\tvl\\kvall.obt)"), std::string::npos) << rapportfil();
}

TEST_F(Flod, APartnerFileOfGarbageGivesAHandful) {
    d.Mode = "0";
    d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
    std::string fil;
    for (int i = 0; i < 3000; ++i) fil += "[member]x" + std::to_string(i) + "\r\n[count]?\r\n";
    dir.write("tvl/obpartner.txt", fil);
    int16 Member = 0, finns = 0;
    Läs_partnerfil(d, "Start_up", Member, finns);
    EXPECT_EQ(finns, 1);
    EXPECT_GT(rapporter(), 0);
    EXPECT_LE(rapporter(), 10) << rapportfil();
}

}  // namespace
