// The information ticker's rule with a fixed text measurer: its on and off
// cycle, when it hides, its size over the footer and its colours.
#include <gtest/gtest.h>

#include <string>

#include "support/fixed_measurer.h"
#include "screens/ticker_rules.h"

using namespace ticker;

namespace {

// The foot of the main page of an 800 x 600 window.
Tickerytor ytor() {
    Tickerytor y;
    y.footer_topp = 7450;
    y.footer_höjd = 460;
    y.Alert_text_höjd = 240;
    y.fönster_bredd = 12000;
    return y;
}

Visningsinställningar inställningar(const char* tid, const char* total) {
    Visningsinställningar s;
    s.Infoval = 1;
    s.Infotext = "Nästa vecka: simultantävling";
    s.Infotext_Tid = tid;
    s.Infotext_Total = total;
    s.Infotext_Forecolor = "&H000000";
    s.Infotext_Backcolor = "&Hffffff";
    return s;
}

struct Cykelfall {
    const char* namn;
    const char* tid;
    const char* total;
    const char* väntat;  // X shown, - hidden, one a tick
};

void PrintTo(const Cykelfall& f, std::ostream* os) { *os << f.namn; }

class Tickercykel : public testing::TestWithParam<Cykelfall> {};

TEST_P(Tickercykel, ShowsInTheFirstTicksOfEachCycle) {
    const Cykelfall& f = GetParam();
    FastMätare m;
    Tickerläge t;
    const Visningsinställningar s = inställningar(f.tid, f.total);
    std::string sett;
    for (std::size_t i = 0; i < std::string(f.väntat).size(); ++i)
        sett += tickertick(t, s, ytor(), m).synlig ? 'X' : '-';
    EXPECT_EQ(sett, f.väntat);
}

INSTANTIATE_TEST_SUITE_P(
    Inställningar, Tickercykel,
    testing::Values(Cykelfall{"TwoOfThree", "2", "3", "X-XX-XX-X"},
                    Cykelfall{"OneOfFour", "1", "4", "---X---X"},
                    Cykelfall{"ShowTimeAsLongAsTheCycleIsAlwaysOn", "3", "3", "XXXXXX"},
                    Cykelfall{"ShowTimeZeroIsNeverOn", "0", "3", "------"},
                    Cykelfall{"CycleOfOneIsAlwaysOn", "1", "1", "XXXX"},
                    Cykelfall{"CycleOfZeroIsAlwaysOn", "2", "0", "XXXX"},
                    Cykelfall{"DecimalCommaCounts", "1,5", "3", "X-XX-X"},
                    Cykelfall{"TextsThatAreNoNumbersCountAsTheDefaults", "ofta", "", "X-XX-XX-X"},
                    Cykelfall{"ANumberTooLargeCountsAsTheDefault", "2", "1e999", "X-XX-X"},
                    Cykelfall{"ALongCycleBeyondTheCounter", "40000", "99999", "XXXX"}),
    [](const testing::TestParamInfo<Cykelfall>& i) { return std::string(i.param.namn); });

TEST(Ticker, HiddenWithoutChoiceTextOrUnderTheBannerWhileTheCounterStandsStill) {
    FastMätare m;
    Tickerläge t;
    Visningsinställningar s = inställningar("1", "4");
    EXPECT_FALSE(tickertick(t, s, ytor(), m).synlig);  // counter 1
    s.Infoval = 0;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(tickertick(t, s, ytor(), m).synlig);
    s.Infoval = 1;
    Tickerytor banderoll = ytor();
    banderoll.bordsplacering = true;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(tickertick(t, s, banderoll, m).synlig);
    EXPECT_EQ(t.Infotext_räknare, 1);
    // The cycle goes on from where it stood: 2, 3, then 0 (shown).
    EXPECT_FALSE(tickertick(t, s, ytor(), m).synlig);
    EXPECT_FALSE(tickertick(t, s, ytor(), m).synlig);
    EXPECT_TRUE(tickertick(t, s, ytor(), m).synlig);

    // An empty text hides the line; a text is still taken and sized while the
    // choice is off.
    s.Infotext.clear();
    EXPECT_FALSE(tickertick(t, s, ytor(), m).synlig);
    s.Infoval = 0;
    s.Infotext = "Ny text";
    const Tickerresultat r = tickertick(t, s, ytor(), m);
    EXPECT_TRUE(r.ny_text);
    EXPECT_FALSE(r.synlig);
    EXPECT_EQ(t.Label_Info.caption, "Ny text");
}

TEST(Ticker, ANewTextTakesTheLargestSizeTheFooterStripAllowsCentred) {
    FastMätare m;
    Tickerläge t;
    const Visningsinställningar s = inställningar("2", "3");
    const Tickerresultat r = tickertick(t, s, ytor(), m);
    ASSERT_TRUE(r.ny_text);
    const layout::Kontroll& L = t.Label_Info;
    // The strip is 700 twips high: 31 points (713 twips) is the first size as high.
    EXPECT_EQ(L.font.storlek, 31);
    EXPECT_EQ(L.font.namn, "Times New Roman");
    EXPECT_TRUE(L.font.fet);
    EXPECT_EQ(L.top, 7450);
    EXPECT_DOUBLE_EQ(L.left + L.width / 2, 6000);

    // The same text again: nothing is measured, resized or recoloured.
    const long mätt = m.mätningar;
    EXPECT_FALSE(tickertick(t, s, ytor(), m).ny_text);
    EXPECT_EQ(m.mätningar, mätt);

    // A long text stops at the window's width; one too long for it keeps 2 points.
    Visningsinställningar lång = s;
    lång.Infotext = std::string(120, 'x');
    tickertick(t, lång, ytor(), m);
    EXPECT_EQ(t.Label_Info.font.storlek, 9);  // 120 x 9 x 11 = 11880 > 11000
    lång.Infotext = std::string(2000, 'x');
    tickertick(t, lång, ytor(), m);
    EXPECT_EQ(t.Label_Info.font.storlek, 2);
    EXPECT_LT(t.Label_Info.left, 0);
}

TEST(Ticker, ColoursFromHexOrDecimalAndDefaultsForOthers) {
    FastMätare m;
    struct Fall {
        const char* förgrund;
        const char* bakgrund;
        std::int32_t f, b;
    };
    for (const Fall& f : {Fall{"&H0000FF", "&Hffffff", 0x0000FF, 0xFFFFFF},
                          Fall{"16711680", "65280", 0xFF0000, 0x00FF00},
                          Fall{"grön", "&Hzz", Grund_förgrund, Grund_bakgrund},
                          Fall{"", "1e999", Grund_förgrund, Grund_bakgrund}}) {
        Tickerläge t;
        Visningsinställningar s = inställningar("2", "3");
        s.Infotext_Forecolor = f.förgrund;
        s.Infotext_Backcolor = f.bakgrund;
        const Tickerresultat r = tickertick(t, s, ytor(), m);
        EXPECT_EQ(r.förgrund, f.f) << f.förgrund;
        EXPECT_EQ(r.bakgrund, f.b) << f.bakgrund;
    }
}

}  // namespace
