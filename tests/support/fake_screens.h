#pragma once
// Screens for window tests: the first screen and the desktop of all screens, as
// the test sets them. The offscreen platform has one screen of 800 x 600, and the
// layout holds the window within the screens, so a test of a larger window gives
// the window screens of that size (visa.Skärmkälla = &skärmar) before its layout.
#include "platform/screens.h"

struct Testskärmar : platform::Skärmar {
    platform::Skärmyta första{1920, 1080};
    platform::Skrivbordsyta skrivbord{0, 0, 3840, 2160};
    platform::Skärmyta första_skärmen() const override { return första; }
    platform::Skrivbordsyta skrivbordet() const override { return skrivbord; }
};
