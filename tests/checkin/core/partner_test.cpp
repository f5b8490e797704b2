// Partner proposals for the first player from his partner history: which
// partners are proposed, in what order, with which texts and selectors.
#include <gtest/gtest.h>

#include "checkin/core/checkin_fixture.h"

using namespace provning;

namespace {

// Kids 1..30; Per Persson (Kid 1) registers first. Kids 25..27 are blocked and
// 28..29 play in a registered pair.
void klubb(Incheckning& c) {
    std::vector<Medlem> m;
    for (int k = 1; k <= 30; ++k)
        m.push_back({k, std::to_string(6000 + k), "Efternamn" + std::to_string(k), "F" + std::to_string(k)});
    m[0] = {1, "6001", "Persson", "Per"};
    for (int k : {25, 26, 27}) m[static_cast<std::size_t>(k - 1)].Spärrad = "Ja";
    c.register_med(m);
    c.par(28, 29);
    c.data.tävlingsfil.Tävlingstyp = 3;
}

struct Partnerfall {
    std::string namn;
    std::vector<int> lista;     // Per's partners in the history's order
    std::vector<int> förslag;   // proposed, in frame order
    std::string hjälp;          // UTF-8
};

void PrintTo(const Partnerfall& f, std::ostream* os) { *os << f.namn; }

const std::string Välj = " Välj med 'GRÖN SIFFRA' eller mata in ett namn igen med 'bokstäver'";
const std::string Många = "Det finns för många partners för Per - Persson" + Välj;

const Partnerfall Partnerfallen[] = {
    {"NoneEligible", {25, 28, 29, 26}, {}, "Det finns noll förslag till partner för Per Persson" + Välj},
    {"OneInListOrder", {27, 12}, {12}, "Det finns ett förslag till partner för Per Persson" + Välj},
    {"SevenWithTheirNumber", {2, 3, 25, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8},
     "Det finns sju förslag till partner för Per Persson" + Välj},
    {"EightAreTooMany", {9, 2, 3, 28, 4, 5, 6, 7, 8}, {9, 2, 3, 4, 5, 6, 7, 8}, Många},
    {"Nine", {20, 19, 18, 17, 16, 15, 14, 13, 12}, {20, 19, 18, 17, 16, 15, 14, 13, 12}, Många},
    {"TenShowTheFirstNine", {2, 3, 4, 5, 26, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, Många},
    {"TheFirstPlayerHimselfIsNotProposed", {1, 2}, {2}, "Det finns ett förslag till partner för Per Persson" + Välj},
};

class Partner : public ::testing::TestWithParam<Partnerfall> {};

TEST_P(Partner, ProposesTheEligiblePartners) {
    const Partnerfall& f = GetParam();
    Incheckning c;
    klubb(c);
    for (int p : f.lista) c.partner(1, p, p == 28 ? 99 : 3, "20261004");
    c.skriv("per1");
    EXPECT_EQ(c.Member1, 1);
    EXPECT_EQ(c.Inmatat, "partner");
    EXPECT_EQ(c.vy.synliga_kid(), f.förslag);
    EXPECT_EQ(c.vy.väljare(), std::string("123456789").substr(0, f.förslag.size()));
    EXPECT_EQ(c.vy.rad, cp("Förslag på partner! Ange 'GRÖN SIFFRA'"));
    EXPECT_EQ(c.vy.hjälp, cp(f.hjälp));
    EXPECT_EQ(c.vy.val, "Vem spelar Per Persson med?");
    ASSERT_FALSE(c.vy.flyttningar.empty());
    EXPECT_EQ(c.vy.flyttningar.back(), static_cast<int>(f.förslag.size()));
    EXPECT_EQ(c.data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Historik, Partner, ::testing::ValuesIn(Partnerfallen),
                         [](const auto& info) { return info.param.namn; });

class Partnerval : public ::testing::Test {
protected:
    void SetUp() override { klubb(c); }
    Incheckning c;
};

TEST_F(Partnerval, AProposalTellsHowOftenAndWhenTheTwoPlayed) {
    c.partner(1, 12, 24, "20261004");
    c.partner(1, 13, 1, "20250315");
    c.skriv("per1");
    const incheckning::Förslag& f = c.vy.ramar[2].förslag;
    EXPECT_EQ(f.Text_Namn, "F13 Efternamn13");
    EXPECT_EQ(f.Text_Adress, cp("Spelat 1 gånger"));
    EXPECT_EQ(f.Text_ort, "Spelat ihop senast 15 Mars 2025");
    EXPECT_EQ(f.Text_Kid, "13");
    EXPECT_EQ(f.Text_Mid, "6013");
    EXPECT_EQ(c.vy.ramar[1].förslag.Text_ort, "Spelat ihop senast 04 Oktober 2026");
}

TEST_F(Partnerval, ADigitChoosesThePartnerAndRegistersThePair) {
    for (int p : {12, 13, 14}) c.partner(1, p, 2, "20261004");
    c.skriv("per1");
    c.skriv("2");
    EXPECT_EQ(c.registreringar(), "1-13\r\n");
    EXPECT_EQ(c.Member1, 0);
}

TEST_F(Partnerval, AFirstPlayerChosenByLetterGetsLetters) {
    for (int p : {12, 13}) c.partner(1, p, 2, "20261004");
    c.skriv("6001");
    c.skriv("a");
    EXPECT_EQ(c.Member1, 1);
    EXPECT_EQ(c.vy.väljare(), "AB");
    EXPECT_EQ(c.vy.rad, cp("Förslag på partner! Ange 'GRÖN BOKSTAV'"));
    c.skriv("2");  // a digit now searches by number
    EXPECT_EQ(c.Inmatat, "2");
    EXPECT_EQ(c.Member1, 1);
    c.skriv("{Esc}6001a");
    c.skriv("b");
    EXPECT_EQ(c.registreringar(), "1-13\r\n");
}

// A selector of the partner proposals with no proposal behind it: it never
// takes the caption an earlier search left in a hidden frame; it is the ordinary
// key it is, so it leaves the partner state and starts the search for the
// partner (a name by a letter, a number by a digit).
struct Tomväljarfall {
    std::string namn;
    std::vector<int> lista;  // Per's partners (25 is blocked: no proposal)
    std::string första;      // the keys that choose Per
    std::string tangent;
    std::string Inmatat;     // the buffer after the key
    std::string rad;         // the guidance line of the search (UTF-8)
};

void PrintTo(const Tomväljarfall& f, std::ostream* os) { *os << f.namn; }

const std::string Namnsökning = "När Du hittat rätt, mata in 'GRÖN' siffra!";
const std::string Nummersökning = "Du har valt att mata in Kid eller Mid!";

const Tomväljarfall Tomväljarfallen[] = {
    {"LetterBeyondTheProposals", {12, 13}, "6001a", "e", "E", Namnsökning},
    {"LetterWithoutProposals", {25}, "6001a", "a", "A", Namnsökning},
    {"LetterIBeyondThreeProposals", {12, 13, 14}, "6001a", "i", "I", Namnsökning},
    {"DigitBeyondTheProposals", {12, 13}, "per1", "3", "3", Nummersökning},
    {"DigitWithoutProposals", {25}, "per1", "2", "2", Nummersökning},
};

class Tomväljare : public ::testing::TestWithParam<Tomväljarfall> {};

TEST_P(Tomväljare, IsTheOrdinaryKeyAndNeverTakesAStaleCaption) {
    const Tomväljarfall& f = GetParam();
    Incheckning c;
    klubb(c);
    c.skriv("f{Esc}");  // an earlier search leaves captions in the frames
    for (int p : f.lista) c.partner(1, p, 2, "20261004");
    c.skriv(f.första);
    ASSERT_EQ(c.Member1, 1);
    ASSERT_EQ(c.Inmatat, "partner");
    c.skriv(f.tangent);
    EXPECT_EQ(c.Inmatat, f.Inmatat);
    EXPECT_EQ(c.Member1, 1);
    EXPECT_EQ(c.vy.rad, cp(f.rad));
    EXPECT_FALSE(c.dir.exists("ombrasko/txt/bridgeenter.txt"));
    EXPECT_EQ(c.vy.pip, 0);
}

INSTANTIATE_TEST_SUITE_P(Partnerläge, Tomväljare, ::testing::ValuesIn(Tomväljarfallen),
                         [](const auto& info) { return info.param.namn; });

TEST_F(Partnerval, APartnersNameIsTypedWhateverItsFirstLetter) {
    // Per, chosen by letter, has two partner proposals, A and B; Gun is not one.
    for (int p : {12, 13}) c.partner(1, p, 2, "20261004");
    c.lägg_till({31, "6031", "Ahl", "Gun"});
    c.skriv("6001a");
    ASSERT_EQ(c.vy.väljare(), "AB");
    c.skriv("g");
    EXPECT_EQ(c.Inmatat, "G");
    c.skriv("un");
    EXPECT_EQ(c.vy.synliga_kid(), std::vector<int>{31});
    c.skriv("1");
    EXPECT_EQ(c.registreringar(), "1-31\r\n");
}

TEST_F(Partnerval, ASelectorWithProposalsBehindItStillChooses) {
    for (int p : {12, 13}) c.partner(1, p, 2, "20261004");
    c.skriv("6001a");
    c.skriv("b");
    EXPECT_EQ(c.registreringar(), "1-13\r\n");
}

TEST_F(Partnerval, AnyOtherKeyLeavesThePartnerStateAndIsHandled) {
    c.partner(1, 12, 2, "20261004");
    c.skriv("per1");
    c.skriv("{Enter}");
    EXPECT_EQ(c.vy.pip, 1);
    EXPECT_EQ(c.Inmatat, "");
    EXPECT_TRUE(c.vy.synliga_kid().empty());
    EXPECT_EQ(c.Member1, 1);
}

TEST_F(Partnerval, WithoutAPartnerFileOnlyTheStatusLineChanges) {
    c.Partnerfil_finns = 0;
    c.partner(1, 12, 2, "20261004");
    c.skriv("per1");
    EXPECT_TRUE(c.vy.synliga_kid().empty());
    EXPECT_EQ(c.vy.rad, cp("När Du hittat rätt, mata in 'GRÖN' siffra!"));
    EXPECT_EQ(c.Inmatat, "partner");
}

// A date whose month is no month gets no month name: the line of the frame
// keeps the text it had, and the fault is reported.
class Felmånad : public ::testing::TestWithParam<const char*> {};

TEST_P(Felmånad, KeepsTheLineThatTheFrameHadAndIsReported) {
    Incheckning c;
    klubb(c);
    // The search for Per leaves his town in frame 1.
    c.data.Medlemsregister[1].sätt_Postnummer("123 45");
    c.data.Medlemsregister[1].sätt_Ort("Fby");
    c.partner(1, 12, 2, GetParam());
    c.skriv("per1");
    ASSERT_EQ(c.vy.synliga_kid(), std::vector<int>{12});
    EXPECT_EQ(c.vy.ramar[1].förslag.Text_ort, "123 45 Fby");
    EXPECT_EQ(c.vy.ramar[1].förslag.Text_Adress, cp("Spelat 2 gånger"));
    EXPECT_EQ(c.data.Felräknare, 1);
}

INSTANTIATE_TEST_SUITE_P(Datum, Felmånad, ::testing::Values("20261304", "20239905", "2023xx05", "2023"),
                         [](const auto& info) { return std::string("Date") + info.param; });

// Month 00 has a place among the month names, an empty one: the line shows the
// day and the year around it, and nothing is reported.
TEST_F(Partnerval, MonthZeroShowsTheDayAndYearWithAnEmptyMonthName) {
    c.data.Medlemsregister[1].sätt_Postnummer("123 50");
    c.data.Medlemsregister[1].sätt_Ort(cp("Åsa"));
    c.partner(1, 12, 2, "20230005");
    c.skriv("per1");
    ASSERT_EQ(c.vy.synliga_kid(), std::vector<int>{12});
    EXPECT_EQ(c.vy.ramar[1].förslag.Text_ort, "Spelat ihop senast 05  2023");
    EXPECT_EQ(c.data.Felräknare, 0);
}

TEST_F(Partnerval, APartnerOutsideTheRegisterIsNotProposed) {
    c.partner(1, 500, 2, "20261004");
    c.partner(1, 12, 2, "20261004");
    c.skriv("per1");
    EXPECT_EQ(c.vy.synliga_kid(), std::vector<int>{12});
    EXPECT_EQ(c.data.Felräknare, 1);
}

}  // namespace
