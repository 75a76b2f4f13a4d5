#pragma once
// Window-level properties of forms.
#include <QString>
#include <QWidget>

enum class TFormStyle { Normal, StayOnTop };

TFormStyle FormStyle(const QWidget* form);
// Setting the style a form already has changes nothing (Qt would recreate the
// native window for a changed flag).
void SetFormStyle(QWidget* form, TFormStyle style);

// A text control's own font family and pixel size; an empty family or a size
// of 0 keeps the style's.
void SetControlFont(QWidget* control, const QString& family, double size);

// Centres a top-level window on its screen.
void CentreOnScreen(QWidget* form);
