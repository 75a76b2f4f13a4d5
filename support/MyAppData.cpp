#include "support/MyAppData.h"

#include "platform/Paths.h"
#include "support/AppInfo.h"
#include "support/GetVersion.h"

QString GetAppDataFolder()
{
    const QString path = IncludeTrailingPathDelimiter(TPath::GetDocumentsPath()) + QStringLiteral("VexaWizard/");
    // A folder that cannot be created is no error here: the settings then
    // fall back to their defaults.
    if (!DirectoryExists(path))
        ForceDirectories(path);
    return path;
}

QString InitAppPaths()
{
    const QString path = GetAppDataFolder();
    if (!DirectoryExists(path))
        ForceDirectories(path);
    AppVersion = GetAppVersion();
    return path;
}
