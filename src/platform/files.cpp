#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <iterator>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/file_walk.h"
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

Krok_efter_stängning& krok_efter_stängning() {
    static Krok_efter_stängning f = nullptr;
    return f;
}

constexpr const char* Hårdlänksskyddets_fil = "/proc/sys/fs/protected_hardlinks";

std::string& hårdlänksskyddets_fil() {
    static std::string väg = Hårdlänksskyddets_fil;
    return väg;
}

// The injected failure of an operation that fails only before touching anything.
int injicerat(Filoperation op, std::string_view sökväg) { return fråga_injektion(op, sökväg).fel; }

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

bool vägrat(int fel);

// The folder at a path, opened for listing: walked to as every file is (a
// link followed only where it may be), and opened only when it is still the
// folder the walk found. 0, or the error number (53 when nothing is there or
// it is no folder).
int öppna_mapp(std::string_view sökväg, Fd& fd) {
    Plats plats;
    if (int e = hitta(sökväg, plats)) return e;
    if (!plats.finns || !S_ISDIR(plats.st.st_mode)) return Fel_fil_saknas;
    fd = Fd(::openat(plats.mapp.get(), plats.namn.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.öppen()) return vägrat(errno) ? Fel_behörighet : errno == ENOENT ? Fel_fil_saknas : Fel_åtkomst;
    struct stat nu {};
    if (::fstat(fd.get(), &nu) != 0 || nu.st_dev != plats.st.st_dev || nu.st_ino != plats.st.st_ino) {
        fd.stäng();
        return Fel_åtkomst;
    }
    return 0;
}

// The names of a folder's files, or of its folders: a file is any entry but
// a folder (a pipe too, which its reader then finds it cannot read). An entry
// that is a link is a folder when the program would follow it to one; a link
// it would not follow is no folder, and its reader finds it refused.
// At most Största_antal_namn entries are read (files and folders alike); the
// folder is read no further than to see whether it holds another.
Namnlistning list(std::string_view sökväg, bool folders) {
    Namnlistning ut;
    std::vector<std::string>& names = ut.namn;
    Fd mapp;
    if (öppna_mapp(sökväg, mapp) != 0) return ut;
    DIR* dir = ::fdopendir(mapp.get());
    if (!dir) return ut;
    mapp.släpp();
    std::size_t lästa = 0;
    while (const struct dirent* d = ::readdir(dir)) {
        const std::string_view namn = d->d_name;
        if (namn == "." || namn == "..") continue;
        if (lästa == Största_antal_namn) {
            ut.fler = true;
            break;
        }
        ++lästa;
        unsigned char typ = d->d_type;
        if (typ == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            typ = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_FIFO;
        }
        std::string text = cp1252_from_utf8(namn);
        bool mapp = typ == DT_DIR;
        if (typ == DT_LNK) {
            std::string väg(sökväg);
            if (!väg.empty() && väg.back() != '\\' && väg.back() != '/') väg += '\\';
            mapp = vid_namnet(väg + text) == Vid_namnet::Mapp;
        }
        if (mapp == folders) names.push_back(std::move(text));
    }
    ::closedir(dir);
    // The names in name order, of those read.
    std::sort(names.begin(), names.end());
    return ut;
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
    // Never the set-user-ID, set-group-ID or sticky bit: a file the program
    // writes is no program to run as its owner.
    const mode_t bitar = gammal.st_mode & 0777;
    int e = injicerat(Filoperation::Rättigheter, tillfällig);
    if (e == 0) {
        if (::fchown(fd, gammal.st_uid, gammal.st_gid) != 0) {
            const int grupp = ::fchown(fd, static_cast<uid_t>(-1), gammal.st_gid);
            (void)grupp;  // not one of this user's groups: the file keeps its own
        }
        if (bitanrop()(fd, bitar) != 0) {
            const int fel = errno;
            const bool vägrad = fel == EPERM || fel == EACCES || fel == ENOSYS || fel == EOPNOTSUPP;
            // A new file that has the old one's bits already is as good.
            struct stat ny {};
            const bool samma = ::fstat(fd, &ny) == 0 && (ny.st_mode & 07777) == bitar;
            e = vägrad || samma ? Fel_behörighet : Fel_enhet;
        }
    }
    return e == Fel_behörighet ? 0 : e;
}

// What the replace by rename answers when this folder lets no new file be
// made, or the file not be renamed over (a folder without the right to
// write, a shared folder with the sticky bit holding another account's file).
constexpr int Skriv_på_plats = -1;

bool vägrat(int fel) { return fel == EACCES || fel == EPERM; }

// The replace by rename: the text goes into a new temporary file beside the
// file (in the folder the walk to it ended in, so beside a link's target),
// made with no rights for anyone but this user until it has the old file's
// rights, flushed to the disk and renamed over the file. 0, an error number
// (the temporary file removed, the file as it was), or Skriv_på_plats.
int ersätt_genom_namnbyte(std::string_view sökväg, const Plats& plats, std::string_view innehåll) {
    const std::string tillfällig = tillfälligt_namn(sökväg);
    const int mapp = plats.mapp.get();
    const std::string tmp = plats.namn + ".ny";
    // The rights are taken from the file replaced only when they are this
    // user's own to give: in a folder another account may write, from a plain
    // file of this user's with one name, as another account may have put any
    // file there, with any bits, or a second name for a private file of this
    // user's. Any other file gets the rights a new file gets.
    const bool egna_rättigheter = plats.finns && (!plats.delad_mapp || (S_ISREG(plats.st.st_mode) &&
                                                                          plats.st.st_uid == ::geteuid() &&
                                                                          plats.st.st_nlink == 1));
    const struct stat* gammal = egna_rättigheter ? &plats.st : nullptr;
    const Injicerat inj = fråga_injektion(Filoperation::Skriv, tillfällig);
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel == Fel_behörighet ? Skriv_på_plats : inj.fel;
    // One left by an earlier run that stopped half-way goes first.
    const int borttagen = ::unlinkat(mapp, tmp.c_str(), 0) == 0 ? 0 : errno;
    const mode_t rättigheter = gammal ? 0600 : 0666;  // a new file: the usual rights
    const int fd =
        ::openat(mapp, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, rättigheter);
    if (fd < 0) {
        const int fel = errno;
        if (vägrat(fel) || (fel == EEXIST && vägrat(borttagen))) return Skriv_på_plats;
        if (fel == ENOENT) return Fel_sökväg_saknas;
        if (fel == EROFS) return Fel_behörighet;
        return Fel_åtkomst;
    }
    auto misslyckat = [&](int fel) {
        ::close(fd);
        ::unlinkat(mapp, tmp.c_str(), 0);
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
        ::unlinkat(mapp, tmp.c_str(), 0);
        return Fel_enhet;
    }
    int fel = injicerat(Filoperation::Byt_namn, tillfällig);
    // Only a plain file, or nothing, is renamed over: a pipe or a device put at
    // the name meanwhile stays what it is.
    struct stat nu {};
    if (fel == 0 && ::fstatat(mapp, plats.namn.c_str(), &nu, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(nu.st_mode))
        fel = Fel_åtkomst;
    if (fel == 0 && ::renameat(mapp, tmp.c_str(), mapp, plats.namn.c_str()) != 0)
        fel = vägrat(errno) ? Fel_behörighet : Fel_åtkomst;
    if (fel == 0) return 0;
    ::unlinkat(mapp, tmp.c_str(), 0);
    return fel == Fel_behörighet ? Skriv_på_plats : fel;
}

// The largest file that a write in place takes at the name. Its old bytes are
// kept in memory to be put back should the write fail, so a file of any size
// that another account put there would cost its size in memory and time. The
// largest files the program writes whole are its copies of the scoring
// program's files for the Slaves (a competition, a member register), a few
// hundred kilobytes for the largest club: 4 MB leaves ample room. A text of the
// program's own that is larger still may stand where one of twice its size did.
constexpr std::uint64_t Största_fil_på_plats = 4u << 20;

std::uint64_t gräns_på_plats(std::string_view innehåll) {
    return std::max<std::uint64_t>(Största_fil_på_plats, 2 * static_cast<std::uint64_t>(innehåll.size()));
}

// The bytes of the file open at `fd`, read from its start; false when a read
// fails or the file holds more than `gräns` bytes.
bool läs_från_början(int fd, std::uint64_t gräns, std::string& innehåll) {
    char buffert[1 << 14];
    for (off_t var = 0;;) {
        const ssize_t n = ::pread(fd, buffert, sizeof buffert, var);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (innehåll.size() + static_cast<std::uint64_t>(n) > gräns) return false;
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
// A file larger than the program writes there (gräns_på_plats) is not taken
// (75). It is opened at the place the replace walked to, as every file is
// opened (öppna_på_plats): without waiting, and only when it is still the plain
// file that was judged there, or nothing (75 otherwise). `inj` is what
// the injection answered for the file itself: Halvvägs stops the write half-way.
int skriv_på_plats(Plats& plats, std::string_view innehåll, const Injicerat& inj) {
    bool läsbar = true;
    Öppen_fil f;
    int e = öppna_på_plats(plats, {O_RDWR, true}, f.fd, f.skapad);
    if (e == Fel_behörighet) {
        läsbar = false;
        e = öppna_på_plats(plats, {O_WRONLY, true}, f.fd, f.skapad);
    }
    // What stood at the name was judged for the replace: anything put there
    // since is not written.
    if (e) return e == Ändrad_plats ? int(Fel_åtkomst) : e;
    f.plats = std::move(plats);
    const int fd = f.fd.get();
    const std::uint64_t gräns = gräns_på_plats(innehåll);
    if (static_cast<std::uint64_t>(f.plats.st.st_size) > gräns) return Fel_åtkomst;
    std::string gammalt;
    if (läsbar && !läs_från_början(fd, gräns, gammalt)) return Fel_åtkomst;
    const bool halvvägs = inj.fel && inj.läge == Felläge::Halvvägs;
    int fel = 0;
    if (!skriv_hela(fd, halvvägs ? innehåll.substr(0, innehåll.size() / 2) : innehåll))
        fel = Fel_enhet;
    else if (halvvägs)
        fel = inj.fel;
    else if (::ftruncate(fd, static_cast<off_t>(innehåll.size())) != 0 || ::fsync(fd) != 0)
        fel = Fel_enhet;
    if (fel && f.skapad) {
        ::unlinkat(f.plats.mapp.get(), f.plats.namn.c_str(), 0);
    } else if (fel && läsbar) {
        const bool tillbaka = ::lseek(fd, 0, SEEK_SET) == 0 && skriv_hela(fd, gammalt) &&
                              ::ftruncate(fd, static_cast<off_t>(gammalt.size())) == 0 && ::fsync(fd) == 0;
        (void)tillbaka;  // the failure stands reported; nothing more can be done here
    }
    const bool stängd = f.fd.stäng();
    return fel ? fel : stängd ? 0 : Fel_enhet;
}

// 0 when the file at the place may be written, or is missing; 70 when it is
// write-protected for this user; what the injection answered (`inj`) when it
// fails the write before it starts.
int får_skrivas(const Injicerat& inj, const Plats& plats) {
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel;
    if (!plats.finns) return 0;
    if (::faccessat(plats.mapp.get(), plats.namn.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? Fel_behörighet : 0;
}

// Writes the bytes into the file at the path, made when missing: cut to
// nothing first, or (`över`) written over the old bytes and cut to the new
// length after.
int skriv_fil(std::string_view sökväg, std::string_view data, bool över) {
    if (int e = injicerat(Filoperation::Skriv, sökväg)) return e;
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_WRONLY, true}, f)) return e;
    const int fd = f.fd.get();
    const bool skrivet = över ? skriv_hela(fd, data) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0
                              : ::ftruncate(fd, 0) == 0 && skriv_hela(fd, data);
    const bool stängd = f.fd.stäng();
    return skrivet && stängd ? 0 : Fel_enhet;
}

// What stands at the path's own name (a link there not followed), for an
// operation on the name itself (a rename, a removal): a plain file, or a link
// that may be followed to one. 53 when nothing is there, 75 for anything else.
int fil_vid_namnet(std::string_view sökväg, Plats& plats) {
    if (int e = hitta(sökväg, plats, false)) return e;
    if (!plats.finns) return Fel_fil_saknas;
    if (S_ISLNK(plats.st.st_mode)) {
        Plats mål;
        if (int e = hitta(sökväg, mål)) return e;
        if (!mål.finns) return Fel_fil_saknas;
        return S_ISREG(mål.st.st_mode) ? 0 : Fel_åtkomst;
    }
    return S_ISREG(plats.st.st_mode) ? 0 : Fel_åtkomst;
}

// Reads an open file to its end and closes it. The buffer holds the size the
// file had when opened and one byte more, so that a file of that size is read
// in one call; a file that grew meanwhile, or whose size was unknown, is read
// on to its end. A file that gave all the bytes it had when opened, in
// a call that asked for more, is at its end without another call to say so.
// The buffer's earlier bytes are written over, not cleared first: a buffer kept
// from one read to the next is not filled with zeros each time.
// A file larger than `gräns` bytes is not read (75): nothing of it is kept,
// and a file that grows past it while it is read stops the read there.
int läs_och_stäng(int fd, std::uint64_t storlek, std::string& innehåll, std::uint64_t gräns = Ingen_gräns) {
    if (storlek > gräns) {
        ::close(fd);
        innehåll.clear();
        return Fel_åtkomst;
    }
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
        if (läst > gräns) {
            fel = Fel_åtkomst;
            läst = 0;
            break;
        }
        if (storlek > 0 && läst == storlek) break;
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

// The most lines a file read as lines under a bound of `gräns` bytes may
// hold. Every line costs a text of its own (32 bytes here) besides its bytes,
// so a file of nothing but line ends would cost 32 times its size: a file of
// more lines than one of 8 bytes a line at its bound is taken as one over its
// bound. The program's files of lines have longer lines than that on average,
// and none comes near its bound.
std::uint64_t största_antal_rader(std::uint64_t gräns) { return gräns == Ingen_gräns ? gräns : gräns / 8 + 16; }

// Whether a text holds more lines than a file under the bound may.
bool för_många_rader(const std::string& all, std::uint64_t gräns) {
    const std::uint64_t högst = största_antal_rader(gräns);
    if (högst >= all.size()) return false;
    return static_cast<std::uint64_t>(std::count(all.begin(), all.end(), '\n')) > högst;
}

// The lines of a text, without their ends; lines end in CR LF or LF. The
// list is made at its size at once: no list grown by doubling holds twice
// the lines for a while.
void dela_i_rader(const std::string& all, std::vector<std::string>& rader) {
    rader.reserve(rader.size() + static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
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

// The size of a file from its status (0 when unknown).
std::uint64_t filens_storlek(const struct stat& st) { return st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0; }

}  // namespace

int läs_allt(std::string_view sökväg, std::string& innehåll, std::uint64_t gräns) {
    const Injicerat inj = fråga_injektion(Filoperation::Läs, sökväg);
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel;
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    const int e = läs_och_stäng(f.fd.släpp(), filens_storlek(f.plats.st), innehåll, gräns);
    return e ? e : avbruten_läsning(inj, innehåll);
}

int läs_rader(std::string_view sökväg, std::vector<std::string>& rader, std::uint64_t gräns) {
    std::string all;
    rader.clear();
    if (int e = läs_allt(sökväg, all, gräns)) return e;
    if (för_många_rader(all, gräns)) return Fel_åtkomst;
    dela_i_rader(all, rader);
    return 0;
}

int läs_slutet(std::string_view sökväg, std::uint64_t antal, std::string& innehåll, std::uint64_t& storlek) {
    innehåll.clear();
    storlek = 0;
    const Injicerat inj = fråga_injektion(Filoperation::Läs, sökväg);
    if (inj.fel && inj.läge != Felläge::Halvvägs) return inj.fel;
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    storlek = filens_storlek(f.plats.st);
    const std::uint64_t från = storlek > antal ? storlek - antal : 0;
    innehåll.resize(static_cast<std::size_t>(storlek - från));
    std::size_t läst = 0;
    while (läst < innehåll.size()) {
        const ssize_t n = ::pread(f.fd.get(), innehåll.data() + läst, innehåll.size() - läst,
                                  static_cast<off_t>(från + läst));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            innehåll.clear();
            return Fel_enhet;
        }
        if (n == 0) break;  // cut meanwhile
        läst += static_cast<std::size_t>(n);
    }
    innehåll.resize(läst);
    return avbruten_läsning(inj, innehåll);
}

int läs_rader_så_långt(std::string_view sökväg, std::vector<std::string>& rader, std::uint64_t gräns) {
    std::string all;
    rader.clear();
    const int e = läs_allt(sökväg, all, gräns);
    // After a failure only the lines that were read to their end count.
    if (e) all.resize(all.rfind('\n') == std::string::npos ? 0 : all.rfind('\n') + 1);
    if (för_många_rader(all, gräns)) return Fel_åtkomst;
    dela_i_rader(all, rader);
    return e;
}

Läsfil::Läsfil(std::string_view sökväg) : sökväg_(sökväg) {
    Öppen_fil f;
    fel_ = öppna_fil(sökväg, {O_RDONLY}, f);
    if (fel_ == 0) {
        fd_ = f.fd.släpp();
        storlek_ = filens_storlek(f.plats.st);
        finns_ = true;
        return;
    }
    // A file that stands there but may not be read (no right to it, a link or
    // a name refused, a lease) is still a file; a folder, a pipe or a device
    // is none.
    finns_ = fel_ == Fel_behörighet || (f.plats.finns && S_ISREG(f.plats.st.st_mode));
}

Läsfil::~Läsfil() {
    if (fd_ >= 0) ::close(fd_);
}

int Läsfil::läs_allt(std::string& innehåll, std::uint64_t gräns) {
    // The text is written over, not emptied first: a text kept from the read
    // of a file of about this size already has the length, and is not filled
    // again before the read.
    const Injicerat inj = fråga_injektion(Filoperation::Läs, sökväg_);
    int e = inj.läge == Felläge::Halvvägs ? 0 : inj.fel;
    if (!e && fd_ < 0) e = fel_ ? fel_ : Fel_åtkomst;  // read already
    if (e) {
        innehåll.clear();
        return e;
    }
    const int fd = std::exchange(fd_, -1);
    e = läs_och_stäng(fd, storlek_, innehåll, gräns);
    return e ? e : avbruten_läsning(inj, innehåll);
}

int Läsfil::läs_rader(std::vector<std::string>& rader, std::uint64_t gräns) {
    std::string all;
    rader.clear();
    if (int e = läs_allt(all, gräns)) return e;
    if (för_många_rader(all, gräns)) return Fel_åtkomst;
    dela_i_rader(all, rader);
    return 0;
}

int lägg_till(std::string_view sökväg, std::string_view text) {
    const Injicerat inj = fråga_injektion(Filoperation::Lägg_till, sökväg);
    if (inj.fel && inj.läge == Felläge::Före) return inj.fel;
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_WRONLY | O_APPEND, true}, f)) return e;
    const off_t före = f.plats.st.st_size;
    const int mapp = f.plats.mapp.get();
    const std::string& namn = f.plats.namn;
    const struct stat fil = f.plats.st;

    // The same file opened again by its name, for a look after its close:
    // only the very file the one open judged (the same device and number),
    // never what another account may have put at the name since.
    auto öppna_igen = [&](int åtkomst) {
        Fd fd(::openat(mapp, namn.c_str(), åtkomst | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat nu {};
        if (fd.öppen() && (::fstat(fd.get(), &nu) != 0 || nu.st_dev != fil.st_dev || nu.st_ino != fil.st_ino))
            fd.stäng();
        return fd;
    };
    // Takes the text away again: the file as it was, or gone when it was made here.
    auto ta_tillbaka = [&](Fd& öppen) {
        if (f.skapad) {
            öppen.stäng();
            ::unlinkat(mapp, namn.c_str(), 0);
            return;
        }
        if (!öppen.öppen()) öppen = öppna_igen(O_WRONLY);
        const int r = öppen.öppen() ? ::ftruncate(öppen.get(), före) : -1;
        (void)r;  // the failure stands reported; nothing more can be done here
        öppen.stäng();
    };

    const std::size_t att_skriva = inj.fel && inj.läge == Felläge::Halvvägs ? text.size() / 2 : text.size();
    std::size_t skrivet = 0;
    int fel = 0;
    while (skrivet < att_skriva) {
        const ssize_t n = ::write(f.fd.get(), text.data() + skrivet, att_skriva - skrivet);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fel = Fel_enhet;
            break;
        }
        skrivet += static_cast<std::size_t>(n);
    }
    if (!fel && skrivet < text.size()) fel = inj.fel;  // the injected failure half-way
    if (fel) {
        ta_tillbaka(f.fd);
        return fel;
    }

    const bool stängd = f.fd.stäng() && !(inj.fel && inj.läge == Felläge::Vid_stängning);
    if (stängd) return 0;
    // Every byte was handed over but the close failed (a network share can say
    // so only now): the file itself tells whether the text stands at its end.
    // Only its end is read: from where the text began, and no more bytes than
    // the text and one, so that a file that grew meanwhile to any size costs
    // no more than the text.
    if (Krok_efter_stängning krok = krok_efter_stängning()) krok(sökväg);
    std::string innehåll;
    Fd läsning = öppna_igen(O_RDONLY);
    bool läst = läsning.öppen();
    if (läst) {
        struct stat nu {};
        läst = ::fstat(läsning.get(), &nu) == 0;
        const std::uint64_t storlek = läst && nu.st_size > 0 ? static_cast<std::uint64_t>(nu.st_size) : 0;
        const std::uint64_t början = static_cast<std::uint64_t>(före);
        innehåll.resize(storlek > början ? static_cast<std::size_t>(std::min<std::uint64_t>(storlek - början, text.size())) : 0);
        std::size_t n = 0;
        while (läst && n < innehåll.size()) {
            const ssize_t r = ::pread(läsning.get(), innehåll.data() + n, innehåll.size() - n, static_cast<off_t>(början + n));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) läst = false;
            if (r <= 0) break;
            n += static_cast<std::size_t>(r);
        }
        innehåll.resize(n);
        // More bytes past the text's end: it is not the file's end.
        if (läst && storlek > början + text.size()) innehåll.push_back('\0');
    }
    läsning.stäng();
    if (läst && innehåll == text) return 0;
    // Not there whole: what of it landed is taken away.
    if (f.skapad || !läst || !innehåll.empty()) {
        struct stat nu {};
        Fd ingen;
        if (f.skapad || (::fstatat(mapp, namn.c_str(), &nu, AT_SYMLINK_NOFOLLOW) == 0 && nu.st_size > före))
            ta_tillbaka(ingen);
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
    return skriv_fil(sökväg, all, false);
}

int skriv_allt(std::string_view sökväg, std::string_view innehåll) { return skriv_fil(sökväg, innehåll, false); }

int skriv_över(std::string_view sökväg, std::string_view innehåll) { return skriv_fil(sökväg, innehåll, true); }

std::string filfel(int fel, std::string_view sökväg) {
    return felbeskrivning(fel) + " (" + std::string(sökväg) + ")";
}

std::string tillfälligt_namn(std::string_view sökväg) { return std::string(sökväg) + ".ny"; }

int ersätt_fil(std::string_view sökväg, std::string_view innehåll) {
    // Through a symbolic link the file it points to is replaced; the link stays.
    Plats plats;
    if (int e = hitta(sökväg, plats)) return e;
    // Only a plain file is replaced: a folder, a pipe or a device is not one.
    if (plats.finns && !S_ISREG(plats.st.st_mode)) return Fel_åtkomst;
    // A rename replaces a file whatever its own rights: a file that may not be
    // written is refused here, as writing into it would be.
    const Injicerat inj = fråga_injektion(Filoperation::Skriv, sökväg);
    if (int e = får_skrivas(inj, plats)) return e;
    const int e = ersätt_genom_namnbyte(sökväg, plats, innehåll);
    return e == Skriv_på_plats ? skriv_på_plats(plats, innehåll, inj) : e;
}

int byt_namn(std::string_view från, std::string_view till) {
    if (int e = injicerat(Filoperation::Byt_namn, från)) return e;
    Plats källa, mål;
    if (int e = fil_vid_namnet(från, källa)) return e;
    if (int e = hitta(till, mål, false)) return e;
    if (mål.finns) return Fel_åtkomst;
    // Never over a file put at the new name since the look: the system's own
    // check, where the file system has it.
    int r = ::renameat2(källa.mapp.get(), källa.namn.c_str(), mål.mapp.get(), mål.namn.c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS))
        r = ::renameat(källa.mapp.get(), källa.namn.c_str(), mål.mapp.get(), mål.namn.c_str());
    if (r != 0) return vägrat(errno) ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

int korta_fil(std::string_view sökväg, std::uintmax_t längd) {
    if (int e = injicerat(Filoperation::Korta, sökväg)) return e;
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_WRONLY}, f)) return e;
    if (::ftruncate(f.fd.get(), static_cast<off_t>(längd)) != 0) return vägrat(errno) ? Fel_behörighet : Fel_enhet;
    return f.fd.stäng() ? 0 : Fel_enhet;
}

std::optional<std::uintmax_t> filstorlek(std::string_view sökväg) {
    Plats plats;
    if (hitta(sökväg, plats) != 0 || !plats.finns || !S_ISREG(plats.st.st_mode) || får_användas(plats) != 0)
        return std::nullopt;
    return static_cast<std::uintmax_t>(plats.st.st_size);
}

Felinjektion sätt_felinjektion(Felinjektion f) { return std::exchange(injektion(), std::move(f)); }

Bitanrop sätt_bitanrop(Bitanrop anrop) { return std::exchange(bitanrop(), anrop ? anrop : ::fchmod); }

Krok_efter_stängning sätt_krok_efter_stängning(Krok_efter_stängning krok) {
    return std::exchange(krok_efter_stängning(), krok);
}

Vid_namnet vid_namnet(std::string_view sökväg) {
    Plats plats;
    const int e = hitta(sökväg, plats);
    if (e == Fel_fil_saknas || e == Fel_sökväg_saknas || (e == 0 && !plats.finns)) return Vid_namnet::Inget;
    if (e == Fel_behörighet) return Vid_namnet::Vägrad;
    if (e != 0) return Vid_namnet::Annat;
    if (S_ISDIR(plats.st.st_mode)) return Vid_namnet::Mapp;
    if (!S_ISREG(plats.st.st_mode)) return Vid_namnet::Annat;
    return får_användas(plats) == 0 ? Vid_namnet::Fil : Vid_namnet::Vägrad;
}

bool andra_får_skriva_i(std::string_view mapp) {
    Plats plats;
    return hitta(mapp, plats) == 0 && plats.finns && S_ISDIR(plats.st.st_mode) && delad(plats.st);
}

namespace {

// The setting as last read, and when: read again once a minute at the most,
// so that the look made at every open where others may write costs nothing.
struct Hårdlänksskydd {
    std::mutex lås;
    std::optional<std::chrono::steady_clock::time_point> läst;
    bool av = false;
};

Hårdlänksskydd& hårdlänksskydd() {
    static Hårdlänksskydd h;
    return h;
}

constexpr std::chrono::seconds Hårdlänksskyddets_ålder{60};

bool läs_hårdlänksskyddet(const std::string& fil) {
    const Fd fd(::open(fil.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.öppen()) return false;
    char värde[8];
    ssize_t n;
    do {
        n = ::read(fd.get(), värde, sizeof värde);
    } while (n < 0 && errno == EINTR);
    return n >= 1 && värde[0] == '0' && (n == 1 || värde[1] == '\n');
}

}  // namespace

bool hårdlänksskydd_av() {
    Hårdlänksskydd& h = hårdlänksskydd();
    const std::lock_guard<std::mutex> låst(h.lås);
    const auto nu = std::chrono::steady_clock::now();
    if (!h.läst || nu - *h.läst >= Hårdlänksskyddets_ålder || nu < *h.läst) {
        h.av = läs_hårdlänksskyddet(hårdlänksskyddets_fil());
        h.läst = nu;
    }
    return h.av;
}

std::string sätt_hårdlänksskyddets_fil(std::string väg) {
    Hårdlänksskydd& h = hårdlänksskydd();
    const std::lock_guard<std::mutex> låst(h.lås);
    h.läst.reset();
    return std::exchange(hårdlänksskyddets_fil(), väg.empty() ? std::string(Hårdlänksskyddets_fil) : std::move(väg));
}

bool finns_fil(std::string_view sökväg) { return vid_namnet(sökväg) == Vid_namnet::Fil; }

bool finns_mapp(std::string_view sökväg) { return vid_namnet(sökväg) == Vid_namnet::Mapp; }

int skapa_mapp(std::string_view sökväg) {
    Plats plats;
    if (int e = hitta(sökväg, plats, false)) return e;
    if (plats.finns) return Fel_åtkomst;
    if (::mkdirat(plats.mapp.get(), plats.namn.c_str(), 0777) != 0)
        return vägrat(errno) || errno == EROFS ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

int kopiera_fil(std::string_view från, std::string_view till, std::uint64_t gräns) {
    if (int e = injicerat(Filoperation::Kopiera, till)) return e;
    std::string innehåll;
    if (int e = läs_allt(från, innehåll, gräns)) return e;
    return ersätt_fil(till, innehåll);
}

int ta_bort_fil(std::string_view sökväg) {
    if (int e = injicerat(Filoperation::Ta_bort, sökväg)) return e;
    Plats plats;
    if (int e = fil_vid_namnet(sökväg, plats)) return e;
    if (::unlinkat(plats.mapp.get(), plats.namn.c_str(), 0) != 0) return vägrat(errno) ? Fel_behörighet : Fel_åtkomst;
    return 0;
}

std::optional<std::int64_t> ändringstid(std::string_view sökväg) {
    Plats plats;
    if (hitta(sökväg, plats) != 0 || !plats.finns || får_användas(plats) != 0) return std::nullopt;
    return static_cast<std::int64_t>(plats.st.st_mtim.tv_sec) * 1000000000 + plats.st.st_mtim.tv_nsec;
}

Namnlistning lista_filer(std::string_view sökväg) { return list(sökväg, false); }
Namnlistning lista_mappar(std::string_view sökväg) { return list(sökväg, true); }
std::vector<std::string> filer_i_mapp(std::string_view sökväg) { return list(sökväg, false).namn; }
std::vector<std::string> mappar_i_mapp(std::string_view sökväg) { return list(sökväg, true).namn; }

Mapplistning första_namn(std::string_view mapp) {
    Fd fd;
    const int e = öppna_mapp(mapp, fd);
    if (e == 0) return {".", 0};
    if (e == Fel_fil_saknas || e == Fel_sökväg_saknas) return {};
    if (e == Fel_behörighet) return {{}, Fel_behörighet};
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
