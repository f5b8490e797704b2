/*
 * Turns the arguments after the program's name into a Kommandorad, then into what the start does
 * with it. tolka_kommandorad walks argv once: help sets a flag, each of the program's four options
 * takes the next argument and checks its form, Qt's options are stepped over with their values,
 * and anything else is kept in order as a stray argument. svar_på_kommandoraden is called after
 * it: help prints and gives 0, a recorded error or the first stray argument prints with the usage
 * line and gives 2, and otherwise the start goes on.
 */
#include "app/command_line.h"

#include <string_view>

#include "platform/serial.h"

namespace app {
namespace {

constexpr char Användningsrad[] =
    "Usage: ombrasko-show [--drive L=DIR]... [--network DIR] [--com n=DEVICE]... [--program-folder DIR]\n";

// The rest of --help's text: each option and each environment variable on a
// line of its own.
constexpr char Alternativen[] =
    "\n"
    "Options:\n"
    "  --drive L=DIR         drive L: is the folder DIR (default $XDG_DATA_HOME/ombrasko-show/drive_l)\n"
    "  --network DIR         \\\\computer\\share is DIR/computer/share (default "
    "$XDG_DATA_HOME/ombrasko-show/network)\n"
    "  --com n=DEVICE        COMn (1..50) is the device DEVICE (default /dev/ttyS<n-1>)\n"
    "  --program-folder DIR  the program's own folder, whose name chooses the club root (default the "
    "executable's)\n"
    "  -h, --help            print this help and exit\n"
    "  Qt's own options (-platform NAME, -display DISPLAY, -style STYLE, ...) are passed on to Qt.\n"
    "\n"
    "Environment:\n"
    "  OMBRASKO_DRIVE_<L>    the folder of drive L: (OMBRASKO_DRIVE_C=/srv/club); --drive wins over it\n"
    "  OMBRASKO_NETWORK      the folder that holds computer/share; --network wins over it\n"
    "  OMBRASKO_COM<n>       the device of COMn (OMBRASKO_COM3=/dev/ttyUSB0); --com wins over it\n"
    "  XDG_DATA_HOME         the folder of the default folders, when absolute (default ~/.local/share)\n"
    "  HOME                  the home, ~, when an absolute folder that is there (default the home the user "
    "database names)\n";

// The program's options, each with its value as the messages name it.
struct Flagga {
    std::string_view namn, form, förklaring;
};
constexpr Flagga Flaggor[] = {
    {"--drive", "L=DIR", "a drive letter, '=' and a folder"},
    {"--network", "DIR", "a folder"},
    {"--com", "n=DEVICE", "a port number 1..50, '=' and a device"},
    {"--program-folder", "DIR", "a folder"},
};

// Qt's own documented options, which QApplication and the platform plugin it
// loads take out of argv, with one dash or two. One that takes a value takes
// the next argument, whatever it is, as Qt does; a few take it after "=" too.
struct Qtflagga {
    std::string_view namn;  // with one dash
    bool värde, efter_lika;
};
constexpr Qtflagga Qtflaggor[] = {
    {"-platform", true, false},     {"-platformpluginpath", true, false}, {"-platformtheme", true, false},
    {"-plugin", true, false},       {"-qwindowgeometry", true, false},    {"-qwindowicon", true, false},
    {"-qwindowtitle", true, false}, {"-reverse", false, false},           {"-session", true, false},
    {"-display", true, false},      {"-geometry", true, false},           {"-style", true, true},
    {"-stylesheet", true, true},    {"-widgetcount", false, false},       {"-qmljsdebugger", true, true},
};

// For one of Qt's options: whether its value is the next argument; none for
// an argument that is no option of Qt's.
std::optional<bool> qt_värde_följer(std::string_view a) {
    // Folds a two-dash form onto the table's one-dash name, so "--style=fusion" is looked up as
    // "-style=fusion"; a bare "--" stays as it is and matches nothing.
    if (a.size() > 2 && a[0] == '-' && a[1] == '-') a.remove_prefix(1);
    for (const Qtflagga& f : Qtflaggor) {
        if (a == f.namn) return f.värde;
        // For "-style=fusion" the name's 6 letters are followed by '=', so the value is inside and
        // nothing more is skipped; "-stylesheet=x" does not match "-style", because its seventh
        // character is 's'.
        if (f.efter_lika && a.size() > f.namn.size() && a.substr(0, f.namn.size()) == f.namn &&
            a[f.namn.size()] == '=')
            return false;
    }
    return std::nullopt;
}

bool bokstav(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// n=DEVICE with n a port number of the serial contact.
std::optional<std::pair<int, std::string>> port_och_enhet(std::string_view v) {
    const std::size_t lika = v.find('=');
    // Rejects a missing '=', an empty port ("=dev"), more than two digits before '=' and an empty
    // device ("3="). For "3=/dev/ttyUSB0", '=' is at 1.
    if (lika == std::string_view::npos || lika == 0 || lika > 2 || lika + 1 == v.size()) return std::nullopt;
    int port = 0;
    for (char c : v.substr(0, lika)) {
        if (c < '0' || c > '9') return std::nullopt;
        // At most two digits reach this line, so the number cannot overflow.
        port = port * 10 + (c - '0');
    }
    if (port < platform::Första_port || port > platform::Sista_port) return std::nullopt;
    return std::pair{port, std::string(v.substr(lika + 1))};
}

}  // namespace

Kommandorad tolka_kommandorad(int argc, const char* const* argv) {
    Kommandorad k;
    // Only the first problem is kept; later ones are dropped, so the message names the earliest.
    auto fel = [&](std::string text) {
        if (k.fel.empty()) k.fel = std::move(text);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") {
            k.hjälp = true;
            continue;
        }
        const Flagga* flagga = nullptr;
        for (const Flagga& f : Flaggor)
            if (a == f.namn) flagga = &f;
        if (!flagga) {
            if (const auto värde_följer = qt_värde_följer(a)) {
                if (!*värde_följer) continue;
                // The index still moves past the end, so the loop stops after the missing value is
                // recorded.
                if (i + 1 >= argc) fel(std::string(a) + " lacks its value (an option of Qt's)");
                ++i;  // Qt's value, Qt's to judge
                continue;
            }
            k.övriga.emplace_back(a);
            continue;
        }
        const std::string väntat = "expected " + std::string(a) + " " + std::string(flagga->form) + ", " +
                                   std::string(flagga->förklaring);
        if (i + 1 >= argc) {
            fel(std::string(a) + " lacks its value: " + väntat);
            continue;
        }
        // The next argument is taken whatever it looks like: "--network --drive" gives the network
        // folder "--drive".
        const std::string_view v = argv[++i];
        const std::string felaktigt = std::string(a) + " '" + std::string(v) + "': " + väntat;
        if (a == "--drive") {
            // "C=/srv/club" gives ('C', "/srv/club"), with the letter's case kept as given;
            // repeated --drive options are all appended in order.
            if (v.size() > 2 && bokstav(v[0]) && v[1] == '=')
                k.enheter.emplace_back(v[0], std::string(v.substr(2)));
            else
                fel(felaktigt);
        } else if (a == "--com") {
            if (const auto p = port_och_enhet(v))
                k.serieenheter.push_back(*p);
            else
                fel(felaktigt);
        } else if (v.empty()) {
            fel(felaktigt);
        } else if (a == "--network") {
            // A repeated --network or --program-folder overwrites the earlier value, so the last
            // one wins.
            k.nätverk = std::string(v);
        } else {
            k.programmapp = std::string(v);
        }
    }
    return k;
}

std::optional<int> svar_på_kommandoraden(const Kommandorad& k, std::ostream& ut, std::ostream& fel) {
    // Help is answered even when the line also holds errors or stray arguments.
    if (k.hjälp) {
        ut << Användningsrad << Alternativen;
        return 0;
    }
    std::string vad = k.fel;
    if (vad.empty() && !k.övriga.empty()) {
        const std::string& a = k.övriga.front();
        // A lone "-" is one character, so it is told as an unexpected argument and not as an
        // unknown option.
        vad = a.size() > 1 && a[0] == '-'
                  ? "unknown option '" + a + "'"
                  : "unexpected argument '" + a + "' (the program takes options only)";
    }
    if (vad.empty()) return std::nullopt;
    fel << "ombrasko-show: " << vad << "\n"
        << Användningsrad << "(ombrasko-show --help lists the options and the environment variables)\n";
    return 2;
}

}  // namespace app
