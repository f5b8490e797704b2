/*
 * Checks how a COM port number becomes a serial device path: port n defaults to /dev/ttyS(n-1), an
 * OMBRASKO_COM<n> environment variable overrides that, and a choice made with sätt_serieenhet
 * overrides both.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/serial.h"

namespace {

struct Enheter : ::testing::Test {
    // Clears both kinds of override, so a failed expectation leaves none behind for later tests.
    void TearDown() override {
        platform::återställ_serieenheter();
        unsetenv("OMBRASKO_COM3");
    }
};

TEST_F(Enheter, ComPortsMapToSerialDevicesUnlessChosen) {
    EXPECT_EQ(platform::serieenhet(1), "/dev/ttyS0");
    EXPECT_EQ(platform::serieenhet(50), "/dev/ttyS49");
    setenv("OMBRASKO_COM3", "/dev/ttyUSB0", 1);
    EXPECT_EQ(platform::serieenhet(3), "/dev/ttyUSB0");
    EXPECT_EQ(platform::serieenhet(4), "/dev/ttyS3");
    // The program's option wins over the environment; an empty choice takes it back.
    platform::sätt_serieenhet(3, "/dev/ttyACM1");
    EXPECT_EQ(platform::serieenhet(3), "/dev/ttyACM1");
    platform::sätt_serieenhet(3, "");
    EXPECT_EQ(platform::serieenhet(3), "/dev/ttyUSB0");
    unsetenv("OMBRASKO_COM3");
    EXPECT_EQ(platform::serieenhet(3), "/dev/ttyS2");
}

}  // namespace
