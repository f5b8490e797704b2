#pragma once
// The one way to a file: every file the program reads or writes is opened
// here (files.cpp, the pictures, the sounds). The path is walked from the
// root (or the working folder) one name at a time, each folder held open, so
// nothing can be swapped between a look and the step that takes it:
//
// - A symbolic link is followed only where this program judges it safe,
//   whatever the system's own setting: in a folder that an account other than
//   this user and root may write (writable by its group or by all, sticky or
//   not, or owned by another account), only a link that this user or root
//   owns. Every link on the path counts, not only the last. A file there that
//   has more than one name (a hard link) is refused the same way: another
//   account may have made that name for a file of this user's. So is one
//   whose name there is taken away while it is opened (see öppna_på_plats).
// - Nothing waits: a file is opened without blocking, and only a plain file
//   is read or written, judged on what was opened. A pipe, a device, a folder,
//   or a file another program holds a lease on, answers at once as a file that
//   cannot be read or written (75).
//
// Error numbers are those of files.h: 53 no file, 76 no such folder on the
// way, 70 refused (no right, or a link or name refused as above), 75 no file
// to read or write (a folder, a pipe, a device, a lease, links in a ring).
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace platform {

// An open descriptor, closed with its holder.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { stäng(); }
    Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            stäng();
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool öppen() const { return fd_ >= 0; }
    int släpp() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now; false when the close failed.
    bool stäng();

private:
    int fd_ = -1;
};

// Whether a folder (its status) is one an account other than this user and
// root may write: writable by its group or by all, or owned by another
// account, who may give itself the right at any time.
bool delad(const struct stat& mapp);

// Where a path leads: the folder its last name stands in, held open, the name
// there, and what stands at it (not following a link there when asked not to).
struct Plats {
    Fd mapp;                  // the folder (opened for the walk only)
    std::string namn;         // the last name, in that folder
    bool finns = false;       // something stands at the name
    struct stat st {};        // ... and what it is
    bool delad_mapp = false;  // the folder is one another account may write
};

// Walks the native path of a path text (see paths.h: a name in another case
// is found as Windows would find it) to its last name. Links on the way, and
// at the last name unless `följ_sista` is false, are judged and followed.
// 0, or the error number; nothing at the last name is no error here.
int hitta(std::string_view sökväg, Plats& plats, bool följ_sista = true);

// How a file is opened: for reading, writing, appending or both. `skapa`
// makes it (O_EXCL, in the folder the walk ended in) when nothing is there.
struct Öppningssätt {
    int åtkomst;  // O_RDONLY, O_WRONLY, O_RDWR, with O_APPEND when appending
    bool skapa = false;
};

// A file opened through hitta: the descriptor of a plain file, its place, its
// status when opened, and whether this open made it.
struct Öppen_fil {
    Fd fd;
    Plats plats;
    bool skapad = false;
};

// The one open. 0 with `fil` open, or the error number with nothing open and
// nothing made (`fil.plats` then tells what stands at the name, when the walk
// reached it). Where the file is opened may change under it (another
// account's rename): the open is tried again a few times, never waited on.
int öppna_fil(std::string_view sökväg, Öppningssätt sätt, Öppen_fil& fil);

// The same for a place already walked to (`plats` from hitta, following the
// last name): opens what stands there, or makes it when `sätt.skapa`.
// Ändrad_plats when what stands there changed since the walk, so that the
// caller walks again: also when, in a folder another account may write, the
// file opened counts one name but the name it was opened by does not stand
// there when every removal or rename under way in the folder has ended (a
// second name made for another file and taken away again meanwhile). That
// look waits for the removals and renames under way in the folder, which is
// needed only where the system's protection of hard links is off, and is then
// waited for no longer than 50 ms: a file not judged by then (another account
// holding the folder's lock) is no file to open now (75), for the next pass.
constexpr int Ändrad_plats = -1;
int öppna_på_plats(Plats& plats, Öppningssätt sätt, Fd& fd, bool& skapad);

// The path the system shows for an open descriptor (/proc/self/fd/N): where
// its name stands now, with " (deleted)" after it once that name has been
// taken away. 0, or the errno of the look (ENOENT where /proc is not there).
int visad_väg(int fd, std::string& väg);

// Whether a plain file found by hitta may be read or written: in a folder
// another account may write, one with more than one name is refused (70).
int får_användas(const Plats& plats);

}  // namespace platform
