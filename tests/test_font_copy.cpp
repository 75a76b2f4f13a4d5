/*
 * Exercises GetUserFontsFolder and CopyFontToUserFonts inside a temporary home. Each case rebuilds
 * a small application bundle whose Resources folder holds the two shipped font files, and points
 * the program path into it with SetParamStr0. XDG_DATA_HOME points at a data folder inside the
 * home. The tests cover where the fonts folder lies, which source and target a requested name
 * selects, and when the result is a full path. They also check that a target is replaced in one
 * step and that failures raise EFCreateError naming the file without leaving anything half-made.
 */
#include "TemporaryHome.h"
#include "TestHelpers.h"

#include "fonts/FontUnit.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A fresh home with an empty data folder, away from its default place so a
// fonts folder built from the default would show, and a bundle whose
// Resources folder holds the two shipped fonts.
class FontCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every later path is built under this home, so nothing may run if it could not be made.
        ASSERT_TRUE(home.IsValid());
        qputenv("XDG_DATA_HOME", Home("data").toUtf8());
        FreshBundleAndNoFonts();
    }
    // Runs again before each case, so every case starts with no data folder and untouched bundle
    // files, whatever the previous case broke.
    void FreshBundleAndNoFonts()
    {
        QDir(Home("data")).removeRecursively();
        ASSERT_TRUE(QDir(home.Path()).mkpath("B.app/Contents/MacOS"));
        SetParamStr0(Home("B.app/Contents/MacOS/VexaWizard"));
        ASSERT_TRUE(WriteAll(Home("B.app/Contents/Resources/ICONS.dat"), embeddable));
        ASSERT_TRUE(WriteAll(Home("B.app/Contents/Resources/VexaN-4001.ttf"), notEmbeddable));
    }
    // Clearing the program path keeps later tests from looking for resources in this home after it
    // is gone.
    void TearDown() override { SetParamStr0({}); }

    QString Home(const QString& relative) const { return home.Path(relative); }
    QString Fonts() const { return Home("data/fonts/"); }

    TemporaryHome home;
    // Read from the source tree, so the expected bytes do not depend on the copy under test.
    const QByteArray embeddable = ReadAll(QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/ICONS.dat"));
    const QByteArray notEmbeddable = ReadAll(QStringLiteral(VEXA_SOURCE_DIR "/resources/fonts/VexaN-4001.ttf"));
};
}

TEST_F(FontCopyTest, UserFontsFolderIsInTheDataHome)
{
    EXPECT_EQ(GetUserFontsFolder(), Fonts());
    // A trailing slash must not change the result. With the variable unset, the folder falls back
    // to .local/share/fonts under the home.
    qputenv("XDG_DATA_HOME", Home("data/").toUtf8());
    EXPECT_EQ(GetUserFontsFolder(), Fonts());
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(GetUserFontsFolder(), Home(".local/share/fonts/"));
}

TEST_F(FontCopyTest, CopiesIntoAFontFolderThatDoesNotExistYet)
{
    ASSERT_FALSE(DirectoryExists(Home("data")));
    CopyFontToUserFonts("Vexa-4001.ttf");
    EXPECT_EQ(ReadAll(Fonts() + "Vexa-4001.ttf"), embeddable);
}

TEST_F(FontCopyTest, TheRequestedNameChoosesSourceAndTarget)
{
    // Only the exact name Vexa-4001.ttf selects the embeddable source ICONS.dat and keeps that
    // name. Anything else, whether a different letter case, the source's own name or an empty
    // string, installs VexaN-4001.ttf. The folder must then hold that one file.
    struct Case {
        const char* requested;
        const char* target;
        QByteArray contents;
    } cases[] = {
        {"Vexa-4001.ttf", "Vexa-4001.ttf", embeddable},
        {"vexa-4001.ttf", "VexaN-4001.ttf", notEmbeddable},
        {"VexaN-4001.ttf", "VexaN-4001.ttf", notEmbeddable},
        {"ICONS.dat", "VexaN-4001.ttf", notEmbeddable},
        {"", "VexaN-4001.ttf", notEmbeddable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        FreshBundleAndNoFonts();
        // Reset because the form of the returned name depends on the error number left before the
        // call, as the next test shows.
        errno = 0;
        EXPECT_EQ(CopyFontToUserFonts(c.requested), c.target);
        EXPECT_EQ(ReadAll(Fonts() + c.target), c.contents);
        EXPECT_EQ(QDir(Fonts()).entryList(QDir::Files).size(), 1);
    }
}

TEST_F(FontCopyTest, ErrorNumberLeftBeforeTheCopyChoosesFullPathOrName)
{
    struct Case {
        int error;
        bool fullPath;
    } cases[] = {{0, false}, {ENOENT, true}, {3, false}, {EACCES, false}, {EEXIST, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        errno = c.error;
        EXPECT_EQ(CopyFontToUserFonts("Vexa-4001.ttf"), c.fullPath ? Fonts() + "Vexa-4001.ttf" : "Vexa-4001.ttf");
    }

    // As after removing the old font files before an installation, when they were absent.
    ::unlink(QFile::encodeName(Fonts() + "absent.ttf").constData());
    // Unlinking a file that does not exist leaves errno at ENOENT, so the same call now returns
    // the full path.
    EXPECT_EQ(CopyFontToUserFonts("Vexa-4001.ttf"), Fonts() + "Vexa-4001.ttf");
}

TEST_F(FontCopyTest, ReplacesWhatStandsAtTheTargetWhole)
{
    // Other programs and the desktop's font service may read the font folder
    // at any moment: the installed file is never seen half-written.
    const QByteArray olderAndLonger = notEmbeddable + "and more";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"an older and longer font file",
         [&] { ASSERT_TRUE(WriteAll(Fonts() + "Vexa-4001.ttf", olderAndLonger)); }},
        {"a named pipe",
         [&] {
             QDir().mkpath(Fonts());
             // Opening a FIFO for writing waits for a reader, so a copy that wrote into the
             // existing target would hang here instead of replacing it.
             ASSERT_EQ(::mkfifo(QFile::encodeName(Fonts() + "Vexa-4001.ttf").constData(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBundleAndNoFonts();
        c.arrange();
        // A program that has the old file open goes on reading it whole.
        QFile reader(Fonts() + "Vexa-4001.ttf");
        // Only a regular file is opened beforehand, because opening the FIFO for reading would
        // wait for a writer.
        const bool regular = QFileInfo(reader).isFile();
        if (regular)
            ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

        EXPECT_NO_THROW(CopyFontToUserFonts("Vexa-4001.ttf"));
        EXPECT_EQ(ReadAll(Fonts() + "Vexa-4001.ttf"), embeddable);
        // The installed file must carry the source's permission bits, not those of the old target
        // or of a temporary file.
        EXPECT_EQ(QFile::permissions(Fonts() + "Vexa-4001.ttf"),
                  QFile::permissions(Home("B.app/Contents/Resources/ICONS.dat")));
        // Hidden and system entries are listed too, so a leftover temporary file from the copy
        // would show.
        EXPECT_EQ(QDir(Fonts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"Vexa-4001.ttf"});
        if (regular)
            EXPECT_EQ(reader.readAll(), olderAndLonger);
    }
}

namespace {
dev_t DeviceOf(const QString& path)
{
    struct stat info {};
    // A failed stat gives device 0, so two missing paths compare as equal.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : dev_t(0);
}
}

// The copy is made in the font folder itself: a rename cannot cross file
// systems, and the machine's temporary folder may lie on another one, or be
// gone.
TEST_F(FontCopyTest, TheCopyIsMadeInTheFontFolder)
{
    QTemporaryDir shared(QStringLiteral("/dev/shm/vexa-XXXXXX"));
    struct Case {
        const char* what;
        QString temporaryFolder;
    } cases[] = {
        {"a temporary folder that does not exist", Home("gone")},
        {"a temporary folder on another file system", shared.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Skipped when the /dev/shm folder could not be made, or when it shares a device with the
        // home, since then no rename across file systems would happen.
        if (c.temporaryFolder == shared.path() && (!shared.isValid() || DeviceOf(shared.path()) == DeviceOf(Home(""))))
            continue; // this machine has no second file system to try
        FreshBundleAndNoFonts();
        // TMPDIR points elsewhere for the one call. The copy must succeed whether that folder is
        // missing or on another device.
        qputenv("TMPDIR", QFile::encodeName(c.temporaryFolder));
        EXPECT_NO_THROW(CopyFontToUserFonts("Vexa-4001.ttf"));
        EXPECT_EQ(ReadAll(Fonts() + "Vexa-4001.ttf"), embeddable);
    }
}

TEST_F(FontCopyTest, ResourcesFolderComesFromTheFirstMacOSInTheProgramPath)
{
    ASSERT_TRUE(QDir(home.Path()).mkpath("MacOSTools/B.app/Contents/MacOS"));
    SetParamStr0(Home("MacOSTools/B.app/Contents/MacOS/VexaWizard"));
    // The first place MacOS appears in this path is the start of MacOSTools. The path is cut
    // there, so the source is Resources directly under the home, not the one inside the bundle.
    const QByteArray& besideTheToolsFolder = notEmbeddable;
    ASSERT_TRUE(WriteAll(Home("Resources/ICONS.dat"), besideTheToolsFolder));
    ASSERT_TRUE(WriteAll(Home("MacOSTools/B.app/Contents/Resources/ICONS.dat"), embeddable));
    CopyFontToUserFonts("Vexa-4001.ttf");
    EXPECT_EQ(ReadAll(Fonts() + "Vexa-4001.ttf"), besideTheToolsFolder);
}

TEST_F(FontCopyTest, AFailingCopyRaisesAndNamesTheFile)
{
    // Without MacOS in the program path, Resources is looked for under the whole path, as the
    // third case's expected name shows. The last two cases block the target: a file stands where
    // the fonts folder belongs, or a folder stands where the font file belongs.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString named;
    } cases[] = {
        {"source missing", [&] { QFile::remove(Home("B.app/Contents/Resources/ICONS.dat")); },
         Home("B.app/Contents/Resources/ICONS.dat")},
        // A partial copy of the program's folder: no cut-off font is put in place.
        {"source cut off",
         [&] { ASSERT_TRUE(WriteAll(Home("B.app/Contents/Resources/ICONS.dat"), embeddable.left(60000))); },
         Home("B.app/Contents/Resources/ICONS.dat")},
        {"program path without a MacOS folder", [&] { SetParamStr0(Home("VexaWizard")); },
         Home("VexaWizard/Resources/ICONS.dat")},
        {"font folder blocked by a file", [&] { ASSERT_TRUE(WriteAll(Home("data/fonts"), "not a folder")); },
         Fonts() + "Vexa-4001.ttf"},
        {"a folder in the font file's place", [&] { QDir().mkpath(Fonts() + "Vexa-4001.ttf/kept"); },
         Fonts() + "Vexa-4001.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBundleAndNoFonts();
        c.arrange();
        try {
            CopyFontToUserFonts("Vexa-4001.ttf");
            ADD_FAILURE() << "no error raised";
        } catch (const EFCreateError& e) {
            EXPECT_TRUE(e.Message().contains(c.named)) << e.Message().toStdString();
        }
        // Whatever failed, no font file may be at the target afterwards, not even a partial one.
        EXPECT_FALSE(FileExists(Fonts() + "Vexa-4001.ttf"));
        // Nothing half-made is left beside what was there.
        const QStringList left =
            QDir(Fonts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // One entry may remain, and only with its own name. That happens in the case where a
        // folder already stood at the target.
        EXPECT_TRUE(left.isEmpty() || left == QStringList{"Vexa-4001.ttf"}) << left.join(' ').toStdString();
    }
}
