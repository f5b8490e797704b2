/*
 * Places the proposal frames on the main page and steps the selectors' blink. förslagsskala turns
 * the page width into the scale that förslagslayout applies to the gaps. förslagslayout stacks the
 * rows of the first n frames upwards from the guidance line, with the status line above the
 * highest row. förslagens_topp and borttagningsrutans_topp reuse the layout for n = 0 (three full
 * rows) to keep the pair-removal box clear of that room.
 */
#include "checkin/frame_rules.h"

#include <algorithm>
#include <vector>

#include "platform/numbers.h"

namespace incheckning {

// Example: a page of 10000 twips leaves 9880, giving a scale of about 0.60. A page of 16525 twips
// or more gives exactly 1.
double förslagsskala(double sidbredd) {
    const double rum = sidbredd - 2 * Sidmarginal;
    if (rum >= Radbredd_tre) return 1;
    // A page too narrow for any readable proposal still gets one, if cut.
    return std::max(rum / Radbredd_tre, 0.2);
}

Förslagslayout förslagslayout(int n, double W, double H, double sidbredd, double text_rad_top,
                              double text_val_höjd, double skala) {
    Förslagslayout l;
    const double C = sidbredd / 2;
    const double g = Ram_mellanrum * skala;
    // Columns of a row of one, two and three frames.
    const double M = C - W / 2;
    const double L2 = C - W - g / 2, R2 = C + g / 2;
    const double L3 = C - 1.5 * W - g, R3 = C + W / 2 + g;
    const std::vector<double> kolumner[4] = {{}, {M}, {L2, R2}, {L3, M, R3}};

    // The spacing between rows is a frame height plus the scaled row gap: H 855 at scale 1 gives
    // 955.
    l.radavstånd = platform::till_int32(platform::avrunda(H + Rad_mellanrum * skala));
    const double P = l.radavstånd;
    // T[k] is the top of the k-th row counted up from the guidance line; T[0] is unused.
    const double T[4] = {0, text_rad_top - P, text_rad_top - 2 * P, text_rad_top - 3 * P};

    // The frames in each row, from the highest row down to the one just above
    // the guidance line.
    static const std::vector<int> rader[10] = {{},     {1},    {2},       {3},       {2, 2},
                                               {3, 2}, {3, 3}, {3, 1, 3}, {3, 2, 3}, {3, 3, 3}};
    // Outside 1..9 the status line is placed as for three rows, where förslagens_topp expects it.
    if (n < 1 || n > 9) {
        l.dölj_alla = true;
        l.text_val_top = T[3] - text_val_höjd - 100;
        return l;
    }
    const std::vector<int>& r = rader[n];
    const int antal_rader = static_cast<int>(r.size());
    int ram = 1;
    for (int i = 0; i < antal_rader; ++i) {
        // The first entry of rader is the highest row, so it takes T[antal_rader]. For n = 7
        // ({3,1,3}), frames 1..3 sit at T[3], frame 4 is centred at T[2], and frames 5..7 sit at
        // T[1].
        const double top = T[antal_rader - i];
        for (double left : kolumner[r[static_cast<std::size_t>(i)]]) l.ram[static_cast<std::size_t>(ram++)] = Ramplats{left, top};
    }
    l.text_val_top = T[antal_rader] - text_val_höjd - 100;
    return l;
}

double förslagens_topp(double sidbredd, double text_rad_top, double text_val_höjd) {
    const double f = förslagsskala(sidbredd);
    return förslagslayout(0, Ram_bredd * f, Ram_höjd * f, sidbredd, text_rad_top, text_val_höjd, f).text_val_top;
}

double borttagningsrutans_topp(double top, double höjd, double sidbredd, double text_rad_top, double text_val_höjd) {
    const double högst = förslagens_topp(sidbredd, text_rad_top, text_val_höjd) - Rad_mellanrum - höjd;
    return top <= högst ? top : std::max(högst, 0.0);
}

// The counter runs over twelve ticks. Ticks 1, 3, 5 and 7 hide the selectors, ticks 2, 4, 6 and 8
// show them, and ticks 9, 10, 11 and 0 leave them as they are: four blinks, then a rest.
Blinksteg blinksteg(std::int16_t räknare) {
    Blinksteg b;
    b.räknare = static_cast<std::int16_t>(räknare + 1);
    if (b.räknare >= 12) b.räknare = 0;
    switch (b.räknare) {
        case 1: case 3: case 5: case 7: b.synlig = false; break;
        case 2: case 4: case 6: case 8: b.synlig = true; break;
        default: break;
    }
    return b;
}

}  // namespace incheckning
