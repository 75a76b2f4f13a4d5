#pragma once

// A light, macOS-like look for the whole program: the native style on macOS,
// elsewhere Fusion with a light palette and rounded frames and buttons.
// Applied before the first control is made, so nothing is drawn twice.
void ApplyStyleBookMac();
