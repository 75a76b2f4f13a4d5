#pragma once
// The picture of both display lines with the composite symbol in its bracket,
// as it goes to the clipboard in image-only mode.
#include "platform/Canvas.h"

#include <QFont>
#include <QString>

struct PreviewInput {
    QString TopText, BottomText;
    QFont Font;                 // the Top display line's font; its size is replaced
    bool SizeChosen = false;    // a paste font size is chosen
    int PasteSize = 0;
    bool CompositeChosen = false;
    QString Composite;          // the composite symbol, when chosen
    bool WeldTab = false;       // the "Weld" tab is the active symbol tab
};

// Positions of the rows and the bracket. h is the Top line's height, m the
// top margin, CW the width of the composite column. Evaluated in extended
// precision; each result is stored as a float.
float BottomRowY(float h, int m);
float BracketTopY(float h, int m);
float BracketBottomY(float h, int m);
float CompositeCharX(float CW);
float CompositeCharY(int m);

// Nearest integer, a half going to the even neighbour.
int RoundHalfEven(long double value);

// Resizes Bitmap to the picture and draws it. False, with the bitmap left as
// it was, when both texts are empty; false too when the picture is too large
// to allocate.
bool RenderPreview(const PreviewInput& input, TBitmap& Bitmap);

// Puts the bitmap on the clipboard as a picture, replacing what was there.
void CopyBitmapToClipboard(const TBitmap& Bitmap);
