// A composite frame in image-only mode is one drawing at every paste size:
// the bracket's edges continue the frames' outer rules, and the rule the two
// rows share is one line.
#include "MainWindowFixture.h"

#include "ui/MainUnit.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Anything but white paper: thin rules at small sizes draw light grey.
constexpr int InkLevel = 240;

struct InkRun {
    int first = 0, last = 0;  // rows
    double centre = 0;        // weighted by darkness
    int Height() const { return last - first + 1; }
};

// The picture on white paper, whatever its own background.
QImage OnPaper(const QImage& picture)
{
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, picture);
    return paper;
}

// Runs of rows whose darkness (0 white, 1 black) passes the test, from the
// darkness of each row.
std::vector<InkRun> Runs(const std::vector<double>& darkness, double atLeast)
{
    std::vector<InkRun> runs;
    std::optional<InkRun> open;
    double weight = 0;
    for (int y = 0; y <= int(darkness.size()); ++y) {
        const bool in = y < int(darkness.size()) && darkness[size_t(y)] >= atLeast;
        if (in && !open) {
            open = InkRun{y, y, 0};
            weight = 0;
        }
        if (in) {
            open->last = y;
            open->centre += y * darkness[size_t(y)];
            weight += darkness[size_t(y)];
        } else if (open) {
            open->centre /= weight;
            runs.push_back(*open);
            open.reset();
        }
    }
    return runs;
}

double Darkness(const QImage& paper, int x, int y)
{
    return 1 - qGray(paper.pixel(x, y)) / 255.0;
}

// Darkness of one column, row by row.
std::vector<double> Column(const QImage& paper, int x)
{
    std::vector<double> d;
    for (int y = 0; y < paper.height(); ++y)
        d.push_back(Darkness(paper, x, y));
    return d;
}

// Per row, the share of the columns from x0 to x1 that show ink: rules run
// all across, the frames' contents do not.
std::vector<double> InkShare(const QImage& paper, int x0, int x1)
{
    std::vector<double> share;
    for (int y = 0; y < paper.height(); ++y) {
        int ink = 0;
        for (int x = x0; x <= x1; ++x)
            ink += qGray(paper.pixel(x, y)) < InkLevel;
        share.push_back(double(ink) / (x1 - x0 + 1));
    }
    return share;
}

// Mean darkness per row over the columns from x0 to x1.
std::vector<double> MeanDarkness(const QImage& paper, int x0, int x1)
{
    std::vector<double> d;
    for (int y = 0; y < paper.height(); ++y) {
        double sum = 0;
        for (int x = x0; x <= x1; ++x)
            sum += Darkness(paper, x, y);
        d.push_back(sum / (x1 - x0 + 1));
    }
    return d;
}

// The runs of `rows`, with their centres weighted by `darkness`.
std::vector<InkRun> Weighted(std::vector<InkRun> rows, const std::vector<double>& darkness)
{
    for (InkRun& r : rows) {
        double sum = 0, weight = 0;
        for (int y = r.first; y <= r.last; ++y) {
            sum += y * darkness[size_t(y)];
            weight += darkness[size_t(y)];
        }
        r.centre = sum / weight;
    }
    return rows;
}

class CompositePictureTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        TMainForm* f = MainForm;
        Click(f->ImageOnly);
        Pick(f->SymbolCombobox, 1);
        Type(f->ToleranceText, "0.05");
        Pick(f->Datum1Combobox, 1);
        f->EditTabControl->SetTabIndex(1);
        QCoreApplication::processEvents();
        Pick(f->SymbolCombobox, 1);
        Type(f->ToleranceText, "0.01");
        Pick(f->Datum1Combobox, 2);
        Pick(f->Composite, 1);
    }
};

}  // namespace

TEST_F(CompositePictureTest, BracketAndRowsAreOneDrawingAtEveryPasteSize)
{
    TMainForm* f = MainForm;
    for (int i = 0; i < f->FontSizeCombo->Count(); ++i) {
        const QString size = f->FontSizeCombo->ItemText(i);
        SCOPED_TRACE(("paste size \"" + size + "\"").toStdString());
        Pick(f->FontSizeCombo, i);
        const QImage paper = OnPaper(f->Image1->Bitmap().Image());
        ASSERT_FALSE(paper.isNull());

        // The rules: rows inked all along the frames.
        const int x0 = paper.width() / 2, x1 = paper.width() * 3 / 4;
        const std::vector<InkRun> rules = Weighted(Runs(InkShare(paper, x0, x1), 0.9), MeanDarkness(paper, x0, x1));
        ASSERT_GE(rules.size(), 2u) << "no frames";

        // The bracket's right edge, where the frames begin, is the first
        // column inked almost from the top rule to the bottom rule (the large
        // symbol is shorter); its top and bottom edges are the first and the
        // last ink in a column just inside it.
        auto spansTheRows = [&](int x) {
            int ink = 0, rows = 0;
            for (int y = rules.front().last; y <= rules.back().first; ++y, ++rows)
                ink += qGray(paper.pixel(x, y)) < InkLevel;
            return ink >= 0.9 * rows;
        };
        int edge = 3;
        while (edge < x0 && !spansTheRows(edge))
            ++edge;
        ASSERT_LT(edge, x0) << "no bracket";
        const std::vector<InkRun> bracket = Runs(Column(paper, edge - 2), 1 - InkLevel / 255.0);
        ASSERT_GE(bracket.size(), 2u);

        const InkRun& top = rules.front();
        const InkRun& bottom = rules.back();
        EXPECT_NEAR(bracket.front().centre, top.centre, 1.0) << "bracket's top edge and the top rule";
        EXPECT_NEAR(bracket.back().centre, bottom.centre, 1.0) << "bracket's bottom edge and the bottom rule";
        // One shared rule between the rows: no gap splitting it in two, and
        // no thicker than a rule and a pixel, as two rules side by side are.
        ASSERT_EQ(rules.size(), 3u) << "the rows' rules between them are not one line";
        EXPECT_LE(rules[1].Height(), top.Height() + 1) << "the shared rule is doubled";
    }
}
