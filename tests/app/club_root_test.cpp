// The club root: the first root from the program's folder, the choice by the
// newest alert file, and the heartbeat counter.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/club_root.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(Klubbrot, FirstRootComesFromTheProgramFolder) {
    struct Fall {
        const char* programmapp;
        const char* rot;
        bool från_mappnamn;
    };
    // A folder name holding ombrasko_show in either case gives a root on C: from what follows it,
    // so "_Norr" gives C:\ombrasko_Norr; without that underscore, as in OmbraskoShow, the root
    // falls back to C:\ombrasko.
    for (const Fall& f : {Fall{"D:\\Prog\\Ombrasko_Show_Norr", "C:\\ombrasko_Norr", true},
                          Fall{"C:\\x\\ombrasko_show_a\\bin", "C:\\ombrasko_a\\bin", true},
                          Fall{"C:\\ombrasko\\show", "C:\\ombrasko", false},
                          Fall{"C:\\Program\\OmbraskoShow", "C:\\ombrasko", false}}) {
        const auto r = app::förstarot(f.programmapp);
        EXPECT_EQ(r.Grund_Mapp, f.rot) << f.programmapp;
        EXPECT_EQ(r.från_mappnamn, f.från_mappnamn) << f.programmapp;
    }
}

class Rotval : public ::testing::Test {
protected:
    // An alert file modified `sekunder` after a fixed moment.
    void larm(const std::string& rot, int sekunder) {
        dir.write(rot + "/txt/ombrasko-alert.txt", "1");
        fs::last_write_time(dir.path() / rot / "txt" / "ombrasko-alert.txt", bas + std::chrono::seconds(sekunder));
    }
    std::string vald() {
        const auto k = app::kandidatrötter();
        const auto i = app::välj_rot(k);
        // An empty string stands for no choice.
        return i ? k[*i] : "";
    }
    TempDir dir;
    // Forty days back, so every alert time set below, at most 31 days later, still lies before
    // now.
    const fs::file_time_type bas = fs::file_time_type::clock::now() - std::chrono::hours(24 * 40);
};

TEST_F(Rotval, CandidatesAreTheMainRootThenTheClubRootsInNameOrder) {
    dir.write("ombrasko/txt/x", "");
    dir.write("Ombrasko_b/txt/x", "");
    dir.write("ombrasko_a/txt/x", "");
    dir.write("ombrasko_old.zip", "PK");
    dir.write("ombraskox/x", "");
    dir.write("andra/x", "");
    // The club roots follow in case-blind name order, so Ombrasko_b sorts after ombrasko_a; a
    // plain file such as the zip counts too, while ombraskox and andra do not.
    EXPECT_EQ(app::kandidatrötter(), (std::vector<std::string>{"C:\\ombrasko", "C:\\ombrasko_a",
                                                                "C:\\Ombrasko_b", "C:\\ombrasko_old.zip"}));
}

TEST_F(Rotval, TheNewestAlertFileWinsWhateverItsDateLooksLikeAsText) {
    dir.write("ombrasko/txt/x", "");
    dir.write("ombrasko_a/txt/x", "");
    dir.write("ombrasko_b/txt/x", "");
    // 4 April against 5 March of the same year: a day-first date text would sort
    // them the other way round.
    larm("ombrasko", 0);
    larm("ombrasko_a", 30 * 86400);
    larm("ombrasko_b", 20 * 86400);
    EXPECT_EQ(vald(), "C:\\ombrasko_a");
    // Rewriting an alert moves the choice: 31 days beats 30.
    larm("ombrasko", 31 * 86400);
    EXPECT_EQ(vald(), "C:\\ombrasko");
}

TEST_F(Rotval, TiesKeepTheEarlierCandidateAndNoAlertFileGivesNoChoice) {
    dir.write("ombrasko/txt/x", "");
    dir.write("ombrasko_a/txt/x", "");
    dir.write("ombrasko_tvl/x.obt", "");
    dir.write("ombrasko_old.zip", "PK");
    // With no alert file anywhere, there is no choice.
    EXPECT_EQ(vald(), "");
    larm("ombrasko_a", 100);
    // Both alerts are at 100 s, so the main root, listed first, wins although its alert was
    // written second.
    larm("ombrasko", 100);
    EXPECT_EQ(vald(), "C:\\ombrasko");
}

TEST_F(Rotval, NoCandidateGivesNoChoice) { EXPECT_EQ(app::välj_rot({}), std::nullopt); }

TEST_F(Rotval, ManyClubRootsAreAllCandidates) {
    dir.write("ombrasko/txt/x", "");
    for (int i = 10; i < 80; ++i) dir.write("ombrasko_" + std::to_string(i) + "/txt/x", "");
    larm("ombrasko_75", 10);
    const auto k = app::kandidatrötter();
    // The 70 club roots ombrasko_10 to ombrasko_79, plus the main root, make 71.
    EXPECT_EQ(k.size(), 71u);
    EXPECT_EQ(vald(), "C:\\ombrasko_75");
}

TEST(Hjärtslag, CounterRunsToOneHundredThenZero) {
    struct Fall {
        const char* nu;
        const char* nästa;
    };
    // Empty or non-numeric text counts as 0, so it gives 1; " 7" is read as 7; 100 wraps to 0, and
    // 150, past the end, also gives 0.
    for (const Fall& f : {Fall{"", "1"}, Fall{"0", "1"}, Fall{"5", "6"}, Fall{"99", "100"}, Fall{"100", "0"},
                          Fall{"abc", "1"}, Fall{" 7", "8"}, Fall{"150", "0"}})
        EXPECT_EQ(app::nästa_räknarvärde(f.nu), f.nästa) << f.nu;
}

TEST(Hjärtslag, LastValueOfTheFile) {
    // The last line comes without its CRLF, and the second argument stands in for an empty file.
    EXPECT_EQ(app::sista_rad("3\r\n", "x"), "3");
    EXPECT_EQ(app::sista_rad("3\r\n4\r\n", "x"), "4");
    EXPECT_EQ(app::sista_rad("", "x"), "x");
    // sista_fält takes the last comma-separated field of the line; a line without a comma is the
    // whole field.
    EXPECT_EQ(app::sista_fält("3,4\r\n", "x"), "4");
    EXPECT_EQ(app::sista_fält("12\r\n", "x"), "12");
    EXPECT_EQ(app::sista_fält("", "x"), "x");
}

}  // namespace
