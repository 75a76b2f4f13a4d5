#pragma once
// Starts the desktop's opener for a web address or a file, without a shell in
// between, so nothing in the arguments is ever run as a command.
#include <QString>
#include <QStringList>
#include <functional>

// "open" on macOS, "xdg-open" elsewhere.
QString DesktopOpener();

// Starts Program with Arguments and does not wait for it.
void LaunchProgram(const QString& program, const QStringList& arguments);

// Tests replace the launcher to see what would have been started.
using ProgramLauncher = std::function<void(const QString&, const QStringList&)>;
void SetProgramLauncher(ProgramLauncher launcher);
