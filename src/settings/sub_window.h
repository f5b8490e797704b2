#pragma once
// What the sound dialog and the variables view have in common: a small window
// opened from the settings dialog (which is disabled meanwhile), loaded at once,
// closed by Avsluta or its close box with its close steps run once, and deleted
// when it closes.
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class Ombrasko_visa;
class Data;

class Inst_underfönster : public QWidget {
public:
    QPushButton* knapp_avsluta = nullptr;

protected:
    // A window of `bredd` x `höjd` pixels in front of the settings dialog, with an
    // "Avsluta" button of 1095 x 375 twips at (`vänster`, `topp`) twips.
    Inst_underfönster(Ombrasko_visa& visa, QWidget* inställningar, const char* namn, const char* rubrik,
                      int bredd, int höjd, int vänster, int topp);
    // To be called at the end of the deriving window's constructor.
    void visa_framför();
    // The window's own close steps; they end by enabling the settings dialog
    // (`återaktivera`), and run once however the window is closed.
    virtual void Form_Unload() = 0;
    virtual void Knapp_Avsluta_Click() = 0;
    void återaktivera(const char* namn);
    void closeEvent(QCloseEvent* e) override;

    Ombrasko_visa& visa;
    Data& data;
    QPointer<QWidget> inställningar;

private:
    bool stängd_ = false;
};
