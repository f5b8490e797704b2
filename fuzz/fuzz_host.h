#pragma once
// The host of the fuzz targets: it never waits, answers every box with its
// first button and turns the end of the program into an exception.
#include <stdexcept>
#include <string>

#include "platform/host.h"

struct Avslutat : std::runtime_error {
    Avslutat() : std::runtime_error("ended") {}
};

class Fuzzvärd : public platform::Host {
public:
    platform::Tidpunkt nu() override { return {2026, 12, 14, 19, 0, 0, 0}; }
    void vänta_ms(int) override {}
    void kör_händelser() override {}
    platform::Svar meddelande(const std::string&, const std::string&, platform::Ikon,
                              platform::Knappar) override {
        return platform::Svar::Ok;
    }
    void pip() override {}
    [[noreturn]] void avsluta(int) override { throw Avslutat(); }
};
