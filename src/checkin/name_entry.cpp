// The key handler of the main window: keys (typed, or sent by a click on a
// proposal or by the "Paus" button) go to the check-in rules, which act on the
// window through the view below: texts, proposal frames, the beep and the
// café questions or payment window, whose answer arrives in Retur.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/Ombrasko_visa.h"
#include "checkin/entry_rules.h"
#include "platform/qt/keys.h"
#include "platform/qt/qstring_text.h"

using platform::qs;

namespace {

class Fönstervy : public incheckning::Vy {
public:
    explicit Fönstervy(Ombrasko_visa& v) : v_(v) {}

    void text_rad(const std::string& t) override { v_.text_rad->setText(qs(t)); }
    void Text_hjälp(const std::string& t) override { v_.Text_hjälp->setText(qs(t)); }
    void text_val(const std::string& t) override { v_.text_val->setText(qs(t)); }
    void text_val_synlig(bool synlig) override { v_.text_val->setVisible(synlig); }
    void dölj_förslag() override {
        for (int i = 1; i <= 9; ++i) v_.Frame_namn[static_cast<std::size_t>(i)]->setVisible(false);
    }
    void visa_förslag(int n, const incheckning::Förslag& f) override {
        const auto i = static_cast<std::size_t>(n);
        v_.text_siffra.at(i)->setText(qs(f.text_siffra));
        v_.Text_Namn.at(i)->setText(qs(f.Text_Namn));
        v_.Text_Mid.at(i)->setText(qs(f.Text_Mid));
        v_.Text_Adress.at(i)->setText(qs(f.Text_Adress));
        if (f.Text_ort) v_.Text_ort.at(i)->setText(qs(*f.Text_ort));
        v_.Text_Kid.at(i)->setText(qs(f.Text_Kid));
        v_.Frame_namn.at(i)->setVisible(true);
    }
    bool förslag_visas(int n) const override { return !v_.Frame_namn.at(static_cast<std::size_t>(n))->isHidden(); }
    void Frame_namn_flytta(int16 n) override { v_.Frame_namn_flytta(n); }
    void Ljud() override { v_.Ljud(); }
    void fokus_till_paus() override { v_.Knapp[8]->setFocus(); }

    // The dialog shows without waiting; the window is disabled and events run
    // until the dialog has put its answer into Retur.
    std::string fråga(incheckning::Fråga f, const std::string& text) override {
        v_.Retur.clear();
        switch (f) {
            case incheckning::Fråga::Smörgåsar: v_.Visa_Show_Cafe(text); break;
            case incheckning::Fråga::Kaffe: v_.Visa_Show_Kaffe(text); break;
            case incheckning::Fråga::Betalning: v_.Visa_betalning1(); break;
        }
        return incheckning::vänta_på_svar(v_.Retur, [this](bool aktiv) { v_.setEnabled(aktiv); });
    }
    std::string bokförd_betalning() const override { return v_.Bokförd_betalning; }

private:
    Ombrasko_visa& v_;
};

}  // namespace

void Ombrasko_visa::Form_KeyDown(int16& KeyCode, int16& Shift) {
    incheckning::Omgivning o{data,    Inmatat,    Member,       Member1, SHOW_Funktion, Partnerfil_finns,
                             Taltext, Månadsnamn, Tid_Välkommen};
    Fönstervy vy(*this);
    incheckning::Form_KeyDown(Incheckning, o, vy, KeyCode, Shift);
}

// Key preview: a key pressed in the window or in any of its controls reaches
// Form_KeyDown first and then the control that has the focus (a digit typed
// into the clock's time box is both a key of the name entry and a digit of the
// box). A letter, for which the handler gives the focus to the "Paus" button,
// goes on to that button. A blank does not also press a button that has the
// focus: it is the separator of a name, and pressing "Paus" would end the
// entry's proposals with a beep.
bool Ombrasko_visa::eventFilter(QObject* objekt, QEvent* händelse) {
    if (händelse->type() != QEvent::KeyPress || !objekt->isWidgetType() || händelse == Förhandsvisad_tangent_)
        return QWidget::eventFilter(objekt, händelse);
    auto* w = static_cast<QWidget*>(objekt);
    if (!KeyPreview || (w != this && !isAncestorOf(w))) return QWidget::eventFilter(objekt, händelse);
    auto* e = static_cast<QKeyEvent*>(händelse);
    const QPointer<QWidget> fokus_före = focusWidget();
    QPointer<QWidget> mål = w;
    if (const auto k = platform::windowstangent(*e)) {
        int16 KeyCode = k->KeyCode, Shift = k->Shift;
        Form_KeyDown(KeyCode, Shift);
    }
    if (QWidget* fokus = focusWidget(); fokus && fokus != fokus_före && w == fokus_före) mål = fokus;
    if (mål && !(e->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(mål.data()))) {
        // The same event, now on its ordinary way (to the control, then to its
        // parents while none takes it), passes the filter untouched.
        const QEvent* förra = Förhandsvisad_tangent_;
        Förhandsvisad_tangent_ = händelse;
        QCoreApplication::sendEvent(mål, händelse);
        Förhandsvisad_tangent_ = förra;
    }
    // Delivered: the parents are not offered it a second time.
    e->accept();
    return true;
}
