#include "app/program_start.h"

#include <string>

#include "app/command_line.h"
#include "platform/paths.h"
#include "platform/serial.h"

namespace app {

Start starta(int argc, const char* const* argv, const std::filesystem::path& programfilens_mapp, Data& data,
             std::ostream& ut, std::ostream& fel) {
    Start s;
    const Kommandorad k = tolka_kommandorad(argc, argv);
    if (const auto slut = svar_på_kommandoraden(k, true, ut, fel)) {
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
        fel << "ombrasko-show: drive C:'s default folder lies in the user's home, and this user has none "
               "(neither XDG_DATA_HOME nor HOME is set, and the user database names no home).\n"
               "Name drive C:'s folder with --drive C=DIR or the environment variable "
               "OMBRASKO_DRIVE_C=DIR.\n";
        s.slutkod = 1;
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
