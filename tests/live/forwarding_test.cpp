// Forwarding the registration lines that a Slave leaves in the show folder:
// never a line lost or doubled, with a failing file operation at each step.
#include <gtest/gtest.h>

#include "live/forwarding.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

const std::string Källa = "C:\\show\\Bridgeenter.txt";
const std::string Mål = "C:\\txt\\Bridgeenter.txt";

class Vidarebefordran : public ::testing::Test {
protected:
    Vidarebefordran() {
        dir.write("show/.keep", "");
        dir.write("txt/.keep", "");
    }
    ~Vidarebefordran() override { platform::sätt_felinjektion({}); }
    live::Vidarebefordringsutfall kör() { return live::vidarebefordra(Källa, Mål, {}); }
    // Fails the first `gånger` operations of kind `op`.
    void misslyckas(platform::Filoperation op, int gånger, int fel = platform::Fel_enhet) {
        platform::sätt_felinjektion([=, kvar = gånger](platform::Filoperation o, std::string_view) mutable {
            if (o != op || kvar == 0) return 0;
            --kvar;
            return fel;
        });
    }
    TempDir dir;
};

TEST_F(Vidarebefordran, ThreeLinesAreAppendedOnceAndTheFileGoes) {
    dir.write("txt/Bridgeenter.txt", "tidigare\r\n");
    dir.write("show/Bridgeenter.txt", "rad 1\r\nrad 2\nrad 3");
    const auto u = kör();
    EXPECT_TRUE(u.hittad);
    EXPECT_TRUE(u.klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 2\r\nrad 3\r\n");
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt"));
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
    // Nothing more to do.
    EXPECT_FALSE(kör().hittad);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 2\r\nrad 3\r\n");
}

TEST_F(Vidarebefordran, TheTargetIsCreatedWhenMissing) {
    dir.write("show/Bridgeenter.txt", "a\r\nb\r\nc\r\n");
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "a\r\nb\r\nc\r\n");
}

struct Felfall {
    const char* namn;
    platform::Filoperation op;
    const char* steg;
};

void PrintTo(const Felfall& f, std::ostream* os) { *os << f.namn; }

class VidarebefordranMedFel : public Vidarebefordran, public ::testing::WithParamInterface<Felfall> {};

TEST_P(VidarebefordranMedFel, AFailingStepLosesAndDoublesNothing) {
    dir.write("txt/Bridgeenter.txt", "tidigare\r\n");
    dir.write("show/Bridgeenter.txt", "rad 1\r\nrad 2\r\n");
    misslyckas(GetParam().op, 1);
    const auto u = kör();
    EXPECT_FALSE(u.klar);
    EXPECT_EQ(u.felsteg, GetParam().steg);
    // A Slave appends meanwhile.
    dir.write("show/Bridgeenter.txt", dir.exists("show/Bridgeenter.txt") ? dir.read("show/Bridgeenter.txt") + "rad 3\r\n"
                                                                         : "rad 3\r\n");
    // Recovery: the next passes forward everything, each line once.
    for (int i = 0; i < 3; ++i) kör();
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 2\r\nrad 3\r\n");
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt"));
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
}

INSTANTIATE_TEST_SUITE_P(
    Steg, VidarebefordranMedFel,
    ::testing::Values(Felfall{"Claim", platform::Filoperation::Byt_namn, "claim"},
                      Felfall{"Read", platform::Filoperation::Läs, "read"},
                      Felfall{"Append", platform::Filoperation::Lägg_till, "append"},
                      Felfall{"Delete", platform::Filoperation::Ta_bort, "delete"}),
    [](const auto& i) { return std::string(i.param.namn); });

struct Tilläggsfel {
    const char* namn;
    platform::Felläge läge;
    bool står;  // the lines stand after it
    bool finns;  // the target exists before
};

void PrintTo(const Tilläggsfel& f, std::ostream* os) { *os << f.namn; }

class VidarebefordranTilläggsfel : public Vidarebefordran, public ::testing::WithParamInterface<Tilläggsfel> {};

// The disk under the target fails during the append: the target keeps its
// former bytes (or is not made), or holds the lines once; the claim waits.
TEST_P(VidarebefordranTilläggsfel, TheTargetHoldsItsFormerBytesOrTheLinesOnce) {
    const Tilläggsfel f = GetParam();
    const std::string före = f.finns ? "tidigare\r\n" : "";
    if (f.finns) dir.write("txt/Bridgeenter.txt", före);
    dir.write("show/Bridgeenter.txt", "rad 1\r\nrad 2\r\n");
    platform::sätt_felinjektion(
        [&, gjort = false](platform::Filoperation o, std::string_view) mutable -> platform::Injicerat {
            if (o != platform::Filoperation::Lägg_till || gjort) return 0;
            gjort = true;
            return {platform::Fel_enhet, f.läge};
        });
    const auto u = kör();
    EXPECT_EQ(u.klar, f.står);
    if (f.står) {
        EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + "rad 1\r\nrad 2\r\n");
    } else {
        EXPECT_EQ(u.felsteg, "append");
        EXPECT_EQ(u.felväg, Mål);
        EXPECT_EQ(dir.exists("txt/Bridgeenter.txt"), f.finns);
        if (f.finns) {
            EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före);
        }
        EXPECT_TRUE(dir.exists("show/Bridgeenter.txt.vidare"));
        EXPECT_TRUE(kör().klar);
    }
    EXPECT_FALSE(kör().hittad);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + "rad 1\r\nrad 2\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fel, VidarebefordranTilläggsfel,
    ::testing::Values(Tilläggsfel{"Fails", platform::Felläge::Före, false, true},
                      Tilläggsfel{"FailsNoTarget", platform::Felläge::Före, false, false},
                      Tilläggsfel{"WritesHalfThenFails", platform::Felläge::Halvvägs, false, true},
                      Tilläggsfel{"WritesHalfThenFailsNoTarget", platform::Felläge::Halvvägs, false, false},
                      Tilläggsfel{"AllWrittenCloseFails", platform::Felläge::Vid_stängning, true, true},
                      Tilläggsfel{"AllWrittenCloseFailsNoTarget", platform::Felläge::Vid_stängning, true, false}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST_F(Vidarebefordran, AnEmptyFileCreatesTheTargetAsItsAppendWould) {
    dir.write("show/Bridgeenter.txt", "");
    EXPECT_TRUE(kör().klar);
    EXPECT_TRUE(dir.exists("txt/Bridgeenter.txt"));
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "");
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt"));
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
}

TEST_F(Vidarebefordran, AClaimLeftByAnEarlierRunIsForwardedFirstAndOnce) {
    // The earlier run ended after its claim: the lines never reached the target,
    // even though the target happens to end with the same line.
    dir.write("txt/Bridgeenter.txt", "tidigare\r\nrad 1\r\n");
    dir.write("show/Bridgeenter.txt.vidare", "rad 1\r\n");
    dir.write("show/Bridgeenter.txt", "rad 2\r\n");
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 1\r\n");
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 1\r\nrad 2\r\n");

    // The earlier run ended after its append, before the delete: its mark says
    // where the lines went, and only the delete is left.
    const std::string före = dir.read("txt/Bridgeenter.txt");
    dir.write("txt/Bridgeenter.txt", före + "rad 3\r\n");
    dir.write("show/Bridgeenter.txt.vidare", "rad 3\r\n");
    dir.write("show/Bridgeenter.txt.vidare.skickas", std::to_string(före.size()));
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + "rad 3\r\n");
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare.skickas"));

    // It ended after the delete, before the mark went: the mark is no claim's,
    // and the next file goes on whole even with the same lines at the same place.
    dir.write("show/Bridgeenter.txt.vidare.skickas", std::to_string(före.size()));
    dir.write("show/Bridgeenter.txt", "rad 3\r\n");
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + "rad 3\r\nrad 3\r\n");
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare.skickas"));
}

TEST_F(Vidarebefordran, TheProgramEndingAfterAnyStepLosesAndDoublesNothing) {
    // Each file operation in turn is the last one the program makes; a new run
    // then forwards what is left.
    for (int steg = 0;; ++steg) {
        SCOPED_TRACE(steg);
        dir.write("txt/Bridgeenter.txt", "tidigare\r\nrad 1\r\n");
        dir.write("show/Bridgeenter.txt", "rad 1\r\n");
        int kvar = steg;
        bool slut = false;
        platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view) {
            if (o == platform::Filoperation::Läs) return 0;
            if (kvar-- > 0) return 0;
            slut = true;
            return static_cast<int>(platform::Fel_enhet);
        });
        kör();
        platform::sätt_felinjektion({});
        kör();
        kör();
        EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "tidigare\r\nrad 1\r\nrad 1\r\n");
        EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
        if (!slut) break;
    }
}

TEST_F(Vidarebefordran, AFailureThatLastsKeepsTheLinesWaiting) {
    dir.write("show/Bridgeenter.txt", "rad 1\r\n");
    misslyckas(platform::Filoperation::Lägg_till, 1000, platform::Fel_behörighet);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kör().fel, platform::Fel_behörighet);
    EXPECT_FALSE(dir.exists("txt/Bridgeenter.txt"));
    platform::sätt_felinjektion({});
    EXPECT_TRUE(kör().klar);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "rad 1\r\n");
}

}  // namespace
