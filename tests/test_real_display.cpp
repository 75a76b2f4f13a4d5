// What only a real X11 display shows: the list's own popup committing a pick,
// and another program reading the clipboard. These run under Xvfb (see
// tests/CMakeLists.txt) and skip themselves elsewhere.
#include "MainWindowFixture.h"

#include "ui/MainUnit.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QAbstractItemView>

namespace {
bool OnRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Runs Program while this process keeps serving its clipboard.
QByteArray RunServingEvents(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    return process.readAllStandardOutput();
}
}

class RealDisplayTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (!OnRealDisplay())
            GTEST_SKIP() << "needs an X11 display";
        MainWindowTest::SetUp();
    }
};

TEST_F(RealDisplayTest, PickingFromTheOpenListRecomposes)
{
    TComboBox* list = MainForm->SymbolCombobox;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    int closes = 0, indexAtClose = -2;
    bool picked = false;
    QObject::connect(list, &TComboBox::OnClosePopup, list, [&] {
        ++closes;
        indexAtClose = list->ItemIndex();
        picked = list->ClosedByPick();
    });
    // Down on the closed list opens it at the current choice, the empty item.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(list->ItemIndex(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
    EXPECT_EQ(indexAtClose, 1);
    EXPECT_TRUE(picked);
    EXPECT_EQ(MainForm->TopDisplayEdit->Text(), QString(QChar(0xEB)) + QChar(0xFB) + QChar(0xED));

    // Escape closes the list without a pick: one more close, nothing else.
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 2; }));
    EXPECT_EQ(indexAtClose, 1);
    EXPECT_FALSE(picked);
}

TEST_F(RealDisplayTest, AnotherProgramReadsTheClipboard)
{
    const QString xclip = QStandardPaths::findExecutable("xclip");
    if (xclip.isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    Click(MainForm->findChild<TSpeedButton*>("SpeedButton44"));
    Click(MainForm->findChild<TSpeedButton*>("SpeedButton1"));
    const QByteArray pasted = RunServingEvents(xclip, {"-selection", "clipboard", "-o"});
    EXPECT_EQ(QString::fromUtf8(pasted), QString(QChar(0xEB)) + QChar(0xC0));

    Click(MainForm->ImageOnly);
    const QByteArray png = RunServingEvents(xclip, {"-selection", "clipboard", "-t", "image/png", "-o"});
    EXPECT_TRUE(png.startsWith("\x89PNG")) << png.left(16).toHex().toStdString();
}
