// Feeds bytes as a member register and, after the first NUL byte (or the same
// bytes when there is none), as a partner history, checking that no input makes
// the readers crash or reach outside their tables.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/Data.h"
#include "data/register_reader.h"
#include "platform/host.h"

namespace {

struct Avslutat : std::runtime_error {
    Avslutat() : std::runtime_error("ended") {}
};

// A host that never waits, answers every box with its first button and turns
// the end of the program into an exception.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = in.find('\0');
    const std::string registret = nul == std::string::npos ? in : in.substr(0, nul);
    const std::string partner = nul == std::string::npos ? in : in.substr(nul + 1);

    Data d;
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    try {
        int korta = 0;
        const int n = Tolka_medlemsregister(dela_rader(registret), d.Medlemsregister, korta);
        if (n < 0 || n > d.Medlemsregister.övre()) __builtin_trap();
        int16 Member = 0;
        Tolka_partnerrader(d, "fuzz", dela_rader(partner), Member);
    } catch (const Avslutat&) {
    }
    return 0;
}
