#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"
#include "data/short_text.h"

namespace {

// Texts of every length around the bytes held in place, each followed by every
// other: a text that grows onto the heap, shrinks back and grows again keeps
// exactly the bytes last given.
TEST(Korttext, EveryLengthFollowsEveryOtherExactly) {
    std::vector<std::string> texter;
    for (std::size_t n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 100}) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('a' + (i * 7 + n) % 26);
        texter.push_back(s);
    }
    texter.push_back(std::string("\0x\0", 3));  // zero bytes are bytes like any other
    for (const std::string& först : texter) {
        for (const std::string& sedan : texter) {
            Korttext t(först);
            ASSERT_EQ(t, först);
            t = sedan;
            EXPECT_EQ(t.view(), sedan) << först.size() << " then " << sedan.size();
            EXPECT_EQ(t.size(), sedan.size());
            EXPECT_EQ(t.empty(), sedan.empty());
            t.clear();
            EXPECT_EQ(t, "");
            t = först;
            EXPECT_EQ(t.view(), först);
        }
    }
}

TEST(Korttext, ABlockCopyTakesOnlyTheValuesBytes) {
    const std::string buffert = "4SN=HK0123456789abcdefghij";
    Korttext t("en lång anmärkning i kontraktets fält");  // on the heap: the block goes there
    for (std::size_t n = 0; n <= Korttext::kPlats; ++n) {
        t.tilldela_ur_block(buffert.data() + 2, n);
        EXPECT_EQ(t.view(), buffert.substr(2, n));
    }
    Korttext kort;
    kort.tilldela_ur_block(buffert.data(), 2);
    EXPECT_EQ(kort, "4S");
}

TEST(Korttext, CopiesAndMovesAreTextsOfTheirOwn) {
    for (const char* text : {"HK", "en text som inte ryms på platsen"}) {
        Korttext a(text);
        Korttext b(a);
        b = "x";
        EXPECT_EQ(a, text);
        Korttext c(std::move(a));
        EXPECT_EQ(c, text);
        EXPECT_TRUE(a.empty());
        a = "ny";  // a moved-from text takes new values
        EXPECT_EQ(a, "ny");
        b = std::move(c);
        EXPECT_EQ(b, text);
        const Korttext& själv = b;
        b = själv;  // onto itself
        EXPECT_EQ(b, text);
        c = b;
        EXPECT_EQ(c, b);
        EXPECT_NE(c, Korttext("annat"));
        std::ostringstream ut;
        ut << c;
        EXPECT_EQ(ut.str(), text);
    }
}

// A result row compares, copies and empties its short texts with the rest.
TEST(Korttext, AResultRowCarriesItsTexts) {
    Resultatrad r;
    r.Kontrakt = "4S";
    r.Utspel = std::string("ett utspel beskrivet med många ord");
    Resultatrad kopia = r;
    EXPECT_EQ(kopia, r);
    kopia.Resultat = "=";
    EXPECT_FALSE(kopia == r);
    r.nollställ();
    EXPECT_EQ(r, Resultatrad{});
    EXPECT_EQ(kopia.Utspel, "ett utspel beskrivet med många ord");
}

}  // namespace
