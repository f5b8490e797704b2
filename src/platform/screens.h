#pragma once
// The screens of the machine, as far as the window layout needs them: the size of
// the first (primary) screen and the rectangle of all screens, in pixels. The window layer reads Qt's screens; a
// test gives fixed sizes.
namespace platform {

struct Skärmyta {
    int bredd = 0;  // pixels
    int höjd = 0;
};

// A rectangle of the desktop in pixels; the first screen's top left is 0, 0.
struct Skrivbordsyta {
    int vänster = 0, topp = 0, bredd = 0, höjd = 0;
};

class Skärmar {
public:
    virtual ~Skärmar() = default;
    virtual Skärmyta första_skärmen() const = 0;
    // The rectangle that holds every screen; the first screen alone unless the
    // machine says otherwise.
    virtual Skrivbordsyta skrivbordet() const {
        const Skärmyta f = första_skärmen();
        return {0, 0, f.bredd, f.höjd};
    }
};

}  // namespace platform
