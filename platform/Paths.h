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

// The running program's file with every symbolic link resolved, so that a
// program started through a link (one in a folder on PATH, say) still finds
// the bundle it lies in. It is the platform's own notion of the application's
// file, not argument 0 as typed, which may be a bare name or the link. A path
// that cannot be resolved comes back as it was given.
QString ExecutableFile();
// Puts Path in place of the running program's file (tests and benchmarks
// start from a bundle of their own); empty goes back to the real one.
void SetParamStr0(const QString& path);

QString IncludeTrailingPathDelimiter(const QString& path);
// A regular file, links followed: a folder, a named pipe or a device is no file.
bool FileExists(const QString& path);
// What stands at the path when it is neither a regular file nor a folder,
// links followed: "a named pipe", "a socket" or "a device", which a reader
// may wait on for ever; empty for a file, a folder or nothing.
QString SpecialFileKind(const QString& path);
inline bool IsSpecialFile(const QString& path) { return !SpecialFileKind(path).isEmpty(); }
// Where the path leads, every symbolic link followed, whether or not a file
// stands there yet: a link's text counts from the folder the link is in, as
// the system reads it, so the result's folder is that folder's real path
// when it exists. Empty when the links go round in a circle.
QString LinkedFile(const QString& path);
bool DirectoryExists(const QString& path);
// Whether both paths lead to one existing file, links followed: the same
// device and inode, however the paths are spelled (a folder reached through
// a link, a hard link, "..").
bool SameFile(const QString& a, const QString& b);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const QString& path);
