#include "app/autolabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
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

void Autoetikett::sätt_släpp_det_som_inte_ryms(bool på) {
    släpp_ = på;
    update();
}

namespace {
// The width a one-line text takes when drawn: it may reach a little past its
// advance (hinting, overhang).
double ritbredd(const QFontMetricsF& fm, const QString& text) {
    return std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right()) + 3;
}
}  // namespace

QString Autoetikett::synlig_text() const {
    if (!släpp_ || autosize_ || wordWrap() || textFormat() == Qt::RichText) return text();
    const QFontMetricsF fm(font(), this);
    const double rum = contentsRect().width();
    if (ritbredd(fm, text()) <= rum) return text();
    QString synlig;
    for (const QString& ord : text().split(' ')) {
        const QString längre = synlig.isEmpty() ? ord : synlig + ' ' + ord;
        if (ritbredd(fm, längre) > rum) break;
        synlig = längre;
    }
    return synlig;
}

void Autoetikett::paintEvent(QPaintEvent* e) {
    // A one-line text wider than a label of fixed size is drawn smaller, whole,
    // rather than cut at the label's edges; or, where the label says so, in its
    // own font as far as its words fit.
    QFont f = font();
    const bool enkel = textFormat() != Qt::RichText;
    const QString synlig = synlig_text();
    if (enkel && !autosize_ && !wordWrap() && !text().isEmpty() && !släpp_) {
        const double bredd = ritbredd(QFontMetricsF(f, this), text());
        const double rum = contentsRect().width();
        if (bredd > rum && rum > 0) {
            // Fonts come in whole pixels: measure again at each smaller size.
            double s = f.pointSizeF() * rum / bredd;
            for (;; s -= 0.25) {
                f.setPointSizeF(std::max(s, 1.0));
                if (s <= 1 || ritbredd(QFontMetricsF(f, this), text()) <= rum) break;
            }
        }
    }
    if ((f == font() && synlig == text()) || !enkel) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(f);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
                          palette(), isEnabled(), synlig, foregroundRole());
}
