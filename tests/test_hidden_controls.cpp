// What the user cannot see never takes their keys: no hidden control gets the
// focus, and no way of switching tabs lands on a tab that is not offered.
#include "MainWindowFixture.h"
#include "UserInput.h"

#include "ui/MainUnit.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace {
void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(control, key, modifiers);
    // Processing events after the key lets queued focus and tab changes happen before the caller
    // checks anything.
    QCoreApplication::processEvents();
}

void ExpectFocusOnlyWhereSeen()
{
    const QWidget* focus = QApplication::focusWidget();
    // Having no focus widget passes; only a hidden widget that holds the focus fails.
    if (focus)
        EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString() << " has the focus but is hidden";
}
}

using HiddenControlsTest = MainWindowTest;

TEST_F(HiddenControlsTest, ClearLeavesTheKeysInTheVisibleBottomLine)
{
    TMainForm* f = MainForm;
    TickImageOnly();
    Type(f->TopDisplayEdit, "A");
    ClickTab(f->EditTabControl, 1);
    Type(f->BottomDisplayEdit, "B");
    // Clear must empty only the bottom line and keep the focus there, so the Z typed next lands in
    // it while the top line keeps A.
    Click(f->ClearButton);
    ExpectFocusOnlyWhereSeen();
    TypeAtFocus("Z");
    EXPECT_EQ(f->TopDisplayEdit->Text(), "A");
    EXPECT_EQ(f->BottomDisplayEdit->Text(), "Z");
}

TEST_F(HiddenControlsTest, LoadingALineNeverFocusesTheHiddenToleranceEdit)
{
    TMainForm* f = MainForm;
    TickImageOnly();
    ClickTab(f->SymbolTabControl, 0);
    Type(f->ToleranceText, "1");
    const QString topFrame = f->TopDisplayEdit->Text();
    // Switching to tab 1 hides the tolerance edit while it still holds the text typed into it.
    ClickTab(f->SymbolTabControl, 1);
    ClickTab(f->EditTabControl, 1);
    ExpectFocusOnlyWhereSeen();
    // The key is typed only if something holds the focus, so a test with no focus checks only that
    // nothing changed.
    if (QApplication::focusWidget())
        TypeAtFocus("5");
    // Neither the hidden edit nor a frame composed from it got the key.
    EXPECT_EQ(f->ToleranceText->Text(), "");
    EXPECT_FALSE(f->BottomDisplayEdit->Text().startsWith(QChar(0xEB)));
    EXPECT_EQ(f->TopDisplayEdit->Text(), topFrame);

    // Once the "Tolerance" tab shows again, a preset gives the edit the focus
    // as before.
    ClickTab(f->SymbolTabControl, 0);
    // Clicking the bottom line first takes the focus off the tolerance edit, so the final check
    // sees the focus the preset gives.
    Click(f->BottomDisplayEdit);
    ASSERT_FALSE(f->ToleranceText->hasFocus());
    Pick(f->ToleranceCombobox, 1);
    EXPECT_TRUE(f->ToleranceText->hasFocus());
}

TEST_F(HiddenControlsTest, NoWayOfSwitchingReachesAHiddenLine)
{
    TMainForm* f = MainForm;
    TTabControl* lines = f->EditTabControl;
    struct Way {
        const char* name;
        std::function<void()> act;
    } ways[] = {
        {"Ctrl+Tab in the line", [&] { Key(f->TopDisplayEdit, Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab in the line",
         [&] { Key(f->TopDisplayEdit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"wheel over the tabs", [&] { Wheel(lines->tabBar(), -1); }},
        {"Right on the focused tabs", [&] { Key(lines->tabBar(), Qt::Key_Right); }},
    };
    struct Start {
        const char* name;
        std::function<void()> prepare;
    } starts[] = {
        {"image-only mode off", [] {}},
        {"on the Weld tab in image-only mode",
         [&] {
             TickImageOnly();
             ClickTab(f->SymbolTabControl, 3);
         }},
    };
    // In both starts the bottom line's tab is not offered. Each way of switching must leave index
    // 0, fire no OnChange and keep the hidden line's text.
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        start.prepare();
        ASSERT_FALSE(f->BottomTabItem->IsTabVisible());
        f->BottomDisplayEdit->SetText("hidden");
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            f->TopDisplayEdit->SetText("top");
            int changes = 0;
            // The counter is disconnected after each way, so one way's changes never count toward
            // the next.
            const auto counter = QObject::connect(lines, &TTabControl::OnChange, lines, [&changes] { ++changes; });
            way.act();
            QObject::disconnect(counter);
            EXPECT_EQ(lines->TabIndex(), 0);
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(f->BottomDisplayEdit->Text(), "hidden");
            ExpectFocusOnlyWhereSeen();
        }
    }

    // An offered tab is still reached the same ways.
    ClickTab(f->SymbolTabControl, 0);
    ASSERT_TRUE(f->BottomTabItem->IsTabVisible());
    Key(f->TopDisplayEdit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(lines->TabIndex(), 1);
    Wheel(lines->tabBar(), 1);
    EXPECT_EQ(lines->TabIndex(), 0);
}
