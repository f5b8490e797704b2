#pragma once
// A temporary folder mapped as drive C: for a benchmark, with a competition
// folder C:\tvl holding the files it is given; removed afterwards.
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"

struct Benchmapp {
    std::filesystem::path mapp;
    // Each pair is a file name in C:\tvl and its bytes.
    explicit Benchmapp(const std::vector<std::pair<std::string, std::string>>& filer) {
        mapp = std::filesystem::temp_directory_path() /
               ("ombrasko-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(mapp / "tvl");
        platform::sätt_enhet('C', mapp);
        for (const auto& [namn, innehåll] : filer) platform::skriv_allt("C:\\tvl\\" + namn, innehåll);
    }
    ~Benchmapp() {
        std::error_code ec;
        std::filesystem::remove_all(mapp, ec);
    }
};
