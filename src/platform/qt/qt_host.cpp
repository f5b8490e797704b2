#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qstring_text.h"

namespace platform {

void QtHost::kör_händelser() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

Svar QtHost::meddelande(const std::string& text, const std::string& rubrik, Ikon ikon, Knappar knappar) {
    QMessageBox box;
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
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return Svar::Ja;
        case QMessageBox::No: return Svar::Nej;
        case QMessageBox::Cancel: return Svar::Avbryt;
        default: return Svar::Ok;
    }
}

void QtHost::pip() { QApplication::beep(); }

}  // namespace platform
