#pragma once
// Small widgets and helpers that the settings windows share: places in twips,
// check boxes whose click toggles only between clear and ticked (a greyed state
// is set by the program), labels that answer a click, colour numbers.
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <cstdint>
#include <functional>

namespace inst {

// Places a widget at a position and size given in twips (15 to a pixel).
void plats(QWidget* w, int left, int top, int width, int height);

// The dialog font (8 points) and the title font (18 points, bold).
QFont dialogfont();
QFont rubrikfont();

// A check box with three states (0 clear, 1 ticked, 2 greyed) whose click goes
// from greyed or clear to ticked and from ticked to clear.
class Kryssruta : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    int tillstånd() const;
    // Sets the state; any other value than 0, 1 or 2 fails (Körfel 380).
    void sätt_tillstånd(int s);

protected:
    void nextCheckState() override;
};

// A label that runs `klick` when it is clicked.
class Klicketikett : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> klick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A colour number (red in the lowest byte, then green, then blue) and back.
QColor qfärg(std::int32_t nummer);
std::int32_t färgnummer(const QColor& c);

// Sets a palette colour of a widget.
void sätt_färg(QWidget* w, QPalette::ColorRole roll, const QColor& c);

// A top-level window that stays in front of `ägare` (which may be disabled
// while the window is open without disabling the window).
void framför(QWidget* fönster, QWidget* ägare);

// Centres a window on the screen it is on.
void centrera(QWidget* fönster);

}  // namespace inst
