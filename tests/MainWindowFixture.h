#pragma once
// Builds the real main window through the real start-up path, in a home
// folder of its own, so every test starts from a first run and nothing
// touches the machine's real folders.
#include "TemporaryHome.h"

#include "platform/Application.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TTabControl.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// Choices on the "Tolerance" tab, as item indexes (0 is a list's textless item).
struct ToleranceChoice {
    int symbol = 0;
    bool dia = false;
    QString tolerance; // typed as it stands, unconverted
    int condition = 0;
    int datums[3] = {0, 0, 0};
    int datumConditions[3] = {0, 0, 0};
    int composite = 0;
};

// A key and the modifiers down while it is pressed.
struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Prepares the home folder; tests that need files there before start-up
    // call this, change what they need, then StartProgram().
    void PrepareHome();
    void StartProgram();
    // Closes the window as the user would and starts the program again.
    void Restart();
    void StopProgram();

    // What the user does.
    static void Pick(TComboBox* list, int index); // opens the list, picks, closes it
    // Opens the list's drop-down and closes it without a pick: with Escape, or
    // with a click outside it.
    enum class Dismissal { Escape, ClickOutside };
    static void Dismiss(TComboBox* list, Dismissal how);
    static void Type(QWidget* control, const QString& text);
    // Keys as the keyboard sends them: to whatever has the focus.
    static void TypeAtFocus(const QString& text);
    // Keys that type no text, pressed in Control as fingers press them: Shift
    // goes down before the first shifted key and comes up only when an
    // unshifted key follows, or after the last one. QTest's key functions
    // press and release Shift around every single key instead.
    static void PressKeys(QWidget* control, const std::vector<Keystroke>& keys);
    static void Click(QWidget* control);
    static void ClickAt(QWidget* control, QPoint position);
    // Makes every choice on the "Tolerance" tab, list by list, as the user would.
    static void Choose(const ToleranceChoice& choice);
    // A click on the tab's place in the tab bar.
    static void ClickTab(TTabControl* tabs, int index);
    // Ticks image-only mode where the user finds it, on the "Settings" tab.
    static void TickImageOnly();

    static QString ClipboardText();
    static bool ClipboardHasImage();
    static void SetClipboardText(const QString& text);

    QString HomePath() const { return m_home.Path(); }

    QStringList messages;
    QList<QStringList> launches; // program, then its arguments

private:
    TemporaryHome m_home;
    bool m_prepared = false;
    TApplication* m_application = nullptr;
};
