#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_calls.h"
#include "platform/file_walk.h"
#include "platform/files.h"
#include "platform/host.h"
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

// The home the user database names for the user; none when it names none, a
// relative one or one that is not there (Debian names /nonexistent for users
// without a home, such as nobody). Looked up once for the user the process
// runs as (not at every path), again only when that user changes. A folder
// test's own thread converts paths too.
std::optional<fs::path> hem_i_användardatabasen() {
    struct Svar {
        uid_t användare;
        std::optional<fs::path> hem;
    };
    static std::mutex lås;
    static std::optional<Svar> svar;
    const std::lock_guard<std::mutex> låst(lås);
    const uid_t u = ::getuid();
    if (!svar || svar->användare != u) {
        svar = Svar{u, std::nullopt};
        struct stat st;
        if (const struct passwd* pw = ::getpwuid(u); pw && pw->pw_dir && pw->pw_dir[0] == '/' &&
                                                      ::stat(pw->pw_dir, &st) == 0 && S_ISDIR(st.st_mode))
            svar->hem = fs::path(pw->pw_dir);
    }
    return svar->hem;
}

// A variable's value when it is an absolute folder. A relative one is ignored,
// as the XDG base directory rules ask: it would put the folders wherever the
// program happens to be started.
const char* absolut(const char* variabel) {
    const char* v = std::getenv(variabel);
    return v && v[0] == '/' ? v : nullptr;
}

// HOME when it is an absolute folder that is there; none otherwise. A HOME
// that is not there counts as not set, as the user database's home does: su,
// runuser and sudo give a user without a home HOME=/nonexistent. Looked at once
// for each value HOME takes (not at every path), in each thread that converts
// paths.
const char* hem_variabeln() {
    struct Svar {
        std::string värde;
        bool mapp;
    };
    thread_local std::optional<Svar> svar;
    const char* h = absolut("HOME");
    if (!h) return nullptr;
    if (!svar || svar->värde != h) {
        struct stat st;
        svar = Svar{h, ::stat(h, &st) == 0 && S_ISDIR(st.st_mode)};
    }
    return svar->mapp ? h : nullptr;
}

// The folder of the default drive and network folders; none for a user without
// a home.
std::optional<fs::path> data_home() {
    if (const char* x = absolut("XDG_DATA_HOME")) return fs::path(x) / "ombrasko-show";
    if (const auto h = hemmapp()) return *h / ".local" / "share" / "ombrasko-show";
    return std::nullopt;
}

// Where the default folders lie for a user without a home: the home Debian
// gives such users, a folder that is never there. Nothing is found on a default
// drive then, and the start stops before it would make one; a folder anyone may
// make (such as one under /tmp) would let another user of the machine serve
// the club's files.
const fs::path& utan_hem() {
    static const fs::path p = fs::path("/nonexistent") / "ombrasko-show";
    return p;
}

fs::path default_folders() { return data_home().value_or(utan_hem()); }

enum class Rot { Nätverk, Enhet, Native, Relativ };

// The folder named for drive L (--drive, OMBRASKO_DRIVE_<L>); none when neither
// names one.
std::optional<std::string> namngiven_enhetsmapp(char bokstav) {
    auto& r = roots();
    if (auto it = r.drives.find(to_lower(bokstav)); it != r.drives.end()) return it->second.native();
    char env[] = "OMBRASKO_DRIVE_?";
    env[sizeof env - 2] = to_upper(bokstav);
    if (const char* v = std::getenv(env); v && *v) return std::string(v);
    return std::nullopt;
}

fs::path standardenhet(char bokstav) {
    return default_folders() / (std::string("drive_") + to_lower(bokstav));
}

// The native folder of drive L or of the network root, appended to `ut`.
void lägg_enhetsmapp(char bokstav, std::string& ut) {
    if (const auto mapp = namngiven_enhetsmapp(bokstav)) ut += *mapp;
    else ut += standardenhet(bokstav).native();
}

// "C:..." and the like: a path on a drive.
bool på_enhet(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

void lägg_nätverksrot(std::string& ut) {
    auto& r = roots();
    if (r.network_set) {
        ut += r.network.native();
    } else if (const char* v = std::getenv("OMBRASKO_NETWORK"); v && *v) {
        ut += v;
    } else {
        ut += (default_folders() / "network").native();
    }
}

// A name in a folder, as fs::path's "/" joins them.
void lägg_under(std::string& mapp, std::string_view namn) {
    if (!mapp.empty() && mapp.back() != '/') mapp += '/';
    mapp += namn;
}

bool ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The components of a path text below its root, each put under `ut` in UTF-8.
// "." stays where it is and ".." takes the component before it away, but never
// one of the first `fast` components nor anything above the root: as on
// Windows, where C:\.. is C:\ and \\computer\share\.. is the share, no path
// text reaches above its drive's folder or its share's. Doubled separators
// fold. `ut` holds the root's folder, `bas` bytes long.
void lägg_komponenter(std::string_view text, std::size_t fast, std::string& ut, std::size_t bas) {
    std::size_t antal = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        unsigned char hög = 0;  // any byte of 0x80 and above
        for (; j < n && text[j] != '\\' && text[j] != '/'; ++j) hög |= static_cast<unsigned char>(text[j]);
        const std::string_view c = text.substr(i, j - i);
        i = j + 1;
        if (c.empty() || c == ".") continue;
        if (c == "..") {
            if (antal > fast) {
                // A component holds no "/": the last one begins after the
                // last "/" past the root, or right at the root's end.
                const std::size_t k = ut.rfind('/');
                ut.resize(k != std::string::npos && k >= bas ? k : bas);
                --antal;
            }
            continue;
        }
        if (hög < 0x80) lägg_under(ut, c);
        else lägg_under(ut, utf8_from_cp1252(c));
        ++antal;
    }
}

// A path text as a native path with every component as given, made in one
// pass over the text: no path object and no list of components on the way.
struct Given {
    Rot rot = Rot::Relativ;
    std::string väg;
    std::size_t bas = 0;  // the first `bas` bytes of väg are the root's folder
};

Given ge(std::string_view text) {
    Given g;
    g.väg.reserve(text.size() + 64);
    if (text.size() >= 2 && (text[0] == '\\' || text[0] == '/') && (text[1] == '\\' || text[1] == '/') &&
        !(text[0] == '/' && text[1] == '/')) {
        // \\computer\share: the computer and its share are the root.
        g.rot = Rot::Nätverk;
        lägg_nätverksrot(g.väg);
        g.bas = g.väg.size();
        lägg_komponenter(text.substr(2), 2, g.väg, g.bas);
    } else if (på_enhet(text)) {
        g.rot = Rot::Enhet;
        lägg_enhetsmapp(text[0], g.väg);
        g.bas = g.väg.size();
        lägg_komponenter(text.substr(2), 0, g.väg, g.bas);
    } else if (!text.empty() && text[0] == '/') {
        g.rot = Rot::Native;
        g.väg = fs::path(utf8_from_cp1252(text)).lexically_normal().native();
        g.bas = g.väg.size();
    } else {
        g.rot = Rot::Relativ;
        g.väg = ".";
        g.bas = 1;
        lägg_komponenter(text, 0, g.väg, g.bas);
    }
    return g;
}

// Where each component of g.väg ends: väg's first ände[k] bytes are the root's
// folder and its first k components (ände[0] == bas).
std::vector<std::size_t> änden(const std::string& väg, std::size_t bas) {
    std::vector<std::size_t> ände;
    ände.reserve(16);
    ände.push_back(bas);
    std::size_t i = bas;
    const std::size_t n = väg.size();
    if (i < n && väg[i] == '/') ++i;
    while (i < n) {
        std::size_t j = väg.find('/', i);
        if (j == std::string::npos) j = n;
        ände.push_back(j);
        i = j + 1;
    }
    return ände;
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

// One look in a folder's entries for a name (native_namn, UTF-8): the entry
// with exactly that name when there is one, else the first whose name equals
// it without regard to case (as Windows-1252 text, as the program compares).
struct Sökning {
    bool listad = false;  // the folder could be opened and read
    std::optional<std::string> träff;
};

// A name as it is compared without regard to case: its Windows-1252 form, each
// letter folded as iequals folds it. A name in ASCII is the same in both
// encodings: no conversion needed.
std::string nyckel(std::string_view native) {
    std::string s = ascii(native) ? std::string(native) : cp1252_from_utf8(native);
    for (char& c : s) c = to_upper(c);
    return s;
}

// The work of the listings below, since the start.
std::atomic<std::uint64_t> antal_listningar{0};
std::atomic<std::uint64_t> antal_lästa_namn{0};

bool lika_utan_skiftläge(std::string_view entry, std::string_view namn) {
    // A name in ASCII is the same in both encodings: no conversion needed.
    if (ascii(entry)) return iequals(entry, namn);
    return iequals(cp1252_from_utf8(entry), namn);
}

// One listing of a folder: its names as the listing gave them (no "." or
// ".."), no more than Största_antal_namn, and what the folder's status was
// before it was read, by which a later look tells whether it is the same
// folder, unchanged since, in the same pass.
struct Listning {
    dev_t enhet = 0;
    ino_t nummer = 0;
    struct timespec ändrad {};         // entries made, removed, renamed
    struct timespec status_ändrad {};  // ... or anything else of the folder
    std::uint64_t omgång = 0;
    std::vector<std::string> namn;  // in the listing's order
    bool fler = false;              // the folder holds more names than were read

    bool samma(const struct stat& st, std::uint64_t nu) const {
        return omgång == nu && enhet == st.st_dev && nummer == st.st_ino &&
               ändrad.tv_sec == st.st_mtim.tv_sec && ändrad.tv_nsec == st.st_mtim.tv_nsec &&
               status_ändrad.tv_sec == st.st_ctim.tv_sec && status_ändrad.tv_nsec == st.st_ctim.tv_nsec;
    }

    // The first look, at the listing just made: name after name.
    Sökning sök_genom(std::string_view native_namn) const {
        Sökning s;
        s.listad = true;
        const std::string omvandlat = ascii(native_namn) ? std::string() : cp1252_from_utf8(native_namn);
        const std::string_view jämförd = omvandlat.empty() ? native_namn : std::string_view(omvandlat);
        for (const std::string& n : namn) {
            if (n == native_namn) return {true, n};  // exact: nothing better can come
            if (!s.träff && lika_utan_skiftläge(n, jämförd)) s.träff = n;
        }
        return s;
    }

    // A later look, at a listing kept: in its names ordered by their keys,
    // which the first such look orders.
    Sökning sök(std::string_view native_namn) const {
        std::call_once(ordnad_, [this] {
            nycklar_.reserve(namn.size());
            for (std::size_t i = 0; i < namn.size(); ++i)
                nycklar_.emplace_back(nyckel(namn[i]), static_cast<std::uint32_t>(i));
            std::sort(nycklar_.begin(), nycklar_.end());
        });
        Sökning s;
        s.listad = true;
        const std::string k = nyckel(native_namn);
        auto it = std::lower_bound(nycklar_.begin(), nycklar_.end(), k,
                                   [](const auto& post, const std::string& n) { return post.first < n; });
        for (auto först = it; it != nycklar_.end() && it->first == k; ++it) {
            if (namn[it->second] == native_namn) return {true, namn[it->second]};
            if (it == först) s.träff = namn[it->second];
        }
        return s;
    }

private:
    // (nyckel, place in namn), in that order: the names of one key together,
    // the first listed first.
    mutable std::once_flag ordnad_;
    mutable std::vector<std::pair<std::string, std::uint32_t>> nycklar_;
};

// Reads the names of an open folder from its start into `l.namn`, as far as
// Största_antal_namn names: a folder that holds more is read no further than
// to see that it does (`l.fler`). False when it cannot be read.
bool läs_namnen(int fd, Listning& l) {
    antal_listningar.fetch_add(1, std::memory_order_relaxed);
    std::uint64_t lästa = 0;
    auto lägg = [&](const char* post) {
        const std::string_view namn(post);
        if (namn == "." || namn == "..") return true;
        if (l.namn.size() == Största_antal_namn) {
            l.fler = true;
            return false;
        }
        ++lästa;
        l.namn.emplace_back(namn);
        return true;
    };
    bool läst = true;
#if defined(__linux__)
    // The raw listing: blocks of entries, where a directory stream would ask
    // for the folder's status and flags besides.
    alignas(8) char block[16384];
    for (bool vidare = true; vidare;) {
        const ssize_t n = ::getdents64(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            läst = n == 0;
            break;
        }
        for (ssize_t pos = 0; pos < n && vidare;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(block + pos);
            vidare = lägg(d->d_name);
            pos += d->d_reclen;
        }
    }
#else
    const int egen = ::dup(fd);
    DIR* dir = egen < 0 ? nullptr : ::fdopendir(egen);
    if (!dir) {
        if (egen >= 0) ::close(egen);
        return false;
    }
    while (const struct dirent* d = ::readdir(dir))
        if (!lägg(d->d_name)) break;
    ::closedir(dir);
#endif
    antal_lästa_namn.fetch_add(lästa, std::memory_order_relaxed);
    return läst;
}

// How long after a folder's last change a listing of it is not kept: a change
// made within the same tick of the file system's clock as the one before it
// leaves the folder's time as it was, so a listing made in that tick could
// not tell the later change from the time. A file system that keeps whole
// seconds (two for FAT) has ticks of up to two seconds; any other, ticks of
// a few milliseconds (this system's coarse clock; a Windows server's
// clock). A share whose server's clock runs behind this one's by more than
// that may still change a folder unseen in one tick: the next pass reads it
// again.
constexpr std::int64_t Hel_sekund_marginal_ns = 2'000'000'000;
constexpr std::int64_t Marginal_ns = 100'000'000;

bool nyss_ändrad(const struct timespec& ändrad, const struct timespec& nu) {
    const std::int64_t sedan = (static_cast<std::int64_t>(nu.tv_sec) - ändrad.tv_sec) * 1'000'000'000 +
                               (static_cast<std::int64_t>(nu.tv_nsec) - ändrad.tv_nsec);
    return sedan < (ändrad.tv_nsec == 0 ? Hel_sekund_marginal_ns : Marginal_ns);
}

// The folders' listings of this pass, kept for the search for a name in
// another case: a folder is read once a pass, and again only when it changed.
// A new pass (ny_omgång) forgets them. The last few folders looked in are
// kept, each with no more names than a listing reads, so the memory they take
// stays bounded. Other threads list folders too (the folder test's listing):
// the listings are kept under a lock, but no folder is read under it, so that
// a folder that does not answer holds up nothing but its own listing.
class Listningar {
public:
    static constexpr std::size_t Största_antal_mappar = 8;

    std::shared_ptr<const Listning> hämta(const struct stat& st) {
        const std::lock_guard<std::mutex> låst(lås_);
        const std::uint64_t nu = omgång_.load();
        for (std::size_t i = 0; i < kvar_.size(); ++i)
            if (kvar_[i]->samma(st, nu)) {
                std::shared_ptr<const Listning> l = kvar_[i];
                kvar_.erase(kvar_.begin() + static_cast<std::ptrdiff_t>(i));
                kvar_.push_back(l);  // the last used last
                return l;
            }
        return nullptr;
    }

    void spara(std::shared_ptr<const Listning> l) {
        const std::lock_guard<std::mutex> låst(lås_);
        if (l->omgång != omgång_.load()) return;  // a new pass began meanwhile
        for (auto it = kvar_.begin(); it != kvar_.end();)
            it = (*it)->enhet == l->enhet && (*it)->nummer == l->nummer ? kvar_.erase(it) : it + 1;
        if (kvar_.size() >= Största_antal_mappar) kvar_.erase(kvar_.begin());
        kvar_.push_back(std::move(l));
    }

    std::uint64_t omgång() const { return omgång_.load(); }

    void ny_omgång() {
        const std::lock_guard<std::mutex> låst(lås_);
        omgång_.fetch_add(1);
        kvar_.clear();
    }

private:
    std::mutex lås_;
    std::atomic<std::uint64_t> omgång_{0};
    std::vector<std::shared_ptr<const Listning>> kvar_;  // the last used last
};

Listningar& listningar() {
    static Listningar l;
    return l;
}

// The searches that a folder of more names than a listing reads cut short: per
// folder the names looked for and not found among the names read, until the
// caller takes them (kapade_sökningar), and the folders whose listing ends
// within the bound again. A few folders, and a few names of each, are kept:
// what a folder of another account's makes the program look for costs no
// more than that.
class Kapningar {
public:
    static constexpr std::size_t Största_antal_mappar = 16;
    static constexpr std::size_t Största_antal_namn_per_mapp = 8;

    // A search in the folder open at `fd` that did not find `namn` among the
    // first names of a folder that holds more.
    void kapad(int fd, const struct stat& st, std::string_view namn) {
        const std::lock_guard<std::mutex> låst(lås_);
        Post* p = hitta(st);
        if (!p) {
            std::string väg;
            if (visad_väg(fd, väg) != 0 || väg.empty() || väg[0] != '/') return;
            if (poster_.size() >= Största_antal_mappar) poster_.erase(poster_.begin());
            poster_.push_back({st.st_dev, st.st_ino, std::move(väg), {}, false, false});
            p = &poster_.back();
            kända_.store(true);
        }
        p->kapad = true;
        p->ny = true;
        if (std::find(p->namn.begin(), p->namn.end(), namn) == p->namn.end() &&
            p->namn.size() < Största_antal_namn_per_mapp)
            p->namn.emplace_back(namn);
    }

    // The folder was listed to its end.
    void hel(const struct stat& st) {
        if (!kända_.load()) return;
        const std::lock_guard<std::mutex> låst(lås_);
        if (Post* p = hitta(st); p && p->kapad) {
            p->kapad = false;
            p->ny = true;
            p->namn.clear();
        }
    }

    std::vector<Kapad_sökning> ta() {
        std::vector<Post> nya;
        {
            const std::lock_guard<std::mutex> låst(lås_);
            for (Post& p : poster_)
                if (p.ny) {
                    nya.push_back(p);
                    p.ny = false;
                    p.namn.clear();
                }
            std::erase_if(poster_, [](const Post& p) { return !p.kapad; });
            kända_.store(!poster_.empty());
        }
        // The path texts are made here, on the taker's thread, where the
        // drives' folders are set.
        std::vector<Kapad_sökning> ut;
        for (Post& p : nya) {
            Kapad_sökning k{windows_path(p.väg), {}, p.kapad};
            for (const std::string& n : p.namn) k.namn.push_back(cp1252_from_utf8(n));
            ut.push_back(std::move(k));
        }
        return ut;
    }

private:
    struct Post {
        dev_t enhet;
        ino_t nummer;
        std::string väg;                // native
        std::vector<std::string> namn;  // native, in the order looked for
        bool kapad;                     // the last listing was cut short
        bool ny;                        // not yet taken
    };

    Post* hitta(const struct stat& st) {
        for (Post& p : poster_)
            if (p.enhet == st.st_dev && p.nummer == st.st_ino) return &p;
        return nullptr;
    }

    std::mutex lås_;
    std::atomic<bool> kända_{false};  // any folder kept
    std::vector<Post> poster_;
};

Kapningar& kapningar() {
    static Kapningar k;
    return k;
}

// Looks for a name in an open folder, and closes it: in the folder's listing
// of this pass when it has one and has not changed since, else in a listing
// made now (and kept, unless the folder changed just before it).
Sökning sök_och_stäng(int fd, std::string_view native_namn) {
    struct Stängs {
        int fd;
        ~Stängs() { ::close(fd); }
    } stängs{fd};
    Listningar& kvar = listningar();
    struct stat st {};
    const bool känd = ::fstat(fd, &st) == 0;
    if (känd)
        if (std::shared_ptr<const Listning> l = kvar.hämta(st)) {
            Sökning s = l->sök(native_namn);
            if (!s.träff && l->fler) kapningar().kapad(fd, st, native_namn);
            return s;
        }
    auto l = std::make_shared<Listning>();
    struct timespec nu {};
    ::clock_gettime(CLOCK_REALTIME, &nu);
    l->omgång = kvar.omgång();
    if (!läs_namnen(fd, *l)) return {};
    Sökning s = l->sök_genom(native_namn);
    if (känd) {
        if (!l->fler) kapningar().hel(st);
        else if (!s.träff) kapningar().kapad(fd, st, native_namn);
    }
    if (känd && !nyss_ändrad(st.st_mtim, nu)) {
        l->enhet = st.st_dev;
        l->nummer = st.st_ino;
        l->ändrad = st.st_mtim;
        l->status_ändrad = st.st_ctim;
        kvar.spara(std::move(l));
    }
    return s;
}

constexpr int kMappflaggor = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

Sökning sök_i_mapp(const std::string& mapp, std::string_view native_namn) {
    const int fd = ::open(mapp.c_str(), kMappflaggor);
    if (fd < 0) return {};
    return sök_och_stäng(fd, native_namn);
}

// Finds, for a path where nothing lies as given, each component that does not
// exist with this exact case among its folder's entries without regard to case,
// as Windows would; from the first component not found at all, the rest stay
// as given.
class Upplösare {
public:
    Upplösare(const std::string& väg, std::size_t bas) : väg_(väg), ände_(änden(väg, bas)) {}

    std::string efter_miss() const {
        if (ände_.size() == 1) return väg_;
        std::string väg;
        if (nedåt(väg)) return väg;
        return gå(ände_.size() - 1).väg;
    }

private:
    struct Svar {
        std::string väg;
        bool finns;
    };

    std::size_t antal() const { return ände_.size() - 1; }
    std::string exakt(std::size_t k) const { return väg_.substr(0, ände_[k]); }
    // Component k (from 1) as given, in UTF-8.
    std::string_view native_namn(std::size_t k) const {
        const std::size_t a = ände_[k - 1] + (väg_[ände_[k - 1]] == '/' ? 1 : 0);
        return std::string_view(väg_).substr(a, ände_[k] - a);
    }
    // The components from k on as given (k from 1), each after a "/".
    void lägg_resten(std::string& väg, std::size_t k) const {
        for (; k <= antal(); ++k) lägg_under(väg, native_namn(k));
    }

    // The folders on the way are looked for from the root's side: the deepest
    // folder that opens as given is found by halving (the middle folder first;
    // below a folder that opened, relative to it), then listed for the next
    // component, and each folder found in another case below it for the one
    // after. For C:\ombrasko\cafe\x.txt a missing C:\ombrasko is found in
    // two opens where climbing up one folder at a time takes three, a missing
    // cafe in two either way, and a cafe folder without the file in two where
    // climbing takes one. False, leaving the answer to gå(), on anything but a
    // folder that opens or one that is not there.
    bool nedåt(std::string& väg) const {
        const std::size_t m = antal();
        int fd = -1;            // the deepest folder that opened
        std::size_t djup = 0;   // ... its number of components
        bool öppnad = false;
        std::size_t lo = 0, hi = m - 1;  // the folders left to try: lo..hi
        std::string arbete;
        bool ok = true;
        while (lo <= hi) {
            const std::size_t mitt = (lo + hi + 1) / 2;
            int nytt;
            if (öppnad) {
                const std::size_t a = ände_[djup] + (väg_[ände_[djup]] == '/' ? 1 : 0);
                arbete.assign(väg_, a, ände_[mitt] - a);
                nytt = ::openat(fd, arbete.c_str(), kMappflaggor);
            } else {
                arbete.assign(väg_, 0, ände_[mitt]);
                nytt = ::open(arbete.c_str(), kMappflaggor);
            }
            if (nytt >= 0) {
                if (öppnad) ::close(fd);
                fd = nytt;
                djup = mitt;
                öppnad = true;
                lo = mitt + 1;
            } else if (errno == ENOENT || errno == ENOTDIR) {
                if (mitt == 0) break;
                hi = mitt - 1;
            } else {
                ok = false;
                break;
            }
        }
        if (!ok) {
            if (öppnad) ::close(fd);
            return false;
        }
        if (!öppnad) {
            // Not even the root's folder: every component as given.
            väg = väg_;
            return true;
        }
        // The deepest folder as given is listed for the next component: when
        // it cannot be, the climb decides.
        Sökning s = sök_och_stäng(fd, native_namn(djup + 1));
        if (!s.listad) return false;
        väg.reserve(väg_.size() + 16);
        väg.assign(väg_, 0, ände_[djup]);
        for (std::size_t k = djup + 1;; ++k) {
            if (!s.träff) {
                lägg_resten(väg, k);
                return true;
            }
            lägg_under(väg, *s.träff);
            if (k == m) return true;
            if (k == djup + 1 && *s.träff == native_namn(k)) {
                // There as given after all, yet not a folder that opened.
                lägg_resten(väg, k + 1);
                return true;
            }
            const int under = ::open(väg.c_str(), kMappflaggor);
            if (under < 0) {
                lägg_resten(väg, k + 1);
                return true;
            }
            s = sök_och_stäng(under, native_namn(k + 1));
            if (!s.listad) {
                lägg_resten(väg, k + 1);
                return true;
            }
        }
    }

    // The first k components, when nothing lies at exakt(k): the folder just
    // above is listed, and when it cannot be, the one above it, climbing
    // towards the root as far as the folders are missing.
    Svar gå(std::size_t k) const {
        if (k == 0) return {exakt(0), true};
        const std::string_view nn = native_namn(k);
        const std::string förälder = exakt(k - 1);
        const Sökning här = sök_i_mapp(förälder, nn);
        if (här.listad) {
            std::string v = förälder;
            lägg_under(v, här.träff ? std::string_view(*här.träff) : nn);
            return {std::move(v), här.träff.has_value()};
        }
        Svar upp = gå(k - 1);
        if (!upp.finns || upp.väg == förälder) {
            lägg_under(upp.väg, nn);
            return {std::move(upp.väg), false};
        }
        const Sökning där = sök_i_mapp(upp.väg, nn);
        lägg_under(upp.väg, där.träff ? std::string_view(*där.träff) : nn);
        return {std::move(upp.väg), där.träff.has_value()};
    }

    const std::string& väg_;
    std::vector<std::size_t> ände_;
};

}  // namespace

std::optional<fs::path> hemmapp() {
    if (const char* h = hem_variabeln()) return fs::path(h);
    return hem_i_användardatabasen();
}

std::optional<std::string> namn_i_annat_skiftläge(int mapp, std::string_view namn) {
    Sökning s = sök_och_stäng(mapp, namn);
    return s.listad ? s.träff : std::nullopt;
}

void ny_omgång() { listningar().ny_omgång(); }

std::vector<Kapad_sökning> kapade_sökningar() { return kapningar().ta(); }

Mappläsningar mappläsningar() {
    return {antal_listningar.load(std::memory_order_relaxed), antal_lästa_namn.load(std::memory_order_relaxed)};
}

fs::path enhetsmapp(char bokstav) {
    std::string s;
    lägg_enhetsmapp(bokstav, s);
    return fs::path(std::move(s));
}

fs::path nätverksrot() {
    std::string s;
    lägg_nätverksrot(s);
    return fs::path(std::move(s));
}

bool enhet_har_mapp(char bokstav) { return namngiven_enhetsmapp(bokstav) || data_home(); }

bool skapa_standardenhet(char bokstav) {
    if (namngiven_enhetsmapp(bokstav)) return true;
    if (!data_home()) return false;
    std::error_code ec;
    fs::create_directories(standardenhet(bokstav), ec);
    return true;
}

fs::path saknad_enhetsmapp(std::string_view text) {
    if (!på_enhet(text)) return {};
    fs::path mapp = enhetsmapp(text[0]);
    if (slag(mapp.c_str()) != fs::file_type::not_found) return {};
    return mapp;
}

void sätt_enhet(char bokstav, const fs::path& mapp) { roots().drives[to_lower(bokstav)] = mapp; }

void sätt_nätverksrot(const fs::path& mapp) {
    roots().network = mapp;
    roots().network_set = true;
}

void återställ_rötter() { roots() = Roots{}; }

fs::path native_path(std::string_view text) {
    Given g = ge(text);
    if (g.rot == Rot::Native || slag(g.väg.c_str()) != fs::file_type::not_found) return fs::path(std::move(g.väg));
    return Upplösare(g.väg, g.bas).efter_miss();
}

Upplöst upplös(std::string_view text) {
    Given g = ge(text);
    if (g.rot == Rot::Native) {
        const fs::file_type t = slag(g.väg.c_str());
        return {std::move(g.väg), t};
    }
    if (const fs::file_type t = slag(g.väg.c_str()); t != fs::file_type::not_found) return {std::move(g.väg), t};
    std::string q = Upplösare(g.väg, g.bas).efter_miss();
    // Only a path found under another case needs a look of its own.
    const fs::file_type t = q == g.väg ? fs::file_type::not_found : slag(q.c_str());
    return {std::move(q), t};
}

Native_väg::Native_väg(std::string_view text) {
    Given g = ge(text);
    väg_ = std::move(g.väg);
    bas_ = g.bas;
    som_den_står_ = g.rot == Rot::Native;
}

std::string windows_sökväg(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '/') c = '\\';
    if (!s.empty() && s[0] == '\\' && (s.size() < 2 || s[1] != '\\')) s.insert(0, "C:");
    return s;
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

bool stannar_i_mappen(std::string_view namn) {
    if (namn.empty() || namn.front() == '\\' || namn.front() == '/') return false;
    std::size_t början = 0;
    for (std::size_t i = 0; i <= namn.size(); ++i) {
        const bool slut = i == namn.size();
        if (!slut) {
            const auto b = static_cast<unsigned char>(namn[i]);
            if (namn[i] == ':' || b < 0x20) return false;
            if (namn[i] != '\\' && namn[i] != '/') continue;
        }
        if (namn.substr(början, i - början) == "..") return false;
        början = i + 1;
    }
    return true;
}

}  // namespace platform
