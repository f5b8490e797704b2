#pragma once
// The lines of a guide card as its two readers tell them apart: the competition
// reader (Hämta_Guide, which builds the movement with its seat codes) and the
// live cycle's seat-text step (which gives the start list its seats). Both read
// a round line the same way (dela_rondrad); where they tell the kinds of line
// apart differently, the difference is the one decision of Kortregler.
#include <optional>
#include <string_view>

namespace guide {

enum class Radslag { Slut, Huvud, Bord, Rond };

struct Kortregler {
    // A line with ":" is a header line wherever it stands; otherwise only in the
    // header, above the first line without one.
    bool huvud_överallt;
    // The end line is exactly "999"; otherwise any line whose leading number is 999.
    bool slut_exakt;
    // A table line begins with "0"; otherwise a line whose first two characters
    // read as the number 0 (a blank line included).
    bool bord_första_tecken;
    // Header keys compare without regard to case; otherwise exactly ("Brickor").
    bool nycklar_utan_skiftläge;
    // "Anm" (a remark) is a known key; otherwise it counts as unknown.
    bool anm_känd;
};

// The competition reader's reading.
inline constexpr Kortregler Tävlingsläsning{false, false, false, false, true};
// The seat-text step's reading.
inline constexpr Kortregler Platsläsning{true, true, true, true, false};

// The keys of a header line ("Key:value").
enum class Huvudnyckel { Guide, Brickor, Ronder, Perrond, Frirondspar, Version, Nummer, Datum, Text, Sign, Anm, Okänd };
// A header line's key (the text before its first ":") and value (the rest).
Huvudnyckel huvudnyckel(std::string_view rad, const Kortregler& regler, std::string_view& värde);

// The kind of a line; `i_huvudet` while no line without ":" has been read yet.
Radslag radslag(std::string_view rad, bool i_huvudet, const Kortregler& regler);

// The fields of a round line: pairs "NS-EW<TAB>first board", individual events
// "N-S-E-W<TAB>first board", each player's field bounded by "-" and the last one
// by the TAB (or the line's end). A field is absent when the "-" in front of it
// is missing (the first field: when the line has no "-"); the board is absent
// without a TAB.
struct Rondrad {
    std::optional<std::string_view> nord_syd, nord_syd2, öst_väst, öst_väst2, bricka;
    bool har_tab = false;
};
Rondrad dela_rondrad(std::string_view rad, bool individuell);

}  // namespace guide
