#include "platform/qt/qt_measure.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/qt/qstring_text.h"

namespace platform {

QFont qfont(const Typsnitt& t) {
    QFont f(qs(t.namn));
    f.setPointSizeF(t.storlek > 0 ? t.storlek : 1);
    f.setBold(t.fet);
    f.setItalic(t.kursiv);
    return f;
}

Textmått QtTextmätare::mät(const std::string& text, const Typsnitt& typsnitt) const {
    const QFontMetricsF fm(qfont(typsnitt));
    const QSizeF s = fm.size(Qt::TextSingleLine, qs(visad_text(text)));
    return {s.width() * Twips_per_pixel, fm.height() * Twips_per_pixel};
}

std::optional<double> QtTextmätare::luft_över(const std::string& text, const Typsnitt& typsnitt) const {
    const QFontMetricsF fm(qfont(typsnitt));
    const QRectF bläck = fm.tightBoundingRect(qs(visad_text(text)));
    if (bläck.isEmpty()) return std::nullopt;
    // The line's top lies the font's ascent above the baseline, the ink's top
    // -bläck.top() above it. Counted in whole pixels less the one in which the
    // marks' smoothed edge may begin, so that a label placed by it leaves the
    // row above the marks clear.
    return std::max(0.0, std::floor(fm.ascent() + bläck.top()) - 1) * Twips_per_pixel;
}

Skrivbordsyta QtSkärmar::skrivbordet() const {
    const QScreen* första = QGuiApplication::primaryScreen();
    if (!första) return {};
    QRect alla;
    for (const QScreen* s : QGuiApplication::screens()) alla = alla.united(s->geometry());
    const QPoint o = första->geometry().topLeft();
    return {alla.left() - o.x(), alla.top() - o.y(), alla.width(), alla.height()};
}

Skärmyta QtSkärmar::första_skärmen() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    return {s->geometry().width(), s->geometry().height()};
}

}  // namespace platform
