#pragma once
// Measuring text for layout rules that fit text to a size. The rules work in
// twips (15 to the pixel, 20 to the point) and ask a Textmätare how wide and how
// high a text is in a font; the window layer measures with the font system, a
// test with fixed numbers.
#include <optional>
#include <string>

namespace platform {

constexpr double Twips_per_pixel = 15;

// No screen shows more characters of one line than this, whatever size a text
// is fitted to: a longer text (a header or a name of a file's, which may be as
// long as the file) is measured and shown as its first characters, so that what
// a file holds cannot hold the window while its text is laid out.
constexpr std::size_t Längsta_visade_text = 2000;
inline std::string visad_text(const std::string& text) {
    return text.size() <= Längsta_visade_text ? text : text.substr(0, Längsta_visade_text);
}

struct Typsnitt {
    std::string namn = "Arial";  // the font's name as the program knows it (see fonts.h)
    double storlek = 8.25;       // points
    bool fet = false;
    bool kursiv = false;
    bool operator==(const Typsnitt&) const = default;
};

struct Textmått {
    double bredd = 0;  // twips
    double höjd = 0;   // twips: one line of the font, also for an empty text
};

class Textmätare {
public:
    virtual ~Textmätare() = default;
    // The size of a one-line text (Windows-1252) in the font.
    virtual Textmått mät(const std::string& text, const Typsnitt& typsnitt) const = 0;
    // The blank space (twips) between the top of the text's line and the top of
    // its highest mark, as a label sized to the text draws it; none when the text
    // has no mark or the measurer cannot tell.
    virtual std::optional<double> luft_över(const std::string& /*text*/, const Typsnitt& /*typsnitt*/) const {
        return std::nullopt;
    }
};

}  // namespace platform
