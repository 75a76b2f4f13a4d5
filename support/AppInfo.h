#pragma once
// What the program knows about itself, for the whole run.
#include <QString>

extern QString AppProductName;
extern QString AppVersion;
extern QString AppNotice;
extern QString AppWebSite;
// The per-user data folder, ending in "/"; empty until the main window is created.
extern QString DataFolder;

// The maker's web address, also the host of the help page.
inline constexpr const char* MakerWebSite = "https://www.example.com";

void AppInfoInitialization();
void AppInfoFinalization();
