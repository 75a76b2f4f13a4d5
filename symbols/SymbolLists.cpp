/*
 * Fills the three datum lists with an empty item and the letters A to Z, copies the condition
 * list's items into the three datum-condition lists, and gives every list item size 14, with the
 * Vexa family for the symbol lists.
 */
#include "symbols/SymbolLists.h"

#include "ui/MainUnit.h"

namespace {
const QString Vexa = QStringLiteral("Vexa");
constexpr double ItemSize = 14;

// Size 14 with the item's own family (empty: the default) and no style font.
void SetOwnFont(TComboBox* list, int index, const QString& family)
{
    list->SetItemFont(index, {family, ItemSize, false});
}
}

void InitSymbolLists()
{
    TMainForm* f = MainForm;
    TComboBox* datums[] = {f->Datum1Combobox, f->Datum2Combobox, f->Datum3Combobox};
    TComboBox* conditions[] = {f->DatumCond1ComboBox, f->DatumCond2ComboBox, f->DatumCond3ComboBox};

    // The empty item goes first, so index 0 is the no-choice entry in each datum list.
    for (TComboBox* list : datums)
        list->Add(QString());
    for (char16_t k = 0; k < 26; ++k)
        for (TComboBox* list : datums)
            list->Add(QString(QChar(u'A' + k)));
    // Datum items keep their current family; only the size and the style flag change.
    for (TComboBox* list : datums)
        for (int i = 0; i < list->Count(); ++i)
            list->SetItemFont(i, {list->ItemFont(i).Family, ItemSize, false});

    for (int i = 0; i < f->ConditionCombobox->Count(); ++i) {
        const QString text = f->ConditionCombobox->ItemText(i);
        TItemFont own = f->ConditionCombobox->ItemFont(i);
        own.Size = ItemSize;
        // The source condition list keeps its own family and gets only the new size, while its
        // copies below take the Vexa family.
        f->ConditionCombobox->SetItemFont(i, own);
        for (TComboBox* list : conditions) {
            list->Add(text);
            SetOwnFont(list, i, Vexa);
        }
    }

    for (int i = 0; i < f->Composite->Count(); ++i) {
        TItemFont own = f->Composite->ItemFont(i);
        // Composite items take the Vexa family but keep their own styled flag.
        f->Composite->SetItemFont(i, {Vexa, ItemSize, own.Styled});
    }

    for (TComboBox* list :
         {f->SymbolCombobox, f->ToleranceCombobox, f->WeldFrontCombo, f->WeldTypeCombo, f->WeldEndCombo})
        for (int i = 0; i < list->Count(); ++i)
            SetOwnFont(list, i, Vexa);
}
