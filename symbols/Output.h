#pragma once
#include <QString>

// Cleans the display lines and publishes them: the "Top" line as text and,
// in image-only mode, the picture of both lines.
void RefreshOutput();
// S without its U+0000 code units.
QString RemoveNullChars(const QString& s);
