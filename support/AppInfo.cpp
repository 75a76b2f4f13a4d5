/*
 * Holds the program's name, version, notice, web address and data folder as globals;
 * initialization sets all but the data folder, and finalization empties all five.
 */
#include "support/AppInfo.h"

QString AppProductName;
QString AppVersion;
QString AppNotice;
QString AppWebSite;
QString DataFolder;

void AppInfoInitialization()
{
    AppVersion = QStringLiteral("4.0.0.0");
    AppNotice = QStringLiteral("Symbols for drawings, as text or as a picture.");
    AppWebSite = QString::fromLatin1(MakerWebSite);
    AppProductName = QStringLiteral("Vexa Wizard");
}

void AppInfoFinalization()
{
    AppVersion.clear();
    AppNotice.clear();
    AppWebSite.clear();
    AppProductName.clear();
    DataFolder.clear();
}
