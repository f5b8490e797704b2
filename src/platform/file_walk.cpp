#include "platform/file_walk.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

bool Fd::stäng() {
    if (fd_ < 0) return true;
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
}

bool delad(const struct stat& mapp) {
    const uid_t jag = ::geteuid();
    if (mapp.st_uid != jag && mapp.st_uid != 0) return true;
    return (mapp.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

namespace {

constexpr int Mappflaggor = O_PATH | O_DIRECTORY | O_CLOEXEC;
// The system's own bound on the links of one path.
constexpr int Största_antal_länkar = 40;
// How often an open is tried again when what stands at the name changed
// between the walk and the open (a rename by another account).
constexpr int Försök = 4;

// The walk's answer for a name it must look at again: a link followed, or
// something that changed under it.
constexpr int Igen = Ändrad_plats;

class Vandring {
public:
    explicit Vandring(bool följ_sista) : följ_sista_(följ_sista) {}

    // Walks the path; names that begin at or after byte `vikbar_från` and are
    // not there as given are looked for in another case.
    int gå(const std::string& väg, std::size_t vikbar_från, Plats& ut) {
        mapp_ = Fd(::open(!väg.empty() && väg[0] == '/' ? "/" : ".", Mappflaggor));
        if (!mapp_.öppen()) return errno == EACCES ? Fel_behörighet : Fel_åtkomst;
        lägg_först(väg, vikbar_från);
        while (!kvar_.empty()) {
            Namn n = std::move(kvar_.back());
            kvar_.pop_back();
            const std::string& namn = n.namn;
            const bool sista = kvar_.empty();
            if (namn.empty() || namn == "." || namn == "..") {
                if (namn == ".." && !byt_mapp(::openat(mapp_.get(), "..", Mappflaggor))) return Fel_åtkomst;
                if (sista) return mappen_själv(ut);
                continue;
            }
            int e = sista ? sista_namnet(namn, ut) : mapp_på_vägen(namn);
            // Not there as given: the name in another case, when the folder has one.
            const bool saknas = sista ? e == 0 && !ut.finns : e == Fel_sökväg_saknas;
            if (saknas && n.vikbar) {
                if (sista) byt_mapp(ut.mapp.släpp());  // the walk goes on in the folder
                if (std::optional<std::string> annat = i_annat_skiftläge(namn)) {
                    kvar_.push_back({std::move(*annat), false});
                    continue;
                }
            }
            if (saknas && n.vikbar && sista) return sista_namnet(namn, ut);
            if (e == Igen) continue;
            if (e != 0 || sista) return e;
        }
        return mappen_själv(ut);
    }

private:
    struct Namn {
        std::string namn;
        bool vikbar;  // may be found in another case
    };

    // Puts a path's names before those left to walk.
    void lägg_först(const std::string& väg, std::size_t vikbar_från = std::string::npos) {
        std::vector<Namn> namn;
        std::size_t start = 0;
        while (start <= väg.size()) {
            std::size_t slut = väg.find('/', start);
            if (slut == std::string::npos) slut = väg.size();
            if (slut > start) namn.push_back({väg.substr(start, slut - start), start >= vikbar_från});
            start = slut + 1;
        }
        // A path that ends in "/" names a folder: kept as a last "." .
        if (!väg.empty() && väg.back() == '/' && !namn.empty()) namn.push_back({".", false});
        for (std::size_t i = namn.size(); i-- > 0;) kvar_.push_back(std::move(namn[i]));
    }

    // The entry of the present folder that is `namn` in another case.
    std::optional<std::string> i_annat_skiftläge(const std::string& namn) {
        const int fd = ::openat(mapp_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        std::optional<std::string> träff = namn_i_annat_skiftläge(fd, namn);
        if (träff && *träff == namn) return std::nullopt;
        return träff;
    }

    bool byt_mapp(int fd) {
        if (fd < 0) return false;
        mapp_ = Fd(fd);
        mappens_status_.reset();
        return true;
    }

    const struct stat* mappens_status() {
        if (!mappens_status_) {
            struct stat st {};
            if (::fstat(mapp_.get(), &st) != 0) return nullptr;
            mappens_status_ = st;
        }
        return &*mappens_status_;
    }

    // The path ends at a folder: no file to read or write.
    int mappen_själv(Plats& ut) {
        const struct stat* st = mappens_status();
        if (!st) return Fel_åtkomst;
        ut.st = *st;
        ut.finns = true;
        ut.namn = ".";
        ut.delad_mapp = false;
        ut.mapp = std::move(mapp_);
        return 0;
    }

    // A folder on the way: opened from the one before, never through a link
    // that is not judged first.
    int mapp_på_vägen(const std::string& namn) {
        if (byt_mapp(::openat(mapp_.get(), namn.c_str(), Mappflaggor | O_NOFOLLOW))) return 0;
        const int fel = errno;
        if (fel == ENOENT) return Fel_sökväg_saknas;
        if (fel == EACCES || fel == EPERM) return Fel_behörighet;
        if (fel != ENOTDIR && fel != ELOOP) return Fel_åtkomst;
        struct stat st {};
        Fd vid_namnet = öppna_namnet(namn, st);
        if (!vid_namnet.öppen()) return errno == ENOENT ? Fel_sökväg_saknas : Fel_åtkomst;
        if (S_ISLNK(st.st_mode)) return följ(vid_namnet, st);
        // A folder again (swapped back meanwhile): tried once more, as a link would be.
        if (S_ISDIR(st.st_mode) && ++länkar_ <= Största_antal_länkar) {
            kvar_.push_back({namn, false});
            return Igen;
        }
        return Fel_sökväg_saknas;  // a file where a folder should be
    }

    int sista_namnet(const std::string& namn, Plats& ut) {
        struct stat st {};
        if (::fstatat(mapp_.get(), namn.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int fel = errno;
            if (fel == EACCES || fel == EPERM) return Fel_behörighet;
            if (fel != ENOENT) return Fel_åtkomst;
            ut.finns = false;
            ut.st = {};
        } else if (S_ISLNK(st.st_mode) && följ_sista_) {
            // The link is judged and read on what was opened, not by its name
            // again: a name another account may swap between the two.
            Fd länk = öppna_namnet(namn, st);
            if (!länk.öppen()) return errno == ENOENT ? Igen_efter_byte(namn) : Fel_åtkomst;
            if (!S_ISLNK(st.st_mode)) return Igen_efter_byte(namn);  // swapped meanwhile
            return följ(länk, st);
        } else {
            ut.finns = true;
            ut.st = st;
        }
        const struct stat* m = mappens_status();
        if (!m) return Fel_åtkomst;
        ut.delad_mapp = delad(*m);
        ut.namn = namn;
        ut.mapp = std::move(mapp_);
        return 0;
    }

    // What stands at a name in the present folder, opened as itself (a link
    // not followed, nothing waited on), and its status from that opening.
    Fd öppna_namnet(const std::string& namn, struct stat& st) {
        Fd fd(::openat(mapp_.get(), namn.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (fd.öppen() && ::fstat(fd.get(), &st) != 0) {
            const int fel = errno;
            fd.stäng();
            errno = fel;
        }
        return fd;
    }

    // A link in the present folder, open at `fd` with its status `länk` from
    // that descriptor: followed when this user or root owns it, or when no
    // other account may write the folder; its target's names are walked next,
    // from the root for an absolute one. The owner judged and the target read
    // are the same link's: both come from the descriptor.
    int följ(const Fd& fd, const struct stat& länk) {
        if (++länkar_ > Största_antal_länkar) return Fel_åtkomst;
        const uid_t ägare = länk.st_uid;
        if (ägare != ::geteuid() && ägare != 0) {
            const struct stat* m = mappens_status();
            if (!m || delad(*m)) return Fel_behörighet;
        }
        std::string mål(länk.st_size > 0 ? static_cast<std::size_t>(länk.st_size) + 1 : 256, '\0');
        for (;;) {
            const ssize_t n = ::readlinkat(fd.get(), "", mål.data(), mål.size());
            if (n < 0) return Fel_åtkomst;
            if (static_cast<std::size_t>(n) < mål.size()) {
                mål.resize(static_cast<std::size_t>(n));
                break;
            }
            mål.resize(mål.size() * 2);
        }
        if (mål.empty()) return Fel_fil_saknas;
        if (mål[0] == '/' && !byt_mapp(::open("/", Mappflaggor))) return Fel_åtkomst;
        // The link's target stands in for its name.
        lägg_först(mål);
        return Igen;
    }

    // What stood at the name changed between its look and its opening: the
    // name is looked at again, as often as links may be followed on one path
    // (a name swapped on and on answers as links in a ring).
    int Igen_efter_byte(const std::string& namn) {
        if (++länkar_ > Största_antal_länkar) return Fel_åtkomst;
        kvar_.push_back({namn, false});
        return Igen;
    }

    bool följ_sista_;
    Fd mapp_;
    std::optional<struct stat> mappens_status_;
    std::vector<Namn> kvar_;  // the names left, the next one last
    int länkar_ = 0;
};

}  // namespace

namespace {

// Every walk to a path since the start (see file_calls.h).
std::atomic<std::uint64_t> antal_vandringar_{0};

}  // namespace

std::uint64_t antal_vandringar() { return antal_vandringar_.load(std::memory_order_relaxed); }

int hitta(std::string_view sökväg, Plats& plats, bool följ_sista) {
    antal_vandringar_.fetch_add(1, std::memory_order_relaxed);
    const Native_väg väg(sökväg);
    return Vandring(följ_sista).gå(väg.som_given(), väg.fast_del(), plats);
}

// The path the system shows for an open descriptor (/proc/self/fd/N): where
// its name stands now, with " (deleted)" after it once that name has been
// taken away. 0, or the errno of the look (ENOENT where /proc is not there).
int visad_väg(int fd, std::string& väg) {
    const std::string länk = "/proc/self/fd/" + std::to_string(fd);
    char buffert[4096];
    const ssize_t n = ::readlink(länk.c_str(), buffert, sizeof buffert);
    if (n < 0) return errno;
    if (n == 0 || static_cast<std::size_t>(n) >= sizeof buffert) return ENAMETOOLONG;
    väg.assign(buffert, static_cast<std::size_t>(n));
    return 0;
}

namespace {

// Waits for every removal or rename of a name in the folder that has begun:
// the system holds the folder's lock from before such a call counts the name
// gone from its file until after it has taken the name from the folder. A
// listing of the folder takes that lock too, for reading, before it reads an
// entry. The listing here, on a descriptor of its own, has room for less than
// one entry: the system takes the lock, finds the first entry too large for
// the room and says so (EINVAL), reading no further. A few bytes of room
// rather than none: a call that asks for nothing is one a system may answer
// without looking at the folder at all, as a read of nothing is answered,
// while the room for the first entry can be judged only on the entry. An
// answer with entries (a system that fits one in that room) came through the
// lock as well. False when the listing fails otherwise.
bool vänta_ut_mappens_ändringar(int läsbar) {
    alignas(8) char rum[8];
    return ::syscall(SYS_getdents64, läsbar, rum, sizeof rum) >= 0 || errno == EINVAL;
}

// How long the caller waits for that wait at the most.
constexpr int Barriärens_gräns_ms = 50;
std::atomic<int> barriärens_gräns_ms{Barriärens_gräns_ms};

std::mutex& barriärlås() {
    static std::mutex m;
    return m;
}

Mappbarriär& barriären() {
    static Mappbarriär b;
    return b;
}

// The folder's lock can be held for long by another account (one that lists a
// large folder on and on while it makes and removes a name there), and the
// wait for it is no step the program may hang on. So it is waited out on a
// thread of its own, while the caller waits for the answer no longer than the
// bound; a wait not through by then goes on by itself, and no other is begun
// until it is through: the caller's file is not judged meanwhile.
class Barriärtråd {
public:
    enum class Svar { Genom, Misslyckad, Ej_i_tid };

    Svar vänta_ut(Fd läsbar) {
        std::unique_lock<std::mutex> låst(m_);
        if (upptagen_) return Svar::Ej_i_tid;  // one still under way, given up by its caller
        if (!igång_) {
            try {
                std::thread([this] { slinga(); }).detach();
            } catch (const std::system_error&) {
                return Svar::Ej_i_tid;  // no thread to wait on: not judged
            }
            igång_ = true;
        }
        uppdrag_ = std::move(läsbar);
        upptagen_ = true;
        const std::uint64_t nr = ++lämnade_;
        arbete_.notify_one();
        const auto gräns = std::chrono::milliseconds(barriärens_gräns_ms.load());
        if (!klart_.wait_for(låst, gräns, [&] { return klara_ >= nr; })) return Svar::Ej_i_tid;
        return svar_ ? Svar::Genom : Svar::Misslyckad;
    }

    bool upptagen() {
        const std::lock_guard<std::mutex> låst(m_);
        return upptagen_;
    }

    // The one in force: after a fork the child has no thread, and begins anew.
    static Barriärtråd& den() {
        static const bool registrerad = [] {
            ::pthread_atfork(nullptr, nullptr, [] { instans().store(new Barriärtråd); });
            return true;
        }();
        (void)registrerad;
        return *instans().load();
    }

private:
    // Never destroyed: its thread may outlive every caller, to the end of the process.
    static std::atomic<Barriärtråd*>& instans() {
        static std::atomic<Barriärtråd*> p{new Barriärtråd};
        return p;
    }

    void slinga() {
        std::unique_lock<std::mutex> låst(m_);
        for (;;) {
            arbete_.wait(låst, [&] { return uppdrag_.öppen(); });
            Fd fd = std::move(uppdrag_);
            låst.unlock();
            Mappbarriär b;
            {
                const std::lock_guard<std::mutex> l(barriärlås());
                b = barriären();
            }
            const bool genom = b ? b(fd.get()) : vänta_ut_mappens_ändringar(fd.get());
            fd.stäng();
            låst.lock();
            svar_ = genom;
            ++klara_;
            upptagen_ = false;
            klart_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable arbete_, klart_;
    Fd uppdrag_;
    bool igång_ = false, upptagen_ = false, svar_ = false;
    std::uint64_t lämnade_ = 0, klara_ = 0;
};

// Whether the file opened at `fd` from the folder `mapp` by the name `namn`,
// which counted one name when looked at after its opening, was this name's own
// file: not another name of a file whose only other name stands elsewhere
// (a file of this user's that another account gave a second name here, in a
// folder it may write, where the system does not forbid it).
//
// Where the system's protection of hard links is on, no account may give a
// file a second name unless it may read and write it already: nothing to
// look for, and nothing is waited on.
//
// Otherwise: the system counts a name gone from its file a moment before it
// takes the name from the folder, both under the folder's lock: a file opened
// by a second name that was being taken away counts one name in that moment,
// and its name still stands. So, after the count: every removal or rename in
// the folder that has begun is waited out (the folder's lock taken and let go,
// within the bound above: Ej_bedömt when not through by then), and then the
// name the file was opened by must stand where it was opened, as the system
// shows it for the descriptor: the folder's path and the name, not a name taken
// away (" (deleted)", for good, whatever is made there later) nor one renamed
// elsewhere. A name taken away while the file counted one name has shown
// itself gone by then; a name still standing there after the wait was
// standing when the file counted one name, so that name was its only one.
//
// Ende where the system shows no paths of descriptors (no /proc): the look
// cannot be made there, and the file is taken as before.
enum class Namnsvar { Ende, Annat, Ej_bedömt };

Namnsvar ende_namnet(int fd, int mapp, const std::string& namn) {
    if (!hårdlänksskydd_av()) return Namnsvar::Ende;
    std::string mappens;
    const int e = visad_väg(mapp, mappens);
    if (e == ENOENT) return Namnsvar::Ende;
    if (e != 0) return Namnsvar::Annat;
    Fd läsbar(::openat(mapp, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!läsbar.öppen()) return Namnsvar::Annat;
    switch (Barriärtråd::den().vänta_ut(std::move(läsbar))) {
        case Barriärtråd::Svar::Genom: break;
        case Barriärtråd::Svar::Misslyckad: return Namnsvar::Annat;
        case Barriärtråd::Svar::Ej_i_tid: return Namnsvar::Ej_bedömt;
    }
    std::string filens;
    if (visad_väg(fd, filens) != 0) return Namnsvar::Annat;
    constexpr std::string_view borta = " (deleted)";
    if (filens.size() >= borta.size() && filens.compare(filens.size() - borta.size(), borta.size(), borta) == 0)
        return Namnsvar::Annat;
    if (mappens.empty() || mappens.back() != '/') mappens += '/';
    return filens == mappens + namn ? Namnsvar::Ende : Namnsvar::Annat;
}

}  // namespace

Mappbarriär sätt_mappbarriär(Mappbarriär barriär) {
    const std::lock_guard<std::mutex> låst(barriärlås());
    return std::exchange(barriären(), std::move(barriär));
}

int sätt_barriärens_gräns_ms(int ms) { return barriärens_gräns_ms.exchange(ms > 0 ? ms : Barriärens_gräns_ms); }

bool mappbarriär_pågår() { return Barriärtråd::den().upptagen(); }

int får_användas(const Plats& plats) {
    return plats.delad_mapp && S_ISREG(plats.st.st_mode) && plats.st.st_nlink > 1 ? Fel_behörighet : 0;
}

int öppna_på_plats(Plats& plats, Öppningssätt sätt, Fd& fd, bool& skapad) {
    constexpr int flaggor = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    skapad = false;
    if (!plats.finns) {
        if (!sätt.skapa) return Fel_fil_saknas;
        fd = Fd(::openat(plats.mapp.get(), plats.namn.c_str(), sätt.åtkomst | O_CREAT | O_EXCL | flaggor, 0666));
        if (!fd.öppen()) {
            const int fel = errno;
            if (fel == EEXIST) return Igen;  // made meanwhile
            if (fel == EACCES || fel == EPERM || fel == EROFS) return Fel_behörighet;
            if (fel == ENOENT) return Fel_sökväg_saknas;  // the folder went away
            return Fel_åtkomst;
        }
        skapad = true;
        if (::fstat(fd.get(), &plats.st) != 0) plats.st = {};
        plats.finns = true;
        return 0;
    }
    if (!S_ISREG(plats.st.st_mode)) return Fel_åtkomst;
    if (int e = får_användas(plats)) return e;
    fd = Fd(::openat(plats.mapp.get(), plats.namn.c_str(), sätt.åtkomst | flaggor));
    if (!fd.öppen()) {
        const int fel = errno;
        if (fel == ELOOP || fel == ENOENT) return Igen;  // swapped for a link, or gone
        if (fel == EACCES || fel == EPERM || fel == EROFS) return Fel_behörighet;
        return Fel_åtkomst;  // a lease (EWOULDBLOCK), a pipe without a reader (ENXIO), ...
    }
    struct stat nu {};
    if (::fstat(fd.get(), &nu) != 0 || !S_ISREG(nu.st_mode) || nu.st_dev != plats.st.st_dev ||
        nu.st_ino != plats.st.st_ino) {
        fd.stäng();
        return Igen;
    }
    plats.st = nu;
    if (int e = får_användas(plats)) {
        fd.stäng();
        return e;
    }
    if (plats.delad_mapp) switch (ende_namnet(fd.get(), plats.mapp.get(), plats.namn)) {
            case Namnsvar::Ende: break;
            case Namnsvar::Annat: fd.stäng(); return Igen;
            // Not judged in time: no file to open now; the next pass tries again.
            case Namnsvar::Ej_bedömt: fd.stäng(); return Fel_åtkomst;
        }
    return 0;
}

int öppna_fil(std::string_view sökväg, Öppningssätt sätt, Öppen_fil& fil) {
    for (int försök = 0; försök < Försök; ++försök) {
        Plats plats;
        if (int e = hitta(sökväg, plats)) return e;
        Fd fd;
        bool skapad = false;
        const int e = öppna_på_plats(plats, sätt, fd, skapad);
        if (e == Igen) continue;
        if (e != 0) {
            fil.plats = std::move(plats);  // what stands there, for the caller to tell
            return e;
        }
        fil.fd = std::move(fd);
        fil.plats = std::move(plats);
        fil.skapad = skapad;
        return 0;
    }
    // What stands at the name keeps changing: no file to open now.
    return Fel_åtkomst;
}

}  // namespace platform
