#pragma once
#include <QString>

// Keeps the main window above other windows.
void KeepOnTop();
// The help page's address on the maker's site.
QString HelpPageAddress();
// Opens the help page in the user's web browser.
void OpenHelpPage();
