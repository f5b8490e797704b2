#include "platform/single_copy.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr char Mappnamn[] = "ombrasko-show";
constexpr int Mappflaggor = O_PATH | O_DIRECTORY | O_CLOEXEC;
// How often a show folder is opened again when what stands at its name
// changed between the walk and the opening.
constexpr int Försök = 4;

int fel_av(int errno_värde) {
    if (errno_värde == EACCES || errno_värde == EPERM) return Fel_behörighet;
    if (errno_värde == ENOENT) return Fel_sökväg_saknas;
    return Fel_åtkomst;
}

struct Privat_mapp {
    Fd fd;         // the folder, held open
    fs::path väg;  // ... and its path, for a report
    int fel = 0;   // not usable: why
};

Hemuppslag& hemuppslag() {
    static Hemuppslag f;
    return f;
}

// The home the user database names for the user the process runs as: never
// HOME, which su, sudo, cron and the like set as they please.
std::optional<fs::path> användardatabasens_hem() {
    if (const Hemuppslag& f = hemuppslag()) return f();
    long storlek = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffert(storlek > 0 ? static_cast<std::size_t>(storlek) : 16384);
    struct passwd post {};
    struct passwd* svar = nullptr;
    int r = 0;
    while ((r = ::getpwuid_r(::getuid(), &post, buffert.data(), buffert.size(), &svar)) == ERANGE &&
           buffert.size() < (1u << 20))
        buffert.resize(buffert.size() * 2);
    if (r != 0 || !svar || !post.pw_dir || post.pw_dir[0] != '/') return std::nullopt;
    return fs::path(post.pw_dir);
}

// A folder of this user's in the folder `över` (one no other account may
// write), never through a link at its name: made (0700) when missing, and used only when it is this user's
// folder and neither its group nor others may write it. `privat`: made 0700
// when it grants its group or others anything at all. 0, or the error number.
int egen_mapp(const Fd& över, const char* namn, bool privat, Fd& ut) {
    if (::mkdirat(över.get(), namn, 0700) != 0 && errno != EEXIST) return fel_av(errno);
    Fd fd(::openat(över.get(), namn, Mappflaggor | O_NOFOLLOW));
    if (!fd.öppen()) return errno == ELOOP || errno == ENOTDIR ? Fel_behörighet : fel_av(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Fel_åtkomst;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Fel_behörighet;
    if (privat && (st.st_mode & 077) != 0) {
        // The folder held open is the one changed: through its own descriptor.
        const std::string själv = "/proc/self/fd/" + std::to_string(fd.get());
        if (::chmod(själv.c_str(), 0700) != 0) return Fel_behörighet;
    }
    ut = std::move(fd);
    return 0;
}

// The lock files' folder, walked to from the home: each step judged, nothing
// made where another account could have put or could move what stands there.
Privat_mapp privat_mapp() {
    const std::optional<fs::path> mapp = kopielåsets_mapp();
    if (!mapp) return {Fd(), fs::path("~") / ".cache" / Mappnamn, Fel_sökväg_saknas};
    Privat_mapp m{Fd(), *mapp, 0};
    const fs::path hem = mapp->parent_path().parent_path();
    // The home is where the user database puts it, links on the way and all:
    // the administrator's matter. It must be this user's (or root's), and no
    // other account may write it.
    const Fd hemfd(::open(hem.c_str(), Mappflaggor));
    struct stat st {};
    if (!hemfd.öppen()) {
        m.fel = fel_av(errno);
        return m;
    }
    if (::fstat(hemfd.get(), &st) != 0) {
        m.fel = Fel_åtkomst;
        return m;
    }
    if (delad(st)) {
        m.fel = Fel_behörighet;
        return m;
    }
    Fd cache;
    if ((m.fel = egen_mapp(hemfd, ".cache", false, cache)) != 0) return m;
    m.fel = egen_mapp(cache, Mappnamn, true, m.fd);
    return m;
}

// The path the system gives an open folder: its canonical path, every link
// resolved and every name as it stands on disk.
int systemets_väg(int fd, std::string& väg) {
    std::string mål;
    if (visad_väg(fd, mål) != 0 || mål.empty() || mål[0] != '/') return Fel_åtkomst;
    väg = std::move(mål);
    return 0;
}

// The canonical native path of the show folder: walked to as every file of
// the program is (file_walk.h: names in another case, links judged), opened,
// and named by the system from what was opened.
int kanonisk_mapp(std::string_view show_mapp, std::string& väg) {
    for (int försök = 0; försök < Försök; ++försök) {
        Plats plats;
        if (int e = hitta(show_mapp, plats)) return e;
        if (!plats.finns || !S_ISDIR(plats.st.st_mode)) return Fel_sökväg_saknas;
        Fd mapp = plats.namn == "."
                      ? std::move(plats.mapp)
                      : Fd(::openat(plats.mapp.get(), plats.namn.c_str(), Mappflaggor | O_NOFOLLOW));
        if (!mapp.öppen()) {
            if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) continue;  // changed meanwhile
            return fel_av(errno);
        }
        struct stat st {};
        if (::fstat(mapp.get(), &st) != 0) return Fel_åtkomst;
        if (st.st_dev != plats.st.st_dev || st.st_ino != plats.st.st_ino) continue;  // another folder now
        if (st.st_nlink == 0) return Fel_sökväg_saknas;                              // removed
        return systemets_väg(mapp.get(), väg);
    }
    return Fel_åtkomst;
}

}  // namespace

std::optional<fs::path> kopielåsets_mapp() {
    const std::optional<fs::path> hem = användardatabasens_hem();
    if (!hem || hem->empty() || !hem->is_absolute()) return std::nullopt;
    return *hem / ".cache" / Mappnamn;
}

Hemuppslag sätt_hemuppslag(Hemuppslag uppslag) { return std::exchange(hemuppslag(), std::move(uppslag)); }

std::uint64_t fnv1a_64(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string kopielåsets_namn(std::string_view kanonisk_väg) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a_64(kanonisk_väg)));
    return std::string(Mappnamn) + "-" + hex + ".lock";
}

void Kopielås::släpp() {
    // Closing the only descriptor of the file's opening lets the lock go.
    fd_.stäng();
    namn_.clear();
    enhet_ = 0;
    inod_ = 0;
}

Kopielåssvar Kopielås::ta(std::string_view show_mapp) {
    std::string kanonisk;
    if (const int e = kanonisk_mapp(show_mapp, kanonisk)) {
        släpp();
        return {Kopielåsläge::Ej_taget, e, native_path(show_mapp)};
    }
    const std::string namn = kopielåsets_namn(kanonisk);
    Privat_mapp mapp = privat_mapp();
    if (!mapp.fd.öppen()) {
        släpp();
        return {Kopielåsläge::Ej_taget, mapp.fel, mapp.väg};
    }
    const fs::path fil = mapp.väg / namn;

    // The same show folder: the lock held stays, as long as its file still
    // stands at its name. A file taken away meanwhile locks no one out, so
    // the lock is taken again on the file now there.
    if (fd_.öppen() && namn == namn_) {
        struct stat st {};
        if (::fstatat(mapp.fd.get(), namn.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == enhet_ &&
            st.st_ino == inod_)
            return {Kopielåsläge::Hållet, 0, fil};
    }

    Fd fd(::openat(mapp.fd.get(), namn.c_str(),
                   O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (!fd.öppen()) {
        const int fel = fel_av(errno);
        släpp();
        return {Kopielåsläge::Ej_taget, fel == Fel_sökväg_saknas ? Fel_åtkomst : fel, fil};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        släpp();
        return {Kopielåsläge::Ej_taget, Fel_åtkomst, fil};
    }
    int r = 0;
    do r = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int fel = errno;
        släpp();
        if (fel == EWOULDBLOCK) return {Kopielåsläge::Annan_kopia, 0, fil};
        return {Kopielåsläge::Ej_taget, Fel_åtkomst, fil};  // no locks on this file system
    }
    ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    fd_ = std::move(fd);  // the lock held before, if any, goes with its descriptor
    namn_ = namn;
    enhet_ = st.st_dev;
    inod_ = st.st_ino;
    return {Kopielåsläge::Hållet, 0, fil};
}

namespace {
Kopielås& processens_lås() {
    static Kopielås lås;
    return lås;
}
}  // namespace

Kopielåssvar ta_kopielåset(std::string_view show_mapp) { return processens_lås().ta(show_mapp); }

void släpp_kopielåset() { processens_lås().släpp(); }

std::string kopielåsets_fel(const Kopielåssvar& svar) {
    return felbeskrivning(svar.fel) + " (" + cp1252_from_utf8(svar.var.string()) +
           "): no lock refuses a second copy of the program on this show folder; the heartbeat check alone "
           "does";
}

}  // namespace platform
