#pragma once
// Input as the user's devices send it, for controls of any window.
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

// A key as the keyboard sends it: to whatever has the focus, a drop-down
// included.
inline void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
    QCoreApplication::processEvents();
}

// Turns the mouse wheel over Control by Notches; a negative count turns it
// towards the user. The event arrives as the window system delivers it, so
// the application gives the focus the way a real wheel does; sendEvent would
// mark it as sent by the program.
inline void Wheel(QWidget* control, int notches)
{
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
    QCoreApplication::processEvents();
}
