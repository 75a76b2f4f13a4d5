#include "fonts/FontCopy.h"

#include "fonts/BundleFont.h"
#include "fonts/FontCheck.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/MyFileOpsFMX.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
const QString kEmbeddableFont = QStringLiteral("Vexa-4001.ttf");
const QString kEmbeddableSource = QStringLiteral("ICONS.dat");
const QString kNonEmbeddableFont = QStringLiteral("VexaN-4001.ttf");

[[noreturn]] void CopyFailed(const QString& source, const QString& target, const QString& reason)
{
    throw EFCreateError(QStringLiteral("Cannot copy the font file \"%1\" to \"%2\": %3").arg(source, target, reason));
}

QString LastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes the copy of a whole font beside the target under a hidden name,
// which font services pass over, then renames it into place: no program ever
// sees a partial font, and one that has the old file open goes on reading it
// whole.
void ReplaceWithCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        CopyFailed(source, target, in.errorString());
    // A cut-off bundle (a partial copy of the program's folder) must not
    // take the place of a font that works.
    if (!IsWholeFont(source))
        CopyFailed(source, target, QStringLiteral("the bundle's font file is damaged (no whole font)"));
    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.path() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open())
        CopyFailed(source, target, out.errorString());
    // A write that stops short (the disk filling up) is tried again from
    // where it stopped, so that the failure comes with its reason.
    for (QByteArray block; !(block = in.read(1 << 16)).isEmpty();)
        for (qint64 written = 0; written < block.size();) {
            const qint64 n = out.write(block.constData() + written, block.size() - written);
            if (n <= 0)
                CopyFailed(source, target, out.errorString());
            written += n;
        }
    if (in.error() != QFileDevice::NoError)
        CopyFailed(source, target, in.errorString());
    out.setPermissions(in.permissions());
    if (!out.flush())
        CopyFailed(source, target, out.errorString());
    // On disk before it takes the name, so that not even a crash leaves a
    // partial font there.
    if (::fsync(out.handle()) != 0)
        CopyFailed(source, target, LastSystemError());
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        CopyFailed(source, target, LastSystemError());
    out.setAutoRemove(false);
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
    ReplaceWithCopy(sourcePath, targetPath);

    return ErrorCodeText(earlierError) == QStringLiteral("FILE NOT FOUND") ? targetPath : targetName;
}
