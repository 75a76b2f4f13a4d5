#pragma once
// Folders and file tests the program relies on, mapped onto this desktop.
#include <QString>

namespace TPath {
// The user's Documents folder.
QString GetDocumentsPath();
// The user's library folder: ~/Library on macOS; the XDG data home elsewhere.
QString GetLibraryPath();
}

// Name of the font folder inside the library folder, with its trailing "/":
// "Fonts/" on macOS, "fonts/" (the folder fontconfig reads) elsewhere.
QString UserFontsSubfolder();

// The machine-wide font folder: "/Library/Fonts/" on macOS,
// "/usr/local/share/fonts/" elsewhere. Tests point it at a temporary folder.
QString SystemFontsFolder();
void SetSystemFontsFolder(const QString& folder);

// Argument 0 of the process, as it was started.
QString ParamStr0();
void SetParamStr0(const QString& path);

QString IncludeTrailingPathDelimiter(const QString& path);
// Links followed; a folder is no file.
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const QString& path);
