#pragma once
// Forwarding the registration lines that a Slave leaves in this program's show
// folder to the scoring program's text folder, without ever losing or doubling
// a line:
//   1. the file is claimed first: renamed to a name of its own in the same
//      folder, so that a Slave appending meanwhile starts a new file, which the
//      next pass forwards;
//   2. the claimed lines are appended to the target in one write; when that
//      write fails the target is cut back to its earlier length (removed when it
//      did not exist) and the claim waits for the next pass;
//   3. only then is the claim deleted.
// A claim left by an earlier run (the program ended between two steps) is
// forwarded first, unless the target already ends with its lines: then the
// earlier run had appended them and only the delete was missing.
#include <cstdint>
#include <functional>
#include <string>

namespace live {

// The claimed file's name beside the registration file.
std::string anspråksnamn(const std::string& källa);

struct Vidarebefordringsläge {
    // The claim whose lines this run appended but could not delete: never
    // appended again, only deleted.
    std::string skickat_anspråk;
    std::uintmax_t skickat_storlek = 0;
};

struct Vidarebefordringsutfall {
    bool hittad = false;    // there was something to forward (a file or a claim)
    bool klar = false;      // the lines are in the target and the claim is gone
    int fel = 0;            // the error number of a failing step (0: none)
    std::string felsteg;    // which step failed: "claim", "read", "append", "cut back", "delete"
};

struct Vidarebefordringskrokar {
    std::function<void()> spåra;                      // the trace step, before the files are opened
    std::function<void(const std::string&)> logga;    // the open lines
};

Vidarebefordringsutfall vidarebefordra(const std::string& källa, const std::string& mål,
                                       Vidarebefordringsläge& läge, const Vidarebefordringskrokar& krokar);

}  // namespace live
