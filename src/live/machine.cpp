// The running program's audio output and user activity.
#include "live/live_state.h"
#include "platform/qt/qt_activity.h"
#include "platform/qt/qt_sound.h"

namespace live {

platform::Ljudutgång& standard_ljudutgång() {
    static platform::QtLjudutgång ljud;
    return ljud;
}

platform::Användaraktivitet& standard_aktivitet() {
    static platform::QtAnvändaraktivitet aktivitet;
    return aktivitet;
}

}  // namespace live
