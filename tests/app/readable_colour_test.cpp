// How a self-sizing label draws its text: in the colour it is given, whatever
// it stands on, and a line too wide for a label of fixed size whole in a
// smaller font.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "app/autolabel.h"
#include "app/qt_app.h"

namespace {

// The label's own colour on the background it is given: the strongest pixel of
// the text is that colour itself, also where it hardly stands out (the clock's
// dark grey seconds and its warning's dark red on black).
struct Färgfall {
    const char* namn;
    QColor text, bakgrund;
    bool autosize;
};

void PrintTo(const Färgfall& f, std::ostream* os) { *os << f.namn; }

class Egen_färg : public ::testing::TestWithParam<Färgfall> {};

TEST_P(Egen_färg, TheTextIsDrawnInItsOwnColour) {
    qt_app();
    const Färgfall& f = GetParam();
    Autoetikett l;
    QFont font = l.font();
    font.setPointSizeF(40);
    font.setBold(true);
    l.setFont(font);
    QPalette p = l.palette();
    p.setColor(QPalette::Window, f.bakgrund);
    p.setColor(QPalette::WindowText, f.text);
    l.setPalette(p);
    l.setAutoFillBackground(true);
    l.sätt_autosize(f.autosize);
    if (!f.autosize) l.resize(60, 80);  // too narrow: drawn smaller, by the label itself
    l.setText("88:88");
    const QImage b = l.grab().toImage();
    QColor starkast = f.bakgrund;
    int avstånd = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            const int d = std::abs(c.red() - f.bakgrund.red()) + std::abs(c.green() - f.bakgrund.green()) +
                          std::abs(c.blue() - f.bakgrund.blue());
            if (d > avstånd) {
                avstånd = d;
                starkast = c;
            }
        }
    EXPECT_EQ(starkast.rgb(), f.text.rgb()) << starkast.name().toStdString();
}

const Färgfall Färgfallen[] = {
    {"DarkGreySecondsOnBlack", QColor(32, 32, 32), Qt::black, true},
    {"DarkRedWarningOnBlack", QColor(128, 0, 0), Qt::black, true},
    {"DarkRedOnBlackDrawnSmaller", QColor(128, 0, 0), Qt::black, false},
    {"YellowOnBlack", QColor(255, 255, 0), Qt::black, true},
    {"LightGreyOnWhite", QColor(224, 224, 224), Qt::white, true},
};

INSTANTIATE_TEST_SUITE_P(Färger, Egen_färg, ::testing::ValuesIn(Färgfallen),
                         [](const auto& info) { return std::string(info.param.namn); });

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
