// The café questions' answers: which key gives which code in each window, the
// buttons' codes, and the answer a window leaves when it closes without one.
#include <gtest/gtest.h>

#include "checkin/cafe_rules.h"

using cafe::Sort;

namespace {

// One key's expected answers in the sandwich window (Smörgåsar) and the coffee window (Kaffe), by
// key code; a null answer means the window must give no code for that key.
struct Tangentfall {
    const char* namn;
    int KeyCode;
    const char* smörgås;  // nullptr: ignored
    const char* kaffe;
};

void PrintTo(const Tangentfall& f, std::ostream* os) { *os << f.namn; }

// The main-row and keypad digits 0 to 2 and the letters N, E and J answer in both windows. Digits
// 3 and 4, T and F answer only in the sandwich window. Esc and A cancel with "A" in both, and
// every other key listed answers nothing.
const Tangentfall Tangentfallen[] = {
    {"Digit0", 48, "0", "0"},        {"Pad0", 96, "0", "0"},          {"N", 78, "0", "0"},
    {"Digit1", 49, "1", "1"},        {"Pad1", 97, "1", "1"},          {"E", 69, "1", "1"},
    {"Digit2", 50, "2", "2"},        {"Pad2", 98, "2", "2"},          {"J", 74, "2", "2"},
    {"T", 84, "2", nullptr},         {"Digit3", 51, "3", nullptr},    {"Pad3", 99, "3", nullptr},
    {"Digit4", 52, "4", nullptr},    {"Pad4", 100, "4", nullptr},     {"F", 70, "4", nullptr},
    {"Esc", 27, "A", "A"},           {"A", 65, "A", "A"},             {"Digit5", 53, nullptr, nullptr},
    {"Digit9", 57, nullptr, nullptr}, {"Pad5", 101, nullptr, nullptr}, {"Pad9", 105, nullptr, nullptr},
    {"Enter", 13, nullptr, nullptr}, {"Space", 32, nullptr, nullptr}, {"B", 66, nullptr, nullptr},
    {"Y", 89, nullptr, nullptr},     {"F1", 112, nullptr, nullptr},   {"Aring", 221, nullptr, nullptr},
};

class Tangentsvar : public ::testing::TestWithParam<Tangentfall> {};

TEST_P(Tangentsvar, GivesTheCodeOfItsWindowOrNothing) {
    const Tangentfall& f = GetParam();
    const auto s = cafe::svar_för_tangent(Sort::Smörgåsar, f.KeyCode);
    const auto k = cafe::svar_för_tangent(Sort::Kaffe, f.KeyCode);
    if (f.smörgås) {
        ASSERT_TRUE(s);
        EXPECT_EQ(*s, f.smörgås);
    } else {
        // The message after the expectation is streamed only when it fails, which is when s holds
        // a value, so dereferencing it there is sound.
        EXPECT_FALSE(s) << *s;
    }
    if (f.kaffe) {
        ASSERT_TRUE(k);
        EXPECT_EQ(*k, f.kaffe);
    } else {
        EXPECT_FALSE(k) << *k;
    }
}

// Each instance is named after its case's namn, and gtest allows only letters, digits and
// underscores in those names; the Å key therefore appears as Aring.
INSTANTIATE_TEST_SUITE_P(Tangenter, Tangentsvar, ::testing::ValuesIn(Tangentfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

// Button indexes 0 to 4 answer their own index as text, and index 5 answers the cancel code "A".
TEST(Cafeknappar, AnswerTheirIndexAndTheCancelButtonA) {
    EXPECT_EQ(cafe::svar_för_knapp(0), "0");
    EXPECT_EQ(cafe::svar_för_knapp(2), "2");
    EXPECT_EQ(cafe::svar_för_knapp(4), "4");
    EXPECT_EQ(cafe::svar_för_knapp(5), "A");
}

// An empty answer at closing becomes "A", while any answer already given, including "A", is
// returned unchanged.
TEST(Cafestängning, WithoutAnAnswerCancelsAndKeepsAGivenAnswer) {
    EXPECT_EQ(cafe::svar_vid_stängning(""), "A");
    EXPECT_EQ(cafe::svar_vid_stängning("3"), "3");
    EXPECT_EQ(cafe::svar_vid_stängning("A"), "A");
}

// Both windows list the cancel button (index 5) first, then the code buttons from 0 up, and both
// make button 2 the default.
TEST(Cafedesign, EachWindowHasItsButtonsLeftToRightAndItsLogTexts) {
    const cafe::Design& s = cafe::design(Sort::Smörgåsar);
    const cafe::Design& k = cafe::design(Sort::Kaffe);
    std::vector<int> si, ki;
    for (const auto& b : s.knappar) si.push_back(b.index);
    for (const auto& b : k.knappar) ki.push_back(b.index);
    EXPECT_EQ(si, (std::vector<int>{5, 0, 1, 2, 3, 4}));
    EXPECT_EQ(ki, (std::vector<int>{5, 0, 1, 2}));
    EXPECT_EQ(s.standardknapp, 2);
    EXPECT_EQ(k.standardknapp, 2);
    // The logger counts an opening and a closing by these words.
    EXPECT_EQ(s.laddtext, "Ombrasko_Show_Cafe:Form_Load");
    EXPECT_EQ(s.stängtext, "Ombrasko_Show_Cafe:Form_UnLoad");
    EXPECT_EQ(k.laddtext, "Ombrasko_Show_Kaffe:Form_Load");
    EXPECT_EQ(k.stängtext, "Ombrasko_Show_Kaffe:Form_UnLoad");
}

}  // namespace
