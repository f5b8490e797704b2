#pragma once
// The sound dialog: a "Ljud till" box and a test button for each of four
// events; the boxes live in the main window's Sound_var, which the settings
// dialog's save writes to the settings file.
#include <array>
#include <string>
#include <vector>

#include "settings/dialog_widgets.h"
#include "settings/sub_window.h"

class Show_Ljud : public Inst_underfönster {
public:
    // Loads at once; `inställningar` (the settings dialog) is enabled again when
    // this window closes.
    Show_Ljud(Ombrasko_visa& visa, QWidget* inställningar);

    void Knapp_Avsluta_Click() override;
    // Test button of row 1..4 ("Bricka kvar", "Byte Rond", "Cafe start", "Cafe Slut").
    void Knapp_test_Click(int rad);

    // Check[0] is Check1 (top row) .. Check[3] Check4.
    std::array<inst::Kryssruta*, 4> Check{};
    std::array<QPushButton*, 4> Testknapp{};

protected:
    void Form_Unload() override;

private:
    void Form_Load();

    std::string Sound_var_Innan;
    bool spelar_ = false;          // a test sound is playing
    std::vector<int> väntande_;    // tests pressed while it plays
};
