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
             // As Windows lists them: letters without regard to case.
             {{"B.obt.txt", "a.obt.txt"}, "a.obt.txt"},
             {{"Kvall_2.obt.txt", "kvall.obt.txt"}, "kvall.obt.txt"},
             {{"AB.obt.txt", "a_b.obt.txt"}, "AB.obt.txt"},
             {{"B.obt.txt.vidare", "a.obt.txt.vidare", "0.obt.txt"}, "a.obt.txt"},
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
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) -> platform::Injicerat {
        if (o != f.op || kvar == 0 || p.find(f.var) == std::string_view::npos) return 0;
        --kvar;
        return {platform::Fel_enhet, f.halvt ? platform::Felläge::Halvvägs : platform::Felläge::Före};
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

TEST_F(Kontoflytt, AnEmptyPendingFileCreatesItsTargetAndGoes) {
    dir.write("ombrasko/show/tom.obt.txt", "");
    pass();
    EXPECT_TRUE(dir.exists("ombrasko/redovisning/extern/tom.obt.txt"));
    EXPECT_EQ(journal("tom.obt.txt"), "");
    EXPECT_FALSE(dir.exists("ombrasko/show/tom.obt.txt"));
    EXPECT_FALSE(dir.exists("ombrasko/show/tom.obt.txt.vidare"));
    // Into a journal that exists it changes nothing.
    dir.write("ombrasko/redovisning/extern/kvall.obt.txt", "12-10-30,00-Anna Berg\r\n");
    dir.write("ombrasko/show/kvall.obt.txt", "");
    pass();
    EXPECT_EQ(journal(), "12-10-30,00-Anna Berg\r\n");
    EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt"));
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Kontoflytt, TheErrorReportNamesTheFileThatFailed) {
    struct Fall {
        const char* namn;
        platform::Filoperation op;
        std::string fil;  // named in the report
    };
    for (const Fall& f : std::vector<Fall>{
             {"append", platform::Filoperation::Lägg_till, "C:\\ombrasko\\redovisning\\extern\\kvall.obt.txt"},
             {"claim", platform::Filoperation::Byt_namn, "C:\\ombrasko\\show\\kvall.obt.txt"},
         }) {
        SCOPED_TRACE(f.namn);
        dir.write("ombrasko/show/kvall.obt.txt", "7-11-40,00-Bo Ek\r\n");
        platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) {
            return o == f.op && p.find("logg") == std::string_view::npos ? 57 : 0;
        });
        pass();
        platform::sätt_felinjektion({});
        const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        EXPECT_NE(rapport.find("(" + f.fil + ": " + f.namn + ")"), std::string::npos) << rapport;
        pass();
        EXPECT_FALSE(dir.exists("ombrasko/show/kvall.obt.txt"));
    }
    EXPECT_EQ(journal(), "7-11-40,00-Bo Ek\r\n7-11-40,00-Bo Ek\r\n");
}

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

// A show folder filled with more names than a listing reads: the account files
// are looked for among the first ones, and that is said once while it lasts,
// not at every pass; a folder that holds fewer again is said again when it
// fills up once more. The names the pass looks for there in another case (a
// file that is not there as spelt) are said the same way, apart.
TEST_F(Kontoflytt, AShowFolderOfMoreNamesThanAListingReadsIsSaidOnce) {
    const std::string listningen = "C:\\ombrasko\\show\\ holds more than 10000 names";
    const std::string sökningen = "C:\\ombrasko\\show holds more than 10000 names: ";
    auto gånger = [&](const std::string& text) {
        const std::string r = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        int n = 0;
        for (std::size_t p = r.find(text); p != std::string::npos; p = r.find(text, p + 1)) ++n;
        return n;
    };
    skapa_tomma_filer(dir.path() / "ombrasko" / "show", "skrap", 0,
                      static_cast<int>(platform::Största_antal_namn) + 5, ".dat");
    for (int i = 0; i < 30; ++i) pass();
    EXPECT_EQ(gånger(listningen), 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_EQ(gånger(sökningen), 1) << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    EXPECT_EQ(data.Felräknare, 2);
    for (int i = 0; i < 10; ++i) std::filesystem::remove(dir.path() / "ombrasko" / "show" / ("skrap" + std::to_string(i) + ".dat"));
    pass();
    pass();
    skapa_tomma_filer(dir.path() / "ombrasko" / "show", "mer", 0, 10, ".dat");
    pass();
    pass();
    EXPECT_EQ(gånger(listningen), 2);
    EXPECT_EQ(gånger(sökningen), 2);
    EXPECT_EQ(data.Felräknare, 4);
}
