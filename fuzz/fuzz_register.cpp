// Feeds bytes as a member register and, after the first NUL byte (or the same
// bytes when there is none), as a partner history, checking that no input makes
// the readers crash or reach outside their tables, and that the register read
// from the bytes equals the one read from their lines.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/Data.h"
#include "data/register_reader.h"
#include "fuzz_host.h"
#include "platform/host.h"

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
        // Read straight from the bytes, the register is the same to the last slot.
        Tabell<Medlemspost> av_bytes;
        int korta2 = 0;
        if (Tolka_medlemsregister(registret, av_bytes, korta2) != n || korta2 != korta ||
            av_bytes.övre() != d.Medlemsregister.övre())
            __builtin_trap();
        const Tabell<Medlemspost>& av_rader = d.Medlemsregister;
        for (int kid = 0; kid <= n && kid <= av_rader.övre(); ++kid)
            for (int s = 0; s < Medlemspost::Antal_fält; ++s)
                if (av_bytes[kid].Fält(s) != av_rader[kid].Fält(s)) __builtin_trap();
        int16 Member = 0;
        Tolka_partnerrader(d, "fuzz", dela_rader(partner), Member);
    } catch (const Avslutat&) {
    }
    return 0;
}
