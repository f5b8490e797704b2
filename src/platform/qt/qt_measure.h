#pragma once
// Text measuring and screens through Qt, and the font of a Typsnitt.
#include <QFont>

#include "platform/measure.h"
#include "platform/screens.h"

namespace platform {

// The Qt font of a Typsnitt (its name passes through the substitutions of
// fonts.h when the font system resolves it).
QFont qfont(const Typsnitt& t);

// Measures with QFontMetricsF at the screen's resolution, in twips.
class QtTextmätare : public Textmätare {
public:
    Textmått mät(const std::string& text, const Typsnitt& typsnitt) const override;
    std::optional<double> luft_över(const std::string& text, const Typsnitt& typsnitt) const override;
};

// The primary screen of QGuiApplication (0 x 0 when there is none) and the
// rectangle of all its screens, relative to the primary screen's top left.
class QtSkärmar : public Skärmar {
public:
    Skärmyta första_skärmen() const override;
    Skrivbordsyta skrivbordet() const override;
};

}  // namespace platform
