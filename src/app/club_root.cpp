/*
 * Finds the club's root folder and reads its small text files. förstarot derives a first root from
 * the program folder's name, kandidatrötter lists C:\ombrasko and the C:\ombrasko_* entries, and
 * välj_rot picks the candidate whose alert file changed last. sista_fält and sista_rad take the
 * last comma field or line of a file's content, and nästa_räknarvärde steps a counter. klubbmappar
 * gathers the folders in use without repeats, and hårdlänksvarning turns those folders into a
 * warning when hard-link protection is off and another account may write them.
 */
#include "app/club_root.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace app {

// A program folder named "...ombrasko_show_kvall" gives {"C:\\ombrasko_kvall", true}, taking the
// text after the mark; without the mark it gives the plain root and false.
Förstarot förstarot(std::string_view programmapp) {
    constexpr std::string_view märke = "ombrasko_show_";
    const std::size_t p = platform::ifind(programmapp, märke);
    if (p == std::string_view::npos) return {"C:\\ombrasko", false};
    return {"C:\\ombrasko_" + std::string(programmapp.substr(p + märke.size())), true};
}

std::vector<std::string> kandidatrötter() {
    std::vector<std::string> rötter;
    // The plain root comes first in the list, whether it is a folder or a file.
    if (platform::finns_mapp("C:\\ombrasko") || platform::finns_fil("C:\\ombrasko"))
        rötter.push_back("C:\\ombrasko");
    std::vector<std::string> namn = platform::mappar_i_mapp("C:\\");
    for (auto& f : platform::filer_i_mapp("C:\\")) namn.push_back(std::move(f));
    // In the order a Windows folder listing gives: without regard to case.
    std::sort(namn.begin(), namn.end(), [](const std::string& a, const std::string& b) {
        const std::string A = platform::to_upper(a), B = platform::to_upper(b);
        // Names equal apart from case are ordered byte by byte, so the order is strict:
        // "ombrasko_A" comes before "ombrasko_a".
        return A != B ? A < B : a < b;
    });
    for (const auto& n : namn)
        if (platform::istarts_with(n, "ombrasko_")) rötter.push_back("C:\\" + n);
    return rötter;
}

// Candidates without the alert file are skipped. On equal times the earlier index wins, because
// the comparison is strict. The result is nullopt when no candidate has the file.
std::optional<std::size_t> välj_rot(const std::vector<std::string>& kandidater) {
    std::optional<std::size_t> vinnare;
    std::optional<std::int64_t> bäst;
    for (std::size_t i = 0; i < kandidater.size(); ++i) {
        const auto t = platform::ändringstid(kandidater[i] + "\\txt\\ombrasko-alert.txt");
        if (t && (!bäst || *t > *bäst)) {
            bäst = t;
            vinnare = i;
        }
    }
    return vinnare;
}

namespace {

// A trailing separator adds no empty part, so "a,b," gives "b", but "a,," gives "". Content with
// no separator and no text besides '\r' returns tidigare.
std::string sista_delen(std::string_view innehåll, const std::string& tidigare, bool komma) {
    std::vector<std::string> delar;
    std::string del;
    bool något = false;
    for (char c : innehåll) {
        if (c == '\n' || (komma && c == ',')) {
            delar.push_back(del);
            del.clear();
            något = false;
        } else if (c != '\r') {
            del += c;
            något = true;
        }
    }
    if (något) delar.push_back(del);
    if (delar.empty()) return tidigare;
    // Only comma fields are trimmed; lines are returned as they are.
    return komma ? platform::trim(delar.back()) : delar.back();
}

}  // namespace

std::string sista_fält(std::string_view innehåll, const std::string& tidigare) {
    return sista_delen(innehåll, tidigare, true);
}

std::string sista_rad(std::string_view innehåll, const std::string& tidigare) {
    return sista_delen(innehåll, tidigare, false);
}

std::string nästa_räknarvärde(std::string_view värde) {
    const double v = platform::tal(värde) + 1;
    // Counts up and wraps: "99" gives "100", and "100" gives "0".
    if (v > 100) return "0";
    return platform::trim(platform::str_tal(v));
}

std::vector<std::string> klubbmappar(std::string_view grund, std::string_view show, std::string_view text,
                                     const std::vector<std::string>& fler) {
    auto utan_snedstreck = [](std::string_view mapp) {
        while (mapp.size() > 3 && mapp.back() == '\\') mapp.remove_suffix(1);
        return std::string(mapp);
    };
    std::vector<std::string> mappar;
    auto lägg = [&](std::string_view mapp) {
        std::string m = utan_snedstreck(mapp);
        // Empty and repeated paths are dropped, and a path keeps the place of its first
        // appearance.
        if (!m.empty() && std::find(mappar.begin(), mappar.end(), m) == mappar.end()) mappar.push_back(std::move(m));
    };
    const std::string rot = utan_snedstreck(grund);
    lägg(rot);
    lägg(show);
    lägg(utan_snedstreck(show) + "\\logg");
    lägg(text);
    for (const char* under : {"\\cafe", "\\sound"}) lägg(rot + under);
    // Drive C:'s club folder, where the pictures, the guide cards and the
    // accounts lie whatever the root, and the scoring program's competitions.
    for (const char* mapp : {"C:\\ombrasko", "C:\\ombrasko\\show", "C:\\ombrasko\\txt", "C:\\ombrasko\\sound",
                             "C:\\ombrasko\\bilder", "C:\\ombrasko\\bilder-rond", "C:\\ombrasko\\bilder-info",
                             "C:\\ombrasko\\bilder-lista", "C:\\ombrasko\\guidekort", "C:\\ombrasko\\guidekort\\biblio",
                             "C:\\ombrasko\\redovisning", "C:\\ombrasko\\redovisning\\kid",
                             "C:\\ombrasko\\redovisning\\extern", "C:\\ombrasko_tvl"})
        lägg(mapp);
    for (const std::string& mapp : fler) lägg(mapp);
    return mappar;
}

std::optional<std::string> hårdlänksvarning(const std::vector<std::string>& mappar) {
    if (!platform::hårdlänksskydd_av()) return std::nullopt;
    std::vector<std::string> delade;
    for (const std::string& mapp : mappar)
        if (platform::andra_får_skriva_i(mapp)) delade.push_back(mapp);
    if (delade.empty()) return std::nullopt;
    std::string namn;
    // The shared folders are joined with ", " in the order they were given.
    for (const std::string& mapp : delade) namn += (namn.empty() ? "" : ", ") + mapp;
    return std::string("The system's protection of hard links is off (fs.protected_hardlinks = 0) and another "
                       "account may write the club ") +
           (delade.size() == 1 ? "folder " : "folders ") + namn +
           ": it could give a file of this user's a second name there, and once the user's own name for it is "
           "replaced (as an editor saves a file) the program reads and writes that file as the folder's own. Keep "
           "fs.protected_hardlinks = 1";
}

}  // namespace app
