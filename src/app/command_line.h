#pragma once
// The program's command line: its own options, the help it prints and what it
// says about an option it cannot take. Qt's own documented options (-platform,
// -display, -style, ... with their values) are Qt's: they are passed over here
// and QApplication takes them out of argv; any other argument that is none of
// the program's options is a mistake, told before Qt starts.
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Kommandorad {
    std::vector<std::pair<char, std::string>> enheter;      // --drive L=DIR
    std::optional<std::string> nätverk;                     // --network DIR
    std::vector<std::pair<int, std::string>> serieenheter;  // --com n=DEVICE
    std::optional<std::string> programmapp;                 // --program-folder DIR
    bool hjälp = false;                                     // -h, --help
    // The first option that lacks its value (the program's or Qt's), or of the
    // program's whose value has the wrong form, told as the message says it;
    // empty when none.
    std::string fel;
    // The arguments that are none of the program's options nor Qt's, in their
    // order.
    std::vector<std::string> övriga;
};

// The arguments after the program's name (argv[1] on).
Kommandorad tolka_kommandorad(int argc, const char* const* argv);

// What the command line asks of the start: --help prints the usage line and
// each option and environment variable on a line of its own to `ut` (0); a
// malformed option, or an argument that is none of the program's options nor
// Qt's, prints what is wrong and the usage line to `fel` (2). Nothing when the
// start goes on.
std::optional<int> svar_på_kommandoraden(const Kommandorad& k, std::ostream& ut, std::ostream& fel);

}  // namespace app
