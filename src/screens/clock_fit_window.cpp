// The clock labels' fit on the main window: the second half of the picture
// timer's tick.
#include "app/Ombrasko_visa.h"
#include "platform/qt/qt_measure.h"
#include "screens/pictures_widgets.h"

using skärm::px;
using skärm::twips;

namespace {

// The label takes the model's font size and place (its size follows its text).
void tillämpa_stor(Autoetikett* l, const layout::Kontroll& k) {
    // The font is replaced only when its size differs from the model's. An unchanged size leaves
    // the label's font object as it is.
    if (l->font().pointSizeF() != k.font.storlek) {
        QFont f = l->font();
        f.setPointSizeF(k.font.storlek);
        l->setFont(f);
    }
    l->move(px(k.left), px(k.top));
}

// A small label takes the model's font size and box.
void tillämpa_liten(QLabel* l, const layout::Kontroll& k) {
    if (l->font().pointSizeF() != k.font.storlek) {
        QFont f = l->font();
        f.setPointSizeF(k.font.storlek);
        l->setFont(f);
    }
    l->setGeometry(px(k.left), px(k.top), px(k.width), px(k.height));
    // The model's visibility applies only where the fit set one. An unset `synlig` leaves the
    // label shown or hidden as it was.
    if (k.synlig) l->setVisible(*k.synlig);
}

}  // namespace

// The large labels are fitted first, then all three are made visible whether or not the fit ran,
// then the small clocks are fitted.
void Ombrasko_visa::passa_klocktexter() {
    constexpr std::string_view proc = "Ombrasko_visa:Timer6_Timer";
    passa_stora_klocktexter(Bilder.klocka, proc);
    data.steg(proc, [&] {
        Tidtagare->setVisible(true);
        Rondtext->setVisible(true);
        Text_Antal->setVisible(true);
    });
    passa_småklockor(proc);
}

// The labels are read into twips models and passed through klocka::passa_stora. The labels get new
// fonts and places only when that fit ran, so a tick with unchanged captions and room moves
// nothing.
void Ombrasko_visa::passa_stora_klocktexter(klocka::Klockpassning& p, std::string_view proc) {
    const platform::Textmätare& mätare = *Textmätare;
    klocka::Klockram r;
    data.steg(proc, [&] {
        r.Tidtagare = skärm::modell(Tidtagare, true);
        r.Rondtext = skärm::modell(Rondtext, true);
        r.Text_Antal = skärm::modell(Text_Antal, true);
        r.ram_bredd = twips(Frame[2]->width());
        r.ram_höjd = twips(Frame[2]->height());
        // The picture's left and width are read even while it is hidden; klockrum drops them then,
        // so a hidden picture never counts as a change of room.
        r.bild_synlig = !Image4->isHidden();
        r.bild_left = twips(Image4->x());
        r.bild_bredd = twips(Image4->width());
    });
    bool passade = false;
    data.steg(proc, [&] { passade = klocka::passa_stora(p, r, mätare); });
    if (passade) {
        data.steg(proc, [&] { tillämpa_stor(Tidtagare, r.Tidtagare); });
        data.steg(proc, [&] { tillämpa_stor(Rondtext, r.Rondtext); });
    }
}

void Ombrasko_visa::passa_småklockor(std::string_view proc) {
    const platform::Textmätare& mätare = *Textmätare;
    klocka::Småklockor s;
    data.steg(proc, [&] {
        s.Mini1 = skärm::modell(Tidtagare_Mini1, false);
        s.Mini2 = skärm::modell(Tidtagare_Mini2, false);
        s.Mini3 = skärm::modell(Tidtagare_Mini3, false);
        s.Headertxt_topp = twips(Headertxt->y());
        s.Headertxt_höjd = twips(Headertxt->height());
        s.sida_bredd = twips(Frame[1]->width());
    });
    // The three small labels are applied only when data.steg returns true for the fit step.
    // följ_småklockan runs either way.
    if (data.steg(proc, [&] { klocka::passa_små(Bilder.klocka, s, mätare); })) {
        data.steg(proc, [&] { tillämpa_liten(Tidtagare_Mini1, s.Mini1); });
        data.steg(proc, [&] { tillämpa_liten(Tidtagare_Mini2, s.Mini2); });
        data.steg(proc, [&] { tillämpa_liten(Tidtagare_Mini3, s.Mini3); });
    }
    följ_småklockan(proc);
}
