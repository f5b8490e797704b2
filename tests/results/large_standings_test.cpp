// The standings of larger competitions, as ombrasko-standings prints them (the
// record read, every board's rows, and every pair's nine columns, percentage and
// places), against the texts recorded in fixtures/standings/. Any change in a
// score, a rounding, a tie-break or a read value shows as a differing line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "results/large_competitions.h"
#include "support/temp_dir.h"

namespace {

std::string läs_fil(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the command prints on its standard output for a file.
std::string kör_kommando(const std::filesystem::path& fil) {
    const std::string kommando = std::string("'") + OMBRASKO_STANDINGS + "' '" + fil.string() + "' 2>/dev/null";
    std::string ut;
    FILE* rör = popen(kommando.c_str(), "r");
    if (!rör) return ut;
    std::array<char, 65536> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), rör)) > 0) ut.append(buf.data(), n);
    EXPECT_EQ(pclose(rör), 0);
    return ut;
}

// The first line where two texts differ, for a readable failure.
std::string första_skillnad(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l1, l2;
    for (int nr = 1;; ++nr) {
        const bool h1 = static_cast<bool>(std::getline(x, l1));
        const bool h2 = static_cast<bool>(std::getline(y, l2));
        if (!h1 && !h2) return "";
        if (!h1 || !h2 || l1 != l2)
            return "line " + std::to_string(nr) + ":\n  got:      " + (h1 ? l1 : "<end>") + "\n  recorded: " + (h2 ? l2 : "<end>");
    }
}

// The parameter is the competition's name only, so that a failure does not print the file.
class StoraTävlingar : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> namnen() {
    std::vector<std::string> n;
    for (const auto& [namn, innehåll] : stora_tävlingar::alla()) n.push_back(namn);
    return n;
}

TEST_P(StoraTävlingar, StandingsAsRecorded) {
    const std::string& namn = GetParam();
    std::string innehåll;
    for (const auto& [n, text] : stora_tävlingar::alla())
        if (n == namn) innehåll = text;
    TempDir dir;
    dir.write(namn + ".obt", innehåll);
    const std::string ut = kör_kommando(dir.path() / (namn + ".obt"));
    const std::string väntat = läs_fil(fixtures() / "results" / "fixtures" / "standings" / (namn + ".txt"));
    ASSERT_FALSE(väntat.empty()) << "no recorded standings for " << namn;
    // The run prints the standings section whatever the competition holds.
    ASSERT_NE(ut.find("\nStandings by column "), std::string::npos) << ut.substr(0, 400);
    EXPECT_TRUE(ut == väntat) << namn << ": " << första_skillnad(ut, väntat);
}

INSTANTIATE_TEST_SUITE_P(Tävlingar, StoraTävlingar, ::testing::ValuesIn(namnen()),
                         [](const auto& info) { return info.param; });

}  // namespace
