#pragma once
// A home folder of its own for one benchmark process, so the program starts
// as on a first run and never touches the machine's real folders.
#include <QString>
#include <QTemporaryDir>

class FirstRunHome {
public:
    // Points HOME and the XDG folders into a fresh temporary folder. Call it
    // before the QApplication exists, so nothing has read the old values.
    FirstRunHome();
    FirstRunHome(const FirstRunHome&) = delete;
    FirstRunHome& operator=(const FirstRunHome&) = delete;

    QString Path() const { return m_dir.path(); }
    // A folder standing in for the machine-wide font folder.
    QString SystemFontsPath() const { return m_dir.path() + QStringLiteral("/system-fonts/"); }

private:
    QTemporaryDir m_dir;
};
