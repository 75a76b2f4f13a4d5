#pragma once
// How every composer, record and setting reads a list's choice: the list's
// textless first item counts as no choice.
#include <QChar>
#include <QString>

class TComboBox;

bool ComboHasSelection(const TComboBox* list);
QString ComboSelectedText(const TComboBox* list);
// The first code unit of the chosen text, or U+0000.
QChar ComboSelectedChar(const TComboBox* list);
