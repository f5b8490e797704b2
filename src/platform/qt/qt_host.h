#pragma once
// The host of the running program: Qt's event loop, message boxes and beep.
#include "platform/host.h"

namespace platform {

class QtHost : public Host {
public:
    void kör_händelser() override;
    Svar meddelande(const std::string& text, const std::string& rubrik, Ikon ikon,
                    Knappar knappar) override;
    void pip() override;
};

}  // namespace platform
