#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/qstring_text.h"

namespace platform {

namespace {

void ställ_in(QMessageBox& box, const std::string& text, const std::string& rubrik, Ikon ikon,
              Knappar knappar) {
    box.setWindowTitle(qs(rubrik));
    QString t = qs(text);
    t.replace("\r\n", "\n");
    box.setText(t);
    switch (ikon) {
        case Ikon::Fel: box.setIcon(QMessageBox::Critical); break;
        case Ikon::Fråga: box.setIcon(QMessageBox::Question); break;
        case Ikon::Varning: box.setIcon(QMessageBox::Warning); break;
        case Ikon::Information: box.setIcon(QMessageBox::Information); break;
        case Ikon::Ingen: break;
    }
    switch (knappar) {
        case Knappar::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Knappar::OkAvbryt: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Knappar::JaNej: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Knappar::JaNejStandardNej:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            break;
        case Knappar::JaNejAvbryt:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Knappar::JaNejAvbrytStandardAvbryt:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Knappar::OkAvbrytStandardAvbryt:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Cancel);
            break;
    }
}

// Hands the keyboard back to the window that had it when a box that does not
// wait was shown, should the window system activate the box all the same (some
// activate every window they show, whatever it asks for).
class Lämnar_tangentbordet : public QObject {
public:
    Lämnar_tangentbordet(QWidget* box, QWidget* fönster) : QObject(box), fönster_(fönster) {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* mottagare, QEvent* händelse) override {
        if (händelse->type() == QEvent::WindowActivate && fönster_ && fönster_->isVisible() && fönster_->isEnabled())
            fönster_->activateWindow();
        return QObject::eventFilter(mottagare, händelse);
    }

private:
    QPointer<QWidget> fönster_;
};

}  // namespace

void QtHost::kör_händelser() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

Svar QtHost::meddelande(const std::string& text, const std::string& rubrik, Ikon ikon, Knappar knappar) {
    QMessageBox box;
    ställ_in(box, text, rubrik, ikon, knappar);
    switch (box.exec()) {
        case QMessageBox::Yes: return Svar::Ja;
        case QMessageBox::No: return Svar::Nej;
        case QMessageBox::Cancel: return Svar::Avbryt;
        default: return Svar::Ok;
    }
}

void QtHost::meddelande_utan_väntan(const std::string& text, const std::string& rubrik, Ikon ikon) {
    // Its own window, not modal, gone when answered. The check-in reads the
    // players' keys in the main window (its key filter takes only the keys that
    // reach the window), so the box is shown without being activated and never
    // takes the keyboard: a player typing a number and Enter goes on typing
    // into the check-in (an Enter in the box would answer it unread), and the
    // operator closes the box with the mouse.
    // One such box at a time: while one stands unanswered, a new failure is
    // said in it, so that a file that fails, works and fails again, however
    // often, never covers the screen with boxes.
    static QPointer<QMessageBox> öppen;
    if (öppen) {
        ställ_in(*öppen, text, rubrik, ikon, Knappar::Ok);
        return;
    }
    auto* box = new QMessageBox;
    öppen = box;
    ställ_in(*box, text, rubrik, ikon, Knappar::Ok);
    box->setWindowModality(Qt::NonModal);  // before the flags: it sets them anew
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    new Lämnar_tangentbordet(box, QApplication::activeWindow());
    box->show();
}

void QtHost::pip() { QApplication::beep(); }

void QtHost::avsluta_med_meddelande(const std::string& text, const std::string& rubrik, Ikon ikon, int kod) {
    {
        QMessageBox box;
        ställ_in(box, text, rubrik, ikon, Knappar::Ok);
        Tickspärr spärr(&box);
        box.exec();
    }
    std::fflush(nullptr);
    std::_Exit(kod);
}

Tickspärr::Tickspärr(QObject* tillåten) : tillåten_(tillåten) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

Tickspärr::~Tickspärr() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool Tickspärr::eventFilter(QObject* mottagare, QEvent* händelse) {
    const QEvent::Type typ = händelse->type();
    if (typ != QEvent::Timer && typ != QEvent::MetaCall) return false;
    for (QObject* o = mottagare; o; o = o->parent())
        if (o == tillåten_) return false;
    return true;
}

}  // namespace platform
