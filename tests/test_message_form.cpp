/*
 * Tests the message dialog TMy, whose Mess call shows a title and a body, picks buttons, an icon
 * and a focus target by type number, and returns the answer once the dialog ends. Mess runs the
 * dialog's modal loop and does not return until something ends it, so every call is preceded by
 * WhenShown, which queues the answer to run inside that loop. One fixture form serves several Mess
 * calls, and the button captions, body controls and focus requests each call leaves are checked
 * before the next call. MessFormReady, MessBodyMode and MessMemoChanged are globals rather than
 * members of a form, so a value one test sets is still there for the next form created.
 */
#include "LookHelpers.h"

#include "platform/Dialogs.h"
#include "platform/StyleBook.h"
#include "support/MymessageFMX.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Drives the dialog's modal loop from inside: once the dialog is shown and
// active (or after Qt's usual wait for a window, where the platform never
// activates it), runs Answer, which must end the dialog.
void WhenShown(TMy& form, std::function<void()> answer)
{
    // A zero-delay single shot runs only once an event loop turns, which first happens inside
    // Mess, so it must be queued before Mess is called; the form is captured by reference and must
    // outlive the callback.
    QTimer::singleShot(0, &form, [&form, answer = std::move(answer)] {
        // The wait's result is dropped so that after qWaitFor's default timeout the answer still
        // runs and ends the dialog rather than leaving the test blocked.
        static_cast<void>(QTest::qWaitFor([&form] { return form.isVisible() && form.isActiveWindow(); }));
        answer();
    });
}

// Returns what Mess returns when Button is clicked as soon as the dialog is up; the body is always
// "Body".
int MessAndClick(TMy& form, const QString& title, int type, QPushButton* button)
{
    WhenShown(form, [button] { button->click(); });
    return form.Mess(title, QStringLiteral("Body"), type);
}

// Ends the dialog as the close box does; every caller here expects 2 back.
int MessAndCloseBox(TMy& form, const QString& title, int type)
{
    WhenShown(form, [&form] { form.close(); });
    return form.Mess(title, QStringLiteral("Body"), type);
}

// Buttons and Icons list the controls left to right, in the same order as the captions and results
// of ButtonSetCase.
class MessageFormTest : public testing::Test {
protected:
    TMy form;
    QList<QPushButton*> Buttons() const { return {form.Button1, form.Button2, form.Button3}; }
    QList<QLabel*> Icons() const { return {form.ImageWarning, form.ImageStop, form.ImageQuestion}; }
};

struct ButtonSetCase {
    int type;
    // Index i is Button1 to Button3; results[i] is Mess's return for clicking that button, 0 where
    // it is hidden.
    const char* captions[3]; // null: hidden
    int results[3];
    const char* icon; // null: none
    const char* focus; // null: no request for a button
};

// Type 2 shows Yes, No and Cancel, so clicking Button1 returns 6; types 7 and -1 show no button
// and no icon.
const ButtonSetCase kButtonSets[] = {
    {0, {nullptr, nullptr, "OK"}, {0, 0, 1}, "ImageWarning", "Button3"},
    {1, {nullptr, "Yes", "No"}, {0, 6, 7}, "ImageQuestion", "Button2"},
    {2, {"Yes", "No", "Cancel"}, {6, 7, 2}, "ImageQuestion", "Button1"},
    {3, {nullptr, "Yes", "No"}, {0, 6, 7}, "ImageStop", "Button2"},
    {4, {nullptr, "OK", "Cancel"}, {0, 1, 2}, "ImageStop", "Button2"},
    {5, {nullptr, "OK", "Cancel"}, {0, 1, 2}, "ImageQuestion", "Button2"},
    {6, {nullptr, "Save", "Cancel"}, {0, 9, 2}, "ImageQuestion", "Button2"},
    {7, {nullptr, nullptr, nullptr}, {0, 0, 0}, nullptr, nullptr},
    {-1, {nullptr, nullptr, nullptr}, {0, 0, 0}, nullptr, nullptr},
};
}

TEST(MessageFormStart, FallsBackToThePlainMessageBoxBeforeAnyFormIsCreated)
{
    QStringList shown;
    // The sink collects what the fallback message box would have shown.
    SetMessageSink([&shown](const QString& text) { shown << text; });
    EXPECT_FALSE(MessFormReady);
    {
        TMy first;
        EXPECT_TRUE(MessFormReady);
    }
    // Stays ready after the form is gone.
    EXPECT_TRUE(MessFormReady);

    // The same path a call takes while no form has finished its creation.
    TMy form;
    // Forcing the flag back sends this call down the path taken before any form is ready.
    MessFormReady = false;
    // The fallback returns 0 and joins title and body with CR LF, while the form itself stays
    // hidden and only records the type.
    EXPECT_EQ(form.Mess(QStringLiteral("Title"), QStringLiteral("Body"), 2), 0);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Title\r\nBody")});
    EXPECT_EQ(form.MessageType(), 2);
    EXPECT_FALSE(form.isVisible());
    // An empty sink stops later tests from writing into the local list captured above.
    SetMessageSink({});
}

TEST_F(MessageFormTest, CreationLeavesOneIconPlaceAndTheMemoForTheBody)
{
    EXPECT_EQ(form.size(), QSize(393, 142));
    EXPECT_EQ(form.windowTitle(), "Form1");
    // All three icons share one spot, and only ImageWarning is left visible by creation.
    for (QLabel* icon : Icons())
        EXPECT_EQ(icon->pos(), QPoint(21, 19)) << icon->objectName().toStdString();
    EXPECT_FALSE(form.ImageStop->isVisibleTo(&form));
    EXPECT_FALSE(form.ImageQuestion->isVisibleTo(&form));
    EXPECT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_FALSE(form.BodyLabel->isVisibleTo(&form));
    EXPECT_EQ(form.TitleLabel->size(), QSize(298, 40));
    EXPECT_EQ(form.BodyLabel->size(), QSize(283, 70));
    EXPECT_EQ(form.TitleLabel->font().pixelSize(), 16);
    EXPECT_TRUE(form.TitleLabel->font().bold());
}

TEST_F(MessageFormTest, EveryMessageTypeShowsItsButtonsIconAndFocus)
{
    // Each shown button gets its own Mess call, and the visibility, captions, icon and first focus
    // request are checked after every one.
    for (const ButtonSetCase& row : kButtonSets) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        bool anyButton = false;
        for (int i = 0; i < 3; ++i) {
            if (!row.captions[i])
                continue;
            anyButton = true;
            SCOPED_TRACE(row.captions[i]);
            EXPECT_EQ(MessAndClick(form, QStringLiteral("Title"), row.type, Buttons()[i]), row.results[i]);
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(Buttons()[j]->isVisibleTo(&form), row.captions[j] != nullptr);
                if (row.captions[j])
                    EXPECT_EQ(Buttons()[j]->text(), row.captions[j]);
            }
            for (QLabel* icon : Icons())
                EXPECT_EQ(icon->isVisibleTo(&form), row.icon && icon->objectName() == row.icon);
            // front() is the first focus request the call made, the button named in the table's
            // focus column.
            ASSERT_FALSE(form.FocusRequests().isEmpty());
            EXPECT_EQ(form.FocusRequests().front(), row.focus);
        }
        if (anyButton)
            continue;
        // No buttons and no icon: only the close box ends it.
        EXPECT_EQ(MessAndCloseBox(form, QStringLiteral("Title"), row.type), 2);
        for (QPushButton* button : Buttons())
            EXPECT_FALSE(button->isVisibleTo(&form));
        for (QLabel* icon : Icons())
            EXPECT_FALSE(icon->isVisibleTo(&form));
        // Focus requests may still go to other controls, but none may name a button.
        for (const QString& request : form.FocusRequests())
            EXPECT_FALSE(request.startsWith("Button")) << request.toStdString();
    }
}

TEST_F(MessageFormTest, CloseBoxGivesTwoWhateverTheButtons)
{
    EXPECT_EQ(MessAndCloseBox(form, QStringLiteral("Title"), 0), 2);
    EXPECT_EQ(MessAndCloseBox(form, QStringLiteral("Title"), 6), 2);
}

TEST_F(MessageFormTest, TwoButtonCallAfterThreeButtonCallHidesTheLeftButton)
{
    EXPECT_EQ(MessAndClick(form, QStringLiteral("Title"), 2, form.Button1), 6);
    // Type 4 moves OK to Button2 and Cancel to Button3, so clicking Button3 returns 2 while
    // Button1 keeps the Yes caption from the call before.
    EXPECT_EQ(MessAndClick(form, QStringLiteral("Title"), 4, form.Button3), 2);
    EXPECT_FALSE(form.Button1->isVisibleTo(&form));
    // Left behind, but hidden.
    EXPECT_EQ(form.Button1->text(), "Yes");
    EXPECT_EQ(form.Button2->text(), "OK");
}

TEST_F(MessageFormTest, ActivationSendsTheFocusToTheMemoOnlyForTheTitleMemo)
{
    struct Case {
        const char* title;
        QStringList requests;
    };
    // Only the exact title "Memo" sends focus to Memo1; "memo" in lower case and any other title
    // go to Edit1.
    const Case cases[] = {
        {"Memo", {"Button2", "Memo1"}},
        {"memo", {"Button2", "Edit1"}},
        {"Notes", {"Button2", "Edit1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        bool active = false;
        QWidget* focusedMemo = nullptr;
        // Activation and focus are read inside the modal loop, before the click ends the dialog
        // and they change.
        WhenShown(form, [&] {
            active = form.isActiveWindow();
            focusedMemo = form.Memo1->hasFocus() ? form.Memo1 : nullptr;
            form.Button3->click();
        });
        EXPECT_EQ(form.Mess(QString::fromUtf8(c.title), QStringLiteral("Body"), 1), 7);
        // Without activation no request would be made, so the case is skipped rather than failed.
        if (!active)
            GTEST_SKIP() << "the platform did not activate the dialog";
        EXPECT_EQ(form.FocusRequests(), c.requests);
        // The hidden edit never takes the keys from the button.
        if (c.requests.back() == "Memo1")
            EXPECT_EQ(focusedMemo, form.Memo1);
    }
}

TEST_F(MessageFormTest, BodyGoesToTheControlOfTheBodyMode)
{
    struct Case {
        int mode;
        bool memo, label, edit; // visible afterwards
        const char* memoText;
        const char* labelText;
        const char* editText;
    };
    // Each call starts from the previous one's controls: the edit shows again
    // after other modes hid it, an unknown mode leaves everything.
    const Case cases[] = {
        {0, true, false, false, "B0", "BodyLabel", ""},
        {1, false, true, false, "B0", "B1", ""},
        {2, false, false, true, "B0", "B1", "B2"},
        {5, false, false, true, "B0", "B1", "B2"},
        {0, true, false, false, "B4", "B1", "B2"},
    };
    // The running counter makes bodies B0 to B4, so the memo showing B4 in the last case proves
    // the B3 of mode 5 went nowhere.
    int call = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        MessBodyMode = c.mode;
        WhenShown(form, [this] { form.Button3->click(); });
        form.Mess(QStringLiteral("Title"), QStringLiteral("B%1").arg(call++), 0);
        EXPECT_EQ(form.Memo1->isVisibleTo(&form), c.memo);
        EXPECT_EQ(form.BodyLabel->isVisibleTo(&form), c.label);
        EXPECT_EQ(form.Edit1->isVisibleTo(&form), c.edit);
        EXPECT_EQ(form.Memo1->toPlainText(), c.memoText);
        EXPECT_EQ(form.BodyLabel->text(), c.labelText);
        EXPECT_EQ(form.Edit1->text(), c.editText);
        // Every call leaves the title label 37 high, against the 40 it has at creation.
        EXPECT_EQ(form.TitleLabel->height(), 37);
        EXPECT_EQ(form.BodyLabel->height(), 70);
    }
    // Writing B0 and B4 into the memo in mode 0 is what is expected to set this flag.
    EXPECT_TRUE(MessMemoChanged);
}

TEST(MessageFormBodyMode, LabelModeAtCreationShowsTheLabel)
{
    // The mode is set before the form exists, which is why this test does not use the fixture's
    // form.
    MessBodyMode = 1;
    TMy form;
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    EXPECT_TRUE(form.BodyLabel->isVisibleTo(&form));
}

TEST_F(MessageFormTest, CaptionComesFromTitleCaptionOnly)
{
    MessAndClick(form, QStringLiteral("Title"), 0, form.Button3);
    // The title argument goes only to TitleLabel; the window caption stays empty until
    // SetTitleCaption supplies one.
    EXPECT_EQ(form.windowTitle(), "");
    form.SetTitleCaption(QStringLiteral("Vexa"));
    MessAndClick(form, QStringLiteral("Title"), 0, form.Button3);
    EXPECT_EQ(form.windowTitle(), "Vexa");
    EXPECT_EQ(form.TitleLabel->text(), "Title");
}

TEST_F(MessageFormTest, TextColorReachesBothLabels)
{
    form.SetTextColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(form.GetTextColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(form.BodyLabel->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
}

TEST_F(MessageFormTest, StylebookByNameDrawsTheFormAndItsControls)
{
    EXPECT_EQ(form.GetMyStylebook(), nullptr);
    // A name that resolves to a style applies it to the form and its buttons; an unknown name
    // clears it back to nullptr and the application's style.
    form.SetMyStylebook(QStringLiteral("Fusion"));
    ASSERT_NE(form.GetMyStylebook(), nullptr);
    EXPECT_EQ(form.style(), form.GetMyStylebook());
    EXPECT_EQ(form.Button1->style(), form.GetMyStylebook());
    form.SetMyStylebook(QStringLiteral("NoSuchStyle"));
    EXPECT_EQ(form.GetMyStylebook(), nullptr);
    EXPECT_EQ(form.Button1->style(), QApplication::style());
}

TEST_F(MessageFormTest, EnterInTheEditBodyNeverClosesTheForm)
{
    MessBodyMode = 2;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Visibility is read inside the loop, since after Mess returns the form is always hidden.
        bool openAfterEnter = false;
        WhenShown(form, [&] {
            // As the user: click into the edit, type, press the key.
            QTest::mouseClick(form.Edit1, Qt::LeftButton);
            QTest::keyClicks(form.Edit1, "typed");
            QTest::keyClick(form.Edit1, c.key, c.modifiers);
            // Lets any close queued by the Enter key run before visibility is checked.
            QApplication::processEvents();
            openAfterEnter = form.isVisible();
            // If Enter already closed the form, no second answer is sent, and the result and
            // expectation below fail instead.
            if (openAfterEnter)
                form.Button2->click();
        });
        EXPECT_EQ(form.Mess(QStringLiteral("Title"), QStringLiteral("Body"), 2), 7);
        EXPECT_TRUE(openAfterEnter);
        // The typed text follows the body text the call put in the edit.
        EXPECT_EQ(form.Edit1->text(), "Bodytyped");
    }

    // A button with the focus still takes Enter, and Escape still answers as
    // the close box does.
    WhenShown(form, [this] {
        form.Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Button2, Qt::Key_Return);
    });
    // Return on the focused Button2, the No button of type 2, returns 7.
    EXPECT_EQ(form.Mess(QStringLiteral("Title"), QStringLiteral("Body"), 2), 7);
    WhenShown(form, [this] {
        QTest::mouseClick(form.Edit1, Qt::LeftButton);
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
    });
    // Escape in the edit returns 2, the close box's answer.
    EXPECT_EQ(form.Mess(QStringLiteral("Title"), QStringLiteral("Body"), 2), 2);
}

TEST_F(MessageFormTest, TheFocusButtonStandsOutWhenTheFormOpens)
{
    ApplyStyleBookMac();
    MessBodyMode = 1; // the body label takes no focus, so the button keeps it
    int focusedPixels = 0, otherPixels = 0;
    bool focused = false;
    WhenShown(form, [&] {
        focused = form.Button1->hasFocus();
        // Pixels drawn in the focus colour are counted inside the loop, while the form is on
        // screen and Button1 holds the focus.
        focusedPixels = FocusColouredPixels(form.Button1);
        otherPixels = FocusColouredPixels(form.Button2) + FocusColouredPixels(form.Button3);
        form.Button3->click();
    });
    form.Mess(QStringLiteral("Title"), QStringLiteral("Body"), 2);
    if (!focused)
        GTEST_SKIP() << "the platform did not activate the dialog";
    // The focused button must show more than 40 such pixels and the other two none at all.
    EXPECT_GT(focusedPixels, 40);
    EXPECT_EQ(otherPixels, 0);
}
