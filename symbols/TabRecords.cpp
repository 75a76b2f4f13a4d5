/*
 * Copies the "Tolerance" controls into TabData records and back, one record per display line, and
 * clears those controls. SaveTabData reads the controls and the matching display line into a
 * record. LoadTabData selects the saved texts again while LoadingTabData is set, so
 * ComposeControlFrame does nothing during the load, and then restores the line's text. The
 * composite choice is kept only in record 0 and applied to both lines.
 */
#include "symbols/TabRecords.h"

#include "symbols/ComboChoice.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

#include <QScopedValueRollback>

namespace {
bool ValidIndex(int index)
{
    return index == 0 || index == 1;
}

// Records store item texts, not indexes, so a saved choice is found again by its text.
void Select(TComboBox* list, const QString& text)
{
    list->SetItemIndex(list->IndexOf(text));
}
}

void SaveTabData(int index)
{
    if (!ValidIndex(index))
        return;
    const TMainForm* f = MainForm;
    tab_data_type& r = TabData[index];
    r.symbol = ComboSelectedText(f->SymbolCombobox);
    r.dia = f->DiaCheckbox->IsChecked();
    r.tolerance = f->ToleranceText->Text();
    r.condition = ComboSelectedText(f->ConditionCombobox);
    r.datum1 = ComboSelectedText(f->Datum1Combobox);
    r.datum1condition = ComboSelectedText(f->DatumCond1ComboBox);
    r.datum2 = ComboSelectedText(f->Datum2Combobox);
    r.datum2condition = ComboSelectedText(f->DatumCond2ComboBox);
    r.datum3 = ComboSelectedText(f->Datum3Combobox);
    r.datum3condition = ComboSelectedText(f->DatumCond3ComboBox);
    // One composite choice, shared by both lines.
    TabData[0].Composite = ComboSelectedText(f->Composite);
    // Index 0 saves the "Top" line's text and index 1 the "Bottom" line's.
    r.preview_string = index == 0 ? f->TopDisplayEdit->Text() : f->BottomDisplayEdit->Text();
}

void LoadTabData(int index)
{
    if (!ValidIndex(index))
        return;
    TMainForm* f = MainForm;
    const tab_data_type& r = TabData[index];
    // The flag is raised before the first Select, so every change event these loads fire sees it,
    // and it is lowered only after the display text is restored.
    LoadingTabData = true;
    Select(f->SymbolCombobox, r.symbol);
    f->ToleranceText->SetText(r.tolerance);
    Select(f->ConditionCombobox, r.condition);
    Select(f->Datum1Combobox, r.datum1);
    Select(f->DatumCond1ComboBox, r.datum1condition);
    Select(f->Datum2Combobox, r.datum2);
    Select(f->DatumCond2ComboBox, r.datum2condition);
    Select(f->Datum3Combobox, r.datum3);
    Select(f->DatumCond3ComboBox, r.datum3condition);
    Select(f->Composite, TabData[0].Composite);
    f->DiaCheckbox->SetIsChecked(r.dia);
    RestoreDisplayText(index);
    LoadingTabData = false;
}

void RestoreDisplayText(int index)
{
    if (index == 0)
        MainForm->TopDisplayEdit->SetText(TabData[0].preview_string);
    else if (index == 1)
        MainForm->BottomDisplayEdit->SetText(TabData[1].preview_string);
}

void ClearToleranceControls()
{
    // QScopedValueRollback restores the flag's previous value on return, so RefreshOutput stays
    // silent for every reset below.
    const QScopedValueRollback clearing(ClearingToleranceControls, true);
    TMainForm* f = MainForm;
    // Index 0 is each list's empty item, so every choice becomes no choice.
    f->SymbolCombobox->SetItemIndex(0);
    f->DiaCheckbox->SetIsChecked(false);
    f->ToleranceCombobox->SetItemIndex(0);
    f->ToleranceText->SetText(QString());
    for (TComboBox* list : {f->ConditionCombobox, f->Datum1Combobox, f->DatumCond1ComboBox, f->Datum2Combobox,
                            f->DatumCond2ComboBox, f->Datum3Combobox, f->DatumCond3ComboBox, f->Composite})
        list->SetItemIndex(0);
    f->Image1->setVisible(false);
}
