#pragma once
// The demo club (demo/C) copied into a test's drive C:, with the window size of
// its settings changed to the size the test lays the window out at.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

inline void kopiera_demoklubb(const TempDir& dir, int bredd, int höjd) {
    namespace fs = std::filesystem;
    fs::copy(fixtures() / ".." / "demo" / "C", dir.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path inst = dir.path() / "ombrasko" / "show" / "Ombrasko_Show_inst.txt";
    std::ifstream in(inst, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    text.replace(text.find("[width]800"), 10, "[width]" + std::to_string(bredd));
    text.replace(text.find("[height]600"), 11, "[height]" + std::to_string(höjd));
    std::ofstream(inst, std::ios::binary | std::ios::trunc) << text;
}
