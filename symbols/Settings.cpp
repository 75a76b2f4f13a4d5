/*
 * Reads and writes the paste font size and the image-only flag in an INI file under DataFolder,
 * and applies image-only mode to the main window. LoadSettings restores both controls, then calls
 * ApplyImageOnly so the window matches the loaded flag.
 */
#include "symbols/Settings.h"

#include "platform/TIniFile.h"
#include "support/AppInfo.h"
#include "symbols/ComboChoice.h"
#include "ui/MainUnit.h"

namespace {
const QString Section = QStringLiteral("VexaWizard");
const QString FontSizeKey = QStringLiteral("FontSize");
const QString ImageOnlyKey = QStringLiteral("ImageOnly");
}

QString SettingsFileName()
{
    return DataFolder + QStringLiteral("VexaWizard.ini");
}

void LoadSettings()
{
    TMainForm* f = MainForm;
    {
        const TIniFile ini(SettingsFileName());
        // A stored size that the list lacks fails the range check below, so the list keeps its
        // current choice.
        const int index = f->FontSizeCombo->IndexOf(ini.ReadString(Section, FontSizeKey, QString()));
        // The empty first item is never chosen here: no size stays no choice.
        if (index > 0 && index < f->FontSizeCombo->Count())
            f->FontSizeCombo->SetItemIndex(index);
        f->ImageOnly->SetIsChecked(ini.ReadBool(Section, ImageOnlyKey, false));
    }
    ApplyImageOnly();
}

void SaveSettings()
{
    TIniFile ini(SettingsFileName());
    // When no size is chosen the empty text is written; on load it matches the empty item at index
    // 0, which the check skips.
    ini.WriteString(Section, FontSizeKey, ComboSelectedText(MainForm->FontSizeCombo));
    ini.WriteBool(Section, ImageOnlyKey, MainForm->ImageOnly->IsChecked());
    ini.UpdateFile();
}

void ApplyImageOnly()
{
    TMainForm* f = MainForm;
    const bool on = f->ImageOnly->IsChecked();
    f->CompositeGroup->setVisible(on);
    f->BottomTabItem->SetTabVisible(on);
    f->TopTabItem->SetText(on ? QStringLiteral("Top") : QString());
    f->Image1->setVisible(on);
    // Switches back to "Top" because the "Bottom" tab may just have been hidden.
    f->EditTabControl->SetActiveTab(f->EditTabControl->GetTabItem(0));
}
