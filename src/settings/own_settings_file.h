#pragma once
// The writer of the own settings file Ombrasko_Show_inst.txt: the lines of the
// key table in its order, each "[" + key + "]" + value in the line's written
// form. The start-up's reader (app/settings_file.h) reads the same table.
#include <string>
#include <vector>

#include "app/settings_file.h"

// The file's place: the show folder followed by "\Ombrasko_Show_inst.txt".
std::string inställningsfilens_sökväg(const std::string& Show_Mapp);

// The 63 lines, without their ends.
std::vector<std::string> inställningsrader(const Visningsinställningar& s, const Datainställningar& d);

// The file's bytes: every line followed by CR LF.
std::string inställningsfilens_innehåll(const Visningsinställningar& s, const Datainställningar& d);
