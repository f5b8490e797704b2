// Reading a member register of 10,000 members, as the start-up does, and the
// memory the register takes: the counters "kvar/fil" (what stays allocated after
// the read) and "topp/fil" (the most allocated at once during it), each against
// the file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>

#include "data/Data.h"
#include "data/register_reader.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

// The program's allocations counted while `räknar` is set, as the allocator
// sets them aside; the timed runs count nothing.
namespace minne {
bool räknar = false;
long long nu = 0, topp = 0;
void* ta(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (räknar) {
        nu += static_cast<long long>(malloc_usable_size(p));
        topp = std::max(topp, nu);
    }
    return p;
}
void ge(void* p) noexcept {
    if (räknar && p) nu -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace minne

void* operator new(std::size_t n) { return minne::ta(n); }
void* operator new[](std::size_t n) { return minne::ta(n); }
void operator delete(void* p) noexcept { minne::ge(p); }
void operator delete[](void* p) noexcept { minne::ge(p); }
void operator delete(void* p, std::size_t) noexcept { minne::ge(p); }
void operator delete[](void* p, std::size_t) noexcept { minne::ge(p); }

namespace {

constexpr int kMedlemmar = 10000;

// A register of `antal` members of 40 columns each, then the end line.
std::string register_text(int antal) {
    std::string text;
    for (int kid = 0; kid < antal; ++kid) {
        std::string rad = std::to_string(kid) + "\t" + std::to_string(10000 + kid) + "\t\tEfternamn" +
                          std::to_string(kid) + "\tF\xF6rnamn\t";
        for (int k = 6; k <= 40; ++k) {
            if (k == 13) rad += kid % 3 ? std::to_string(kid % 40) : "";
            else if (k == 15) rad += "Storgatan " + std::to_string(kid % 90);
            else if (k == 16) rad += "123 45";
            else if (k == 17) rad += "\xD6" "by";
            else if (k == 27) rad += "Nej";
            else if (k % 4 == 0) rad += "x";
            if (k < 40) rad += '\t';
        }
        text += rad + "\r\n";
    }
    text += "\t\r\n";
    return text;
}

// A club folder mapped as drive C: holding C:\ombrasko_tvl\obmedlem.txt.
struct Klubb {
    fs::path mapp;
    Klubb() {
        std::random_device rd;
        mapp = fs::temp_directory_path() / ("ombrasko-bench-" + std::to_string(rd()));
        fs::create_directories(mapp / "ombrasko_tvl");
        fs::create_directories(mapp / "ombrasko" / "show");
        std::ofstream(mapp / "ombrasko_tvl" / "obmedlem.txt", std::ios::binary) << register_text(kMedlemmar);
        platform::sätt_enhet('C', mapp);
    }
    ~Klubb() {
        std::error_code ec;
        fs::remove_all(mapp, ec);
        platform::återställ_rötter();
    }
};

// The whole step: read, copy into the show folder, parse.
void BM_Läs_medlemsregister(benchmark::State& state) {
    Klubb klubb;
    Data d;
    d.Mode = "0";
    d.Show_Mapp = "C:\\ombrasko\\show";
    d.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
    d.tävlingsfil.Registernamn = "obmedlem.txt";
    const double fil = static_cast<double>(fs::file_size(klubb.mapp / "ombrasko_tvl" / "obmedlem.txt"));
    {
        // The first read, as at start-up: the memory it leaves and the most it takes.
        minne::nu = minne::topp = 0;
        minne::räknar = true;
        Läs_medlemsregister(d, "bench");
        minne::räknar = false;
        state.counters["kvar/fil"] = static_cast<double>(minne::nu) / fil;
        state.counters["topp/fil"] = static_cast<double>(minne::topp) / fil;
    }
    for (auto _ : state) {
        Läs_medlemsregister(d, "bench");
        benchmark::DoNotOptimize(d.Medlemsregister);
    }
    if (d.Antal_medlemmar != kMedlemmar) state.SkipWithError("not every member was read");
    state.SetItemsProcessed(state.iterations() * kMedlemmar);
}
BENCHMARK(BM_Läs_medlemsregister)->Unit(benchmark::kMillisecond);

// The parsing pass alone, from the file's bytes.
void BM_Tolka_medlemsregister(benchmark::State& state) {
    const std::string text = register_text(kMedlemmar);
    Tabell<Medlemspost> tabell;
    for (auto _ : state) {
        int korta = 0;
        benchmark::DoNotOptimize(Tolka_medlemsregister(text, tabell, korta));
    }
    state.SetItemsProcessed(state.iterations() * kMedlemmar);
}
BENCHMARK(BM_Tolka_medlemsregister)->Unit(benchmark::kMillisecond);

}  // namespace
