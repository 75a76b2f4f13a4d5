#pragma once
// Feature control frames in the symbol font's characters.
#include <QChar>
#include <QString>
#include <array>

inline constexpr char16_t FrameStartChar = 0x00EB;
inline constexpr char16_t FrameDividerChar = 0x00EC;
inline constexpr char16_t FrameEndChar = 0x00ED;
inline constexpr char16_t DiameterChar = 0x00E0;
inline constexpr int DatumLetterOffset = 127;

// Digits and the full stop to the font's digit and point characters; every
// other code unit unchanged, so the map leaves its own output as it is.
QString ToleranceDigitMap(const QString& text);

// What the "Tolerance" tab's controls hold; U+0000 stands for no choice.
struct FrameChoices {
    QChar Symbol;
    bool Dia = false;
    QString Tolerance;
    QChar Condition;
    std::array<QChar, 3> DatumLetters{};
    std::array<QChar, 3> DatumConditions{};
};

// The frame for Choices; empty when nothing is chosen.
QString BuildControlFrame(const FrameChoices& choices);

// Composes the frame from the main window's controls into the active line.
void ComposeControlFrame();
