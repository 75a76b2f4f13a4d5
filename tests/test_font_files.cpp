// The shipped symbol fonts, as Qt sees them: the family, every character the
// program writes, and composed frames and weld symbols that join up at every
// common size, hinted as other programs hint them.
#include "symbols/FrameComposer.h"
#include "symbols/SymbolVocabulary.h"
#include "symbols/WeldComposer.h"
#include "TestHelpers.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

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

QString FontPath(const char* file)
{
    return QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/") + QString::fromLatin1(file);
}

// A shipped font file; test names call it by its kind, reports by its file.
struct ShippedFont {
    const char* file;
    const char* kind;
};

void PrintTo(const ShippedFont& font, std::ostream* os)
{
    *os << font.file;
}

const ShippedFont kShippedFonts[] = {{"ICONS.dat", "Embeddable"}, {"VexaN-4001.ttf", "NotEmbeddable"}};

class FontFileTest : public testing::TestWithParam<ShippedFont> {
protected:
    void SetUp() override
    {
        id = QFontDatabase::addApplicationFont(FontPath(GetParam().file));
        ASSERT_GE(id, 0) << GetParam().file;
    }
    int id = -1;
};

TEST_P(FontFileTest, FamilyIsVexa)
{
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Vexa")});
    QRawFont raw(FontPath(GetParam().file), 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QStringLiteral("Vexa"));
}

TEST_P(FontFileTest, SupportsEveryCharacterTheProgramWrites)
{
    QRawFont raw(FontPath(GetParam().file), 20);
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
    QRawFont raw(FontPath(GetParam().file), 20);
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

INSTANTIATE_TEST_SUITE_P(ShippedFonts, FontFileTest, testing::ValuesIn(kShippedFonts),
                         [](const testing::TestParamInfo<ShippedFont>& info) { return std::string(info.param.kind); });


// Composed frames and weld symbols as other programs draw them: at every
// pixel size text is commonly set in, with each of FreeType's hinting modes
// (vertical hinting is its auto-hinter, full hinting the font's own glyph
// programs). Rules and lines must run on across every glyph boundary.
struct Hinting {
    QFont::HintingPreference preference;
    const char* name;
    int smallest, largest;  // pixel sizes
};

// Unhinted, a rule thinner than two pixels sits across pixel rows and is
// drawn grey, never dark; so that mode is checked where rules are thick.
void PrintTo(const Hinting& hinting, std::ostream* os)
{
    *os << hinting.name;
}

const Hinting kHintings[] = {
    {QFont::PreferNoHinting, "Unhinted", 40, 72},
    {QFont::PreferVerticalHinting, "VerticalHinting", 9, 72},
    {QFont::PreferFullHinting, "FullHinting", 9, 72},
};

// Frames as the "Tolerance" tab composes them, between them using every
// characteristic, condition, tolerance digit and datum letter; and one of
// the palettes' framed symbols.
QStringList ComposedFrames()
{
    const QStringList symbols = FormListItems(QStringLiteral("SymbolCombobox")).mid(1);
    const QStringList conditions = FormListItems(QStringLiteral("ConditionCombobox")).mid(1);
    QStringList frames;
    for (int k = 0; k < symbols.size(); ++k) {
        FrameChoices c;
        c.Symbol = symbols[k][0];
        c.Dia = true;
        c.Tolerance = ToleranceDigitMap(QStringLiteral("%1.%2").arg(k % 10).arg((7 * k + 3) % 100, 2, 10, QLatin1Char('0')));
        c.Condition = conditions[k % conditions.size()][0];
        for (int j = 0; j < 3; ++j) {
            c.DatumLetters[j] = QChar(char16_t(u'A' + (3 * k + j) % 26));
            c.DatumConditions[j] = conditions[(k + j + 1) % conditions.size()][0];
        }
        frames << BuildControlFrame(c);
    }
    // Statistical tolerance, spherical diameter, solidus, continuous feature;
    // translation, independency, envelope, frame space.
    frames << U({0x00EB, 0x00E9, 0x00EC, 0x00B9, 0x00FA, 0x00EA, 0x00EC, 0x00B6, 0x2022, 0x018A, 0x03CD, 0x00ED});
    return frames;
}

// Weld symbols from every front and end symbol and every type, with text on
// both sides of the line before and after the type.
QStringList ComposedWeldSymbols()
{
    const QStringList fronts = FormListItems(QStringLiteral("WeldFrontCombo")).mid(1);
    const QStringList types = FormListItems(QStringLiteral("WeldTypeCombo")).mid(1);
    const QStringList ends = FormListItems(QStringLiteral("WeldEndCombo")).mid(1);
    const QString texts[] = {QStringLiteral("5"), QStringLiteral("A-B"), QStringLiteral("(3)"), QStringLiteral("XY 9")};
    QStringList welds;
    for (int k = 0; k < types.size(); ++k) {
        const QString& text = texts[k % 4];
        welds << BuildWeldSymbol(fronts[k % fronts.size()][0], MapWeldText(text, true), MapWeldText(text, false),
                                 types[k][0], MapWeldText(texts[(k + 1) % 4], true),
                                 MapWeldText(texts[(k + 2) % 4], false), ends[k % ends.size()][0]);
    }
    return welds;
}

bool Dark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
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

// A row from y0 to y1 whose pixels from x0 to x1 are all dark: a rule or
// line that runs on across the glyph boundaries; -1 when there is none.
int UnbrokenRow(const QImage& img, int y0, int y1, int x0, int x1)
{
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y) {
        bool whole = true;
        for (int x = x0; x <= x1 && whole; ++x)
            whole = Dark(img, x, y);
        if (whole)
            return y;
    }
    return -1;
}

// Every row whose pixels from x0 to x1 are all dark.
std::vector<int> UnbrokenRows(const QImage& img, int x0, int x1)
{
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (UnbrokenRow(img, y, y, x0, x1) == y)
            rows.push_back(y);
    return rows;
}

// Columns where each glyph's rule can be seen on its own, where the text is
// drawn from x = 0: away from the seams, where neighbours overlap and draw
// the rule's grey edge rows darker, and from bars across the frame, whose
// outline overlaps the rule's and does the same. A glyph without such
// columns (a narrow start, divider or end at small sizes) is left out.
std::vector<std::vector<int>> RuleColumns(const QImage& img, const QRect& ink, const QFontMetricsF& fm,
                                          const QString& text, int originX, int pixels)
{
    const int seam = 1 + (pixels + 19) / 20;  // neighbours overlap by up to a twentieth of an em
    auto crossed = [&](int x) {
        for (int dx = -1; dx <= 1; ++dx)
            if (Dark(img, x + dx, ink.center().y()))
                return true;
        return false;
    };
    std::vector<std::vector<int>> glyphs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        std::vector<int> columns;
        const int x0 = originX + int(std::floor(fm.horizontalAdvance(text.left(i)))) + seam;
        const int x1 = originX + int(std::ceil(fm.horizontalAdvance(text.left(i + 1)))) - 1 - seam;
        for (int x = x0; x <= x1; ++x)
            if (!crossed(x))
                columns.push_back(x);
        if (!columns.empty())
            glyphs.push_back(columns);
    }
    return glyphs;
}

// What is wrong with a frame's outer rule; empty when it is one straight
// dark line. Every glyph's rule must take up the same rows (a glyph whose
// rule sits a pixel off shows as a step), and some row must be dark from end
// to end. A glyph's rule is the first run of rows, from the outer edge in,
// that are dark in all its rule columns.
std::string OuterRuleFault(const QImage& img, const QRect& ink, const std::vector<std::vector<int>>& glyphs,
                           bool top)
{
    const int band = std::max(2, ink.height() / 4);
    const int edge = top ? ink.top() : ink.bottom();
    const int inward = top ? 1 : -1;
    std::optional<std::pair<int, int>> first;
    for (const std::vector<int>& columns : glyphs) {
        auto across = [&](int d) {
            return std::all_of(columns.begin(), columns.end(), [&](int x) { return Dark(img, x, edge + inward * d); });
        };
        int start = 0;
        while (start < band && !across(start))
            ++start;
        int end = start;
        while (end < band && across(end))
            ++end;
        if (!first)
            first.emplace(start, end);
        else if (std::pair(start, end) != *first)
            return "takes other rows at x=" + std::to_string(columns.front() - ink.left());
    }
    const int y0 = top ? edge : edge - band;
    if (UnbrokenRow(img, y0, y0 + band, ink.left(), ink.right()) < 0)
        return "broken";
    return {};
}

// The faults, one a line, the first twenty of them.
std::string Listed(const std::vector<std::string>& faults)
{
    std::string text = std::to_string(faults.size()) + " faults:";
    for (size_t i = 0; i < std::min<size_t>(faults.size(), 20); ++i)
        text += "\n  " + faults[i];
    return text;
}

class FontRenderingTest : public testing::TestWithParam<std::tuple<ShippedFont, Hinting>> {
protected:
    void SetUp() override
    {
        ASSERT_GE(QFontDatabase::addApplicationFont(FontPath(std::get<0>(GetParam()).file)), 0);
    }
    const Hinting& Mode() const { return std::get<1>(GetParam()); }
    QFont VexaFont(int pixels) const
    {
        QFont f(QStringLiteral("Vexa"));
        f.setPixelSize(pixels);
        f.setHintingPreference(Mode().preference);
        return f;
    }
    // Draws the text on white with a margin; returns the image and the pen start.
    QImage Draw(const QString& text, int pixels, QPoint* origin) const
    {
        const QFont f = VexaFont(pixels);
        const QFontMetricsF fm(f);
        QImage img(int(fm.horizontalAdvance(text)) + 2 * pixels, int(fm.height()) + 2 * pixels, QImage::Format_RGB32);
        img.fill(Qt::white);
        *origin = QPoint(pixels, pixels + int(fm.ascent()));
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(*origin, text);
        return img;
    }
};

TEST_P(FontRenderingTest, ComposedFrameRulesAreUnbrokenAtEverySize)
{
    const QStringList frames = ComposedFrames();
    std::vector<std::string> faults;
    for (int size = Mode().smallest; size <= Mode().largest; ++size)
        for (qsizetype k = 0; k < frames.size(); ++k) {
            QPoint origin;
            const QImage img = Draw(frames[k], size, &origin);
            const QRect ink = InkBounds(img);
            const auto glyphs = RuleColumns(img, ink, QFontMetricsF(VexaFont(size)), frames[k], origin.x(), size);
            for (bool top : {true, false}) {
                const std::string fault = ink.isEmpty() ? "nothing drawn" : OuterRuleFault(img, ink, glyphs, top);
                if (!fault.empty())
                    faults.push_back("size " + std::to_string(size) + ", frame " + std::to_string(k) +
                                     (top ? ", top rule " : ", bottom rule ") + fault);
            }
        }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_P(FontRenderingTest, ComposedWeldSymbolHasOneReferenceLineAtEverySize)
{
    const QStringList welds = ComposedWeldSymbols();
    std::vector<std::string> faults;
    for (int size = Mode().smallest; size <= Mode().largest; ++size) {
        // The line alone, as the weld text's blanks draw it.
        const QString blanks(4, QChar(WeldBlankChar));
        QPoint lineOrigin;
        const QImage line = Draw(blanks, size, &lineOrigin);
        const int blanksWidth = int(QFontMetricsF(VexaFont(size)).horizontalAdvance(blanks));
        const std::vector<int> lineRows =
            UnbrokenRows(line, lineOrigin.x() + blanksWidth / 4, lineOrigin.x() + blanksWidth * 3 / 4);
        for (qsizetype k = 0; k < welds.size(); ++k) {
            const QString& weld = welds[k];
            QPoint origin;
            const QImage img = Draw(weld, size, &origin);
            const QFontMetricsF fm(VexaFont(size));
            // From within the front symbol's part of the line to within the
            // end symbol's (the line meets the arrows and tails inside them).
            const qreal front = fm.horizontalAdvance(weld.left(1));
            const qreal beforeEnd = fm.horizontalAdvance(weld.left(weld.size() - 1));
            const qreal end = fm.horizontalAdvance(weld.right(1));
            const int x0 = origin.x() + int(front * 0.8);
            const int x1 = origin.x() + int(beforeEnd + end * 0.1);
            // The rows dark all along are those of the line alone: a glyph
            // whose line sat a pixel off would leave fewer.
            if (UnbrokenRows(img, x0, x1) != lineRows)
                faults.push_back("size " + std::to_string(size) + ", weld " + std::to_string(k));
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedFonts, FontRenderingTest,
    testing::Combine(testing::ValuesIn(kShippedFonts), testing::ValuesIn(kHintings)),
    [](const testing::TestParamInfo<std::tuple<ShippedFont, Hinting>>& info) {
        return std::string(std::get<0>(info.param).kind) + std::get<1>(info.param).name;
    });

}  // namespace
