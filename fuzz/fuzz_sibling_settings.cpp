// Feeds bytes as the scoring program's settings file (ombrasko_inst.txt) through
// the start-up's whole step in each Mode: the file read, its copy for the Slave
// shows and the folders it names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/sibling_files.h"
#include "data/Data.h"
#include "fuzz_host.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static Fuzzmapp mapp("sibling-settings", {"ombrasko/txt", "ombrasko/show", "network/SPEL/ombrasko/txt", "network/SPEL/ombrasko_tvl"});
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (platform::skriv_allt("C:\\ombrasko\\txt\\ombrasko_inst.txt", bytes) != 0 ||
        platform::skriv_allt("\\\\SPEL\\ombrasko\\txt\\ombrasko_inst.txt", bytes) != 0)
        __builtin_trap();
    for (const char* mode : {"0", "1"}) {
        Data d;
        d.Felrapportflagga = "0";
        d.Loggflagga = "0";
        d.Mode = mode;
        d.Mapp_Dator = "SPEL";
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        std::string Klubb;
        try {
            Läs_ombraskoinställningar(d, "Start_up", Klubb);
        } catch (const Avslutat&) {
            __builtin_trap();
        }
        if (d.Felräknare > 16) __builtin_trap();
    }
    return 0;
}
