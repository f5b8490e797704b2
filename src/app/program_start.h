#pragma once
// The program's start once Qt has taken its own options out of the command
// line: main runs it, and so do the tests of a start.
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/Ombrasko_visa.h"
#include "data/Data.h"

namespace app {

struct Start {
    std::unique_ptr<Ombrasko_visa> visa;  // loaded, not yet shown; none when the start ended
    int slutkod = 0;                      // the program's exit code when it did
};

// Takes the program's options (an unknown or malformed one ends the start with
// 2 before anything is made), sets the drive and network folders and the
// serial devices they name, makes drive C:'s default folder when it is missing
// (a user without a home ends the start with 1 and a message naming --drive
// and OMBRASKO_DRIVE_C, nothing made), and loads the main window. The program's
// own folder is `programfilens_mapp` unless --program-folder names another.
Start starta(int argc, const char* const* argv, const std::filesystem::path& programfilens_mapp, Data& data,
             std::ostream& ut, std::ostream& fel);

}  // namespace app
