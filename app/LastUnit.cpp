#include "app/LastUnit.h"

#include "platform/Application.h"
#include "symbols/FontInstall.h"
#include "ui/MainUnit.h"

TLastModule* LastModule = nullptr;

void TLastModule::DataModuleCreate()
{
    // A failed installation is reported; the rest of start-up still runs.
    Guarded([] { InstallFonts(true); });
    MainForm->DiaLabel->move(MainForm->DiaLabel->x(), MainForm->DiaLabel->y() - 2);
    MainForm->DiaCheckbox->move(MainForm->DiaCheckbox->x(), MainForm->DiaCheckbox->y() + 2);
    MainForm->FitDiameterLabel();
}
