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

#include <filesystem>
#include <initializer_list>
#include <random>

#include "platform/paths.h"

// A folder of its own for a fuzz target, standing for drive C: and holding the
// network root, removed when the target ends. The working folder is not used.
// It lies in memory where the machine has a memory file system: the program
// flushes every whole-file write to the disk, which would slow fuzzing a
// hundredfold.
struct Fuzzmapp {
    std::filesystem::path mapp;
    // `mappar`: the folders the target's files lie in, below the drive's folder.
    explicit Fuzzmapp(const std::string& namn, std::initializer_list<const char*> mappar = {}) {
        std::error_code ec;
        const std::filesystem::path bas = std::filesystem::is_directory("/dev/shm", ec)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
        mapp = bas / ("ombrasko-fuzz-" + namn + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(mapp / "network");
        for (const char* m : mappar) std::filesystem::create_directories(mapp / m);
        platform::sätt_enhet('C', mapp);
        platform::sätt_nätverksrot(mapp / "network");
    }
    ~Fuzzmapp() {
        std::error_code ec;
        std::filesystem::remove_all(mapp, ec);
    }
};
