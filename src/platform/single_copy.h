#pragma once
// One running copy of the program for each show folder on this machine.
//
// A running copy holds a lock named after its show folder for its whole life:
// a kernel lock (flock) on a file it keeps open. The system lets it go when the
// process ends in any way (an end, a crash, kill -9, a power cut), so only a
// copy that runs holds it, whatever that copy is doing at the moment (a long
// read, a box left open), and a lock left by a copy that ended never counts.
//
// Every start of one user on one show folder meets on one lock, whatever its
// environment (a desktop session, cron, su, runuser, ssh without a session):
// the lock file lies in the folder ".cache/ombrasko-show" of the home that the
// user database names for the user the process runs as (getpwuid_r(getuid())),
// never where HOME, XDG_CACHE_HOME or XDG_RUNTIME_DIR point. That folder is
// private: the home must be a folder of this user's (or root's) that no other
// account may write, and ".cache" and "ombrasko-show" in it folders of this
// user's, not links, that neither its group nor others may write; "ombrasko-
// show" is made 0700 when missing (".cache" too) and made 0700 when it grants
// its group or others more than a look. Nothing is made, and no lock is taken,
// where one of them fails that: the show folder and /tmp are never used.
// Its name is "ombrasko-show-<hash>.lock", <hash> being the 64-bit FNV-1a hash
// of the show folder's canonical native path in 16 hex digits: two copies on
// one show folder meet on one lock however its path was spelt (a name in
// another letter case, a link on the way), and no character of a path reaches
// a file name. Each lock file is opened in the folder held open, without
// following a link at its name, and made 0600.
//
// Two copies started by different accounts have different homes: they are
// told apart by the heartbeat check of the start-up alone.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// The folder the lock files lie in: "<home>/.cache/ombrasko-show" for the home
// the user database names (as a test gives it, see below); none for a user the
// database names no absolute home for. Looks at nothing on disk.
std::optional<std::filesystem::path> kopielåsets_mapp();

// The look-up of the user's home in the user database, which a test may put
// another in place of (a home of its own, or none). Sets it and returns the
// one before; an empty function puts the user database back.
using Hemuppslag = std::function<std::optional<std::filesystem::path>()>;
Hemuppslag sätt_hemuppslag(Hemuppslag uppslag);

// The 64-bit FNV-1a hash of the bytes.
std::uint64_t fnv1a_64(std::string_view bytes);
// The lock file's name for a show folder's canonical native path.
std::string kopielåsets_namn(std::string_view kanonisk_väg);

}  // namespace platform
