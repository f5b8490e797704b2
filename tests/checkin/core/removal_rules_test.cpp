// Pair removal without a window: the number proposed, the reading of the
// number box, the texts naming the pair, and the removal line appended to the
// registration file beside the registrations, also when the write fails.
#include <gtest/gtest.h>

#include "checkin/core/checkin_fixture.h"
#include "checkin/removal_rules.h"
#include "platform/files.h"

using parbort::Avläsning;
using Slag = parbort::Avläsning::Slag;
using provning::cp;

namespace {

// The first argument is the last pair number and the second the blind pair's. The proposal steps
// down one only when the two coincide, so 14 with blind pair 14 gives 13. A blind pair of 0 leaves
// 14 as it is, and an empty competition gives -1.
TEST(Parförslag, IsTheLastNumberUnlessItIsTheBlindPairs) {
    EXPECT_EQ(parbort::föreslaget_nummer(14, 0), 14);
    EXPECT_EQ(parbort::föreslaget_nummer(14, 3), 14);
    EXPECT_EQ(parbort::föreslaget_nummer(14, 14), 13);
    EXPECT_EQ(parbort::föreslaget_nummer(0, 0), -1);  // no pairs and no blind pair
}

// One row of the reading table. namn names the case in test output, text goes into läs_nummer, and
// nummer is checked only when slag is Nummer.
struct Läsfall {
    const char* namn;
    const char* text;
    Slag slag;
    int16 nummer;
};

// Makes gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Läsfall& f, std::ostream* os) { *os << f.namn; }

// Reading stops at the first letter or comma, but blanks between digits are skipped, so "1 2"
// reads as 12. Halves round to even: 2.5 gives 2 and 3.5 gives 4. Zero, and anything that rounds
// to zero, is Ingen rather than Utanför. Negative values and values above 14 are Utanför, and so
// are values that would land in range once cut to 16 bits. "1e10" is Utanför, so the e does not
// end the number as letters do.
const Läsfall Läsfallen[] = {
    {"Plain", "7", Slag::Nummer, 7},
    {"TheHighest", "14", Slag::Nummer, 14},
    {"One", "1", Slag::Nummer, 1},
    {"LettersAfterTheNumber", "12abc", Slag::Nummer, 12},
    {"BlankBetweenDigits", "1 2", Slag::Nummer, 12},
    {"BlanksAround", "  9 ", Slag::Nummer, 9},
    {"HalfDownToEven", "2.5", Slag::Nummer, 2},
    {"HalfUpToEven", "3.5", Slag::Nummer, 4},
    {"CommaEndsTheNumber", "5,9", Slag::Nummer, 5},
    {"Empty", "", Slag::Ingen, 0},
    {"NoNumber", "abc", Slag::Ingen, 0},
    {"Zero", "0", Slag::Ingen, 0},
    {"RoundsToZero", "0.4", Slag::Ingen, 0},
    {"AboveTheCompetition", "15", Slag::Utanför, 0},
    {"Negative", "-1", Slag::Utanför, 0},
    {"RoundsAboveTheCompetition", "14.6", Slag::Utanför, 0},
    {"LargestSixteenBit", "32767", Slag::Utanför, 0},
    {"AboveSixteenBits", "70000", Slag::Utanför, 0},
    {"WrapsToAPairInSixteenBits", "65543", Slag::Utanför, 0},  // 65543 - 65536 = 7
    {"BelowSixteenBits", "-40000", Slag::Utanför, 0},
    {"Huge", "99999999999999999999", Slag::Utanför, 0},
    {"Exponent", "1e10", Slag::Utanför, 0},
};

class Nummerläsning : public ::testing::TestWithParam<Läsfall> {};

// 14 is the competition's pair count. nummer is compared only for Nummer because the other kinds
// give no number to check.
TEST_P(Nummerläsning, OfACompetitionOfFourteen) {
    const Läsfall& f = GetParam();
    const Avläsning a = parbort::läs_nummer(f.text, 14);
    EXPECT_EQ(a.slag, f.slag);
    if (f.slag == Slag::Nummer) {
        EXPECT_EQ(a.nummer, f.nummer);
    }
}

// The generator turns each namn into the case's test name, so namn must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Rutan, Nummerläsning, ::testing::ValuesIn(Läsfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

// With no pairs, every nonzero number is outside, but zero is still reported as no number.
TEST(Nummerläsning, WithoutPairsEveryNumberIsOutside) {
    EXPECT_EQ(parbort::läs_nummer("-1", 0).slag, Slag::Utanför);
    EXPECT_EQ(parbort::läs_nummer("1", 0).slag, Slag::Utanför);
    EXPECT_EQ(parbort::läs_nummer("0", 0).slag, Slag::Ingen);
}

// The first player's names hold Swedish letters and go through cp, the same way the expected texts
// do; the partner's names are plain ASCII.
Parpost paret() {
    Parpost p;
    p.Förnamn1 = cp("Åsa");
    p.Efternamn1 = cp("Öberg");
    p.Förnamn2 = "Bo";
    p.Efternamn2 = "Berg";
    return p;
}

// The pair name puts first name before surname and joins the two players with " - ". The
// confirmation puts "\r\n\n" between the question and the pair line. The removal line is "#"
// followed by the number, with no padding.
TEST(Parbortstexter, NameThePairAsThePairTableHoldsIt) {
    EXPECT_EQ(parbort::parnamn(paret()), cp("Åsa Öberg - Bo Berg"));
    EXPECT_EQ(parbort::bekräftelsetext(7, paret()),
              cp("Skall parnummer 7 tas bort?") + "\r\n\n" + cp("Paret är Åsa Öberg - Bo Berg"));
    EXPECT_EQ(parbort::loggrad("C:\\ombrasko\\txt\\bridgeenter.txt", 7, paret()),
              cp("Input chr:Open file C:\\ombrasko\\txt\\bridgeenter.txt for Append (Delete pair)7: Åsa Öberg - Bo Berg"));
    EXPECT_EQ(parbort::borttagningsrad(7), "#7");
    EXPECT_EQ(parbort::borttagningsrad(123), "#123");
}

// TearDown clears fault injection so an injector set in one test cannot fail file writes in later
// tests.
class Borttagningsrad : public ::testing::Test {
protected:
    void TearDown() override { platform::sätt_felinjektion({}); }
    TestHost host;
    TempDir dir;
};

// The mode and share choose the folder. "0" writes locally under ombrasko/txt, "1" writes to the
// share's ombrasko/txt, and "2" writes to the share's ombrasko/show. The line is appended after
// the existing bytes and ends in CRLF.
TEST_F(Borttagningsrad, FollowsTheRegistrationsInTheFileOfTheMode) {
    dir.write("ombrasko/txt/bridgeenter.txt", "12-34+2-1\r\n");
    EXPECT_EQ(parbort::skriv_borttagning("0", "", 7), 0);
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "12-34+2-1\r\n#7\r\n");

    // The .keep file only creates the folder; bridgeenter.txt does not exist yet, so the removal
    // line becomes the file's whole content.
    dir.write("network/SCORE/ombrasko/txt/.keep", "");
    EXPECT_EQ(parbort::skriv_borttagning("1", "SCORE", 3), 0);
    EXPECT_EQ(dir.read("network/SCORE/ombrasko/txt/bridgeenter.txt"), "#3\r\n");

    // A Slave writes into the Master's show folder.
    dir.write("network/MASTER/ombrasko/show/.keep", "");
    EXPECT_EQ(parbort::skriv_borttagning("2", "MASTER", 11), 0);
    EXPECT_EQ(dir.read("network/MASTER/ombrasko/show/bridgeenter.txt"), "#11\r\n");
}

// Every append fails with 75. skriv_borttagning hands that code back to the caller and leaves the
// file's former bytes untouched.
TEST_F(Borttagningsrad, AFailingWriteIsAnsweredAndLeavesTheFileAsItWas) {
    dir.write("ombrasko/txt/bridgeenter.txt", "12-34\r\n");
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view) {
        return op == platform::Filoperation::Lägg_till ? 75 : 0;
    });
    EXPECT_EQ(parbort::skriv_borttagning("0", "", 7), 75);
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "12-34\r\n");
    // An unreachable share.
    platform::sätt_felinjektion({});
    // A share that cannot be reached gives a nonzero result and no file is created.
    EXPECT_NE(parbort::skriv_borttagning("1", "NOWHERE", 7), 0);
    EXPECT_FALSE(dir.exists("network/NOWHERE/ombrasko/txt/bridgeenter.txt"));
}

}  // namespace
