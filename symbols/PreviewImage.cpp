#include "symbols/PreviewImage.h"

#include "platform/Clipboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Measured after the composite symbol: it gives the column its height even
// when no symbol is chosen.
const QChar CompositeMeasureChar(0x00DC);

const QColor Background = QColor::fromRgba(0xFFFFFFFF);
const QColor Ink = QColor::fromRgba(0xFF000000);
constexpr qreal LineThickness = 1;
constexpr float BracketLeft = 2.5f;

float LargeSize(const PreviewInput& input)
{
    return input.SizeChosen ? static_cast<float>(1.9L * input.PasteSize) : 19.0f;
}

float SmallSize(const PreviewInput& input)
{
    return input.SizeChosen ? static_cast<float>(input.PasteSize) : 10.0f;
}

// Where the lower of the two lines ends. The rows sit m + 1 and
// BottomRowY below the top, so a picture only a row high would cut off the
// bottom of its text, and on the "Weld" tab most of it.
float LowestTextBottom(const PreviewInput& input, float TH, float BH, int m)
{
    float bottom = 0;
    if (!input.TopText.isEmpty())
        bottom = static_cast<float>(static_cast<long double>(m + 1) + TH);
    if (!input.BottomText.isEmpty())
        bottom = std::max(bottom, static_cast<float>(static_cast<long double>(BottomRowY(TH, m)) + BH));
    return bottom;
}

// From (x, y) to the bitmap's far corner.
QRectF TextRect(const TBitmap& bitmap, float x, float y)
{
    return QRectF(QPointF(x, y), QPointF(bitmap.Width(), bitmap.Height()));
}
}

float BottomRowY(float h, int m)
{
    return static_cast<float>(0.78L * h + m);
}

float BracketTopY(float h, int m)
{
    return static_cast<float>(0.15L * h + m);
}

float BracketBottomY(float h, int m)
{
    const float bottomRow = BottomRowY(h, m);
    return static_cast<float>(bottomRow + 0.86L * h);
}

float CompositeCharX(float CW)
{
    return static_cast<float>((CW + (-0.8L) * CW) / 2 + 1);
}

float CompositeCharY(int m)
{
    return static_cast<float>(m);
}

int RoundHalfEven(long double value)
{
    // The default rounding mode is to nearest, ties to even. Clamped, so a
    // size beyond any bitmap still converts safely.
    const long double rounded = std::nearbyint(value);
    return static_cast<int>(std::clamp<long double>(rounded, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

bool RenderPreview(const PreviewInput& input, TBitmap& Bitmap)
{
    if (input.TopText.isEmpty() && input.BottomText.isEmpty())
        return false;
    int m = 1;
    TCanvas& canvas = Bitmap.Canvas();
    const float S = canvas.Scale();

    Bitmap.SetSize(300, 300);
    canvas.BeginScene();
    canvas.Font() = input.Font;
    canvas.Font().setPointSizeF(LargeSize(input));
    float CW = 2;
    float CH = 0;
    if (input.CompositeChosen) {
        const QString column = input.Composite + CompositeMeasureChar;
        CW = canvas.TextWidth(column);
        CH = canvas.TextHeight(column);
    } else {
        CH = canvas.TextHeight(CompositeMeasureChar);
    }
    const float small = SmallSize(input);
    canvas.Font().setPointSizeF(small);
    const float TW = canvas.TextWidth(input.TopText);
    const float BW = static_cast<float>(RoundHalfEven(canvas.TextWidth(input.BottomText)));
    const float TH = canvas.TextHeight(input.TopText);
    const float BH = canvas.TextHeight(input.BottomText);
    if (input.WeldTab)
        m = 6;
    const float columnAndText = static_cast<float>(static_cast<long double>(CW) + std::max(TW, BW));
    float W = static_cast<float>(columnAndText + 4.0L);
    float H = input.CompositeChosen      ? static_cast<float>(CH + 6.0L)
              : !input.BottomText.isEmpty() ? CH
                                            : TH;
    H = std::max(H, LowestTextBottom(input, TH, BH, m));
    H = static_cast<float>(static_cast<long double>(H) * S);
    W = static_cast<float>(static_cast<long double>(W) * S);
    canvas.EndScene();

    Bitmap.SetSize(RoundHalfEven(W), RoundHalfEven(H));
    // A picture too large to allocate has nothing to hand on.
    if (!canvas.BeginScene())
        return false;
    canvas.Font() = input.Font;
    canvas.Font().setPointSizeF(small);
    // The whole bitmap, not the unrounded W x H: where the size was rounded
    // up, that would leave the last row or column partly see-through.
    canvas.FillRect(QRectF(0, 0, Bitmap.Width(), Bitmap.Height()), Background);
    if (!input.TopText.isEmpty())
        canvas.FillText(TextRect(Bitmap, CW, static_cast<float>(m + 1)), input.TopText, Ink);
    if (!input.BottomText.isEmpty())
        canvas.FillText(TextRect(Bitmap, CW, BottomRowY(TH, m)), input.BottomText, Ink);
    if (input.CompositeChosen) {
        canvas.Font().setPointSizeF(LargeSize(input));
        canvas.FillText(TextRect(Bitmap, CompositeCharX(CW), CompositeCharY(m)), input.Composite, Ink);
        const float yT = BracketTopY(TH, m);
        const float yB = BracketBottomY(TH, m);
        canvas.DrawLine(QPointF(BracketLeft, yT), QPointF(CW, yT), LineThickness, Ink);
        canvas.DrawLine(QPointF(BracketLeft, yT), QPointF(BracketLeft, yB), LineThickness, Ink);
        canvas.DrawLine(QPointF(BracketLeft, yB), QPointF(CW, yB), LineThickness, Ink);
        canvas.DrawLine(QPointF(CW, yT), QPointF(CW, yB), LineThickness, Ink);
    }
    canvas.EndScene();
    return true;
}

void CopyBitmapToClipboard(const TBitmap& Bitmap)
{
    ClipboardSetImage(Bitmap.Image());
}
