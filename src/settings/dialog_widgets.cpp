#include "settings/dialog_widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "platform/errors.h"
#include "platform/measure.h"
#include "platform/qt/qt_measure.h"

namespace inst {

namespace {
// Rounds to the nearest pixel: 2415 twips is 161 pixels, 480 is 32, and 7 is 0.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
}  // namespace

void plats(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

QFont dialogfont() { return platform::qfont(platform::Typsnitt{"MS Sans Serif", 7.5, false, false}); }

QFont rubrikfont() { return platform::qfont(platform::Typsnitt{"MS Sans Serif", 18, true, false}); }

int Kryssruta::tillstånd() const {
    switch (checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::Checked: return 1;
        default: return 2;
    }
}

void Kryssruta::sätt_tillstånd(int s) {
    // Anything outside 0 to 2 throws before the state is touched.
    if (s < 0 || s > 2) throw platform::Körfel(platform::Fel_ogiltigt_värde);
    setCheckState(s == 0 ? Qt::Unchecked : s == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// Only a ticked box goes to clear; a clear or greyed one goes to ticked, so a click never produces
// the greyed state.
void Kryssruta::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

void Klicketikett::mouseReleaseEvent(QMouseEvent* e) {
    // The base handler runs first; klick runs only for a left-button release inside the label and
    // only when it is set.
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && klick) klick();
}

// Red is the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor qfärg(std::int32_t nummer) {
    const auto u = static_cast<std::uint32_t>(nummer);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

std::int32_t färgnummer(const QColor& c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}

void sätt_färg(QWidget* w, QPalette::ColorRole roll, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(roll, c);
    w->setPalette(p);
}

void framför(QWidget* fönster, QWidget* ägare) {
    if (!ägare) return;
    // Creating the native windows first makes windowHandle() non-null so the transient parent can
    // be set.
    fönster->winId();
    ägare->winId();
    // The owner's top-level window is used, so `ägare` may be a child widget.
    if (fönster->windowHandle() && ägare->window()->windowHandle())
        fönster->windowHandle()->setTransientParent(ägare->window()->windowHandle());
}

void centrera(QWidget* fönster) {
    // Falls back to the primary screen; with no screen at all the window is not moved.
    const QScreen* s = fönster->screen() ? fönster->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect yta = s->availableGeometry();
    fönster->move(yta.center() - QPoint(fönster->width() / 2, fönster->height() / 2));
}

}  // namespace inst
