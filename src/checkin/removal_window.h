#pragma once
// The pair-removal window Form_Parbort: opened by a click on the box "Blev det
// fel? Tag bort par, Klicka här!" of the main page, with the main window
// disabled until it closes. It proposes the last pair's number, checks the
// number typed, asks for confirmation with the pair's names, shows a red
// last-chance panel and appends the removal line to the registration file. A
// line that cannot be written is said in the window, which stays open for
// another try.
//
// The rules are in removal_rules.h. Positions and sizes are twips as drawn.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "data/Data.h"

class Ombrasko_visa;

class Form_Parbort : public QWidget {
public:
    explicit Form_Parbort(Ombrasko_visa& huvud);

    Ombrasko_visa& huvud;
    // The number "Tag bort" took: the confirmation, the panel, the log line and
    // the removal line all use it, whatever the box holds afterwards.
    int16 Parnummer = 0;

    // ---- Controls ------------------------------------------------------------
    QLabel* Label1 = nullptr;    // "TAG BORT PAR"
    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;    // the instruction; the last-chance text; a failed write
    QLabel* Label3 = nullptr;
    QLineEdit* Text_Parnummer = nullptr;
    QPushButton* Command_TagBort = nullptr;
    QPushButton* Command_Avbryt = nullptr;
    QFrame* Frame_sista = nullptr;  // the red last-chance panel
    QLabel* Label4 = nullptr;
    QLabel* Label_bort = nullptr;   // the pair's names
    QPushButton* Knapp_bort = nullptr;
    QPushButton* knapp_avbryt2 = nullptr;

    // ---- The window's procedures ---------------------------------------------
    void Form_Load();               // proposes the number
    void Command_TagBort_Click();   // checks the number and asks
    void Command_Avbryt_Click();
    void Knapp_bort_Click();        // writes the removal line
    void knapp_avbryt2_Click();
    void Form_Unload();             // the close step, once however it closes

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::string procedur(const char* namn) const { return std::string("Form_Parbort:") + namn; }
    // The names of pair n as the pair table holds them; reported and empty when
    // the table has no such entry.
    bool par(int16 n, Parpost& ut, const std::string& proc);
    bool stängd_ = false;
};
