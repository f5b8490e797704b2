// Opening and closing the settings dialog from the main window.
#include "app/Ombrasko_visa.h"
#include "settings/Show_Inst.h"

void Ombrasko_visa::Öppna_Show_Inst() {
    if (Inst_tillstånd.fönster) {
        Inst_tillstånd.fönster->raise();
        Inst_tillstånd.fönster->activateWindow();
        return;
    }
    // Loaded afresh at every opening: the load fills the controls from the members.
    auto* f = new Show_Inst(*this);
    Inst_tillstånd.fönster = f;
    inst::framför(f, this);
    inst::centrera(f);
    f->show();
}

void Ombrasko_visa::Stäng_Show_Inst() {
    if (Inst_tillstånd.fönster) Inst_tillstånd.fönster->close();
}
