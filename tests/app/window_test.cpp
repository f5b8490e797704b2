// The main window driven offscreen: load, single instance, club-root watcher,
// start-up sequence and end.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Ombrasko_visa.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class Fönster : public ::testing::Test {
protected:
    void SetUp() override { qt_app(); }
    TempDir dir;
    TestHost host;
    Data data;
};

TEST_F(Fönster, IsCreatedWithItsFramesAndTheStartUpBox) {
    Ombrasko_visa visa(data);
    for (QFrame* f : visa.Frame) ASSERT_NE(f, nullptr);
    EXPECT_TRUE(visa.Timer4.isActive());
    EXPECT_TRUE(visa.Timer5.isActive());
    EXPECT_TRUE(visa.Timer7.isActive());
    EXPECT_FALSE(visa.Timer3.isActive());
    EXPECT_EQ(visa.Frame_uppstart->parentWidget(), visa.Frame[0]);
}

}  // namespace
