// Name and number entry: key sequences with the proposals, texts and beeps they
// must give, on a small register with blocked and registered members.
#include <gtest/gtest.h>

#include "checkin/core/checkin_fixture.h"

using namespace provning;

namespace {

// Kid 7 is marked "Ja" and kid 13 has an empty field there; neither is ever proposed, while kid 1
// marked "Nej" is. Kids 8 and 9 are paired in every test below, so they drop out too. Kid 15 has
// Mid 1299, which lets number searches that start with 1 or 12 match it.
const std::vector<Medlem> Register = {
    {1, "4701", "Andersson", "Anna", "Nej", "Kyrkvägen 1", "123 46", "Öby"},
    {2, "4702", "Berglund", "Bertil"},
    {3, "4703", "Björk", "Anders"},
    {4, "4704", "Andersson", "Björn"},
    {5, "4705", "Anderberg", "Andreas"},
    {6, "4706", "Östlund", "Åsa"},
    {7, "4707", "Ceder", "Cecilia", "Ja"},
    {8, "4708", "Dahl", "David"},
    {9, "4709", "Dahlin", "Doris"},
    {10, "4710", "Ek", "Erik"},
    {11, "4711", "Ekström", "Eva"},
    {12, "4712", "Fors", "Frida"},
    {13, "4713", "Gran", "Gustav", ""},
    {14, "4714", "Holm-Berg", "Hans"},
    {15, "1299", "Lund", "Lars"},
};

// kid, väljare, pip and Inmatat are always checked. Each empty text field skips its own check
// only.
struct Sökfall {
    std::string namn;
    std::string tangenter;
    std::vector<int> kid;     // the proposals on screen, in frame order
    std::string väljare;      // their selectors
    std::string rad, hjälp, val;  // UTF-8; empty: not checked
    int pip = 0;
    std::string Inmatat;      // UTF-8
};

void PrintTo(const Sökfall& f, std::ostream* os) { *os << f.namn; }

// All expected texts are written in UTF-8 and go through cp before comparison. Hjälp_en follows a
// single letter and Hjälp_fler follows a longer buffer.
const std::string Hjälp_en = "' Mata in ytterligare bokstav för att minska antalet val eller mata in komma för att "
                             "skriva andra delen på namn!";
const std::string Hjälp_fler = "' Separera namn med komma ',' för att mata in nästa del! Om fel tryck på ESC och "
                               "börja om (knapp längst upp till vänster)";
const std::string Rad_namn = "När Du hittat rätt, mata in 'GRÖN' siffra!";
const std::string Rad_nummer = "Du har valt att mata in Kid eller Mid!";
const std::string Hjälp_nummer = "' När det bara finns ett förslag så väljs namnet automatiskt eller tryck in bokstav "
                                 "för att välja!";
const std::string Rad_tom = "Välkomna att mata in Era namn till tävlingen!";
const std::string Hjälp_tom = "Här kan Ni mata in Ert namn. Välj förnamn eller efternamn    -    Eller så kan Ni "
                              "mata in klubbnummer (Kid) eller medlemsnummer (Mid)";

// Braces in a key string hold a key code or a named key. Names match as prefixes of first name or
// surname: "a" gives kids 1, 3, 4 and 5, but never Åsa, because Å matches only itself. A buffer
// starting with a digit switches to number mode. There, prefixes of Kid or Mid match and the
// selectors become letters. For example, "1" matches kids 1, 10 to 12, 14 and Mid 1299 of kid 15,
// with 13 blocked. At most nine proposals are shown, so "47" matches ten members and shows nine.
const Sökfall Sökfallen[] = {
    {"OneLetterMatchesFirstNamesAndSurnames", "a", {1, 3, 4, 5}, "1234", Rad_namn, "Inmatat:'A" + Hjälp_en,
     "Just nu inmatat 'A' - Visar att Du har fyra olika val! Välj med GRÖN SIFFRA!", 0, "A"},
    {"LowerAndUpperCaseTypeTheSame", "AnD", {1, 3, 4, 5}, "1234", Rad_namn, "Inmatat:'AND" + Hjälp_fler,
     "Just nu inmatat 'AND' - Visar att Du har fyra olika val! Välj med GRÖN SIFFRA!", 0, "AND"},
    {"CommaSplitsSurnameAndFirstNameEitherWay", "and,bjö", {3, 4}, "12", "", "", "", 0, "AND,BJÖ"},
    {"BlankSplitsBeforeHyphen", "holm-b h", {14}, "1", "", "", "Nu finns bara 'Hans Holm-Berg' kvar som val. Tryck in siffran '1' för val!", 0, "HOLM-B H"},
    {"HyphenSplitsWithoutBlank", "holm-h", {14}, "1", "", "", "", 0, "HOLM-H"},
    {"SwedishLetterMatchesOnlyItself", "å", {6}, "1", "", "", "Nu finns bara 'Åsa Östlund' kvar som val. Tryck in siffran '1' för val!", 0, "Å"},
    {"BlockedMemberIsNotProposed", "c", {}, "", Rad_namn, "", "'C' - Inga val finns mer! Backa med '<---'-knappen!", 0, "C"},
    {"MembersOfRegisteredPairsAreNotProposed", "da", {}, "", "", "", "'DA' - Inga val finns mer! Backa med '<---'-knappen!", 0, "DA"},
    {"EmptyBlockedFieldKeepsTheMemberOut", "gr", {}, "", "", "", "", 0, "GR"},
    {"LeadingBlankMatchesEveryoneAndStopsAtNine", " ", {1, 2, 3, 4, 5, 6, 10, 11, 12}, "123456789", Rad_namn, "",
     "Valt ' ' - För många val, fortsätt eller separera namnet t.ex. 'AND,BJÖ'", 0, " "},
    {"ShiftWithALetterTypesIt", "{1065}{1078}", {1, 3, 4, 5}, "1234", "", "", "", 0, "AN"},
    {"ShiftWithADigitBeepsAndHidesTheProposals", "and{1049}", {}, "", "", "", "", 1, "AND"},
    {"ModifierKeysAloneChangeNothing", "and{16}{17}{18}{20}{144}{1016}", {1, 3, 4, 5}, "1234", "", "", "", 0, "AND"},
    {"CtrlOrAltWithALetterBeeps", "and{2066}{4066}", {}, "", "", "", "", 2, "AND"},
    {"EnterBeepsAndKeepsTheBuffer", "and{Enter}", {}, "", "", "", "", 1, "AND"},
    {"NumericPadMultiplyBeeps", "and{Mul}", {}, "", "", "", "", 1, "AND"},
    {"BackspaceSearchesAgain", "anx{BS}", {1, 3, 4, 5}, "1234", "", "Inmatat:'AN" + Hjälp_fler, "", 0, "AN"},
    {"BackspaceToEmptyShowsThePromptsWithoutBeep", "a{BS}", {}, "", Rad_tom, Hjälp_tom,
     "Välkommen, mata in namn eller nummer!", 0, ""},
    {"BackspaceOnEmptyBeepsAndShowsThePrompts", "{BS}", {}, "", Rad_tom, Hjälp_tom,
     "Välkommen, mata in namn eller nummer!", 1, ""},
    {"EscClearsEverything", "and{Esc}", {}, "", Rad_namn, "", "Nu är alla namninmatningar borttagna. Nu kan Du börja om igen!", 0, ""},
    {"DigitAboveTheProposalsDoesNothing", "and7", {1, 3, 4, 5}, "1234", "", "", "", 0, "AND"},
    {"DigitZeroDoesNothing", "and0", {1, 3, 4, 5}, "1234", "", "", "", 0, "AND"},
    {"DigitWithoutProposalsDoesNothing", "c1", {}, "", "", "", "'C' - Inga val finns mer! Backa med '<---'-knappen!", 0, "C"},
    // Number mode.
    {"NumberModeMatchesMemberNumbers", "471", {10, 11, 12, 14}, "ABCD", Rad_nummer,
     "Inmatat:'471" + Hjälp_nummer, "'471' - Just nu finns fyra olika val! Välj namnet med den stora GRÖNA BOKSTAVEN!", 0, "471"},
    {"NumberModeMatchesClubNumbersAndMemberNumbers", "1", {1, 10, 11, 12, 14, 15}, "ABCDEF", "", "",
     "'1' - Just nu finns sex olika val! Välj namnet med den stora GRÖNA BOKSTAVEN!", 0, "1"},
    {"TwelveIsKidTwelveAndMemberNumbersFromTwelve", "12", {12, 15}, "AB", "", "", "", 0, "12"},
    {"NumberModeTooMany", "47", {1, 2, 3, 4, 5, 6, 10, 11, 12}, "ABCDEFGHI", "", "",
     "'47' - Det är tyvärr för många val, alla kan inte visas. Fortsätt att mata in siffror!", 0, "47"},
    {"NumericPadDigitsTypeLikeTheMainRow", "{Num4}{Num7}{Num1}", {10, 11, 12, 14}, "ABCD", "", "", "", 0, "471"},
    {"SeparatorsAreIgnoredWithoutBeepInNumberMode", "12 ,.+-", {12, 15}, "AB", "", "", "", 0, "12"},
    {"LetterBeyondTheProposalsDoesNothing", "12c", {12, 15}, "AB", "", "", "", 0, "12"},
    {"SwedishLetterInNumberModeDoesNothing", "12ö", {12, 15}, "AB", "", "", "", 0, "12"},
    {"NoMatchingNumber", "99", {}, "", "", "", "'99' - Inga val finns mer! Backa med '<---'-knappen!", 0, "99"},
};

class Sökning : public ::testing::TestWithParam<Sökfall> {};

// Each case gets a fresh check-in with the same register and the pair 8 and 9 registered. No key
// sequence here may choose a player or raise the error counter.
TEST_P(Sökning, ShowsTheProposalsAndTexts) {
    const Sökfall& f = GetParam();
    Incheckning c;
    c.register_med(Register);
    c.par(8, 9);
    c.skriv(f.tangenter);
    EXPECT_EQ(c.vy.synliga_kid(), f.kid);
    EXPECT_EQ(c.vy.väljare(), f.väljare);
    if (!f.rad.empty()) {
        EXPECT_EQ(c.vy.rad, cp(f.rad));
    }
    if (!f.hjälp.empty()) {
        EXPECT_EQ(c.vy.hjälp, cp(f.hjälp));
    }
    if (!f.val.empty()) {
        EXPECT_EQ(c.vy.val, cp(f.val));
    }
    EXPECT_EQ(c.vy.pip, f.pip);
    EXPECT_EQ(c.Inmatat, cp(f.Inmatat));
    EXPECT_EQ(c.Member1, 0) << "no key of these chooses anyone";
    EXPECT_EQ(c.data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Tangentföljder, Sökning, ::testing::ValuesIn(Sökfallen),
                         [](const auto& info) { return info.param.namn; });

// Same register and registered pair as the table cases, for tests that go on to choose a player.
class Val : public ::testing::Test {
protected:
    void SetUp() override {
        c.register_med(Register);
        c.par(8, 9);
    }
    Incheckning c;
};

// ramar counts from 1. Text_ort joins postcode and town with a blank. flyttningar records how many
// proposals each search laid out.
TEST_F(Val, AProposalShowsItsNameNumbersAndAddress) {
    c.skriv("ann");
    ASSERT_EQ(c.vy.synliga_kid(), std::vector<int>{1});
    const incheckning::Förslag& f = c.vy.ramar[1].förslag;
    EXPECT_EQ(f.text_siffra, "1");
    EXPECT_EQ(f.Text_Namn, "Anna Andersson");
    EXPECT_EQ(f.Text_Mid, "4701");
    EXPECT_EQ(f.Text_Kid, "1");
    EXPECT_EQ(f.Text_Adress, cp("Kyrkvägen 1"));
    EXPECT_EQ(f.Text_ort, cp("123 46 Öby"));
    EXPECT_TRUE(c.vy.val_synlig);
    EXPECT_EQ(c.vy.flyttningar.back(), 1);
    EXPECT_EQ(c.vy.fokus, 3) << "each letter moves the focus to the Paus button";
}

// Keys a, n and the first BS each search and lay out four proposals. The second BS empties the
// buffer and adds nothing, and x finds none, so the sequence is 4, 4, 4, 0.
TEST_F(Val, LayoutGetsTheNumberOfProposalsOfEverySearch) {
    c.skriv("an{BS}{BS}x");
    EXPECT_EQ(c.vy.flyttningar, (std::vector<int>{4, 4, 4, 0})) << "an empty buffer asks for no layout";
}

// With proposals 1, 3, 4 and 5 in frame order, digit 2 picks the second one, Anders Björk with kid
// 3. Partnerfil_finns is 0, so no partner proposals follow.
TEST_F(Val, DigitChoosesTheFirstPlayerAndAsksForThePartner) {
    c.Partnerfil_finns = 0;
    c.skriv("and2");
    EXPECT_EQ(c.Member, 3);
    EXPECT_EQ(c.Member1, 3);
    EXPECT_EQ(c.Inmatat, "partner");
    EXPECT_EQ(c.vy.val, cp("Vem spelar Anders Björk med?"));
    EXPECT_TRUE(c.vy.synliga_kid().empty());
    // Without partner history the guidance keeps the texts of the last search.
    EXPECT_EQ(c.vy.rad, cp(Rad_namn));
    EXPECT_EQ(c.vy.hjälp, cp("Inmatat:'AND" + Hjälp_fler));
    EXPECT_EQ(c.läge.Bokstavsval, 0);
}

// Num4 picks the fourth proposal, kid 5, just as 4 would.
TEST_F(Val, NumericPadDigitChoosesLikeTheMainRow) {
    c.skriv("and{Num4}");
    EXPECT_EQ(c.Member1, 5);
}

// "1" shows kids 1, 10, 11, 12, 14 and 15, so c, the third selector, picks kid 11. Bokstavsval
// records that the choice was made by letter.
TEST_F(Val, LetterChoosesInNumberModeAndSelectsLettersForThePair) {
    c.skriv("1c");
    EXPECT_EQ(c.Member1, 11);
    EXPECT_EQ(c.läge.Bokstavsval, 1);
}

// Once Anna Andersson is chosen she drops out of the partner search by name, and typing her own
// Mid finds nothing either.
TEST_F(Val, TheFirstPlayerIsNotProposedAgainAndThePromptNamesHim) {
    c.skriv("ann1");
    c.skriv("a");
    EXPECT_EQ(c.vy.synliga_kid(), (std::vector<int>{3, 4, 5}));
    c.skriv("{BS}");
    EXPECT_EQ(c.vy.val, cp("Mata in vem som skall spela med Anna Andersson! Namn eller Kid/Mid!"));
    EXPECT_EQ(c.Member1, 1);
    c.skriv("4701");
    EXPECT_TRUE(c.vy.synliga_kid().empty());
}

// Esc clears both player fields and the buffer, so kid 1 can be proposed again.
TEST_F(Val, EscDropsTheFirstPlayer) {
    c.skriv("ann1{Esc}");
    EXPECT_EQ(c.Member1, 0);
    EXPECT_EQ(c.Member, 0);
    EXPECT_EQ(c.Inmatat, "");
    c.skriv("ann");
    EXPECT_EQ(c.vy.synliga_kid(), std::vector<int>{1});
}

// After "a" fills four frames and "ann" leaves one, frames 2 to 4 still hold old captions. Digit 3
// would hit one of them and is ignored, while 1 still chooses.
TEST_F(Val, ACaptionLeftInAHiddenFrameNeverChooses) {
    // Four proposals, then one: frames 2 to 4 keep the captions of the first
    // search, hidden.
    c.skriv("a");
    c.skriv("nn");
    ASSERT_EQ(c.vy.synliga_kid(), std::vector<int>{1});
    c.skriv("3");
    EXPECT_EQ(c.Member1, 0);
    EXPECT_EQ(c.Inmatat, "ANN");
    EXPECT_EQ(c.vy.synliga_kid(), std::vector<int>{1}) << "the proposal on screen stays";
    c.skriv("1");
    EXPECT_EQ(c.Member1, 1);
}

// Once the proposals are hidden, a digit chooses nothing. A new search, here backspace and
// retyping, makes the frames selectable again.
TEST_F(Val, ProposalsThatTheMainLoopHidMeanwhileAreNotChosen) {
    c.skriv("and");
    c.vy.dölj_förslag();  // the clock ran a round meanwhile
    c.skriv("2");
    EXPECT_EQ(c.Member1, 0);
    EXPECT_EQ(c.Inmatat, "AND");
    c.skriv("{BS}d");
    c.skriv("2");
    EXPECT_EQ(c.Member1, 3);
}

// The twelve added Svenssons with kids 20 to 31 all match. Only the nine lowest are shown, and the
// layout is told 9, the count on screen, not 12.
TEST_F(Val, TenMatchesShowTheNineLowestKids) {
    for (int k = 20; k < 32; ++k) c.lägg_till({k, std::to_string(9000 + k), "Svensson", "Sven" + std::string(1, 'a' + (k - 20))});
    c.data.Medlemsregister.ändra_övre(40);
    c.skriv("svensson");
    EXPECT_EQ(c.vy.synliga_kid(), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(c.vy.val, cp("Valt 'SVENSSON' - För många val, fortsätt eller separera namnet t.ex. 'AND,BJÖ'"));
    EXPECT_EQ(c.vy.flyttningar.back(), 9);
}

}  // namespace
