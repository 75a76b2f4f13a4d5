#pragma once
#include <QCoreApplication>
#include <QTimer>

// Ends the event loop once it has handled everything queued before it first
// turned: the first turn comes after the window's show, and the quit then
// waits behind whatever the show queued.
inline void QuitWhenIdle()
{
    QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
}
