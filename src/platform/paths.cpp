#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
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

// What lies at a native path, following symbolic links: not_found when nothing
// does or it cannot be looked at.
fs::file_type slag(const char* p) {
    struct stat st;
    if (::stat(p, &st) != 0) return fs::file_type::not_found;
    if (S_ISREG(st.st_mode)) return fs::file_type::regular;
    if (S_ISDIR(st.st_mode)) return fs::file_type::directory;
    return fs::file_type::unknown;
}

// One pass over a folder's entries for a name: the entry with exactly that
// name (native bytes) when there is one, else the first whose name equals it
// without regard to case (Windows-1252).
struct Sökning {
    bool listad = false;  // the folder could be opened and read
    std::optional<std::string> träff;
};

Sökning sök_i_mapp(const std::string& mapp, std::string_view namn, std::string_view native_namn) {
    Sökning s;
    auto pröva = [&](const char* post) {
        const std::string_view entry(post);
        if (entry == native_namn) {
            s.träff = std::string(entry);
            return true;  // exact: nothing better can come
        }
        if (!s.träff && entry != "." && entry != ".." && iequals(cp1252_from_utf8(entry), namn))
            s.träff = std::string(entry);
        return false;
    };
#if defined(__linux__)
    // The raw listing: an open, its blocks of entries and a close, where a
    // directory stream would ask for the folder's status and flags besides.
    const int fd = ::open(mapp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return s;
    alignas(8) char block[16384];
    s.listad = true;
    for (;;) {
        const ssize_t n = ::getdents64(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) s.listad = false;
            break;
        }
        bool exakt = false;
        for (ssize_t pos = 0; pos < n && !exakt;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(block + pos);
            exakt = pröva(d->d_name);
            pos += d->d_reclen;
        }
        if (exakt) break;
    }
    ::close(fd);
#else
    DIR* dir = ::opendir(mapp.c_str());
    if (!dir) return s;
    s.listad = true;
    while (const struct dirent* d = ::readdir(dir))
        if (pröva(d->d_name)) break;
    ::closedir(dir);
#endif
    if (!s.listad) s.träff.reset();
    return s;
}

// Appends each component (Windows-1252) to base, finding a component that does
// not exist with this exact case among the folder's entries without regard to
// case, as Windows would. The path as it stands is tried first, in one look;
// only when nothing is there are the components walked, from the last folder
// back towards the root as far as the folders are missing.
class Upplösare {
public:
    Upplösare(const fs::path& base, const std::vector<std::string>& parts) : base_(base.native()), parts_(parts) {
        native_.reserve(parts_.size());
        for (const std::string& part : parts_) native_.push_back(utf8_from_cp1252(part));
    }

    // The path with every component as given.
    std::string exakt(std::size_t k) const {
        std::string p = base_;
        for (std::size_t i = 0; i < k; ++i) p = under(std::move(p), native_[i]);
        return p;
    }
    std::string exakt() const { return exakt(parts_.size()); }

    // The path found for all the components, where nothing lies at exakt().
    std::string efter_miss() const { return gå(parts_.size()).väg; }

private:
    struct Svar {
        std::string väg;
        bool finns;
    };

    // A name in a folder, as fs::path's "/" joins them (paths are built as
    // texts here: one path object at the end instead of one per component).
    static std::string under(std::string mapp, std::string_view namn) {
        if (!mapp.empty() && mapp.back() != '/') mapp += '/';
        mapp += namn;
        return mapp;
    }

    // The first k components, when nothing lies at exakt(k).
    Svar gå(std::size_t k) const {
        if (k == 0) return {base_, true};
        const std::string& namn = parts_[k - 1];
        const std::string& native_namn = native_[k - 1];
        const std::string förälder = exakt(k - 1);
        // The folder as it stands is listed at once: listing it is the look
        // that says whether it is there.
        const Sökning här = sök_i_mapp(förälder, namn, native_namn);
        if (här.listad)
            return {under(förälder, här.träff ? *här.träff : native_namn), här.träff.has_value()};
        Svar upp = gå(k - 1);
        if (!upp.finns || upp.väg == förälder) return {under(std::move(upp.väg), native_namn), false};
        const Sökning där = sök_i_mapp(upp.väg, namn, native_namn);
        if (där.träff) return {under(std::move(upp.väg), *där.träff), true};
        return {under(std::move(upp.väg), native_namn), false};
    }

    std::string base_;
    const std::vector<std::string>& parts_;
    std::vector<std::string> native_;
};

enum class Rot { Nätverk, Enhet, Native, Relativ };

struct Delad {
    Rot rot;
    fs::path base;
    std::vector<std::string> parts;
};

Delad dela(std::string_view text) {
    if (text.size() >= 2 && (text[0] == '\\' || text[0] == '/') && (text[1] == '\\' || text[1] == '/') &&
        !(text[0] == '/' && text[1] == '/')) {
        // \\computer\share: the computer and its share are the root.
        return {Rot::Nätverk, nätverksrot(), split_components(text.substr(2), 2)};
    }
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        return {Rot::Enhet, enhetsmapp(text[0]), split_components(text.substr(2))};
    }
    if (!text.empty() && text[0] == '/') {
        return {Rot::Native, fs::path(utf8_from_cp1252(text)).lexically_normal(), {}};
    }
    return {Rot::Relativ, fs::path("."), split_components(text)};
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
    Delad d = dela(text);
    if (d.rot == Rot::Native) return d.base;
    const Upplösare u(d.base, d.parts);
    std::string p = u.exakt();
    if (slag(p.c_str()) != fs::file_type::not_found) return p;
    return u.efter_miss();
}

Upplöst upplös(std::string_view text) {
    Delad d = dela(text);
    if (d.rot == Rot::Native) return {d.base, slag(d.base.c_str())};
    const Upplösare u(d.base, d.parts);
    std::string p = u.exakt();
    if (const fs::file_type t = slag(p.c_str()); t != fs::file_type::not_found) return {std::move(p), t};
    std::string q = u.efter_miss();
    // Only a path found under another case needs a look of its own.
    const fs::file_type t = q == p ? fs::file_type::not_found : slag(q.c_str());
    return {std::move(q), t};
}

std::string native_path_som_given(std::string_view text) {
    Delad d = dela(text);
    if (d.rot == Rot::Native) return d.base.native();
    return Upplösare(d.base, d.parts).exakt();
}

std::string native_path_efter_miss(std::string_view text) {
    Delad d = dela(text);
    if (d.rot == Rot::Native) return d.base.native();
    return Upplösare(d.base, d.parts).efter_miss();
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
