/*
 * Reads the bundle version from the Info.plist one folder above the executable's folder.
 * InfoPlistPath derives that path, and PlistString scans the XML for the key and returns the
 * string element that follows it.
 */
#include "support/GetVersion.h"

#include "platform/Paths.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
// Empty when the executable's path is unknown; GetAppVersion then gives an empty version without
// opening any file.
QString InfoPlistPath()
{
    const QString exe = ExecutableFile();
    if (exe.isEmpty())
        return {};
    // Contents/MacOS/VexaWizard -> Contents/Info.plist
    return QFileInfo(exe).absoluteDir().absoluteFilePath(QStringLiteral("../Info.plist"));
}

// The string that follows <key>Key</key> at the top level of the plist's dict.
QString PlistString(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    bool keyFound = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("key")) {
            // Each key element sets or clears the flag, so only the element that directly follows
            // the matching key is taken.
            keyFound = xml.readElementText() == key;
        } else if (keyFound) {
            return xml.name() == QLatin1String("string") ? xml.readElementText() : QString();
        }
    }
    return {};
}
}

QString GetAppVersion()
{
    const QString path = InfoPlistPath();
    if (path.isEmpty())
        return {};
    return PlistString(path, QStringLiteral("CFBundleVersion"));
}
