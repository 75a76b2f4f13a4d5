/*
 * Tests the canvas layer and the preview picture against the metrics of real glyphs. FontTest
 * loads a font file once and measures text on a probe canvas of its own. PreviewTest builds on it:
 * a recorder on the canvas captures every FillRect, FillText and DrawLine that RenderPreview
 * makes, so the tests can compare that sequence with positions recomputed from the same
 * measurements. They also replay the recorded calls on a taller bitmap to show that nothing was
 * cut off. PreviewWindowTest drives the main window's controls, copies on each symbol tab, and
 * compares the pasted picture pixel for pixel with one rendered directly from the same choices.
 */
#include "MainWindowFixture.h"

#include "platform/Canvas.h"
#include "symbols/PreviewImage.h"
#include "ui/MainUnit.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {
// FontTest, and PreviewTest through it, skip themselves when this file is absent. The Canvas and
// PreviewPositions tests do not depend on it.
const char* const MetricsFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const QString Bracket = QString(QChar(0x2510));
// Its height in the large size is the least height of a picture without a composite symbol.
// Appended to Bracket, it also sets the width and height of the composite column.
const QString MeasureChar = QString(QChar(0x00DC));

// A real font, so widths and heights are those of actual glyphs.
QFont MetricsFont()
{
    // The function-local static registers the file only once per process. A failed load (id below
    // 0) and a file with no families both leave the family an empty string.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(MetricsFontFile);
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return QFont(family);
}

// The smallest rectangle holding every pixel that shows darker than
// mid-grey on white paper.
QRect InkBounds(const QImage& image)
{
    // Transparent pixels are composited onto opaque white first. A transparent black pixel has a
    // grey value of 0 and would otherwise count as ink.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, image);
    // Starts as a null rectangle. Uniting it with the first 1x1 pixel yields that pixel, and an
    // image with no dark pixel returns the null rectangle, which callers detect with isValid.
    QRect bounds;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            if (qGray(paper.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The least opacity of any pixel: 255 when the picture has no see-through
// spot, such as a last row or column the background only partly covers.
int LowestAlpha(const QImage& image)
{
    // Converting first gives every pixel a real alpha channel. Formats without one convert to 255
    // everywhere, so they pass.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int lowest = 255;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            lowest = std::min(lowest, qAlpha(argb.pixel(x, y)));
    return lowest;
}

// Fixture for tests that need real glyphs. GTEST_SKIP in SetUp ends the set-up early and skips the
// test body.
class FontTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(MetricsFontFile))
            GTEST_SKIP() << "no metrics font at " << MetricsFontFile;
        font = MetricsFont();
    }

    // Measurements from a canvas of its own, in the test font at Size.
    float Width(const QString& text, float size)
    {
        // Font() is assigned and then resized in place. Each measurement therefore starts from the
        // test font, and only the size differs between calls.
        probe.Canvas().Font() = font;
        probe.Canvas().Font().setPointSizeF(size);
        return probe.Canvas().TextWidth(text);
    }
    float Height(const QString& text, float size)
    {
        probe.Canvas().Font() = font;
        probe.Canvas().Font().setPointSizeF(size);
        return probe.Canvas().TextHeight(text);
    }

    QFont font;
    TBitmap probe;
};
}

// Covers the canvas's measuring rules: empty text, the point-to-pixel equivalence, and fractional
// sizes.
TEST_F(FontTest, EmptyTextMeasuresZeroAndPointsArePixels)
{
    TBitmap bitmap;
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font() = font;
    canvas.Font().setPointSizeF(20);
    // Empty text measures exactly zero in both directions, not one line's height.
    EXPECT_EQ(canvas.TextWidth(""), 0.0f);
    EXPECT_EQ(canvas.TextHeight(""), 0.0f);

    // Points are pixels: the line is as high as the font's at 20 pixels,
    // give or take what hinting moves at that size.
    QFont pixels = font;
    // A pixel-sized copy of the font is the reference. The canvas's 20 points must match 20
    // pixels, within one pixel for hinting.
    pixels.setPixelSize(20);
    const QFontMetricsF reference(pixels);
    EXPECT_NEAR(canvas.TextHeight("Hg"), reference.height(), 1);
    EXPECT_NEAR(canvas.TextWidth("Hello"), reference.horizontalAdvance("Hello"), 1);
    EXPECT_FLOAT_EQ(canvas.Scale(), 1.0f);

    // Fractional sizes keep their fraction: metrics grow in step with the size.
    const QString text = "Hello world";
    // Worked check: 15.2 / 10 = 1.52. Had the size been rounded to 15, the ratio would be 1.50 and
    // miss the 0.005 tolerance; 22.8 / 15.2 = 1.5 catches rounding to 23 the same way.
    EXPECT_NEAR(Width(text, 15.2f) / Width(text, 10), 1.52, 0.005);
    EXPECT_NEAR(Height(text, 15.2f) / Height(text, 10), 1.52, 0.005);
    EXPECT_NEAR(Width(text, 22.8f) / Width(text, 15.2f), 1.5, 0.005);
}

TEST_F(FontTest, TextHangsFromTheRectanglesTopLeft)
{
    TBitmap bitmap;
    bitmap.SetSize(120, 80);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font() = font;
    canvas.Font().setPointSizeF(20);
    // Drawing happens only between BeginScene and EndScene, and the image is read after EndScene.
    ASSERT_TRUE(canvas.BeginScene());
    canvas.FillText(QRectF(0, 0, 120, 80), "Hg", Qt::black);
    canvas.EndScene();
    const QRect atOrigin = InkBounds(bitmap.Image());
    ASSERT_TRUE(atOrigin.isValid());
    // Whole glyphs inside the line box below the rectangle's top, not above it
    // as a baseline placement would put them.
    EXPECT_GE(atOrigin.top(), 0);
    EXPECT_GE(atOrigin.left(), 0);
    // The ink's bottom must be lower than half a line yet within one line height (plus a pixel).
    // So the glyphs lie in the line box that starts at the rectangle's top.
    EXPECT_LE(atOrigin.bottom(), canvas.TextHeight("Hg") + 1);
    EXPECT_GT(atOrigin.bottom(), canvas.TextHeight("Hg") / 2);

    // Setting the size again, to the same size, must leave none of the first drawing. Otherwise
    // the ink bounds below would still include it.
    bitmap.SetSize(120, 80);
    ASSERT_TRUE(canvas.BeginScene());
    canvas.FillText(QRectF(QPointF(7, 11), QPointF(120, 80)), "Hg", Qt::black);
    canvas.EndScene();
    // A whole-pixel offset of (7, 11) rasterises the glyphs identically, so the ink moves by
    // exactly that amount.
    EXPECT_EQ(InkBounds(bitmap.Image()), atOrigin.translated(7, 11));
}

TEST(Canvas, LinesAndRectanglesLandOnTheirPixels)
{
    TBitmap bitmap;
    bitmap.SetSize(10, 12);
    EXPECT_EQ(bitmap.Image().pixel(4, 4), 0u) << "a new bitmap is transparent";
    // At 72 dots per inch one point is one pixel, which is what
    // EmptyTextMeasuresZeroAndPointsArePixels relies on.
    EXPECT_EQ(bitmap.Image().logicalDpiX(), 72);
    EXPECT_EQ(bitmap.Image().logicalDpiY(), 72);

    TCanvas& canvas = bitmap.Canvas();
    ASSERT_TRUE(canvas.BeginScene());
    canvas.FillRect(QRectF(0, 0, 10, 12), QColor::fromRgba(0xFFFFFFFF));
    // A line of thickness 1 centred on x = 2.5 covers exactly column 2.
    canvas.DrawLine(QPointF(2.5, 1), QPointF(2.5, 9), 1, QColor::fromRgba(0xFF000000));
    canvas.EndScene();
    const QImage& image = bitmap.Image();
    // Column 2 is black and its neighbours 1 and 3 stay white. The far corner (9, 11) shows that
    // the fill covered the whole bitmap.
    EXPECT_EQ(image.pixel(2, 5), 0xFF000000u);
    EXPECT_EQ(image.pixel(1, 5), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(3, 5), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(9, 11), 0xFFFFFFFFu);
}

TEST(Canvas, RecorderSeesEachCallAndABitmapWithoutPixelsHasNoScene)
{
    TBitmap bitmap;
    // A bitmap with no size, or with zero width, has no pixels. BeginScene then fails, so callers
    // can tell that there is nothing to draw on.
    EXPECT_FALSE(bitmap.Canvas().BeginScene());
    bitmap.SetSize(0, 5);
    EXPECT_FALSE(bitmap.Canvas().BeginScene());

    std::vector<CanvasCall> calls;
    // The recorder is set before SetSize and still sees the calls afterwards, so resizing keeps
    // it.
    bitmap.Canvas().SetRecorder([&](const CanvasCall& call) { calls.push_back(call); });
    bitmap.SetSize(40, 40);
    TCanvas& canvas = bitmap.Canvas();
    ASSERT_TRUE(canvas.BeginScene());
    canvas.Font().setPointSizeF(15.2f);
    canvas.FillText(QRectF(QPointF(1.5, 2.5), QPointF(40, 40)), "A", Qt::black);
    canvas.DrawLine(QPointF(1, 2), QPointF(3, 4), 1, Qt::black);
    canvas.EndScene();
    // Only the two drawing calls are recorded, not BeginScene, EndScene or the font change. The
    // font size is captured as it stood when FillText ran.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, CanvasCall::Kind::FillText);
    EXPECT_EQ(calls[0].rect, QRectF(QPointF(1.5, 2.5), QPointF(40, 40)));
    EXPECT_EQ(calls[0].text, "A");
    EXPECT_EQ(calls[0].fontSize, 15.2f);
    EXPECT_EQ(calls[1].kind, CanvasCall::Kind::DrawLine);
    EXPECT_EQ(calls[1].from, QPointF(1, 2));
    EXPECT_EQ(calls[1].to, QPointF(3, 4));
    EXPECT_EQ(calls[1].thickness, 1);
}

TEST(PreviewPositions, RowAndBracketPositions)
{
    // h is a row height and m a top margin. From the first case: BottomRowY = 0.78 * 20 + 1 =
    // 16.6, BracketTopY = 0.15 * 20 + 1 = 4, and BracketBottomY = 16.6 + 0.86 * 20 = 33.8. With h
    // = 0, all three collapse to m.
    struct Case {
        float h;
        int m;
        float bottomRow, bracketTop, bracketBottom;
    } cases[] = {
        {20, 1, 16.6f, 4.0f, 33.8f},
        {20, 6, 21.6f, 9.0f, 38.8f},
        {0, 1, 1.0f, 1.0f, 1.0f},
        // The bottom row is stored as a float before 0.86 h is added; added
        // unrounded, the sum would be 17.5281258f.
        {10.078125f, 1, 8.86093712f, 2.51171875f, 17.5281239f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " m=" << c.m);
        // Exact float equality, so both the order of operations and the intermediate float storage
        // must match.
        EXPECT_EQ(BottomRowY(c.h, c.m), c.bottomRow);
        EXPECT_EQ(BracketTopY(c.h, c.m), c.bracketTop);
        EXPECT_EQ(BracketBottomY(c.h, c.m), c.bracketBottom);
        EXPECT_EQ(CompositeCharY(c.m), static_cast<float>(c.m));
    }
    // CompositeCharX(w) is 0.1 w + 1: 30 gives 4, 2 gives 1.2, and 0 gives the bare margin of 1.
    EXPECT_EQ(CompositeCharX(30), 4.0f);
    EXPECT_EQ(CompositeCharX(2), 1.2f);
    EXPECT_EQ(CompositeCharX(0), 1.0f);
}

TEST(PreviewPositions, RoundingGoesHalfToEven)
{
    const struct {
        long double in;
        int out;
    } cases[] = {{100.5L, 100}, {101.5L, 102}, {2.5L, 2}, {0.5L, 0}, {100.49L, 100}, {100.51L, 101},
                 {-1.5L, -2}, {1e12L, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.in));
        // Ties go to the even neighbour: 100.5 gives 100, 101.5 gives 102, -1.5 gives -2. A value
        // beyond int's range (1e12) clamps to the largest int.
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

namespace {
class PreviewTest : public FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        // When FontTest skipped, there is no font to use, so the rest of the set-up is left out.
        if (IsSkipped())
            return;
        input.Font = font;
        // The recorder stays bound to this fixture's bitmap across renders, so the list grows
        // until Render clears it.
        bitmap.Canvas().SetRecorder([this](const CanvasCall& call) { calls.push_back(call); });
    }

    bool Render()
    {
        calls.clear();
        return RenderPreview(input, bitmap);
    }

    // The rectangle every text is drawn in: from its position to the far corner.
    QRectF TextRect(float x, float y) const
    {
        // Each text rectangle ends at the bitmap's far corner. The expected rectangle therefore
        // depends on the bitmap's final size.
        return QRectF(QPointF(x, y), QPointF(bitmap.Width(), bitmap.Height()));
    }

    void ExpectText(const CanvasCall& call, const QString& text, float x, float y, float size) const
    {
        EXPECT_EQ(call.kind, CanvasCall::Kind::FillText);
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.rect, TextRect(x, y));
        EXPECT_EQ(call.fontSize, size);
        EXPECT_EQ(call.color.rgba(), 0xFF000000u);
    }

    void ExpectLine(const CanvasCall& call, QPointF from, QPointF to) const
    {
        EXPECT_EQ(call.kind, CanvasCall::Kind::DrawLine);
        EXPECT_EQ(call.from, from);
        EXPECT_EQ(call.to, to);
        EXPECT_EQ(call.thickness, 1);
        EXPECT_EQ(call.color.rgba(), 0xFF000000u);
    }

    // The white background over the whole bitmap comes first.
    void ExpectBackground(const CanvasCall& call) const
    {
        EXPECT_EQ(call.kind, CanvasCall::Kind::FillRect);
        // The background is the first call and covers exactly the final bitmap in opaque white.
        EXPECT_EQ(call.rect, QRectF(0, 0, bitmap.Width(), bitmap.Height()));
        EXPECT_EQ(call.color.rgba(), 0xFFFFFFFFu);
    }

    // Ink of the recorded drawing replayed on a canvas with room below, to
    // compare with the picture: equal when the picture cuts nothing off.
    QRect InkWithRoomBelow() const
    {
        TBitmap roomy;
        // Forty extra rows give descenders and lines room to show if the real picture clips them.
        roomy.SetSize(bitmap.Width(), bitmap.Height() + 40);
        const QPointF farCorner(roomy.Width(), roomy.Height());
        TCanvas& canvas = roomy.Canvas();
        canvas.Font() = input.Font;
        // Without a scene, a null rectangle comes back. It equals the picture's bounds only when
        // the picture has no ink either.
        if (!canvas.BeginScene())
            return {};
        canvas.FillRect(QRectF(QPointF(0, 0), farCorner), Qt::white);
        // Recorded FillRect calls are not replayed: the white background was already redrawn at
        // the taller size.
        for (const CanvasCall& call : calls) {
            if (call.kind == CanvasCall::Kind::FillText) {
                canvas.Font().setPointSizeF(call.fontSize);
                // The far corner is moved to the taller bitmap's, so no text is clipped at the
                // original height.
                canvas.FillText(QRectF(call.rect.topLeft(), farCorner), call.text, call.color);
            } else if (call.kind == CanvasCall::Kind::DrawLine) {
                canvas.DrawLine(call.from, call.to, call.thickness, call.color);
            }
        }
        canvas.EndScene();
        return InkBounds(roomy.Image());
    }

    PreviewInput input;
    TBitmap bitmap;
    std::vector<CanvasCall> calls;
};
}

TEST_F(PreviewTest, TopLineOnlyFitsItsWholeText)
{
    const struct {
        bool weld;
        float y;
    } cases[] = {{false, 2}, {true, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weld ? "Weld tab" : "other tabs");
        input.TopText = "Hgjy";
        input.WeldTab = c.weld;
        ASSERT_TRUE(Render());
        // Size 10 is the small size when no paste size is chosen.
        const float TW = Width("Hgjy", 10);
        const float TH = Height("Hgjy", 10);
        // As high as the row below its margin, not just the row.
        EXPECT_EQ(bitmap.Width(), RoundHalfEven(TW + 6.0L));
        // The text's top sits at the margin plus 1: 2 on most tabs, 7 on the Weld tab, whose
        // margin is 6.
        EXPECT_EQ(bitmap.Height(), RoundHalfEven(c.y + TH));
        ASSERT_EQ(calls.size(), 2u);
        ExpectBackground(calls[0]);
        ExpectText(calls[1], "Hgjy", 2, c.y, 10);
        // Equal bounds show that the descenders of g, j and y are not cut off by the picture's
        // height.
        EXPECT_EQ(InkBounds(bitmap.Image()), InkWithRoomBelow());
    }
}

TEST_F(PreviewTest, BothLinesWithoutComposite)
{
    const struct {
        bool weld;
        int m;
    } cases[] = {{false, 1}, {true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weld ? "Weld tab" : "other tabs");
        input.TopText = "Top line";
        input.BottomText = "Bottom gy";
        input.WeldTab = c.weld;
        ASSERT_TRUE(Render());
        const float TW = Width("Top line", 10);
        // Only the Bottom line's width is rounded before the two widths are compared.
        const float BW = RoundHalfEven(Width("Bottom gy", 10));
        const float TH = Height("Top line", 10);
        // Computed in long double and then stored as float, just as BottomRowY stores the row
        // before adding to it.
        const float bottomRow = static_cast<float>(0.78L * TH + c.m);
        // As high as the measuring character in the large size, or more
        // where the Bottom line would not fit.
        const float H = std::max(Height(MeasureChar, 19), bottomRow + Height("Bottom gy", 10));
        // Width is the left margin of 2, the wider line, and 4 on the right.
        EXPECT_EQ(bitmap.Width(), RoundHalfEven(2.0L + std::max(TW, BW) + 4));
        EXPECT_EQ(bitmap.Height(), RoundHalfEven(H));
        ASSERT_EQ(calls.size(), 3u);
        // The Top text sits at margin plus 1, and the Bottom text at BottomRowY for the same
        // margin.
        ExpectText(calls[1], "Top line", 2, c.m + 1, 10);
        ExpectText(calls[2], "Bottom gy", 2, bottomRow, 10);
        EXPECT_EQ(InkBounds(bitmap.Image()), InkWithRoomBelow());
    }
}

TEST_F(PreviewTest, CompositeSymbolInItsBracketBesideBothLines)
{
    input.TopText = "Top line";
    input.BottomText = "Bottom";
    input.CompositeChosen = true;
    input.Composite = Bracket;
    input.SizeChosen = true;
    input.PasteSize = 12;
    ASSERT_TRUE(Render());
    // The large size is 1.9 times the paste size: 12 gives 22.8.
    const float large = 22.8f;
    const float CW = Width(Bracket + MeasureChar, large);
    const float CH = Height(Bracket + MeasureChar, large);
    const float TH = Height("Top line", 12);
    const float TW = Width("Top line", 12);
    const float BW = RoundHalfEven(Width("Bottom", 12));
    // The text column starts at CW, the width of the bracket plus the measuring character in the
    // large size.
    EXPECT_EQ(bitmap.Width(), RoundHalfEven(static_cast<float>(CW + std::max(TW, BW)) + 4.0L));
    // Height is the composite column's height plus 6, independent of the text rows here.
    EXPECT_EQ(bitmap.Height(), RoundHalfEven(CH + 6.0L));

    // yT and yB are BracketTopY and BracketBottomY for margin 1, written out.
    const float yT = static_cast<float>(0.15L * TH + 1);
    const float yB = static_cast<float>(static_cast<float>(0.78L * TH + 1) + 0.86L * TH);
    // Order: background, Top text, Bottom text, bracket character, then the box's top, left,
    // bottom and right edges.
    ASSERT_EQ(calls.size(), 8u);
    ExpectText(calls[1], "Top line", CW, 2, 12);
    ExpectText(calls[2], "Bottom", CW, static_cast<float>(0.78L * TH + 1), 12);
    // The bracket character is placed at CompositeCharX(CW) and CompositeCharY(1).
    ExpectText(calls[3], Bracket, static_cast<float>(0.1L * CW + 1), 1, large);
    ExpectLine(calls[4], {2.5, yT}, {CW, yT});
    ExpectLine(calls[5], {2.5, yT}, {2.5, yB});
    ExpectLine(calls[6], {2.5, yB}, {CW, yB});
    ExpectLine(calls[7], {CW, yT}, {CW, yB});

    // The pixels themselves: white paper, the bracket's left edge in black.
    const QImage& image = bitmap.Image();
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
    // The left edge at x = 2.5 with thickness 1 covers exactly column 2, as in
    // LinesAndRectanglesLandOnTheirPixels.
    EXPECT_EQ(image.pixel(2, static_cast<int>((yT + yB) / 2)), 0xFF000000u);
    EXPECT_EQ(InkBounds(image), InkWithRoomBelow());
}

TEST_F(PreviewTest, BottomLineOnly)
{
    const struct {
        bool composite;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.composite ? "with composite" : "without composite");
        input.BottomText = "Bottom text";
        input.CompositeChosen = c.composite;
        input.Composite = c.composite ? Bracket : QString();
        ASSERT_TRUE(Render());
        const float BW = RoundHalfEven(Width("Bottom text", 10));
        // Without a composite symbol, the text column starts at the 2-pixel margin.
        const float CW = c.composite ? Width(Bracket + MeasureChar, 19) : 2;
        // With a composite, the height is the column plus 6; without one, it is the measuring
        // character's height at 19.
        const float CH = c.composite ? Height(Bracket + MeasureChar, 19) + 6 : Height(MeasureChar, 19);
        EXPECT_EQ(bitmap.Width(), RoundHalfEven(static_cast<float>(CW + BW) + 4.0L));
        EXPECT_EQ(bitmap.Height(), RoundHalfEven(CH));
        // Seven calls with a composite (background, text, bracket character, four edges), two
        // without.
        ASSERT_EQ(calls.size(), c.composite ? 7u : 2u);
        // With no Top line the row height is 0: the line sits at the margin.
        ExpectText(calls[1], "Bottom text", CW, 1, 10);
        if (c.composite) {
            // and the bracket folds into one horizontal line.
            ExpectLine(calls[3], {2.5, 1}, {CW, 1});
            // With a row height of 0, top and bottom coincide at y = 1, so the vertical edges have
            // zero length.
            ExpectLine(calls[4], {2.5, 1}, {2.5, 1});
            ExpectLine(calls[5], {2.5, 1}, {CW, 1});
            ExpectLine(calls[6], {CW, 1}, {CW, 1});
        }
    }
}

TEST_F(PreviewTest, WeldTabMovesEverythingDownButKeepsTheSize)
{
    input.TopText = "Top";
    input.BottomText = "Bottom";
    input.CompositeChosen = true;
    input.Composite = Bracket;
    ASSERT_TRUE(Render());
    // The non-Weld render is kept to compare call by call with the Weld render.
    const std::vector<CanvasCall> plain = calls;
    const QSize plainSize(bitmap.Width(), bitmap.Height());

    input.WeldTab = true;
    ASSERT_TRUE(Render());
    EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), plainSize);
    ASSERT_EQ(calls.size(), plain.size());
    // The background rectangle is unchanged, matching the equal size.
    EXPECT_EQ(calls[0].rect, plain[0].rect);
    for (size_t i = 1; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        if (calls[i].kind == CanvasCall::Kind::FillText) {
            EXPECT_EQ(calls[i].rect.left(), plain[i].rect.left());
            // Every text and line moves down by 5, the difference between the margins 6 and 1.
            EXPECT_FLOAT_EQ(calls[i].rect.top(), plain[i].rect.top() + 5);
        } else {
            EXPECT_EQ(calls[i].from.x(), plain[i].from.x());
            EXPECT_FLOAT_EQ(calls[i].from.y(), plain[i].from.y() + 5);
            EXPECT_FLOAT_EQ(calls[i].to.y(), plain[i].to.y() + 5);
        }
    }
}

TEST_F(PreviewTest, PasteSizeSetsTheSmallAndLargeSizes)
{
    const struct {
        bool chosen;
        int size;
        float large, small;
    } cases[] = {{true, 8, 15.2f, 8}, {true, 36, 68.4f, 36}, {false, 0, 19, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        input.TopText = "Top";
        input.CompositeChosen = true;
        input.Composite = Bracket;
        input.SizeChosen = c.chosen;
        input.PasteSize = c.size;
        ASSERT_TRUE(Render());
        // Background, Top text, bracket character and four edges: index 2 is the bracket and index
        // 5 the box's bottom edge.
        ASSERT_EQ(calls.size(), 7u);
        // The column is measured in the large size; the line starts after it.
        const float CW = Width(Bracket + MeasureChar, c.large);
        EXPECT_EQ(calls[1].fontSize, c.small);
        EXPECT_EQ(calls[1].rect.left(), CW);
        EXPECT_EQ(calls[2].fontSize, c.large);
        EXPECT_EQ(bitmap.Height(), RoundHalfEven(Height(Bracket + MeasureChar, c.large) + 6.0L));
        // The bottom edge follows the row height measured in the small size.
        EXPECT_EQ(calls[5].from.y(), BracketBottomY(Height("Top", c.small), 1));
    }
}

// Pasted where transparency is flattened, a partly see-through edge shows as
// a line along it. The picture's size is rounded up as often as down.
TEST_F(PreviewTest, EveryPixelIsOpaque)
{
    const QString texts[] = {"H", "Top line", "Hgjy 0.05", "WWWW"};
    // A size of 0 stands for no paste size chosen.
    const int sizes[] = {0, 8, 9, 11, 14, 36};
    for (const QString& text : texts) {
        for (const int size : sizes) {
            for (const bool composite : {false, true}) {
                SCOPED_TRACE(testing::Message() << text.toStdString() << " size " << size
                                                << (composite ? " with composite" : ""));
                input.TopText = text;
                // The Bottom line takes the first three characters, so both lines are present with
                // different widths.
                input.BottomText = text.left(3);
                input.SizeChosen = size != 0;
                input.PasteSize = size;
                input.CompositeChosen = composite;
                input.Composite = composite ? Bracket : QString();
                ASSERT_TRUE(Render());
                EXPECT_EQ(LowestAlpha(bitmap.Image()), 255);
            }
        }
    }
}

TEST_F(PreviewTest, BothLinesEmptyLeaveTheBitmapAlone)
{
    // A red fill makes any redraw or resize of the bitmap visible.
    bitmap.SetSize(17, 9);
    ASSERT_TRUE(bitmap.Canvas().BeginScene());
    bitmap.Canvas().FillRect(QRectF(0, 0, 17, 9), Qt::red);
    bitmap.Canvas().EndScene();
    const QImage before = bitmap.Image().copy();

    input.CompositeChosen = true;
    input.Composite = Bracket;
    // Both lines empty: RenderPreview reports false and draws nothing, even with a composite
    // chosen.
    EXPECT_FALSE(Render());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bitmap.Image(), before);
}

TEST_F(PreviewTest, ClipboardReceivesThePicture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Text put on the clipboard beforehand shows that copying the picture replaces it.
    clipboard->setText("Top");
    input.TopText = "Top";
    input.BottomText = "Bottom";
    ASSERT_TRUE(Render());
    CopyBitmapToClipboard(bitmap);
    const QImage pasted = clipboard->image();
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.size(), QSize(bitmap.Width(), bitmap.Height()));
    // Converted to the bitmap's format first, so the comparison looks at pixels and not at
    // formats.
    EXPECT_EQ(pasted.convertToFormat(bitmap.Image().format()), bitmap.Image());
    EXPECT_TRUE(clipboard->text().isEmpty());
}

// From the window's controls to the picture: which symbol tab is active, the
// paste size, the composite symbol and which lines have text. The expected
// picture is drawn from the choices as the test states them.
class PreviewWindowTest : public MainWindowTest {
protected:
    // Index of the Weld tab among the symbol tabs.
    static constexpr int WeldTab = 3;

    static void ShowSymbolTab(int index)
    {
        MainForm->SymbolTabControl->SetTabIndex(index);
        // Processing events lets the handlers of the tab change run before the next step.
        QCoreApplication::processEvents();
    }
    static void ShowLine(int index)
    {
        MainForm->EditTabControl->SetTabIndex(index);
        QCoreApplication::processEvents();
    }
    static QImage ClipboardPicture()
    {
        // One fixed format for every picture read back, whatever format the clipboard returns.
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The picture for these choices, in the Top display line's font.
    static QImage Expected(PreviewInput input)
    {
        // Both lines are drawn in the Top display line's font.
        input.Font = MainForm->TopDisplayEdit->font();
        TBitmap bitmap;
        // A null image stands for a picture with nothing to draw.
        return RenderPreview(input, bitmap) ? bitmap.Image() : QImage();
    }
    static void ExpectPicture(const QImage& picture, const PreviewInput& input)
    {
        const QImage expected = Expected(input);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), expected.size());
        // Size, ink and opacity are compared before the whole image, so a mismatch names what
        // differs.
        EXPECT_EQ(InkBounds(picture), InkBounds(expected));
        EXPECT_EQ(LowestAlpha(picture), 255);
        EXPECT_TRUE(picture == expected) << "pixels differ";
    }
};

TEST_F(PreviewWindowTest, PictureFollowsTabPasteSizeCompositeAndLines)
{
    const struct {
        const char* name;
        bool top, bottom;
    } lineCases[] = {{"Top only", true, false}, {"Bottom only", false, true}, {"both lines", true, true}};
    const QString sizes[] = {"", "8", "36"};
    for (const auto& lines : lineCases) {
        for (const QString& size : sizes) {
            for (const bool composite : {false, true}) {
                SCOPED_TRACE(testing::Message() << lines.name << ", paste size \"" << size.toStdString() << "\""
                                                << (composite ? ", composite symbol" : ""));
                // A restart for each combination keeps stored lines and sizes from the previous
                // one out of the picture.
                StopProgram();
                StartProgram();
                TMainForm* f = MainForm;
                // Image-only is ticked first: the Bottom line exists only in that mode.
                Click(f->ImageOnly);
                if (!size.isEmpty()) {
                    // The paste-size list is on symbol tab 4. The first tab is shown again
                    // afterwards.
                    ShowSymbolTab(4);
                    Pick(f->FontSizeCombo, f->FontSizeCombo->IndexOf(size));
                    ShowSymbolTab(0);
                }
                if (lines.top) {
                    Pick(f->SymbolCombobox, 1);
                    Pick(f->Datum1Combobox, 1);
                }
                if (lines.bottom) {
                    ShowLine(1);
                    Pick(f->SymbolCombobox, 4);
                    Type(f->ToleranceText, "0.05");
                }
                // Last, on the line with text: both lines share it.
                if (composite)
                    Pick(f->Composite, 2);
                const QString top = f->TopDisplayEdit->Text();
                const QString bottom = f->BottomDisplayEdit->Text();
                // Guards that the picks did produce text on exactly the lines chosen.
                ASSERT_EQ(top.isEmpty(), !lines.top);
                ASSERT_EQ(bottom.isEmpty(), !lines.bottom);

                QRect inkOnFirstTab;
                for (int tab = 0; tab < 5; ++tab) {
                    SCOPED_TRACE(testing::Message() << "symbol tab " << tab);
                    ShowSymbolTab(tab);
                    Click(f->ClipboardButton);
                    PreviewInput input;
                    input.TopText = top;
                    input.BottomText = bottom;
                    input.SizeChosen = !size.isEmpty();
                    input.PasteSize = size.toInt();
                    input.CompositeChosen = composite;
                    // The composite symbol expected in the picture is the text of item 2 of the
                    // list.
                    input.Composite = composite ? f->Composite->ItemText(2) : QString();
                    input.WeldTab = tab == WeldTab;
                    const QImage picture = ClipboardPicture();
                    ExpectPicture(picture, input);
                    if (tab == 0)
                        inkOnFirstTab = InkBounds(picture);
                    // The "Weld" tab's top margin is 6, the others' 1.
                    EXPECT_EQ(InkBounds(picture), inkOnFirstTab.translated(0, tab == WeldTab ? 5 : 0));
                }
            }
        }
    }
}

TEST_F(PreviewWindowTest, PasteSizeWithImageOnlyOffCopiesTheTopTextAgain)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    const QString top = f->TopDisplayEdit->Text();
    ASSERT_FALSE(top.isEmpty());
    // Text put on the clipboard beforehand shows that the copy happened.
    SetClipboardText("something else");
    ShowSymbolTab(4);
    Pick(f->FontSizeCombo, f->FontSizeCombo->IndexOf("12"));
    // With image-only off, choosing a size copies the Top text again and puts no picture out.
    EXPECT_EQ(ClipboardText(), top);
    EXPECT_FALSE(ClipboardHasImage());
    EXPECT_EQ(f->TopDisplayEdit->Text(), top);
    // The preview stays hidden outside image-only mode.
    EXPECT_TRUE(f->Image1->isHidden());
}

TEST_F(PreviewWindowTest, TickingImageOnlyWithTextOnTopPutsThePictureOutAtOnce)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    const QString top = f->TopDisplayEdit->Text();
    // Picking a symbol with image-only off puts the Top text on the clipboard.
    ASSERT_EQ(ClipboardText(), top);
    Click(f->ImageOnly);
    ASSERT_TRUE(ClipboardHasImage());
    PreviewInput input;
    input.TopText = top;
    // Default input: no paste size, no composite, and not the Weld tab, matching the window's
    // state here.
    ExpectPicture(ClipboardPicture(), input);
    EXPECT_FALSE(f->Image1->isHidden());
}
