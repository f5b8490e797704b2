// The one append: a text reaches the file whole and once, or the file is left
// exactly as it was, whatever goes wrong on the way.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::Felläge;
using platform::Filoperation;

namespace {

const std::string Fil = "C:\\txt\\Bridgeenter.txt";
const std::string Rad = "12-11000-30-Anna Berg\r\n";

struct Fall {
    const char* namn;
    const char* före;  // nullptr: no file before
    int fel;           // the injected failure; 0: none
    Felläge läge;
    bool står;         // the text stands in the file afterwards
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.namn; }

class Tillägg : public ::testing::TestWithParam<Fall> {
protected:
    Tillägg() { dir.write("txt/.keep", ""); }
    ~Tillägg() override { platform::sätt_felinjektion({}); }
    TempDir dir;
};

TEST_P(Tillägg, TheTextStandsOnceOrTheFileIsAsBefore) {
    const Fall f = GetParam();
    if (f.före) dir.write("txt/Bridgeenter.txt", f.före);
    int frågor = 0;
    platform::sätt_felinjektion([&](Filoperation op, std::string_view) -> platform::Injicerat {
        if (op != Filoperation::Lägg_till) return 0;
        ++frågor;
        return {f.fel, f.läge};
    });
    const int e = platform::lägg_till(Fil, Rad);
    EXPECT_EQ(frågor, 1);
    EXPECT_EQ(e, f.står ? 0 : f.fel);
    const std::string före = f.före ? f.före : "";
    if (f.står) {
        EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + Rad);
    } else if (f.före) {
        EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före) << "cut back to its length";
    } else {
        EXPECT_FALSE(dir.exists("txt/Bridgeenter.txt")) << "the file it made is gone";
    }

    // The fault is gone: a retry after a failure, or the next line, stands whole, once.
    platform::sätt_felinjektion({});
    EXPECT_EQ(platform::lägg_till_rad(Fil, "13-10000-30-Bo Ek"), 0);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), före + (f.står ? Rad : "") + "13-10000-30-Bo Ek\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fel, Tillägg,
    ::testing::Values(Fall{"NoFault", "a\r\n", 0, Felläge::Före, true},
                      Fall{"NoFaultNewFile", nullptr, 0, Felläge::Före, true},
                      Fall{"Fails", "a\r\n", platform::Fel_enhet, Felläge::Före, false},
                      Fall{"FailsNewFile", nullptr, platform::Fel_behörighet, Felläge::Före, false},
                      Fall{"WritesHalfThenFails", "a\r\nb\r\n", platform::Fel_enhet, Felläge::Halvvägs, false},
                      Fall{"WritesHalfThenFailsNewFile", nullptr, platform::Fel_enhet, Felläge::Halvvägs, false},
                      Fall{"WritesHalfThenFailsEmptyFile", "", platform::Fel_enhet, Felläge::Halvvägs, false},
                      Fall{"AllWrittenCloseFails", "a\r\n", platform::Fel_enhet, Felläge::Vid_stängning, true},
                      Fall{"AllWrittenCloseFailsNewFile", nullptr, platform::Fel_enhet, Felläge::Vid_stängning,
                           true}),
    [](const auto& i) { return std::string(i.param.namn); });

TEST(Tillägg, AnEmptyTextCreatesTheFileAndChangesNoOther) {
    TempDir dir;
    dir.write("txt/a.txt", "a\r\n");
    EXPECT_EQ(platform::lägg_till("C:\\txt\\b.txt", ""), 0);
    EXPECT_TRUE(dir.exists("txt/b.txt"));
    EXPECT_EQ(dir.read("txt/b.txt"), "");
    EXPECT_EQ(platform::lägg_till("C:\\txt\\a.txt", ""), 0);
    EXPECT_EQ(dir.read("txt/a.txt"), "a\r\n");
}

TEST(Tillägg, WhatCannotBeAppendedToIsRefusedUntouched) {
    TempDir dir;
    fs::create_directories(dir.path() / "txt" / "mapp.txt");
    EXPECT_EQ(platform::lägg_till_rad("C:\\txt\\mapp.txt", "x"), platform::Fel_åtkomst);
    EXPECT_EQ(platform::lägg_till_rad("C:\\saknas\\a.txt", "x"), platform::Fel_sökväg_saknas);
    EXPECT_FALSE(dir.exists("saknas"));
    // A name in another letter case is the same file, as on Windows.
    dir.write("txt/Bridgeenter.txt", "a\r\n");
    EXPECT_EQ(platform::lägg_till_rad("C:\\TXT\\BRIDGEENTER.TXT", "b"), 0);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "a\r\nb\r\n");
}

// A real short write: the file may grow by a few bytes only (as a disk that
// fills up), so the system takes part of the text and refuses the rest.
TEST(Tillägg, ADiskThatFillsUpPartWayLeavesTheFileAsItWas) {
    TempDir dir;
    dir.write("txt/Bridgeenter.txt", "a\r\n");
    const auto gammal_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit gammal{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammal), 0);
    rlimit liten = gammal;
    liten.rlim_cur = 3 + 7;  // room for seven bytes of the line
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &liten), 0);
    const int e = platform::lägg_till(Fil, Rad);
    const int e_ny = platform::lägg_till("C:\\txt\\ny.txt", Rad);
    ::setrlimit(RLIMIT_FSIZE, &gammal);
    std::signal(SIGXFSZ, gammal_signal);
    EXPECT_EQ(e, platform::Fel_enhet);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "a\r\n");
    EXPECT_EQ(e_ny, platform::Fel_enhet);
    EXPECT_FALSE(dir.exists("txt/ny.txt"));
    // With room again the line goes in whole.
    EXPECT_EQ(platform::lägg_till(Fil, Rad), 0);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), "a\r\n" + Rad);
}

TEST(Läsning, AReadThatFailsPartWayKeepsTheWholeLinesReadBefore) {
    TempDir dir;
    dir.write("show/s.txt", "[mode]2\r\n[time]312\r\n[rond]3\r\n[alert]0\r\n[frame]2\r\n");
    platform::sätt_felinjektion([](Filoperation op, std::string_view) -> platform::Injicerat {
        return op == Filoperation::Läs ? platform::Injicerat{platform::Fel_enhet, Felläge::Halvvägs} : 0;
    });
    std::vector<std::string> rader;
    EXPECT_EQ(platform::läs_rader_så_långt("C:\\show\\s.txt", rader), platform::Fel_enhet);
    // Half the bytes end inside "[rond]3": the two lines before it count.
    EXPECT_EQ(rader, (std::vector<std::string>{"[mode]2", "[time]312"}));
    EXPECT_EQ(platform::läs_rader("C:\\show\\s.txt", rader), platform::Fel_enhet);
    EXPECT_TRUE(rader.empty());
    platform::sätt_felinjektion({});
    EXPECT_EQ(platform::läs_rader_så_långt("C:\\show\\s.txt", rader), 0);
    EXPECT_EQ(rader.size(), 5u);
}

// A close that fails, after which another file is renamed onto the name (as
// another account sharing the folder may): the look at whether the text
// stands at the file's end, and the cut back, touch only the file written,
// never the one that stands at the name now.
TEST(Tillägg, AfterAFailedCloseAFileRenamedOntoTheNameIsNotCut) {
    TempDir dir;
    dir.write("txt/Bridgeenter.txt", "1-rad\r\n");
    dir.write("txt/annan.txt", std::string(100, 'a'));
    static fs::path mapp;
    mapp = dir.path() / "txt";
    platform::sätt_felinjektion([](Filoperation op, std::string_view) -> platform::Injicerat {
        return op == Filoperation::Lägg_till ? platform::Injicerat{platform::Fel_enhet, Felläge::Vid_stängning}
                                             : platform::Injicerat{};
    });
    platform::sätt_krok_efter_stängning([](std::string_view) {
        fs::rename(mapp / "Bridgeenter.txt", mapp / "skrivna.txt");
        fs::rename(mapp / "annan.txt", mapp / "Bridgeenter.txt");
    });
    const int e = platform::lägg_till(Fil, Rad);
    platform::sätt_krok_efter_stängning(nullptr);
    platform::sätt_felinjektion({});
    EXPECT_NE(e, 0);
    EXPECT_EQ(dir.read("txt/Bridgeenter.txt"), std::string(100, 'a'));
}

}  // namespace
