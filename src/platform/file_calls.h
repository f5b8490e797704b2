#pragma once
// The system calls of the file layer (files.h) that a test may put another
// call in place of, so that the real call path meets an answer the system
// gives only on some file systems. Only tests include this header.
#include <sys/types.h>

namespace platform {

// The call that gives the new file of a whole-file replace its permission bits
// (::fchmod). Sets the call and returns the one before; nullptr puts ::fchmod back.
using Bitanrop = int (*)(int fd, mode_t bitar);
Bitanrop sätt_bitanrop(Bitanrop anrop);

}  // namespace platform
