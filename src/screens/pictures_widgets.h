#pragma once
// Between the widgets of the picture, clock and ticker screens and the plain
// rules' models: places in twips, fonts as Typsnitt, colours as numbers.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <cmath>

#include "app/layout_rules.h"
#include "platform/measure.h"
#include "platform/qt/qstring_text.h"

namespace skärm {

inline int px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_per_pixel)); }
inline double twips(int pixlar) { return pixlar * platform::Twips_per_pixel; }

inline platform::Typsnitt typsnitt(const QFont& f) {
    double storlek = f.pointSizeF();
    if (storlek <= 0) storlek = f.pixelSize() * 0.75;  // a font given in pixels, at 96 dpi
    return {platform::från_qs(f.family()), storlek, f.bold(), f.italic()};
}

// A label as the rules see it.
inline layout::Kontroll modell(const QLabel* l, bool autosize) {
    layout::Kontroll k;
    k.left = twips(l->x());
    k.top = twips(l->y());
    k.width = twips(l->width());
    k.height = twips(l->height());
    k.caption = platform::från_qs(l->text());
    k.font = typsnitt(l->font());
    k.autosize = autosize;
    return k;
}

// A colour number of the settings: red in the lowest byte, then green and blue.
inline QColor färg(std::int32_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

}  // namespace skärm
