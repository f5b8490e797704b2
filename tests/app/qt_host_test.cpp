// The box that ends the program lets nothing but itself tick; a box that does
// not wait lets everything go on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <vector>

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

namespace {

// The open boxes of the application that the test did not make.
std::vector<QMessageBox*> boxar() {
    std::vector<QMessageBox*> ut;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) ut.push_back(b);
    return ut;
}

// A box that does not wait is shown and returns at once: the program goes on
// behind it, the keyboard stays where the players type (a line in the main
// window), and answering it closes and deletes it.
TEST(BoxUtanVäntan, IsShownReturnsAtOnceAndLeavesTheKeyboardWhereItWas) {
    qt_app();
    platform::QtHost värd;
    QWidget fönster;
    auto* rad = new QLineEdit(&fönster);
    fönster.show();
    fönster.activateWindow();
    rad->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(rad->hasFocus());

    värd.meddelande_utan_väntan("Fel i filen (C:\\ombrasko\\show\\logg\\x.txt)", "Ombrasko Show", platform::Ikon::Fel);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const std::vector<QMessageBox*> öppna = boxar();
    ASSERT_EQ(öppna.size(), 1u);
    QMessageBox* box = öppna[0];
    EXPECT_EQ(box->text(), QString("Fel i filen (C:\\ombrasko\\show\\logg\\x.txt)"));
    EXPECT_EQ(box->windowTitle(), QString("Ombrasko Show"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(box->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(rad->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), rad);
    for (const char* t : {"4", "7"}) {
        QKeyEvent tangent(QEvent::KeyPress, t[0], Qt::NoModifier, QString(t));
        QApplication::sendEvent(QApplication::focusWidget(), &tangent);
    }
    EXPECT_EQ(rad->text(), QString("47"));

    // A second failure while the box stands is said in it: still one box.
    värd.meddelande_utan_väntan("Fel igen (C:\\ombrasko\\show\\logg\\y.txt)", "Ombrasko Show", platform::Ikon::Fel);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_EQ(boxar().size(), 1u);
    EXPECT_EQ(box->text(), QString("Fel igen (C:\\ombrasko\\show\\logg\\y.txt)"));

    // Answered with the mouse: the box is gone.
    QPointer<QMessageBox> kvar(box);
    qobject_cast<QPushButton*>(box->button(QMessageBox::Ok))->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kvar.isNull());
    EXPECT_TRUE(boxar().empty());
}

}  // namespace
