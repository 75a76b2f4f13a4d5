// What the style draws: the keyboard focus on the controls that take it, and
// group boxes whose titles sit in a break of their frame.
#include "LookHelpers.h"
#include "MainWindowFixture.h"

#include "ui/MainUnit.h"

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <algorithm>

using StyleLookTest = MainWindowTest;

TEST_F(StyleLookTest, ControlsShowTheKeyboardFocus)
{
    TMainForm* f = MainForm;
    struct Case {
        QWidget* control;
        int symbolTab; // the tab that shows it
    } cases[] = {
        {f->ClearButton, 0},
        {f->SymbolCombobox, 0},
        {f->DiaCheckbox, 0},
        {f->ImageOnly, 4},
        {f->SymbolTabControl->tabBar(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        f->SymbolTabControl->SetTabIndex(c.symbolTab);
        f->TopDisplayEdit->setFocus();
        QCoreApplication::processEvents();
        const int unfocused = FocusColouredPixels(c.control);
        // As a click gives it: the window has seen no Tab key.
        c.control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.control->hasFocus());
        EXPECT_GT(FocusColouredPixels(c.control), unfocused + 40);
    }
}

namespace {
bool IsFrameColour(QColor c)
{
    return qAbs(c.red() - 0xC8) < 12 && qAbs(c.green() - 0xC8) < 12 && qAbs(c.blue() - 0xC8) < 12;
}

// The row of the frame's top line: the one in the upper half with the most
// frame-coloured pixels.
int FrameTopRow(const QImage& image)
{
    int best = 0, bestCount = -1;
    for (int y = 0; y < image.height() / 2; ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += IsFrameColour(image.pixelColor(x, y));
        if (count > bestCount) {
            best = y;
            bestCount = count;
        }
    }
    return best;
}
}

TEST_F(StyleLookTest, GroupBoxTitlesSitInABreakOfTheFrame)
{
    TMainForm* f = MainForm;
    TickImageOnly(); // the composite group shows in image-only mode only
    struct Case {
        TGroupBox* box;
        int symbolTab;
    } cases[] = {
        {f->GroupBox1, 0}, {f->GroupBox2, 0}, {f->GroupBox3, 0}, {f->CompositeGroup, 0}, {f->GroupBox4, 3},
        {f->GroupBox5, 3}, {f->GroupBox6, 3}, {f->GroupBox7, 3}, {f->GroupBox8, 3}, {f->GroupBox9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->title().toStdString());
        ClickTab(f->SymbolTabControl, c.symbolTab);
        ASSERT_TRUE(c.box->isVisible());
        const QImage image = c.box->grab().toImage();

        // The title's letters: dark pixels above the controls inside.
        int left = image.width(), right = -1;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_LT(left, right);
        // Clear of the rounded corner.
        EXPECT_GE(left, 6);

        // The top line runs on both sides and stops short of the title.
        const int row = FrameTopRow(image);
        auto frameAt = [&](int x) { return x >= 0 && x < image.width() && IsFrameColour(image.pixelColor(x, row)); };
        auto frameWithin = [&](int from, int to) {
            for (int x = from; x <= to; ++x)
                if (frameAt(x))
                    return true;
            return false;
        };
        EXPECT_TRUE(frameWithin(left - 9, left - 4)) << "no line left of the title";
        if (right + 9 < image.width() - 5) // where the title leaves room before the corner
            EXPECT_TRUE(frameWithin(right + 4, right + 9)) << "no line right of the title";
        for (int x : {left - 3, left - 2, right + 2, right + 3})
            EXPECT_FALSE(frameAt(x)) << "the line runs into the title at x " << x;
    }
}
