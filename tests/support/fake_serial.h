#pragma once
// A serial contact for tests: ports 1..50 that are missing, in use, or open with
// a CTS line that follows RTS, stays high, stays low, follows only a few times or
// is set by the test; a port can be pulled out while it is open.
// It records what was done to each port.
#include <map>
#include <string>
#include <vector>

#include "platform/serial.h"

class FakeSerie : public platform::Seriekontakt {
public:
    enum class Port {
        Saknas,      // no such device (the default of every port)
        Upptagen,    // in use by another program
        Följer,      // CTS follows RTS: the remote's contact
        Hög,         // CTS always on (a line held high)
        Låg,         // CTS always off (nothing wired)
        Följer_två,  // CTS follows RTS for the first two changes only
        Styrd,       // CTS is `nivå`, set by the test: the contact moved by hand
    };

    std::map<int, Port> portar;      // port number -> kind; missing ones: Saknas
    std::vector<std::string> logg;   // "open 3", "close 3", "rts 3 1", "cts 3" ...
    bool nivå = true;                // CTS of a Styrd port
    // A port set to Saknas while it is open is a device pulled out: the next read
    // of its lines closes it ("lost 3") and reads false.

    void välj_port(int nummer) override;
    int port() const override { return vald_; }
    void öppna() override;
    void stäng() override;
    bool är_öppen() const override { return öppen_; }
    void sätt_rts(bool på) override;
    bool cts() override;

    // The ports that were opened, in order.
    std::vector<int> öppnade() const;

private:
    int vald_ = 1;
    bool öppen_ = false;
    bool rts_ = false;
    int ändringar_ = 0;  // RTS changes since the port opened
};
