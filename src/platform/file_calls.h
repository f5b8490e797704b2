#pragma once
// The system calls of the file layer (files.h) that a test may put another
// call in place of, so that the real call path meets an answer the system
// gives only on some file systems. Only tests include this header.
#include <cstdint>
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

}  // namespace platform
