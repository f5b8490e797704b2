#include "platform/paths.h"

#include <cstdlib>
#include <map>
#include <system_error>
#include <vector>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct Roots {
    std::map<char, fs::path> drives;  // lower-case letter -> folder
    fs::path network;
    bool network_set = false;
};

Roots& roots() {
    static Roots r;
    return r;
}

fs::path data_home() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "ombrasko-show";
    if (const char* h = std::getenv("HOME"); h && *h)
        return fs::path(h) / ".local" / "share" / "ombrasko-show";
    return fs::path("/tmp") / "ombrasko-show";
}

// The components of a path text below its root. "." stays where it is and ".."
// takes the component before it away, but never one of the first `fast`
// components nor anything above the root: as on Windows, where C:\.. is C:\ and
// \\computer\share\.. is the share, no path text reaches above its drive's
// folder or its share's.
std::vector<std::string> split_components(std::string_view text, std::size_t fast = 0) {
    std::vector<std::string> parts;
    std::string cur;
    auto add = [&] {
        if (cur.empty() || cur == ".") {
            // doubled separators fold
        } else if (cur == "..") {
            if (parts.size() > fast) parts.pop_back();
        } else {
            parts.push_back(cur);
        }
        cur.clear();
    };
    for (char c : text) {
        if (c == '\\' || c == '/') add();
        else cur += c;
    }
    add();
    return parts;
}

// Appends each component (Windows-1252) to base, finding a component that does
// not exist with this exact case among the folder's entries without regard to case.
fs::path resolve(fs::path base, const std::vector<std::string>& parts) {
    bool base_exists = true;
    for (const std::string& part : parts) {
        const std::string native_name = utf8_from_cp1252(part);
        fs::path next = base / native_name;
        std::error_code ec;
        if (base_exists && !fs::exists(next, ec)) {
            bool found = false;
            for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string entry = cp1252_from_utf8(it->path().filename().string());
                if (iequals(entry, part)) {
                    next = it->path();
                    found = true;
                    break;
                }
            }
            if (!found) base_exists = false;
        }
        base = next;
    }
    return base;
}

}  // namespace

fs::path enhetsmapp(char bokstav) {
    const char l = to_lower(bokstav);
    auto& r = roots();
    if (auto it = r.drives.find(l); it != r.drives.end()) return it->second;
    std::string env = "OMBRASKO_DRIVE_";
    env += to_upper(bokstav);
    if (const char* v = std::getenv(env.c_str()); v && *v) return fs::path(v);
    return data_home() / (std::string("drive_") + l);
}

fs::path nätverksrot() {
    auto& r = roots();
    if (r.network_set) return r.network;
    if (const char* v = std::getenv("OMBRASKO_NETWORK"); v && *v) return fs::path(v);
    return data_home() / "network";
}

void sätt_enhet(char bokstav, const fs::path& mapp) { roots().drives[to_lower(bokstav)] = mapp; }

void sätt_nätverksrot(const fs::path& mapp) {
    roots().network = mapp;
    roots().network_set = true;
}

void återställ_rötter() { roots() = Roots{}; }

fs::path native_path(std::string_view text) {
    if (text.size() >= 2 && (text[0] == '\\' || text[0] == '/') && (text[1] == '\\' || text[1] == '/') &&
        !(text[0] == '/' && text[1] == '/')) {
        // \\computer\share: the computer and its share are the root.
        return resolve(nätverksrot(), split_components(text.substr(2), 2));
    }
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        return resolve(enhetsmapp(text[0]), split_components(text.substr(2)));
    }
    if (!text.empty() && text[0] == '/') {
        return fs::path(utf8_from_cp1252(text)).lexically_normal();
    }
    return resolve(fs::path("."), split_components(text));
}

std::string windows_path(const fs::path& native) {
    std::error_code ec;
    const fs::path abs = fs::weakly_canonical(fs::absolute(native, ec), ec);
    auto under = [&](const fs::path& root, std::string& rest) {
        std::error_code e2;
        const fs::path r = fs::weakly_canonical(fs::absolute(root, e2), e2);
        const fs::path rel = abs.lexically_relative(r);
        if (rel.empty() || *rel.begin() == "..") return false;
        rest.clear();
        for (const auto& p : rel) {
            if (p == ".") continue;
            rest += '\\';
            rest += cp1252_from_utf8(p.string());
        }
        return true;
    };
    std::string rest;
    for (const auto& [letter, folder] : roots().drives)
        if (under(folder, rest)) return std::string(1, to_upper(letter)) + ":" + rest;
    for (char l = 'A'; l <= 'Z'; ++l) {
        std::string env = std::string("OMBRASKO_DRIVE_") + l;
        if (roots().drives.count(to_lower(l))) continue;
        if (const char* v = std::getenv(env.c_str()); v && *v && under(v, rest))
            return std::string(1, l) + ":" + rest;
    }
    if (under(enhetsmapp('C'), rest)) return "C:" + rest;
    if (under(nätverksrot(), rest)) return "\\" + rest;
    std::string s = cp1252_from_utf8(abs.string());
    return s;
}

bool är_rent_filnamn(std::string_view namn) {
    if (namn.empty() || namn == "." || namn == "..") return false;
    for (char c : namn) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || b < 0x20) return false;
    }
    return true;
}

}  // namespace platform
