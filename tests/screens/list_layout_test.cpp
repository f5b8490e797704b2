// The start list and the result page as plain rules, with a measurer of fixed
// figures: the font size, the column count, the rows per column, the pitch and
// the places of the cells for lists of 8 to 198 pairs on the two window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout_rules.h"
#include "data/Data.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "screens/list_layout.h"
#include "support/test_host.h"
#include "support/fixed_measurer.h"

using namespace skärm;

namespace skärm {
// The size search, as the test names give it.
static void PrintTo(Sökning s, std::ostream* os) { *os << (s == Sökning::Stegvis ? "stepwise" : "halving"); }
}  // namespace skärm
using platform::w;

namespace {

// The main page's controls as the layout pass places them with FastMätare
// (checked against the pass below).
struct Fönster {
    const char* namn;
    double footer_top, Frame_bordsplacering_top, Tidtagare_Mini1_left, text_rad_top;
};
constexpr Fönster Litet{"800x600", 7450, 6667.6, 10706.6, 6180};
constexpr Fönster Stort{"1920x1080", 14650, 12890.1, 25974.3, 13380};

// n pairs of "Per Persson - Eva Ek"; pair 5 has the longest name, "Karl-Johan
// Lindqvist - Eva Ek". Pair p stands at position p of every ranking, with
// 1000 - 2.5 p points and "55,3" %.
void fyll_tävling(Data& d, int n) {
    d.tävlingsfil.Antal_par = static_cast<int16>(n);
    d.tävlingsfil.Tävlingstyp = 3;
    d.Partabell.skapa(Max_par);
    for (int i = 1; i <= n; ++i) {
        Parpost& p = d.Partabell[i];
        p.Förnamn1 = i == 5 ? "Karl-Johan" : "Per";
        p.Efternamn1 = i == 5 ? "Lindqvist" : "Persson";
        p.Förnamn2 = "Eva";
        p.Efternamn2 = "Ek";
        for (int k = 0; k < 9; ++k) {
            p.Poängkolumn[static_cast<std::size_t>(k)] = 1000 - 2.5 * i;
            p.Procenttext[static_cast<std::size_t>(k)] = "55,3";
        }
        for (int c = 0; c <= Max_rangkolumn; ++c) {
            d.Placeringstabell(c, i) = static_cast<int16>(i);
            d.Placeringskorsreferens(c, i) = static_cast<int16>(i);
        }
    }
}

struct Vakt {
    std::vector<int> fel;
    layout::Stegvakt operator()() {
        return [this](const std::function<void()>& f) {
            try {
                f();
            } catch (const platform::Körfel& e) {
                fel.push_back(e.nummer());
            }
        };
    }
};

Startlista_in startindata(const Fönster& f, int n) {
    Startlista_in in;
    in.n = n;
    in.header_top = 285;
    in.header_höjd = 780;
    in.Headertxt_top = 1065;
    in.Headertxt_höjd = 495;
    in.footer_top = f.footer_top;
    in.text_val_top = f.footer_top;
    in.text_rad_top = f.text_rad_top;
    in.Frame_bordsplacering_top = f.Frame_bordsplacering_top;
    in.E = f.Tidtagare_Mini1_left;
    in.W = f.Tidtagare_Mini1_left;
    in.Klubb = "BK Test";
    in.bordsplats = [](int i) { return std::to_string((i + 1) / 2) + (i % 2 ? " N-S" : w(" Ö-V")); };
    return in;
}

Resultatsida_in resultatindata(const Fönster& f, int n) {
    Resultatsida_in in;
    in.n = n;
    in.header_top = 285;
    in.header_höjd = 780;
    in.Headertxt_top = 1065;
    in.Headertxt_höjd = 495;
    in.footer_top = f.footer_top;
    in.E = f.Tidtagare_Mini1_left;
    in.L = f.Tidtagare_Mini1_left;
    in.Guide_Brickor = "24";
    return in;
}

}  // namespace

TEST(Sidgeometri, TheFixedWindowsAreWhatTheLayoutPassGives) {
    FastMätare m;
    struct Sk : platform::Skärmar {
        platform::Skärmyta första_skärmen() const override { return {1920, 1080}; }
    } sk;
    for (auto [f, b, h] : {std::tuple{Litet, "800", "600"}, {Stort, "1920", "1080"}}) {
        auto model = layout::Fönstermodell::design(m);
        layout::Layoutinställningar s;
        s.Size_Width = b;
        s.Size_Height = h;
        layout::layoutpass(model, s, layout::Layoutmiljö{m, sk, {}}, layout::utan_vakt);
        EXPECT_EQ(model.header.top, 285);
        EXPECT_EQ(model.header.height, 780);
        EXPECT_EQ(model.Headertxt.top, 1065);
        EXPECT_EQ(model.Headertxt.height, 495);
        EXPECT_EQ(model.footer.top, f.footer_top);
        EXPECT_EQ(model.text_val.top, f.footer_top);
        EXPECT_EQ(model.text_rad.top, f.text_rad_top);
        EXPECT_NEAR(model.Frame_bordsplacering.top, f.Frame_bordsplacering_top, 1e-6);
        EXPECT_NEAR(model.Tidtagare_Mini1.left, f.Tidtagare_Mini1_left, 1e-6);
    }
}

// ---- The figures of both lists -------------------------------------------------------------

enum class Sida { Start, Resultat };

struct Layoutfall {
    const char* fönster;
    int n;
    Sida sida;
    int kolumner, R;
    double storlek, pitch;
    double namn0_left;                  // the "Namn" header of list column 1
    double sista_left, sista_top;       // the name of the last row
};

std::ostream& operator<<(std::ostream& o, const Layoutfall& f) {
    return o << f.fönster << " " << f.n << (f.sida == Sida::Start ? " start" : " result");
}

// Figures worked out apart from the program, from the rules and the measurer
// above; the sizes are the single-precision sums of 0.1 steps. Where a row at
// the chosen size would be taller than the pitch, the size is the largest whose
// row fits it (8 and 30 pairs on the start list, 120 pairs on the result page).
// 30 pairs on the result page stand in two balanced columns, whose size by
// height (16.0 and 35.5) would run the long name of row 5 into row 20 beside
// it: the size is the largest below at which no row runs into the next.
const Layoutfall layoutfall[] = {
    {"800x600", 8, Sida::Resultat, 1, 24, 21.900047302246094, 654.4444444444445, 3633.7576866149902, 3633.7576866149902, 6795.555555555556},
    {"800x600", 8, Sida::Start, 1, 16, 28.40007209777832, 654.4444444444445, 987.2023792266846, 987.2023792266846, 6745.555555555556},
    {"800x600", 30, Sida::Resultat, 2, 15, 11.100006103515625, 368.125, 1878.750991821289, 7231.750991821289, 7081.875},
    {"800x600", 30, Sida::Start, 2, 16, 15.000020980834961, 346.47058823529414, 545.0006923675537, 5898.300692367554, 6360.588235294118},
    {"800x600", 120, Sida::Resultat, 2, 60, 4.099998474121094, 96.55737704918033, 741.2497520446777, 6094.249752044678, 7353.44262295082},
    {"800x600", 120, Sida::Start, 4, 30, 7.599995136260986, 190.0, 300.79983949661255, 8330.749839496613, 7210.0},
    {"800x600", 198, Sida::Resultat, 2, 99, 2.499999761581421, 58.9, 481.24995708465576, 5834.249957084656, 7391.099999999999},
    {"800x600", 198, Sida::Start, 4, 50, 4.999997615814209, 115.49019607843137, 214.9999213218689, 8244.94992132187, 7053.529411764705},
    {"1920x1080", 8, Sida::Resultat, 1, 20, 53.599754333496094, 1454.4444444444443, 8784.959945678711, 8784.959945678711, 13195.555555555555},
    {"1920x1080", 8, Sida::Start, 1, 14, 63.199607849121094, 1454.4444444444443, 2135.587059020996, 2135.587059020996, 13145.555555555555},
    {"1920x1080", 30, Sida::Resultat, 2, 15, 27.300067901611328, 818.125, 4511.261100769043, 17498.261100769043, 13831.875},
    {"1920x1080", 30, Sida::Start, 3, 14, 24.500057220458984, 872.6666666666666, 858.5018882751465, 18174.701888275147, 3255.333333333333},
    {"1920x1080", 120, Sida::Resultat, 2, 60, 9.299999237060547, 214.59016393442624, 1586.2498760223389, 14573.249876022339, 14435.409836065575},
    {"1920x1080", 120, Sida::Start, 4, 30, 18.300033569335938, 422.258064516129, 653.9011077880859, 20134.626107788084, 14177.741935483871},
    {"1920x1080", 198, Sida::Resultat, 2, 99, 5.599997043609619, 130.9, 984.9995279312134, 13971.999527931213, 14519.1},
    {"1920x1080", 198, Sida::Start, 4, 50, 11.100006103515625, 256.6666666666667, 416.3002014160156, 19897.025201416014, 13830.0},
};

class Listlayout : public testing::TestWithParam<std::tuple<Layoutfall, Sökning>> {
protected:
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
};

TEST_P(Listlayout, FiguresOfTheList) {
    const auto& [f, sökning] = GetParam();
    const Fönster& fö = std::string(f.fönster) == "800x600" ? Litet : Stort;
    fyll_tävling(d, f.n);
    Etiketter e(m);
    Storleksval val;
    const int sista = f.n;
    if (f.sida == Sida::Start) {
        Startlista_in in = startindata(fö, f.n);
        in.sökning = sökning;
        const Startlista_ut ut = bygg_startlista(e, d, in, vakt());
        val = ut.val;
        EXPECT_DOUBLE_EQ(ut.T, 1510);
        EXPECT_DOUBLE_EQ(ut.L, fö.footer_top - 1560);
        EXPECT_DOUBLE_EQ(e.cell(Namn, sista).top, f.sista_top);
        EXPECT_EQ(e.cell(Namn, sista).text, "Per Persson - Eva Ek");
    } else {
        Resultatsida_in in = resultatindata(fö, f.n);
        in.sökning = sökning;
        Spaltinställning spalt;
        const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
        val = ut.val;
        EXPECT_EQ(ut.Antal_visade, f.n);
        EXPECT_DOUBLE_EQ(e.cell(Namn, sista).top, f.sista_top);
    }
    EXPECT_TRUE(vakt.fel.empty());
    EXPECT_EQ(val.kolumner, f.kolumner);
    EXPECT_EQ(val.R, f.R);
    EXPECT_DOUBLE_EQ(val.storlek, f.storlek);
    EXPECT_DOUBLE_EQ(val.pitch, f.pitch);
    EXPECT_FALSE(val.minsta);
    EXPECT_DOUBLE_EQ(e.cell(Namn, 0).left, f.namn0_left);
    EXPECT_DOUBLE_EQ(e.cell(Namn, sista).left, f.sista_left);

    // Every participant has its row, in the list area: none below the list's
    // foot, none into the row beside it in the next list column, none into the
    // small clock. (A start-list row may pass its column by the 50 twips between
    // numbers and names, which its measuring text leaves out.)
    const double fot = fö.footer_top;
    const double spel = f.sida == Sida::Start ? 50 : 0;
    const double spalt = fö.Tidtagare_Mini1_left / val.kolumner;
    for (int i = 1; i <= f.n; ++i) {
        const Cell& c = e.cell(Namn, i);
        ASSERT_TRUE(c.synlig) << i;
        ASSERT_TRUE(e.cell(Placering, i).synlig) << i;
        EXPECT_EQ(c.font.storlek, val.storlek) << i;
        EXPECT_LE(c.top + e.höjd(Namn, i), fot + e.höjd(Namn, i) * 0.25) << i;
        EXPECT_GE(c.left, 0) << i;
        const double höger = c.left + e.bredd(Namn, i);
        EXPECT_LT(höger, fö.Tidtagare_Mini1_left + spel) << i;
        const int kolumn = static_cast<int>(c.left / spalt);
        if (kolumn + 1 < val.kolumner && i + val.R <= f.n) {
            const Cell& bredvid = e.cell(Placering, i + val.R);
            EXPECT_DOUBLE_EQ(bredvid.top, e.cell(Placering, i).top) << i;
            EXPECT_LT(höger, bredvid.left + spel) << i;
        }
    }
    EXPECT_FALSE(e.cell(Namn, f.n + 1).synlig);
    // The header copies over list columns 2..C, and none beyond.
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(e.cell(Namn, kopia(k)).synlig, k <= f.kolumner) << k;
        if (k <= f.kolumner) {
            EXPECT_EQ(e.cell(Namn, kopia(k)).text, "Namn");
            EXPECT_NEAR(e.cell(Namn, kopia(k)).left, e.cell(Namn, 0).left + (k - 1) * fö.Tidtagare_Mini1_left / f.kolumner,
                        0.01);
        }
    }
    EXPECT_FALSE(e.cell(Namn, Mätrad).synlig);
}

std::string layoutfallnamn(const testing::TestParamInfo<std::tuple<Layoutfall, Sökning>>& i) {
    const Layoutfall& f = std::get<0>(i.param);
    return std::string(f.sida == Sida::Start ? "Start" : "Result") + "_" +
           (std::string(f.fönster) == "800x600" ? "800" : "1920") + "_" + std::to_string(f.n) +
           (std::get<1>(i.param) == Sökning::Stegvis ? "_stepwise" : "_halving");
}

INSTANTIATE_TEST_SUITE_P(Fönster, Listlayout,
                         testing::Combine(testing::ValuesIn(layoutfall),
                                          testing::Values(Sökning::Stegvis, Sökning::Halvering)),
                         layoutfallnamn);

// ---- Two balanced columns ------------------------------------------------------------------

// 37 pairs with a long name on the result page stand in two balanced columns of
// 19 rows, at the largest size whose rows fit the list by height (13.1 points on
// 800x600, 29.1 on 1920x1080), however wide a column then is; a row no taller
// than the pitch H / 20 takes that to 12.8 and 28.4. Only where a row would run
// into the row beside it in column 2 (or past the span the columns divide) is
// the size the largest below at which none does.
struct Balansfall {
    const char* namn;
    const Fönster* fönster;
    int lång;          // the pair with the long name (at its own position); 0 none
    double E_andel;    // the right bound as a share of the span (a list picture)
    double storlek;
};

void PrintTo(const Balansfall& f, std::ostream* os) { *os << f.namn; }

class Balanserade : public ::testing::TestWithParam<Balansfall> {};

TEST_P(Balanserade, TheHeightsSizeUnlessARowRunsIntoTheRowBesideIt) {
    const Balansfall& f = GetParam();
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 37);
    d.Partabell[5].Förnamn1 = "Per";
    d.Partabell[5].Efternamn1 = "Persson";
    if (f.lång != 0) {
        d.Partabell[f.lång].Förnamn1 = "Karl-Johan";
        d.Partabell[f.lång].Efternamn1 = "Lindqvist";
    }
    Etiketter e(m);
    Spaltinställning spalt;
    Resultatsida_in in = resultatindata(*f.fönster, 37);
    in.E = in.L * f.E_andel;
    const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
    EXPECT_TRUE(vakt.fel.empty());
    EXPECT_EQ(ut.val.kolumner, 2);
    EXPECT_EQ(ut.val.R, 19);
    EXPECT_DOUBLE_EQ(ut.val.pitch, ut.H / 20);
    EXPECT_DOUBLE_EQ(ut.val.storlek, f.storlek);
    // No row runs into the row beside it, none past the span.
    auto höger = [&](int i) {
        double r = 0;
        for (Kolumn k : {Placering, Poäng, Procent, Namn}) r = std::max(r, e.cell(k, i).left + e.bredd(k, i));
        return r;
    };
    for (int i = 1; i <= 19; ++i) {
        EXPECT_LE(höger(i), in.L) << i;
        if (i + 19 > 37) continue;
        EXPECT_DOUBLE_EQ(e.cell(Namn, i + 19).top, e.cell(Namn, i).top) << i;
        EXPECT_LT(höger(i), e.cell(Placering, i + 19).left) << i;
        EXPECT_LE(höger(i + 19), in.L) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resultatsida, Balanserade,
    ::testing::Values(
        Balansfall{"Small_LongNameWithNoRowBesideIt", &Litet, 19, 1, 12.800012588500977},
        Balansfall{"Small_LongNameBesideARow", &Litet, 5, 1, 11.100006103515625},
        Balansfall{"Small_ListPicture", &Litet, 19, 0.85, 12.800012588500977},
        Balansfall{"Large_LongNameWithNoRowBesideIt", &Stort, 19, 1, 28.40007209777832},
        Balansfall{"Large_LongNameBesideARow", &Stort, 5, 1, 27.300067901611328},
        Balansfall{"Large_ListPicture", &Stort, 19, 0.85, 28.40007209777832}),
    [](const ::testing::TestParamInfo<Balansfall>& i) { return std::string(i.param.namn); });

// ---- Places of the result page's cells -------------------------------------------------------

TEST(Resultatsida, CellsSitOnTheirColumnCentresAndTheHeaderIsCopiedOverColumnTwo) {
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 30);
    Etiketter e(m);
    Spaltinställning spalt;
    const Resultatsida_ut ut = bygg_resultatsida(e, d, resultatindata(Litet, 30), spalt, vakt());
    const double s = ut.val.storlek;  // 16.000024795532227
    const double ls = static_cast<float>(0.75 * s);
    EXPECT_DOUBLE_EQ(ut.off, 23 * s / 2 - 23 * ls / 2);
    // Header row: Plac, Poäng, Procent, Namn, 25 twips apart, at the measure row's widths.
    EXPECT_EQ(e.cell(Placering, 0).text, "Plac");
    EXPECT_DOUBLE_EQ(e.cell(Placering, 0).left, 0);
    EXPECT_DOUBLE_EQ(e.cell(Poäng, 0).left, 44 * s + 25);
    EXPECT_DOUBLE_EQ(e.cell(Procent, 0).left, 44 * s + 25 + 66 * s + 25);
    EXPECT_DOUBLE_EQ(e.cell(Procent, 0).top, 1560 + ut.off);
    EXPECT_FALSE(e.cell(Placering2, 0).synlig);
    EXPECT_FALSE(e.cell(Handicap1, 0).synlig);
    // Row 16 is the first of list column 2: x = L / 2 rounded, row 1 of its column.
    const double x = 5353;  // 10706.6 / 2, rounded
    EXPECT_DOUBLE_EQ(e.cell(Placering, 16).left, x + 22 * s - 22 * s / 2);
    EXPECT_EQ(e.cell(Placering, 16).text, "16");
    EXPECT_DOUBLE_EQ(e.cell(Placering, 16).top, 1560 + ut.val.pitch);
    EXPECT_EQ(e.cell(Poäng, 16).text, " 960");
    EXPECT_DOUBLE_EQ(e.cell(Poäng, 16).left, x + ut.centrum[Poäng + 1] - 4 * 11 * s / 2);
    EXPECT_EQ(e.cell(Procent, 16).text, "55,3");
    EXPECT_DOUBLE_EQ(e.cell(Procent, 16).top, 1560 + ut.val.pitch + ut.off);
    EXPECT_EQ(e.cell(Namn, 16).font.storlek, s);
    EXPECT_TRUE(e.cell(Namn, 16).font.fet);
    EXPECT_EQ(e.cell(Procent, 16).font.storlek, ls);
    EXPECT_FALSE(e.cell(Procent, 16).font.fet);
    // The copy over column 2 stands at L / 2, unrounded, from each header.
    EXPECT_DOUBLE_EQ(e.cell(Poäng, kopia(2)).left, static_cast<float>(10706.6 / 2) + e.cell(Poäng, 0).left);
    EXPECT_EQ(e.cell(Poäng, kopia(2)).text, w("Poäng"));
    EXPECT_TRUE(e.cell(Procent, kopia(2)).synlig);
    EXPECT_FALSE(e.cell(Placering2, kopia(2)).synlig);
}

TEST(Resultatsida, FivePairsBalanceIntoTwoColumnsOfThree) {
    // A list area so low that five rows do not fit in one column at the size
    // the width allows.
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 5);
    Etiketter e(m);
    Spaltinställning spalt;
    Resultatsida_in in = resultatindata(Stort, 5);
    in.footer_top = 1560 + 3000;
    const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
    // The search ends two columns at R = 4 (26.6 points, 612 twips a row), the
    // balancing step makes them 3 rows at H / 4.
    EXPECT_EQ(ut.val.kolumner, 2);
    EXPECT_EQ(ut.val.R, 3);
    EXPECT_DOUBLE_EQ(ut.val.pitch, 3000.0 / 4);
    EXPECT_DOUBLE_EQ(e.cell(Namn, 3).left, e.cell(Namn, 0).left);
    EXPECT_DOUBLE_EQ(e.cell(Namn, 4).left, e.cell(Namn, 0).left + 12987);  // 25974.3 / 2 rounded
    EXPECT_DOUBLE_EQ(e.cell(Namn, 4).top, e.cell(Namn, 1).top);
}

// ---- No size fits --------------------------------------------------------------------------------

TEST(Listor, WhenNoSizeFitsEveryRowShowsAtTheSmallestSize) {
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 12);
    {
        Etiketter e(m);
        Startlista_in in = startindata(Litet, 12);
        in.E = 100;  // narrower than any text
        const Startlista_ut ut = bygg_startlista(e, d, in, vakt());
        EXPECT_TRUE(ut.val.minsta);
        EXPECT_FLOAT_EQ(static_cast<float>(ut.val.storlek), 1.1f);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_TRUE(e.cell(Namn, i).synlig) << i;
            EXPECT_FLOAT_EQ(static_cast<float>(e.cell(Namn, i).font.storlek), 1.1f) << i;
            EXPECT_LE(e.cell(Namn, i).top, Litet.footer_top) << i;
        }
    }
    {
        Etiketter e(m);
        Resultatsida_in in = resultatindata(Litet, 12);
        in.E = 100;
        Spaltinställning spalt;
        const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
        EXPECT_TRUE(ut.val.minsta);
        EXPECT_FLOAT_EQ(static_cast<float>(ut.val.storlek), 1.1f);
        EXPECT_GE(ut.val.R, 1);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_TRUE(e.cell(Namn, i).synlig) << i;
            EXPECT_LE(e.cell(Namn, i).top, Litet.footer_top) << i;
        }
    }
    EXPECT_TRUE(vakt.fel.empty());
}

TEST(Listor, AWindowThatNeverEndsTheSearchStopsAtTheLargestSize) {
    // A measurer whose texts never grow: the bound is never reached.
    struct Stel : platform::Textmätare {
        platform::Textmått mät(const std::string&, const platform::Typsnitt&) const override { return {0, 10}; }
    } stel;
    TestHost host;
    Data d;
    Vakt vakt;
    fyll_tävling(d, 3);
    for (Sökning s : {Sökning::Stegvis, Sökning::Halvering}) {
        Etiketter e(stel);
        Startlista_in in = startindata(Litet, 3);
        in.sökning = s;
        const Startlista_ut ut = bygg_startlista(e, d, in, vakt());
        EXPECT_EQ(ut.val.kolumner, 1);
        EXPECT_FLOAT_EQ(static_cast<float>(ut.val.storlek), storlekssteg().back());
        EXPECT_LE(storlekssteg().back(), layout::Största_teckenstorlek);
    }
}

// ---- The blind pair ----------------------------------------------------------------------------

// Six pairs, pair 4 blind. Pair 6 has played no board and ranks below the
// blind pair: positions 1..6 hold 1, 2, 3, 5, 4, 6 in columns 2, 5 and 8. The
// second place is the calculation's cross reference for the participant's
// position, as it stands: the blind pair takes its place in the ranking, so a
// pair below it keeps the number the calculation gives it.
struct Andraplatsfall {
    const char* namn;
    bool utan_hcp;
    int k;                 // the ranking column
    const char* plats[6];  // the second place of rows 1..5
};

void PrintTo(const Andraplatsfall& f, std::ostream* os) { *os << f.namn; }

class Blindpar : public ::testing::TestWithParam<Andraplatsfall> {};

TEST_P(Blindpar, TheBlindPairIsLeftOutByItsNumberAndTheSecondPlacesAreTheCalculations) {
    const Andraplatsfall& f = GetParam();
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 6);
    d.tävlingsfil.Blindpar_nr = 4;
    d.tävlingsfil.Hcp_läge = 1;
    d.Partabell[4].Förnamn1 = "Blind";
    d.Partabell[6].Förnamn1 = "Utan";
    const int ordning[] = {0, 1, 2, 3, 5, 4, 6};
    for (int pos = 1; pos <= 6; ++pos) {
        for (int c : {2, 5, 8}) d.Placeringstabell(c, pos) = static_cast<int16>(ordning[pos]);
        // Ranked by column 5, the place in column 2 is the position itself; ranked
        // by column 2, the place in column 8 is the position itself as well.
        d.Placeringskorsreferens(5, pos) = static_cast<int16>(pos);
        d.Placeringskorsreferens(11, pos) = static_cast<int16>(pos);
    }
    Etiketter e(m);
    Spaltinställning spalt;
    Resultatsida_in in = resultatindata(Stort, 6);
    in.utan_hcp = f.utan_hcp;
    const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
    EXPECT_EQ(ut.k, f.k);
    ASSERT_EQ(ut.Antal_visade, 5);
    const char* namn[] = {"", "Per", "Per", "Per", "Karl-Johan", "Utan"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(e.cell(Placering, i).text, std::to_string(i));
        EXPECT_EQ(e.cell(Namn, i).text.substr(0, e.cell(Namn, i).text.find(' ')), namn[i]) << i;
        EXPECT_EQ(e.cell(Placering2, i).text, f.plats[i]) << i;
        EXPECT_TRUE(e.cell(Namn, i).synlig);
    }
    EXPECT_FALSE(e.cell(Namn, 6).synlig);
    for (int i = 0; i <= Mätrad; ++i) {
        if (e.cell(Namn, i).synlig) {
            EXPECT_EQ(e.cell(Namn, i).text.find("Blind"), std::string::npos) << i;
        }
    }
    EXPECT_TRUE(vakt.fel.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Resultatsida, Blindpar,
    ::testing::Values(Andraplatsfall{"WithHandicap", false, 5, {"", "1", "2", "3", "4", "6"}},
                      Andraplatsfall{"WithoutHandicap", true, 2, {"", "1", "2", "3", "4", "6"}}),
    [](const ::testing::TestParamInfo<Andraplatsfall>& i) { return std::string(i.param.namn); });

TEST(Startlista, TheBlindPairKeepsItsRowInGreyAndTheClockStartsAtTheFirstRealPair) {
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 8);
    d.tävlingsfil.Blindpar_nr = 1;
    Etiketter e(m);
    Startlista_in in = startindata(Litet, 8);
    in.tilldelning = true;
    in.Auto_Starttimer = 1;
    in.Tid_Starttid = 120;
    const Startlista_ut ut = bygg_startlista(e, d, in, vakt());
    EXPECT_EQ(ut.Antal_välkomna, 7);
    EXPECT_TRUE(ut.starta_klockan);
    EXPECT_TRUE(ut.Frame_bordsplacering_synlig);
    EXPECT_EQ(ut.Headertxt_text, w("STARTLISTA Nu finns parnummer och bordsplacering till tävlingen!"));
    EXPECT_EQ(ut.Headertxt_färg, Grön);
    EXPECT_EQ(e.cell(Namn, 1).text, "Blindpar");
    for (Kolumn k : {Placering, Placering2, Namn}) EXPECT_EQ(e.cell(k, 1).färg, Blindfärg);
    EXPECT_EQ(e.cell(Placering2, 1).text, "1 N-S");
    EXPECT_EQ(e.cell(Placering2, 2).text, w("1 Ö-V"));
    EXPECT_EQ(e.cell(Namn, 2).färg, Textfärg);
    EXPECT_EQ(e.cell(Placering2, 0).text, "Bord");
    // The list ends at the banner.
    EXPECT_DOUBLE_EQ(ut.L, 5108);  // 6667.6 - 1560, whole twips
    // The seat column starts where the widest seat text, centred under "Bord",
    // stands 50 twips clear of "Par" (half of "1 N-S " would be nearer); names
    // start 100 twips after the widest seat text with its blank.
    const double s = ut.val.storlek;
    const double V = 6 * 10 * s;  // "1 N-S " at size s, not bold
    EXPECT_DOUBLE_EQ(e.cell(Placering2, 0).left, 33 * s + 50 + (50 * s - 40 * s) / 2);
    EXPECT_DOUBLE_EQ(e.cell(Namn, 0).left, e.cell(Placering2, 0).left + V + 100);
    EXPECT_DOUBLE_EQ(e.cell(Placering2, 2).left, 33 * s + 50);
    // Every row keeps within the list's width.
    for (int i = 1; i <= 8; ++i) EXPECT_LT(e.cell(Namn, i).left + e.bredd(Namn, i), Litet.Tidtagare_Mini1_left) << i;
}

struct Klockfall {
    const char* namn;
    bool tilldelning;
    int16 auto_start, klockläge, starttid;
    bool startar;
};

void PrintTo(const Klockfall& f, std::ostream* os) { *os << f.namn; }

class Klockstart : public testing::TestWithParam<Klockfall> {};

TEST_P(Klockstart, TheListStartsTheCountdownOnlyWhenItIsDue) {
    const Klockfall& f = GetParam();
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 4);
    Etiketter e(m);
    Startlista_in in = startindata(Litet, 4);
    in.tilldelning = f.tilldelning;
    in.Auto_Starttimer = f.auto_start;
    in.Klockläge = f.klockläge;
    in.Tid_Starttid = f.starttid;
    EXPECT_EQ(bygg_startlista(e, d, in, vakt()).starta_klockan, f.startar);
}

INSTANTIATE_TEST_SUITE_P(Fall, Klockstart,
                         testing::Values(Klockfall{"due", true, 1, 0, 120, true},
                                         Klockfall{"no_assignment", false, 1, 0, 120, false},
                                         Klockfall{"not_automatic", true, 0, 0, 120, false},
                                         Klockfall{"clock_running", true, 1, 2, 120, false},
                                         Klockfall{"no_countdown", true, 1, 0, 0, false}),
                         [](const auto& i) { return std::string(i.param.namn); });

TEST(Startlista, WithoutAssignmentTheHeaderWelcomesAndIndividualNumbersStayClearOfTheNames) {
    TestHost host;
    Data d;
    FastMätare m;
    Vakt vakt;
    fyll_tävling(d, 6);
    d.tävlingsfil.Tävlingstyp = 4;
    Etiketter e(m);
    Startlista_in in = startindata(Litet, 6);
    const Startlista_ut ut = bygg_startlista(e, d, in, vakt());
    EXPECT_EQ(ut.Headertxt_text, w("Det är nu 6 spelare som hälsas välkomna till tävlingen på BK Test"));
    EXPECT_EQ(ut.Headertxt_färg, Textfärg);
    EXPECT_FALSE(ut.Frame_bordsplacering_synlig);
    EXPECT_EQ(e.cell(Placering, 0).text, "");
    EXPECT_EQ(e.cell(Namn, 1).text, "Per Persson");
    const double s = ut.val.storlek;
    // Numbers are centred on the width "Par" would have, names follow 50 after it.
    EXPECT_DOUBLE_EQ(e.cell(Namn, 0).left, 33 * s + 50);
    EXPECT_DOUBLE_EQ(e.cell(Placering, 1).left, (33 * s - 11 * s) / 2);
    EXPECT_GT(e.cell(Namn, 1).left, e.cell(Placering, 1).left + e.bredd(Placering, 1));
}

// ---- The header line ----------------------------------------------------------------------------

struct Rubrikfall {
    const char* namn;
    int16 hcp_läge;
    bool utan_hcp;
    int16 brickor_klara, klara, totalt;
    const char* guide_brickor;
    double snitthcp;
    const char* väntat;  // UTF-8
};

void PrintTo(const Rubrikfall& f, std::ostream* os) { *os << f.namn; }

class Resultatrubrik : public testing::TestWithParam<Rubrikfall> {};

TEST_P(Resultatrubrik, ReadsAsThePageWritesIt) {
    const Rubrikfall& f = GetParam();
    TestHost host;
    Data d;
    d.tävlingsfil.Hcp_läge = f.hcp_läge;
    d.tävlingsfil.Brickor_klara = f.brickor_klara;
    d.tävlingsfil.Snitthcp = f.snitthcp;
    EXPECT_EQ(platform::utf8_from_cp1252(resultatrubrik(d, f.utan_hcp, f.klara, f.totalt, f.guide_brickor)),
              f.väntat);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Resultatrubrik,
    testing::Values(
        Rubrikfall{"half_done", 0, false, 12, 48, 96, "24", 0, "Resultat.   Antal brickor klara:12      (48 av 96   50%)"},
        Rubrikfall{"none_yet", 0, false, 0, 0, 40, "24", 0, "Resultat. - Resultat klara 0 av 40 (%)"},
        Rubrikfall{"one_of_300", 2, false, 0, 1, 300, "24", 0,
                   "Resultat med handikapp - Resultat klara 1 av 300 (,3%)"},
        Rubrikfall{"no_rows", 0, false, 0, 0, 0, "24", 0, "Resultat. - Resultat klara 0 av 0 (0%)"},
        Rubrikfall{"no_rows_boards_done", 1, false, 3, 0, 0, "24", 0,
                   "Resultat med handikapp.   Antal brickor klara:3      (0 av 0   %)"},
        Rubrikfall{"fsb_all", 3, false, 24, 96, 96, "24", 21.4,
                   "Resultat med handikapp Alla brickor klara.  Snitthcp:21,4"},
        Rubrikfall{"fsb_some", 3, false, 5, 20, 96, "24", 21.4,
                   "Resultat med handikapp.   Antal brickor klara:5 Snitthcp:21,4"},
        Rubrikfall{"fsb_none", 3, false, 0, 2, 96, "24", 21.4,
                   "Resultat med handikapp - Resultat klara 2 av 96 (2,1%) Snitthcp:21,4"},
        Rubrikfall{"all_plain", 0, false, 24, 96, 96, "24", 0, "Resultat. Alla brickor klara."},
        Rubrikfall{"all_points", 1, false, 26, 91, 91, "26", 0, "Resultat med handikapp Alla brickor klara."},
        Rubrikfall{"all_without", 2, true, 24, 96, 96, "24", 0, "Resultat utan handikapp Alla brickor klara."},
        Rubrikfall{"without_some", 2, true, 7, 30, 90, "24", 0,
                   "Resultat utan handikapp.   Antal brickor klara:7      (30 av 90   33,3%)"},
        Rubrikfall{"ticked_without_handicap_mode", 0, true, 24, 96, 96, "24", 0, "Resultat. Alla brickor klara."},
        Rubrikfall{"guide_not_a_number", 0, false, 24, 96, 96, "24x", 0,
                   "Resultat.   Antal brickor klara:24      (96 av 96   100%)"}),
    [](const auto& i) { return std::string(i.param.namn); });

// ---- Handicap cells ------------------------------------------------------------------------------

TEST(Resultatsida, HandicapTextsByModeAndForm) {
    TestHost host;
    FastMätare m;
    struct Fall {
        int16 läge, typ;
        bool utan;
        const char* h1;
        const char* h2;  // nullptr: hidden
    };
    const Fall fall[] = {
        {1, 3, false, "13", "(6/7)"},
        {2, 4, false, "13", nullptr},
        {2, 6, false, "13", "(6/7)"},
        {3, 3, false, "2,0", "24,0 (20,5/27,5)"},  // (24 - 20) * 50 / 100
        {3, 6, false, "0,3", "20,5"},
        {1, 3, true, nullptr, nullptr},
        {0, 3, false, nullptr, nullptr},
    };
    for (const Fall& f : fall) {
        Data d;
        Vakt vakt;
        fyll_tävling(d, 3);
        d.tävlingsfil.Hcp_läge = f.läge;
        d.tävlingsfil.Tävlingstyp = f.typ;
        d.tävlingsfil.Snitthcp = 20;
        d.Medelpoäng = 50;
        for (int i = 1; i <= 3; ++i) {
            Parpost& p = d.Partabell[i];
            p.Totalhcp = 12.5;
            p.Hcp1 = 6.4;
            p.Hcp2 = 6.5;
            p.Hcpfsb1 = 20.5;
            p.Hcpfsb2 = 27.5;
        }
        Etiketter e(m);
        Spaltinställning spalt;
        Resultatsida_in in = resultatindata(Stort, 3);
        in.utan_hcp = f.utan;
        const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
        const std::string namn = std::to_string(f.läge) + "/" + std::to_string(f.typ) + (f.utan ? " utan" : "");
        EXPECT_EQ(ut.Utan_hcp_synlig, f.läge > 0) << namn;
        EXPECT_EQ(ut.Utan_hcp_aktiv, f.läge > 0) << namn;
        EXPECT_EQ(e.cell(Handicap1, 1).synlig, f.h1 != nullptr) << namn;
        if (f.h1) {
            EXPECT_EQ(e.cell(Handicap1, 1).text, f.h1) << namn;
        }
        EXPECT_EQ(e.cell(Handicap2, 1).synlig, f.h2 != nullptr) << namn;
        if (f.h2) {
            EXPECT_EQ(e.cell(Handicap2, 1).text, f.h2) << namn;
        }
        // The header "Hcp" shows over both columns whenever they show, form 4 too.
        EXPECT_EQ(e.cell(Handicap2, 0).synlig, f.läge > 0 && !f.utan) << namn;
        EXPECT_EQ(e.cell(Placering2, 1).synlig, f.läge > 0) << namn;
        EXPECT_TRUE(vakt.fel.empty()) << namn;
    }
}

TEST(Resultatsida, TheRankingColumnFollowsModeAndBox) {
    TestHost host;
    FastMätare m;
    for (auto [läge, utan, k] : {std::tuple{0, false, 2}, {1, false, 5}, {2, false, 8}, {3, false, 8}, {1, true, 2},
                                 {3, true, 2}, {7, false, 2}}) {
        Data d;
        Vakt vakt;
        fyll_tävling(d, 3);
        d.tävlingsfil.Hcp_läge = static_cast<int16>(läge);
        // Each column ranks pair 3 first.
        for (int c = 0; c <= 11; ++c) {
            d.Placeringstabell(c, 1) = 3;
            d.Placeringstabell(c, 3) = 1;
        }
        d.Partabell[3].Poängkolumn[static_cast<std::size_t>(k)] = 77;
        Etiketter e(m);
        Spaltinställning spalt;
        Resultatsida_in in = resultatindata(Stort, 3);
        in.utan_hcp = utan;
        const Resultatsida_ut ut = bygg_resultatsida(e, d, in, spalt, vakt());
        EXPECT_EQ(ut.k, k) << läge << utan;
        EXPECT_EQ(e.cell(Poäng, 1).text, " 77") << läge << utan;
    }
}
