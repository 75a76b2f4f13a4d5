#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {
QString& SystemFonts()
{
#ifdef Q_OS_MACOS
    static QString folder = QStringLiteral("/Library/Fonts/");
#else
    static QString folder = QStringLiteral("/usr/local/share/fonts/");
#endif
    return folder;
}

QString& Arg0()
{
    static QString arg0;
    return arg0;
}
}

QString TPath::GetDocumentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TPath::GetLibraryPath()
{
#ifdef Q_OS_MACOS
    return QDir::homePath() + QStringLiteral("/Library");
#else
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
#endif
}

QString UserFontsSubfolder()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Fonts/");
#else
    return QStringLiteral("fonts/");
#endif
}

QString SystemFontsFolder() { return SystemFonts(); }
void SetSystemFontsFolder(const QString& folder) { SystemFonts() = folder; }

QString ExecutableFile()
{
    QString path = Arg0();
    if (path.isEmpty() && QCoreApplication::instance())
        path = QCoreApplication::applicationFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

void SetParamStr0(const QString& path) { Arg0() = path; }

QString IncludeTrailingPathDelimiter(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool IsSpecialFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

bool DirectoryExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

bool ForceDirectories(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QDir().mkpath(path) && DirectoryExists(path);
}
