// The user always sees where the keyboard focus is: switching pages never
// leaves it on a page that went away or on a page with nothing to take it,
// and every Tab stop is a control in view that shows the focus.
#include "LookHelpers.h"
#include "MainWindowFixture.h"
#include "UserInput.h"

#include "ui/MainUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

namespace {
// More highlight than the same place shows without the focus: a ring, an
// outline.
constexpr int kFocusShownPixels = 40;

std::string Name(const QWidget* control)
{
    if (qobject_cast<const QTabBar*>(control))
        return control->parentWidget()->objectName().toStdString() + "'s tabs";
    return control->objectName().toStdString();
}

bool InView(const QWidget* control)
{
    return control->isVisible() && !control->visibleRegion().isEmpty();
}

// Highlight where each control lies, with no control of the window focused.
std::map<QWidget*, int> PixelsWithoutFocus(const std::vector<QWidget*>& controls)
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QCoreApplication::processEvents();
    std::map<QWidget*, int> pixels;
    for (QWidget* control : controls)
        pixels[control] = FocusColouredPixelsSeen(control);
    return pixels;
}

void ExpectFocusShown(QWidget* control, int focusedPixels, int unfocusedPixels)
{
    EXPECT_TRUE(InView(control)) << Name(control) << " has the focus out of view";
    EXPECT_GT(focusedPixels, unfocusedPixels + kFocusShownPixels) << Name(control) << " does not show the focus";
}

// Presses Tab (or Shift+Tab) from First until the focus comes back to it;
// returns the stops in the order met, First included, with the highlight each
// showed while it had the focus.
std::vector<QWidget*> WalkTabChain(QWidget* first, bool forwards, std::map<QWidget*, int>& focusedPixels)
{
    first->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    std::vector<QWidget*> stops;
    for (int guard = 0; guard < 60 && (stops.empty() || QApplication::focusWidget() != first); ++guard) {
        QWidget* stop = QApplication::focusWidget();
        if (!stop)
            break;
        stops.push_back(stop);
        focusedPixels[stop] = FocusColouredPixelsSeen(stop);
        KeyAtFocus(forwards ? Qt::Key_Tab : Qt::Key_Backtab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab does not come round to where it started";
    return stops;
}

int OfferedTabs(const QTabBar* tabs)
{
    int offered = 0;
    for (int i = 0; i < tabs->count(); ++i)
        offered += tabs->isTabVisible(i) && tabs->isTabEnabled(i);
    return offered;
}
}

using FocusShownTest = MainWindowTest;

TEST_F(FocusShownTest, EveryTabStopIsInViewAndShowsTheFocus)
{
    TMainForm* f = MainForm;
    QTabBar* pageTabs = f->SymbolTabControl->tabBar();
    for (bool imageOnly : {false, true}) {
        if (imageOnly)
            TickImageOnly();
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE((imageOnly ? "image-only mode, page " : "text mode, page ") + std::to_string(page));
            ClickTab(f->SymbolTabControl, page);
            std::map<QWidget*, int> focused;
            const std::vector<QWidget*> stops = WalkTabChain(pageTabs, true, focused);
            const std::map<QWidget*, int> unfocused = PixelsWithoutFocus(stops);
            for (QWidget* stop : stops) {
                SCOPED_TRACE(Name(stop));
                ExpectFocusShown(stop, focused[stop], unfocused.at(stop));
                if (const auto* tabs = qobject_cast<const QTabBar*>(stop))
                    EXPECT_GE(OfferedTabs(tabs), 2) << "a tab bar without a choice is a stop";
            }

            // Shift+Tab meets the same stops the other way round.
            std::map<QWidget*, int> unused;
            std::vector<QWidget*> back = WalkTabChain(pageTabs, false, unused);
            ASSERT_FALSE(back.empty());
            std::reverse(back.begin() + 1, back.end());
            EXPECT_EQ(back, stops);
        }
    }
}

TEST_F(FocusShownTest, SwitchingPagesLeavesTheFocusWhereItShows)
{
    TMainForm* f = MainForm;
    TTabControl* pages = f->SymbolTabControl;
    QTabBar* pageTabs = pages->tabBar();
    enum class Way { CtrlTab, CtrlShiftTab, Click };
    const char* wayNames[] = {"Ctrl+Tab", "Ctrl+Shift+Tab", "a click on the tab"};
    // A control on each page that has any; lists and edits alike pass
    // Ctrl+Tab on to the pages.
    const std::map<int, QWidget*> startControls = {
        {0, f->ToleranceText}, {3, f->WeldTypeCombo}, {4, f->FontSizeCombo}};
    struct Case {
        Way way;
        int from, to;
    };
    // A control that takes keys, on the page now showing, or the tabs
    // themselves when the page has none.
    auto expectFocusShownOnPage = [&] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        SCOPED_TRACE("the focus is on " + Name(focus));
        EXPECT_TRUE(focus->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(focus == pageTabs || pages->currentWidget()->isAncestorOf(focus));
        const int focusedPixels = FocusColouredPixelsSeen(focus);
        ExpectFocusShown(focus, focusedPixels, PixelsWithoutFocus({focus}).at(focus));
    };
    std::vector<Case> cases;
    for (const auto& [from, control] : startControls) {
        cases.push_back({Way::CtrlTab, from, (from + 1) % 5});
        cases.push_back({Way::CtrlShiftTab, from, (from + 4) % 5});
        for (int to = 0; to < 5; ++to)
            if (to != from)
                cases.push_back({Way::Click, from, to});
    }
    for (const Case& c : cases) {
        QWidget* start = startControls.at(c.from);
        SCOPED_TRACE(std::string(wayNames[int(c.way)]) + " from " + Name(start) + " to page " +
                     std::to_string(c.to));
        ClickTab(pages, c.from);
        f->TopDisplayEdit->SetText("abc");
        f->TopDisplayEdit->SetCaretPosition(1);
        start->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        switch (c.way) {
        case Way::CtrlTab: KeyAtFocus(Qt::Key_Tab, Qt::ControlModifier); break;
        case Way::CtrlShiftTab: KeyAtFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); break;
        case Way::Click: ClickTab(pages, c.to); break;
        }
        // The focus went straight to its place: had it passed through the
        // display line on the way, as Tab would, the line's caret would have
        // moved to the end, where the next palette character would go.
        EXPECT_EQ(f->TopDisplayEdit->CaretPosition(), 1);
        EXPECT_EQ(f->TopDisplayEdit->SelLength(), 0);
        EXPECT_EQ(pages->TabIndex(), c.to);
        if (pages->TabIndex() != c.to)
            continue;
        expectFocusShownOnPage();
    }

    // Focus outside the pages stays where it is: the display line keeps it
    // while the user picks the page whose palette types into it.
    for (int to : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE("click to page " + std::to_string(to));
        f->TopDisplayEdit->setFocus(Qt::MouseFocusReason);
        ClickTab(pages, to);
        EXPECT_TRUE(f->TopDisplayEdit->hasFocus());
    }

    // The control that last had the focus on a page may have gone since: the
    // composite list hides when image-only mode ends.
    TickImageOnly();
    ClickTab(pages, 0);
    f->Composite->setFocus(Qt::MouseFocusReason);
    ClickTab(pages, 4);
    Click(f->ImageOnly);
    ASSERT_FALSE(f->ImageOnly->IsChecked());
    ClickTab(pages, 0);
    SCOPED_TRACE("back to the page whose list has gone");
    expectFocusShownOnPage();
}

// Coming back to a page gives the focus back to the control last used there,
// so the next key acts where the user left off. A control that takes the
// focus only by a click is no such place: it would hold the focus with no ring.
TEST_F(FocusShownTest, ComingBackToAPageGivesTheFocusBackToItsLastTabStop)
{
    TMainForm* f = MainForm;
    TTabControl* pages = f->SymbolTabControl;
    struct Case {
        const char* name;
        int page;
        QWidget* used; // has the focus when the page is left
        int away; // a neighbouring page with controls, so the focus goes there
        QWidget* back; // has the focus when the page shows again
    };
    const Case cases[] = {
        {"a datum list", 0, f->Datum2Combobox, 4, f->Datum2Combobox},
        {"the tolerance edit", 0, f->ToleranceText, 4, f->ToleranceText},
        {"an edit on Weld", 3, f->AfterBelow, 4, f->AfterBelow},
        {"the selectable text on Settings", 4, f->Label3, 0, f->FontSizeCombo},
    };
    enum class Way { Keys, Clicks };
    const Keystroke next{Qt::Key_Tab, Qt::ControlModifier};
    const Keystroke previous{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier};
    for (const Case& c : cases) {
        for (Way way : {Way::Keys, Way::Clicks}) {
            SCOPED_TRACE(std::string(c.name) + (way == Way::Keys ? ", Ctrl+Tab there and back" : ", tab clicks"));
            ClickTab(pages, c.page);
            // The text takes the focus only by a click; the others as Tab
            // brings it (a pick from a list sends it to the display line).
            if (c.used == f->Label3)
                Click(c.used);
            else
                c.used->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(c.used->hasFocus());
            const bool forwards = c.away == (c.page + 1) % 5;
            auto go = [&](int to, const Keystroke& key) {
                if (way == Way::Keys)
                    KeyAtFocus(key.key, key.modifiers);
                else
                    ClickTab(pages, to);
            };
            go(c.away, forwards ? next : previous);
            ASSERT_EQ(pages->TabIndex(), c.away);
            go(c.page, forwards ? previous : next);
            ASSERT_EQ(pages->TabIndex(), c.page);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, c.back) << "the focus is on " << (focus ? Name(focus) : "nothing");
            if (focus != c.back)
                continue;
            const int focusedPixels = FocusColouredPixelsSeen(focus);
            ExpectFocusShown(focus, focusedPixels, PixelsWithoutFocus({focus}).at(focus));
            focus->setFocus(Qt::OtherFocusReason);

            // The next key acts on that control and on no other.
            const int symbol = f->SymbolCombobox->ItemIndex();
            if (auto* list = qobject_cast<TComboBox*>(focus)) {
                // Down opens this list's drop-down; Escape closes it again.
                KeyAtFocus(Qt::Key_Down);
                EXPECT_TRUE(list->view()->isVisible());
                KeyAtFocus(Qt::Key_Escape);
                ASSERT_FALSE(list->view()->isVisible());
            } else if (auto* edit = qobject_cast<TEdit*>(focus)) {
                const QString before = edit->Text();
                TypeAtFocus(QStringLiteral("7"));
                EXPECT_EQ(edit->Text().size(), before.size() + 1);
            }
            EXPECT_EQ(f->SymbolCombobox->ItemIndex(), symbol);
        }
    }
}
