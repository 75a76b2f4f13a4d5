#pragma once
#include <QString>

// The per-user data folder: Documents + "VexaWizard/"; created when missing.
QString GetAppDataFolder();
// The same path; makes sure the folder exists and takes the bundle's version.
QString InitAppPaths();
