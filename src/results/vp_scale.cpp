// The continuous 20-VP scale of team matches.
#include "results/vp_scale.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/Data.h"

namespace vp {

namespace {

constexpr std::array<int, 7> kBrickor{8, 12, 16, 20, 24, 28, 32};

// The seven scales, built once on first use.
const std::vector<float>& skala(int brickor) {
    static const std::array<std::vector<float>, kBrickor.size()> skalor = [] {
        std::array<std::vector<float>, kBrickor.size()> s;
        for (std::size_t i = 0; i < kBrickor.size(); ++i)
            for (int h : bygg_skala(kBrickor[i])) s[i].push_back(static_cast<float>(h / 100.0));
        return s;
    }();
    for (std::size_t i = 0; i < kBrickor.size(); ++i)
        if (kBrickor[i] == brickor) return skalor[i];
    return skalor.back();
}

}  // namespace

int skalans_brickor(int antal_brickor) {
    for (int n : kBrickor)
        if (n == antal_brickor) return n;
    return 32;
}

std::vector<int> bygg_skala(int brickor) {
    const double b = 15.0 * std::sqrt(static_cast<double>(brickor));
    const double tau = (std::sqrt(5.0) - 1.0) / 2.0;
    const double nämnare = 1.0 - std::pow(tau, 3.0);

    // The curve, rounded half up to hundredths, for every margin below b; then
    // the 20.00 of the first margin at or above b, which takes part in the
    // evening out below but is not kept.
    std::vector<int> v;
    for (int m = 0; m < b; ++m) {
        const double x = 10.0 + 10.0 * (1.0 - std::pow(tau, 3.0 * m / b)) / nämnare;
        v.push_back(static_cast<int>(std::floor(x * 100.0 + 0.5)));
    }
    v.push_back(2000);

    // Rounding can make a step larger than the one before it; raise the value
    // in between by 0.01, the smallest such margin first, until every step is at
    // most the one before it.
    const std::size_t sista = v.size() - 2;
    for (bool ändrad = true; ändrad;) {
        ändrad = false;
        for (std::size_t m = 1; m <= sista; ++m) {
            if (v[m + 1] - v[m] > v[m] - v[m - 1]) {
                v[m] += 1;
                ändrad = true;
                break;
            }
        }
    }
    v.pop_back();
    return v;
}

float vinnarens_vp(int antal_brickor, int marginal) {
    const std::vector<float>& s = skala(skalans_brickor(antal_brickor));
    const long d = std::labs(static_cast<long>(marginal));
    if (d < static_cast<long>(s.size())) return s[static_cast<std::size_t>(d)];
    return 20.0f;
}

}  // namespace vp

void MatchIMP(Data& d) {
    d.steg("Data-MatchIMP", [&] {
        // VP_skalval "0" (or empty) is the 20-VP scale; there is no other scale.
        const int marginal = d.IMP_värde;
        d.VP_lag1 = vp::vinnarens_vp(d.tävlingsfil.Antal_brickor, marginal);
        d.VP_lag2 = 20.0f - d.VP_lag1;
        if (marginal < 0) std::swap(d.VP_lag1, d.VP_lag2);
    });
}
