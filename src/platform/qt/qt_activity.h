#pragma once
// User activity on Linux: on an X11 display the screen saver is reset and the
// monitor switched on through DPMS; where the session bus offers the freedesktop
// screen-saver service, its SimulateUserActivity is called too. Elsewhere
// (Wayland without that service, offscreen) nothing happens.
#include "platform/activity.h"

namespace platform {

class QtAnvändaraktivitet : public Användaraktivitet {
public:
    void väck() override;
    std::string medel() const override;

private:
    void undersök() const;
    mutable bool undersökt_ = false;
    mutable bool x11_ = false;
    mutable bool dbus_ = false;
};

}  // namespace platform
