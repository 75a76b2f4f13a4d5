// The settings file and image-only mode, across restarts.
#include "MainWindowFixture.h"
#include "TestHelpers.h"

#include "support/AppInfo.h"
#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>

namespace {
const QByteArray Bom = "\xEF\xBB\xBF";
}

// Starts only when the test has laid out the files it needs.
class SettingsTest : public MainWindowTest {
protected:
    void SetUp() override { PrepareHome(); }
    QString IniPath() const { return HomePath() + "/Documents/VexaWizard/VexaWizard.ini"; }
};

TEST_F(SettingsTest, FirstRunWritesTheFileAtClose)
{
    StartProgram();
    EXPECT_FALSE(QFile::exists(IniPath()));
    MainForm->close();
    EXPECT_EQ(ReadAll(IniPath()), Bom + "[VexaWizard]\nFontSize=\nImageOnly=0\n\n");
}

TEST_F(SettingsTest, SizeAndImageOnlySurviveARestart)
{
    StartProgram();
    Pick(MainForm->FontSizeCombo, MainForm->FontSizeCombo->IndexOf("12"));
    Click(MainForm->ImageOnly);
    Restart();
    EXPECT_EQ(MainForm->FontSizeCombo->currentText(), "12");
    EXPECT_TRUE(MainForm->ImageOnly->IsChecked());
    EXPECT_TRUE(MainForm->BottomTabItem->IsTabVisible());
    EXPECT_EQ(MainForm->TopTabItem->Text(), "Top");
    EXPECT_FALSE(MainForm->CompositeGroup->isHidden());
    EXPECT_FALSE(MainForm->Image1->isHidden());
    EXPECT_EQ(MainForm->EditTabControl->TabIndex(), 0);
    MainForm->close();
    EXPECT_EQ(ReadAll(IniPath()), Bom + "[VexaWizard]\nFontSize=12\nImageOnly=1\n\n");
}

TEST_F(SettingsTest, StoredValuesAreReadWithTheirRules)
{
    struct Case {
        QByteArray fontSize, imageOnly;
        int sizeIndex;
        bool ticked;
    } cases[] = {
        {"13", "1", -1, true}, {"", "0", -1, false}, {"36", "true", 12, false},
        {"8", "2", 1, true},   {"9", "0x1", 2, true}, {"10", "", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.fontSize + "/" + c.imageOnly).toStdString());
        ASSERT_TRUE(WriteAll(IniPath(), "[vexawizard]\nfontsize=" + c.fontSize + "\nIMAGEONLY=" + c.imageOnly + "\n"));
        StartProgram();
        EXPECT_EQ(MainForm->FontSizeCombo->ItemIndex(), c.sizeIndex);
        EXPECT_EQ(MainForm->ImageOnly->IsChecked(), c.ticked);
        EXPECT_EQ(MainForm->TopTabItem->Text(), c.ticked ? "Top" : "");
        StopProgram();
    }
}

TEST_F(SettingsTest, OtherSectionsAndKeysAreKept)
{
    const QByteArray before = "[Other]\nA=1\n\n[VexaWizard]\nMine=x\nImageOnly=1\n\n[Last]\nB=2\n";
    ASSERT_TRUE(WriteAll(IniPath(), before));
    StartProgram();
    MainForm->close();
    EXPECT_EQ(ReadAll(IniPath()),
              "[Other]\nA=1\n\n[VexaWizard]\nMine=x\nImageOnly=1\nFontSize=\n\n[Last]\nB=2\n");
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndTheWindowStillCloses)
{
    // A file where the Documents folder should be: the data folder cannot exist.
    ASSERT_TRUE(WriteAll(HomePath() + "/Documents", "not a folder"));
    StartProgram();
    EXPECT_FALSE(MainForm->ImageOnly->IsChecked());
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("VexaWizard.ini")) << messages[0].toStdString();
}
