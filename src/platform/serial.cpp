/*
 * Maps a COM port number to its device: a device set by sätt_serieenhet wins, then a non-empty
 * OMBRASKO_COMn variable, then /dev/ttyS<n-1>; on Windows the name is "COMn".
 */
#include "platform/serial.h"

#include <cstdlib>
#include <map>

namespace platform {
namespace {

std::map<int, std::string>& valda_enheter() {
    static std::map<int, std::string> m;
    return m;
}

}  // namespace

std::string serieenhet(int port) {
#ifdef _WIN32
    return "COM" + std::to_string(port);
#else
    if (auto it = valda_enheter().find(port); it != valda_enheter().end()) return it->second;
    const std::string variabel = "OMBRASKO_COM" + std::to_string(port);
    if (const char* v = std::getenv(variabel.c_str()); v && *v) return v;
    // Port 3 with nothing set gives /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(port - 1);
#endif
}

void sätt_serieenhet(int port, const std::string& enhet) {
    // An empty device erases the entry, so the environment or default applies again.
    if (enhet.empty())
        valda_enheter().erase(port);
    else
        valda_enheter()[port] = enhet;
}

void återställ_serieenheter() { valda_enheter().clear(); }

}  // namespace platform
