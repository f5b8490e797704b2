// Frame switching: the start screen, the main page and the round clock, one at a
// time.
#include "app/Ombrasko_visa.h"

void Ombrasko_visa::Frame_Show(int Index) {
    constexpr std::string_view proc = "Ombrasko_visa:Frame_Show";
    // The prize-giving screen holds the window until it is taken down; calls made
    // meanwhile are lost.
    if (Prisutdelning_ram > 0) return;
    switch (Index) {
        case 0:
            data.steg(proc, [&] { Frame[0]->setVisible(true); });
            data.steg(proc, [&] { Frame[1]->setVisible(false); });
            data.steg(proc, [&] { Frame[2]->setVisible(false); });
            break;
        case 1:
            data.steg(proc, [&] { Frame[0]->setVisible(false); });
            data.steg(proc, [&] { Frame[1]->setVisible(true); });
            data.steg(proc, [&] { Frame[2]->setVisible(false); });
            // The picture scheduler runs from the first time the main page shows; a
            // running scheduler keeps its rhythm.
            data.steg(proc, [&] {
                if (!Timer6.isActive()) Timer6.start();
            });
            break;
        case 2:
            data.steg(proc, [&] { Frame[0]->setVisible(false); });
            data.steg(proc, [&] { Frame[1]->setVisible(false); });
            data.steg(proc, [&] { Frame[2]->setVisible(true); });
            break;
        default: break;
    }
}
