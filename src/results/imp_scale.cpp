#include "results/imp_scale.h"

#include <array>
#include <cstdlib>

#include "data/Data.h"

namespace {

// The lowest difference of each step: 0 IMPs from 0, 1 IMP from 20, ... 24 IMPs
// from 4000 (the published scale writes the steps as 0-10, 20-40, 50-80, ...).
constexpr std::array<int, 25> kStegStart = {
    0,    20,   50,   90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
    750,  900,  1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

// The IMPs of every difference below the last step, looked up rather than searched.
struct Imptabell {
    std::array<std::int8_t, 4000> imp{};
    Imptabell() {
        int steg = 0;
        for (int a = 0; a < 4000; ++a) {
            while (steg + 1 < static_cast<int>(kStegStart.size()) && a >= kStegStart[steg + 1]) ++steg;
            imp[a] = static_cast<std::int8_t>(steg);
        }
    }
};

}  // namespace

std::int16_t IMP_för(int skillnad) {
    static const Imptabell tabell;
    const long long a = std::llabs(static_cast<long long>(skillnad));
    const int imp = a >= 4000 ? 24 : tabell.imp[static_cast<std::size_t>(a)];
    return static_cast<std::int16_t>(skillnad < 0 ? -imp : imp);
}

void GetIMP(Data& d) {
    d.steg("Data-GetIMP", [&] { d.IMP_värde = IMP_för(d.IMP_värde); });
}
