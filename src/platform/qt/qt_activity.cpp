/*
 * Wakes the display on Linux by resetting the X11 screen saver, forcing the monitor on through
 * DPMS and calling the freedesktop ScreenSaver service over the session bus. Which of these are
 * there is probed on the first call to väck or medel and kept in mutable flags, so later calls do
 * no probing.
 */
#include "platform/qt/qt_activity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>

#ifdef OMBRASKO_HAVE_X11
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#endif

namespace platform {
namespace {

const QString kTjänst = QStringLiteral("org.freedesktop.ScreenSaver");

#ifdef OMBRASKO_HAVE_X11
// Null when there is no Qt GUI application or it does not run on X11.
Display* x11_display() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}
#endif

}  // namespace

void QtAnvändaraktivitet::undersök() const {
    // The probe runs once, so a bus service registered later is not seen.
    if (undersökt_) return;
    undersökt_ = true;
#ifdef OMBRASKO_HAVE_X11
    x11_ = x11_display() != nullptr;
#endif
    const QDBusConnection buss = QDBusConnection::sessionBus();
    if (buss.isConnected() && buss.interface()) {
        const auto svar = buss.interface()->isServiceRegistered(kTjänst);
        dbus_ = svar.isValid() && svar.value();
    }
}

void QtAnvändaraktivitet::väck() {
    undersök();
#ifdef OMBRASKO_HAVE_X11
    if (x11_) {
        if (Display* d = x11_display()) {
            XResetScreenSaver(d);
            int händelse = 0, fel = 0;
            // DPMS is forced on only when the server has the extension and the display supports
            // it; XFlush sends the requests without waiting for replies.
            if (DPMSQueryExtension(d, &händelse, &fel) && DPMSCapable(d)) DPMSForceLevel(d, DPMSModeOn);
            XFlush(d);
        }
    }
#endif
    if (dbus_) {
        // Sent without waiting for an answer: a pass must not hang on the bus.
        QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
            kTjänst, QStringLiteral("/org/freedesktop/ScreenSaver"), kTjänst,
            QStringLiteral("SimulateUserActivity")));
    }
}

std::string QtAnvändaraktivitet::medel() const {
    undersök();
    std::string s;
    if (x11_) s = "X11 screen saver + DPMS";
    if (dbus_) s += std::string(s.empty() ? "" : ", ") + "freedesktop ScreenSaver over D-Bus";
    // "none" when neither means was found.
    return s.empty() ? "none" : s;
}

}  // namespace platform
