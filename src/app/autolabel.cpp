#include "app/autolabel.h"

#include <QFontMetricsF>
#include <cmath>

void Autoetikett::setText(const QString& text) {
    QLabel::setText(text);
    if (autosize_) anpassa();
}

void Autoetikett::setFont(const QFont& font) {
    QLabel::setFont(font);
    if (autosize_) anpassa();
}

void Autoetikett::sätt_autosize(bool på, bool anpassa_nu) {
    autosize_ = på;
    if (på && anpassa_nu) anpassa();
}

void Autoetikett::anpassa() {
    // Measured as the layout pass measures (QtTextmätare), in whole pixels.
    const QFontMetricsF fm(font());
    const QSizeF s = fm.size(Qt::TextSingleLine, text());
    resize(static_cast<int>(std::lround(s.width())), static_cast<int>(std::lround(fm.height())));
}
