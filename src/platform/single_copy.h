#pragma once
// One running copy of the program for each show folder on this machine.
//
// A running copy holds a lock named after its show folder for its whole life:
// a kernel lock (flock) on a file it keeps open. The system lets it go when the
// process ends in any way (an end, a crash, kill -9, a power cut), so only a
// copy that runs holds it, whatever that copy is doing at the moment (a long
// read, a box left open), and a lock left by a copy that ended never counts.
//
// The lock file lies in a private folder of this user's, never in the show
// folder (a folder another account may write) nor by name in a folder anyone
// may write, such as /tmp:
//   - $XDG_RUNTIME_DIR, when it is an absolute path of a folder (not a link)
//     that this user owns and that neither its group nor others may write;
//   - else the folder "ombrasko-show" in $XDG_CACHE_HOME (when absolute) or in
//     ~/.cache, made 0700 when missing (with the folders above it) and used
//     only when it is a folder, not a link, that this user owns and that
//     neither its group nor others may write.
// Its name is "ombrasko-show-<hash>.lock", <hash> being the 64-bit FNV-1a hash
// of the show folder's canonical native path in 16 hex digits: two copies on
// one show folder meet on one lock however its path was spelt (a name in
// another letter case, a link on the way), and no character of a path reaches
// a file name. Each lock file is opened in the folder held open, without
// following a link at its name, and made 0600 (with the sticky bit, which
// keeps it through the runtime folder's clean-up).
//
// Two copies started by different accounts have different private folders:
// they are told apart by the heartbeat check of the start-up alone.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_walk.h"

namespace platform {

enum class Kopielåsläge {
    Hållet,       // this process holds the show folder's lock
    Annan_kopia,  // another running copy holds it
    Ej_taget,     // it could not be taken: no show folder, no private folder, no locks there
};

struct Kopielåssvar {
    Kopielåsläge läge = Kopielåsläge::Ej_taget;
    // Not taken: the error number (errors.h) of what failed.
    int fel = 0;
    // The lock file (held, or held by the other copy), or what failed: the
    // lock file, the private folder or the show folder. A native path.
    std::filesystem::path var;
};

// The lock of one show folder, held from a take until it is let go, another
// folder's lock is taken, or the process ends.
class Kopielås {
public:
    // Takes the lock of the show folder `show_mapp` (a path text, see paths.h).
    // When this holds that folder's lock already, it keeps it (a second load
    // of the same copy is never refused); any other lock it held is let go,
    // whatever the answer. Waits for nothing.
    Kopielåssvar ta(std::string_view show_mapp);
    // Lets the lock go.
    void släpp();
    bool håller() const { return fd_.öppen(); }

private:
    Fd fd_;
    std::string namn_;  // the held lock file's name
    dev_t enhet_ = 0;   // ... and the file it is
    ino_t inod_ = 0;
};

// The process's own lock, which the start-up takes and the process holds to
// its end: take (or keep) the lock of `show_mapp`, as Kopielås::ta.
Kopielåssvar ta_kopielåset(std::string_view show_mapp);
// Lets the process's lock go.
void släpp_kopielåset();

// The error report's description of a lock that was not taken: what failed
// and where (Windows-1252).
std::string kopielåsets_fel(const Kopielåssvar& svar);

// The 64-bit FNV-1a hash of the bytes.
std::uint64_t fnv1a_64(std::string_view bytes);
// The lock file's name for a show folder's canonical native path.
std::string kopielåsets_namn(std::string_view kanonisk_väg);

}  // namespace platform
