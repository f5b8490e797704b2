#include "platform/qt/qt_serial.h"

#include <QSerialPort>

#include "platform/errors.h"

namespace platform {

QtSeriekontakt::QtSeriekontakt() : port_objekt_(std::make_unique<QSerialPort>()) {}

QtSeriekontakt::~QtSeriekontakt() = default;

void QtSeriekontakt::välj_port(int nummer) {
    if (nummer < Första_port || nummer > Sista_port) throw Körfel(Fel_ogiltig_port);
    if (är_öppen()) throw Körfel(Fel_port_öppen);
    port_ = nummer;
}

void QtSeriekontakt::öppna() {
    if (är_öppen()) throw Körfel(Fel_port_öppen_redan);
    port_objekt_->setPortName(QString::fromStdString(serieenhet(port_)));
    if (!port_objekt_->open(QIODevice::ReadWrite)) {
        const auto fel = port_objekt_->error();
        port_objekt_->clearError();
        switch (fel) {
            case QSerialPort::DeviceNotFoundError: throw Körfel(Fel_ogiltig_port);
            case QSerialPort::PermissionError:
            case QSerialPort::OpenError: throw Körfel(Fel_port_öppen_redan);
            default: throw Körfel(Fel_enhet);
        }
    }
    port_objekt_->setRequestToSend(rts_);
}

void QtSeriekontakt::stäng() {
    if (port_objekt_->isOpen()) port_objekt_->close();
}

bool QtSeriekontakt::är_öppen() const { return port_objekt_->isOpen(); }

void QtSeriekontakt::sätt_rts(bool på) {
    rts_ = på;
    if (är_öppen()) port_objekt_->setRequestToSend(på);
}

bool QtSeriekontakt::cts() {
    if (!är_öppen()) return false;
    // A device that has gone (a USB adapter pulled out) fails every read of its
    // lines from then on: the port is closed, so that är_öppen() tells, and a
    // later öppna() finds the device again once it is back.
    const auto förlorad = [this] {
        port_objekt_->close();
        port_objekt_->clearError();
        return false;
    };
    if (port_objekt_->error() == QSerialPort::ResourceError) return förlorad();
    const QSerialPort::PinoutSignals linjer = port_objekt_->pinoutSignals();
    if (port_objekt_->error() != QSerialPort::NoError) return förlorad();
    return (linjer & QSerialPort::ClearToSendSignal) != 0;
}

}  // namespace platform
