#pragma once
// Moving a display line's "Tolerance" choices and text between the controls
// and its record. Indexes other than 0 and 1 do nothing.
void SaveTabData(int index);
void LoadTabData(int index);
void RestoreDisplayText(int index);
// Resets the "Tolerance" controls and hides the preview picture.
void ClearToleranceControls();
