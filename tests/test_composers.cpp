// Feature control frames and weld symbols, composed through the real window.
#include "ClipboardWrites.h"
#include "MainWindowFixture.h"
#include "TestHelpers.h"

#include "symbols/FrameComposer.h"
#include "symbols/VexaTypes.h"
#include "symbols/WeldComposer.h"
#include "ui/MainUnit.h"

#include <QTest>

namespace {
// The typed tolerance 0.05 after conversion.
const QString Tol = U({0xEE, 0xF9, 0xEE, 0xF3});
}

// Only digits and the point are converted. '/' and 'A' come out unchanged, so "1/2" keeps its 0x2F
// between the two converted digits.
TEST(ToleranceDigitMap, ConvertsDigitsAndPointOnly)
{
    EXPECT_EQ(ToleranceDigitMap("0.05"), Tol);
    EXPECT_EQ(ToleranceDigitMap("1/2"), U({0xEF, 0x2F, 0xF0}));
    EXPECT_EQ(ToleranceDigitMap("A.5"), U({0x41, 0xF9, 0xF3}));
    EXPECT_EQ(ToleranceDigitMap(Tol), Tol); // its own output stays
    EXPECT_EQ(ToleranceDigitMap("9"), U({0xF7}));
}

TEST(WeldText, MapsByArithmeticAndDropsTheRest)
{
    // 'A' and 'Z' are 25 apart, and so are their results 0x0391 and 0x03AA, so letters shift by
    // one fixed amount. The flag picks one of two such amounts, while a space gives 0x0390 either
    // way.
    EXPECT_EQ(MapWeldText("AZR", true), U({0x0391, 0x03AA, 0x03A2}));
    EXPECT_EQ(MapWeldText("AZ", false), U({0x0200, 0x0219}));
    EXPECT_EQ(MapWeldText("(9 ", true), U({0x03AF, 0x03C0, 0x0390}));
    EXPECT_EQ(MapWeldText("(9 ", false), U({0x021E, 0x022F, 0x0390}));
    // Punctuation outside the mapped range, lower case and a non-ASCII letter are all dropped, so
    // the result is empty.
    EXPECT_EQ(MapWeldText(QString(":;_a") + QChar(0xC4), true), "");
}

class FrameTest : public MainWindowTest {};

// Each ToleranceChoice is read here as symbol item, diameter, tolerance text, condition item, the
// three datum items and the three datum condition items; fields left out are zero or empty.
TEST_F(FrameTest, TellingCases)
{
    // Symbol U+00FB is item 1, condition U+00DD item 1, U+00DE item 2; letters A, B, C items 1, 2, 3.
    struct Case {
        const char* name;
        ToleranceChoice choice;
        QString frame;
    } cases[] = {
        {"nothing", {}, ""},
        {"symbol", {1}, U({0xEB, 0xFB, 0xED})},
        {"tolerance", {0, false, "0.05"}, U({0xEB}) + Tol + U({0xED})},
        {"diameter", {0, true}, U({0xEB, 0xE0, 0xED})},
        {"condition", {0, false, "", 1}, U({0xEB, 0xDD, 0xED})},
        {"symbol, tolerance", {1, false, "0.05"}, U({0xEB, 0xFB, 0xEC}) + Tol + U({0xED})},
        {"symbol, diameter", {1, true}, U({0xEB, 0xFB, 0xEC, 0xE0, 0xED})},
        {"symbol, diameter, tolerance, condition", {1, true, "0.05", 1},
         U({0xEB, 0xFB, 0xEC, 0xE0}) + Tol + U({0xDD, 0xED})},
        {"symbol, tolerance, datum A", {1, false, "0.05", 0, {1, 0, 0}},
         U({0xEB, 0xFB, 0xEC}) + Tol + U({0xEC, 0xC0, 0xED})},
        {"three datums, first with condition", {1, false, "0.05", 0, {1, 2, 3}, {2, 0, 0}},
         U({0xEB, 0xFB, 0xEC}) + Tol + U({0xEC, 0xC0, 0xDE, 0xEC, 0xC1, 0xEC, 0xC2, 0xED})},
        {"symbol, datum A", {1, false, "", 0, {1, 0, 0}}, U({0xEB, 0xFB, 0xEC, 0xC0, 0xED})},
        {"diameter, datum A", {0, true, "", 0, {1, 0, 0}}, U({0xEB, 0xE0, 0xEC, 0xC0, 0xED})},
        {"datum A", {0, false, "", 0, {1, 0, 0}}, U({0xEB, 0xC0, 0xED})},
        {"datum condition without datum", {1, false, "0.05", 0, {0, 0, 0}, {2, 0, 0}},
         U({0xEB, 0xFB, 0xEC}) + Tol + U({0xED})},
        {"datum 2 without datum 1", {1, false, "0.05", 0, {0, 2, 0}}, U({0xEB, 0xFB, 0xEC}) + Tol + U({0xC1, 0xED})},
        {"datums 1 and 3", {1, false, "0.05", 0, {1, 0, 3}},
         U({0xEB, 0xFB, 0xEC}) + Tol + U({0xEC, 0xC0, 0xC2, 0xED})},
        {"datums 2 and 3 only", {0, false, "", 0, {0, 2, 3}}, U({0xEB, 0xC1, 0xEC, 0xC2, 0xED})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear resets every control, and the clipboard is primed with "before" so that a choice
        // giving no frame can be seen not to write it.
        Click(MainForm->ClearButton);
        SetClipboardText("before");
        Choose(c.choice);
        EXPECT_EQ(MainForm->TopDisplayEdit->Text(), c.frame);
        // An empty frame leaves the clipboard as it was; any other frame is copied to it.
        EXPECT_EQ(ClipboardText(), c.frame.isEmpty() ? QString("before") : c.frame);
    }
}

TEST_F(FrameTest, CompositionReplacesTheLineAndLeavesTheCaretAtTheEnd)
{
    TEdit* top = MainForm->TopDisplayEdit;
    top->SetText("palette");
    Pick(MainForm->SymbolCombobox, 1);
    EXPECT_EQ(top->Text(), U({0xEB, 0xFB, 0xED}));
    // The frame here is three characters long, so caret 3 is its end.
    EXPECT_EQ(top->CaretPosition(), 3);
    EXPECT_EQ(top->SelLength(), 0);
    EXPECT_TRUE(top->hasFocus());

    // The composite choice is never part of the frame.
    Pick(MainForm->Composite, 4);
    EXPECT_EQ(top->Text(), U({0xEB, 0xFB, 0xED}));

    // Picking the empty item takes the symbol out again.
    Pick(MainForm->SymbolCombobox, 0);
    EXPECT_EQ(top->Text(), "");
}

TEST_F(FrameTest, ToleranceIsConvertedAsTypedWithTheCaretKept)
{
    TEdit* tol = MainForm->ToleranceText;
    Type(tol, "1/2");
    EXPECT_EQ(tol->Text(), U({0xEF, 0x2F, 0xF0}));
    EXPECT_TRUE(tol->hasFocus());
    EXPECT_EQ(tol->CaretPosition(), 3);
    EXPECT_EQ(tol->SelLength(), 0);
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0xEB, 0xEF, 0x2F, 0xF0, 0xED}));

    // Typing in the middle keeps the caret after the typed character.
    tol->SetCaretPosition(1);
    // The 5 is inserted after the first converted digit and converted itself, and the caret moves
    // from 1 to 2, just past it.
    QTest::keyClicks(tol, "5");
    EXPECT_EQ(tol->Text(), U({0xEF, 0xF3, 0x2F, 0xF0}));
    EXPECT_EQ(tol->CaretPosition(), 2);

    struct Case {
        QString text, expected;
    } blanks[] = {{" ", ""}, {"  ", "  "}, {Tol, Tol}};
    for (const Case& c : blanks) {
        tol->SetText(c.text);
        EXPECT_EQ(tol->Text(), c.expected);
    }
}

TEST_F(FrameTest, PresetsReplaceTheToleranceText)
{
    const QString preset = MainForm->ToleranceCombobox->ItemText(1);
    Pick(MainForm->SymbolCombobox, 1);

    // Each recomposition puts the frame on the clipboard once: a change of the
    // tolerance text that the digit map has to convert composes twice (once
    // more from inside its own write), a preset that changes the text composes
    // through the edit and once more directly.
    enum Action { PickPreset, TypeText, Escape, ClickOutside };
    struct Step {
        const char* name;
        Action action;
        int preset; // the item picked from the preset list
        const char* typed;
        QString tolerance;
        // writes is the number of clipboard writes expected for the step alone, since Take returns
        // the count gathered since the last call.
        int writes;
    } steps[] = {
        {"the empty preset on an empty edit changes nothing", PickPreset, 0, "", "", 0},
        {"a preset", PickPreset, 1, "", preset, 2},
        {"the same preset again", PickPreset, 1, "", preset, 1},
        // The preset's write leaves the caret at the start.
        {"a digit typed", TypeText, 0, "7", U({0xF5}) + preset, 2},
        {"a character the map leaves alone", TypeText, 0, "/", U({0xF5, 0x2F}) + preset, 1},
        {"the list closed with Escape keeps what was typed", Escape, 0, "", U({0xF5, 0x2F}) + preset, 0},
        {"the list closed by a click outside keeps it too", ClickOutside, 0, "", U({0xF5, 0x2F}) + preset, 0},
        {"the chosen preset, picked again, replaces what was typed", PickPreset, 1, "", preset, 2},
        {"the empty preset empties the edit", PickPreset, 0, "", "", 1},
        {"the empty preset again", PickPreset, 0, "", "", 0},
        {"a digit typed into the empty edit", TypeText, 0, "7", U({0xF5}), 2},
        {"the list closed with the empty preset still chosen keeps it", Escape, 0, "", U({0xF5}), 0},
    };
    ClipboardWrites writes;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        switch (s.action) {
        case PickPreset: Pick(MainForm->ToleranceCombobox, s.preset); break;
        case TypeText: Type(MainForm->ToleranceText, s.typed); break;
        case Escape: Dismiss(MainForm->ToleranceCombobox, Dismissal::Escape); break;
        case ClickOutside: Dismiss(MainForm->ToleranceCombobox, Dismissal::ClickOutside); break;
        }
        EXPECT_EQ(MainForm->ToleranceText->Text(), s.tolerance);
        // The tolerance compartment, with U+00EC before it, is in the frame only when the
        // tolerance text is not empty.
        const QString compartment = s.tolerance.isEmpty() ? QString() : U({0xEC}) + s.tolerance;
        EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0xEB, 0xFB}) + compartment + U({0xED}));
        EXPECT_EQ(writes.Take(), s.writes);
        // After a step that recomposed, the keyboard focus is back in the tolerance edit.
        if (s.writes > 0)
            EXPECT_TRUE(MainForm->ToleranceText->hasFocus());
    }
}

TEST_F(FrameTest, DiameterLabelTogglesTheBox)
{
    // The label acts as the checkbox: each click flips it and recomposes, so the diameter goes
    // into the frame and comes out again.
    Click(MainForm->DiaLabel);
    EXPECT_TRUE(MainForm->DiaCheckbox->IsChecked());
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0xEB, 0xE0, 0xED}));
    Click(MainForm->DiaLabel);
    EXPECT_FALSE(MainForm->DiaCheckbox->IsChecked());
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), "");
}

TEST_F(FrameTest, BottomLineTakesTheFrameWhenActive)
{
    Click(MainForm->ImageOnly);
    MainForm->TopDisplayEdit->SetText("top");
    // With the second edit tab active, the composed frame goes to the bottom line and the top line
    // keeps its text.
    MainForm->EditTabControl->SetTabIndex(1);
    Pick(MainForm->SymbolCombobox, 2);
    EXPECT_EQ(MainForm->BottomDisplayEdit->Text(), U({0xEB, 0xFC, 0xED}));
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), "top");
}

class WeldTest : public MainWindowTest {};

TEST_F(WeldTest, EdgeCases)
{
    TMainForm* f = MainForm;
    struct Case {
        int front, type, end; // item indexes
        // ba, bb, aa and ab are the texts typed into BeforeAbove, BeforeBelow, AfterAbove and
        // AfterBelow, in that order.
        const char *ba, *bb, *aa, *ab;
        QString expected;
    } cases[] = {
        {0, 0, 0, "", "", "", "", ""},
        {1, 0, 0, "", "", "", "", U({0x0101})},
        {0, 1 + 1, 0, "A3", "", "", "", U({0x0391, 0x03BA, 0x0111})}, // U+0111 is item 2 of the type list
        {0, 0, 0, "", "A3", "", "", U({0x0200, 0x0229})},
        {2, 3, 2, "5", "6", "A", "B", U({0x0105, 0x03BC, 0x022C, 0x0112, 0x0391, 0x0201, 0x0106})},
        {0, 0, 0, "R", "Z", "9", "(", U({0x03A2, 0x0219, 0x03C0, 0x021E})},
        {0, 0, 0, "1/2", "", "", "", U({0x03B8, 0x03B6, 0x03B9})},
        {0, 0, 0, "A B", "A B", "", "", U({0x0391, 0x0390, 0x0392, 0x0200, 0x0390, 0x0201})},
        {0, 0, 0, ":;_", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // All four edits are emptied first, so text from the previous case does not carry into
        // this one.
        for (TEdit* edit : {f->BeforeAbove, f->BeforeBelow, f->AfterAbove, f->AfterBelow})
            edit->SetText("");
        f->WeldFrontCombo->SetItemIndex(c.front);
        f->WeldTypeCombo->SetItemIndex(c.type);
        // The front and type lists are set directly, while the end list is picked through its
        // drop-down, and then each edit is typed into. The expected line is read after all of
        // these.
        Pick(f->WeldEndCombo, c.end);
        Type(f->BeforeAbove, c.ba);
        Type(f->BeforeBelow, c.bb);
        Type(f->AfterAbove, c.aa);
        Type(f->AfterBelow, c.ab);
        EXPECT_EQ(f->TopDisplayEdit->Text(), c.expected);
        // An empty expected symbol is not checked against the clipboard, which keeps the previous
        // case's value.
        if (!c.expected.isEmpty())
            EXPECT_EQ(ClipboardText(), c.expected);
    }
}

TEST_F(WeldTest, TypedLettersLandAsCapitals)
{
    // Typing a lower-case x puts a capital X in the edit, and the symbol maps it as a capital.
    Type(MainForm->BeforeAbove, "x");
    Type(MainForm->AfterBelow, "x");
    EXPECT_EQ(MainForm->BeforeAbove->Text(), "X");
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0x03A8, 0x0217}));

    // Pasted lower case stays in the edit and is dropped from the symbol.
    MainForm->AfterAbove->SetText("q");
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0x03A8, 0x0217})); // nothing until the next key release
    // A Shift release is enough to recompose: the lower-case q stays in the edit but adds nothing
    // to the symbol.
    QTest::keyRelease(MainForm->AfterAbove, Qt::Key_Shift);
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0x03A8, 0x0217}));
}

TEST_F(WeldTest, AnyWeldEventReplacesAFrame)
{
    // A frame is put on the line first, so that the weld pick has something to replace.
    Pick(MainForm->SymbolCombobox, 1);
    ASSERT_FALSE(MainForm->TopDisplayEdit->Text().isEmpty());
    Pick(MainForm->WeldFrontCombo, 1);
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), U({0x0101}));
}
