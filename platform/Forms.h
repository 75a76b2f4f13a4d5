#pragma once
// Window-level properties of forms.
#include <QFont>
#include <QString>
#include <QWidget>

enum class TFormStyle { Normal, StayOnTop };

TFormStyle FormStyle(const QWidget* form);
// Setting the style a form already has changes nothing (Qt would recreate the
// native window for a changed flag).
void SetFormStyle(QWidget* form, TFormStyle style);

// Font with Family set. Symbol glyphs must join across their whole advance,
// so fonts chosen by family are drawn unhinted: the hinter would place each
// glyph's rules on its own and step them by a pixel.
QFont WithFamily(QFont font, const QString& family);

// A text control's own font family and pixel size; an empty family or a size
// of 0 keeps the style's.
void SetControlFont(QWidget* control, const QString& family, double size);

// The pixel size at which Text's ink in Font is InkHeight pixels tall, so a
// symbol can match a control beside it whatever the font's proportions; the
// font's own size when Text has no ink.
int PixelSizeForInkHeight(QFont font, const QString& text, int inkHeight);

// How far below the top of a line of Text in Font its ink starts.
int InkTopBelowLineTop(const QFont& font, const QString& text);

// Centres a top-level window on its screen.
void CentreOnScreen(QWidget* form);
