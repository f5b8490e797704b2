// An evening played to its end by the evening tool: each board is finished once
// its last row is played, and a competition file of an evening still being
// played (the demo's Monday) is completed with the rows its movement seats.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "evening_core.h"
#include "live/live_window.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs_fil(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Per board of a competition file: its own status line ([FUNCTION] before its
// first row), its rows, and the rows with a result.
struct Bricka {
    int status = -1;
    int rader = 0;
    int spelade = 0;
};

std::map<int, Bricka> brickor_i(const std::vector<std::string>& fil) {
    std::map<int, Bricka> ut;
    Bricka* b = nullptr;
    bool i_rad = false, resultat = false;
    for (const std::string& rad : fil) {
        if (rad == "[RESULTLIST]") resultat = true;
        if (!resultat || rad.empty() || rad[0] != '[') continue;
        const std::string key = rad.substr(1, rad.find(']') - 1);
        const std::string v = rad.substr(rad.find(']') + 1);
        if (key == "BOARD") {
            b = &ut[static_cast<int>(platform::tal(v))];
            i_rad = false;
        } else if (key == "END") {
            b = nullptr;
        } else if (b && key == "ROW") {
            i_rad = true;
            ++b->rader;
        } else if (b && key == "FUNCTION") {
            if (!i_rad) b->status = static_cast<int>(platform::tal(v));
            else if (platform::tal(v) != 0) ++b->spelade;
        }
    }
    return ut;
}

int spelade_rader(const std::map<int, Bricka>& brickor) {
    int n = 0;
    for (const auto& [nr, b] : brickor) n += b.spelade;
    return n;
}

// The result lines (score and contract) of the played rows, in order.
std::vector<std::string> poängrader(const std::vector<std::string>& fil) {
    std::vector<std::string> ut;
    for (const std::string& rad : fil)
        if (rad.rfind("[SCORE", 0) == 0 || rad.rfind("[CONTRACT]", 0) == 0) ut.push_back(rad);
    return ut;
}

bool delföljd(const std::vector<std::string>& del, const std::vector<std::string>& hel) {
    std::size_t i = 0;
    for (const std::string& rad : hel)
        if (i < del.size() && rad == del[i]) ++i;
    return i == del.size();
}

std::vector<std::string> rader_av(const std::string& text) {
    std::vector<std::string> ut;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find("\r\n", a);
        if (e == std::string::npos) e = text.size();
        ut.push_back(text.substr(a, e - a));
        a = e + 2;
    }
    return ut;
}

std::string som_text(const std::vector<std::string>& rader) {
    std::string s;
    for (const auto& r : rader) s += r + "\r\n";
    return s;
}

class Kvällensslut : public Livefönster, public ::testing::Test {
protected:
    Kvällensslut() {
        dir.write("ombrasko/guidekort/Tre bord.txt",
                  läs_fil(fs::path(OMBRASKO_FIXTURES) / "live" / "fixtures" / "Tre bord.txt"));
        data.Medlemsregister.skapa(10);
    }
    kväll::Kväll läs(const std::string& namn, const std::string& text) {
        dir.write("kalla/" + namn + ".obt", text);
        return kväll::läs_kväll("C:\\kalla", namn);
    }
    void rond(const kväll::Kväll& k, int r, long räknare) {
        std::string fel;
        ASSERT_TRUE(kväll::skriv_rond({dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"}, k, r, räknare, fel))
            << fel;
    }
    std::string header() const { return text(visa.Headertxt); }
};

// Every evening, round by round: a board reads finished exactly when every one
// of its rows has its result, and after the last round every board is finished.
TEST_F(Kvällensslut, ABoardIsFinishedExactlyWhenItsLastRowIsPlayed) {
    const std::string fixtur = läs_fil(fs::path(OMBRASKO_FIXTURES) / "live" / "fixtures" / "kvall.obt");
    const kväll::Kväll hel = läs("kvall", fixtur);
    // The same evening as the scoring program has it after round 1: the rows of
    // later rounds named without a result, or not written yet at all.
    const std::vector<std::string> efter_ett = kväll::efter_rond(hel, 1, 7);
    std::vector<std::string> utan_senare;
    {
        bool hoppa = false;
        std::vector<std::string> rad;
        auto töm = [&] {
            if (!hoppa) utan_senare.insert(utan_senare.end(), rad.begin(), rad.end());
            rad.clear();
            hoppa = false;
        };
        for (const std::string& r : efter_ett) {
            if (r.rfind("[ROW]", 0) == 0 || r.rfind("[BOARD]", 0) == 0 || r == "[END]") töm();
            rad.push_back(r);
            if (r == "[FUNCTION]0" && !rad.empty() && rad.front().rfind("[ROW]", 0) == 0) hoppa = true;
        }
        töm();
    }
    ASSERT_LT(utan_senare.size(), efter_ett.size());

    struct Fall {
        const char* namn;
        kväll::Kväll k;
        int rader;
    };
    const std::vector<Fall> fall = {
        {"read from a file", hel, 27},
        {"made up", kväll::skapa_kväll("kvall", 14, 2), 13 * 2 * 7},
        {"later rows named without a result", läs("pagar", som_text(efter_ett)), 27},
        {"later rows not written yet", läs("halv", som_text(utan_senare)), 27},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_GT(f.k.ronder, 1);
        for (int r = 0; r <= f.k.ronder; ++r) {
            SCOPED_TRACE("after round " + std::to_string(r));
            const auto brickor = brickor_i(kväll::efter_rond(f.k, r, 1));
            int klara = 0;
            for (const auto& [nr, b] : brickor) {
                EXPECT_EQ(b.status, b.spelade == b.rader ? 1 : 0) << "board " << nr;
                klara += b.status == 1;
            }
            if (r == 0) {
                EXPECT_EQ(spelade_rader(brickor), 0);
            }
            if (r < f.k.ronder) {
                EXPECT_LT(klara, static_cast<int>(brickor.size()));
            }
            if (r == f.k.ronder) {
                EXPECT_EQ(klara, static_cast<int>(brickor.size()));
                EXPECT_EQ(spelade_rader(brickor), f.rader);
            }
        }
    }
    // The results the file held stay as they were.
    EXPECT_TRUE(delföljd(poängrader(efter_ett), kväll::efter_rond(fall[2].k, fall[2].k.ronder, 1)));
    EXPECT_TRUE(delföljd(poängrader(efter_ett), kväll::efter_rond(fall[3].k, fall[3].k.ronder, 1)));
}

// The window follows: the header counts the finished boards of each round and
// says that all are finished only after the last round.
TEST_F(Kvällensslut, TheHeaderCountsTheBoardsFinishedSoFar) {
    const kväll::Kväll k =
        läs("kvall", läs_fil(fs::path(OMBRASKO_FIXTURES) / "live" / "fixtures" / "kvall.obt"));
    ASSERT_EQ(k.ronder, 3);
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        rond(k, r, r);
        pass();
        int klara = 0;
        for (const auto& [nr, b] : brickor_i(rader_av(dir.read("ombrasko_tvl/kvall.obt")))) klara += b.status == 1;
        EXPECT_EQ(data.tävlingsfil.Brickor_klara, klara);
        if (r < 3) {
            EXPECT_LT(klara, 9);
            EXPECT_EQ(header().find("Alla brickor klara"), std::string::npos) << header();
        } else {
            EXPECT_EQ(klara, 9);
            EXPECT_NE(header().find("Alla brickor klara"), std::string::npos) << header();
        }
    }
}

// The demo's Monday evening, six of its thirteen rounds played, is played to
// its last round: every row of its 26 boards gets a result, the rows it held
// keep theirs, and the window ends with every board finished.
TEST_F(Kvällensslut, TheDemoEveningIsPlayedToItsLastRound) {
    const std::string mandag =
        läs_fil(fs::path(OMBRASKO_FIXTURES) / ".." / "demo" / "C" / "ombrasko_tvl" / "mandag.obt");
    ASSERT_FALSE(mandag.empty());
    const kväll::Kväll k = läs("mandag", mandag);
    ASSERT_EQ(k.ronder, 13);
    const auto slut = kväll::efter_rond(k, 13, 1);
    const auto brickor = brickor_i(slut);
    EXPECT_EQ(brickor.size(), 26u);
    for (const auto& [nr, b] : brickor) {
        EXPECT_EQ(b.rader, 7) << "board " << nr;
        EXPECT_EQ(b.status, 1) << "board " << nr;
    }
    EXPECT_TRUE(delföljd(poängrader(rader_av(mandag)), slut));

    rond(k, 0, 1);
    pass();
    EXPECT_EQ(visa.Resultat_klara, 0);
    EXPECT_EQ(visa.Resultat_totalt, 182);
    for (int r = 1; r <= 13; ++r) rond(k, r, r + 1);
    pass();
    EXPECT_EQ(visa.Resultat_klara, 182);
    EXPECT_EQ(data.tävlingsfil.Brickor_klara, 26);
    EXPECT_NE(header().find("Alla brickor klara"), std::string::npos) << header();
}

}  // namespace
