// The serial contact on QSerialPort, against a missing device and a pseudo
// terminal standing in for a port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/qt_app.h"
#include "platform/errors.h"
#include "platform/qt/qt_serial.h"

namespace {

using platform::Körfel;

int felnummer(const std::function<void()>& f) {
    try {
        f();
    } catch (const Körfel& e) {
        return e.nummer();
    }
    return 0;
}

struct Qtport : ::testing::Test {
    void SetUp() override { qt_app(); }
    void TearDown() override { platform::återställ_serieenheter(); }
};

TEST_F(Qtport, PortNumbersOutside1To50AndMissingDevicesAreRefused) {
    platform::QtSeriekontakt port;
    EXPECT_EQ(felnummer([&] { port.välj_port(0); }), platform::Fel_ogiltig_port);
    EXPECT_EQ(felnummer([&] { port.välj_port(51); }), platform::Fel_ogiltig_port);
    platform::sätt_serieenhet(7, "/nonexistent/ttyX7");
    port.välj_port(7);
    EXPECT_EQ(port.port(), 7);
    EXPECT_EQ(felnummer([&] { port.öppna(); }), platform::Fel_ogiltig_port);
    EXPECT_FALSE(port.är_öppen());
    EXPECT_FALSE(port.cts());
    port.stäng();  // closing a closed port does nothing
}

TEST_F(Qtport, AnOpenPortIsKeptAndABusyOneRefused) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    platform::sätt_serieenhet(5, ptsname(master));

    platform::QtSeriekontakt port, annan;
    port.välj_port(5);
    port.sätt_rts(true);  // remembered until the port opens
    ASSERT_EQ(felnummer([&] { port.öppna(); }), 0);
    EXPECT_TRUE(port.är_öppen());
    EXPECT_EQ(felnummer([&] { port.öppna(); }), platform::Fel_port_öppen_redan);
    EXPECT_EQ(felnummer([&] { port.välj_port(6); }), platform::Fel_port_öppen);
    // A second contact on the same device finds it in use.
    annan.välj_port(5);
    EXPECT_EQ(felnummer([&] { annan.öppna(); }), platform::Fel_port_öppen_redan);
    EXPECT_FALSE(annan.är_öppen());
    port.stäng();
    EXPECT_FALSE(port.är_öppen());
    EXPECT_EQ(felnummer([&] { annan.öppna(); }), 0);
    annan.stäng();
    close(master);
}

// A pseudo terminal has no modem lines: reading CTS fails as it does on a port
// whose USB adapter was pulled out. The read closes the port, so the remote
// contact sees it closed, and the port can be opened again later.
TEST_F(Qtport, APortWhoseLinesCannotBeReadIsClosedByTheRead) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    platform::sätt_serieenhet(4, ptsname(master));

    platform::QtSeriekontakt port;
    port.välj_port(4);
    ASSERT_EQ(felnummer([&] { port.öppna(); }), 0);
    ASSERT_TRUE(port.är_öppen());
    EXPECT_FALSE(port.cts());
    EXPECT_FALSE(port.är_öppen());
    EXPECT_FALSE(port.cts());
    EXPECT_EQ(felnummer([&] { port.öppna(); }), 0);
    EXPECT_TRUE(port.är_öppen());
    port.stäng();
    close(master);
}

}  // namespace
