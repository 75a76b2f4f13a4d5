#pragma once
// The fixed vocabulary of the main window: the items its lists hold in the
// form, and the characters and places of the palette buttons.
#include <QString>
#include <QStringList>
#include <vector>

// Items of a list as the form holds them, the empty "no choice" item first.
// Lists that the form leaves empty (the datum lists) give an empty list.
QStringList FormListItems(const QString& listName);

struct PaletteRow {
    int Top;
    std::vector<int> ButtonNumbers; // SpeedButtonN, left to right
    QString Characters;             // one per button, in the same order
};

// Rows of the "Symbols" tab (74 buttons) and of the "Symbols2" tab (56).
const std::vector<PaletteRow>& SymbolsPaletteRows();
const std::vector<PaletteRow>& Symbols2PaletteRows();
