#pragma once
// The variables view: the folders, the mode and the competition's paths in use,
// copied once when the window loads.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>

class Ombrasko_visa;
class Data;

class Show_variabler : public QWidget {
public:
    // Loads at once; `inställningar` (the settings dialog) is enabled again when
    // this window closes. Deletes itself when it closes.
    Show_variabler(Ombrasko_visa& visa, QWidget* inställningar);

    void Knapp_Avsluta_Click();

    // The twelve value labels, top to bottom.
    std::array<QLabel*, 12> Värde{};
    QPushButton* knapp_avsluta;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();

    Ombrasko_visa& visa;
    Data& data;
    QPointer<QWidget> inställningar;
    bool stängd_ = false;
};
