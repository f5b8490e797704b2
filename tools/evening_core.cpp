/*
 * Builds, completes and writes a club evening's result file (.obt) so that it can be released
 * round by round. läs_kväll loads the competition through Data and reads the file's lines. It then
 * gives made-up scores to the seated rows that lack one (fyll_i) and assigns each line a round
 * (placera). skapa_kväll builds the same parallel vectors of lines, rounds and status flags from
 * scratch. efter_rond gives the lines as they stand after a round, skriv_rond writes them with the
 * café and alert files, and läs_paus finds when the pause falls.
 */
#include "evening_core.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <system_error>

#include "data/Data.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace kväll {
namespace {

// "[KEY]value" with the key in upper case; false for other lines.
bool nyckel(const std::string& rad, std::string& k, std::string& v) {
    // Keys are compared upper-cased, and the value is everything after the first ']': "[board]7"
    // gives "BOARD" and "7".
    if (rad.empty() || rad[0] != '[') return false;
    const auto slut = rad.find(']');
    if (slut == std::string::npos) return false;
    k = platform::to_upper(std::string_view(rad).substr(1, slut - 1));
    v = rad.substr(slut + 1);
    return true;
}

// The round in which pairs ns and ew play `bricka`, from the movement.
int rond_av(const Data& d, int bricka, int ns, int ew) {
    const auto& t = d.tävlingsfil;
    const int per = t.Brickor_per_rond > 0 ? t.Brickor_per_rond : 1;
    // The first table and round where the two pairs meet, either way round, wins, provided the
    // board lies among the per boards starting at that place's first board.
    for (int T = 1; T <= d.Förflyttning.övre(); ++T)
        for (int R = 1; R <= std::min<int>(t.Antal_ronder, Max_rond); ++R) {
            const auto& p = d.Förflyttning[T].Rondplats[R];
            const bool möts = (p.Nord_syd == ns && p.Öst_väst == ew) || (p.Nord_syd == ew && p.Öst_väst == ns);
            if (möts && p.Första_bricka > 0 && bricka >= p.Första_bricka && bricka < p.Första_bricka + per) return R;
        }
    // When no place is found, boards are taken in order, per to a round. With 3 per round, board 7
    // gives (7-1)/3+1 = 3.
    return (bricka - 1) / per + 1;
}

// The round of every result row's lines, by the pairs its lines name; a
// board's own FUNCTION line (finished or open) takes the round of its last row.
void placera(Kväll& k, const Data& d) {
    // Both vectors are sized to the lines, so every line index has a round (0 for header and BOARD
    // lines) and a status flag.
    k.rond.assign(k.rader.size(), 0);
    k.brickstatus.assign(k.rader.size(), false);
    int bricka = 0;
    std::size_t radstart = 0;
    bool i_rad = false;
    int ns = 0, ew = 0;
    constexpr std::size_t ingen = static_cast<std::size_t>(-1);
    std::size_t statusrad = ingen;
    int sista_rond = 0;
    // A row's lines run from its ROW line up to the next BOARD, ROW or END. All of them get the
    // round found from the pairs the row names, and the board's latest round is kept for its
    // status line.
    auto avsluta = [&](std::size_t slut) {
        if (!i_rad) return;
        const int r = rond_av(d, bricka, ns, ew);
        k.ronder = std::max(k.ronder, r);
        sista_rond = std::max(sista_rond, r);
        for (std::size_t i = radstart; i < slut; ++i) k.rond[i] = r;
        i_rad = false;
    };
    auto avsluta_bricka = [&] {
        if (statusrad != ingen && sista_rond > 0) {
            k.rond[statusrad] = sista_rond;
            k.brickstatus[statusrad] = true;
        }
        statusrad = ingen;
        sista_rond = 0;
    };
    bool resultat = false;
    for (std::size_t i = 0; i < k.rader.size(); ++i) {
        std::string key, v;
        if (!nyckel(k.rader[i], key, v)) continue;
        if (key == "RESULTLIST") resultat = true;
        if (!resultat) continue;
        // BOARD and END close the board as well as the row, while ROW closes only the previous
        // row. Pairs start at 0 for each row, so a row never takes the previous row's pairs.
        if (key == "BOARD" || key == "ROW" || key == "END") {
            avsluta(i);
            if (key != "ROW") avsluta_bricka();
            if (key == "BOARD") bricka = static_cast<int>(platform::tal(v));
            if (key == "ROW") {
                i_rad = true;
                radstart = i;
                ns = ew = 0;
            }
        } else if (key == "FUNCTION" && !i_rad && bricka > 0) {
            // Only "finished" and "open" follow the rows; any other status stays.
            const double status = platform::tal(v);
            // A FUNCTION line counts as a status line only while no row is open. If there are
            // several, the last one is used.
            if (status == 0 || status == 1) statusrad = i;
        } else if (key == "PAIRNS" || key == "INDNS") {
            ns = static_cast<int>(platform::tal(v));
        } else if (key == "PAIREW" || key == "INDEW") {
            ew = static_cast<int>(platform::tal(v));
        }
    }
    avsluta(k.rader.size());
    avsluta_bricka();
    k.ronder = std::max(k.ronder, static_cast<int>(d.tävlingsfil.Antal_ronder));
}

const int poängtabell[] = {-200, -100, -50, 90, 110, 120, 140, 170, 400, 420, 450, 620, 650, -620};

std::string poängrad(std::mt19937& slump) {
    // A negative entry is written as an east-west score of its size: -620 gives "[SCOREEW]620".
    const int s = poängtabell[slump() % std::size(poängtabell)];
    return s >= 0 ? "[SCORENS]" + std::to_string(s) : "[SCOREEW]" + std::to_string(-s);
}

// The rows that the movement seats (seeded into the board table by the reader)
// and the file holds no result for yet: each gets a made-up score, after the
// last row of its board (a board the file lacks is added before [END]). A row
// the file names without a result is put there in its place.
void fyll_i(Kväll& k, const Data& d, unsigned frö) {
    // A row's lines are the range [början, slut), from its ROW line to the next ROW, BOARD or END
    // line.
    struct Filrad {
        std::size_t början = 0, slut = 0;
        bool spelad = false;
    };
    std::map<int, std::map<int, Filrad>> rader;   // board -> row -> its lines in the file
    std::map<int, std::size_t> slut;              // board -> the line after its last one
    std::size_t listslut = k.rader.size();
    bool resultat = false;
    int bricka = 0;
    Filrad* rad = nullptr;
    auto avsluta_rad = [&](std::size_t i) {
        if (rad) rad->slut = i;
        rad = nullptr;
    };
    for (std::size_t i = 0; i < k.rader.size(); ++i) {
        std::string key, v;
        if (!nyckel(k.rader[i], key, v)) continue;
        if (key == "RESULTLIST") {
            resultat = true;
            continue;
        }
        if (!resultat) continue;
        if (key == "BOARD" || key == "END") {
            avsluta_rad(i);
            // A board's slut is the index of the BOARD or END line that follows it, which is where
            // new rows of that board go.
            if (bricka > 0) slut[bricka] = i;
            bricka = key == "BOARD" ? static_cast<int>(platform::tal(v)) : 0;
            // Touching the map records the board even when it has no row, so rows added later go
            // after it rather than into a new board.
            if (bricka > 0) rader[bricka];
            if (key == "END") {
                listslut = i;
                // Lines after END are not scanned. Without an END, listslut stays the number of
                // lines.
                break;
            }
        } else if (key == "ROW" && bricka > 0) {
            avsluta_rad(i);
            rad = &rader[bricka][static_cast<int>(platform::tal(v))];
            rad->början = i;
        } else if (key == "FUNCTION" && rad) {
            rad->spelad = platform::tal(v) != 0;
        }
    }
    if (!resultat) return;
    avsluta_rad(listslut);
    if (bricka > 0 && !slut.count(bricka)) slut[bricka] = listslut;

    // One generator serves the whole pass, drawn in board order and then row order, so the same
    // seed and file give the same scores.
    std::mt19937 slump(frö);
    std::map<std::size_t, std::vector<std::string>> nya;   // line index -> lines put before it
    std::vector<bool> bort(k.rader.size(), false);         // lines of unplayed rows made anew
    const int blind = d.tävlingsfil.Blindpar_nr;
    for (int b = 1; b <= d.Bricktabell.övre(); ++b) {
        const auto& bord = d.Bricktabell[b];
        const auto fil = rader.find(b);
        std::vector<std::string> tillägg;
        for (int r = 1; r <= bord.Rader.övre(); ++r) {
            const auto& seedad = bord.Rader[r];
            // Rows with a missing pair or with the blind pair get no result.
            if (seedad.Par_NS <= 0 || seedad.Par_ÖV <= 0 || seedad.Par_NS == blind || seedad.Par_ÖV == blind)
                continue;
            if (fil != rader.end()) {
                const auto f = fil->second.find(r);
                if (f != fil->second.end()) {
                    // A row the file has played keeps its result. A row that is present but
                    // unplayed has its lines dropped and is written anew.
                    if (f->second.spelad) continue;
                    for (std::size_t i = f->second.början; i < f->second.slut; ++i) bort[i] = true;
                }
            }
            tillägg.push_back("[ROW]" + std::to_string(r));
            tillägg.push_back("[PAIRNS]" + std::to_string(seedad.Par_NS));
            tillägg.push_back("[PAIREW]" + std::to_string(seedad.Par_ÖV));
            tillägg.push_back("[FUNCTION]3");
            tillägg.push_back(poängrad(slump));
        }
        if (tillägg.empty()) continue;
        // New rows go before the line after the board's last line, so they follow its existing
        // rows. A board the file lacks gets a BOARD line with status 0 and goes before END.
        auto& hit = nya[fil != rader.end() ? slut[b] : listslut];
        if (fil == rader.end()) {
            hit.push_back("[BOARD]" + std::to_string(b));
            hit.push_back("[FUNCTION]0");
        }
        hit.insert(hit.end(), tillägg.begin(), tillägg.end());
    }
    if (nya.empty()) return;
    std::vector<std::string> ut;
    ut.reserve(k.rader.size() + 64);
    // The loop runs to size inclusive, so lines keyed at listslut are still added when the file
    // has no END. At each index, the new lines come before the old line there.
    for (std::size_t i = 0; i <= k.rader.size(); ++i) {
        if (const auto f = nya.find(i); f != nya.end()) ut.insert(ut.end(), f->second.begin(), f->second.end());
        if (i < k.rader.size() && !bort[i]) ut.push_back(std::move(k.rader[i]));
    }
    k.rader = std::move(ut);
}

bool skriv_hel(const fs::path& fil, const std::string& innehåll, std::string& fel) {
    // Writes to a .tmp beside the file and renames it over the file, so a reader sees either the
    // old content or the whole new one. Closing first lets a failed flush show in the stream's
    // state.
    const fs::path tmp = fil.string() + ".tmp";
    {
        std::ofstream ut(tmp, std::ios::binary | std::ios::trunc);
        ut.write(innehåll.data(), static_cast<std::streamsize>(innehåll.size()));
        ut.close();
        if (!ut) {
            fel = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, fil, ec);
    if (ec) {
        fel = "cannot rename " + tmp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::string som_text(const std::vector<std::string>& rader) {
    std::string s;
    for (const auto& r : rader) s += r + "\r\n";
    return s;
}

}  // namespace

Kväll läs_kväll(const std::string& mapp, const std::string& namn, unsigned frö) {
    Data d;
    // Mode 0 is used with the log and error reports off; the competition folder and name decide
    // what Hämta_tävling loads.
    d.Mode = "0";
    d.Loggflagga = "0";
    d.Felrapportflagga = "0";
    d.Grund_Mapp = "C:\\ombrasko";
    d.tävlingsfil.Tvl_Mapp = mapp;
    d.Tävlingsnamn = namn;
    d.Hämta_tävling();
    Kväll k;
    k.namn = namn;
    k.par = d.tävlingsfil.Antal_par;
    platform::läs_rader(mapp + "\\" + namn + ".obt", k.rader);
    if (k.rader.empty()) return k;
    // fyll_i runs first because it inserts and drops lines, and placera then sizes its vectors to
    // the final lines.
    fyll_i(k, d, frö);
    placera(k, d);
    return k;
}

Kväll skapa_kväll(const std::string& namn, int par, int per_rond, unsigned frö) {
    // Every pair meets every other, giving par-1 rounds: 8 pairs at 3 per round give 7 rounds and
    // 21 boards.
    const int ronder = par - 1;
    const int brickor = ronder * per_rond;
    Data d;
    d.tävlingsfil.Antal_par = static_cast<int16>(par);
    d.tävlingsfil.Antal_brickor = static_cast<int16>(brickor);
    d.tävlingsfil.Antal_ronder = static_cast<int16>(ronder);
    d.tävlingsfil.Brickor_per_rond = static_cast<int16>(per_rond);
    d.tävlingsfil.Tävlingstyp = 3;
    // The board table is capped at Max_bricka. The Förflyttning places and Guidenamn read below
    // are those of this Data after the next call.
    d.Bricktabell.skapa(std::min(brickor, Max_bricka));
    d.Förflyttning.skapa(50);
    d.WG_Skapa_Guidekort_Autogen();

    static const char* const förnamn[] = {"Anna", "Bo", "Cecilia", "David", "Eva", "Fredrik", "Greta", "Hans",
                                          "Ingrid", "Johan", "Karin", "Lars", "Maria", "Nils", "Olga", "Per"};
    static const char* const efternamn[] = {"Andersson", "Berg", "Carlsson", "Dahl", "Ek", "Forsberg",
                                            "Gustavsson", "Holm", "Isaksson", "Jansson", "Karlsson", "Lind"};
    std::mt19937 slump(frö);
    Kväll k;
    k.namn = namn;
    k.par = par;
    k.ronder = ronder;
    // Every line also pushes a round, which keeps rond parallel to rader. Header, name and BOARD
    // lines get round 0.
    auto rad = [&](std::string s, int r = 0) {
        k.rader.push_back(std::move(s));
        k.rond.push_back(r);
    };
    rad("[VERSION]4.12");
    rad("[COUNTER]0");
    rad("[HEADER]" + platform::w("Klubbkväll"));
    rad("[FOOTER]" + platform::w("Välkomna tillbaka nästa vecka"));
    rad("[FEE]50");
    rad("[COFFEE]10");
    rad("[SANDWICH]30");
    rad("[BUN]10");
    rad("[TOURNAMENTFORM]3");
    rad("[BOARDSPERROUND]" + std::to_string(per_rond));
    rad("[HANDICAP]0");
    rad("[MISSINGPAIR]0");
    rad("[BAROMETER]1");
    rad("[SPECIALPOINTS]1");
    rad("[RESULTSPERBOARD]" + std::to_string(par / 2));
    rad("[ROUNDDATAFILE]" + d.tävlingsfil.Guidenamn);
    rad("[NAMELIST]");
    for (int p = 1; p <= par; ++p) {
        rad("[PLAYER]" + std::to_string(p));
        // Names come from fixed steps through the lists: pair 3 is Greta Gustavsson with Nils
        // Lind.
        rad("[LASTNAME1]" + std::string(efternamn[(2 * p) % 12]));
        rad("[FORNAME1]" + std::string(förnamn[(2 * p) % 16]));
        rad("[LASTNAME2]" + std::string(efternamn[(2 * p + 5) % 12]));
        rad("[FORNAME2]" + std::string(förnamn[(2 * p + 7) % 16]));
    }
    rad("[RESULTLIST]");
    std::vector<std::size_t> statusrader;
    for (int b = 1; b <= brickor; ++b) {
        const int r = (b - 1) / per_rond + 1;
        rad("[BOARD]" + std::to_string(b));
        statusrader.push_back(k.rader.size());
        rad("[FUNCTION]1", r);  // finished once its round is played
        for (int T = 1; T <= par / 2; ++T) {
            const auto& p = d.Förflyttning[T].Rondplats[r];
            rad("[ROW]" + std::to_string(T), r);
            rad("[PAIRNS]" + std::to_string(p.Nord_syd), r);
            rad("[PAIREW]" + std::to_string(p.Öst_väst), r);
            rad("[FUNCTION]3", r);
            rad(poängrad(slump), r);
        }
    }
    rad("[END]");
    k.brickstatus.assign(k.rader.size(), false);
    for (const std::size_t i : statusrader) k.brickstatus[i] = true;
    return k;
}

std::vector<std::string> efter_rond(const Kväll& k, int rond, long räknare) {
    std::vector<std::string> ut;
    ut.reserve(k.rader.size());
    // k.rond must be at least as long as k.rader, because it is indexed without a check.
    for (std::size_t i = 0; i < k.rader.size(); ++i) {
        const std::string& rad = k.rader[i];
        std::string key, v;
        const bool är_nyckel = nyckel(rad, key, v);
        if (är_nyckel && key == "COUNTER") {
            ut.push_back(rad.substr(0, rad.find(']') + 1) + std::to_string(räknare));
            continue;
        }
        // A status line reads 1 once its round is reached: with rond 2, a status line of round 3
        // reads 0.
        if (i < k.brickstatus.size() && k.brickstatus[i]) {
            // The board is finished once its last row is played.
            ut.push_back(rad.substr(0, rad.find(']') + 1) + (k.rond[i] <= rond ? "1" : "0"));
            continue;
        }
        // Lines of rounds up to rond, round-0 lines and non-key lines are copied unchanged.
        if (k.rond[i] <= rond || !är_nyckel) {
            ut.push_back(rad);
            continue;
        }
        // A row of a later round: its pairs stand, it has no result yet.
        if (key == "FUNCTION") ut.push_back(rad.substr(0, rad.find(']') + 1) + "0");
        else if (key == "ROW" || key == "PAIRNS" || key == "PAIREW" || key == "INDNS" || key == "INDEW")
            ut.push_back(rad);
    }
    return ut;
}

bool skriv_rond(const Klubbmappar& m, const Kväll& k, int rond, long räknare, std::string& fel) {
    std::error_code ec;
    fs::create_directories(m.tävlingar, ec);
    fs::create_directories(m.rot / "txt", ec);
    fs::create_directories(m.rot / "cafe", ec);
    if (!skriv_hel(m.tävlingar / (k.namn + ".obt"), som_text(efter_rond(k, rond, räknare)), fel)) return false;
    // The café: a sandwich for every other player and a coffee for each, as the
    // orders come in during the first rounds.
    const int smörgås = std::min(rond, 3) * k.par / 3;
    // Integer division is used, and the counts grow until round 3. With 14 pairs after round 2,
    // 2*14/3 gives 9 sandwiches and 2*14*2/3 gives 18 coffees.
    const int kaffe = std::min(rond, 3) * k.par * 2 / 3;
    const std::string café = std::to_string(smörgås) + "\t" + std::to_string(kaffe) + "\t0\r\n";
    if (!skriv_hel(m.rot / "cafe" / (k.namn + ".txt"), café, fel)) return false;
    const platform::Tidpunkt nu = platform::host().nu();
    const std::vector<std::string> larm = {
        "; Written by the scoring program whenever a competition changes.",
        "[FILENAME]" + k.namn + ".obt",
        "[VERSION]4.12",
        "[MODIFIED]" + nu.kort_datum() + " " + nu.lång_tid(),
        "[COUNTER]" + std::to_string(räknare),
        "[COFFEE]" + std::to_string(kaffe),
        "[SMORGAS]" + std::to_string(smörgås),
        "[BULLE]0",
    };
    // The alert is written last, after this round's .obt and café files. The first failing write
    // stops the ones after it.
    return skriv_hel(m.rot / "txt" / "ombrasko-alert.txt", som_text(larm), fel);
}

Paus läs_paus(const fs::path& rot, int ronder) {
    int paus = 20, pausrond = 6, autopaus = 1;  // the settings' defaults
    std::ifstream in(rot / "show" / "Ombrasko_Show_inst.txt", std::ios::binary);
    std::string rad;
    while (std::getline(in, rad)) {
        if (!rad.empty() && rad.back() == '\r') rad.pop_back();
        const std::size_t slut = rad.find(']');
        if (rad.empty() || rad[0] != '[' || slut == std::string::npos) continue;
        const std::string nyckel = rad.substr(1, slut - 1), värde = rad.substr(slut + 1);
        const double v = platform::tal(värde);
        // Values outside the 16-bit range are skipped, and the rest are rounded to the nearest
        // whole number.
        if (!(v > -32769 && v < 32768)) continue;
        const int tal = static_cast<int>(std::lround(v));
        if (nyckel == "paus") paus = tal;
        else if (nyckel == "pausrond") pausrond = tal;
        else if (nyckel == "autopaus") autopaus = tal;
    }
    Paus p;
    // With autopaus 1, the pause falls after half the rounds, with halves rounded up, so 7 rounds
    // give 4; otherwise it falls after pausrond. A negative paus gives no time, and 20 minutes
    // give 1200 seconds.
    p.efter_rond = autopaus == 1 ? static_cast<int>(std::round(ronder / 2.0)) : pausrond;
    p.sekunder = std::max(paus, 0) * 60;
    return p;
}

}  // namespace kväll
