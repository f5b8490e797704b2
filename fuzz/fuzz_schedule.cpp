// Feeds bytes as the scoring program's weekly schedule (ombrasko_tvl.txt) through
// the start-up's step: no input may crash it or run past the schedule's 101
// entries, and the reports stay a handful.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/sibling_files.h"
#include "data/Data.h"
#include "fuzz_host.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static Fuzzmapp mapp("schedule", {"ombrasko/txt", "ombrasko/show"});
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (platform::skriv_allt("C:\\ombrasko\\txt\\ombrasko_tvl.txt", bytes) != 0) __builtin_trap();
    Data d;
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    d.Mode = "0";
    d.Show_Mapp = "C:\\ombrasko\\show";
    d.Text_Mapp = "C:\\ombrasko\\txt\\";
    Schematabell schema;
    try {
        Läs_tävlingsschema(d, "Start_up", schema);
    } catch (const Avslutat&) {
        __builtin_trap();
    }
    if (d.Felräknare > 16) __builtin_trap();
    return 0;
}
