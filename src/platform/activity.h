#pragma once
// User activity for the monitor keep-alive: what a key press would do to the
// screen saver and the monitor's power saving, without a key reaching any window.
#include <string>

namespace platform {

class Användaraktivitet {
public:
    virtual ~Användaraktivitet() = default;
    // Tells the display that the user is active: the screen saver restarts its
    // wait and a monitor in power saving is switched on. Does nothing, and never
    // fails, where the display offers no such means.
    virtual void väck() = 0;
    // What väck() uses on this machine, for the log ("X11 screen saver + DPMS",
    // "freedesktop ScreenSaver over D-Bus", "none").
    virtual std::string medel() const = 0;
};

}  // namespace platform
