// The greeting on the main page: a pair that has come onto the welcome list
// since the last pass is greeted by name for a set number of seconds.
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/Ombrasko_visa.h"
#include "live/greeting_rules.h"
#include "platform/qt/qt_measure.h"
#include "platform/qt/qstring_text.h"

using platform::qs;

namespace {
constexpr std::string_view kProc = "Ombrasko_visa:Timer1_Timer";
}  // namespace

// The greeting frame's title over its top edge: a little in from the left, as
// wide as its text up to the frame's width less that margin at both ends, and
// above the first line of the greeting.
void Ombrasko_visa::visa_välkomstrubrik() {
    QLabel* r = Frame_välkommen_rubrik;
    r->setFont(Frame_välkommen->font());
    r->setText(Frame_välkommen->windowTitle());
    const QFontMetrics fm(r->font());
    constexpr int marginal = 8;
    const int bredd = std::min(fm.horizontalAdvance(r->text()) + 4, Frame_välkommen->width() - 2 * marginal);
    const int höjd = std::min(fm.height(), std::max(0, Label_Välkommen->y()));
    r->setGeometry(marginal, 0, std::max(0, bredd), höjd);
    r->setVisible(!r->text().isEmpty());
    r->raise();
}

void Ombrasko_visa::Välkomna_nya_par() {
    // The pairs greeted are the competition's: a fault is said once for each
    // version of it.
    Data::Läsning ur_tävlingen = data.tävlingens_steg("(greeting)");
    data.steg(kProc, [&] {
        // The highest new pair; one without names to show counts as greeted.
        const std::optional<int16> p = live::att_hälsa(Antal_välkomna, Senast_välkomnad);
        if (!p) return;
        if (*p > data.Partabell.övre()) data.Partabell.ändra_övre(*p);
        const std::optional<live::Hälsning> h = live::hälsning(data.Partabell[*p], data.tävlingsfil.Tävlingstyp, Klubb);
        if (!h) return;
        Label_spelare1->setText(qs(h->Label_spelare1));
        Label_Välkommen->setText(qs(h->Label_Välkommen));
        Label_och->setText(qs(h->Label_och));
        if (!h->individuell) Label_spelare2->setText(qs(h->Label_spelare2));
        // Each line in its designed font, smaller where its text would not fit.
        if (Textmätare) {
            for (auto [etikett, modell] : {std::pair{Label_Välkommen, &Layout.Label_Välkommen},
                                           std::pair{Label_spelare1, &Layout.Label_spelare1},
                                           std::pair{Label_och, &Layout.Label_och},
                                           std::pair{Label_spelare2, &Layout.Label_spelare2},
                                           std::pair{Label_Välksist, &Layout.Label_Välksist}}) {
                platform::Typsnitt font = modell->font;
                font.storlek = live::passande_storlek(platform::från_qs(etikett->text()), font,
                                                      etikett->width() * platform::Twips_per_pixel, *Textmätare);
                etikett->setFont(platform::qfont(font));
            }
        }
        Label_spelare2->setVisible(!h->individuell);
        Label_Välksist->setVisible(!h->individuell);
        Frame_välkommen->setWindowTitle(qs(h->rubrik));
        visa_välkomstrubrik();
        Välkomst.Välkomsttid = Tid_Välkommen;
        Frame_välkommen->setVisible(true);
        Frame_välkommen->raise();
        // A player choosing among proposals keeps them in sight.
        for (QFrame* ram : Frame_namn)
            if (ram && !ram->isHidden()) ram->raise();
    });
    Timer1_Visa("2");
    data.steg(kProc, [&] {
        if (live::räkna_ned(Välkomst)) Frame_välkommen->setVisible(false);
    });
}
