#pragma once
#include <QString>

// The application's version as the bundle declares it (CFBundleVersion of the
// bundle's Info.plist, found beside the MacOS folder of argument 0); empty
// when there is none.
QString GetAppVersion();
