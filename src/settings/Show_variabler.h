#pragma once
// The variables view: the folders, the mode and the competition's paths in use,
// copied once when the window loads.
#include <QLabel>
#include <array>

#include "settings/sub_window.h"

class Show_variabler : public Inst_underfönster {
public:
    // Loads at once; `inställningar` (the settings dialog) is enabled again when
    // this window closes.
    Show_variabler(Ombrasko_visa& visa, QWidget* inställningar);

    void Knapp_Avsluta_Click() override;

    // The twelve value labels, top to bottom.
    std::array<QLabel*, 12> Värde{};

protected:
    void Form_Unload() override;

private:
    void Form_Load();
};
