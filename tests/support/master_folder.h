#pragma once
// A Master's data over a test's club folder: the show folder on C:, error
// reports on and the log off, and the folders the program writes its reports
// and registration lines into.
#include "data/Data.h"
#include "support/temp_dir.h"

inline void förbered_master(Data& data, const TempDir& dir) {
    data.Mode = "0";
    data.Show_Mapp = "C:\\ombrasko\\show";
    data.Felrapportflagga = "1";
    data.Loggflagga = "0";
    dir.write("ombrasko/show/logg/.keep", "");
    dir.write("ombrasko/txt/.keep", "");
}
