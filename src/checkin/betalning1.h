#pragma once
// The payment window: the players of a pair, or the single player of an
// individual competition, pay the table fee, coffee and sandwiches from their
// club accounts, or choose to pay later at the cash desk. The main window shows
// it without waiting (Visa_betalning1) and pumps events until the window has put
// its answer into Retur: "A" (the entry is cancelled) or the purchase codes of
// both players, "1100-0000".
//
// The rules live in payment_rules.h; this class reads the main window, calls
// them and shows what they return. Positions and sizes are twips as the layout
// was drawn, turned into pixels with the window's scale.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "checkin/payment_rules.h"

class Ombrasko_visa;

namespace betalning {

// A picture (or a caption under a column) that answers a click.
class Bildruta : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> klick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// A button with a picture above a caption that wraps.
class Bildknapp : public QPushButton {
public:
    Bildknapp(QWidget* parent, int bildsida);
    void sätt_bild(const QPixmap& bild);
    void sätt_text(const QString& text);
    std::string tagg;  // "0" stands for player 1, "1" for player 2

private:
    QLabel* bild_;
    QLabel* text_etikett_;
};

}  // namespace betalning

class betalning1 : public QWidget {
public:
    // skala: pixels per twip; 0 fits the window to the primary screen (at most
    // 1/15, a twip being 1/15 pixel).
    explicit betalning1(Ombrasko_visa& huvud, double skala = 0);

    Ombrasko_visa& huvud;
    betalning::Betalningsläge läge;

    // ---- Controls ------------------------------------------------------------
    QLabel* Label_Header = nullptr;
    betalning::Bildknapp* Knapp_Felnamn = nullptr;
    // [0] the choice pictures, [1] the payer buttons, [2] the result page.
    std::array<QFrame*, 3> Frame{};
    std::array<betalning::Bildruta*, 21> bild{};
    std::array<betalning::Bildruta*, 5> Label{};  // captions under the columns; only [3] shows
    QLabel* Label1 = nullptr;
    QLabel* Label_inget_konto = nullptr;
    std::array<betalning::Bildknapp*, 8> Knapp_Betala{};  // 0..3 women, 4..7 men
    QLabel* Label_Betalaför = nullptr;
    std::array<QLabel*, 2> Label_Slut{};

    // ---- The window's procedures -----------------------------------------------
    void Form_Load();                 // the opening steps; picture 18 runs them again
    void Frame_Visa(int n);           // shows panel n, hides the other two
    void Bilder_bort();               // hides every choice picture
    void Form_KeyDown(int16 KeyCode, int16 Shift);
    void Knapp_Felnamn_Click();       // wrong name: "A" and close
    void Label_Click(int16 Index);    // as a click on the picture above it
    void bild_Click(int16 Index);     // the choices
    void Betala();                    // prices the order and asks who pays
    void Knapp_Betala_Click(int16 Index);
    void Betala_Klart();              // result page, answer, account lines, close
    void Form_Unload();               // the closing steps

    // True from the moment the completion starts: nothing more is chosen.
    bool avslutas() const { return avslutas_; }
    // The folder "betalning" beside the program, where the pictures lie.
    static QString bildmapp();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int px(int twips) const;
    QRect ruta(int vänster, int topp, int bredd, int höjd) const;
    QFont typsnitt(double punkter, bool fet = false) const;
    void sätt_rubrik(const std::string& text);
    // Shows the text in the label in `punkter` points, or smaller when it does
    // not show whole in that size.
    void passa_in(QLabel* l, const QString& text, double punkter, bool fet);
    void sätt_färg(QWidget* w, betalning::Färg text, betalning::Färg bakgrund, QColor design);
    void visa_bilder(const std::vector<int>& index);
    void summasteg();
    betalning::Priser priser() const;
    void läs_konton();
    std::string procedur(const char* namn) const;

    double skala_;
    bool avslutas_ = false;       // Betala_Klart has started
    bool i_väntan_ = false;       // inside Betala_Klart's closing wait
    bool stängd_ = false;         // the closing steps have run
    bool nåbar_ = true;           // the account folder answered (false: not tried again)
    std::set<std::string> olästa_;  // account files that failed: not read again
    std::string saldo1_, saldo2_;
};
