#pragma once
// The proposal frames as plain rules: where the first n frames stand (a centred
// grid of up to three rows of three, stacked upwards from the guidance line) and
// the selectors' blink cycle. Positions are twips, computed unrounded.
#include <array>
#include <cstdint>
#include <optional>

namespace incheckning {

// The proposal frames' designed size.
inline constexpr double Ram_bredd = 4935;
inline constexpr double Ram_höjd = 855;

struct Ramplats {
    double left = 0, top = 0;
    bool operator==(const Ramplats&) const = default;
};

struct Förslagslayout {
    std::array<std::optional<Ramplats>, 10> ram;  // 1..9: frames that move
    bool dölj_alla = false;                       // n outside 1..9: hide all nine
    double text_val_top = 0;
    std::int32_t radavstånd = 0;                  // frame height + 100, rounded
};

// The gaps of the grid at the design size: between the frames of a row of
// three, and under each row.
inline constexpr double Ram_mellanrum = 800;
inline constexpr double Rad_mellanrum = 100;
// A row of three frames with their two gaps, at the design size (16405).
inline constexpr double Radbredd_tre = 3 * Ram_bredd + 2 * Ram_mellanrum;
// What a row of three keeps free at each side of the page.
inline constexpr double Sidmarginal = 60;

// The proposals' scale on a main page sidbredd twips wide: 1 where a row of
// three frames fits with its margins (a page of 1102 pixels or more), else the
// share that makes it fit, so that every selector stays on the page.
double förslagsskala(double sidbredd);

// The layout of n proposals. W and H: the size of a frame; sidbredd: the width of
// the main page; text_rad_top: the top of the guidance line; text_val_höjd: the
// height of the status line that moves above the grid; skala: the scale of the
// gaps between the frames and rows (the frames' own size is W and H).
Förslagslayout förslagslayout(int n, double W, double H, double sidbredd, double text_rad_top,
                              double text_val_höjd, double skala = 1);

// The top of the room the proposals take on a page sidbredd twips wide at the
// page's scale: the place of the status line above three full rows (where it
// stands while no proposal is shown). Nothing else of the page's middle is to be
// put below it.
double förslagens_topp(double sidbredd, double text_rad_top, double text_val_höjd);

// The top of the pair-removal box, `höjd` twips high, whose place on the page
// has the given top: that place, unless the box would reach into the room of
// the proposals and the status line above them (förslagens_topp) or closer to
// it than the gap between two rows; then the box stands that gap above the
// room, at the page's top at the highest. Then no proposal or status line lies
// over the box, nor the box over them, whatever the page's size.
double borttagningsrutans_topp(double top, double höjd, double sidbredd, double text_rad_top, double text_val_höjd);

// One tick of the selectors' blink: the new counter (0..11) and whether the
// selectors are to be hidden (false), shown (true) or left as they are.
struct Blinksteg {
    std::int16_t räknare = 0;
    std::optional<bool> synlig;
};
Blinksteg blinksteg(std::int16_t räknare);

// The blink timer's interval after every tick (before the first: 3000 ms).
inline constexpr int Blink_intervall_ms = 300;

}  // namespace incheckning
