#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <iterator>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

Felinjektion& injektion() {
    static Felinjektion f;
    return f;
}

Injicerat fråga_injektion(Filoperation op, std::string_view sökväg) {
    const Felinjektion& f = injektion();
    return f ? f(op, sökväg) : Injicerat{};
}

// The call that sets a new file's permission bits; a test may give another.
Bitanrop& bitanrop() {
    static Bitanrop f = ::fchmod;
    return f;
}

// The injected failure of an operation that fails only before touching anything.
int injicerat(Filoperation op, std::string_view sökväg) { return fråga_injektion(op, sökväg).fel; }

// The error number for a file that could not be opened.
int open_error(const fs::path& p, int saved_errno) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) return Fel_åtkomst;
    if (saved_errno == EACCES || saved_errno == EPERM || saved_errno == EROFS) return Fel_behörighet;
    const fs::path parent = p.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return Fel_sökväg_saknas;
    if (saved_errno == ENOENT) return Fel_fil_saknas;
    return Fel_åtkomst;
}

// Writes the whole text to an open file; false when the system takes no more.
bool skriv_hela(int fd, std::string_view text) {
    for (std::size_t skrivet = 0; skrivet < text.size();) {
        const ssize_t n = ::write(fd, text.data() + skrivet, text.size() - skrivet);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        skrivet += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a plain file for writing (`flaggor`: the access and how to open it),
// without waiting and without taking a terminal: a pipe or a device at the
// path, or at the end of its links, is not a file to write, and must not hold
// the program until something reads it (75). The descriptor, or -1 with the
// error number in `fel`.
int öppna_för_skrivning(const fs::path& p, int flaggor, int& fel) {
    const int fd = ::open(p.c_str(), flaggor | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int e = errno;
        fel = e == ENOENT ? Fel_sökväg_saknas : open_error(p, e);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fel = Fel_åtkomst;
        return -1;
    }
    return fd;
}

int write_file(std::string_view sökväg, std::string_view data) {
    if (int e = injicerat(Filoperation::Skriv, sökväg)) return e;
    const Upplöst u = upplös(sökväg);
    const fs::path& p = u.väg;
    // Only a plain file is written: a folder, a pipe or a device is not one.
    if (u.typ != fs::file_type::not_found && u.typ != fs::file_type::regular) return Fel_åtkomst;
    int fel = 0;
    const int fd = öppna_för_skrivning(p, O_WRONLY | O_CREAT | O_TRUNC, fel);
    if (fd < 0) return fel;
    const bool skrivet = skriv_hela(fd, data);
    const bool stängd = ::close(fd) == 0;
    return skrivet && stängd ? 0 : Fel_enhet;
}

std::vector<std::string> list(std::string_view sökväg, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(native_path(sökväg), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2) == folders)
            names.push_back(cp1252_from_utf8(it->path().filename().string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the new file open at `fd` the rights of the file it is to replace:
// its owner and group as far as this user may give them (an account cannot
// give a file away, but may give it a group it belongs to), then its
// permission bits, which the process's mask does not touch here. 0, or the
// error number when the rights could not be given. A file system whose mount
// fixes the bits (a FAT through a driver, a share mounted with fixed modes)
// refuses to set them: that is no failure, the file keeps the bits the mount
// gives it. The injection is asked with the temporary file's path text.
int ge_rättigheter(int fd, std::string_view tillfällig, const struct stat& gammal) {
    int e = injicerat(Filoperation::Rättigheter, tillfällig);
    if (e == 0) {
        if (::fchown(fd, gammal.st_uid, gammal.st_gid) != 0) {
            const int grupp = ::fchown(fd, static_cast<uid_t>(-1), gammal.st_gid);
            (void)grupp;  // not one of this user's groups: the file keeps its own
        }
        if (bitanrop()(fd, gammal.st_mode & 07777) != 0) {
            const int fel = errno;
            const bool vägrad = fel == EPERM || fel == EACCES || fel == ENOSYS || fel == EOPNOTSUPP;
            // A new file that has the old one's bits already is as good.
            struct stat ny {};
            const bool samma = ::fstat(fd, &ny) == 0 && (ny.st_mode & 07777) == (gammal.st_mode & 07777);
            e = vägrad || samma ? Fel_behörighet : Fel_enhet;
        }
    }
    return e == Fel_behörighet ? 0 : e;
}

// Whether the system would follow the symbolic link at `länk` (whose own
// status is `st`): in a folder that has the sticky bit and is writable for
// others, only a link owned by this user or by the folder's owner, so that
// another account cannot turn a write in a shared folder onto this user's file.
bool får_följas(const fs::path& länk, const struct stat& st) {
    const fs::path mapp = länk.has_parent_path() ? länk.parent_path() : fs::path(".");
    struct stat m {};
    if (::stat(mapp.c_str(), &m) != 0) return false;
    const bool delad = (m.st_mode & S_ISVTX) != 0 && (m.st_mode & S_IWOTH) != 0;
    return !delad || st.st_uid == ::geteuid() || st.st_uid == m.st_uid;
}

// The file a path names: a symbolic link followed, through any further links,
// to the file it points to, which need not exist. Each link of the chain is
// followed only where the system would follow it, judged in its own folder.
// 0 with `p` the file; 70 for a link the system would not follow; 75 for links
// that point round in a ring.
int länkens_mål(fs::path& p) {
    for (int varv = 0; varv < 40; ++varv) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (!får_följas(p, st)) return Fel_behörighet;
        std::error_code ec;
        const fs::path mål = fs::read_symlink(p, ec);
        if (ec) return 0;
        p = mål.is_absolute() ? mål : p.parent_path() / mål;
    }
    return Fel_åtkomst;
}

// What the replace by rename answers when this folder lets no new file be
// made, or the file not be renamed over (a folder without the right to
// write, a shared folder with the sticky bit holding another account's file).
constexpr int Skriv_på_plats = -1;

bool vägrat(int fel) { return fel == EACCES || fel == EPERM; }

// The replace by rename: the text goes into a new temporary file beside the
// file, made with no rights for anyone but this user until it has the old
// file's rights, flushed to the disk and renamed over the file. 0, an error
// number (the temporary file removed, the file as it was), or Skriv_på_plats.
int ersätt_genom_namnbyte(std::string_view sökväg, const fs::path& mål, std::string_view innehåll,
                          const struct stat* gammal) {
    const std::string tillfällig = tillfälligt_namn(sökväg);
    const fs::path tmp = mål.native() + ".ny";
    const Injicerat inj = fråga_injektion(Filoperation::Skriv, tillfällig);
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel == Fel_behörighet ? Skriv_på_plats : inj.fel;
    // One left by an earlier run that stopped half-way goes first.
    const int borttagen = ::unlink(tmp.c_str()) == 0 ? 0 : errno;
    const mode_t rättigheter = gammal ? 0600 : 0666;  // a new file: the usual rights
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rättigheter);
    if (fd < 0) {
        const int fel = errno;
        if (vägrat(fel) || (fel == EEXIST && vägrat(borttagen))) return Skriv_på_plats;
        if (fel == ENOENT) return Fel_sökväg_saknas;
        return fel == EEXIST ? Fel_åtkomst : open_error(tmp, fel);
    }
    auto misslyckat = [&](int fel) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fel;
    };
    const bool halvvägs = inj.fel != 0;
    if (!skriv_hela(fd, halvvägs ? innehåll.substr(0, innehåll.size() / 2) : innehåll)) return misslyckat(Fel_enhet);
    if (halvvägs) return misslyckat(inj.fel);
    // The file keeps its rights; a new one has the usual ones already.
    if (int e = gammal ? ge_rättigheter(fd, tillfällig, *gammal) : 0) return misslyckat(e);
    // Flushed before the rename, so that a power cut never leaves an empty file.
    if (::fsync(fd) != 0) return misslyckat(Fel_enhet);
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return Fel_enhet;
    }
    int fel = injicerat(Filoperation::Byt_namn, tillfällig);
    // Only a plain file, or nothing, is renamed over: a pipe or a device put at
    // the name meanwhile stays what it is.
    struct stat nu {};
    if (fel == 0 && ::lstat(mål.c_str(), &nu) == 0 && !S_ISREG(nu.st_mode)) fel = Fel_åtkomst;
    if (fel == 0 && ::rename(tmp.c_str(), mål.c_str()) != 0)
        fel = vägrat(errno) ? Fel_behörighet : Fel_åtkomst;
    if (fel == 0) return 0;
    ::unlink(tmp.c_str());
    return fel == Fel_behörighet ? Skriv_på_plats : fel;
}

// The bytes of the file open at `fd`, read from its start; false when a read fails.
bool läs_från_början(int fd, std::string& innehåll) {
    char buffert[1 << 14];
    for (off_t var = 0;;) {
        const ssize_t n = ::pread(fd, buffert, sizeof buffert, var);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        innehåll.append(buffert, static_cast<std::size_t>(n));
        var += n;
    }
}

// Writes the file in place, as the folder allows nothing else: the new bytes
// written from the start over the old ones, the file cut to their length and
// flushed to the disk. The file keeps its owner and rights. The old bytes are
// read first, through the same open file; when the write, the cut or the flush
// fails, they are written back and the file cut to its old length, so that it
// is as it was (a file made here is removed again), and the error is returned.
// A file this user may write but not read is written without that way back.
// A file that exists is opened without asking to create it, which a shared
// folder with the sticky bit refuses for another account's file. It is
// opened without waiting (a pipe put at its name does not hold the program)
// and without following a link (the path is the link's target already), and
// written only when it is a plain file (75 otherwise). `inj` is what the
// injection answered for the file itself: Halvvägs stops the write half-way.
int skriv_på_plats(const fs::path& mål, std::string_view innehåll, const Injicerat& inj) {
    constexpr int flaggor = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    bool läsbar = true;
    bool skapad = false;
    int fd = ::open(mål.c_str(), O_RDWR | flaggor);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(mål.c_str(), O_WRONLY | flaggor);
        läsbar = false;
    }
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(mål.c_str(), O_RDWR | O_CREAT | O_EXCL | flaggor, 0666);
        skapad = fd >= 0;
    }
    if (fd < 0) return open_error(mål, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fel_åtkomst;
    }
    std::string gammalt;
    if (läsbar && !läs_från_början(fd, gammalt)) {
        ::close(fd);
        return Fel_enhet;
    }
    const bool halvvägs = inj.fel && inj.läge == Felläge::Halvvägs;
    int fel = 0;
    if (!skriv_hela(fd, halvvägs ? innehåll.substr(0, innehåll.size() / 2) : innehåll))
        fel = Fel_enhet;
    else if (halvvägs)
        fel = inj.fel;
    else if (::ftruncate(fd, static_cast<off_t>(innehåll.size())) != 0 || ::fsync(fd) != 0)
        fel = Fel_enhet;
    if (fel && skapad) {
        ::unlink(mål.c_str());
    } else if (fel && läsbar) {
        const bool tillbaka = ::lseek(fd, 0, SEEK_SET) == 0 && skriv_hela(fd, gammalt) &&
                              ::ftruncate(fd, static_cast<off_t>(gammalt.size())) == 0 && ::fsync(fd) == 0;
        (void)tillbaka;  // the failure stands reported; nothing more can be done here
    }
    const bool stängd = ::close(fd) == 0;
    return fel ? fel : stängd ? 0 : Fel_enhet;
}

// 0 when the file at the path may be written, or is missing; 70 when it is
// write-protected for this user; what the injection answered (`inj`) when it
// fails the write before it starts.
int får_skrivas(const Injicerat& inj, const fs::path& p) {
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel;
    if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? Fel_behörighet : 0;
}

// A file opened for reading on one look-up of its path: the path as it
// stands is opened at once, and only when nothing is there are its components
// found without regard to case. `typ` is what the open file is; when it could
// not be opened, `fel` holds the system's error (errno) and `typ` what lies at
// the path; fel_nummer() turns it into the error number when it is asked for.
struct Öppning {
    int fd = -1;
    int fel = 0;
    std::string väg;
    fs::file_type typ = fs::file_type::not_found;
    std::uint64_t storlek = 0;
    int fel_nummer() const { return open_error(väg, fel); }
};

Öppning öppna(std::string_view sökväg, bool utan_väntan) {
    const int flaggor = O_RDONLY | O_CLOEXEC | (utan_väntan ? O_NONBLOCK : 0);
    Öppning ö;
    const Native_väg väg(sökväg);
    std::string efter_miss;
    const std::string* p = &väg.som_given();
    int fd = ::open(p->c_str(), flaggor);
    int fel = fd < 0 ? errno : 0;
    if (fd < 0 && (fel == ENOENT || fel == ENOTDIR)) {
        efter_miss = väg.efter_miss();
        if (efter_miss != *p) {
            p = &efter_miss;
            fd = ::open(p->c_str(), flaggor);
            fel = fd < 0 ? errno : 0;
        }
    }
    if (fd < 0) {
        // Nothing there, or something that cannot be opened: a file without
        // the right to read it is still a file.
        if (fel != ENOENT && fel != ENOTDIR) {
            struct stat st;
            if (::stat(p->c_str(), &st) == 0)
                ö.typ = S_ISREG(st.st_mode)   ? fs::file_type::regular
                        : S_ISDIR(st.st_mode) ? fs::file_type::directory
                                              : fs::file_type::unknown;
        }
        ö.fel = fel;
        ö.väg = *p;
        return ö;
    }
    ö.fd = fd;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Opened, but its status unknown: read as a file of unknown size.
        ö.typ = fs::file_type::regular;
        return ö;
    }
    ö.typ = S_ISREG(st.st_mode)   ? fs::file_type::regular
            : S_ISDIR(st.st_mode) ? fs::file_type::directory
                                  : fs::file_type::unknown;
    ö.storlek = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return ö;
}

// Reads an open file to its end and closes it. The buffer holds the size the
// file had when opened and one byte more, so that a file of that size is read
// in one call; a file that grew meanwhile, or whose size was unknown, is read
// on to its end. A regular file that gave all the bytes it had when opened, in
// a call that asked for more, is at its end without another call to say so.
// The buffer's earlier bytes are written over, not cleared first: a buffer kept
// from one read to the next is not filled with zeros each time.
int läs_och_stäng(int fd, std::uint64_t storlek, bool vanlig, std::string& innehåll) {
    innehåll.resize(static_cast<std::size_t>(storlek) + 1);
    std::size_t läst = 0;
    int fel = 0;
    for (;;) {
        if (läst == innehåll.size()) innehåll.resize(läst + (1 << 16));
        const ssize_t n = ::read(fd, innehåll.data() + läst, innehåll.size() - läst);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fel = Fel_enhet;
        if (n <= 0) break;
        läst += static_cast<std::size_t>(n);
        if (vanlig && storlek > 0 && läst == storlek) break;
    }
    ::close(fd);
    innehåll.resize(läst);
    return fel;
}

// A read that an injected failure stops half-way: the first half of the bytes
// and the failure.
int avbruten_läsning(const Injicerat& inj, std::string& innehåll) {
    if (!inj.fel) return 0;
    innehåll.resize(innehåll.size() / 2);
    return inj.fel;
}

// The lines of a text, without their ends; lines end in CR LF or LF.
void dela_i_rader(const std::string& all, std::vector<std::string>& rader) {
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = all.size();
        std::size_t len = end - start;
        if (len > 0 && all[start + len - 1] == '\r') --len;
        rader.emplace_back(all, start, len);
        start = end + 1;
    }
}

}  // namespace

int läs_allt(std::string_view sökväg, std::string& innehåll) {
    const Injicerat inj = fråga_injektion(Filoperation::Läs, sökväg);
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel;
    // A pipe or a device is read as it comes: a pipe waits for its writer.
    Öppning ö = öppna(sökväg, false);
    if (ö.fd < 0) return ö.fel_nummer();
    if (ö.typ == fs::file_type::directory) {
        ::close(ö.fd);
        return Fel_åtkomst;
    }
    const int e = läs_och_stäng(ö.fd, ö.storlek, ö.typ == fs::file_type::regular, innehåll);
    return e ? e : avbruten_läsning(inj, innehåll);
}

int läs_rader(std::string_view sökväg, std::vector<std::string>& rader) {
    std::string all;
    rader.clear();
    if (int e = läs_allt(sökväg, all)) return e;
    dela_i_rader(all, rader);
    return 0;
}

int läs_rader_så_långt(std::string_view sökväg, std::vector<std::string>& rader) {
    std::string all;
    rader.clear();
    const int e = läs_allt(sökväg, all);
    // After a failure only the lines that were read to their end count.
    if (e) all.resize(all.rfind('\n') == std::string::npos ? 0 : all.rfind('\n') + 1);
    dela_i_rader(all, rader);
    return e;
}

Läsfil::Läsfil(std::string_view sökväg) : sökväg_(sökväg) {
    // Without waiting: a pipe or a device at the path is not a file to read, and
    // must not hold the program until someone writes to it.
    Öppning ö = öppna(sökväg, true);
    fd_ = ö.fd;
    storlek_ = ö.storlek;
    finns_ = ö.typ == fs::file_type::regular;
    if (fd_ >= 0 && !finns_) {
        ::close(fd_);
        fd_ = -1;
        fel_ = Fel_åtkomst;
    } else if (fd_ < 0) {
        // The error number needs looks of its own: taken only when the file is read.
        väg_ = std::move(ö.väg);
        systemfel_ = ö.fel;
    }
}

Läsfil::~Läsfil() {
    if (fd_ >= 0) ::close(fd_);
}

int Läsfil::läs_allt(std::string& innehåll) {
    // The text is written over, not emptied first: a text kept from the read
    // of a file of about this size already has the length, and is not filled
    // again before the read.
    const Injicerat inj = fråga_injektion(Filoperation::Läs, sökväg_);
    int e = inj.läge == Felläge::Halvvägs ? 0 : inj.fel;
    if (!e && fd_ < 0) e = fel_ ? fel_ : systemfel_ ? open_error(väg_, systemfel_) : Fel_åtkomst;  // read already
    if (e) {
        innehåll.clear();
        return e;
    }
    const int fd = std::exchange(fd_, -1);
    e = läs_och_stäng(fd, storlek_, finns_, innehåll);
    return e ? e : avbruten_läsning(inj, innehåll);
}

int Läsfil::läs_rader(std::vector<std::string>& rader) {
    std::string all;
    rader.clear();
    if (int e = läs_allt(all)) return e;
    dela_i_rader(all, rader);
    return 0;
}

int lägg_till(std::string_view sökväg, std::string_view text) {
    const Injicerat inj = fråga_injektion(Filoperation::Lägg_till, sökväg);
    if (inj.fel && inj.läge == Felläge::Före) return inj.fel;
    const Upplöst u = upplös(sökväg);
    const fs::path& p = u.väg;
    // Only a plain file is appended to: a folder, a pipe or a device is not one.
    if (u.typ != fs::file_type::not_found && u.typ != fs::file_type::regular) return Fel_åtkomst;

    constexpr int flaggor = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    bool skapad = false;
    int fd = ::open(p.c_str(), flaggor | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(p.c_str(), flaggor | O_CREAT | O_EXCL, 0666);
        skapad = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = ::open(p.c_str(), flaggor | O_NONBLOCK);  // made meanwhile
    }
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT) return Fel_sökväg_saknas;
        return open_error(p, e);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fel_åtkomst;
    }
    const off_t före = st.st_size;

    // Takes the text away again: the file as it was, or gone when it was made here.
    auto ta_tillbaka = [&](int öppen) {
        if (skapad) {
            if (öppen >= 0) ::close(öppen);
            ::unlink(p.c_str());
            return;
        }
        const int r = öppen >= 0 ? ::ftruncate(öppen, före) : ::truncate(p.c_str(), före);
        (void)r;  // the failure stands reported; nothing more can be done here
        if (öppen >= 0) ::close(öppen);
    };

    const std::size_t att_skriva = inj.fel && inj.läge == Felläge::Halvvägs ? text.size() / 2 : text.size();
    std::size_t skrivet = 0;
    int fel = 0;
    while (skrivet < att_skriva) {
        const ssize_t n = ::write(fd, text.data() + skrivet, att_skriva - skrivet);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fel = Fel_enhet;
            break;
        }
        skrivet += static_cast<std::size_t>(n);
    }
    if (!fel && skrivet < text.size()) fel = inj.fel;  // the injected failure half-way
    if (fel) {
        ta_tillbaka(fd);
        return fel;
    }

    const bool stängd = ::close(fd) == 0 && !(inj.fel && inj.läge == Felläge::Vid_stängning);
    if (stängd) return 0;
    // Every byte was handed over but the close failed (a network share can say
    // so only now): the file itself tells whether the text stands at its end.
    const std::size_t från = static_cast<std::size_t>(före);
    std::string innehåll;
    const int lfd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const bool läst = lfd >= 0 && läs_och_stäng(lfd, 0, true, innehåll) == 0;
    if (läst && innehåll.size() == från + text.size() && innehåll.compare(från, text.size(), text) == 0) return 0;
    // Not there whole: what of it landed is taken away.
    if (skapad || !läst || innehåll.size() > från) {
        struct stat nu;
        if (skapad || (::stat(p.c_str(), &nu) == 0 && nu.st_size > före)) ta_tillbaka(-1);
    }
    return inj.fel ? inj.fel : Fel_enhet;
}

int lägg_till_rad(std::string_view sökväg, std::string_view rad) {
    std::string line;
    line.reserve(rad.size() + 2);
    line.append(rad);
    line += "\r\n";
    return lägg_till(sökväg, line);
}

int skriv_rader(std::string_view sökväg, const std::vector<std::string>& rader) {
    std::string all;
    for (const auto& r : rader) {
        all += r;
        all += "\r\n";
    }
    return write_file(sökväg, all);
}

int skriv_allt(std::string_view sökväg, std::string_view innehåll) {
    return write_file(sökväg, innehåll);
}

int skriv_över(std::string_view sökväg, std::string_view innehåll) {
    const fs::path p = native_path(sökväg);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return write_file(sökväg, innehåll);
    if (int e = injicerat(Filoperation::Skriv, sökväg)) return e;
    int fel = 0;
    const int fd = öppna_för_skrivning(p, O_RDWR, fel);
    if (fd < 0) return write_file(sökväg, innehåll);  // not open for reading: the plain way
    const bool skrivet = skriv_hela(fd, innehåll) && ::ftruncate(fd, static_cast<off_t>(innehåll.size())) == 0;
    const bool stängd = ::close(fd) == 0;
    return skrivet && stängd ? 0 : Fel_enhet;
}

std::string tillfälligt_namn(std::string_view sökväg) { return std::string(sökväg) + ".ny"; }

int ersätt_fil(std::string_view sökväg, std::string_view innehåll) {
    // Through a symbolic link the file it points to is replaced; the link stays.
    fs::path mål = native_path(sökväg);
    if (int e = länkens_mål(mål)) return e;
    // Only a plain file is replaced: a folder, a pipe or a device is not one.
    struct stat gammal {};
    const bool fanns = ::lstat(mål.c_str(), &gammal) == 0;
    if (fanns && !S_ISREG(gammal.st_mode)) return Fel_åtkomst;
    // A rename replaces a file whatever its own rights: a file that may not be
    // written is refused here, as writing into it would be.
    const Injicerat inj = fråga_injektion(Filoperation::Skriv, sökväg);
    if (int e = får_skrivas(inj, mål)) return e;
    const int e = ersätt_genom_namnbyte(sökväg, mål, innehåll, fanns ? &gammal : nullptr);
    return e == Skriv_på_plats ? skriv_på_plats(mål, innehåll, inj) : e;
}

int byt_namn(std::string_view från, std::string_view till) {
    if (int e = injicerat(Filoperation::Byt_namn, från)) return e;
    const fs::path src = native_path(från);
    const fs::path dst = native_path(till);
    std::error_code ec;
    if (!fs::is_regular_file(src, ec)) return open_error(src, ENOENT);
    if (fs::exists(dst, ec)) return Fel_åtkomst;
    if (!fs::is_directory(dst.parent_path(), ec)) return Fel_sökväg_saknas;
    fs::rename(src, dst, ec);
    if (ec) return ec == std::errc::permission_denied ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

int korta_fil(std::string_view sökväg, std::uintmax_t längd) {
    if (int e = injicerat(Filoperation::Korta, sökväg)) return e;
    const fs::path p = native_path(sökväg);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return open_error(p, ENOENT);
    fs::resize_file(p, längd, ec);
    if (ec) return ec == std::errc::permission_denied ? Fel_behörighet : Fel_enhet;
    return 0;
}

std::optional<std::uintmax_t> filstorlek(std::string_view sökväg) {
    std::error_code ec;
    const fs::path p = native_path(sökväg);
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    const auto n = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    return n;
}

Felinjektion sätt_felinjektion(Felinjektion f) { return std::exchange(injektion(), std::move(f)); }

Bitanrop sätt_bitanrop(Bitanrop anrop) { return std::exchange(bitanrop(), anrop ? anrop : ::fchmod); }

bool finns_fil(std::string_view sökväg) { return upplös(sökväg).typ == fs::file_type::regular; }

bool finns_mapp(std::string_view sökväg) { return upplös(sökväg).typ == fs::file_type::directory; }

int skapa_mapp(std::string_view sökväg) {
    const fs::path p = native_path(sökväg);
    std::error_code ec;
    if (fs::exists(p, ec)) return Fel_åtkomst;
    if (!fs::is_directory(p.parent_path(), ec)) return Fel_sökväg_saknas;
    if (!fs::create_directory(p, ec)) return ec == std::errc::permission_denied ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

int kopiera_fil(std::string_view från, std::string_view till) {
    if (int e = injicerat(Filoperation::Kopiera, till)) return e;
    std::string innehåll;
    if (int e = läs_allt(från, innehåll)) return e;
    return ersätt_fil(till, innehåll);
}

int ta_bort_fil(std::string_view sökväg) {
    if (int e = injicerat(Filoperation::Ta_bort, sökväg)) return e;
    const fs::path p = native_path(sökväg);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return open_error(p, ENOENT);
    if (!fs::remove(p, ec)) return ec == std::errc::permission_denied ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

std::optional<std::int64_t> ändringstid(std::string_view sökväg) {
    std::error_code ec;
    const auto t = fs::last_write_time(native_path(sökväg), ec);
    if (ec) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

std::vector<std::string> filer_i_mapp(std::string_view sökväg) { return list(sökväg, false); }
std::vector<std::string> mappar_i_mapp(std::string_view sökväg) { return list(sökväg, true); }

Mapplistning första_namn(std::string_view mapp) {
    const fs::path p = native_path(mapp);
    std::error_code ec;
    fs::directory_iterator it(p, ec);
    if (!ec) return {".", 0};
    if (ec == std::errc::no_such_file_or_directory) return {};
    if (ec == std::errc::not_a_directory) return {};
    if (ec == std::errc::permission_denied) return {{}, Fel_behörighet};
    return {{}, Fel_enhet};
}

Mapplistning första_namn_inom(std::string_view mapp, int gräns_ms,
                              const std::function<Mapplistning(const std::string&)>& lista) {
    struct Läge {
        std::mutex m;
        std::condition_variable klar;
        std::optional<Mapplistning> svar;
    };
    auto läge = std::make_shared<Läge>();
    std::thread([läge, lista, väg = std::string(mapp)] {
        Mapplistning r;
        try {
            r = lista(väg);
        } catch (...) {
            r = {{}, Fel_enhet};
        }
        std::lock_guard<std::mutex> lås(läge->m);
        läge->svar = r;
        läge->klar.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lås(läge->m);
    if (läge->klar.wait_for(lås, std::chrono::milliseconds(gräns_ms), [&] { return läge->svar.has_value(); }))
        return *läge->svar;
    return {{}, Fel_filnummer};
}

bool nyckelrad(std::string_view rad, std::string& nyckel, std::string& värde) {
    if (rad.empty() || rad[0] != '[') return false;
    const std::size_t end = rad.find(']', 1);
    if (end == std::string_view::npos) return false;
    nyckel.assign(rad.substr(1, end - 1));
    värde.assign(rad.substr(end + 1));
    return true;
}

}  // namespace platform
