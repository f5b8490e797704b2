// Forwarding the registration lines that a Slave leaves in the show folder:
// never a line lost or doubled, with a failing file operation at each step.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "data/file_bounds.h"
#include "live/forwarding.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/child_process.h"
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

namespace {

// A Slave's lines far more than any evening's (another account's file, in the
// shared show folder), staged or already claimed: not appended, reported as a
// failing read of that file, and left where it is, so that nothing a player
// typed is lost; the next pass finds it as it was.
TEST_F(Vidarebefordran, LinesOverTheirBoundAreNotAppendedAndStayWhereTheyAre) {
    const std::string rader = [] {
        std::string r;
        while (r.size() <= filgränser::Största_vidarebefordran) r += "1\t2\tEk\tEva\tGran\tGun\r\n";
        return r;
    }();
    struct Fall {
        const char* namn;
        const char* fil;
        std::string väg;
    };
    const Fall fall[] = {
        {"Staged", "show/Bridgeenter.txt", Källa},
        {"Claimed", "show/Bridgeenter.txt.vidare", live::anspråksnamn(Källa)},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        dir.write("txt/Bridgeenter.txt", "tidigare\r\n");
        dir.write(f.fil, rader);
        for (int pass = 0; pass < 2; ++pass) {
            const auto u = kör();
            EXPECT_TRUE(u.hittad);
            EXPECT_FALSE(u.klar);
            EXPECT_EQ(u.fel, platform::Fel_åtkomst);
            EXPECT_EQ(u.felsteg, "read");
            EXPECT_EQ(u.felväg, f.väg);
            EXPECT_EQ(std::filesystem::file_size(dir.path() / "txt" / "Bridgeenter.txt"), 10u) << "not appended";
            EXPECT_TRUE(dir.exists(f.fil) && dir.read(f.fil) == rader) << "left whole where it is";
        }
        EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare.skickas"));
        std::filesystem::remove(dir.path() / f.fil);
    }
}

// The look at the target after a run that ended between the append and the
// delete reads only the target's end: a journal with two gigabytes before the
// lines (sparse: no room on the disk) is looked at in a child process whose
// address space has room for some hundred megabytes more. The lines are found
// where the mark says, the claim goes without a second append, and the look
// takes less than a few megabytes.
TEST_F(Vidarebefordran, TheLookAtTheTargetReadsOnlyItsEnd) {
    const std::string rader = "1\t2\tEk\tEva\r\n3\t4\tGran\tGun\r\n";
    const off_t huvud = off_t{2} << 30;
    const std::filesystem::path mål = dir.path() / "txt" / "Bridgeenter.txt";
    {
        const int fd = ::open(mål.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const bool gjord = ::ftruncate(fd, huvud) == 0 &&
                           ::pwrite(fd, rader.data(), rader.size(), huvud) == static_cast<ssize_t>(rader.size());
        ::close(fd);
        ASSERT_TRUE(gjord);
    }
    dir.write("show/Bridgeenter.txt.vidare", rader);
    dir.write("show/Bridgeenter.txt.vidare.skickas", std::to_string(huvud));
    auto* växt = static_cast<long*>(
        ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(växt, MAP_FAILED);
    *växt = -1;
    const int svar = i_barnprocess([&] {
        if (!begränsa_minnet(rlim_t{256} << 20)) return 120;
        struct rusage före {}, efter {};
        ::getrusage(RUSAGE_SELF, &före);
        const auto u = kör();
        ::getrusage(RUSAGE_SELF, &efter);
        *växt = efter.ru_maxrss - före.ru_maxrss;
        return u.klar && u.fel == 0 ? 0 : 100 + u.fel % 100;
    });
    EXPECT_EQ(svar, 0);
    EXPECT_GE(*växt, 0);
    EXPECT_LT(*växt, (Adresskontroll ? 16L : 4L) << 10) << "kilobytes the look took";
    ::munmap(växt, sizeof(long));
    EXPECT_EQ(std::filesystem::file_size(mål), static_cast<std::uintmax_t>(huvud) + rader.size());
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare"));
    EXPECT_FALSE(dir.exists("show/Bridgeenter.txt.vidare.skickas"));
}

}  // namespace
