// Guide cards from outside: the input's first line is the card name the
// competition gives (an automatic name builds the all-play-all card), the rest
// is the card file. The reader must never run past a table, whatever it reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "data/Data.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// No pauses, no boxes on the terminal.
class Tyst : public platform::Host {
public:
    void vänta_ms(int) override {}
    platform::Svar meddelande(const std::string&, const std::string&, platform::Ikon, platform::Knappar) override {
        return platform::Svar::Ok;
    }
    void pip() override {}
    // The error limit ends the program: here it ends the one input.
    [[noreturn]] void avsluta(int) override { throw Slut{}; }
    struct Slut {};
};

struct Miljö {
    Tyst host;
    fs::path mapp;
    Miljö() {
        platform::sätt_host(&host);
        mapp = fs::temp_directory_path() / ("ombrasko-fuzz-guide-" + std::to_string(::getpid()));
        fs::create_directories(mapp / "ombrasko" / "guidekort");
        platform::sätt_enhet('C', mapp);
    }
    ~Miljö() {
        std::error_code fel;
        fs::remove_all(mapp, fel);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Miljö miljö;
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = in.find('\n');
    std::string namn = nl == std::string::npos ? in : in.substr(0, nl);
    if (namn.size() > 64) namn.resize(64);
    const std::string kort = nl == std::string::npos ? std::string() : in.substr(nl + 1);
    std::ofstream(miljö.mapp / "ombrasko" / "guidekort" / "kort.txt", std::ios::binary) << kort;

    Data d;
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    d.Mode = "0";
    d.Rensa_Allt();
    auto& t = d.tävlingsfil;
    t.Tävlingstyp = static_cast<int16>(size % 3 == 0 ? 4 : (size % 3 == 1 ? 3 : 6));
    t.Barometer = static_cast<int16>(size % 2);
    t.Blindpar_nr = static_cast<int16>(size % 5);
    t.Antal_matcher = static_cast<int16>(size % 7);
    t.Guidenamn = namn.find("Autogen") != std::string::npos ? namn : std::string("kort");
    int16 val = 2;
    try {
        d.Hämta_Guide(val);
    } catch (const Tyst::Slut&) {
    }
    return 0;
}
