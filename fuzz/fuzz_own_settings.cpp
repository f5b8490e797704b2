// Feeds bytes as the program's own settings file, Ombrasko_Show_inst.txt, through
// the start-up's reader: no input may crash it, run past a table or bring the
// reporter to its limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings_file.h"
#include "data/Data.h"
#include "data/register_reader.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static Data d;
    d.Felräknare = 0;
    d.Grund_Mapp = "C:\\ombrasko";
    Visningsinställningar s;
    sätt_grundvärden(s, d);
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    try {
        Data::Läsning läsning(d, "C:\\ombrasko\\show\\Ombrasko_Show_inst.txt");
        läs_egna_inställningar(dela_rader(bytes), s, d, "Start-up");
    } catch (const Avslutat&) {
        __builtin_trap();  // one read of one file never reaches the reporter's limit
    }
    // A read of n lines makes a handful of reports per kind and line type.
    if (d.Felräknare > 64) __builtin_trap();
    return 0;
}
