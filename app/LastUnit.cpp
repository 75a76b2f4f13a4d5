#include "app/LastUnit.h"

#include "ui/MainUnit.h"

TLastModule* LastModule = nullptr;

void TLastModule::DataModuleCreate()
{
    MainForm->DiaLabel->move(MainForm->DiaLabel->x(), MainForm->DiaLabel->y() - 2);
    MainForm->DiaCheckbox->move(MainForm->DiaCheckbox->x(), MainForm->DiaCheckbox->y() + 2);
}
