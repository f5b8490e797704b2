#pragma once
// The sound dialog: a "Ljud till" box and a test button for each of four
// events; the boxes live in the main window's Sound_var, which the settings
// dialog's save writes to the settings file.
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "settings/dialog_widgets.h"

class Ombrasko_visa;
class Data;

class Show_Ljud : public QWidget {
public:
    // Loads at once; `inställningar` (the settings dialog) is enabled again when
    // this window closes. Deletes itself when it closes.
    Show_Ljud(Ombrasko_visa& visa, QWidget* inställningar);

    void Knapp_Avsluta_Click();
    // Test button of row 1..4 ("Bricka kvar", "Byte Rond", "Cafe start", "Cafe Slut").
    void Knapp_test_Click(int rad);

    // Check[0] is Check1 (top row) .. Check[3] Check4.
    std::array<inst::Kryssruta*, 4> Check{};
    std::array<QPushButton*, 4> Testknapp{};
    QPushButton* knapp_avsluta;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();

    Ombrasko_visa& visa;
    Data& data;
    QPointer<QWidget> inställningar;
    std::string Sound_var_Innan;
    bool stängd_ = false;
    bool spelar_ = false;          // a test sound is playing
    std::vector<int> väntande_;    // tests pressed while it plays
};
