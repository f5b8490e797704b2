// The fit of the clock labels with a fixed text measurer, at the window sizes
// clubs use: the big clock fills the clock frame, its round line sits between
// the clock and the results-remaining line, the small clocks stack under the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/fixed_measurer.h"
#include "screens/clock_fit.h"

using namespace klocka;
using layout::Kontroll;

namespace {

// A page of 1920 pixels: with the small clock at its left edge (left 0), far
// more room than any of these labels takes.
constexpr double Bred_sida = 1920 * 15.0;

Kontroll etikett(const std::string& text, double storlek, bool fet, const platform::Textmätare& m) {
    Kontroll k;
    k.font = {"Arial", storlek, fet, false};
    k.autosize = true;
    layout::sätt_text(k, text, m);
    return k;
}

// The clock frame of a window of `bredd` x `höjd` pixels, as the layout pass
// leaves it: the frame 750 twips less high than the window, the results line
// at the foot.
Klockram klockram(int bredd, int höjd, const FastMätare& m) {
    Klockram r;
    r.ram_bredd = bredd * 15.0;
    r.ram_höjd = höjd * 15.0 - 750;
    r.Tidtagare = etikett("88:88", 150, true, m);
    r.Rondtext = etikett("Rond 1", 72, true, m);
    r.Text_Antal = etikett("Saknas 3 resultat", 46, true, m);
    r.Text_Antal.top = r.ram_höjd - r.Text_Antal.height - 100;
    return r;
}

// Whether Tidtagare at `storlek` fits its frame: the step back's test.
bool tidtagare_passar(const Klockram& r, double storlek, double L, const FastMätare& m) {
    platform::Typsnitt t = r.Tidtagare.font;
    t.storlek = storlek;
    const platform::Textmått mått = m.mät(r.Tidtagare.caption, t);
    return !(mått.bredd > tidtagarbredd(r) || mått.höjd > L + Höjdtillägg);
}

struct Stort_fall {
    const char* namn;
    int bredd, höjd;
    const char* tid;
    double startstorlek;
    const char* rond;
    bool bild;
};

void PrintTo(const Stort_fall& f, std::ostream* os) { *os << f.namn; }

class Storaklockan : public testing::TestWithParam<Stort_fall> {};

TEST_P(Storaklockan, FillsTheFrameWithinOneStepOfTheLargestSize) {
    const Stort_fall& f = GetParam();
    FastMätare m;
    Klockram r = klockram(f.bredd, f.höjd, m);
    layout::sätt_storlek(r.Tidtagare, f.startstorlek, m);
    layout::sätt_text(r.Tidtagare, f.tid, m);
    layout::sätt_text(r.Rondtext, f.rond, m);
    if (f.bild) {
        r.bild_synlig = true;
        r.bild_bredd = r.ram_bredd / 4;
        r.bild_left = r.ram_bredd - r.bild_bredd - 150;
    }
    Klockpassning p;
    ASSERT_TRUE(passa_stora(p, r, m));

    const bool med_rond = !std::string(f.rond).empty();
    const double L = med_rond ? Höjdandel * r.ram_höjd : r.Text_Antal.top;
    const double s = r.Tidtagare.font.storlek;
    EXPECT_TRUE(tidtagare_passar(r, s, L, m)) << s;
    EXPECT_FALSE(tidtagare_passar(r, s + Stort_steg, L, m)) << s;
    EXPECT_EQ(r.Tidtagare.top, Tidtagare_topp);
    const double mitt = f.bild ? (r.ram_bredd - r.bild_bredd) / 2 : r.ram_bredd / 2;
    EXPECT_DOUBLE_EQ(r.Tidtagare.left + r.Tidtagare.width / 2, mitt);
    if (f.bild) {
        EXPECT_LE(r.Tidtagare.left + r.Tidtagare.width, r.bild_left);
    }

    const double klocklinje = r.Tidtagare.top + Klocklinje * r.Tidtagare.height;
    if (!med_rond) {
        EXPECT_EQ(r.Rondtext.font.storlek, 1);
        EXPECT_EQ(r.Rondtext.top, r.Text_Antal.top);
    } else {
        // The round line stands on the results line, below the clock line, as large
        // as fits: one step more would reach above the clock line or past its width.
        const double W = rondtextbredd(r);
        EXPECT_DOUBLE_EQ(r.Rondtext.top + r.Rondtext.height, r.Text_Antal.top);
        EXPECT_GE(r.Rondtext.top, klocklinje);
        EXPECT_LE(r.Rondtext.width, W);
        platform::Typsnitt större = r.Rondtext.font;
        större.storlek += Stort_steg;
        const platform::Textmått nästa = m.mät(r.Rondtext.caption, större);
        EXPECT_TRUE(r.Text_Antal.top - nästa.höjd < klocklinje || nästa.bredd > W);
        const double rondmitt = f.bild ? r.bild_left / 2 : r.ram_bredd / 2;
        EXPECT_DOUBLE_EQ(r.Rondtext.left + r.Rondtext.width / 2, rondmitt);
    }
    for (const Kontroll* k : {&r.Tidtagare, &r.Rondtext, &r.Text_Antal}) EXPECT_EQ(k->synlig, true);
}

INSTANTIATE_TEST_SUITE_P(
    Fönster, Storaklockan,
    testing::Values(Stort_fall{"Small800x600FromTheDesign", 800, 600, "7:30", 150, "Rond 3", false},
                    Stort_fall{"Small800x600FromATinyFont", 800, 600, "12:45", 8, "Rond 12 av 13", false},
                    Stort_fall{"Small800x600WithRoundPicture", 800, 600, "7:30", 150, "Rond 3", true},
                    Stort_fall{"Small800x600WithoutRoundLine", 800, 600, "7:30", 150, "", false},
                    Stort_fall{"Large1920x1080FromTheDesign", 1920, 1080, "7:30", 150, "Rond 3", false},
                    Stort_fall{"Large1920x1080FromAHugeFont", 1920, 1080, "1:05:30", 900, "Kaffepaus", false},
                    Stort_fall{"Large1920x1080WithRoundPicture", 1920, 1080, "15:00", 150,
                               "Sista ronden - byte om 2 min", true},
                    Stort_fall{"Large1920x1080WithoutRoundLine", 1920, 1080, "88:88", 40, "", false}),
    [](const testing::TestParamInfo<Stort_fall>& i) { return std::string(i.param.namn); });

TEST(Storaklockan, UnchangedCaptionsAreNotFittedAgainButShown) {
    FastMätare m;
    Klockram r = klockram(800, 600, m);
    Klockpassning p;
    ASSERT_TRUE(passa_stora(p, r, m));
    Klockram efter = r;
    efter.Tidtagare.synlig = efter.Rondtext.synlig = efter.Text_Antal.synlig = false;
    efter.Tidtagare.left = 1;  // no fit: nothing moves
    const long mätt = m.mätningar;
    EXPECT_FALSE(passa_stora(p, efter, m));
    EXPECT_EQ(m.mätningar, mätt);
    EXPECT_EQ(efter.Tidtagare.left, 1);
    EXPECT_EQ(efter.Tidtagare.font.storlek, r.Tidtagare.font.storlek);
    EXPECT_EQ(efter.Tidtagare.synlig, true);
    EXPECT_EQ(efter.Text_Antal.synlig, true);
    // A new second with a caption of the same length settles after one step up
    // and one step back.
    layout::sätt_text(efter.Tidtagare, "88:87", m);
    EXPECT_TRUE(passa_stora(p, efter, m));
    EXPECT_EQ(efter.Tidtagare.font.storlek, r.Tidtagare.font.storlek);
}

TEST(Storaklockan, UnchangedCaptionsAreFittedAgainWhenThePictureBesideThemComesOrGoes) {
    FastMätare m;
    Klockram r = klockram(800, 600, m);
    layout::sätt_text(r.Tidtagare, "Paus", m);
    layout::sätt_text(r.Rondtext, "12:30", m);
    Klockpassning p;
    ASSERT_TRUE(passa_stora(p, r, m));
    const double hel_bredd = r.Tidtagare.font.storlek;
    // The round picture shows beside the paused clock: the clock makes room.
    r.bild_synlig = true;
    r.bild_bredd = r.ram_bredd / 3;
    r.bild_left = r.ram_bredd - r.bild_bredd;
    ASSERT_TRUE(passa_stora(p, r, m));
    EXPECT_LE(r.Tidtagare.left + r.Tidtagare.width, r.bild_left);
    EXPECT_LT(r.Tidtagare.font.storlek, hel_bredd);
    EXPECT_FALSE(passa_stora(p, r, m));
    // A wider picture, then none: fitted again each time.
    r.bild_bredd = r.ram_bredd / 2;
    r.bild_left = r.ram_bredd / 2;
    EXPECT_TRUE(passa_stora(p, r, m));
    r.bild_synlig = false;
    EXPECT_TRUE(passa_stora(p, r, m));
    EXPECT_EQ(r.Tidtagare.font.storlek, hel_bredd);
    // A picture's place counts only while it shows.
    r.bild_left = 1;
    EXPECT_FALSE(passa_stora(p, r, m));
    // A clock with no caption is not fitted for a new room.
    layout::sätt_text(r.Tidtagare, "", m);
    layout::sätt_text(r.Rondtext, "", m);
    ASSERT_TRUE(passa_stora(p, r, m));
    r.bild_synlig = true;
    EXPECT_FALSE(passa_stora(p, r, m));
}

TEST(Storaklockan, TooLargeEvenAtTheSmallestStepStopsAtTheFloor) {
    FastMätare m;
    Klockram r = klockram(800, 600, m);
    r.ram_bredd = 600;  // narrower than the side margins
    layout::sätt_text(r.Rondtext, "En mycket lång rondtext som aldrig får plats", m);
    Klockpassning p;
    passa_stora(p, r, m);
    EXPECT_GE(r.Tidtagare.font.storlek, 1);
    EXPECT_LT(r.Tidtagare.font.storlek, 3);
    // The round line restarts from 2 points and ends there when 4 is too large.
    EXPECT_EQ(r.Rondtext.font.storlek, 2);
    EXPECT_DOUBLE_EQ(r.Rondtext.top + r.Rondtext.height, r.Text_Antal.top);
}

TEST(Storaklockan, EveryLoopEndsWhenTheFontSystemNeverGrowsATextt) {
    // A measurer whose texts have no size: the grow loops stop at the largest size.
    class Stel : public platform::Textmätare {
        platform::Textmått mät(const std::string&, const platform::Typsnitt&) const override { return {}; }
    } stel;
    FastMätare m;
    Klockram r = klockram(800, 600, m);
    Klockpassning p;
    passa_stora(p, r, stel);
    EXPECT_LE(r.Tidtagare.font.storlek, layout::Största_teckenstorlek);
    EXPECT_LE(r.Rondtext.font.storlek, layout::Största_teckenstorlek);
    Småklockor s;
    s.sida_bredd = Bred_sida;
    s.Mini1 = etikett("", 20, true, m);
    s.Mini2 = etikett("Rond 3", 20, true, m);
    s.Mini3 = etikett("", 20, true, m);
    passa_små(p, s, stel);
    EXPECT_LE(s.Mini2.font.storlek, layout::Största_teckenstorlek);
}

// ---- The small clocks ------------------------------------------------------------------

struct Litet_fall {
    const char* namn;
    int bredd;
    const char* mini1;
    const char* mini2;
    const char* mini3;
};

void PrintTo(const Litet_fall& f, std::ostream* os) { *os << f.namn; }

class Småklockorna : public testing::TestWithParam<Litet_fall> {};

TEST_P(Småklockorna, ShareOneWidthAndStackWithoutOverlapUnderTheTitle) {
    const Litet_fall& f = GetParam();
    FastMätare m;
    Småklockor s;
    s.Headertxt_topp = 780;
    s.Headertxt_höjd = 495;
    // As the layout pass leaves them: Mini1 a tenth of the window wide, at the
    // page's right edge less the margin, the other two boxes as wide as it.
    s.sida_bredd = f.bredd * 15.0;
    s.Mini1 = etikett("28 Mars", 20, true, m);
    layout::sätt_storlek(s.Mini1, f.bredd * 15.0 / 11 / 7 / 11, m);
    s.Mini1.autosize = false;
    s.Mini1.left = s.sida_bredd - s.Mini1.width - layout::Småklockans_marginal;
    for (Kontroll* k : {&s.Mini2, &s.Mini3}) {
        *k = etikett("", 20, true, m);
        k->autosize = false;
        k->width = s.Mini1.width;
        k->height = s.Mini1.height;
    }
    s.Mini1.caption = f.mini1;
    s.Mini2.caption = f.mini2;
    s.Mini3.caption = f.mini3;
    Klockpassning p;
    passa_små(p, s, m);

    const bool mini2 = !std::string(f.mini2).empty() && std::string(f.mini2) != " ";
    // Mini2 is shown or hidden when its caption changes (it starts empty).
    if (!std::string(f.mini2).empty()) {
        EXPECT_EQ(s.Mini2.synlig, mini2);
    }
    EXPECT_DOUBLE_EQ(s.Mini1.top, 780 + 495 + Titelavstånd);
    const Kontroll& över3 = std::string(f.mini2).empty() ? s.Mini1 : s.Mini2;
    if (!std::string(f.mini2).empty()) {
        EXPECT_DOUBLE_EQ(s.Mini2.top, s.Mini1.top + s.Mini1.height);
    }
    EXPECT_DOUBLE_EQ(s.Mini3.top, över3.top + över3.height);
    // Refitted labels come within one step of their target width: Mini1's, or
    // where Mini1 is empty, their own box's, which the layout made as wide.
    auto steg_bredd = [&](const Kontroll& k) { return k.caption.size() * Litet_steg * 11 + 1e-6; };
    if (mini2) {
        EXPECT_NEAR(s.Mini2.width, s.Mini1.width, steg_bredd(s.Mini2));
    }
    if (!std::string(f.mini3).empty()) {
        EXPECT_NEAR(s.Mini3.width, s.Mini1.width, steg_bredd(s.Mini3));
    }
    for (const Kontroll* k : {&s.Mini1, &s.Mini2, &s.Mini3}) EXPECT_FALSE(k->autosize);

    // The same captions again: nothing is refitted, the stack stays.
    const Småklockor före = s;
    const long mätt = m.mätningar;
    passa_små(p, s, m);
    EXPECT_EQ(m.mätningar, mätt);
    EXPECT_EQ(s.Mini3.top, före.Mini3.top);
    EXPECT_EQ(s.Mini1.font.storlek, före.Mini1.font.storlek);
}

INSTANTIATE_TEST_SUITE_P(
    Fönster, Småklockorna,
    testing::Values(Litet_fall{"Small800AllThree", 800, "19:05", "Rond 3", "Byte 1:30"},
                    Litet_fall{"Large1920AllThree", 1920, "19:05", "Rond 3", "Byte 1:30"},
                    Litet_fall{"Large1920EmptySecondMovesTheThirdUp", 1920, "19:05", "", "Kaffepaus"},
                    Litet_fall{"Small800BlankSecondIsHiddenButStacked", 800, "19:05", " ", "Sista ronden"},
                    Litet_fall{"Small800EmptyFirstIsNotGrown", 800, "", "Rond 3", "7:30"}),
    [](const testing::TestParamInfo<Litet_fall>& i) { return std::string(i.param.namn); });

TEST(Småklockorna, ALabelWiderThanItsTargetShrinksToTheFirstSizeNoWider) {
    FastMätare m;
    Småklockor s;
    s.sida_bredd = Bred_sida;
    s.Mini1 = etikett("12:00", 20, true, m);  // 1100 twips
    s.Mini1.autosize = false;
    s.Mini2 = etikett("En lang text", 20, true, m);
    s.Mini2.autosize = false;
    s.Mini3 = s.Mini2;
    s.Mini3.caption = "";
    Klockpassning p;
    p.Senaste_Mini1 = "12:00";
    passa_små(p, s, m);
    EXPECT_LE(s.Mini2.width, s.Mini1.width);
    EXPECT_GT(s.Mini2.width + 12 * Litet_steg * 11, s.Mini1.width);
    // An empty caption does not grow towards its target.
    EXPECT_EQ(s.Mini3.font.storlek, 20);
}

}  // namespace

// A label with nothing to measure is no target: following it would shrink the
// others to the floor, from which they never grow back. As on an evening
// started from the start list, whose first round clears Mini1.
struct Inget_mått {
    const char* namn;
    const char* caption;
    double storlek;
    double bredd;
};

void PrintTo(const Inget_mått& f, std::ostream* os) { *os << f.namn; }

class Ingetmått : public testing::TestWithParam<Inget_mått> {};

TEST_P(Ingetmått, IsNoTargetAndTheOthersKeepTheirWidth) {
    const Inget_mått& f = GetParam();
    FastMätare m;
    Småklockor s;
    s.sida_bredd = Bred_sida;
    s.Mini1 = etikett(f.caption, f.storlek, true, m);
    s.Mini1.width = f.bredd;
    s.Mini1.autosize = false;
    s.Mini2 = etikett("Rond 1", 20, true, m);
    s.Mini3 = etikett("Kvar: 3+3", 20, true, m);
    Klockpassning p;
    p.Senaste_Mini1 = f.caption;  // Mini1 itself is not refitted
    // The two get new captions: each is fitted to its own box's width.
    const double box2 = s.Mini2.width, box3 = s.Mini3.width;
    s.Mini2.caption = "Rond 2";
    s.Mini3.caption = "Kvar: 3+3+3";
    passa_små(p, s, m);
    EXPECT_NEAR(s.Mini2.width, box2, 6 * Litet_steg * 11 + 1e-6);
    EXPECT_NEAR(s.Mini3.width, box3, 11 * Litet_steg * 11 + 1e-6);
    EXPECT_GT(s.Mini2.font.storlek, 10);
    EXPECT_GT(s.Mini3.font.storlek, 10);

    // Mini1 back with a time follows the wider of the two, which kept their size.
    s.Mini1 = etikett("14:58", 20, false, m);
    passa_små(p, s, m);
    EXPECT_NEAR(s.Mini1.width, std::max(s.Mini2.width, s.Mini3.width), 5 * Litet_steg * 11 + 1e-6);
    EXPECT_GT(s.Mini1.font.storlek, 20);
}

INSTANTIATE_TEST_SUITE_P(Småklockorna, Ingetmått,
                         testing::Values(Inget_mått{"EmptyCaption", "", 20, 0},
                                         Inget_mått{"ShrunkToTheFloor", "14:59", Krympgolv, 11},
                                         Inget_mått{"BoxOfNoWidth", "14:59", 20, 0}),
                         [](const testing::TestParamInfo<Inget_mått>& i) { return std::string(i.param.namn); });

TEST(Småklockorna, OfTwoTargetsOneWithNothingToMeasureIsLeftOut) {
    FastMätare m;
    Småklockor s;
    s.sida_bredd = Bred_sida;
    s.Mini2 = etikett("Rond 2", 20, true, m);
    layout::sätt_storlek(s.Mini2, Krympgolv, m);  // shrunk to the floor
    s.Mini2.autosize = false;
    s.Mini3 = etikett("Kvar: 3", 20, true, m);
    s.Mini3.autosize = false;
    s.Mini1 = etikett("14:59", 10, false, m);
    Klockpassning p;
    p.Senaste_Mini2 = "Rond 2";
    p.Senaste_Mini3 = "Kvar: 3";
    passa_små(p, s, m);
    EXPECT_NEAR(s.Mini1.width, s.Mini3.width, 5 * Litet_steg * 11 + 1e-6);
}

namespace {

// A fixed measurer whose fonts keep a given share of a line blank above the marks.
class LuftMätare : public FastMätare {
public:
    explicit LuftMätare(double andel) : andel_(andel) {}
    std::optional<double> luft_över(const std::string& text, const platform::Typsnitt& t) const override {
        if (text.empty()) return std::nullopt;
        return andel_ * mät(text, t).höjd;
    }

private:
    double andel_;
};

}  // namespace

// The clock starts 600 twips above the frame where its font keeps that much
// blank above the digits, and lower by the difference where it keeps less; its
// size is the same either way, and the round line keeps below it.
TEST(Storaklockan, StartsLowerWhereTheFontKeepsLessBlankAboveTheDigits) {
    for (double andel : {0.0, 0.01, 0.05, 0.2, 0.5}) {
        LuftMätare m(andel);
        Klockram r = klockram(800, 600, m);
        Klockpassning p;
        passa_stora(p, r, m);
        FastMätare fast;
        Klockram utan = klockram(800, 600, fast);
        Klockpassning q;
        passa_stora(q, utan, fast);
        const double luft = andel * r.Tidtagare.height;
        EXPECT_DOUBLE_EQ(r.Tidtagare.top, std::max(Tidtagare_topp, -luft)) << andel;
        EXPECT_GE(r.Tidtagare.top + luft, 0) << andel;
        EXPECT_EQ(r.Tidtagare.font.storlek, utan.Tidtagare.font.storlek) << andel;
        EXPECT_GE(r.Rondtext.top, r.Tidtagare.top + Klocklinje * r.Tidtagare.height) << andel;
    }
}

// A hidden Mini2 with an empty caption keeps the box of its last fit, and Mini1
// follows that box when it is the wider of the two.
TEST(Småklockorna, AHiddenSecondWithAnEmptyCaptionKeepsItsBoxAsATarget) {
    FastMätare m;
    Småklockor s;
    s.sida_bredd = Bred_sida;
    s.Mini2 = etikett("Rond 12", 20, true, m);  // 1540 twips, fitted in the round's first seconds
    s.Mini2.autosize = false;
    s.Mini3 = etikett("Kvar: 3", 16, true, m);  // 1232 twips
    s.Mini3.autosize = false;
    s.Mini1 = etikett("14:50", 20, false, m);
    s.Mini1.autosize = false;
    Klockpassning p;
    p.Senaste_Mini1 = "14:50";
    p.Senaste_Mini2 = "Rond 12";
    p.Senaste_Mini3 = "Kvar: 3";
    s.Mini2.caption = "";  // the round number is gone: Mini2 is hidden, its box stays
    s.Mini1.caption = "14:49";
    passa_små(p, s, m);
    EXPECT_EQ(s.Mini2.synlig, false);
    EXPECT_DOUBLE_EQ(s.Mini2.width, 1540);
    EXPECT_GE(s.Mini1.width, 1540);
    EXPECT_LT(s.Mini1.width, 1540 + 5 * Litet_steg * 10 + 1e-6);
}

namespace {

// A measurer that, as the font system does, realises a font at a whole number
// of pixels (96 to the inch): a step of 0.1 point widens a text only now and
// then, and then by a pixel a character. A character is 0.6 of the pixel size
// wide (0.65 in bold), a line 1.15 of it high.
class Pixelmätare : public platform::Textmätare {
public:
    platform::Textmått mät(const std::string& text, const platform::Typsnitt& t) const override {
        const double px = std::max(1.0, std::round(t.storlek * 96 / 72));
        return {static_cast<double>(text.size()) * px * (t.fet ? 0.65 : 0.6) * 15, px * 1.15 * 15};
    }
};

// The room of the small clock in these cases: 88 pixels from its left to the
// page's right edge, less the layout's margin.
constexpr double Rumsbredd = 88 * 15 - layout::Småklockans_marginal;

struct Rumsfall {
    const char* namn;
    double bredd2, bredd3;  // the boxes of Mini2 and Mini3 (0: nothing to measure)
    double bredd1;          // Mini1's box before its new caption
    double storlek1;        // and its font
};

void PrintTo(const Rumsfall& f, std::ostream* os) { *os << f.namn; }

}  // namespace

class Småklockansrum : public testing::TestWithParam<Rumsfall> {};

// Mini1 gets a new caption and is refitted towards the widest of the other two
// and its own box: it ends as close to that target as a whole pixel allows, but
// never wider than the room right of its left.
TEST_P(Småklockansrum, NoLabelEndsWiderThanTheRoom) {
    const Rumsfall& f = GetParam();
    Pixelmätare m;
    Småklockor s;
    s.sida_bredd = 800 * 15;
    auto låda = [&](const char* text, double bredd) {
        Kontroll k = etikett(text, 20, true, m);
        k.autosize = false;
        k.width = bredd;
        if (bredd <= 0) layout::sätt_storlek(k, Krympgolv, m);
        return k;
    };
    s.Mini2 = låda("Rond 3", f.bredd2);
    s.Mini3 = låda("Kvar: 7+7", f.bredd3);
    s.Mini1 = låda("0:07", f.bredd1);
    layout::sätt_storlek(s.Mini1, f.storlek1, m);
    s.Mini1.width = f.bredd1;
    s.Mini1.left = s.sida_bredd - Rumsbredd - layout::Småklockans_marginal;
    Klockpassning p;
    p.Senaste_Mini2 = s.Mini2.caption;
    p.Senaste_Mini3 = s.Mini3.caption;
    s.Mini1.caption = "14:59";
    passa_små(p, s, m);

    const double mål = std::max({f.bredd1, f.bredd2, f.bredd3});
    const double pixel = 5 * 0.65 * 15;  // one pixel more of each of the caption's characters
    EXPECT_LE(s.Mini1.width, Rumsbredd);
    EXPECT_GT(s.Mini1.width, std::min(mål, Rumsbredd) - pixel);
    // Inside the room the first size as wide as the target is kept.
    if (mål + pixel <= Rumsbredd) {
        EXPECT_GE(s.Mini1.width, mål);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Småklockorna, Småklockansrum,
    testing::Values(Rumsfall{"TargetWiderThanTheRoom", 1500, 1350, 900, 16},
                    Rumsfall{"FirstSizeAsWideAsTheTargetPassesTheRoom", Rumsbredd, 900, 900, 16},
                    Rumsfall{"TargetWellInsideTheRoom", 800, 900, 600, 10},
                    Rumsfall{"WiderThanTheRoomShrinksToIt", 1500, 1500, 1500, 30},
                    Rumsfall{"NothingToFollowAndABoxWiderThanTheRoom", 0, 0, 1500, 30}),
    [](const testing::TestParamInfo<Rumsfall>& i) { return std::string(i.param.namn); });

namespace {

std::string minuter(int sekunder) {
    const int s = sekunder % 60;
    return std::to_string(sekunder / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// The captions of the small clock through the demo's evening, second by
// second: the start list's countdown, then 13 rounds, each with its number for
// ten seconds, its results coming in and a changeover of seven seconds.
struct Sekund {
    std::string mini1, mini2, mini3;
};

std::vector<Sekund> kvällens_sekunder() {
    std::vector<Sekund> ut;
    for (int t = 7; t > 0; --t) ut.push_back({"Till bords", minuter(t), "Tvl startad"});
    ut.push_back({"", "0:00", "Tvl startad"});
    for (int r = 1; r <= 13; ++r) {
        for (int t = 1; t <= 15; ++t)
            ut.push_back({minuter(900 - t), t <= 10 ? "Rond " + std::to_string(r) : "",
                          r == 1 && t < 14 ? "Inga resultat" : "Kvar: 7+7"});
        ut.push_back({minuter(884), "", ""});
        if (r < 13)
            for (int t = 7; t > 0; --t) ut.push_back({minuter(t), "Byte", "Kvar: 7+7"});
    }
    return ut;
}

}  // namespace

class Småklockanskväll : public testing::TestWithParam<int> {};

// Through a whole evening of changeovers, with a font system that sizes in
// whole pixels, every small label with a caption stays inside the room right
// of its left, and none creeps down from it: each stays at least three
// quarters of the room wide.
TEST_P(Småklockanskväll, StaysInsideTheRoomAndReadableThroughTheEvening) {
    Pixelmätare m;
    Småklockor s;
    s.sida_bredd = GetParam() * 15.0;
    // As the layout pass leaves them: Mini1 grown to a tenth of the page, the
    // other two boxes as wide, at the page's right edge less the margin.
    s.Mini1 = etikett("28 Mars", 5, true, m);
    while (s.Mini1.width < s.sida_bredd / 11) layout::sätt_storlek(s.Mini1, s.Mini1.font.storlek + 0.1, m);
    s.Mini1.autosize = false;
    for (Kontroll* k : {&s.Mini2, &s.Mini3}) {
        *k = etikett("", 20, true, m);
        k->autosize = false;
        k->width = s.Mini1.width;
    }
    s.Mini1.left = s.sida_bredd - s.Mini1.width - layout::Småklockans_marginal;
    const double rum = s.sida_bredd - s.Mini1.left - layout::Småklockans_marginal;

    Klockpassning p;
    int sekund = 0;
    for (const Sekund& sek : kvällens_sekunder()) {
        s.Mini1.caption = sek.mini1;
        s.Mini2.caption = sek.mini2;
        s.Mini3.caption = sek.mini3;
        passa_små(p, s, m);
        for (const Kontroll* k : {&s.Mini1, &s.Mini2, &s.Mini3}) {
            if (k->caption.empty() || k->synlig == false) continue;
            ASSERT_LE(k->width, rum) << "second " << sekund << ": '" << k->caption << "'";
            ASSERT_GE(k->width, 0.75 * rum) << "second " << sekund << ": '" << k->caption << "'";
        }
        ++sekund;
    }
}

INSTANTIATE_TEST_SUITE_P(Småklockorna, Småklockanskväll, testing::Values(800, 1920),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Page" + std::to_string(i.param);
                         });
