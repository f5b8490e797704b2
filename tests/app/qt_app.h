#pragma once
// The one QApplication of the window tests, made on first use, with the
// program's font substitutions in place. It is never destroyed: destroyed among
// the static objects at exit, after Qt's own, it would take the input devices
// that event processing has made down with it and crash.
#include <QApplication>

#include "platform/qt/fonts.h"

inline QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    static const bool typsnitt = (platform::installera_typsnittsersättningar(), true);
    (void)typsnitt;
    return *app;
}
