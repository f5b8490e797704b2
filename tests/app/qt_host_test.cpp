// The box that ends the program lets nothing but itself tick.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "app/qt_app.h"
#include "platform/qt/qt_host.h"

namespace {

TEST(Tickspärr, OnlyTheAllowedObjectAndItsChildrenTickOrTakeQueuedCalls) {
    qt_app();
    QWidget box;
    QObject utanför;
    QTimer i_boxen(&box), annan(&utanför), fristående;
    int tick_i_boxen = 0, tick_annan = 0, tick_fristående = 0, anrop = 0;
    QObject::connect(&i_boxen, &QTimer::timeout, [&] { ++tick_i_boxen; });
    QObject::connect(&annan, &QTimer::timeout, [&] { ++tick_annan; });
    QObject::connect(&fristående, &QTimer::timeout, [&] { ++tick_fristående; });
    for (QTimer* t : {&i_boxen, &annan, &fristående}) t->start(0);
    {
        platform::Tickspärr spärr(&box);
        QMetaObject::invokeMethod(&utanför, [&] { ++anrop; }, Qt::QueuedConnection);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_GT(tick_i_boxen, 0);
        EXPECT_EQ(tick_annan, 0);
        EXPECT_EQ(tick_fristående, 0);
        EXPECT_EQ(anrop, 0);
    }
    // Without it everything ticks again.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_GT(tick_annan, 0);
    EXPECT_GT(tick_fristående, 0);
}

}  // namespace
