/*
 * While it lives, the test host is installed as the program's host, and a fixture is set as the
 * file of the hard-link protection. The destructor restores both in reverse order.
 */
#include "support/test_host.h"

#include "platform/file_calls.h"
#include "support/temp_dir.h"

TestHost::TestHost() {
    tidigare_ = platform::sätt_host(this);
    tidigare_hårdlänksskydd_ =
        platform::sätt_hårdlänksskyddets_fil((fixtures() / "support" / "fixtures" / "protected_hardlinks").string());
}

TestHost::~TestHost() {
    platform::sätt_hårdlänksskyddets_fil(tidigare_hårdlänksskydd_);
    platform::sätt_host(tidigare_);
}

void TestHost::vänta_ms(int ms) {
    väntat.push_back(ms);
    if (vänta_flyttar_klockan) gå_fram_ms(ms);
    if (under_paus) under_paus(ms);
}

platform::Svar TestHost::meddelande(const std::string& text, const std::string& rubrik,
                                    platform::Ikon ikon, platform::Knappar knappar) {
    boxar.push_back({text, rubrik, ikon, knappar});
    if (medan_box_öppen && boxdjup_ == 0) {
        // This is a copy, not a reference, because the callback may show more boxes, and growing
        // boxar can move the element.
        const Meddelandebox box = boxar.back();
        ++boxdjup_;
        // The guard lowers the depth even when the callback throws, so later boxes still run it.
        struct Ut {
            int& d;
            ~Ut() { --d; }
        } ut{boxdjup_};
        medan_box_öppen(box);
    }
    if (!svar.empty()) {
        const auto s = svar.front();
        svar.pop_front();
        return s;
    }
    switch (knappar) {
        case platform::Knappar::JaNej:
        case platform::Knappar::JaNejStandardNej:
        case platform::Knappar::JaNejAvbryt:
        case platform::Knappar::JaNejAvbrytStandardAvbryt: return platform::Svar::Ja;
        default: return platform::Svar::Ok;
    }
}

void TestHost::gå_fram_ms(long long ms) {
    // Whole seconds carry into the time since the epoch: 900 ms plus 250 ms gives 1150, which is
    // one second on and 150 ms.
    long long total = tid.millisekund + ms;
    const long long secs = total / 1000;
    tid.millisekund = static_cast<int>(total % 1000);
    tid = platform::Tidpunkt::från_sekunder(tid.sekunder_sedan_epok() + secs, tid.millisekund);
}
