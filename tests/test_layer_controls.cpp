// The control semantics every handler of the program relies on.
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TTabControl.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// OnChangeTracking fires inside SetText, after the text is in place, so the handler already reads
// the new text. A change puts the caret at 0 with nothing selected.
TEST(LayerEdit, SettingTextRaisesChangeTrackingInsideTheSetterOnlyOnChange)
{
    TEdit edit;
    int events = 0;
    QString seenInside;
    QObject::connect(&edit, &TEdit::OnChangeTracking, &edit, [&] {
        ++events;
        seenInside = edit.Text();
    });
    edit.SetText("abc");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seenInside, "abc");
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 0);

    // The same text does nothing at all, not even move the caret.
    edit.SetCaretPosition(2);
    edit.SetText("abc");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(edit.CaretPosition(), 2);
}

// One event per typed character, each after the character is inserted.
TEST(LayerEdit, TypingRaisesChangeTrackingWithTheCharacterAlreadyIn)
{
    TEdit edit;
    QStringList seen;
    QObject::connect(&edit, &TEdit::OnChangeTracking, &edit, [&] { seen << edit.Text(); });
    QTest::keyClicks(&edit, "ab");
    EXPECT_EQ(seen, (QStringList{"a", "ab"}));
}

TEST(LayerEdit, CaretAndSelection)
{
    TEdit edit;
    edit.SetText("hello");
    edit.SetCaretPosition(99);
    EXPECT_EQ(edit.CaretPosition(), 5); // clamped
    // SetSelStart followed by SetSelLength selects "ell" from position 1. Setting the length to 0
    // and then the start just moves the caret.
    edit.SetSelStart(1);
    edit.SetSelLength(3);
    EXPECT_EQ(edit.SelStart(), 1);
    EXPECT_EQ(edit.SelLength(), 3);
    EXPECT_EQ(edit.selectedText(), "ell");
    edit.SetSelLength(0);
    EXPECT_EQ(edit.SelLength(), 0);
    edit.SetSelStart(2);
    EXPECT_EQ(edit.CaretPosition(), 2);
    EXPECT_EQ(edit.SelLength(), 0);
}

// Copying takes only the selected text and leaves the clipboard untouched when nothing is
// selected.
TEST(LayerEdit, CopyToClipboardTakesTheSelectionOnly)
{
    TEdit edit;
    QGuiApplication::clipboard()->setText("before");
    edit.SetText("hello");
    edit.CopyToClipboard(); // nothing selected: nothing copied
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    edit.SelectAll();
    edit.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
}

// OnKeyDown hands the character by reference, and the edit inserts whatever the handler leaves in
// it. By OnKeyUp the text already holds the replaced character.
TEST(LayerEdit, KeyDownHandlerChangesTheCharacterTheEditTakes)
{
    TEdit edit;
    QObject::connect(&edit, &TEdit::OnKeyDown, &edit, [](int&, QChar& keyChar, Qt::KeyboardModifiers) {
        if (keyChar == QLatin1Char('x'))
            keyChar = QLatin1Char('X');
    });
    QStringList afterRelease;
    QObject::connect(&edit, &TEdit::OnKeyUp, &edit, [&](int, QChar, Qt::KeyboardModifiers) {
        afterRelease << edit.Text();
    });
    QTest::keyClicks(&edit, "xy");
    EXPECT_EQ(edit.Text(), "Xy");
    EXPECT_EQ(afterRelease, (QStringList{"X", "Xy"}));
}

// OnChange fires only when the index really changes: 1 raises it, 1 again does not, and -1 raises
// it again, two in all.
TEST(LayerComboBox, OnChangeOnlyWhenTheSelectionChanges)
{
    TComboBox list;
    for (const char* item : {"", "a", "b"})
        list.Add(item);
    EXPECT_EQ(list.ItemIndex(), -1); // adding items chooses nothing
    int changes = 0, closes = 0;
    QObject::connect(&list, &TComboBox::OnChange, &list, [&] { ++changes; });
    QObject::connect(&list, &TComboBox::OnClosePopup, &list, [&] { ++closes; });
    list.SetItemIndex(1);
    list.SetItemIndex(1);
    list.SetItemIndex(-1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(closes, 0); // code never raises the close
}

// The empty text finds the empty item at 0. Case is ignored only for ASCII letters, so the
// character 0xE4 finds no item while 0xC4 finds its exact match.
TEST(LayerComboBox, IndexOfMatchesPlainLettersWithoutRegardToCase)
{
    TComboBox list;
    for (const QString& item : {QString(), QString("A"), QString("bc"), QString(QChar(0xC4))})
        list.Add(item);
    struct Case {
        QString text;
        int index;
    } cases[] = {{"", 0}, {"a", 1}, {"A", 1}, {"BC", 2}, {QString(QChar(0xE4)), -1}, {QString(QChar(0xC4)), 3},
                 {"z", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(list.IndexOf(c.text), c.index);
    }
}

// OnClosePopup is queued rather than raised inside hidePopup. It arrives once per opened list,
// after the pick became current, so the handler sees index 2.
TEST(LayerComboBox, ClosePopupComesAfterThePickIsTheSelection)
{
    TComboBox list;
    for (const char* item : {"", "a", "b"})
        list.Add(item);
    int seenIndex = -2, closes = 0;
    QObject::connect(&list, &TComboBox::OnClosePopup, &list, [&] {
        ++closes;
        seenIndex = list.ItemIndex();
    });
    list.show();
    list.showPopup();
    list.hidePopup();
    list.setCurrentIndex(2); // Qt makes the pick current after hiding the list
    list.hidePopup();        // a second hide of the same close
    EXPECT_EQ(closes, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(seenIndex, 2);

    list.hidePopup(); // never opened: no close
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
}

// ClosedByPick is true for a close by Return, even on the item already chosen, and false for
// Escape, even after the highlight moved. The dismissal after Down leaves the index at 2.
TEST(LayerComboBox, ClosePopupTellsAPickFromADismissal)
{
    TComboBox list;
    for (const char* item : {"", "a", "b"})
        list.Add(item);
    list.SetItemIndex(1);
    QList<bool> closes;
    QObject::connect(&list, &TComboBox::OnClosePopup, &list, [&] { closes.append(list.ClosedByPick()); });
    list.show();
    const auto closeWith = [&](QList<Qt::Key> keys) {
        list.showPopup();
        for (Qt::Key key : keys)
            QTest::keyClick(list.view(), key);
        QCoreApplication::processEvents();
    };
    closeWith({Qt::Key_Return});              // the item already chosen, picked again
    closeWith({Qt::Key_Down, Qt::Key_Return}); // another item
    closeWith({Qt::Key_Escape});
    closeWith({Qt::Key_Down, Qt::Key_Escape}); // moved through the list, then dismissed
    EXPECT_EQ(closes, QList<bool>({true, true, false, false}));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_FALSE(list.ClosedByPick()); // only while the close is being reported
}

// A font set for one item is kept for that item only, and an item never given a font reports
// Styled as true. The font also becomes the item's FontRole data, with Size used as pixel size.
TEST(LayerComboBox, ItemFontsAreKeptPerItem)
{
    TComboBox list;
    list.Add("");
    list.Add("x");
    list.SetItemFont(1, {"Vexa", 14, false});
    EXPECT_EQ(list.ItemFont(1).Family, "Vexa");
    EXPECT_EQ(list.ItemFont(1).Size, 14);
    EXPECT_FALSE(list.ItemFont(1).Styled);
    EXPECT_TRUE(list.ItemFont(0).Styled);
    const QFont shown = list.itemData(1, Qt::FontRole).value<QFont>();
    EXPECT_EQ(shown.family(), "Vexa");
    EXPECT_EQ(shown.pixelSize(), 14);
}

// The check box raises OnChange for true and then false, but not for the repeated true. The tab
// control raises it with the new index already readable, and skips activating the tab already
// active.
TEST(LayerCheckBoxAndTabs, ChangeEventsOnlyOnChange)
{
    TCheckBox box;
    int boxChanges = 0;
    QObject::connect(&box, &TCheckBox::OnChange, &box, [&] { ++boxChanges; });
    box.SetIsChecked(true);
    box.SetIsChecked(true);
    box.SetIsChecked(false);
    EXPECT_EQ(boxChanges, 2);

    TTabControl tabs;
    auto* first = new TTabItem(&tabs, "One");
    auto* second = new TTabItem(&tabs, "Two");
    int tabChanges = 0, indexInside = -1;
    QObject::connect(&tabs, &TTabControl::OnChange, &tabs, [&] {
        ++tabChanges;
        indexInside = tabs.TabIndex();
    });
    tabs.SetTabIndex(1);
    EXPECT_EQ(indexInside, 1);
    tabs.SetActiveTab(second);
    EXPECT_EQ(tabChanges, 1);
    tabs.SetActiveTab(first);
    EXPECT_EQ(tabChanges, 2);
    second->SetText("");
    EXPECT_EQ(second->Text(), "");
    second->SetTabVisible(false);
    EXPECT_FALSE(second->IsTabVisible());
}

// With word wrap on, the text is shown by a child QLabel, and a click on that label still toggles
// the box.
TEST(LayerCheckBox, WrappedTextTogglesTheBox)
{
    TCheckBox box;
    box.setText("Image Only and Composite");
    box.resize(117, 49);
    box.SetWordWrap(true);
    EXPECT_EQ(box.Text(), "Image Only and Composite");
    auto* label = box.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
    QTest::mouseClick(&box, Qt::LeftButton, {}, label->geometry().center());
    EXPECT_TRUE(box.IsChecked());
}
