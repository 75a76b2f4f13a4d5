#include "symbols/VexaTypes.h"

std::array<tab_data_type, 2> TabData;
bool MainFormReady = false;
bool LoadingTabData = false;
bool SuppressToleranceEvents = false;
bool ClearingToleranceControls = false;
QString FontVersionText;

void VexaTypesInitialization()
{
    TabData[0].preview_string.clear();
    TabData[1].preview_string.clear();
}

void VexaTypesFinalization()
{
    TabData[0] = tab_data_type();
    TabData[1] = tab_data_type();
    FontVersionText.clear();
    // A later start in the same process (the tests) begins from a first run.
    MainFormReady = false;
    LoadingTabData = false;
    SuppressToleranceEvents = false;
    ClearingToleranceControls = false;
}
