// Developer command: plays a club evening into a club folder as the scoring
// program would, so that a running Ombrasko Show follows it: first the
// competition before its first round (the start list with its tables, no result
// yet), then after each round the competition file (rows of later rounds still
// without results, a board finished once its last row is in), the café file,
// and last the alert file with a raised counter, each written whole. After the
// round that the show's coffee break follows it waits the break's length as
// well (from the show's settings under the root), so that the room sees the
// break before the next round's results.
//
//   ombrasko-evening --root DIR [--competitions DIR] [--from FILE.obt | --pairs N --per-round K]
//                    [--name NAME] [--pace SECONDS] [--counter N] [--drive L=DIR]...
//
// --root          the club root (for example demo/C/ombrasko): txt\ombrasko-alert.txt and
//                 cafe\NAME.txt are written there
// --competitions  where NAME.obt is written (default: the root's sibling ombrasko_tvl)
// --from          play this competition file; the round of each result row comes from its
//                 movement (its guide card under C:\ombrasko\guidekort, see --drive); a row
//                 the movement seats that the file does not hold yet gets a made-up score,
//                 so the whole evening is played
// --pairs, --per-round  make a competition instead: an all-play-all with the automatic
//                 card (default 14 pairs, 2 boards a round)
// --name          the competition's name (default: the --from file's, else "kvall")
// --pace          seconds between two writes (default 10); after the break round
//                 the break's minutes ([paus] of show\Ombrasko_Show_inst.txt) more
// --counter       the first counter (default: one above the alert file's)
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "evening_core.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

int användning() {
    std::cerr << "usage: ombrasko-evening --root DIR [--competitions DIR] [--from FILE.obt | --pairs N "
                 "--per-round K]\n"
                 "                        [--name NAME] [--pace SECONDS] [--counter N] [--drive L=DIR]...\n";
    return 2;
}

long förra_räknaren(const fs::path& larm) {
    std::ifstream in(larm, std::ios::binary);
    std::string rad;
    long r = 0;
    while (std::getline(in, rad))
        if (rad.rfind("[COUNTER]", 0) == 0) r = static_cast<long>(platform::tal(rad.substr(9)));
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path rot, tävlingar, från;
    std::string namn;
    int par = 14, per_rond = 2;
    double takt = 10;
    long räknare = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto värde = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--root") rot = värde();
        else if (a == "--competitions") tävlingar = värde();
        else if (a == "--from") från = värde();
        else if (a == "--name") namn = värde();
        else if (a == "--pairs") par = std::stoi(värde());
        else if (a == "--per-round") per_rond = std::stoi(värde());
        else if (a == "--pace") takt = std::stod(värde());
        else if (a == "--counter") räknare = std::stol(värde());
        else if (a == "--drive") {
            const std::string v = värde();
            if (v.size() < 3 || v[1] != '=') return användning();
            platform::sätt_enhet(v[0], fs::absolute(v.substr(2)));
        } else {
            return användning();
        }
    }
    if (rot.empty() || par < 4 || par % 2 != 0 || per_rond < 1) return användning();
    if (tävlingar.empty()) tävlingar = rot.parent_path() / "ombrasko_tvl";

    kväll::Kväll k;
    if (!från.empty()) {
        const fs::path fil = fs::absolute(från);
        std::string mapp = platform::windows_path(fil.parent_path());
        // A folder under no drive's folder is mapped as drive T:.
        if (mapp.empty() || mapp[0] == '/') {
            platform::sätt_enhet('T', fil.parent_path());
            mapp = "T:";
        }
        k = kväll::läs_kväll(mapp, fil.stem().string());
        if (k.rader.empty()) {
            std::cerr << "cannot read " << fil << "\n";
            return 1;
        }
        if (!namn.empty()) k.namn = namn;
    } else {
        k = kväll::skapa_kväll(namn.empty() ? "kvall" : namn, par, per_rond);
    }
    if (räknare < 0) räknare = förra_räknaren(rot / "txt" / "ombrasko-alert.txt") + 1;

    const kväll::Klubbmappar m{rot, tävlingar};
    const kväll::Paus paus = kväll::läs_paus(rot, k.ronder);
    for (int r = 0; r <= k.ronder; ++r) {
        std::string fel;
        if (!kväll::skriv_rond(m, k, r, räknare, fel)) {
            std::cerr << fel << "\n";
            return 1;
        }
        if (r == 0)
            std::cout << "start list written, counter " << räknare << std::endl;
        else
            std::cout << "round " << r << " of " << k.ronder << " written, counter " << räknare << std::endl;
        ++räknare;
        if (r >= k.ronder) break;
        double vänta = takt;
        // The room has its coffee break after the break round: the next round
        // comes once the break is over.
        if (r == paus.efter_rond && paus.sekunder > 0) {
            std::cout << "coffee break after round " << r << ": the next round in " << paus.sekunder + takt << " s"
                      << std::endl;
            vänta += paus.sekunder;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(vänta));
    }
    return 0;
}
