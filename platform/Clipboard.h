#pragma once
// The clipboard service: every write replaces the whole content.
#include <QImage>
#include <QString>

void ClipboardSetText(const QString& text);
void ClipboardSetImage(const QImage& image);
