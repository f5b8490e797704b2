#pragma once
// The program's version and the forms in which captions and log lines show it.
#include <string>

namespace app {

constexpr int Version_major = 0;
constexpr int Version_minor = 1;
constexpr int Version_revision = 0;

// "0.1.0": the three numbers without leading zeros, joined by ".".
std::string versionstext();
// The version part of the start line: the major number with a leading blank for
// a non-negative number, then minor and revision with at least two digits
// (" 0.01.00").
std::string versionstext_start();
// The version part of the end line: as the start line's, without the blank
// ("0.01.00").
std::string versionstext_slut();

}  // namespace app
