#pragma once
// The remote's serial contact on a real port, through QSerialPort. Only the
// modem-control lines are used: the program never reads, writes or sets line
// settings (QSerialPort applies its own defaults when it opens a port, which
// the remote does not notice).
#include <memory>

#include "platform/serial.h"

class QSerialPort;

namespace platform {

class QtSeriekontakt : public Seriekontakt {
public:
    QtSeriekontakt();
    ~QtSeriekontakt() override;

    void välj_port(int nummer) override;
    int port() const override { return port_; }
    void öppna() override;
    void stäng() override;
    bool är_öppen() const override;
    void sätt_rts(bool på) override;
    bool cts() override;

private:
    std::unique_ptr<QSerialPort> port_objekt_;
    int port_ = 1;
    bool rts_ = false;
};

}  // namespace platform
