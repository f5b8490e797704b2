#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "app/layout_rules.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "support/fake_serial.h"
#include "support/test_host.h"
#include "support/fixed_measurer.h"

using namespace layout;
using platform::Körfel;

namespace {

// A measurer whose texts never grow: a font system that gives every size the same.
class StelMätare : public platform::Textmätare {
public:
    platform::Textmått mät(const std::string&, const platform::Typsnitt&) const override {
        return {0, 0};
    }
};

// The first screen, and a desktop large enough for every size the tests set
// unless a test makes it smaller.
struct FastaSkärmar : platform::Skärmar {
    platform::Skärmyta första{1024, 768};
    platform::Skrivbordsyta skrivbord{0, 0, 7680, 4320};
    platform::Skärmyta första_skärmen() const override { return första; }
    platform::Skrivbordsyta skrivbordet() const override { return skrivbord; }
};

struct Pass {
    FastMätare mätare;
    FastaSkärmar skärmar;
    int remote_visad = 0;
    std::vector<int> fel;  // error numbers the guard reported
    Fönstermodell m = Fönstermodell::design(mätare);

    Stegvakt vakt() {
        return [this](const std::function<void()>& f) {
            try {
                f();
            } catch (const Körfel& e) {
                fel.push_back(e.nummer());
            }
        };
    }
    void kör(const Layoutinställningar& s) {
        layoutpass(m, s, Layoutmiljö{mätare, skärmar, [this] { ++remote_visad; }}, vakt());
    }
};

Layoutinställningar storlek(const char* b, const char* h) {
    Layoutinställningar s;
    s.Size_Width = b;
    s.Size_Height = h;
    s.Klubb = "Bridgeklubben";
    return s;
}

}  // namespace

struct Fönsterfall {
    const char* bredd;
    const char* höjd;
    double W, H;
};

void PrintTo(const Fönsterfall& f, std::ostream* os) { *os << f.bredd << " x " << f.höjd; }

class Fönsterstorlek : public testing::TestWithParam<Fönsterfall> {};

TEST_P(Fönsterstorlek, WindowFramesAndRowFollowTheSettings) {
    const Fönsterfall f = GetParam();
    Pass p;
    p.kör(storlek(f.bredd, f.höjd));
    if (f.W >= 12000) {
        EXPECT_TRUE(p.fel.empty());  // a tiny window refuses some sizes
    }
    EXPECT_EQ(p.m.fönster.width, f.W);
    EXPECT_EQ(p.m.fönster.height, f.H);
    EXPECT_EQ(p.m.fönster.top, 0);
    EXPECT_EQ(p.m.fönster.left, 0);
    for (const Kontroll& fr : p.m.Frame) {
        EXPECT_EQ(fr.width, f.W);
        EXPECT_EQ(fr.height, f.H - 750);
        EXPECT_EQ(fr.left, 0);
        EXPECT_EQ(fr.top, 0);
    }
    // Buttons 255 high: the row's base line is H - 705, the buttons 30 above it.
    for (const Kontroll& k : p.m.Knapp) EXPECT_EQ(k.top, f.H - 735);
    EXPECT_EQ(p.m.Label_medel.top, f.H - 705);
    EXPECT_EQ(p.m.Tid.top, f.H - 765);
    EXPECT_EQ(p.m.Check_ljud.top, f.H - 735);
    EXPECT_EQ(p.m.Label_Port.top, f.H - 705);
    EXPECT_EQ(p.m.Option_Remote.top, f.H - 735);
    // The row lies within the window (from 800 pixels up), its first control where
    // the design puts it.
    EXPECT_EQ(p.m.Knapp[0].left, 60);
    if (f.W >= 12000) {
        EXPECT_LE(p.m.Knapp[13].left + p.m.Knapp[13].width, f.W);
    }
    EXPECT_EQ(p.remote_visad, 0);
}

std::string fallnamn(const testing::TestParamInfo<Fönsterfall>& i) {
    std::string n = std::string(i.param.bredd) + "x" + i.param.höjd;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    Inställningar, Fönsterstorlek,
    testing::Values(Fönsterfall{"800", "600", 12000, 9000}, Fönsterfall{"1920", "1080", 28800, 16200},
                    Fönsterfall{"0", "1080", 12000, 9000}, Fönsterfall{"abc", "600", 12000, 9000},
                    Fönsterfall{"1024", "-5", 12000, 9000},
                    // x 15 rounded halves to even: 1501.5 -> 1502, 1504.5 -> 1504
                    Fönsterfall{"100.1", "100.3", 1502, 1504},
                    Fönsterfall{"1280px", " 1024", 19200, 15360}),
    fallnamn);

struct Skärmfall {
    int16 Screen2;
    const char* Start_Screen2;
    double left;
    int remote;
};

void PrintTo(const Skärmfall& f, std::ostream* os) { *os << f.Screen2 << " at " << f.Start_Screen2; }

class Skärmplats : public testing::TestWithParam<Skärmfall> {};

TEST_P(Skärmplats, WindowGoesOnTheFirstOrSecondScreen) {
    const Skärmfall f = GetParam();
    Pass p;
    p.skärmar.första = {1440, 900};
    Layoutinställningar s = storlek("800", "600");
    s.Screen2 = f.Screen2;
    s.Start_Screen2 = f.Start_Screen2;
    p.kör(s);
    EXPECT_EQ(p.m.fönster.left, f.left);
    EXPECT_EQ(p.m.fönster.top, 0);
    EXPECT_EQ(p.remote_visad, f.remote);
}

INSTANTIATE_TEST_SUITE_P(
    Inställningar, Skärmplats,
    testing::Values(Skärmfall{0, "1920", 0, 0},        // one screen: Start_Screen2 unused
                    Skärmfall{-1, "0", 0, 0},
                    Skärmfall{1, "0", 1440 * 15, 1},   // right of the first screen
                    Skärmfall{2, "1920", 28800, 1},
                    Skärmfall{1, "0.0", 0, 1},         // not the text "0": its value
                    Skärmfall{1, "-1280", -19200, 1}),  // a second screen to the left
    [](const testing::TestParamInfo<Skärmfall>& i) {
        std::string n = "Screen2_" + std::to_string(i.param.Screen2) + "_at_" + i.param.Start_Screen2;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n + "_" + std::to_string(i.index);
    });

// ---- The window within the screens -------------------------------------------------

struct Gränsfall {
    const char* namn;
    const char* bredd;
    const char* höjd;
    int16 Screen2;
    const char* Start_Screen2;
    platform::Skrivbordsyta skrivbord;
    double W, H;
};

void PrintTo(const Gränsfall& f, std::ostream* os) { *os << f.namn; }

class Skärmgräns : public testing::TestWithParam<Gränsfall> {};

TEST_P(Skärmgräns, TheWindowStaysWithinTheScreensItIsPlacedOn) {
    const Gränsfall f = GetParam();
    Pass p;
    p.skärmar.första = {1920, 1080};
    p.skärmar.skrivbord = f.skrivbord;
    Layoutinställningar s = storlek(f.bredd, f.höjd);
    s.Screen2 = f.Screen2;
    s.Start_Screen2 = f.Start_Screen2;
    p.kör(s);
    EXPECT_EQ(p.m.fönster.width, f.W);
    EXPECT_EQ(p.m.fönster.height, f.H);
    for (const Kontroll& fr : p.m.Frame) {
        EXPECT_EQ(fr.width, f.W);
        EXPECT_EQ(fr.height, f.H - 750);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inställningar, Skärmgräns,
    testing::Values(
        // 30000 x 30000 pixels would take gigabytes: one full-HD screen holds it.
        Gränsfall{"Huge", "30000", "30000", 0, "0", {0, 0, 1920, 1080}, 1920 * 15, 1080 * 15},
        Gränsfall{"FitsAsItIs", "1280", "1024", 0, "0", {0, 0, 1920, 1080}, 1280 * 15, 1024 * 15},
        // On the second screen right of the first: the second screen's width.
        Gränsfall{"SecondScreen", "30000", "900", 1, "0", {0, 0, 1920 + 1280, 1080}, 1280 * 15, 900 * 15},
        // A second screen to the left of the first.
        Gränsfall{"SecondScreenLeft", "1600", "1200", 1, "-1280", {-1280, 0, 3200, 1080}, 1600 * 15, 1080 * 15},
        // Placed beyond every screen: no larger than the screens together.
        Gränsfall{"OffTheScreens", "9000", "500", 1, "5000", {0, 0, 1920, 1080}, 1920 * 15, 500 * 15},
        // No screen known: the settings as they are.
        Gränsfall{"NoScreen", "2000", "1500", 0, "0", {0, 0, 0, 0}, 2000 * 15, 1500 * 15}),
    [](const testing::TestParamInfo<Gränsfall>& i) { return std::string(i.param.namn); });

// ---- The operator row ----------------------------------------------------------------

// The row's controls in the design's order (the labels among them).
std::vector<const Kontroll*> raden(const Fönstermodell& m) {
    std::vector<const Kontroll*> r;
    for (int i : {0, 11, 12, 2, 3, 4, 5}) r.push_back(&m.Knapp[i]);
    r.push_back(&m.Label1);
    r.push_back(&m.Tid);
    for (int i : {6, 7}) r.push_back(&m.Knapp[i]);
    r.push_back(&m.Label6);
    for (int i : {1, 8, 9, 10}) r.push_back(&m.Knapp[i]);
    for (const Kontroll* k : {&m.Utan_hcp, &m.Check_ljud, &m.Label_Fjärroff, &m.Label_fjärron, &m.Option_Remote,
                              &m.Label_Port,
                              &m.Label_medel, &m.Label_cafe})
        r.push_back(k);
    r.push_back(&m.Knapp[13]);
    r.push_back(&m.Label_Monitor);
    r.push_back(&m.Label_trafik);
    return r;
}

class Knapprad : public testing::TestWithParam<int> {};

TEST_P(Knapprad, EveryControlIsWholeInItsOrderWithinTheWindow) {
    const int bredd = GetParam();
    Pass p;
    p.kör(storlek(std::to_string(bredd).c_str(), "600"));
    const double W = bredd * 15.0;
    const auto r = raden(p.m);
    EXPECT_EQ(r.front()->left, 60);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Kontroll& k = *r[i];
        SCOPED_TRACE(k.caption);
        EXPECT_GT(k.width, 0);
        if (i + 1 < r.size()) {
            EXPECT_LE(k.left + k.width + 30, r[i + 1]->left + 1e-9);
        }
        EXPECT_LE(k.left + k.width, W + 1e-9);
        // Whole: wider than its caption in its font.
        if (&k != &p.m.Label_trafik) {
            EXPECT_GE(k.width, p.mätare.mät(k.caption, k.font).bredd);
        }
        EXPECT_GE(k.font.storlek, 8.25 * 0.5);
    }
    EXPECT_NEAR(p.m.Label_trafik.left + p.m.Label_trafik.width, W - 60, 1e-6);
    // At full HD the design's font and at least the design's widths.
    if (bredd >= 1920) {
        EXPECT_EQ(p.m.Knapp[0].font.storlek, 8.25);
        EXPECT_GE(p.m.Knapp[0].width, 1095);
        EXPECT_GE(p.m.Knapp[13].width, 615);
    }
}

INSTANTIATE_TEST_SUITE_P(Bredder, Knapprad, testing::Values(800, 1024, 1280, 1920),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "px"; });

TEST(Layoutpass, StartScreenGrowsTheClubNameToTheWidthOrThePicture) {
    Pass p;
    p.kör(storlek("800", "600"));
    // welcome1/2 placed with their design heights, then given 2050 and 900.
    EXPECT_EQ(p.m.welcome2.top, 240 + 1695 + 50);
    EXPECT_EQ(p.m.welcome3.top, 1985 + 735 + 50);
    EXPECT_EQ(p.m.welcome1.height, 2050);
    EXPECT_EQ(p.m.welcome2.height, 900);
    EXPECT_EQ(p.m.welcome1.width, 12000 - 300);
    // "Bridgeklubben", 13 bold characters: 143 twips a point; the first size that
    // reaches W - 250 = 11750 is 83.
    EXPECT_EQ(p.m.welcome3.font.storlek, 83);
    EXPECT_EQ(p.m.welcome3.caption, "Bridgeklubben");
    EXPECT_EQ(p.m.welcome3.left, 60);
    EXPECT_EQ(p.m.welcome3.width, 11700);
    EXPECT_EQ(p.m.welcome3.height, 83 * 23);
    EXPECT_FALSE(p.m.welcome3.wordwrap);
    EXPECT_EQ(p.m.Frame[0].synlig, true);

    // The club picture keeps the design box's ratio and fills down to the frame.
    const double höjd = 8250 - 2770 - 83 * 23 - 100;
    EXPECT_EQ(p.m.Image5.height, höjd);
    EXPECT_DOUBLE_EQ(p.m.Image5.width, höjd * 14592 / 7872);
    EXPECT_DOUBLE_EQ(p.m.Image5.left, 6000 - p.m.Image5.width / 2);
    // It stands in the room it was measured for: 50 below the name, ending 50
    // above the frame's foot.
    EXPECT_EQ(p.m.Image5.top, 2770 + 83 * 23 + 50);
    EXPECT_EQ(p.m.Image5.top + p.m.Image5.height, 8250 - 50);
    EXPECT_TRUE(p.m.Image5_stretch);
    EXPECT_EQ(p.m.Image5.synlig, true);

    EXPECT_EQ(p.m.Label_version.height, 555);
    EXPECT_EQ(p.m.Label_version.top, 8250 - 605);
    EXPECT_EQ(p.m.Label_version.left, 12000 - p.m.Label_version.width - 250);
    EXPECT_EQ(p.m.Knapp_Visa_Resultat.top, 8250 - p.m.Knapp_Visa_Resultat.height - 200);
}

TEST(Layoutpass, EmptyClubNameGrowsUntilItsHeightReachesThePicture) {
    Pass p;
    Layoutinställningar s = storlek("1920", "1080");
    s.Klubb = "";
    p.kör(s);
    // Bound: picture top 6660 - (welcome2 bottom 1985 + 900) = 3775; 23 twips a
    // point: 164 gives 3772, 165 is the first size that reaches it.
    EXPECT_EQ(p.m.welcome3.font.storlek, 165);
}

TEST(Layoutpass, SecondPassStartsFromTheSizesOfTheFirst) {
    Pass p;
    p.kör(storlek("800", "600"));
    p.kör(storlek("800", "600"));
    EXPECT_EQ(p.m.welcome2.top, 240 + 2050 + 50);
    EXPECT_EQ(p.m.welcome3.top, 2340 + 900 + 50);
    // The picture's ratio is the stretched control's, which is the first ratio.
    EXPECT_NEAR(p.m.Image5.width / p.m.Image5.height, 14592.0 / 7872.0, 1e-9);
    // The name still grows towards the design's picture line, wherever the picture
    // went: an empty name now stops at 6660 - (2340 + 900) = 3420, at 149 points.
    Layoutinställningar tom = storlek("800", "600");
    tom.Klubb = "";
    p.kör(tom);
    EXPECT_EQ(p.m.welcome3.font.storlek, 149);
}

TEST(Layoutpass, MainPageIsBuiltFromTheTopAndTheBottom) {
    Pass p;
    p.kör(storlek("800", "600"));
    const Fönstermodell& m = p.m;
    EXPECT_EQ(m.header.top, m.Label_Fel.height);
    EXPECT_EQ(m.Headertxt.top, m.Label_Fel.height + 780);
    EXPECT_EQ(m.Alert_text.top, 8250 - 290);
    EXPECT_EQ(m.Alert_text.font.storlek, 8);
    EXPECT_EQ(m.footer.top, 7960 - 460 - 50);
    EXPECT_EQ(m.footer.font.storlek, 18);
    EXPECT_EQ(m.footer.width, 12000 - 260);
    EXPECT_EQ(m.Text_hjälp.top, 7450 - 315 - 50);
    EXPECT_EQ(m.text_rad.top, 7085 - 855 - 50);
    EXPECT_EQ(m.text_rad.font.storlek, 36);
    EXPECT_EQ(m.Frame_bak.top, 6180 - 2775 - 50);
    EXPECT_EQ(m.text_val.top, 7450);
    EXPECT_EQ(m.Label_Fel.left, 10000);

    // Banner: "Väntar på resultat i bridgetävlingen", 36 bold characters, 396
    // twips a point, grown in steps of 0.1 from 1 until it reaches W - 600 =
    // 11400: 28.8.
    EXPECT_EQ(m.Label_Bordsplacering.caption, platform::w("Väntar på resultat i bridgetävlingen"));
    EXPECT_NEAR(m.Label_Bordsplacering.font.storlek, 28.8, 1e-6);
    const double bh = m.Label_Bordsplacering.height;
    EXPECT_NEAR(bh, 28.8 * 23, 1e-6);
    EXPECT_EQ(m.Frame_bordsplacering.height, bh + 120);
    EXPECT_EQ(m.Frame_bordsplacering.top, 7450 - (bh + 120));
    EXPECT_EQ(m.Frame_bordsplacering.width, m.Label_Bordsplacering.width + 120);
    EXPECT_DOUBLE_EQ(m.Frame_bordsplacering.left, 6000 - m.Frame_bordsplacering.width / 2);

    // Small clock: "28 Mars" (7 bold characters, 77 twips a point) grows in steps of
    // 0.1 from 5 until it reaches W / 11.
    EXPECT_GE(m.Tidtagare_Mini1.font.storlek * 77, 12000.0 / 11);
    EXPECT_LT((m.Tidtagare_Mini1.font.storlek - 0.1) * 77, 12000.0 / 11);
    EXPECT_EQ(m.Tidtagare_Mini1.height, 795);
    EXPECT_EQ(m.Tidtagare_Mini2.height, 795);
    EXPECT_EQ(m.Tidtagare_Mini3.width, m.Tidtagare_Mini1.width);
    EXPECT_FALSE(m.Tidtagare_Mini1.autosize);
    EXPECT_EQ(m.Tidtagare_Mini1.top, m.Headertxt.top + 495 + 100);
    EXPECT_EQ(m.Tidtagare_Mini3.top, m.Tidtagare_Mini1.top + 2 * 795);
    EXPECT_EQ(m.Tidtagare_Mini2.left, 12000 - m.Tidtagare_Mini1.width - 200);

    // Welcome frame of a new pair.
    EXPECT_EQ(m.Frame_välkommen.width, 12000 - 520);
    EXPECT_EQ(m.Label_Välkommen.width, 12000 - 520 - 250);
    EXPECT_EQ(m.Label_spelare1.top, 240 + 1035);
    EXPECT_EQ(m.Label_och.top, 1275 + 1575);
    EXPECT_EQ(m.Label_spelare2.height, 1575);
    EXPECT_EQ(m.Label_Välksist.top, 2850 + 855 + 1575);
    EXPECT_EQ(m.Frame_välkommen.height, 5280 + 1095 + 150);
    EXPECT_EQ(m.Frame_delete.top, 4320);
    EXPECT_EQ(m.Frame_delete.width, 2295);
}

TEST(Layoutpass, RoundClockFillsTheBottomOfItsFrame) {
    Pass p;
    p.kör(storlek("1920", "1080"));
    const Fönstermodell& m = p.m;
    const double FH = 16200 - 750;
    EXPECT_EQ(m.Label_Rond.font.storlek, 35);
    EXPECT_EQ(m.Label_Rond.top, FH - 35 * 23 - 100);
    // Text_Antal grows in whole points from 21 until its height reaches FH x 0.126
    // = 1946.7: 85 x 23 = 1955.
    EXPECT_EQ(m.Text_Antal.font.storlek, 85);
    EXPECT_EQ(m.Text_Antal.top, FH - 1955 - 100);
    EXPECT_EQ(m.Tidtagare.top, -1000);
    EXPECT_TRUE(m.Tidtagare.font.fet);
    EXPECT_EQ(m.Tidtagare.caption, "88:88");
    EXPECT_DOUBLE_EQ(m.Tidtagare.left, 14400 - m.Tidtagare.width / 2);
    EXPECT_EQ(m.Rondtext.caption, "Rond 1");
    EXPECT_DOUBLE_EQ(m.Rondtext.left, 14400 - m.Rondtext.width / 2);
    EXPECT_EQ(m.Label_Mode.width, 28800 * 0.2);
    EXPECT_EQ(m.Label_Mode.left, 28800 - 5760 - 60);
    EXPECT_EQ(m.Label_Mode.top, FH - 35 * 23 - 100);
}

// The table-assignment banner stands over the start list before and while the
// first round is played. Before the round clock writes its status line into it,
// it shows the caption the pass sized it for: a table number there would be the
// table of nobody in particular (no table 10 on an evening of 7 tables). The
// status line the clock writes must fit the banner the pass made for it.
TEST(Layoutpass, TheTableAssignmentBannerNamesNoTableAndFitsItsStatusLine) {
    for (const auto& [b, h] : {std::pair{"800", "600"}, {"1920", "1080"}, {"1024", "768"}}) {
        Pass p;
        p.kör(storlek(b, h));
        const Kontroll& l = p.m.Label_Bordsplacering;
        for (char c : l.caption) EXPECT_FALSE(c >= '0' && c <= '9') << l.caption;
        EXPECT_EQ(l.caption.find("Bord"), std::string::npos) << l.caption;
        const double status = p.mätare.mät(platform::w("Väntar på resultat i bridgetävlingen"), l.font).bredd;
        EXPECT_LE(status, p.m.Frame_bordsplacering.width - 120) << b << "x" << h;
    }
}

TEST(Layoutpass, GrowingLoopsEndEvenWhenTheTextNeverReachesItsBound) {
    // An empty banner never gets wider, and a font system that gives every size the
    // same height never fills the clock's line: each loop stops at the largest size.
    Pass p;
    StelMätare stel;
    p.m.Label_Bordsplacering.caption.clear();
    layoutpass(p.m, storlek("800", "600"), Layoutmiljö{stel, p.skärmar, {}}, p.vakt());
    EXPECT_TRUE(p.fel.empty());
    for (const Kontroll* k : {&p.m.Label_Bordsplacering, &p.m.Text_Antal, &p.m.Tidtagare_Mini1,
                              &p.m.welcome3}) {
        EXPECT_LE(k->font.storlek, Största_teckenstorlek);
        EXPECT_GT(k->font.storlek, Största_teckenstorlek - 1);
    }
}

TEST(Layoutpass, RefusedSizesAreReportedAndTheRestOfThePassRuns) {
    // 10 x 10 pixels: the frames would be 150 x -600 twips.
    Pass p;
    const Kontroll ram_före = p.m.Frame[1];
    p.kör(storlek("10", "10"));
    EXPECT_FALSE(p.fel.empty());
    for (int n : p.fel) EXPECT_EQ(n, platform::Fel_ogiltigt_värde);
    EXPECT_EQ(p.m.Frame[1].width, 150);
    EXPECT_EQ(p.m.Frame[1].height, ram_före.height);  // refused, kept
    EXPECT_EQ(p.m.Knapp_Visa_Resultat.top, -600 - p.m.Knapp_Visa_Resultat.height - 200);
}

TEST(Layoutpass, RunAloneTheFirstRefusedSizeEndsThePass) {
    Pass p;
    const double före = p.m.Knapp_Visa_Resultat.top;
    try {
        layoutpass(p.m, storlek("10", "10"), Layoutmiljö{p.mätare, p.skärmar, {}}, utan_vakt);
        FAIL() << "the refused frame height must end the pass";
    } catch (const Körfel& e) {
        EXPECT_EQ(e.nummer(), 380);
        EXPECT_EQ(e.beskrivning(), "Invalid property value");
    }
    EXPECT_EQ(p.m.fönster.width, 150);
    EXPECT_EQ(p.m.Knapp_Visa_Resultat.top, före);
}

// ---- The remote contact's port ----------------------------------------------------

namespace {

struct Fjärr {
    TestHost host;
    FakeSerie port;
    FastMätare mätare;
    Fönstermodell m = Fönstermodell::design(mätare);
    Fjärrinställningar s;
    std::vector<int> fel;

    void kör(bool ensam = false) {
        Stegvakt vakt = [this](const std::function<void()>& f) {
            try {
                f();
            } catch (const Körfel& e) {
                fel.push_back(e.nummer());
            }
        };
        fjärrsteg(m, s, port, ensam ? Stegvakt(utan_vakt) : vakt);
    }
};

}  // namespace

TEST(Portsökning, FindsTheRemoteOnPort3AndLeavesItOpen) {
    Fjärr f;
    f.s = {1, 1, 7};
    f.port.portar = {{1, FakeSerie::Port::Låg}, {2, FakeSerie::Port::Hög}, {3, FakeSerie::Port::Följer},
                     {4, FakeSerie::Port::Följer}};
    f.kör();
    EXPECT_EQ(f.s.Fjärr_Port, 3);
    EXPECT_EQ(f.m.Label_Port.caption, "Port:'3'");
    EXPECT_TRUE(f.port.är_öppen());
    EXPECT_EQ(f.port.port(), 3);
    EXPECT_EQ(f.port.öppnade(), (std::vector<int>{1, 2, 3}));
    const std::vector<std::string> väntat_logg = {
        "open 1", "rts 1 1", "cts 1", "close 1",                            // CTS never comes
        "open 2", "rts 2 1", "cts 2", "rts 2 0", "cts 2", "close 2",        // CTS held high
        "open 3", "rts 3 1", "cts 3", "rts 3 0", "cts 3", "rts 3 1", "cts 3",
        "rts 3 0", "cts 3", "rts 3 1", "cts 3", "rts 3 0", "cts 3"};
    EXPECT_EQ(f.port.logg, väntat_logg);
    // 10 ms after every RTS change.
    EXPECT_EQ(f.host.väntat, std::vector<int>(9, 10));
    EXPECT_TRUE(f.fel.empty());
}

TEST(Portsökning, MissingAndBusyPortsArePassedOverAndAFailingCom1IsReportedOnce) {
    // At start-up: COM1 is missing, COM2 busy, COM3 the remote; one report, for COM1.
    Fjärr f;
    f.s = {1, 1, 1};
    f.port.portar = {{2, FakeSerie::Port::Upptagen}, {3, FakeSerie::Port::Följer}};
    f.kör();
    EXPECT_EQ(f.s.Fjärr_Port, 3);
    EXPECT_EQ(f.port.öppnade(), std::vector<int>{3});
    EXPECT_EQ(f.fel, std::vector<int>{platform::Fel_ogiltig_port});
    // No remote anywhere: still the one report.
    Fjärr ingen;
    ingen.s = {1, 1, 1};
    ingen.kör();
    EXPECT_EQ(ingen.fel, std::vector<int>{platform::Fel_ogiltig_port});
    EXPECT_EQ(ingen.m.Label_Port.caption, "Port:'Saknas'");
    // Run alone ("Grundinst"): the search is not cut short at COM1; its failure
    // ends the pass afterwards, for the button's guard to report.
    Fjärr ensam;
    ensam.s = {1, 1, 1};
    ensam.port.portar = {{2, FakeSerie::Port::Upptagen}, {3, FakeSerie::Port::Följer}};
    EXPECT_THROW(ensam.kör(true), Körfel);
    EXPECT_EQ(ensam.s.Fjärr_Port, 3);
    EXPECT_EQ(ensam.m.Label_Port.caption, "Port:'3'");
    EXPECT_TRUE(ensam.port.är_öppen());
}

TEST(Portsökning, NoRemoteLeavesNoPortOpen) {
    Fjärr f;
    f.s = {1, 1, 4};
    f.port.portar = {{1, FakeSerie::Port::Hög},       {5, FakeSerie::Port::Följer_två},
                     {7, FakeSerie::Port::Upptagen},  {9, FakeSerie::Port::Låg},
                     {50, FakeSerie::Port::Hög}};
    f.kör();
    EXPECT_EQ(f.m.Label_Port.caption, "Port:'Saknas'");
    EXPECT_FALSE(f.port.är_öppen());
    EXPECT_EQ(f.s.Fjärr_Port, 4);
    EXPECT_EQ(f.port.öppnade(), (std::vector<int>{1, 5, 9, 50}));
    int stängda = 0;
    for (const auto& rad : f.port.logg) stängda += rad.rfind("close", 0) == 0;
    EXPECT_EQ(stängda, 4);
    // A port whose CTS follows only twice fails at the third check.
    EXPECT_EQ(f.host.väntat.size(), 2u + 3u + 1u + 2u);
    EXPECT_TRUE(f.fel.empty());
}

TEST(Portsökning, RemoteOffHidesItsControlsAndTouchesNoPort) {
    Fjärr f;
    f.s = {0, 1, 3};
    f.port.portar = {{3, FakeSerie::Port::Följer}};
    f.kör();
    for (const Kontroll* k : {&f.m.Label_Fjärroff, &f.m.Label_fjärron, &f.m.Option_Remote, &f.m.Label_Port})
        EXPECT_EQ(k->synlig, false);
    EXPECT_TRUE(f.port.logg.empty());
}

TEST(Portsökning, ConfiguredPortIsOpenedAndItsFailureReported) {
    Fjärr f;
    f.s = {1, 0, 3};
    f.port.portar = {{3, FakeSerie::Port::Låg}};
    const std::string före = f.m.Label_Port.caption;
    f.kör();
    EXPECT_TRUE(f.port.är_öppen());
    EXPECT_EQ(f.port.port(), 3);
    EXPECT_EQ(f.m.Label_Port.caption, före);
    EXPECT_TRUE(f.host.väntat.empty());  // no test of the lines

    Fjärr saknas;
    saknas.s = {1, 0, 4};
    saknas.kör();
    EXPECT_EQ(saknas.fel, std::vector<int>{platform::Fel_ogiltig_port});
    EXPECT_FALSE(saknas.port.är_öppen());
    Fjärr utanför;
    utanför.s = {1, 0, 51};
    EXPECT_THROW(utanför.kör(true), Körfel);
}

TEST(Portsökning, ASecondPassClosesThePortOfTheFirstAndFindsItAgain) {
    Fjärr f;
    f.s = {1, 1, 1};
    f.port.portar = {{1, FakeSerie::Port::Låg}, {3, FakeSerie::Port::Följer}};
    f.kör();
    f.kör(true);
    EXPECT_TRUE(f.port.är_öppen());
    EXPECT_EQ(f.port.port(), 3);
    EXPECT_EQ(f.port.öppnade(), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_TRUE(f.fel.empty());
}
