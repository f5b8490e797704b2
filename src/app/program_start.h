#pragma once
// The program's start: what is decided before Qt starts (Qt needs a display
// and makes folders of its own), and the start once Qt has taken its own
// options out of the command line. main runs both; the tests of a start run
// the second.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Ombrasko_visa.h"
#include "data/Data.h"

namespace app {

struct Start {
    std::unique_ptr<Ombrasko_visa> visa;  // loaded, not yet shown; none when the start ended
    int slutkod = 0;                      // the program's exit code when it did
};

// Before Qt starts, with the whole command line: --help (0), a malformed
// option or an argument that is none of the program's options nor Qt's (2),
// and a user without a home who names no folder for drive C: (1, with a
// message naming --drive and OMBRASKO_DRIVE_C) end the start here, with
// nothing made. Nothing when the start goes on; argv is left as it is, for Qt.
std::optional<int> före_qt(int argc, const char* const* argv, std::ostream& ut, std::ostream& fel);

// Takes the program's options (an unknown or malformed one ends the start with
// 2 before anything is made), sets the drive and network folders and the
// serial devices they name, makes drive C:'s default folder when it is missing
// (a user without a home ends the start with 1 and a message naming --drive
// and OMBRASKO_DRIVE_C, nothing made), and loads the main window. The program's
// own folder is `programfilens_mapp` unless --program-folder names another.
Start starta(int argc, const char* const* argv, const std::filesystem::path& programfilens_mapp, Data& data,
             std::ostream& ut, std::ostream& fel);

}  // namespace app
