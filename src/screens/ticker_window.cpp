// The information ticker on the main window: the tick of Timer8.
#include <QPalette>

#include "app/Ombrasko_visa.h"
#include "platform/qt/qt_measure.h"
#include "screens/pictures_widgets.h"

using skärm::px;
using skärm::twips;

void Ombrasko_visa::Timer8_Timer() {
    // No error guard: the rule cannot fail, and nothing here throws.
    ticker::Tickerytor y;
    y.footer_topp = twips(footer->y());
    y.footer_höjd = twips(footer->height());
    y.Alert_text_höjd = twips(Alert_text->height());
    y.fönster_bredd = twips(Frame[1]->width());
    y.bordsplacering = !Frame_bordsplacering->isHidden();
    const ticker::Tickerresultat r = ticker::tickertick(Bilder.ticker, *this, y, *Textmätare);
    if (r.ny_text) {
        const layout::Kontroll& k = Bilder.ticker.Label_Info;
        Label_Info->setText(platform::qs(k.caption));
        QPalette p = Label_Info->palette();
        p.setColor(QPalette::WindowText, skärm::färg(r.förgrund));
        p.setColor(QPalette::Window, skärm::färg(r.bakgrund));
        Label_Info->setPalette(p);
        Label_Info->setFont(platform::qfont(k.font));
        // The label's box is its text's; a pixel more keeps the last letter clear
        // of the edge.
        Label_Info->setGeometry(px(k.left), px(k.top), px(k.width) + 1, px(k.height));
        Label_Info->raise();
    }
    if (Label_Info->isHidden() == r.synlig) Label_Info->setVisible(r.synlig);
}
