// The shipped symbol fonts, as Qt sees them: the family, every character the
// program writes, and composed frames and weld symbols that join up.
#include "symbols/SymbolVocabulary.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct CodeRange {
    char16_t first;
    char16_t last;
    const char* what;
};

const CodeRange kWritten[] = {
    {0x0020, 0x007E, "printable ASCII typed into the edits"},
    {0x00A1, 0x00A2, "diameter label, centre line"},
    {0x00AB, 0x00AC, "dimension origin, depth"},
    {0x00AE, 0x00B4, "lay, degree, plus-minus, concentricity, symmetry, slope"},
    {0x00B6, 0x00B6, "translation"},
    {0x00B8, 0x00BB, "lay, spherical diameter, total runout, arc length"},
    {0x00BF, 0x00F7, "datum letters, conditions, measuring blank, frame, digits, symbols"},
    {0x00F9, 0x00FF, "tolerance point, solidus, symbols"},
    {0x0101, 0x0142, "weld front, type and end symbols"},
    {0x0152, 0x0153, "datum target line, lay crossed"},
    {0x0160, 0x0161, "datum target area, lay radial"},
    {0x0178, 0x0178, "free state"},
    {0x017E, 0x017E, "tangent plane"},
    {0x018A, 0x018B, "envelope, all around"},
    {0x0192, 0x0192, "basic dimension box"},
    {0x0200, 0x0219, "weld letters below the line"},
    {0x021E, 0x022F, "weld signs and digits below the line"},
    {0x02C6, 0x02C6, "datum target symbol"},
    {0x02DC, 0x02DC, "lay circular"},
    {0x0390, 0x03AA, "weld blank and letters above the line, U+03A2 included"},
    {0x03AF, 0x03C0, "weld signs and digits above the line"},
    {0x03C7, 0x03CE, "unequally disposed profile and other palette symbols"},
    {0x0401, 0x0405, "radii, spotface, leader"},
    {0x2013, 0x2013, "straightness without rules"},
    {0x2018, 0x201A, "surface texture, datum feature"},
    {0x201C, 0x201E, "surface texture"},
    {0x2020, 0x2022, "datum feature, target point, independency"},
    {0x2026, 0x2026, "projected tolerance zone"},
    {0x2030, 0x2030, "datum target area"},
    {0x2039, 0x2039, "movable datum target"},
    {0x2500, 0x2500, "composite position"},
    {0x2502, 0x2502, "composite straightness"},
    {0x250C, 0x250C, "composite flatness"},
    {0x2510, 0x2510, "composite circularity"},
    {0x2514, 0x2514, "composite cylindricity"},
    {0x2518, 0x2518, "composite profile of a line"},
    {0x251C, 0x251C, "composite profile of a surface"},
    {0x2524, 0x2524, "composite angularity"},
    {0x252C, 0x252C, "composite perpendicularity"},
    {0x2534, 0x2534, "composite parallelism"},
    {0x253C, 0x253C, "composite concentricity"},
    {0x2550, 0x2552, "composite symmetry and runouts"},
};

// The frame of symbol, diameter, tolerance .05, condition and datum A.
const char16_t kFrame[] = {0x00EB, 0x00FB, 0x00EC, 0x00E0, 0x00EE, 0x00F9, 0x00EE, 0x00F3,
                           0x00DD, 0x00EC, 0x00C0, 0x00ED, 0};
// Front with flag, 5 above, 6 below, fillet, A above, B below, boxed tail.
const char16_t kWeld[] = {0x0105, 0x03BC, 0x022C, 0x0112, 0x0391, 0x0201, 0x0106, 0};

QString FontPath(const char* file)
{
    return QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/") + QString::fromLatin1(file);
}

bool Dark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

// A row of the image whose pixels from x0 to x1 are all dark: a rule or line
// that runs on across the glyph boundaries.
bool HasUnbrokenRow(const QImage& img, int y0, int y1, int x0, int x1)
{
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y) {
        bool whole = true;
        for (int x = x0; x <= x1 && whole; ++x)
            whole = Dark(img, x, y);
        if (whole)
            return true;
    }
    return false;
}

QRect InkBounds(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Dark(img, x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

class FontFileTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        id = QFontDatabase::addApplicationFont(FontPath(GetParam()));
        ASSERT_GE(id, 0) << GetParam();
    }
    QFont VexaFont(int pixels) const
    {
        QFont f(QStringLiteral("Vexa"));
        f.setPixelSize(pixels);
        return f;
    }
    // Draws the text large on white; returns the image and the pen start.
    QImage Draw(const QString& text, int pixels, QPoint* origin) const
    {
        const QFont f = VexaFont(pixels);
        const QFontMetricsF fm(f);
        QImage img(int(fm.horizontalAdvance(text)) + 40, int(fm.height()) + 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        *origin = QPoint(20, 20 + int(fm.ascent()));
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(*origin, text);
        return img;
    }
    int id = -1;
};

TEST_P(FontFileTest, FamilyIsVexa)
{
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Vexa")});
    QRawFont raw(FontPath(GetParam()), 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QStringLiteral("Vexa"));
}

TEST_P(FontFileTest, SupportsEveryCharacterTheProgramWrites)
{
    QRawFont raw(FontPath(GetParam()), 20);
    ASSERT_TRUE(raw.isValid());
    for (const CodeRange& r : kWritten) {
        SCOPED_TRACE(r.what);
        for (char32_t c = r.first; c <= r.last; ++c)
            EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << uint32_t(c);
    }
}

// The same, straight from the lists and palettes the main window shows.
TEST_P(FontFileTest, SupportsEveryListItemAndPaletteCharacter)
{
    QRawFont raw(FontPath(GetParam()), 20);
    ASSERT_TRUE(raw.isValid());
    auto expectSupported = [&](const QString& text) {
        for (QChar c : text)
            EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << unsigned(c.unicode());
    };
    for (const char* list : {"SymbolCombobox", "ToleranceCombobox", "ConditionCombobox", "Composite",
                             "WeldFrontCombo", "WeldTypeCombo", "WeldEndCombo"}) {
        SCOPED_TRACE(list);
        const QStringList items = FormListItems(QString::fromLatin1(list));
        EXPECT_GT(items.size(), 1);
        for (const QString& item : items)
            expectSupported(item);
    }
    for (const auto* rows : {&SymbolsPaletteRows(), &Symbols2PaletteRows()})
        for (const PaletteRow& row : *rows) {
            SCOPED_TRACE(row.Top);
            expectSupported(row.Characters);
        }
}

TEST_P(FontFileTest, ComposedFrameIsOneBoxWithCompartments)
{
    const QString frame = QString::fromUtf16(kFrame);
    QPoint origin;
    const QImage img = Draw(frame, 100, &origin);
    const QRect ink = InkBounds(img);
    ASSERT_FALSE(ink.isEmpty()) << "nothing drawn";
    // Rules are a twentieth of the size: look within them for rows that
    // run from the first bar to the last without a gap.
    const int rule = 5;
    EXPECT_TRUE(HasUnbrokenRow(img, ink.top(), ink.top() + rule, ink.left(), ink.right())) << "top rule";
    EXPECT_TRUE(HasUnbrokenRow(img, ink.bottom() - rule, ink.bottom(), ink.left(), ink.right())) << "bottom rule";
    // About twice as high as its text: the frame is one em, the text half.
    EXPECT_NEAR(ink.height(), 100, 4);
}

TEST_P(FontFileTest, ComposedWeldSymbolHasOneReferenceLine)
{
    const QString weld = QString::fromUtf16(kWeld);
    QPoint origin;
    const QImage img = Draw(weld, 100, &origin);
    const QFontMetricsF fm(VexaFont(100));
    // From the end of the front symbol to the start of the tail.
    const int x0 = origin.x() + int(fm.horizontalAdvance(weld.left(1))) + 1;
    const int x1 = origin.x() + int(fm.horizontalAdvance(weld.left(6))) - 1;
    const int lineY = origin.y() - 30;  // the line sits 0.3 em above the baseline
    EXPECT_TRUE(HasUnbrokenRow(img, lineY - 2, lineY + 2, x0, x1));
}

INSTANTIATE_TEST_SUITE_P(ShippedFonts, FontFileTest, testing::Values("ICONS.dat", "VexaN-4001.ttf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == 'I' ? "Embeddable" : "NotEmbeddable");
                         });

}  // namespace
