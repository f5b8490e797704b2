// A day and a night of the main loop at high speed, on the test host's clock:
// the club evening of the fixtures is played again and again (a round every
// few minutes, as the scoring program writes it), passes now and then take
// longer than a second, and the program must write every minute's log line
// once and keep its memory flat.
//
// Left out of the ordinary run (it takes minutes); run it with
//   build/tests/test_live --gtest_also_run_disabled_tests --gtest_filter='*Dygn*'
// OMBRASKO_DYGN_TIMMAR sets the hours (24 by default).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "evening_core.h"
#include "live/live_window.h"

namespace fs = std::filesystem;

namespace {

long rss_kb() {
    std::ifstream f("/proc/self/status");
    std::string rad;
    while (std::getline(f, rad))
        if (rad.rfind("VmRSS:", 0) == 0) return std::strtol(rad.c_str() + 6, nullptr, 10);
    return -1;
}

class Dygn : public Livefönster, public ::testing::Test {};

TEST_F(Dygn, DISABLED_EveryMinuteLineOnceAndMemoryFlat) {
    const char* t = std::getenv("OMBRASKO_DYGN_TIMMAR");
    const int timmar = t ? std::atoi(t) : 24;
    dir.write("ombrasko/guidekort/Tre bord.txt", fixturtext(fs::path("live") / "fixtures" / "Tre bord.txt"));
    dir.write("kalla/kvall.obt", fixturtext(fs::path("live") / "fixtures" / "kvall.obt"));
    const kväll::Kväll evening = kväll::läs_kväll("C:\\kalla", "kvall");
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    data.Medlemsregister.skapa(10);

    // Start in the evening; a round every seven minutes, the evening again from
    // its first round after the last.
    host.tid = {2026, 12, 14, 18, 0, 0, 0};
    const std::int64_t start = host.tid.sekunder_sedan_epok();
    const std::int64_t slut = start + std::int64_t{timmar} * 3600;
    std::mt19937 slump(29);
    long räknare = 0;
    int rond = 0;
    std::int64_t nästa_rond = start + 60;
    // One pass in 40 is slow (a slow share, a large reload): 1.1 to 2.9 s.
    host.vid_händelser = [&] {
        if (slump() % 160 == 0) host.gå_fram_ms(1100 + static_cast<long long>(slump() % 1800));
    };
    std::map<int, long> minne;  // kB by hour
    int timme = -1;
    while (host.tid.sekunder_sedan_epok() < slut) {
        const std::int64_t nu = host.tid.sekunder_sedan_epok();
        if (nu >= nästa_rond) {
            rond = rond % evening.ronder + 1;
            std::string fel;
            ASSERT_TRUE(kväll::skriv_rond(mappar, evening, rond, ++räknare, fel)) << fel;
            nästa_rond = nu + 7 * 60;
        }
        visa.Timer1_Timer();
        host.gå_fram_ms(200);  // the loop's timer ticks five times a second
        const int h = static_cast<int>((host.tid.sekunder_sedan_epok() - start) / 3600);
        if (h != timme) {
            timme = h;
            minne[h] = rss_kb();
            std::printf("hour %2d  %s %s  reloads %d  memory %ld kB\n", h, host.tid.kort_datum().c_str(),
                        host.tid.lång_tid().c_str(), visa.Utbyte.Antal_uppdateringar, minne[h]);
        }
    }
    host.vid_händelser = nullptr;

    // Every minute line, by the date and minute of its time stamp.
    std::map<std::string, int> per_minut;
    long rader = 0;
    for (const auto& e : fs::directory_iterator(dir.path() / "ombrasko" / "show" / "logg")) {
        if (e.path().filename().string().rfind("Ombrasko-logg_", 0) != 0) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::string rad;
        while (std::getline(f, rad))
            if (rad.find("TIME CHECK") != std::string::npos) {
                ++per_minut[rad.substr(0, 16)];
                ++rader;
            }
    }
    int saknade = 0, dubbla = 0;
    for (std::int64_t s = start + 60; s < slut; s += 60) {
        const platform::Tidpunkt m = platform::Tidpunkt::från_sekunder(s);
        const int n = per_minut[m.kort_datum() + " " + m.lång_tid().substr(0, 5)];
        if (n == 0) ++saknade;
        if (n > 1) ++dubbla;
    }
    std::printf("minute lines %ld for %d minutes: %d missed, %d doubled; reloads %d, errors %.0f\n", rader,
                timmar * 60 - 1, saknade, dubbla, visa.Utbyte.Antal_uppdateringar, data.Felräknare);
    EXPECT_EQ(saknade, 0);
    EXPECT_EQ(dubbla, 0);
    EXPECT_EQ(rader, timmar * 60 - 1);
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_GT(visa.Utbyte.Antal_uppdateringar, timmar * 60 / 7 - 2);
    // Flat: after the first two hours (the evening's files read once, the
    // caches filled) the memory grows by no more than 4 MB.
    if (timmar > 3) {
        EXPECT_LT(minne.rbegin()->second - minne[2], 4096) << "memory grew";
    }
}

}  // namespace
