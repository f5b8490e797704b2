#pragma once
// A host for tests: a clock that the test sets, pauses that are only recorded,
// message boxes answered from a queue and an end of program that throws.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

struct ProgrammetAvslutat : std::runtime_error {
    explicit ProgrammetAvslutat(int k) : std::runtime_error("program ended"), kod(k) {}
    int kod;
};

struct Meddelandebox {
    std::string text;  // Windows-1252
    std::string rubrik;
    platform::Ikon ikon;
    platform::Knappar knappar;
};

// While it is installed, the system's protection of hard links reads as on
// (support/fixtures/protected_hardlinks), whatever the machine's setting: the
// start says nothing of it in a test that does not ask for it.
class TestHost : public platform::Host {
public:
    TestHost();
    ~TestHost() override;

    platform::Tidpunkt tid{2026, 12, 14, 18, 30, 0, 0};
    std::vector<int> väntat;                   // every pause asked for, in ms
    int händelsepumpningar = 0;
    std::vector<Meddelandebox> boxar;          // every box shown
    std::vector<Meddelandebox> boxar_utan_väntan;  // every box shown without waiting for it
    std::deque<platform::Svar> svar;           // answers; empty: the first button
    int antal_pip = 0;
    bool vänta_flyttar_klockan = true;         // a pause moves the clock on
    // Runs during every pause, after it is recorded: what another process does
    // meanwhile (for example a second copy writing a shared file).
    std::function<void(int ms)> under_paus;
    // Runs while a box is open, before it is answered, as a real box's event loop
    // lets timers tick and events run meanwhile (see timer_pump.h). A box opened
    // from inside it does not run it again.
    std::function<void(const Meddelandebox&)> medan_box_öppen;

    platform::Tidpunkt nu() override { return tid; }
    void vänta_ms(int ms) override;
    void kör_händelser() override { ++händelsepumpningar; }
    platform::Svar meddelande(const std::string& text, const std::string& rubrik, platform::Ikon ikon,
                              platform::Knappar knappar) override;
    void meddelande_utan_väntan(const std::string& text, const std::string& rubrik, platform::Ikon ikon) override {
        boxar_utan_väntan.push_back({text, rubrik, ikon, platform::Knappar::Ok});
    }
    void pip() override { ++antal_pip; }
    [[noreturn]] void avsluta(int kod) override { throw ProgrammetAvslutat(kod); }

    void sätt_tid(int h, int m, int s) { tid.timme = h; tid.minut = m; tid.sekund = s; }
    // Moves the clock on by milliseconds, across midnight and month ends.
    void gå_fram_ms(long long ms);

private:
    platform::Host* tidigare_ = nullptr;
    std::string tidigare_hårdlänksskydd_;
    int boxdjup_ = 0;
};
