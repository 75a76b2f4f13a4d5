#pragma once
// The symbol model: one record per display line, and the editor flags that
// keep composition from running at the wrong time.
#include <QString>
#include <array>

struct tab_data_type {
    QString symbol;
    bool dia = false;
    QString tolerance;
    QString condition;
    QString datum1;
    QString datum1condition;
    QString datum2;
    QString datum2condition;
    QString datum3;
    QString datum3condition;
    // Used in record 0 only: both lines share one composite choice.
    QString Composite;
    QString preview_string;
};

// Record 0 is the "Top" line, record 1 the "Bottom" line.
extern std::array<tab_data_type, 2> TabData;

// Set as the last step of the main window's creation.
extern bool MainFormReady;
// Set while a record is put into the controls.
extern bool LoadingTabData;
// Set while the frame composer moves the focus to a display line.
extern bool SuppressToleranceEvents;
// Set while "Clear" resets the "Tolerance" controls one by one: frames
// composed from the half-reset choices are never published.
extern bool ClearingToleranceControls;

// The installed font's version line, as shown on the "Settings" tab.
extern QString FontVersionText;

void VexaTypesInitialization();
void VexaTypesFinalization();
