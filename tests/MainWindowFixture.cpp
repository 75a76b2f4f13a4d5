/*
 * Runs the real program inside the fixture's own home folder and drives it the way a user would.
 * SetUp prepares the home and then starts the program; StartProgram prepares it again, and the
 * m_prepared flag makes that second call do nothing. Preparation sends messages and program
 * launches into the fixture's lists instead of to the screen or the system. TearDown stops the
 * program and clears those hooks. Every input helper ends by processing pending events, so the
 * program's reaction has happened before the test checks it.
 */
#include "MainWindowFixture.h"

#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Paths.h"
#include "ui/MainUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTest>

void MainWindowTest::SetUp()
{
    PrepareHome();
    StartProgram();
}

void MainWindowTest::PrepareHome()
{
    // Tests that call PrepareHome before StartProgram would otherwise install the hooks twice.
    if (m_prepared)
        return;
    m_prepared = true;
    // A failed ASSERT returns only from this helper, not from the test that called it.
    ASSERT_TRUE(m_home.IsValid());
    QDir(m_home.Path()).mkpath("system-fonts");
    // Font lookups go to an empty folder inside the home, not to the machine's own fonts.
    SetSystemFontsFolder(m_home.Path("system-fonts/"));
    SetParamStr0(QStringLiteral(VEXA_BUNDLE_DIR "/MacOS/VexaWizard"));
    // Both lambdas capture this, which is why TearDown removes them before the fixture is
    // destroyed.
    SetMessageSink([this](const QString& text) { messages.append(text); });
    SetProgramLauncher([this](const QString& program, const QStringList& arguments) {
        launches.append(QStringList{program} + arguments);
    });
}

void MainWindowTest::StartProgram()
{
    PrepareHome();
    m_application = StartProgramWithoutEventLoop();
    // Everything below reaches MainForm, so a null form must stop this helper here.
    ASSERT_NE(MainForm, nullptr);
    MainForm->show();
    QCoreApplication::processEvents();
}

void MainWindowTest::StopProgram()
{
    // Restart and TearDown can both call this; after the first call the pointer is null and later
    // calls do nothing.
    if (!m_application)
        return;
    ::StopProgram(m_application);
    m_application = nullptr;
}

void MainWindowTest::Restart()
{
    // The window is closed first, the way the user would close it, so the program's closing path
    // runs before it is stopped.
    MainForm->close();
    StopProgram();
    StartProgram();
}

void MainWindowTest::TearDown()
{
    StopProgram();
    // These are cleared after the program stops, so nothing calls into the fixture while it is
    // being destroyed.
    SetMessageSink({});
    SetProgramLauncher({});
    SetParamStr0({});
}

void MainWindowTest::Pick(TComboBox* list, int index)
{
    // On the offscreen platform a click into the popup never commits, so the
    // pick goes through the list as the popup's close would make it.
    list->PickFromPopup(index);
    QCoreApplication::processEvents();
}

void MainWindowTest::Dismiss(TComboBox* list, Dismissal how)
{
    list->showPopup();
    // The drop-down list sits in its own top-level window, so that window's visibility shows
    // whether the list is open.
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(popup->isVisible()) << "the drop-down did not open";
    if (how == Dismissal::Escape)
        QTest::keyClick(list->view(), Qt::Key_Escape);
    else
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QCoreApplication::processEvents();
    ASSERT_FALSE(popup->isVisible()) << "the drop-down stayed open";
    // The offscreen platform leaves its popup's window active; a desktop gives
    // the activation back to the window.
    list->window()->activateWindow();
    // Waiting for activation makes keys typed next reach the main window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
}

void MainWindowTest::Type(QWidget* control, const QString& text)
{
    control->setFocus();
    QTest::keyClicks(control, text);
    QCoreApplication::processEvents();
}

void MainWindowTest::TypeAtFocus(const QString& text)
{
    // This follows the focus wherever it is, a drop-down included, not one chosen control.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard focus";
    QTest::keyClicks(focus, text);
    QCoreApplication::processEvents();
}

void MainWindowTest::PressKeys(QWidget* control, const std::vector<Keystroke>& keys)
{
    control->setFocus();
    auto send = [control](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(control, &event);
    };
    bool shiftDown = false;
    // A Shift event is sent only when the wanted state differs. For example, Shift+Tab, Shift+Tab,
    // Tab gives: Shift down, two Tabs, Shift up, one Tab, and no further event at the end.
    auto holdShift = [&](bool down) {
        if (down == shiftDown)
            return;
        shiftDown = down;
        send(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Shift,
             down ? Qt::ShiftModifier : Qt::NoModifier);
    };
    for (const Keystroke& k : keys) {
        holdShift(k.modifiers.testFlag(Qt::ShiftModifier));
        send(QEvent::KeyPress, k.key, k.modifiers);
        send(QEvent::KeyRelease, k.key, k.modifiers);
    }
    // Shift must not stay down after the helper returns.
    holdShift(false);
    QCoreApplication::processEvents();
}

void MainWindowTest::Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void MainWindowTest::ClickAt(QWidget* control, QPoint position)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, position);
    QCoreApplication::processEvents();
}

void MainWindowTest::Choose(const ToleranceChoice& c)
{
    TMainForm* f = MainForm;
    Pick(f->SymbolCombobox, c.symbol);
    if (c.dia != f->DiaCheckbox->IsChecked())
        ClickAt(f->DiaCheckbox, QPoint(7, f->DiaCheckbox->height() / 2)); // on the box itself
    // An empty tolerance types nothing and leaves the field as it was.
    if (!c.tolerance.isEmpty())
        Type(f->ToleranceText, c.tolerance);
    Pick(f->ConditionCombobox, c.condition);
    TComboBox* letters[] = {f->Datum1Combobox, f->Datum2Combobox, f->Datum3Combobox};
    TComboBox* conditions[] = {f->DatumCond1ComboBox, f->DatumCond2ComboBox, f->DatumCond3ComboBox};
    // For each datum the letter is picked first, then its condition, for datums one to three.
    for (int k = 0; k < 3; ++k) {
        Pick(letters[k], c.datums[k]);
        Pick(conditions[k], c.datumConditions[k]);
    }
    Pick(f->Composite, c.composite);
}

void MainWindowTest::ClickTab(TTabControl* tabs, int index)
{
    // The click lands on the centre of the tab's rectangle in the bar, as a user's click would.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCoreApplication::processEvents();
}

void MainWindowTest::TickImageOnly()
{
    // Index 4 is the "Settings" tab, where the image-only checkbox lives.
    ClickTab(MainForm->SymbolTabControl, 4);
    Click(MainForm->ImageOnly);
    ASSERT_TRUE(MainForm->ImageOnly->IsChecked());
}

QString MainWindowTest::ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

bool MainWindowTest::ClipboardHasImage()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData can be null, so it is checked before hasImage is asked.
    return data && data->hasImage();
}

void MainWindowTest::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
