/*
 * Points HOME and the XDG data, config, cache and runtime variables into a fresh temporary folder,
 * drops any documents folder override, and makes the system-fonts and owner-only runtime folders
 * inside it. Without a temporary folder the process stops with exit status 2.
 */
#include "bench/FirstRunHome.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

FirstRunHome::FirstRunHome()
{
    if (!m_dir.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(m_dir.errorString()));
        std::exit(2);
    }
    const QString home = m_dir.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + "/runtime").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir(home).mkpath(QStringLiteral("system-fonts"));
    // Qt accepts a runtime folder only when no one else may enter it.
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
