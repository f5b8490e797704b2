#pragma once
// The screens of the machine, as far as the window layout needs them: the size of
// the first (primary) screen in pixels. The window layer reads Qt's screens; a
// test gives fixed sizes.
namespace platform {

struct Skärmyta {
    int bredd = 0;  // pixels
    int höjd = 0;
};

class Skärmar {
public:
    virtual ~Skärmar() = default;
    virtual Skärmyta första_skärmen() const = 0;
};

}  // namespace platform
