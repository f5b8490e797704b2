// A Master's pass forwards the account files that Slaves leave in its show
// folder to the scoring computer's accounts, one file a pass: every account line
// reaches the journal exactly once, whichever file operation fails on the way.
#include <gtest/gtest.h>

#include "live/live_window.h"
#include "live/status_rules.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

TEST(Kontofil, ALeftClaimComesFirstThenTheFirstPendingFile) {
    struct Fall {
        std::vector<std::string> namn;
        std::string väntat;
    };
    for (const Fall& f : std::vector<Fall>{
             {{}, ""},
             {{"Bridgeenter.txt", "Ombrasko_Show.txt", "Tvl_Show.obt", "guidefil.txt"}, ""},
             {{"a.obt.txt", "b.obt.txt"}, "a.obt.txt"},
             {{"a.obt.txt", "b.OBT.TXT.vidare"}, "b.OBT.TXT"},
             {{"B.OBT.TXT", "x.txt"}, "B.OBT.TXT"},
             {{".obt.txt", "a.obt.txt.ny", "a.obt.txt.vidare.skickas"}, ""},
         }) {
        EXPECT_EQ(live::nästa_kontofil(f.namn), f.väntat) << (f.namn.empty() ? "" : f.namn.front());
    }
}

class Kontoflytt : public Livefönster, public ::testing::Test {
protected:
    Kontoflytt() { dir.write("ombrasko/redovisning/extern/.keep", ""); }
    ~Kontoflytt() override { platform::sätt_felinjektion({}); }
    // A Slave's payment: its lines appended to the pending file in one write.
    void betalning() { platform::lägg_till_rad("C:\\ombrasko\\show\\kvall.obt.txt", "9-10-30,00-Dan Falk"); }
    std::string journal(const std::string& namn = "kvall.obt.txt") const {
        return dir.read("ombrasko/redovisning/extern/" + namn);
    }
};

TEST_F(Kontoflytt, OneFileAPassInListingOrderWithItsTrace) {
    dir.write("ombrasko/redovisning/extern/kvall.obt.txt", "12-10-30,00-Anna Berg\r\n");
    dir.write("ombrasko/show/kvall.obt.txt", "7-11-40,00-Bo Ek\r\n8-11-40,00-Cilla Ek\r\n");
    dir.write("ombrasko/show/mars.obt.txt", "9-10-30,00-Dan Falk\r\n");
    pass();
    EXPECT_NE(text(visa.Label_trafik).find(".obt.txt"), std::string::npos);
    EXPECT_EQ(journal(), "12-10-30,00-Anna Berg\r\n7-11-40,00-Bo Ek\r\n8-11-40,00-Cilla Ek\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt"));
    EXPECT_TRUE(dir.exists("ombrasko/show/mars.obt.txt"));
    pass();
    EXPECT_EQ(journal("mars.obt.txt"), "9-10-30,00-Dan Falk\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/mars.obt.txt"));
    pass();
    EXPECT_EQ(text(visa.Label_trafik).find(".obt.txt"), std::string::npos);
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Kontoflytt, AMasterOnAnotherComputerForwardsToTheScoringComputersShare) {
    data.Mode = "1";
    data.Mapp_Dator = "SCORE";
    data.Text_Mapp = "SCORE\\ombrasko\\txt\\";
    dir.write("network/SCORE/ombrasko/redovisning/extern/.keep", "");
    dir.write("ombrasko/show/kvall.obt.txt", "7-11-40,00-Bo Ek\r\n");
    pass();
    EXPECT_EQ(dir.read("network/SCORE/ombrasko/redovisning/extern/kvall.obt.txt"), "7-11-40,00-Bo Ek\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/redovisning/extern/kvall.obt.txt"));
}

struct Felsteg {
    const char* namn;
    platform::Filoperation op;
    const char* var;  // the part of the path the failing operation has
    bool halvt;       // the append reaches the disk in part before it fails
};

void PrintTo(const Felsteg& f, std::ostream* os) { *os << f.namn; }

class KontoflyttMedFel : public Kontoflytt, public ::testing::WithParamInterface<Felsteg> {};

TEST_P(KontoflyttMedFel, EveryLineReachesTheJournalOnce) {
    const Felsteg f = GetParam();
    dir.write("ombrasko/redovisning/extern/kvall.obt.txt", "12-10-30,00-Anna Berg\r\n");
    dir.write("ombrasko/show/kvall.obt.txt", "7-11-40,00-Bo Ek\r\n8-11-40,00-Cilla Ek\r\n");
    // The step fails in three passes running; meanwhile a Slave leaves another payment.
    int kvar = 3;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) -> int {
        if (o != f.op || kvar == 0 || p.find(f.var) == std::string_view::npos) return 0;
        --kvar;
        if (f.halvt) {
            auto injektion = platform::sätt_felinjektion({});
            platform::lägg_till_rad(std::string(p), "7-11-40,0");
            platform::sätt_felinjektion(injektion);
        }
        return platform::Fel_enhet;
    });
    pass();
    betalning();
    pass();
    pass();
    EXPECT_EQ(kvar, 0);
    EXPECT_EQ(data.Felräknare, 1) << "a failure that lasts is said once";
    // Nothing half written stays in the journal; only a failing delete comes
    // after the lines are in.
    EXPECT_EQ(journal(), f.op == platform::Filoperation::Ta_bort
                             ? "12-10-30,00-Anna Berg\r\n7-11-40,00-Bo Ek\r\n8-11-40,00-Cilla Ek\r\n"
                             : "12-10-30,00-Anna Berg\r\n");
    platform::sätt_felinjektion({});
    for (int i = 0; i < 3; ++i) pass();
    EXPECT_EQ(journal(),
              "12-10-30,00-Anna Berg\r\n7-11-40,00-Bo Ek\r\n8-11-40,00-Cilla Ek\r\n9-10-30,00-Dan Falk\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt"));
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt.vidare"));
}

INSTANTIATE_TEST_SUITE_P(
    Steg, KontoflyttMedFel,
    ::testing::Values(Felsteg{"Claim", platform::Filoperation::Byt_namn, "kvall.obt.txt", false},
                      Felsteg{"ReadAfterClaim", platform::Filoperation::Läs, "vidare", false},
                      Felsteg{"Append", platform::Filoperation::Lägg_till, "extern", false},
                      Felsteg{"AppendInPart", platform::Filoperation::Lägg_till, "extern", true},
                      Felsteg{"Delete", platform::Filoperation::Ta_bort, "vidare", false}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Kontoflytt, AClaimLeftByAnEarlierRunIsForwardedFirst) {
    // The program ended after it had claimed the file: the lines never reached
    // the journal. A Slave has left a new file since.
    dir.write("ombrasko/show/kvall.obt.txt.vidare", "7-11-40,00-Bo Ek\r\n");
    dir.write("ombrasko/show/kvall.obt.txt", "9-10-30,00-Dan Falk\r\n");
    dir.write("ombrasko/show/a.obt.txt", "1-10-30,00-Ada Al\r\n");
    pass();
    EXPECT_EQ(journal(), "7-11-40,00-Bo Ek\r\n");
    pass();
    pass();
    EXPECT_EQ(journal(), "7-11-40,00-Bo Ek\r\n9-10-30,00-Dan Falk\r\n");
    EXPECT_EQ(journal("a.obt.txt"), "1-10-30,00-Ada Al\r\n");
}

}  // namespace
