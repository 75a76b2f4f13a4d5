#include "fonts/BundleFont.h"

#include "platform/Paths.h"

#include <QFontDatabase>

namespace {
int BundleFontId = -1;
}

QString BundleResourcesFolder()
{
    const QString executable = ExecutableFile();
    const qsizetype macOS = executable.indexOf(QStringLiteral("/MacOS"));
    return (macOS >= 0 ? executable.left(macOS) : executable) + QStringLiteral("/Resources/");
}

void LoadBundleFont()
{
    // Qt registers application fonts after the desktop's, so for the same
    // family and style this file is the one drawn.
    if (BundleFontId < 0)
        BundleFontId = QFontDatabase::addApplicationFont(BundleResourcesFolder() + QStringLiteral("ICONS.dat"));
}

void ReleaseBundleFont()
{
    if (BundleFontId >= 0)
        QFontDatabase::removeApplicationFont(BundleFontId);
    BundleFontId = -1;
}
