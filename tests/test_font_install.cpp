// Installing the symbol font and showing what is installed, through start-up
// and the "Install Font" menu item, in a home folder of the test's own.
#include "FontFileBuilder.h"
#include "MainWindowFixture.h"
#include "NamedPipe.h"
#include "TestHelpers.h"

#include "symbols/FontInstall.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace {
const QString Shipped = QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/ICONS.dat");
const QString ShippedNonEmbeddable = QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/VexaN-4001.ttf");

void Place(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(source, target));
}

QString Reported(const char* title, const QString& target, const char* sentence)
{
    return QString::fromLatin1(title) + "\nto " + target + "\n " + QString::fromLatin1(sentence);
}
}

class FontInstallTest : public MainWindowTest {
protected:
    void SetUp() override { PrepareHome(); }
    QString UserFonts() const { return HomePath() + "/.local/share/fonts/"; }
    QString SystemFonts() const { return HomePath() + "/system-fonts/"; }
};

TEST_F(FontInstallTest, FirstStartInstallsSilently)
{
    StartProgram();
    const QString installed = UserFonts() + "Vexa-4001.ttf";
    EXPECT_EQ(ReadAll(installed), ReadAll(Shipped));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), installed);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
    EXPECT_EQ(FontVersionText, "Version 4.001 2024");
}

TEST_F(FontInstallTest, MenuReportsAnInstalledFontAndCopiesNothing)
{
    Place(Shipped, SystemFonts() + "Vexa-4001.ttf");
    Place(Shipped, UserFonts() + "Vexa-4001.ttf");
    StartProgram();
    MainForm->MenuItem11->trigger();
    // The user's own file is named, though the system folder has one too.
    EXPECT_EQ(messages, (QStringList{Reported("Embeddable Font is already intstalled",
                                              UserFonts() + "Vexa-4001.ttf",
                                              "May need to restart to take effect.")}));
    EXPECT_TRUE(QFile::exists(SystemFonts() + "Vexa-4001.ttf"));
}

TEST_F(FontInstallTest, AFontInTheSystemFolderAloneIsNamedButNotShown)
{
    Place(Shipped, SystemFonts() + "Vexa-4001.ttf");
    StartProgram();
    EXPECT_FALSE(QFile::exists(UserFonts() + "Vexa-4001.ttf")); // the silent run installs nothing
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), "Font File not found");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "---");
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version:");
    MainForm->MenuItem11->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Reported("Embeddable Font is already intstalled", SystemFonts() + "Vexa-4001.ttf",
                                    "May need to restart to take effect."));
}

TEST_F(FontInstallTest, MenuReplacesANonEmbeddableFont)
{
    Place(ShippedNonEmbeddable, UserFonts() + "VexaN-4001.ttf");
    StartProgram();
    // Start-up leaves it in place and shows it.
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), UserFonts() + "VexaN-4001.ttf");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Font is NOT Embeddable");
    EXPECT_TRUE(messages.isEmpty());

    MainForm->MenuItem11->trigger();
    EXPECT_FALSE(QFile::exists(UserFonts() + "VexaN-4001.ttf"));
    EXPECT_EQ(ReadAll(UserFonts() + "Vexa-4001.ttf"), ReadAll(Shipped));
    ASSERT_EQ(messages.size(), 1);
    // The deletion of the absent last candidate leaves error number 2, so the
    // full path is named.
    EXPECT_EQ(messages[0], Reported("Embeddable Font intstalled", UserFonts() + "Vexa-4001.ttf",
                                    "May need to reboot to take effect."));
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
}

TEST_F(FontInstallTest, EmbeddingPermissionIsReadAsAWholeValue)
{
    StartProgram();
    const QString path = HomePath() + "/probe.ttf";
    struct Case {
        quint16 fsType;
        const char* label; // nullptr: the label keeps what it showed
    } cases[] = {{0, "Embeddable Font"}, {8, "Embeddable Font"}, {2, "Font is NOT Embeddable"},
                 {4, nullptr},           {10, nullptr},           {256, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fsType);
        fontfile::FontFileBuilder()
            .Table("name", fontfile::NameTable({{1, 3, "Probe 1"}}))
            .Table("OS/2", fontfile::OS2Table(c.fsType))
            .WriteTo(path);
        MainForm->FontEmbedLabel->SetText("before");
        ShowFontInfo(path);
        EXPECT_EQ(MainForm->FontEmbedLabel->Text(), c.label ? QString(c.label) : QString("before"));
        EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Probe 1");
    }
}

TEST_F(FontInstallTest, DamagedInstalledFontsGiveDefinedResults)
{
    StartProgram();
    // No TrueType file at all: no version, counted as embeddable.
    const QString junk = HomePath() + "/junk.ttf";
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();
    ShowFontInfo(junk);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font ");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");

    // Not even four bytes: a read error, nothing changed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("ab");
    file.close();
    EXPECT_THROW(ShowFontInfo(junk), std::exception);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font ");

    // A missing file only resets the embedding label.
    ShowFontInfo("Font File not found");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "---");
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font ");
}

TEST_F(FontInstallTest, ATruncatedInstalledFontIsReportedAndStartUpGoesOn)
{
    QDir().mkpath(UserFonts());
    QFile file(UserFonts() + "Vexa-4001.ttf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ab");
    file.close();
    StartProgram();
    // Once, though window creation and the silent install both read the file.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(UserFonts() + "Vexa-4001.ttf")) << messages[0].toStdString();
    // The window is fully built and composes.
    Pick(MainForm->SymbolCombobox, 1);
    EXPECT_EQ(MainForm->TopDisplayEdit->Text().size(), 3);
    EXPECT_EQ(MainForm->DiaLabel->y(), 18);
}

TEST_F(FontInstallTest, AFailedCopyIsReported)
{
    // A file where the user's font folder should be.
    QDir().mkpath(HomePath() + "/.local/share");
    QFile blocker(UserFonts().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartProgram();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Vexa-4001.ttf")) << messages[0].toStdString();
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), "Font File not found");
}

// A named pipe is no font: it counts as installed, as any file there would,
// but nothing waits on it, neither our readers nor the desktop's font service,
// and a real font beside it still draws.
TEST_F(FontInstallTest, ANamedPipeInPlaceOfTheFontDoesNotHoldUpStartUp)
{
    Place(ShippedNonEmbeddable, UserFonts() + "VexaN-4001.ttf");
    const NamedPipe pipe(UserFonts() + "Vexa-4001.ttf");
    ASSERT_TRUE(pipe.Made());
    StartProgram();
    EXPECT_FALSE(pipe.HadToRelease()) << "start-up waited on the named pipe";
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), UserFonts() + "Vexa-4001.ttf");
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font ");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
    EXPECT_TRUE(QFontDatabase::families().contains("Vexa"));
}
