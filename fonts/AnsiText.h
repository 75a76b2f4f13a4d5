#pragma once
// Turns the bytes of a font name record into text, one character per byte:
// 0x00..0x7F as they are, 0x80..0xFF as the Windows-1252 code page has them.
#include <QByteArrayView>
#include <QString>

QString AnsiToUnicode(QByteArrayView bytes);
