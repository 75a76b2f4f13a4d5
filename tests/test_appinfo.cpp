/*
 * Checks the product name, version, web site and data folder set at start-up, and the version read
 * from a bundle's Info.plist. Each test runs in a fresh TemporaryHome, between
 * AppInfoInitialization and AppInfoFinalization. WriteBundle points argument zero at a program
 * inside a fake bundle, so GetAppVersion and InitAppPaths read that bundle's plist.
 */
#include "TemporaryHome.h"

#include "platform/Paths.h"
#include "support/AppInfo.h"
#include "support/GetVersion.h"
#include "support/MyAppData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// A home of its own, so the data folder lands in a temporary place.
class AppDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.IsValid());
        AppInfoInitialization();
    }
    void TearDown() override
    {
        AppInfoFinalization();
        // Argument zero is cleared so that a bundle path set by WriteBundle does not carry into
        // the next test.
        SetParamStr0({});
    }
    void WriteBundle(const QString& plistBody)
    {
        QDir(home.Path()).mkpath("B.app/Contents/MacOS");
        // The program sits in Contents/MacOS and the plist one folder up in Contents, the layout
        // the version lookup walks from argument zero.
        SetParamStr0(home.Path() + "/B.app/Contents/MacOS/VexaWizard");
        QFile plist(home.Path() + "/B.app/Contents/Info.plist");
        ASSERT_TRUE(plist.open(QIODevice::WriteOnly));
        plist.write(plistBody.toUtf8());
    }
    TemporaryHome home;
};
}

TEST_F(AppDataTest, StartValuesBeforeTheMainWindow)
{
    EXPECT_EQ(AppProductName, "Vexa Wizard");
    EXPECT_EQ(AppVersion, "4.0.0.0");
    // DataFolder stays empty until the paths are set up.
    EXPECT_TRUE(DataFolder.isEmpty());
    EXPECT_FALSE(AppWebSite.isEmpty());
}

TEST_F(AppDataTest, DataFolderIsCreatedUnderDocumentsWithOneDelimiter)
{
    const QString expected = home.Path() + "/Documents/VexaWizard/";
    EXPECT_EQ(GetAppDataFolder(), expected);
    EXPECT_TRUE(QDir(expected).exists());
    // An existing folder is left as it is.
    QFile keep(expected + "keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // Called a second time, InitAppPaths returns the same path, and the file already in the folder
    // survives.
    EXPECT_EQ(InitAppPaths(), expected);
    EXPECT_TRUE(QFile::exists(expected + "keep.txt"));
}

TEST_F(AppDataTest, FolderThatCannotBeCreatedStillGivesThePath)
{
    // A file where the Documents folder should be.
    QFile blocker(home.Path() + "/Documents");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // mkpath fails because Documents is a file, yet the same path, with its trailing delimiter, is
    // still returned.
    EXPECT_EQ(InitAppPaths(), home.Path() + "/Documents/VexaWizard/");
}

TEST_F(AppDataTest, VersionComesFromTheBundle)
{
    WriteBundle("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                "<key>CFBundleName</key><string>X</string>"
                "<key>CFBundleVersion</key><string>7.1.2.33</string></dict></plist>");
    EXPECT_EQ(GetAppVersion(), "7.1.2.33");
    InitAppPaths();
    EXPECT_EQ(AppVersion, "7.1.2.33");
}

TEST_F(AppDataTest, NoBundleVersionLeavesTheVersionEmpty)
{
    WriteBundle("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>");
    // With no CFBundleVersion key, the version is an empty string, and InitAppPaths copies that
    // empty string into AppVersion.
    EXPECT_EQ(GetAppVersion(), "");
    InitAppPaths();
    EXPECT_EQ(AppVersion, "");
}
