#include "app/program_start.h"

#include <string>

#include "app/command_line.h"
#include "platform/paths.h"
#include "platform/serial.h"

namespace app {
namespace {

// Drive C: has no folder: its default one lies in the home, and this user has
// none.
int utan_hem(std::ostream& fel) {
    fel << "ombrasko-show: drive C:'s default folder lies in the user's home, and this user has none "
           "(XDG_DATA_HOME names no absolute folder, HOME no absolute folder that is there, and the user "
           "database no home that is there).\n"
           "Name drive C:'s folder with --drive C=DIR or the environment variable "
           "OMBRASKO_DRIVE_C=DIR.\n";
    return 1;
}

}  // namespace

std::optional<int> före_qt(int argc, const char* const* argv, std::ostream& ut, std::ostream& fel) {
    const Kommandorad k = tolka_kommandorad(argc, argv);
    if (const auto slut = svar_på_kommandoraden(k, ut, fel)) return slut;
    bool c_namngiven = false;
    for (const auto& [bokstav, mapp] : k.enheter) c_namngiven = c_namngiven || bokstav == 'C' || bokstav == 'c';
    if (!c_namngiven && !platform::enhet_har_mapp('C')) return utan_hem(fel);
    return std::nullopt;
}

Start starta(int argc, const char* const* argv, const std::filesystem::path& programfilens_mapp, Data& data,
             std::ostream& ut, std::ostream& fel) {
    Start s;
    const Kommandorad k = tolka_kommandorad(argc, argv);
    if (const auto slut = svar_på_kommandoraden(k, ut, fel)) {
        s.slutkod = *slut;
        return s;
    }
    for (const auto& [bokstav, mapp] : k.enheter) platform::sätt_enhet(bokstav, mapp);
    if (k.nätverk) platform::sätt_nätverksrot(*k.nätverk);
    for (const auto& [port, enhet] : k.serieenheter) platform::sätt_serieenhet(port, enhet);
    // The program's own folder names the club root (a folder ending in
    // "Ombrasko_Show_<club>" serves C:\ombrasko_<club>).
    std::filesystem::path programmapp = programfilens_mapp;
    if (k.programmapp) programmapp = std::filesystem::absolute(*k.programmapp).lexically_normal();
    // Drive C: is there on Windows; its default folder may not be yet (the first
    // start after the install), and the load makes the club's folders on it.
    if (!platform::skapa_standardenhet('C')) {
        s.slutkod = utan_hem(fel);
        return s;
    }
    s.visa = std::make_unique<Ombrasko_visa>(data);
    std::string mapp = platform::windows_path(programmapp);
    while (mapp.size() > 3 && mapp.back() == '\\') mapp.pop_back();
    s.visa->Programmapp = mapp;
    s.visa->Form_Load();
    return s;
}

}  // namespace app
