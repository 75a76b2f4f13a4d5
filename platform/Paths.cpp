/*
 * This maps the program's folders onto macOS or XDG conventions and provides file tests. The
 * system font folder and argument 0 live in function-local statics that tests replace through
 * setters, and every reader picks them up on each call. The special-file, same-file and link tests
 * go straight to stat and std::filesystem, so they see pipes, devices and a link's own text.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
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
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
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
    // The override wins. Without it and without an application object, the path stays empty and so
    // does the result.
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

QString SpecialFileKind(const QString& path)
{
    struct stat info {};
    // stat follows links, so a link to a pipe reports a pipe. A missing path or a dangling link
    // gives an empty result.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    return {};
}

QString LinkedFile(const QString& path)
{
    // As many links as the system itself follows in one path.
    constexpr int MaxLinks = 40;
    QString current = path;
    // This allows up to 41 rounds, each resolving one link. A pair of links pointing at each other
    // uses them all up and gives an empty result.
    for (int links = 0; links <= MaxLinks; ++links) {
        const QFileInfo info(current);
        // The real folder, so ".." in a link's text goes where the system
        // takes it even when the folder was reached through a link.
        const QString folder = QFileInfo(info.path()).canonicalFilePath();
        const QString file = folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
        std::error_code error;
        const std::filesystem::path text = std::filesystem::read_symlink(QFile::encodeName(file).toStdString(), error);
        // read_symlink fails for anything that is not a link, including a path that does not exist
        // yet. That ends the walk with this file as the answer.
        if (error)
            return file;
        const QString target = QFile::decodeName(QByteArray::fromStdString(text.string()));
        // Relative text is joined to the link's real folder. For example, "../f" in a link inside
        // /real/d, even when reached through another link, leads to /real/d/../f, which is
        // /real/f.
        current = QDir::isAbsolutePath(target) ? target : QFileInfo(file).path() + QLatin1Char('/') + target;
    }
    return {};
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
    // Both paths must stat successfully. Matching device and inode numbers then identify one file,
    // whatever the spelling.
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
