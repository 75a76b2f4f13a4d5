#pragma once
// The desktop's font service, which Qt draws through.
#include <QStringList>

// Keeps the font service from opening those of these paths that exist but are
// no regular files. On Linux it opens every file in its font folders when it
// first lists the fonts, and opening a named pipe waits for a writer that
// never comes, holding up the first text drawn. A folder that holds such a
// path is then listed by us instead, its regular files and subfolders only.
// Call it before the first text is drawn. Elsewhere it does nothing.
void KeepFontServiceOffIrregularFiles(const QStringList& paths);
