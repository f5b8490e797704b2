// Feeds bytes as the partner history (obpartner.txt) through the start-up's step:
// the file read, its copy and the lists it builds. No input may crash it or reach
// outside a list, and the reports stay a handful.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Data.h"
#include "data/register_reader.h"
#include "fuzz_host.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static Fuzzmapp mapp("partner", {"tvl", "ombrasko/show"});
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (platform::skriv_allt("C:\\tvl\\obpartner.txt", bytes) != 0) __builtin_trap();
    Data d;
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    d.Mode = "0";
    d.Show_Mapp = "C:\\ombrasko\\show";
    d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
    int16 Member = 0, finns = 0;
    try {
        Läs_partnerfil(d, "Start_up", Member, finns);
    } catch (const Avslutat&) {
        __builtin_trap();
    }
    if (finns != 1 || d.Felräknare > 32) __builtin_trap();
    // Every list the file built holds its entries from 0 up.
    for (int m = 0; m <= d.Partnerlista.övre(); ++m)
        if (d.Partnerlista[m].övre() < -1) __builtin_trap();
    return 0;
}
