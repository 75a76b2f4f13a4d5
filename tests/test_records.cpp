// Each display line keeps its own "Tolerance" choices and text; "Clear"
// resets the active one; the picture goes to the clipboard in image-only mode.
#include "MainWindowFixture.h"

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
};

TEST_F(RecordsTest, LinesKeepTheirOwnChoices)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    Pick(f->Datum1Combobox, 1);
    const QString topFrame = f->TopDisplayEdit->Text();

    ShowLine(1);
    Pick(f->SymbolCombobox, 3);
    Type(f->ToleranceText, "2");
    const QString bottomFrame = f->BottomDisplayEdit->Text();
    ASSERT_NE(bottomFrame, topFrame);

    ShowLine(0);
    EXPECT_EQ(f->SymbolCombobox->ItemIndex(), 1);
    EXPECT_EQ(f->Datum1Combobox->currentText(), "A");
    EXPECT_EQ(f->ToleranceText->Text(), "");
    EXPECT_EQ(f->TopDisplayEdit->Text(), topFrame);

    ShowLine(1);
    EXPECT_EQ(f->SymbolCombobox->ItemIndex(), 3);
    EXPECT_EQ(f->Datum1Combobox->ItemIndex(), 0);
    EXPECT_EQ(f->ToleranceText->Text(), QString(QChar(0xF0)));
    EXPECT_EQ(f->BottomDisplayEdit->Text(), bottomFrame);
}

TEST_F(RecordsTest, ALineLeftEmptyIsNotStored)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, 1);
    const QString frame = f->TopDisplayEdit->Text();
    ShowLine(1);
    ShowLine(0);
    f->TopDisplayEdit->SetText(""); // emptied with the keyboard
    ShowLine(1);
    ShowLine(0);
    EXPECT_EQ(f->TopDisplayEdit->Text(), frame);
    EXPECT_EQ(f->SymbolCombobox->ItemIndex(), 1);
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
    EXPECT_TRUE(f->Image1->isHidden());
    // The focus request goes to the hidden "Top" line, which cannot take it:
    // the keys stay in the line the user sees.
    EXPECT_FALSE(f->TopDisplayEdit->hasFocus());
    EXPECT_TRUE(f->BottomDisplayEdit->hasFocus());
}

TEST_F(RecordsTest, ClearWithTheBoxTickedRecomposesFromListsNotYetReset)
{
    TMainForm* f = MainForm;
    Click(f->ImageOnly); // text on the clipboard, to see what went out
    Pick(f->Datum1Combobox, 1);
    ClickAt(f->DiaCheckbox, QPoint(7, f->DiaCheckbox->height() / 2));
    Click(f->ClearButton);
    EXPECT_EQ(f->TopDisplayEdit->Text(), "");
    // The frame of the datum letter alone went out while the box was cleared.
    const QString datumOnly = QString(QChar(0xEB)) + QChar(0xC0) + QChar(0xED);
    EXPECT_EQ(ClipboardText(), datumOnly);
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
