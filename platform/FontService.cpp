/*
 * On builds with fontconfig, this rebuilds the desktop's font configuration so that folders
 * holding pipes, sockets or devices leave its directory list. Those folders are then added back
 * one entry at a time, regular files and folders only. KindOf classifies a path with stat, and
 * both the entry point and AddFolderContents rely on it. The resulting configuration is made
 * current only when every loading step succeeds. On other builds the entry point is empty.
 */
#include "platform/FontService.h"

#ifdef VEXA_FONTCONFIG
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace {
enum class Entry { Missing, Regular, Folder, Other };

Entry KindOf(const QString& path)
{
    struct stat status {};
    // stat follows links, so a link to a pipe counts as Other. A path that does not exist is
    // Missing, which both callers pass over.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Entry::Missing;
    return S_ISREG(status.st_mode) ? Entry::Regular : S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
}

const FcChar8* FcText(const QByteArray& bytes)
{
    return reinterpret_cast<const FcChar8*>(bytes.constData());
}

// What the service would find in the folder, without opening anything but
// regular files and folders. Names starting with a dot it passes over too.
void AddFolderContents(FcConfig* config, const QString& folder)
{
    const QDir dir(folder);
    // QDir::System lets special files and broken links reach KindOf instead of being filtered out
    // by Qt. Sorting by name adds the fonts in a fixed order.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        switch (KindOf(path)) {
        case Entry::Regular: FcConfigAppFontAddFile(config, FcText(encoded)); break;
        case Entry::Folder: FcConfigAppFontAddDir(config, FcText(encoded)); break;
        case Entry::Missing:
        case Entry::Other: break;
        }
    }
}
}

void KeepFontServiceOffIrregularFiles(const QStringList& paths)
{
    QSet<QString> folders;
    for (const QString& path : paths)
        if (KindOf(path) == Entry::Other)
            folders.insert(QDir::cleanPath(QFileInfo(path).absolutePath()));
    if (folders.isEmpty())
        return;

    // The desktop's own configuration with those folders taken out of its
    // list, made current before Qt first asks for fonts.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    QString kept;
    QStringList ours;
    FcStrList* dirs = FcConfigGetFontDirs(config);
    while (const FcChar8* dir = FcStrListNext(dirs)) {
        const QString folder = QFile::decodeName(reinterpret_cast<const char*>(dir));
        if (folders.contains(QDir::cleanPath(folder)))
            ours.append(folder);
        else
            kept += QStringLiteral("<dir>%1</dir>").arg(folder.toHtmlEscaped());
    }
    FcStrListDone(dirs);
    // reset-dirs empties the directory list, so only the kept folders are read again.
    // toHtmlEscaped stops an "&" or "<" in a folder name from breaking the XML.
    const QByteArray xml = QStringLiteral("<fontconfig><reset-dirs/>%1</fontconfig>").arg(kept).toUtf8();
    // If none of the offending folders is in the configuration's list, nothing is made current and
    // the default configuration stays as it was.
    if (!ours.isEmpty() && FcConfigParseAndLoadFromMemory(config, FcText(xml), FcFalse)
        && FcConfigBuildFonts(config)) {
        for (const QString& folder : ours)
            AddFolderContents(config, folder);
        FcConfigSetCurrent(config);
    }
    // This is also reached when parsing or building failed, so the configuration is freed on every
    // path.
    FcConfigDestroy(config);
}
#else
void KeepFontServiceOffIrregularFiles(const QStringList&) {}
#endif
