// Developer command: reads a competition file as the program's reload does and
// prints what was read: the competition's values, the pairs, the movement of its
// guide card, and the boards with
// their result rows; then calculates the standings as the main page does and
// prints them place by place, and the team matches when the competition has them.
//
//   ombrasko-standings [--drive L=DIR]... [--network DIR] FILE.obt
//
// FILE.obt is a native path. Its folder becomes the competition folder: when it
// lies under a drive's folder (see --drive, OMBRASKO_DRIVE_<L>) it keeps that
// Windows form, otherwise it is mapped as drive T:. The club root is C:\ombrasko
// (the café file and the guide cards are read there, as in Mode "0"); the
// member register obmedlem.txt is read from the file's folder when it is there.
// Texts are printed in UTF-8.
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/register_reader.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "results/calculation.h"

namespace fs = std::filesystem;

namespace {

int användning() {
    std::cerr << "usage: ombrasko-standings [--drive L=DIR]... [--network DIR] FILE.obt\n";
    return 2;
}

std::string u(const std::string& cp1252) { return platform::utf8_from_cp1252(cp1252); }

bool är_windowsform(const std::string& s) {
    return (s.size() >= 2 && s[1] == ':') || (s.size() >= 2 && s[0] == '\\' && s[1] == '\\');
}

void skriv_tävling(const Data& d) {
    const auto& t = d.tävlingsfil;
    std::cout << "Competition " << u(d.Tävlingsnamn) << " in " << u(t.Tvl_Mapp) << "\n"
              << "  header: " << u(t.Rubrik) << "\n"
              << "  kind " << t.Tävlingstyp << ", handicap mode " << t.Hcp_läge << ", blind pair "
              << t.Blindpar_nr << ", blind-round rule " << t.Blindrond_regel << ", special points "
              << u(t.Specialpoäng) << ", counting " << t.Räkna_under_tvl << "\n"
              << "  pairs " << t.Antal_par << ", boards " << t.Antal_brickor << ", boards per round "
              << t.Brickor_per_rond << ", rows per board " << t.Resultat_per_bricka << ", rounds "
              << t.Antal_ronder << "\n"
              << "  guide card " << u(t.Guidenamn) << ", teams " << t.Antal_lag << ", matches "
              << t.Antal_matcher << ", deals " << d.Antal_giv << (d.Giv_inlästa ? " (read)" : "") << "\n"
              // UTF-8: a line for the terminal.
              << "  café: sandwiches " << d.Antal_smorgas << ", coffees " << d.Antal_kaffe << ", buns "
              << d.Antal_bulle << "\n";
}

void skriv_par(const Data& d) {
    std::cout << "\nPairs\n";
    for (int p = 1; p <= d.tävlingsfil.Antal_par && p <= d.Partabell.övre(); ++p) {
        const Parpost& x = d.Partabell[p];
        std::cout << std::setw(4) << p << "  " << u(x.Förnamn1 + " " + x.Efternamn1) << " - "
                  << u(x.Förnamn2 + " " + x.Efternamn2) << "  (members " << x.Medlem1 << ", "
                  << x.Medlem2 << "; hcp " << platform::text_tal(x.Hcpfsb1) << " + "
                  << platform::text_tal(x.Hcpfsb2) << " = " << platform::text_tal(x.Parhcp) << ")\n";
    }
}

// The movement read with the guide card: the card's header, the seat codes of
// each table, and per round each table's N-S and E-W pair (players N+S and E+W
// in an individual event) with the first board of its set; then the rounds in
// which a pair meets the blind pair.
void skriv_förflyttning(const Data& d) {
    const auto& g = d.Guidehuvud;
    const auto& t = d.tävlingsfil;
    const bool individuell = t.Tävlingstyp == 4;
    std::cout << "\nMovement of guide card " << u(t.Guidenamn) << " (card: pairs " << g.Guide << ", boards "
              << g.Brickor << ", rounds " << g.Ronder << ", per round " << g.Perrond << "; version "
              << u(g.Version) << ", number " << u(g.Nummer) << ", text " << u(g.Text) << ")\n";
    int bord = 0;  // the last table with an entry
    for (int T = 1; T <= d.Förflyttning.övre(); ++T)
        for (int r = 1; r <= Max_rond; ++r)
            if (d.Förflyttning[T].Rondplats[r].Första_bricka > 0) bord = T;
    if (bord == 0) {
        std::cout << "  no movement\n";
        return;
    }
    std::cout << "  seat codes:";
    for (int T = 1; T <= bord; ++T) {
        const Förflyttningspost& f = d.Förflyttning[T];
        std::cout << "  " << T << ": " << u(f.Kod_NS) << (individuell ? "+" + u(f.Kod_NS2) : "") << " "
                  << u(f.Kod_ÖV) << (individuell ? "+" + u(f.Kod_ÖV2) : "");
    }
    std::cout << "\n  round: table N-S - E-W/first board ...\n";
    for (int r = 1; r <= std::min<int>(t.Antal_ronder, Max_rond); ++r) {
        std::cout << "  " << std::setw(5) << r << ":";
        for (int T = 1; T <= bord; ++T) {
            const Rondplatspost& p = d.Förflyttning[T].Rondplats[r];
            if (p.Första_bricka <= 0) continue;
            std::cout << "  " << T << " " << p.Nord_syd << (individuell ? "+" + std::to_string(p.Nord_syd2) : "")
                      << "-" << p.Öst_väst << (individuell ? "+" + std::to_string(p.Öst_väst2) : "") << "/"
                      << p.Första_bricka;
        }
        std::cout << "\n";
    }
    std::string vilande;
    for (int r = 1; r <= Max_rond; ++r)
        if (d.Vilande_par[r] > 0) vilande += " " + std::to_string(r) + ":" + std::to_string(d.Vilande_par[r]);
    if (!vilande.empty()) std::cout << "  meets the blind pair (round:pair):" << vilande << "\n";
}

// Boards 1 to the board count, and every row that holds pairs or a result.
void skriv_brickor(const Data& d) {
    std::cout << "\nBoards and result rows (row: N-S pair - E-W pair, type, N-S score / E-W score)\n";
    const int brickor = std::min<int>(d.tävlingsfil.Antal_brickor, d.Bricktabell.övre());
    for (int b = 1; b <= brickor; ++b) {
        const Tävlingsbricka& x = d.Bricktabell[b];
        std::cout << "Board " << b << (x.Brickstatus == 1 ? " (finished)" : "") << "\n";
        for (int r = 1; r <= x.Rader.övre(); ++r) {
            const Resultatrad& rad = x.Rader[r];
            if (rad.Par_NS == 0 && rad.Resultattyp == 0 && rad.Score_NS.empty()) continue;
            std::cout << "  " << std::setw(3) << r << ": " << std::setw(3) << rad.Par_NS << " - "
                      << std::setw(3) << rad.Par_ÖV << "  type " << rad.Resultattyp << "  "
                      << u(rad.Score_NS) << " / " << u(rad.Score_ÖV) << "\n";
        }
    }
}

// The standings: the calculation the main page runs, then one line per place of
// the ranking the result page lists by (column 2 without handicap, 5 with
// handicap points, 8 with percentage or federation handicap): the pair, its
// names, the nine score columns, the percentage of that column and the pair's
// place in each of the nine rankings.
void skriv_ställning(Data& d) {
    Räkna_Ut_Resultat(d);
    const auto& t = d.tävlingsfil;
    const int par = std::min<int>(t.Antal_par, d.Partabell.övre());
    const int kolumn = t.Hcp_läge == 1 ? 5 : (t.Hcp_läge == 2 || t.Hcp_läge == 3) ? 8 : 2;
    std::vector<std::vector<int>> plats(9, std::vector<int>(static_cast<std::size_t>(par) + 1, 0));
    for (int c = 0; c < 9; ++c)
        for (int i = 1; i <= par; ++i) {
            const int p = d.Placeringstabell(c, i);
            if (p >= 1 && p <= par) plats[c][p] = i;
        }
    std::cout << "\nStandings by column " << kolumn << "  (mark " << platform::text_tal(d.Medelpoäng)
              << ", finished boards " << t.Brickor_klara << " of " << t.Antal_brickor
              << ", mean federation handicap " << platform::text_tal(t.Snitthcp) << ")\n"
              << "place pair  names | columns 0..8 | percent | places in rankings 0..8\n";
    for (int i = 1; i <= par; ++i) {
        const int p = d.Placeringstabell(kolumn, i);
        if (p < 1 || p > par) continue;
        const Parpost& x = d.Partabell[p];
        std::cout << std::setw(5) << i << std::setw(5) << p << "  "
                  << u(x.Förnamn1 + " " + x.Efternamn1 + " - " + x.Förnamn2 + " " + x.Efternamn2) << " |";
        for (double v : x.Poängkolumn) std::cout << " " << platform::text_tal(v);
        std::cout << " | " << u(x.Procenttext[kolumn]) << " |";
        for (int c = 0; c < 9; ++c) std::cout << " " << plats[c][p];
        std::cout << "\n";
    }
}

// The team matches as the calculation left them: the two teams, the half-time
// and IMP scores and the victory points.
void skriv_matcher(const Data& d) {
    const auto lagnamn = [&](int16 lag) {
        return std::to_string(lag) + " " + (d.Lagtabell.inom(lag) ? u(d.Lagtabell[lag].Lagnamn) : "?");
    };
    std::cout << "\nTeam matches (half time | IMPs | victory points)\n";
    const int matcher = std::min<int>(d.tävlingsfil.Antal_matcher, d.Matchtabell.övre());
    for (int m = 1; m <= matcher; ++m) {
        const Matchpost& x = d.Matchtabell[m];
        std::cout << std::setw(4) << m << "  " << lagnamn(x.Lag1) << " - " << lagnamn(x.Lag2) << " | "
                  << u(x.Halvtid) << " | " << u(x.IMP_resultat) << " | " << u(x.Matchresultat) << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string fil;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--drive" && i + 1 < argc) {
            const std::string v = argv[++i];
            if (v.size() < 3 || v[1] != '=') return användning();
            platform::sätt_enhet(v[0], fs::path(v.substr(2)));
        } else if (a == "--network" && i + 1 < argc) {
            platform::sätt_nätverksrot(fs::path(argv[++i]));
        } else if (!a.empty() && a[0] == '-') {
            return användning();
        } else if (fil.empty()) {
            fil = a;
        } else {
            return användning();
        }
    }
    if (fil.empty()) return användning();
    const fs::path native = fs::absolute(fs::path(fil)).lexically_normal();
    if (!fs::is_regular_file(native)) {
        std::cerr << "ombrasko-standings: no such file: " << fil << "\n";
        return 1;
    }

    // The file's folder as the competition folder.
    std::string mapp = platform::windows_path(native.parent_path());
    if (!är_windowsform(mapp)) {
        platform::sätt_enhet('T', native.parent_path());
        mapp = "T:";
    }
    // The reload takes the file name without its last four characters.
    std::string namn = platform::cp1252_from_utf8(native.filename().string());
    namn = namn.size() > 4 ? namn.substr(0, namn.size() - 4) : std::string();

    Data d;
    d.Programidentitet = 1;
    d.Mode = "0";
    d.Grund_Mapp = "C:\\ombrasko";
    d.Show_Mapp = d.Grund_Mapp + "\\show";
    d.Text_Mapp = d.Grund_Mapp + "\\txt\\";
    d.Felrapportflagga = "0";
    d.Loggflagga = "0";
    d.tävlingsfil.Tvl_Mapp = mapp;
    // The member register beside the file, for the handicaps the file leaves
    // out (read here without the copy that start-up leaves for Slave shows).
    std::string medlemmar;
    if (platform::läs_allt(mapp + "\\obmedlem.txt", medlemmar) == 0) {
        int korta = 0;
        Tolka_medlemsregister(dela_rader(medlemmar), d.Medlemsregister, korta);
    }

    d.Töm_före_läsning();
    d.Tävlingsnamn = namn;
    d.Hämta_tävling();

    skriv_tävling(d);
    skriv_par(d);
    skriv_förflyttning(d);
    skriv_brickor(d);
    skriv_ställning(d);
    if (d.tävlingsfil.Tävlingstyp == 6 && d.tävlingsfil.Antal_matcher > 0) skriv_matcher(d);
    if (d.Felräknare > 0) std::cerr << "ombrasko-standings: " << d.Felräknare << " error reports\n";
    return 0;
}
