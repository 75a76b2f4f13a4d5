#pragma once
#include <QWidget>

// A light, macOS-like look: the native style on macOS, Fusion with a light
// palette and a few rules elsewhere.
void ApplyStyleBookMac(QWidget* form);
