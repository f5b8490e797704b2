#pragma once
// Keys as the check-in handler knows them: the Windows virtual-key code of the
// key pressed and the modifier mask 1 Shift, 2 Ctrl, 4 Alt. The one place where
// Qt's key events become those codes. On Windows the event carries the code; on
// other systems it is found from Qt's key on a Swedish keyboard layout (Å Ä Ö,
// the "+" key left of the dead accent, ";" ":" "_" on Shift of "," "." "-").
#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace platform {

struct Windowstangent {
    std::int16_t KeyCode = 0;
    std::int16_t Shift = 0;
    bool operator==(const Windowstangent&) const = default;
};

// The code of a Qt key with its modifiers; none for keys that have no Windows
// code (media keys, keys Qt does not know).
std::optional<Windowstangent> windowstangent(int qt_tangent, Qt::KeyboardModifiers modifierare);

// The code of a key event (the native code on Windows).
std::optional<Windowstangent> windowstangent(const QKeyEvent& e);

}  // namespace platform
