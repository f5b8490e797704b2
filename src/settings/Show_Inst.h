#pragma once
// The settings dialog: every setting of the own settings file on one window, the
// mode frame with its folder test, the colour labels, the save, and the buttons
// that open the sound dialog and the variables view. It changes nothing in the
// main window before a save, except the colours picked (shown at once).
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/files.h"
#include "settings/dialog_widgets.h"
#include "settings/settings_rules.h"

class Ombrasko_visa;
class Data;
class Show_Ljud;
class Show_variabler;

class Show_Inst : public QWidget {
public:
    // Made by the main window's Öppna_Show_Inst; its load runs here, before it
    // is shown. The window deletes itself when it closes.
    explicit Show_Inst(Ombrasko_visa& visa);
    ~Show_Inst() override;

    // ---- What a test (or another platform) may replace --------------------------
    // The colour picker: the chosen colour from a starting colour, none on cancel.
    std::function<std::optional<QColor>(const QColor&)> Färgväljare;
    // The folder test's listing and how long it may take.
    std::function<platform::Mapplistning(const std::string&)> Mapplistare = platform::första_namn;
    int Provgräns_ms = 5000;

    // ---- Handlers ----------------------------------------------------------------------
    void Combo_Screen_KeyUp(int KeyCode, int Shift);
    void Option_Size_Click(int Index);
    void Label_Färg_Click(int Index);
    void Check_Fjärr_Auto_Click();
    void Knapp_Avsluta_Click();
    void Option_mode_Click(int Index);
    void Knapp_prova_Click(int Index);
    void Knapp_spara_Click();
    void Knapp_Ljud_Click();
    void Knapp_variabel_Click();

    // The dialog's values as the save reads them.
    inst::Dialogvärden dialogvärden() const;
    // The size list's text when the dialog loaded.
    const std::string& size_innan() const { return Size_Innan; }

    // ---- Controls ----------------------------------------------------------------------
    // Times column.
    QLineEdit *Txt_Tid_startupp, *Txt_Tid_välkommen, *Txt_Tid_Starttid, *Txt_Tid_rond, *Txt_Rondshow,
        *Txt_Tid_varning, *Txt_Tid_visares, *Txt_Tid_byte, *Txt_Pretime, *Txt_Tid_paus, *Txt_Tid_Visacafe1,
        *Txt_Tid_Visacafe2, *Txt_Tid_visasista, *Txt_Pausrond;
    inst::Kryssruta* Check_Autopaus;
    // Counts.
    QLineEdit *Txt_pair, *Txt_cafepair, *Txt_lastpair;
    // Automatic choices.
    inst::Kryssruta *Check_Auto_Namn, *Check_Auto_Starttimer, *Check_Auto_Visatimer, *Check_Auto_Rondslut,
        *Check_Auto_Visares, *Check_Auto_Rondadd, *Check_Auto_visasista, *Check_Auto_VisaCafe, *Check_Auto_Parbort;
    // Info text.
    inst::Kryssruta* Check_info;
    QLineEdit *Text_Info, *Text_infotid, *Text_Infototal;
    std::array<inst::Klicketikett*, 3> Label_Färg{};
    // Pictures.
    inst::Kryssruta *Check_Reklam, *Check_Reklamstart, *Check_Bildrond;
    QLineEdit *Text_Reklam, *Text_Reklam_Period, *Text_ReklamVisa, *Text_ReklamStartTid, *Text_Rondvisa,
        *Text_Rondtid;
    std::array<QRadioButton*, 2> Option_ReklamEgen{};
    // Screen size.
    std::array<QRadioButton*, 2> Option_Size{};
    QComboBox* Combo_Screen;
    QLineEdit *Text_Bredd, *Text_Höjd;
    QLabel* Label_Screen;
    inst::Kryssruta *Check_Monitor, *Check_Screen2, *Check_Auto_Frispel;
    QLineEdit* Start_Screen2;
    // Mode and folders.
    std::array<QRadioButton*, 3> Option_mode{};
    QLineEdit *Txt_mapp_Dator, *Txt_mapp_speldator;
    std::array<QPushButton*, 2> Knapp_prova{};
    std::array<QLabel*, 2> Label_svar{};
    QPushButton *Knapp_Ljud, *Knapp_variabel;
    // Remote contact, error reporting, bottom row.
    inst::Kryssruta *Check_Fjärr, *Check_Fjärr_Auto, *Check_error, *Check_logg;
    QLineEdit *Fjärr_Port, *Text_Antalfel;
    QLabel* Label_SHOW;
    QPushButton *Knapp_spara, *Knapp_Avsluta;
    // The sound dialog or the variables view while one is open.
    QPointer<QWidget> Underfönster;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();
    void bygg();

    // A colour of a coloured control: its text colour and background.
    struct Färger {
        std::int32_t text, bakgrund;
    };
    void visa_färger(QWidget* w, const Färger& f);

    Ombrasko_visa& visa;
    Data& data;
    std::string Size_Innan;
    Färger Info_färger{0, 0x00FFFF};                 // black on yellow
    std::array<Färger, 3> Etikettfärger{{{0xFFFFFF, 0x800000}, {0xFFFFFF, 0x008000}, {0xFFFFFF, 0x008000}}};
    QColor Väljarfärg = Qt::black;                   // the picker's starting colour
    bool stängd_ = false;
    bool provar_ = false;
};
