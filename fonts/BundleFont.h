#pragma once
// The symbol font shipped in the program's bundle, which the program itself
// draws with.
#include <QString>

// The bundle's Resources folder, from the running program's file in the
// bundle's ".../Contents/MacOS" folder: the first "/MacOS" in its path ends
// the part kept, even inside a longer folder name.
QString BundleResourcesFolder();

// Makes the bundle's font the one this program draws "Vexa" with, whatever
// the desktop's font folders hold: another version, a copy another program is
// still writing, or no font at all. Call before the first text is drawn.
void LoadBundleFont();
void ReleaseBundleFont();
