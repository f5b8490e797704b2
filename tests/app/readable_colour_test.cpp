// The colour a self-sizing label draws its text in: its own where it stands out
// from the background, else one taken just far enough towards white or black.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autolabel.h"

namespace {

double luminans(const QColor& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double kontrast(const QColor& a, const QColor& b) {
    const double la = luminans(a), lb = luminans(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Färgfall {
    const char* namn;
    QColor text, bakgrund;
    bool oförändrad;
};

void PrintTo(const Färgfall& f, std::ostream* os) { *os << f.namn; }

class Läsbar : public ::testing::TestWithParam<Färgfall> {};

TEST_P(Läsbar, StandsOutAndKeepsAColourThatAlreadyDoes) {
    const Färgfall& f = GetParam();
    const QColor c = läsbar_färg(f.text, f.bakgrund);
    EXPECT_GE(kontrast(c, f.bakgrund), 3.0);
    if (f.oförändrad) {
        EXPECT_EQ(c, f.text);
    } else {
        EXPECT_NE(c, f.text);
        // Taken towards white on a dark background, towards black on a light one.
        if (luminans(f.bakgrund) < 0.18) EXPECT_GT(luminans(c), luminans(f.text));
        else EXPECT_LT(luminans(c), luminans(f.text));
    }
}

const Färgfall Färgfallen[] = {
    {"GreenClockOnBlack", QColor(0, 128, 0), Qt::black, true},
    {"YellowRoundOnBlack", QColor(240, 240, 0), Qt::black, true},
    {"WhiteOnDarkRed", Qt::white, QColor(128, 0, 0), true},
    {"BlackOnWhite", Qt::black, Qt::white, true},
    {"DarkGreySecondsOnBlack", QColor(32, 32, 32), Qt::black, false},
    {"DarkBlueDateOnBlack", QColor(0, 0, 64), Qt::black, false},
    {"DarkRedOnBlack", QColor(128, 0, 0), Qt::black, false},
    {"YellowOnLightGrey", QColor(255, 255, 0), QColor(240, 240, 240), false},
    {"LightGreyOnWhite", QColor(224, 224, 224), Qt::white, false},
    {"BlackOnBlack", Qt::black, Qt::black, false},
};

INSTANTIATE_TEST_SUITE_P(Färger, Läsbar, ::testing::ValuesIn(Färgfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

}  // namespace

#include <QImage>

#include "app/qt_app.h"

namespace {

// A fixed-size line with a text too wide for it: the text is drawn whole, in a
// smaller font, so the label's last columns stay clear; its font stays as set.
TEST(Krympning, ATooWideLineIsDrawnWholeInASmallerFont) {
    qt_app();
    Autoetikett l;
    l.resize(200, 30);
    QFont f = l.font();
    f.setPointSizeF(14);
    l.setFont(f);
    QPalette p = l.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l.setPalette(p);
    l.setAutoFillBackground(true);
    l.setText("Mata in ytterligare bokstav för att minska antalet val");
    const QImage b = l.grab().toImage();
    auto mörk_i_kolumn = [&](int x) {
        for (int y = 0; y < b.height(); ++y)
            if (b.pixelColor(x, y).lightness() < 128) return true;
        return false;
    };
    EXPECT_FALSE(mörk_i_kolumn(b.width() - 1));
    EXPECT_FALSE(mörk_i_kolumn(b.width() - 2));
    int skrivna = 0;
    for (int x = 0; x < b.width(); ++x) skrivna += mörk_i_kolumn(x);
    EXPECT_GT(skrivna, b.width() / 3);  // the text is there, across the line
    EXPECT_EQ(l.font().pointSizeF(), 14);
}

}  // namespace
