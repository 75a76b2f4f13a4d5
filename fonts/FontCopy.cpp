#include "fonts/FontCopy.h"

#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/MyFileOpsFMX.h"

#include <QFile>
#include <QFontDatabase>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {
const QString kEmbeddableFont = QStringLiteral("Vexa-4001.ttf");
const QString kEmbeddableSource = QStringLiteral("ICONS.dat");
const QString kNonEmbeddableFont = QStringLiteral("VexaN-4001.ttf");

// The executable lies in the bundle's ".../Contents/MacOS" folder; the first
// "/MacOS" in its path is taken, even inside a longer folder name.
QString BundleResourcesFolder()
{
    const QString executable = ExecutableFile();
    const qsizetype macOS = executable.indexOf(QStringLiteral("/MacOS"));
    return (macOS >= 0 ? executable.left(macOS) : executable) + QStringLiteral("/Resources/");
}

std::filesystem::path FileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

void CopyFileOver(const QString& source, const QString& target)
{
    std::error_code error;
    std::filesystem::copy_file(FileSystemPath(source), FileSystemPath(target),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw EFCreateError(QStringLiteral("Cannot copy the font file \"%1\" to \"%2\": %3")
                                .arg(source, target, QString::fromStdString(error.message())));
}
}

QString GetUserFontsFolder()
{
    return IncludeTrailingPathDelimiter(TPath::GetLibraryPath()) + UserFontsSubfolder();
}

QString CopyFontToUserFonts(const QString& fontFileName)
{
    // The error number that earlier calls left (such as deleting an absent
    // font file) decides the result; the folder creation and the copy succeed
    // through system calls of their own that must not change it.
    const int earlierError = errno;

    const bool embeddable = fontFileName == kEmbeddableFont;
    const QString targetName = embeddable ? kEmbeddableFont : kNonEmbeddableFont;
    const QString sourcePath = BundleResourcesFolder() + (embeddable ? kEmbeddableSource : kNonEmbeddableFont);
    const QString fontsFolder = GetUserFontsFolder();
    const QString targetPath = fontsFolder + targetName;

    // A fresh account has no font folder yet; when it cannot be made, the copy
    // below fails and says so.
    ForceDirectories(fontsFolder);
    CopyFileOver(sourcePath, targetPath);

    // Desktop font services pick the file up for programs started later; this
    // one draws with it at once.
    QFontDatabase::addApplicationFont(targetPath);

    return ErrorCodeText(earlierError) == QStringLiteral("FILE NOT FOUND") ? targetPath : targetName;
}
