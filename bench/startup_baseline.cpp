// The floor Qt sets: an empty main window, shown and closed exactly as the
// program's start-up measurement does it, in the same kind of home.
#include "bench/FirstRunHome.h"
#include "bench/QuitWhenIdle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    FirstRunHome home;
    QApplication qtApplication(argc, argv);
    QMainWindow window;
    window.show();
    window.activateWindow();
    QuitWhenIdle();
    return QApplication::exec();
}
