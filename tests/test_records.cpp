// Each display line keeps its own "Tolerance" choices and text; "Clear"
// resets the active one; the picture goes to the clipboard in image-only mode.
#include "ClipboardWrites.h"
#include "MainWindowFixture.h"

#include "symbols/FrameComposer.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

#include <QClipboard>
#include <QGuiApplication>

class RecordsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Click(MainForm->ImageOnly); // the "Bottom" line exists in image-only mode only
    }
    static void ShowLine(int index)
    {
        MainForm->EditTabControl->SetTabIndex(index);
        QCoreApplication::processEvents();
    }
    static TEdit* Line(int index) { return index == 1 ? MainForm->BottomDisplayEdit : MainForm->TopDisplayEdit; }
    // Every control of the "Tolerance" tab that a line's record holds.
    static void ExpectShown(const ToleranceChoice& c)
    {
        TMainForm* f = MainForm;
        EXPECT_EQ(f->SymbolCombobox->ItemIndex(), c.symbol) << "symbol";
        EXPECT_EQ(f->DiaCheckbox->IsChecked(), c.dia) << "dia";
        EXPECT_EQ(f->ToleranceText->Text(), ToleranceDigitMap(c.tolerance)) << "tolerance";
        EXPECT_EQ(f->ConditionCombobox->ItemIndex(), c.condition) << "condition";
        const TComboBox* letters[] = {f->Datum1Combobox, f->Datum2Combobox, f->Datum3Combobox};
        const TComboBox* conditions[] = {f->DatumCond1ComboBox, f->DatumCond2ComboBox, f->DatumCond3ComboBox};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(letters[k]->ItemIndex(), c.datums[k]) << "datum " << k + 1;
            EXPECT_EQ(conditions[k]->ItemIndex(), c.datumConditions[k]) << "datum condition " << k + 1;
        }
        EXPECT_EQ(f->Composite->ItemIndex(), c.composite) << "composite";
    }
};

TEST_F(RecordsTest, LinesKeepTheirOwnChoices)
{
    // Every field differs between the lines and from the fields beside it, so
    // one stored from or loaded into the wrong control shows.
    ToleranceChoice top{1, true, "0.05", 1, {1, 2, 3}, {2, 3, 4}, 5};
    const ToleranceChoice bottom{3, false, "2", 2, {4, 5, 6}, {5, 6, 7}, 2};
    Choose(top);
    const QString topFrame = MainForm->TopDisplayEdit->Text();
    ClipboardWrites writes;

    // The composite choice is one for both lines: the last one stored.
    ToleranceChoice empty;
    empty.composite = top.composite;
    ShowLine(1);
    ExpectShown(empty);
    EXPECT_EQ(MainForm->BottomDisplayEdit->Text(), "");
    EXPECT_EQ(writes.Take(), 0);

    Choose(bottom);
    const QString bottomFrame = MainForm->BottomDisplayEdit->Text();
    ASSERT_NE(bottomFrame, topFrame);
    writes.Take();
    top.composite = bottom.composite;
    for (int line : {0, 1, 0}) {
        SCOPED_TRACE(line);
        ShowLine(line);
        ExpectShown(line == 0 ? top : bottom);
        EXPECT_EQ(MainForm->TopDisplayEdit->Text(), topFrame);
        EXPECT_EQ(MainForm->BottomDisplayEdit->Text(), bottomFrame);
        // Loading a line recomposes nothing, so nothing goes out.
        EXPECT_EQ(writes.Take(), 0);
    }
}

TEST_F(RecordsTest, ALineLeftEmptyIsNotStored)
{
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        ShowLine(line);
        Pick(MainForm->SymbolCombobox, line + 1);
        const QString frame = Line(line)->Text();
        ShowLine(1 - line);
        ShowLine(line);
        Line(line)->SetText(""); // emptied with the keyboard
        ShowLine(1 - line);
        ShowLine(line);
        EXPECT_EQ(Line(line)->Text(), frame);
        EXPECT_EQ(MainForm->SymbolCombobox->ItemIndex(), line + 1);
    }
}

TEST_F(RecordsTest, AClearedLineStaysClearedAfterASwitch)
{
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        ShowLine(line);
        Choose({2, true, "1", 3, {1, 2, 0}, {1, 0, 0}, 4});
        ShowLine(1 - line); // stores the line's choices
        ShowLine(line);
        Click(MainForm->ClearButton);
        ShowLine(1 - line);
        ShowLine(line);
        ExpectShown({});
        EXPECT_EQ(Line(line)->Text(), "");
    }
}

TEST_F(RecordsTest, SwitchingLinesLeavesTheClipboardAlone)
{
    Pick(MainForm->SymbolCombobox, 1);
    SetClipboardText("kept");
    ShowLine(1);
    ShowLine(0);
    EXPECT_EQ(ClipboardText(), "kept");
}

TEST_F(RecordsTest, TheCompositeChoiceIsShared)
{
    TMainForm* f = MainForm;
    ShowLine(1);
    Pick(f->SymbolCombobox, 1);
    Pick(f->Composite, 5);
    ShowLine(0);
    EXPECT_EQ(f->Composite->ItemIndex(), 5);
    EXPECT_EQ(TabData[0].Composite, f->Composite->ItemText(5));
    EXPECT_TRUE(TabData[1].Composite.isEmpty());
}

TEST_F(RecordsTest, ClearOnTheBottomLineResetsOnlyThatLine)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    const QString top = f->TopDisplayEdit->Text();
    ShowLine(1);
    Pick(f->SymbolCombobox, 2);
    Pick(f->Composite, 3);
    Click(f->ClearButton);
    EXPECT_EQ(f->BottomDisplayEdit->Text(), "");
    EXPECT_EQ(f->TopDisplayEdit->Text(), top);
    EXPECT_TRUE(TabData[1].symbol.isEmpty());
    EXPECT_TRUE(TabData[0].Composite.isEmpty());
    EXPECT_EQ(f->SymbolCombobox->ItemIndex(), 0);
    // The focus request goes to the hidden "Top" line, which cannot take it:
    // the keys stay in the line the user sees.
    EXPECT_FALSE(f->TopDisplayEdit->hasFocus());
    EXPECT_TRUE(f->BottomDisplayEdit->hasFocus());
}

TEST_F(RecordsTest, ClearPublishesOnlyWhatItsLastRefreshShows)
{
    // The choices reset one by one; the box and the tolerance would recompose
    // a frame of the datum letter alone on the way, which must never go out.
    const ToleranceChoice made{1, true, "0.25", 0, {1, 0, 0}, {0, 0, 0}, 0};
    struct Case {
        const char* name;
        bool imageOnly;
        bool bottomText; // the "Bottom" line holds a frame of its own
        int line;        // the line cleared
        int writes;      // what the final refresh puts out
        bool preview;    // the preview picture is shown afterwards
    } cases[] = {
        {"text mode: the last copy stays", false, false, 0, 0, false},
        {"image-only, both lines end empty: the last picture stays", true, false, 0, 0, false},
        {"image-only, the Bottom line still has text: its picture goes out", true, true, 0, 1, true},
        {"image-only, Bottom cleared, Top has text: text, then the picture", true, false, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopProgram();
        StartProgram();
        TMainForm* f = MainForm;
        if (f->ImageOnly->IsChecked() != c.imageOnly)
            Click(f->ImageOnly);
        if (c.bottomText || c.line == 1) {
            ShowLine(1);
            Pick(f->SymbolCombobox, 2);
            if (c.line == 0)
                ShowLine(0);
        }
        if (c.line == 1) {
            ShowLine(0);
            Pick(f->SymbolCombobox, 3);
            ShowLine(1);
        }
        Choose(made);
        const QString textBefore = ClipboardText();
        const bool imageBefore = ClipboardHasImage();

        ClipboardWrites writes;
        Click(f->ClearButton);
        EXPECT_EQ(Line(c.line)->Text(), "");
        EXPECT_EQ(writes.Take(), c.writes);
        if (c.writes == 0) {
            EXPECT_EQ(ClipboardText(), textBefore);
            EXPECT_EQ(ClipboardHasImage(), imageBefore);
        } else {
            EXPECT_TRUE(ClipboardHasImage());
        }
        EXPECT_EQ(f->Image1->isVisibleTo(f), c.preview);

        // The next frame is what will be pasted, and the preview shows it.
        Pick(f->SymbolCombobox, 1);
        EXPECT_EQ(f->Image1->isVisibleTo(f), c.imageOnly);
        EXPECT_EQ(ClipboardHasImage(), c.imageOnly);
    }
}

TEST_F(RecordsTest, ImageOnlyPutsAPictureOnTheClipboard)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    EXPECT_TRUE(ClipboardHasImage());
    const QImage picture = QGuiApplication::clipboard()->image();
    EXPECT_GT(picture.width(), 0);
    EXPECT_EQ(picture.size(), f->Image1->Bitmap().Image().size());

    // Clearing the mode copies the text again.
    Click(f->ImageOnly);
    Click(f->ClipboardButton);
    EXPECT_EQ(ClipboardText(), f->TopDisplayEdit->Text());
    EXPECT_FALSE(f->BottomTabItem->IsTabVisible());
    EXPECT_EQ(f->TopTabItem->Text(), "");
}

// Outside image-only mode there is no other line to switch to, so nothing
// has stored the "Top" line's choices; ticking the mode stores them, also
// when the line has been emptied.
TEST_F(RecordsTest, TickingImageOnlyStoresTheActiveLine)
{
    TMainForm* f = MainForm;
    Click(f->ImageOnly); // back to the mode the program starts in
    const ToleranceChoice choice{2, true, "0.1", 3, {1, 2, 0}, {1, 0, 0}, 0};
    Choose(choice);
    ASSERT_FALSE(f->TopDisplayEdit->Text().isEmpty());
    PressKeys(f->TopDisplayEdit, {{Qt::Key_End}, {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Delete}});
    ASSERT_EQ(f->TopDisplayEdit->Text(), "");

    TickImageOnly();
    ClickTab(f->EditTabControl, 1);
    ExpectShown({});
    ClickTab(f->EditTabControl, 0);
    ExpectShown(choice);
    EXPECT_EQ(f->TopDisplayEdit->Text(), "");
}

TEST_F(RecordsTest, WeldTabHidesTheBottomLine)
{
    TMainForm* f = MainForm;
    ShowLine(1);
    f->SymbolTabControl->SetTabIndex(3);
    EXPECT_EQ(f->EditTabControl->TabIndex(), 0);
    EXPECT_FALSE(f->BottomTabItem->IsTabVisible());
    f->SymbolTabControl->SetTabIndex(1);
    EXPECT_TRUE(f->BottomTabItem->IsTabVisible());
    EXPECT_EQ(f->EditTabControl->TabIndex(), 0);
}

TEST_F(RecordsTest, ClearingImageOnlyOnTheBottomLineKeepsItsText)
{
    TMainForm* f = MainForm;
    ShowLine(1);
    Pick(f->SymbolCombobox, 2);
    const QString bottom = f->BottomDisplayEdit->Text();
    Click(f->ImageOnly);
    EXPECT_EQ(f->EditTabControl->TabIndex(), 0);
    EXPECT_EQ(f->BottomDisplayEdit->Text(), bottom);
    Click(f->ImageOnly);
    ShowLine(1);
    EXPECT_EQ(f->BottomDisplayEdit->Text(), bottom);
}
