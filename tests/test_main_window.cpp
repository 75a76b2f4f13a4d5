// The main window as a user meets it: start-up, lists, palettes and the
// text on the clipboard.
#include "MainWindowFixture.h"
#include "SteppedAnimationClock.h"
#include "TestHelpers.h"

#include "platform/Animation.h"
#include "platform/Forms.h"
#include "support/AppInfo.h"
#include "symbols/Settings.h"
#include "symbols/WindowOps.h"
#include "ui/MainUnit.h"

#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>

namespace {
TSpeedButton* PaletteButton(int number)
{
    return MainForm->findChild<TSpeedButton*>(QStringLiteral("SpeedButton%1").arg(number));
}
}

// The diameter sign names the check box beside it: in a picture of the
// window its ink is as tall as the box's drawn indicator and level with it.
TEST_F(MainWindowTest, DiameterSignIsAsTallAsItsCheckBox)
{
    const QImage shot = MainForm->grab().toImage();
    // The first and last rows of Area that hold a pixel darker than the
    // window's white background.
    auto inkRows = [&shot](const QRect& area) {
        int first = -1, last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 230) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        return std::pair{first, last};
    };
    QStyleOptionButton option;
    option.initFrom(MainForm->DiaCheckbox);
    const QRect indicator = MainForm->DiaCheckbox->style()
                                ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, MainForm->DiaCheckbox)
                                .translated(MainForm->DiaCheckbox->mapTo(MainForm, QPoint()));
    const auto [boxTop, boxBottom] = inkRows(indicator);
    // The label may reach down over its group box's frame, which draws
    // through it; only the ink inside the frame is the sign's.
    const QWidget* group = MainForm->DiaLabel->parentWidget();
    const QRect insideFrame = QRect(group->mapTo(MainForm, QPoint()), group->size()).adjusted(2, 2, -2, -2);
    const auto [signTop, signBottom] =
        inkRows(QRect(MainForm->DiaLabel->mapTo(MainForm, QPoint()), MainForm->DiaLabel->size()) & insideFrame);
    ASSERT_GE(boxTop, 0);
    ASSERT_GE(signTop, 0);
    EXPECT_NEAR(signBottom - signTop, boxBottom - boxTop, 1);
    EXPECT_NEAR(signTop, boxTop, 1);
}

TEST_F(MainWindowTest, StartsAsTheFormDescribesIt)
{
    EXPECT_EQ(MainForm->windowTitle(), "Vexa Wizard by Brenholt Software");
    EXPECT_EQ(MainForm->centralWidget()->size(), QSize(400, 281));
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize()); // fixed size
    EXPECT_EQ(FormStyle(MainForm), TFormStyle::StayOnTop);
    EXPECT_EQ(MainForm->SymbolTabControl->TabIndex(), 0);
    EXPECT_EQ(MainForm->EditTabControl->TabIndex(), 0);
    EXPECT_EQ(MainForm->DiaLabel->y(), 18);
    EXPECT_EQ(MainForm->DiaCheckbox->y(), 21);
    EXPECT_EQ(MainForm->Label3->Text(), "Data folder= " + HomePath() + "/Documents/VexaWizard/");
    EXPECT_EQ(MainForm->TopDisplayEdit->font().family(), "Vexa");
    EXPECT_EQ(MainForm->BottomDisplayEdit->font().family(), "Vexa");
    EXPECT_EQ(MainForm->ToleranceText->font().family(), "Vexa");
    EXPECT_EQ(MainForm->DiaLabel->font().family(), "Vexa");
    EXPECT_EQ(MainForm->FontFileNameLabel->font().pixelSize(), 10);
    EXPECT_GE(MainForm->Panel1->x(), 400); // beyond the client area's right edge

    QStringList menu;
    for (QAction* action : MainForm->MenuItem6->actions())
        menu << action->text();
    EXPECT_EQ(menu, (QStringList{"About", "Help", "Install Font", "Quit"}));
    EXPECT_EQ(MainForm->menuBar()->actions().first()->text(), "Vexa Wizard");
}

TEST_F(MainWindowTest, ListsHoldTheirItemsWithTheEmptyItemFirst)
{
    const QString conditions = U({0xDD, 0xDE, 0xDF, 0x2026, 0x0178, 0x017E, 0x03C7});
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QLatin1Char(c);
    struct Case {
        TComboBox* list;
        int count;
        QString singleChars; // items after the empty one, one character each; empty: not checked
    } cases[] = {
        {MainForm->SymbolCombobox, 15,
         U({0xFB, 0xFC, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xB2, 0xB3, 0xFF, 0xBA})},
        {MainForm->ToleranceCombobox, 8, {}},
        {MainForm->ConditionCombobox, 8, conditions},
        {MainForm->Datum1Combobox, 27, letters},
        {MainForm->Datum2Combobox, 27, letters},
        {MainForm->Datum3Combobox, 27, letters},
        {MainForm->DatumCond1ComboBox, 8, conditions},
        {MainForm->DatumCond2ComboBox, 8, conditions},
        {MainForm->DatumCond3ComboBox, 8, conditions},
        {MainForm->Composite, 15,
         U({0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2550,
                0x2551, 0x2552})},
        {MainForm->WeldFrontCombo, 11,
         U({0x0101, 0x0105, 0x0107, 0x0109, 0x010C, 0x010D, 0x0110, 0x010B, 0x013D, 0x013F})},
        {MainForm->WeldTypeCombo, 48, {}},
        {MainForm->WeldEndCombo, 10, U({0x0102, 0x0106, 0x0108, 0x010A, 0x010E, 0x010F, 0x013C, 0x013E, 0x0104})},
        {MainForm->FontSizeCombo, 13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        EXPECT_EQ(c.list->Count(), c.count);
        EXPECT_EQ(c.list->IndexOf(""), 0);
        EXPECT_LE(c.list->ItemIndex(), 0); // nothing with text is chosen
        for (int i = 0; i < c.singleChars.size(); ++i)
            EXPECT_EQ(c.list->ItemText(i + 1), QString(c.singleChars[i]));
    }
    EXPECT_EQ(MainForm->ToleranceCombobox->ItemText(1), U({0xF9, 0xEE, 0xEE, 0xEF}));
    EXPECT_EQ(MainForm->ToleranceCombobox->ItemText(7), U({0xF9, 0xEE, 0xF0, 0xEE}));
    EXPECT_EQ(MainForm->FontSizeCombo->ItemText(12), "36");

    // The three weld lists use every code point from U+0101 to U+0142 once.
    QList<char16_t> weld;
    for (TComboBox* list : {MainForm->WeldFrontCombo, MainForm->WeldTypeCombo, MainForm->WeldEndCombo})
        for (int i = 1; i < list->Count(); ++i)
            weld << list->ItemText(i)[0].unicode();
    std::sort(weld.begin(), weld.end());
    ASSERT_EQ(weld.size(), 66);
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(weld[i], char16_t(0x0101 + i));
}

TEST_F(MainWindowTest, ListItemsGetTheirFonts)
{
    for (TComboBox* list : {MainForm->SymbolCombobox, MainForm->ToleranceCombobox, MainForm->WeldTypeCombo,
                            MainForm->DatumCond2ComboBox}) {
        SCOPED_TRACE(list->objectName().toStdString());
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_EQ(list->ItemFont(i).Family, "Vexa");
            EXPECT_EQ(list->ItemFont(i).Size, 14);
            EXPECT_FALSE(list->ItemFont(i).Styled);
        }
    }
    for (int i = 0; i < MainForm->Datum1Combobox->Count(); ++i) {
        EXPECT_EQ(MainForm->Datum1Combobox->ItemFont(i).Size, 14);
        EXPECT_EQ(MainForm->Datum1Combobox->ItemFont(i).Family, "");
    }
    // The empty items of the condition and composite lists keep the style's font.
    EXPECT_TRUE(MainForm->ConditionCombobox->ItemFont(0).Styled);
    EXPECT_EQ(MainForm->ConditionCombobox->ItemFont(0).Size, 14);
    EXPECT_TRUE(MainForm->Composite->ItemFont(0).Styled);
    EXPECT_FALSE(MainForm->Composite->ItemFont(3).Styled);
    EXPECT_EQ(MainForm->Composite->ItemFont(3).Family, "Vexa");
}

TEST_F(MainWindowTest, PaletteHas130DistinctSingleCharacterButtons)
{
    QSet<QString> characters;
    for (int n = 1; n <= 130; ++n) {
        TSpeedButton* button = PaletteButton(n);
        ASSERT_NE(button, nullptr) << n;
        EXPECT_EQ(button->Text().size(), 1) << n;
        EXPECT_EQ(button->height(), 22);
        EXPECT_EQ(button->font().family(), "Vexa");
        characters.insert(button->Text());
    }
    EXPECT_EQ(characters.size(), 130);
    EXPECT_EQ(PaletteButton(60)->font().pixelSize(), 10);
    EXPECT_EQ(PaletteButton(130)->Text(), QString(QChar(0x018B)));
    EXPECT_EQ(PaletteButton(130)->parentWidget(), MainForm->TabItem2);
    EXPECT_EQ(PaletteButton(128)->parentWidget(), MainForm->TabItem3);
}

TEST_F(MainWindowTest, PaletteTypesAtTheCaret)
{
    TEdit* top = MainForm->TopDisplayEdit;
    const QString a = PaletteButton(1)->Text(), b = PaletteButton(2)->Text();
    struct Case {
        const char* name;
        QString text;
        int caret, selStart, selLength;
        QString expected;
        int expectedCaret;
    } cases[] = {
        {"empty line", "", 0, 0, 0, a, 1},
        {"caret at end", "xy", 2, 2, 0, "xy" + a, 3},
        {"caret at start", "xy", 0, 0, 0, a + "xy", 1},
        {"selection is not replaced", "wxyz", 3, 1, 2, "wxy" + a + "z", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->SetText(c.text);
        top->SetCaretPosition(c.caret);
        if (c.selLength) {
            top->setSelection(c.selStart, c.selLength); // cursor ends at 3
        }
        Click(PaletteButton(1));
        EXPECT_EQ(top->Text(), c.expected);
        EXPECT_EQ(top->CaretPosition(), c.expectedCaret);
        EXPECT_EQ(top->SelLength(), 0);
        EXPECT_EQ(ClipboardText(), c.expected);
    }
    // Two clicks in a row keep the click order.
    top->SetText("");
    Click(PaletteButton(1));
    Click(PaletteButton(2));
    EXPECT_EQ(top->Text(), a + b);
}

TEST_F(MainWindowTest, PaletteTypesIntoTheBottomLineWhenItIsActive)
{
    MainForm->TopDisplayEdit->SetText("T");
    MainForm->EditTabControl->SetTabIndex(1);
    Click(PaletteButton(5));
    EXPECT_EQ(MainForm->BottomDisplayEdit->Text(), PaletteButton(5)->Text());
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), "T");
}

TEST_F(MainWindowTest, RefreshPutsTheCleanedTopLineOnTheClipboard)
{
    TEdit* top = MainForm->TopDisplayEdit;
    const QString nul(QChar(0));

    top->SetText("a" + nul + "b" + nul);
    Click(MainForm->ClipboardButton);
    EXPECT_EQ(top->Text(), "ab");
    EXPECT_EQ(ClipboardText(), "ab");

    // A line of U+0000 only empties the line and leaves the clipboard alone.
    top->SetText(nul + nul);
    Click(MainForm->ClipboardButton);
    EXPECT_EQ(top->Text(), "");
    EXPECT_EQ(ClipboardText(), "ab");

    // Key releases in either line copy the Top line.
    top->SetText("top");
    MainForm->BottomDisplayEdit->SetText("bottom");
    QTest::keyRelease(MainForm->BottomDisplayEdit, Qt::Key_Right);
    EXPECT_EQ(ClipboardText(), "top");
    top->SetText("again");
    QTest::keyRelease(top, Qt::Key_Left);
    EXPECT_EQ(ClipboardText(), "again");
}

TEST_F(MainWindowTest, CopyKeepsTheUsersSelection)
{
    TEdit* top = MainForm->TopDisplayEdit;
    top->SetText("abcdef");
    top->setSelection(1, 3);
    // Checked right after the copy: the offscreen clipboard shares one store
    // for both X11 clipboards, and a line edit drops its selection when the
    // primary selection changes owner, which a real X11 desktop does not do here.
    MainForm->ClipboardButtonClick();
    EXPECT_EQ(ClipboardText(), "abcdef");
    EXPECT_EQ(top->SelStart(), 1);
    EXPECT_EQ(top->SelLength(), 3);

    top->SetCaretPosition(4);
    MainForm->ClipboardButtonClick();
    EXPECT_EQ(top->CaretPosition(), 4);
    EXPECT_EQ(top->SelLength(), 0);
}

TEST_F(MainWindowTest, SelectionsMadeWithTheKeyboardSurviveTheCopyOnEveryKeyRelease)
{
    TEdit* top = MainForm->TopDisplayEdit;
    const Keystroke left{Qt::Key_Left, Qt::ShiftModifier}, right{Qt::Key_Right, Qt::ShiftModifier};
    struct Case {
        const char* name;
        std::vector<Keystroke> keys; // after typing "ABCD", Shift held across each run of shifted keys
        QString selected;
        int caret;
        QString afterTypingX;
    } cases[] = {
        {"Shift+Left twice", {left, left}, "CD", 2, "ABx"},
        {"Shift+Left three times", {left, left, left}, "BCD", 1, "Ax"},
        {"Shift+Home, then Shift+Right", {{Qt::Key_Home, Qt::ShiftModifier}, right}, "BCD", 1, "Ax"},
        {"Home, then Shift+Right twice", {{Qt::Key_Home, {}}, right, right}, "AB", 2, "xCD"},
    };
    // Every key release copies, Shift's too. With Shift still down the next
    // arrow goes on from the selection's moving end, so Shift comes up once
    // per case, not once per key.
    int shiftReleases = 0;
    const auto counter =
        QObject::connect(top, &TEdit::OnKeyUp, top, [&](int key) { shiftReleases += key == Qt::Key_Shift; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->SetText(QString());
        Type(top, "ABCD");
        shiftReleases = 0;
        PressKeys(top, c.keys);
        EXPECT_EQ(shiftReleases, 1);
        EXPECT_EQ(top->selectedText(), c.selected);
        EXPECT_EQ(top->CaretPosition(), c.caret);
        Type(top, "x");
        EXPECT_EQ(top->Text(), c.afterTypingX);
        EXPECT_EQ(ClipboardText(), c.afterTypingX);
    }
    QObject::disconnect(counter);
}

TEST_F(MainWindowTest, BottomLineIsNeverCopiedAsText)
{
    SetClipboardText("kept");
    MainForm->BottomDisplayEdit->SetText(QString("b") + QChar(0));
    Click(MainForm->ClipboardButton);
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_EQ(MainForm->BottomDisplayEdit->Text().size(), 2); // not cleaned outside image-only mode
}

TEST_F(MainWindowTest, ClickCollapsesOnlyAWholeTextSelection)
{
    TEdit* top = MainForm->TopDisplayEdit;
    top->SetText("abcd");
    top->SelectAll();
    MainForm->TopDisplayEditClick();
    EXPECT_EQ(top->SelLength(), 0);

    top->setSelection(1, 2);
    MainForm->TopDisplayEditClick();
    EXPECT_EQ(top->SelLength(), 2);

    MainForm->BottomDisplayEdit->SetText("xy");
    MainForm->BottomDisplayEdit->SelectAll();
    MainForm->BottomDisplayEditClick();
    EXPECT_EQ(MainForm->BottomDisplayEdit->SelLength(), 0);
}

TEST_F(MainWindowTest, HelpOpensTheAddressWithoutAShell)
{
    MainForm->MenuItem9->trigger();
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0], (QStringList{"xdg-open", "https://www.example.com/vexa/help/index.htm"}));
}

TEST_F(MainWindowTest, EveryWayOfClosingWritesTheSettingsOnce)
{
    struct Way {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"Close", [] { Click(MainForm->CloseButton); }},
        {"Quit", [] { MainForm->MenuItem12->trigger(); }},
        {"close box", [] {
             // What the window system sends when the user clicks the close box.
             QCloseEvent event;
             QCoreApplication::sendEvent(MainForm->windowHandle(), &event);
         }},
    };
    // A folder where the settings file belongs: every write fails and is
    // reported, one message per write.
    ASSERT_TRUE(QDir().mkpath(SettingsFileName()));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        MainForm->show();
        messages.clear();
        way.close();
        EXPECT_FALSE(MainForm->isVisible());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("VexaWizard.ini")) << messages[0].toStdString();
    }
}

TEST_F(MainWindowTest, PanelButtonSlidesThePanelBackUp)
{
    SteppedAnimationClock clock;
    MainForm->Button1Click();
    EXPECT_TRUE(MainForm->FloatAnimation1->Inverse());
    EXPECT_EQ(MainForm->Panel1->y(), 0); // from the stop value back to the start
    clock.Step(500);
    EXPECT_EQ(MainForm->Panel1->y(), -50);
    clock.Step(500);
    EXPECT_FALSE(MainForm->FloatAnimation1->Running());
    EXPECT_EQ(MainForm->Panel1->y(), -100);
}
