// The program finds its bundle, for its version and for the font files it
// installs, from its real file: also when it was started through a symbolic
// link, the usual way to put a program on PATH.
#include "TemporaryHome.h"
#include "TestHelpers.h"

#include "fonts/FontCopy.h"
#include "platform/Paths.h"
#include "support/GetVersion.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {
class BundleFromLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.IsValid());
        ASSERT_TRUE(WriteAll(Home("B.app/Contents/MacOS/VexaWizard"), "program"));
        ASSERT_TRUE(WriteAll(Home("B.app/Contents/Info.plist"),
                             "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                             "<key>CFBundleVersion</key><string>9.8.7</string></dict></plist>"));
        ASSERT_TRUE(WriteAll(Home("B.app/Contents/Resources/ICONS.dat"), shipped));
        ASSERT_TRUE(QDir(home.Path()).mkpath("bin"));
    }
    void TearDown() override { SetParamStr0({}); }

    QString Home(const QString& relative) const { return home.Path(relative); }

    TemporaryHome home;
    const QByteArray shipped = ReadAll(QStringLiteral(VEXA_BUNDLE_DIR "/Resources/ICONS.dat"));
};
}

TEST_F(BundleFromLinkTest, VersionAndFontFilesAreFoundThroughALink)
{
    struct Case {
        const char* name;
        const char* link;   // made in the home folder
        const char* target; // what it points to: from the home folder, or as written when relative
    } cases[] = {
        {"a link to the program in a folder on PATH", "bin/vexawizard", "B.app/Contents/MacOS/VexaWizard"},
        {"a relative link", "bin/relative", "../B.app/Contents/MacOS/VexaWizard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = QString::fromUtf8(c.target);
        ASSERT_TRUE(QFile::link(target.startsWith("..") ? target : Home(target), Home(c.link)));
        SetParamStr0(Home(c.link));
        QFile::remove(Home(".local/share/fonts/Vexa-4001.ttf"));

        EXPECT_EQ(GetAppVersion(), "9.8.7");
        EXPECT_NO_THROW(CopyFontToUserFonts("Vexa-4001.ttf"));
        EXPECT_EQ(ReadAll(Home(".local/share/fonts/Vexa-4001.ttf")), shipped);
    }
}

// The built program itself, started by name from a folder on PATH that holds
// only a link to it: argument 0 is then the bare name.
TEST_F(BundleFromLinkTest, TheProgramStartedByNameThroughALinkInstallsItsFont)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(VEXA_BUNDLE_DIR "/MacOS/VexaWizard"), Home("bin/vexawizard")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", Home("bin") + ":" + environment.value("PATH"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.Path());
    program.start("/bin/sh", {"-c", "exec vexawizard"});
    ASSERT_TRUE(program.waitForStarted());

    // At start-up the program installs its font silently when none is there.
    const QString installed = Home(".local/share/fonts/Vexa-4001.ttf");
    QDeadlineTimer deadline(15000);
    while (ReadAll(installed) != shipped && !deadline.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(50);
    program.kill();
    program.waitForFinished();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_TRUE(ReadAll(installed) == shipped) << "no copy of the shipped font at " << installed.toStdString();
}
