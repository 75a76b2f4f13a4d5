// A closed list shows what its display line holds: lists that recompose only
// when their drop-down closes change their choice only through it, so no
// wheel turn or key on the closed list leaves it showing a choice that the
// line and the clipboard do not hold.
#include "MainWindowFixture.h"
#include "TestHelpers.h"
#include "UserInput.h"

#include "ui/MainUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <ostream>

namespace {
struct ClosedList {
    const char* name;
    int page; // of the symbol tab control
    TComboBox* TMainForm::*list;
    QString lines[2]; // the "Top" line with item 1, then item 2 chosen
};

void PrintTo(const ClosedList& list, std::ostream* os)
{
    *os << list.name;
}

const ClosedList kClosedLists[] = {
    {"Symbol", 0, &TMainForm::SymbolCombobox, {U({0xEB, 0xFB, 0xED}), U({0xEB, 0xFC, 0xED})}},
    {"Datum1", 0, &TMainForm::Datum1Combobox, {U({0xEB, 0xC0, 0xED}), U({0xEB, 0xC1, 0xED})}},
    {"TolerancePreset", 0, &TMainForm::ToleranceCombobox,
     {U({0xEB, 0xF9, 0xEE, 0xEE, 0xEF, 0xED}), U({0xEB, 0xF9, 0xEE, 0xEE, 0xF0, 0xED})}},
    {"WeldType", 3, &TMainForm::WeldTypeCombo, {U({0x0103}), U({0x0111})}},
};

// A key that types Character, as a keyboard layout that has it sends it.
void TypeCharacterAtFocus(QChar character)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard focus";
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, character.toUpper().unicode(), Qt::NoModifier, QString(character));
        QApplication::sendEvent(focus, &key);
    }
    QCoreApplication::processEvents();
}

bool IsOpen(TComboBox* list)
{
    return list->view()->window()->isVisible();
}
}

class ClosedListTest : public MainWindowTest, public testing::WithParamInterface<ClosedList> {
protected:
    TComboBox* List() const { return MainForm->*GetParam().list; }

    // Item 1 picked from the drop-down.
    void ChooseItemOne()
    {
        ClickTab(MainForm->SymbolTabControl, GetParam().page);
        Pick(List(), 1);
        ASSERT_EQ(MainForm->TopDisplayEdit->Text(), GetParam().lines[0]);
    }

    // The list, the "Top" line and the clipboard agree on Item.
    void ExpectShown(int item)
    {
        EXPECT_EQ(List()->ItemIndex(), item);
        EXPECT_EQ(MainForm->TopDisplayEdit->Text(), GetParam().lines[item - 1]);
        EXPECT_EQ(ClipboardText(), GetParam().lines[item - 1]);
    }

    // Item 1 is still the choice, also for the next close, which recomposes.
    void ExpectItemOneKept()
    {
        EXPECT_FALSE(IsOpen(List()));
        ExpectShown(1);
        Dismiss(List(), Dismissal::Escape);
        ExpectShown(1);
    }
};

TEST_P(ClosedListTest, WheelOverTheClosedListChangesNothing)
{
    for (int notches : {1, -1}) {
        SCOPED_TRACE(notches);
        ChooseItemOne();
        MainForm->TopDisplayEdit->setFocus(Qt::MouseFocusReason);
        Wheel(List(), notches);
        EXPECT_TRUE(MainForm->TopDisplayEdit->hasFocus()) << "the wheel took the focus";
        ExpectItemOneKept();
    }
}

TEST_P(ClosedListTest, KeysOnTheClosedListKeepItsChoice)
{
    const QChar otherItem = List()->ItemText(2).at(0).toLower(); // what a keyboard search would find
    struct Input {
        const char* name;
        std::function<void()> press;
    } inputs[] = {
        {"PageDown", [] { KeyAtFocus(Qt::Key_PageDown); }},
        {"PageUp", [] { KeyAtFocus(Qt::Key_PageUp); }},
        {"Home", [] { KeyAtFocus(Qt::Key_Home); }},
        {"End", [] { KeyAtFocus(Qt::Key_End); }},
        {"Ctrl+Down", [] { KeyAtFocus(Qt::Key_Down, Qt::ControlModifier); }},
        {"another item's first character", [&] { TypeCharacterAtFocus(otherItem); }},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        ChooseItemOne();
        List()->setFocus(Qt::TabFocusReason);
        input.press();
        ExpectItemOneKept();
    }
}

TEST_P(ClosedListTest, KeysOpenTheDropDownAtTheChoiceAndItsPickRecomposes)
{
    TComboBox* list = List();
    // The keypad's arrows are those with NumLock off.
    const Keystroke openers[] = {{Qt::Key_Down},
                                 {Qt::Key_Up},
                                 {Qt::Key_Space},
                                 {Qt::Key_F4},
                                 {Qt::Key_Down, Qt::AltModifier},
                                 {Qt::Key_Up, Qt::AltModifier},
                                 {Qt::Key_Down, Qt::KeypadModifier},
                                 {Qt::Key_Up, Qt::KeypadModifier}};
    for (const Keystroke& opener : openers) {
        SCOPED_TRACE(QKeySequence(opener.key | opener.modifiers).toString().toStdString());
        ChooseItemOne();
        list->setFocus(Qt::TabFocusReason);
        KeyAtFocus(opener.key, opener.modifiers);
        ASSERT_TRUE(IsOpen(list)) << "the drop-down did not open";
        EXPECT_EQ(QApplication::focusWidget(), list->view());
        EXPECT_EQ(list->view()->currentIndex().row(), 1) << "the drop-down does not mark the choice";
        ExpectShown(1);

        KeyAtFocus(Qt::Key_Down);
        KeyAtFocus(Qt::Key_Return);
        EXPECT_FALSE(IsOpen(list));
        ExpectShown(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ClosedListTest, testing::ValuesIn(kClosedLists),
                         [](const testing::TestParamInfo<ClosedList>& info) { return std::string(info.param.name); });
