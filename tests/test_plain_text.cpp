// What the program shows comes from paths, font files and messages, and any
// of them may hold text that looks like markup. Labels and message boxes show
// it as it stands.
#include "MainWindowFixture.h"
#include "TestHelpers.h"

#include "platform/Dialogs.h"
#include "support/MymessageFMX.h"
#include "ui/AboutUnit.h"
#include "ui/MainUnit.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

class PlainTextTest : public MainWindowTest {
protected:
    void SetUp() override { PrepareHome(); }
};

TEST_F(PlainTextTest, APathWithTagsIsShownAsItStands)
{
    // A Documents folder whose name looks like bold markup.
    const QString documents = HomePath() + "/<b>x</b>";
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(WriteAll(HomePath() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/<b>x</b>\"\n"));
    StartProgram();
    ClickTab(MainForm->SymbolTabControl, 4);
    EXPECT_EQ(MainForm->Label3->Text(), "Data folder= " + documents + "/VexaWizard/");
    EXPECT_EQ(MainForm->Label3->textFormat(), Qt::PlainText);

    // A message that names the path, in the box the user sees.
    SetMessageSink({});
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, MainForm, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                format = box->textFormat();
                shown = box->text();
                box->accept();
            }
    });
    ShowMessage("Cannot write \"" + documents + "\"");
    EXPECT_EQ(shown, "Cannot write \"" + documents + "\"");
    EXPECT_EQ(format, Qt::PlainText);
}

// However a label is made, in whichever form: a new one cannot miss it.
TEST_F(PlainTextTest, EveryLabelOfEveryFormIsPlainText)
{
    StartProgram();
    TMy message(MainForm);
    for (QWidget* form : std::initializer_list<QWidget*>{MainForm, AboutBox, &message}) {
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        EXPECT_FALSE(labels.isEmpty());
        for (QLabel* label : labels) {
            SCOPED_TRACE((form->objectName() + "." + label->objectName()).toStdString());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
}
