#pragma once
// The user's font folder and the copy of a shipped font into it.
#include <QString>

// The user's library folder with a trailing "/", then its font subfolder.
QString GetUserFontsFolder();

// Copies a font from the bundle's Resources folder into the user's font
// folder, creating that folder when missing; the copy takes the target's name
// only once it is whole. "Vexa-4001.ttf" is installed from "ICONS.dat"; any other
// name installs "VexaN-4001.ttf". Returns the full target path when the C
// library's error number, as left by earlier calls, is 2 (file not found),
// otherwise the target's bare name. Raises EFCreateError when the copy fails,
// and when the source is no whole font: then nothing is written.
QString CopyFontToUserFonts(const QString& fontFileName);
