// Times the walk to a missing name in a show folder of 200,000 files, where
// the walk looks for the name in another case: once a new pass begins before
// every walk (the folder read each time, no further than the names a listing
// reads), and once within one pass (the folder's listing of the pass used).
// A walk of a missing name in a folder of a few files is timed beside them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_folder.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace {

// Drive C: with C:\tvl holding `antal` empty files (f000000.txt, ...), whose
// time of change lies an hour back: a folder nothing was made in for a while.
struct Fylld_mapp : Benchmapp {
    bool klar = true;
    explicit Fylld_mapp(int antal) : Benchmapp({}) {
        const int m = ::open((mapp / "tvl").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m < 0) {
            klar = false;
            return;
        }
        char namn[32];
        for (int i = 0; i < antal && klar; ++i) {
            std::snprintf(namn, sizeof namn, "f%06d.txt", i);
            const int fd = ::openat(m, namn, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            klar = fd >= 0;
            if (fd >= 0) ::close(fd);
        }
        ::close(m);
        struct timespec nu {};
        ::clock_gettime(CLOCK_REALTIME, &nu);
        const struct timespec tider[2] = {{nu.tv_sec - 3600, 0}, {nu.tv_sec - 3600, 0}};
        klar = klar && ::utimensat(AT_FDCWD, (mapp / "tvl").c_str(), tider, 0) == 0;
    }
};

// The folders, each made once for all the runs of a benchmark (it runs a
// function several times to settle its number of rounds) and removed at the end.
const Fylld_mapp& fylld_mapp(int antal) {
    if (antal > 1000) {
        static const Fylld_mapp stor(antal);
        return stor;
    }
    static const Fylld_mapp liten(antal);
    return liten;
}

// One walk to a missing name per round, a new pass before it when `ny_omgång`.
void gå_till_saknat_namn(benchmark::State& state, int antal, bool ny_omgång) {
    const Fylld_mapp& m = fylld_mapp(antal);
    platform::sätt_enhet('C', m.mapp);
    if (!m.klar) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    platform::ny_omgång();
    const platform::Mappläsningar före = platform::mappläsningar();
    for (auto _ : state) {
        if (ny_omgång) platform::ny_omgång();
        benchmark::DoNotOptimize(platform::finns_fil("C:\\tvl\\Saknas.txt"));
    }
    const platform::Mappläsningar efter = platform::mappläsningar();
    const double varv = static_cast<double>(state.iterations());
    state.counters["listings_per_walk"] = static_cast<double>(efter.listningar - före.listningar) / varv;
    state.counters["names_read_per_walk"] = static_cast<double>(efter.namn - före.namn) / varv;
}

void BM_Saknat_namn_ny_omgång_varje_gång(benchmark::State& state) { gå_till_saknat_namn(state, 200000, true); }
void BM_Saknat_namn_i_samma_omgång(benchmark::State& state) { gå_till_saknat_namn(state, 200000, false); }
void BM_Saknat_namn_i_liten_mapp_ny_omgång(benchmark::State& state) { gå_till_saknat_namn(state, 10, true); }

BENCHMARK(BM_Saknat_namn_ny_omgång_varje_gång)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Saknat_namn_i_samma_omgång)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Saknat_namn_i_liten_mapp_ny_omgång)->Unit(benchmark::kMicrosecond);

}  // namespace
