#pragma once
// The rules of the club root and the single-instance heartbeat that need no
// window: the first root from the program's own folder, the candidate roots and
// the choice among them by the newest alert file, and the heartbeat counter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The club root that the program's own folder names: "C:\ombrasko_" followed by
// everything after "ombrasko_show_" (found without regard to case, the rest kept
// in its own case), or "C:\ombrasko" when the folder has no such part.
struct Förstarot {
    std::string Grund_Mapp;
    bool från_mappnamn = false;  // the folder name gave a club's own root
};
Förstarot förstarot(std::string_view programmapp);

// The candidate roots: "C:\ombrasko" when it exists, then every name in C:\ that
// begins with "ombrasko_" (folders and files alike, without regard to case), in
// name order without regard to case, each as "C:\" & name. The list grows with the folders.
std::vector<std::string> kandidatrötter();

// The index of the root whose "txt\ombrasko-alert.txt" was modified last; ties
// keep the earlier candidate. None when no candidate has an alert file: a folder
// without one is no club root the scoring program works in (on a club machine
// the last listed name is typically the competition folder C:\ombrasko_tvl), so
// the root in force stays.
std::optional<std::size_t> välj_rot(const std::vector<std::string>& kandidater);

// The heartbeat file's last value: the last field of its content, fields ending
// at a comma or a line end. Empty content gives `tidigare`.
std::string sista_fält(std::string_view innehåll, const std::string& tidigare);
// The last line of the content (`tidigare` when there is none).
std::string sista_rad(std::string_view innehåll, const std::string& tidigare);
// The value the heartbeat writes after `värde`: its numeric value plus 1, "0"
// after 100.
std::string nästa_räknarvärde(std::string_view värde);

// The club's folders that the program reads and writes names in, for the
// start's look at them: the root with its show, log, text, café and sound
// folders; drive C:'s club folder "C:\ombrasko" with its show, text, sound,
// picture, guide-card and account folders, and the competition folder
// "C:\ombrasko_tvl"; and the folders the scoring program's settings name
// (`fler`: the competitions', the register's, the guide cards' and their
// library's). Each without a trailing "\" and each once; empty texts are left
// out.
std::vector<std::string> klubbmappar(std::string_view grund, std::string_view show, std::string_view text,
                                     const std::vector<std::string>& fler = {});

// What the start says once in the error report when the system's protection
// of hard links is off (platform::hårdlänksskydd_av) and another account may
// write one of `mappar` (path texts): there it could give a file of this
// user's a second name at a name the program reads or appends to. The text
// names each such folder; none when the protection is on or no folder is one
// another account may write.
std::optional<std::string> hårdlänksvarning(const std::vector<std::string>& mappar);

}  // namespace app
