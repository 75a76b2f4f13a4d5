#pragma once
// Whether a file is a font that programs can draw with, as far as its table
// directory tells.
#include <QString>

// True for a readable regular file (links followed) holding a TrueType-outline
// font whose table directory lies in the file, lists every table such a font
// needs, and whose tables all lie wholly in the file, with 'name' and 'OS/2'
// long enough for what the table readers take from them. A cut-off copy, an
// empty file, anything else or a file the user may not read is none.
bool IsWholeFont(const QString& fileName);
