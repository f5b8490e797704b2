#pragma once
// Forwarding the lines that a Slave leaves in this program's show folder
// (registration lines, account lines) to the file where they belong, without
// ever losing or doubling a line:
//   1. the file is claimed first: renamed to a name of its own in the same
//      folder, so that a Slave appending meanwhile starts a new file, which the
//      next pass forwards;
//   2. a mark beside the claim records the target's length, then the claimed
//      lines are appended to the target in one append, which leaves the target
//      as it was when it fails; the claim then waits for the next pass (an
//      empty file appends nothing and only creates the target);
//   3. only then is the claim deleted, and after it the mark.
// A claim left by an earlier pass or run (the program ended between two steps)
// is forwarded first: when its mark is there and the target holds its lines at
// the marked length, they were appended already and only the delete is left;
// otherwise they are appended now. A mark without its claim is left from a
// forwarding that had finished, and is removed before the next claim.
#include <functional>
#include <string>

namespace live {

// The claimed file's name beside the file it was, and the mark beside the claim.
std::string anspråksnamn(const std::string& källa);
std::string märkesnamn(const std::string& källa);

struct Vidarebefordringsutfall {
    bool hittad = false;    // there was something to forward (a file or a claim)
    bool klar = false;      // the lines are in the target and the claim is gone
    int fel = 0;            // the error number of a failing step (0: none)
    std::string felsteg;    // which step failed: "claim", "read", "mark", "append", "delete"
    std::string felväg;     // the file of the failing step (the target when the append failed)
};

struct Vidarebefordringskrokar {
    std::function<void()> spåra;                      // the trace step, before the files are opened
    std::function<void(const std::string&)> logga;    // the open lines
};

Vidarebefordringsutfall vidarebefordra(const std::string& källa, const std::string& mål,
                                       const Vidarebefordringskrokar& krokar);

}  // namespace live
