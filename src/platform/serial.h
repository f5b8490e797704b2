#pragma once
// The serial contact of the remote: a switch wired to the handshake lines of a
// COM port. The program uses four operations only: choose the port number
// (COM1 = 1), open or close it and ask whether it is open, set the RTS output
// line and read the CTS input line. No data is sent or received and the line
// settings (speed, bits, parity) are never set.
//
// On Linux a port number maps to a device file:
//   COMn -> /dev/ttyS<n-1>           (COM1 is /dev/ttyS0)
// unless a device is given for that port, by the environment variable
// OMBRASKO_COM<n> (for example OMBRASKO_COM3=/dev/ttyUSB0) or by the program's
// option --com n=DEVICE, which wins over the environment. On Windows COMn is the
// port's own name.
#include <string>

namespace platform {

constexpr int Första_port = 1;
constexpr int Sista_port = 50;

// Error numbers of the serial contact, in the classic communications control's
// numbering (descriptions in felbeskrivning()).
enum Seriefel : int {
    Fel_port_öppen_redan = 8005,   // Port already open
    Fel_ogiltig_port = 8002,       // Invalid port number
    Fel_port_öppen = 8000,         // Operation not valid while the port is opened
};

class Seriekontakt {
public:
    virtual ~Seriekontakt() = default;

    // Chooses the port that öppna() opens. Throws Körfel(Fel_ogiltig_port) for a
    // number outside 1..50 and Körfel(Fel_port_öppen) while a port is open.
    virtual void välj_port(int nummer) = 0;
    virtual int port() const = 0;

    // Opens the chosen port. Throws Körfel(Fel_ogiltig_port) when the port does not
    // exist and Körfel(Fel_port_öppen_redan) when it is open already or in use.
    virtual void öppna() = 0;
    // Closes the port; nothing happens when it is closed.
    virtual void stäng() = 0;
    virtual bool är_öppen() const = 0;

    // The RTS output line. Set while the port is closed, it takes effect when the
    // port opens.
    virtual void sätt_rts(bool på) = 0;
    // The CTS input line; false while the port is closed. A port whose lines can
    // no longer be read (its device gone) is closed by the read: false, and
    // är_öppen() false from then on.
    virtual bool cts() = 0;
};

// The device of COMn on this machine (see above); on Windows "COMn".
std::string serieenhet(int port);
// Gives COMn the device `enhet` (an empty text takes the choice back).
void sätt_serieenhet(int port, const std::string& enhet);
// Back to the environment's devices (tests use this between cases).
void återställ_serieenheter();

}  // namespace platform
