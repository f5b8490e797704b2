// Guide cards as the competition read meets them: the demo club's card, and a
// competition file whose card is read at its result list.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

using Par = std::pair<int, int>;

// The demo club's Mitchell for 14 pairs on 7 tables: N-S pairs 1-7 stay, E-W
// pairs 8-14 move up a table and the boards down, 3 boards a round.
TEST(DemoCard, TheMitchellForSevenTablesIsComplete) {
    TestHost host;
    platform::återställ_rötter();
    platform::sätt_enhet('C', fixtures() / ".." / "demo" / "C");
    Data d;
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    d.Rensa_Allt();
    d.Mode = "0";
    d.tävlingsfil.Guidenamn = "Mitchell-7bord";
    int16 val = 2;
    d.Hämta_Guide(val);
    platform::återställ_rötter();

    const auto& t = d.tävlingsfil;
    EXPECT_EQ(d.Felräknare, 0);
    EXPECT_EQ(t.Antal_ronder, 7);
    EXPECT_EQ(t.Antal_brickor, 21);
    EXPECT_EQ(t.Brickor_per_rond, 3);
    EXPECT_EQ(t.Resultat_per_bricka, 7);
    EXPECT_EQ(d.Förflyttning[7].Kod_ÖV, "1" + w("Ö"));
    std::set<Par> möten;
    std::set<Par> spelade;  // (pair, first board)
    for (int r = 1; r <= 7; ++r)
        for (int T = 1; T <= 7; ++T) {
            const auto& p = d.Förflyttning[T].Rondplats[r];
            EXPECT_EQ(p.Nord_syd, T);
            möten.insert({p.Nord_syd, p.Öst_väst});
            spelade.insert({p.Nord_syd, p.Första_bricka});
            spelade.insert({p.Öst_väst, p.Första_bricka});
        }
    EXPECT_EQ(möten.size(), 49u);     // every N-S pair meets every E-W pair
    EXPECT_EQ(spelade.size(), 98u);   // and every pair plays every set once
    for (int b = 1; b <= 21; ++b) {
        std::set<int> ns;
        for (int r = 1; r <= 7; ++r) ns.insert(d.Bricktabell[b].Rader[r].Par_NS);
        EXPECT_EQ(ns, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << "board " << b;
        EXPECT_EQ(d.Bricktabell[b].Rader[8].Par_NS, 0);
    }
}

struct CompetitionWithCard : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    fs::path tidigare_mapp;
    CompetitionWithCard() {
        d.Felrapportflagga = "0";
        d.Loggflagga = "0";
        d.Mode = "0";
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        d.Medlemsregister.skapa(10);
        tidigare_mapp = fs::current_path();
        fs::current_path(dir.path());
    }
    ~CompetitionWithCard() override { fs::current_path(tidigare_mapp); }
    void läs(const std::string& obt) {
        dir.write("tvl/kvall.obt", w(obt));
        d.Töm_före_läsning();
        d.Tävlingsnamn = "kvall";
        d.Hämta_tävling();
    }
    Par rad(int bricka, int r) {
        const auto& x = d.Bricktabell[bricka].Rader[r];
        return {x.Par_NS, x.Par_ÖV};
    }
};

// Four pairs, two tables, one board a round; pair 4 is the blind pair.
const char* const kKort =
    "Guide:4\r\nBrickor:3\r\nRonder:3\r\nPerrond:1\r\nFrirondspar:4\r\n"
    "0 1N\t2\xD6\r\n4-1\t1\r\n4-2\t2\r\n4-3\t3\r\n"
    "0 2V\t1N\r\n2-3\t2\r\n3-1\t3\r\n1-2\t1\r\n999\r\n";

TEST_F(CompetitionWithCard, TheCardIsReadAtTheResultListAndTheFileOverwritesItsRows) {
    dir.write("ombrasko/guidekort/fyra par.txt", kKort);
    läs("[TOURNAMENTFORM]3\n[BOARDSPERROUND]1\n[MISSINGPAIR]4\n[BAROMETER]1\n"
        "[ROUNDDATAFILE]fyra par\n[RESULTLIST]\n"
        "[BOARD]1\n[ROW]1\n[PAIRNS]4\n[PAIREW]1\n[FUNCTION]8\n"
        "[ROW]2\n[PAIRNS]1\n[PAIREW]2\n[FUNCTION]3\n[SCORENS]420\n");
    EXPECT_EQ(d.Guidehuvud.Guidefil, "fyra par");
    EXPECT_EQ(d.Guidehuvud.Ronder, 3);
    EXPECT_EQ(d.tävlingsfil.Antal_ronder, 3);
    // Pair 4 is the blind pair: pairs 1, 2 and 3 meet it in rounds 1, 2 and 3.
    EXPECT_EQ(std::vector<int>({d.Vilande_par[1], d.Vilande_par[2], d.Vilande_par[3]}),
              std::vector<int>({1, 2, 3}));
    // Board 1: the file's rows replace the seeded ones.
    EXPECT_EQ(rad(1, 1), Par(4, 1));
    EXPECT_EQ(d.Bricktabell[1].Rader[1].Resultattyp, 8);
    EXPECT_EQ(rad(1, 2), Par(1, 2));
    EXPECT_EQ(d.Bricktabell[1].Rader[2].Score_NS, "420");
    // Boards 2 and 3 keep what the card seeded, no result yet.
    EXPECT_EQ(rad(2, 1), Par(2, 3));
    EXPECT_EQ(rad(2, 2), Par(4, 2));
    EXPECT_EQ(rad(3, 1), Par(3, 1));
    EXPECT_EQ(rad(3, 2), Par(4, 3));
    EXPECT_EQ(d.Bricktabell[3].Rader[2].Resultattyp, 0);
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 2);
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(CompetitionWithCard, AnAutomaticCardIsBuiltAndItsNameWrittenBack) {
    läs("[TOURNAMENTFORM]3\n[BOARDSPERROUND]2\n[ROUNDDATAFILE]OBG-8-14-7-2-Autogen.txt\n"
        "[NAMELIST]\n[PLAYER]1\n[PLAYER]2\n[PLAYER]3\n[PLAYER]4\n[PLAYER]5\n[PLAYER]6\n[PLAYER]7\n[PLAYER]8\n"
        "[RESULTLIST]\n");
    EXPECT_EQ(d.tävlingsfil.Guidenamn, "OBG-8-14-7-2-Autogen.txt");
    EXPECT_EQ(d.tävlingsfil.Antal_par, 8);
    EXPECT_EQ(d.tävlingsfil.Antal_ronder, 7);
    EXPECT_EQ(rad(13, 4), Par(3, 4));  // round 7, table 4
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 4);
}

TEST_F(CompetitionWithCard, ACardNameThatLeavesTheFolderIsNotRead) {
    dir.write("ombrasko/fyra par.txt", kKort);
    läs("[TOURNAMENTFORM]3\n[MISSINGPAIR]4\n[ROUNDDATAFILE]..\\fyra par\n[RESULTLIST]\n");
    EXPECT_EQ(d.Felräknare, 1);
    EXPECT_EQ(rad(1, 1), Par(0, 0));
    EXPECT_EQ(d.Förflyttning[1].Rondplats[1].Första_bricka, 0);
}

}  // namespace
