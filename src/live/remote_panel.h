#pragma once
// The operator's remote panel: a small window on the primary screen, shown by
// the layout pass when the display sits on the second screen. It repeats the
// operator buttons (each passes its index to the main window's Knapp_Click),
// mirrors the round clock, switches the three picture channels and the result
// list without handicap, and can end the program or remove itself.
//
// The window has no parent, so it stays usable while the main window is
// disabled (the settings dialog open); the main window owns it (Fjärrpanel) and
// takes it down with itself. Closing it hides it; showing it again loads a new one.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

#include "data/records.h"

class Ombrasko_visa;
class QCloseEvent;

class Remote : public QWidget {
public:
    explicit Remote(Ombrasko_visa& huvud);

    Ombrasko_visa& huvud;

    // ---- The panel's own state ----------------------------------------------------
    // 0 while Form_Load sets the picture boxes, -1 afterwards; the boxes act only at -1.
    int16 Laddning_klar = 0;
    // 1 once a removal was confirmed: later closes ask nothing. Never cleared.
    int16 Borttagning_bekräftad = 0;

    // ---- Controls ----------------------------------------------------------------------
    QLabel* Label1 = nullptr;
    QLabel* Bild = nullptr;                 // the small picture in the top-left corner
    std::array<QPushButton*, 14> Knapp{};   // 0..10 and 13; 11 and 12 do not exist
    QCheckBox* Check_HCP = nullptr;
    QFrame* Frame1 = nullptr;               // "Visa bilder"
    QCheckBox *Check_Reklam = nullptr, *Check_Resultat = nullptr, *Check_Rond = nullptr;
    QLabel *Tidtagare = nullptr, *Rondtext = nullptr, *Text_Antal = nullptr, *Tid = nullptr;
    QPushButton* Command_Update = nullptr;
    QPushButton* Knapp_Avsluta = nullptr;
    QTimer Timer1;                          // the mirror tick, 100 ms while the panel is loaded

    // ---- Handlers ------------------------------------------------------------------------
    void Form_Load();
    void Knapp_Click(int16 Index);
    void Check_Reklam_Click();
    void Check_Rond_Click();
    void Check_Resultat_Click();
    void Check_HCP_Click();
    void Command_Update_Click();
    void Knapp_Avsluta_Click();
    // The close request (close box, or "Nej" of Knapp_Avsluta); Cancel set keeps the panel.
    void Form_Unload(int16& Cancel);
    void Timer1_Timer();

    // The back colour a button shows, as a colour number (&H00BBGGRR); -1 the
    // system's button face.
    static std::int32_t bakfärg(const QPushButton* knapp);

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The main window's hold on its panel: made on first show, deleted with the window.
struct Fjärrpanel {
    Remote* fönster = nullptr;
    Fjärrpanel() = default;
    Fjärrpanel(const Fjärrpanel&) = delete;
    Fjärrpanel& operator=(const Fjärrpanel&) = delete;
    ~Fjärrpanel();
};
