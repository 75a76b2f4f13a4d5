#pragma once
// The paste font size and image-only mode, kept in "VexaWizard.ini" in the
// data folder.
#include <QString>

QString SettingsFileName();
void LoadSettings();
// Writes the file; a failure is raised for the caller to report.
void SaveSettings();
// Shows or hides what image-only mode offers, and makes "Top" the active line.
void ApplyImageOnly();
