#pragma once
// The system calls of the file layer (files.h) that a test may put another
// call in place of, so that the real call path meets an answer the system
// gives only on some file systems, and the counts of its work that a test may
// look at. Only tests (and benchmarks) include this header.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform {

// The call that gives the new file of a whole-file replace its permission bits
// (::fchmod). Sets the call and returns the one before; nullptr puts ::fchmod back.
using Bitanrop = int (*)(int fd, mode_t bitar);
Bitanrop sätt_bitanrop(Bitanrop anrop);

// Called by the append after a close that failed, before it opens the file
// again by its name to see whether the text stands at its end: a test may
// change what stands at the name there. Sets the call and returns the one
// before; nullptr calls nothing.
using Krok_efter_stängning = void (*)(std::string_view sökväg);
Krok_efter_stängning sätt_krok_efter_stängning(Krok_efter_stängning krok);

// The walks to a path made since the start: every look at what stands at a
// path, every open of a file or of a folder to list walks to it once. A test
// counts the files a step looks at by the growth across the step.
std::uint64_t antal_vandringar();

// The file that holds the system's setting of its protection of hard links
// (/proc/sys/fs/protected_hardlinks), as hårdlänksskydd_av reads it: a test
// may give a file of its own. Sets the path and returns the one before; an
// empty path puts the system's back. The setting is read anew at the next look.
std::string sätt_hårdlänksskyddets_fil(std::string väg);

// The wait of the one-name check of file_walk.h (only where the system's
// protection of hard links is off): the listing that waits out every removal
// or rename under way in a folder, run on a thread of its own with a
// descriptor of the folder open for reading; true when it went through. A test
// may put another in place of it (one that takes its time, or counts its
// calls). Sets it and returns the one before; an empty function puts the
// listing back.
using Mappbarriär = std::function<bool(int mapp)>;
Mappbarriär sätt_mappbarriär(Mappbarriär barriär);
// The longest an open waits for that answer, in milliseconds (50); a test may
// give a longer one where an answer must come on a busy machine. Sets it and
// returns the one before; 0 puts the 50 back.
int sätt_barriärens_gräns_ms(int ms);
// Whether a wait is under way on that thread (one its caller gave up on included).
bool mappbarriär_pågår();

// The listings of folders that the search for a name in another case has
// made since the start (see paths.h), and the names they read: a folder is
// read once a pass unless it changes, and no listing reads more than
// Största_antal_namn names.
struct Mappläsningar {
    std::uint64_t listningar = 0;
    std::uint64_t namn = 0;
};
Mappläsningar mappläsningar();

}  // namespace platform
