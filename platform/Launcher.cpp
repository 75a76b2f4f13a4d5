#include "platform/Launcher.h"

#include <QProcess>

namespace {
ProgramLauncher& Launcher()
{
    static ProgramLauncher launcher;
    return launcher;
}
}

QString DesktopOpener()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

void SetProgramLauncher(ProgramLauncher launcher) { Launcher() = std::move(launcher); }

void LaunchProgram(const QString& program, const QStringList& arguments)
{
    if (Launcher()) {
        Launcher()(program, arguments);
        return;
    }
    // A missing opener is no error to report: the caller shows nothing either way.
    QProcess::startDetached(program, arguments);
}
