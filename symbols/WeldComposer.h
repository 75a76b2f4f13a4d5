#pragma once
// Weld symbols in the symbol font's characters.
#include <QChar>
#include <QString>

inline constexpr char16_t WeldAboveLetterBase = 0x0391;
inline constexpr char16_t WeldBelowLetterBase = 0x0200;
inline constexpr char16_t WeldAboveSignBase = 0x03AF;
inline constexpr char16_t WeldBelowSignBase = 0x021E;
inline constexpr char16_t WeldBlankChar = 0x0390;

// Capitals, the signs "(" to "9" and the blank to the font's characters for
// text above (Above true) or below the reference line; every other character
// is dropped.
QString MapWeldText(const QString& text, bool above);

// f + BA + BB + t + AA + AB + e; U+0000 for a list without a choice.
QString BuildWeldSymbol(QChar front, const QString& beforeAbove, const QString& beforeBelow, QChar type,
                        const QString& afterAbove, const QString& afterBelow, QChar end);

// Composes the weld symbol from the "Weld" tab into the "Top" line.
void ComposeWeldSymbol();
