/*
 * Builds the version texts from the three version numbers: joined plainly, or with minor and
 * revision padded to two digits, the start form also adding a leading blank.
 */
#include "app/version.h"

#include <cstdio>

namespace app {

namespace {

// "%02d" only pads, never cuts: 7 gives "07", while 123 stays "123".
std::string två_siffror(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string versionstext() {
    return std::to_string(Version_major) + "." + std::to_string(Version_minor) + "." +
           std::to_string(Version_revision);
}

std::string versionstext_slut() {
    return std::to_string(Version_major) + "." + två_siffror(Version_minor) + "." +
           två_siffror(Version_revision);
}

std::string versionstext_start() { return (Version_major >= 0 ? " " : "") + versionstext_slut(); }

}  // namespace app
