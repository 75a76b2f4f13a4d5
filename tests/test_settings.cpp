// The settings file and image-only mode, across restarts.
#include "MainWindowFixture.h"
#include "NamedPipe.h"
#include "TestHelpers.h"
#include "Unprivileged.h"

#include "support/AppInfo.h"
#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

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

// What stands at the settings file's path need not be a file. A pipe is
// never opened, so start-up goes on with the defaults and the close leaves
// it in place; a link to a file not there yet is a file to create through
// the link, where the link's folder exists.
TEST_F(SettingsTest, OddThingsAtThePathNeverStallAndLoseNothing)
{
    enum class Stands { Pipe, LinkToNewFile, LinkIntoMissingFolder };
    const struct {
        const char* name;
        Stands stands;
        const char* message; // empty: none
    } cases[] = {
        {"a named pipe", Stands::Pipe, "a named pipe stands at its path"},
        {"a link to a file not there yet", Stands::LinkToNewFile, ""},
        {"a link into a folder not there", Stands::LinkIntoMissingFolder, "sync\", where its link leads, does not exist"},
    };
    const QString synced = HomePath() + "/sync/vw.ini";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(HomePath() + "/sync").removeRecursively();
        QFile::remove(IniPath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(IniPath()).path()));
        std::optional<NamedPipe> pipe;
        if (c.stands == Stands::Pipe) {
            pipe.emplace(IniPath());
            ASSERT_TRUE(pipe->Made());
        } else {
            if (c.stands == Stands::LinkToNewFile)
                ASSERT_TRUE(QDir().mkpath(HomePath() + "/sync"));
            ASSERT_TRUE(QFile::link("../../sync/vw.ini", IniPath()));
        }
        messages.clear();

        StartProgram();
        EXPECT_TRUE(MainForm->isVisible());
        EXPECT_EQ(MainForm->FontSizeCombo->ItemIndex(), -1);
        EXPECT_FALSE(MainForm->ImageOnly->IsChecked());
        MainForm->close();
        EXPECT_FALSE(MainForm->isVisible());
        StopProgram();

        if (*c.message == 0) {
            EXPECT_EQ(messages, QStringList{});
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(IniPath()) && messages[0].contains(c.message))
                << messages[0].toStdString();
        }
        const QFileInfo settings(IniPath());
        if (pipe) {
            EXPECT_FALSE(pipe->HadToRelease());
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(IniPath()).constData(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
        } else {
            EXPECT_TRUE(settings.isSymLink());
            EXPECT_EQ(ReadAll(synced), c.stands == Stands::LinkToNewFile
                                           ? Bom + "[VexaWizard]\nFontSize=\nImageOnly=0\n\n"
                                           : QByteArray());
            EXPECT_EQ(QFileInfo::exists(HomePath() + "/sync"), c.stands == Stands::LinkToNewFile);
        }
    }
}

// A file edited by hand: blanks around "=", a tab, CR LF line ends, and text
// of another program in Latin-1. The values are read, and the close writes
// back exactly the bytes it read.
TEST_F(SettingsTest, AHandEditedFileIsReadAndKeptByteForByte)
{
    const QByteArray before = "; caf\xE9 au lait\r\n[Other]\r\nName = Andr\xE9\r\n\r\n"
                              "[VexaWizard]\r\nFontSize = 12\r\nImageOnly =\t1 \r\n";
    ASSERT_TRUE(WriteAll(IniPath(), before));
    StartProgram();
    EXPECT_EQ(MainForm->FontSizeCombo->currentText(), "12");
    EXPECT_TRUE(MainForm->ImageOnly->IsChecked());
    MainForm->close();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(ReadAll(IniPath()), before);
}

// The data folder takes no new files, but the settings file may be written.
TEST_F(SettingsTest, AReadOnlyDataFolderStillTakesTheSettings)
{
    const QString folder = QFileInfo(IniPath()).path();
    ASSERT_TRUE(WriteAll(IniPath(), "[VexaWizard]\nFontSize=\nImageOnly=0\n"));
    // Traversable for whoever the close runs as.
    ASSERT_EQ(::chmod(QFile::encodeName(HomePath()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(IniPath()).constData(), 0666), 0);
    StartProgram();
    Pick(MainForm->FontSizeCombo, MainForm->FontSizeCombo->IndexOf("12"));
    Click(MainForm->ImageOnly);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const bool ran = RunUnprivileged([] { MainForm->close(); });
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    if (!ran)
        GTEST_SKIP() << "cannot run as a user without privileges";
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(ReadAll(IniPath()), "[VexaWizard]\nFontSize=12\nImageOnly=1\n");
}
