#pragma once
// The café question windows: Show_Cafe (how many sandwiches) and Show_Kaffe (how
// many coffees). The check-in sets the question, shows the window without
// waiting and pumps events until the window has put its answer into the main
// window's Retur; every way the window closes leaves an answer ("A" when none
// was given), enables the main window again and destroys the window.
//
// The rules (keys, buttons, texts) are in cafe_rules.h. Positions and sizes are
// twips as the windows were drawn, 15 to the pixel.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "checkin/cafe_rules.h"
#include "data/Data.h"

class Ombrasko_visa;

namespace cafe {

class Frågefönster : public QWidget {
public:
    Frågefönster(Ombrasko_visa& huvud, Sort sort);

    Ombrasko_visa& huvud;
    const Sort sort;

    // ---- Controls ------------------------------------------------------------
    QLabel* Picture1 = nullptr;     // the café's picture, top left
    QLabel* Picture2 = nullptr;     // the item asked about, below it
    QLabel* Text_header = nullptr;  // the heading
    QLabel* Text_namn = nullptr;    // the question the check-in sets
    QLabel* Label1 = nullptr;       // help over the answer buttons
    QLabel* Label2 = nullptr;       // over the cancel button
    // Buttons 0..4 answer that number, 5 cancels; Show_Kaffe has no 3 and 4.
    std::array<QPushButton*, 6> Knapp{};

    // ---- The window's procedures ---------------------------------------------
    void Form_Load();                              // logs the opening
    // The question into Text_namn, its font made smaller when a long pair of
    // names would not fit at the drawn size.
    void sätt_fråga(const std::string& text);
    void Form_KeyDown(int16 KeyCode, int16 Shift);
    void Knapp_Click(int16 Index);
    void Form_Unload();                            // the close step, once however it closes

    // The folder "incheckning" beside the program, where the pictures lie.
    static QString bildmapp();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* händelse) override;

private:
    std::string procedur(const char* namn) const;
    bool tangent(QKeyEvent* e);  // true when the key was taken
    bool stängd_ = false;
};

}  // namespace cafe

class Show_Cafe : public cafe::Frågefönster {
public:
    explicit Show_Cafe(Ombrasko_visa& huvud) : Frågefönster(huvud, cafe::Sort::Smörgåsar) {}
};

class Show_Kaffe : public cafe::Frågefönster {
public:
    explicit Show_Kaffe(Ombrasko_visa& huvud) : Frågefönster(huvud, cafe::Sort::Kaffe) {}
};
