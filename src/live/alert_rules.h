#pragma once
// The reader side of the scoring program's alert file, the result counts and
// header of a competition file, the option summary and the window caption:
// plain rules over texts and the competition record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data.h"
#include "platform/measure.h"

namespace live {

// The values of one reading of the alert file; a key the file does not give
// (or a café count that is not a number) is absent and its value stands.
struct Larmvärden {
    std::optional<std::string> filename, version, modified, counter;
    std::optional<int16> kaffe, smörgås, bulle;
};
Larmvärden läs_larmfil(const std::vector<std::string>& rader);

// The largest alert file and status file that are read: the real ones hold a
// dozen short lines. A larger file is no such file, and is not read.
inline constexpr std::uint64_t Största_larmfil = 16 * 1024;
inline constexpr std::uint64_t Största_statusfil = 16 * 1024;

// The counter's numeric value as a reload takes it: a whole number that fits
// 32 bits; none otherwise (a counter such as 2.5 or 1e12 starts no reload).
std::optional<std::int32_t> heltalsräknare(double värde);

// The counter a competition file gives itself, from its first COUNTER line (the
// key in any case): the copy for Slaves tells so which counter it goes with.
// None without such a line, or when its value is no whole 32-bit number.
std::optional<std::int32_t> tävlingsfilens_räknare(std::string_view innehåll);

// Whether the competition file's bytes hold its end line "[END]" (any case,
// blanks around it allowed): the scoring program writes it last.
bool har_slutrad(std::string_view innehåll);

// The name without any folder part: after the last "\", then after the last "/".
std::string utan_mapp(std::string_view namn);

// The counts of the result rows, the header and whether scores exist, from the
// competition file's own lines, one line at a time.
struct Resultatantal {
    int16 totalt = 0, ospelade = 0, blinda = 0, klara = 0;
    int16 finns = 0;                     // 1 when a score follows the last result list
    std::optional<std::string> rubrik;   // the last HEADER value
};

class Resultatskanning {
public:
    // The board table is the one the competition reader left; `blindpar` the
    // number of the blind pair (0: none).
    Resultatskanning(const Tabell<Tävlingsbricka>& brickor, int16 blindpar, int16 finns)
        : brickor_(brickor), blindpar_(blindpar) { antal.finns = finns; }
    void rad(std::string_view rad);
    Resultatantal antal;

private:
    void funktion(std::string_view värde);  // a FUNCTION line
    const Tabell<Tävlingsbricka>& brickor_;
    int16 blindpar_;
    // The current board and row, the numbers of their texts (read once a line,
    // not again at each of the row's lines).
    double bricka_ = 0, rad_ = 0;
};

// The header as shown: the text before the character that precedes "(TL", at
// most its first Längsta_rubrik characters. The header stands on one line of
// the page's width, which holds some hundred characters at its smallest size:
// a longer header from a file is shown and measured by as many as can show, so
// that its length never costs the page more than that.
inline constexpr std::size_t Längsta_rubrik = 1000;
std::string rubriktext(const std::string& värde);
// The font size at which the header fits within `bredd` twips: from 35 points
// down in half points, the first size tried being 34.5, stopping at `minsta`.
double rubrikstorlek(const std::string& text, platform::Typsnitt font, const platform::Textmätare& m,
                     double bredd = 15200, double minsta = 8);

// " *** Variabler: ..." appended to the alert label after a reload.
std::string alternativtext(const Tävlingsfil& t, const std::string& Mode, const std::string& Mapp_Dator);

// The window caption after a reload.
std::string fönsterrubrik(const std::string& version, const std::string& Tävlingsnamn,
                          std::int32_t uppdateringar, const std::string& tid);

}  // namespace live
