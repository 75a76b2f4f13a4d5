/*
 * Reads a combo list's choice through its item index: a negative index and an empty item text both
 * count as no choice, giving empty text and U+0000.
 */
#include "symbols/ComboChoice.h"

#include "platform/TComboBox.h"

QString ComboSelectedText(const TComboBox* list)
{
    const int index = list->ItemIndex();
    return index >= 0 ? list->ItemText(index) : QString();
}

bool ComboHasSelection(const TComboBox* list)
{
    return !ComboSelectedText(list).isEmpty();
}

QChar ComboSelectedChar(const TComboBox* list)
{
    const QString text = ComboSelectedText(list);
    return text.isEmpty() ? QChar(u'\0') : text.front();
}
