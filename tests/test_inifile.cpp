#include "platform/SysUtils.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

const QByteArray Bom("\xEF\xBB\xBF");

class IniFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void Store(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Stored() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The message UpdateFile() raised, empty when it wrote.
    static QString UpdateFailure(TIniFile& ini)
    {
        try {
            ini.UpdateFile();
        } catch (const EFCreateError& e) {
            return e.Message();
        }
        return {};
    }
    // What the settings do at every close.
    static void SaveSettings(TIniFile& ini, const QString& fontSize, bool imageOnly)
    {
        ini.WriteString("VexaWizard", "FontSize", fontSize);
        ini.WriteBool("VexaWizard", "ImageOnly", imageOnly);
        ini.UpdateFile();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("VexaWizard.ini");
};

TEST_F(IniFileTest, FirstWriteHasTheExactForm)
{
    const struct {
        QString fontSize;
        bool imageOnly;
        QByteArray bytes;
    } cases[] = {
        {"", false, Bom + "[VexaWizard]\nFontSize=\nImageOnly=0\n\n"},
        {"12", true, Bom + "[VexaWizard]\nFontSize=12\nImageOnly=1\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontSize.toStdString());
        QFile::remove(path);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "none"), "none");
        SaveSettings(ini, c.fontSize, c.imageOnly);
        EXPECT_EQ(Stored(), c.bytes);
    }
}

TEST_F(IniFileTest, RoundTripAndUnchangedRewriteIsIdentical)
{
    {
        TIniFile ini(path);
        SaveSettings(ini, "12", true);
    }
    const QByteArray first = Stored();
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", ""), "12");
    EXPECT_TRUE(ini.ReadBool("VexaWizard", "ImageOnly", false));
    SaveSettings(ini, "12", true);
    EXPECT_EQ(Stored(), first);
}

// Every case writes FontSize "12" and ImageOnly "0" into the file before.
TEST_F(IniFileTest, WritingKeepsTheRestOfTheFile)
{
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"other sections and keys stay, values are replaced in place",
         Bom + "[Other]\na=1\n\n[VexaWizard]\nImageOnly=1\nExtra=x\nFontSize=9\n\n[Last]\nb=2\n\n",
         Bom + "[Other]\na=1\n\n[VexaWizard]\nImageOnly=0\nExtra=x\nFontSize=12\n\n[Last]\nb=2\n\n"},
        {"names match without regard to case and keep their spelling",
         "[vexawizard]\nfontsize=9\nIMAGEONLY=1\n",
         "[vexawizard]\nfontsize=12\nIMAGEONLY=0\n"},
        {"missing keys go to the end of their section in the order written",
         "[VexaWizard]\nOther=1\n\n[Next]\nb=2\n",
         "[VexaWizard]\nOther=1\nFontSize=12\nImageOnly=0\n\n[Next]\nb=2\n"},
        {"a missing section goes after the others",
         Bom + "[A]\na=1\n\n",
         Bom + "[A]\na=1\n\n[VexaWizard]\nFontSize=12\nImageOnly=0\n\n"},
        {"a new section is set off from a last line without a line end",
         "[A]\na=1",
         "[A]\na=1\n\n[VexaWizard]\nFontSize=12\nImageOnly=0\n\n"},
        {"a key is added after a last line without a line end",
         "[VexaWizard]\nFontSize=9",
         "[VexaWizard]\nFontSize=12\nImageOnly=0\n"},
        {"CRLF lines stay, new lines take CRLF, no mark is added",
         "[VexaWizard]\r\nFontSize=9\r\n\r\n[A]\r\nx=1\r\n",
         "[VexaWizard]\r\nFontSize=12\r\nImageOnly=0\r\n\r\n[A]\r\nx=1\r\n"},
        {"comments, blank lines and unknown lines stay in their places",
         "; settings\n[VexaWizard]\n; size\nFontSize = 9\n\nnot a key\n; next\n\n[A]\n",
         "; settings\n[VexaWizard]\n; size\nFontSize =12\n\nnot a key\nImageOnly=0\n; next\n\n[A]\n"},
        {"keys before any section and commented keys are not the section's",
         "FontSize=1\n[VexaWizard]\n;ImageOnly=1\n",
         "FontSize=1\n[VexaWizard]\nFontSize=12\nImageOnly=0\n;ImageOnly=1\n"},
        {"a section line with blanks and a tail",
         "[ VexaWizard ] ; mine\nFontSize=9\nImageOnly=1\n",
         "[ VexaWizard ] ; mine\nFontSize=12\nImageOnly=0\n"},
        {"an empty file takes the written form",
         "",
         Bom + "[VexaWizard]\nFontSize=12\nImageOnly=0\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.before);
        TIniFile ini(path);
        SaveSettings(ini, "12", false);
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(IniFileTest, ValuesAreReadAsWritten)
{
    Store("Loose=1\n"
          "[S]\n"
          "  Key One  =a=b\n"
          "Empty=\n"
          "Spaced= x \n"
          "Gr\xC3\xB6\xC3\x9F" "e=\xC3\x84\n"
          "Twice=1\n"
          "Twice=2\n"
          "[T]\n"
          "[s]\n"
          "Later=3\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("s", "KEY ONE", "d"), "a=b");
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    EXPECT_EQ(ini.ReadString("S", "Spaced", "d"), " x ");
    EXPECT_EQ(ini.ReadString("S", QString::fromUtf8("gr\xC3\xB6\xC3\x9F" "e"), "d"), QString::fromUtf8("\xC3\x84"));
    EXPECT_EQ(ini.ReadString("S", "Twice", "d"), "1");
    EXPECT_EQ(ini.ReadString("S", "Later", "d"), "3");
    EXPECT_EQ(ini.ReadString("S", "Missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("T", "Twice", "d"), "d");
    EXPECT_EQ(ini.ReadString("Missing", "Twice", "d"), "d");
    EXPECT_EQ(ini.ReadString("", "Loose", "d"), "d");

    // The first of two keys of one name is the one written.
    ini.WriteString("S", "Twice", "9");
    EXPECT_EQ(ini.ReadString("S", "Twice", "d"), "9");
    ini.UpdateFile();
    EXPECT_TRUE(Stored().contains("Twice=9\nTwice=2\n"));
}

TEST_F(IniFileTest, ReadBoolTakesTheValueAsAWholeNumber)
{
    const struct {
        const char* text;
        bool converts;
        bool value;
    } cases[] = {
        {"1", true, true},           {"2", true, true},           {"0x1", true, true},
        {"0X1f", true, true},        {"0", true, false},          {"0x0", true, false},
        {"-1", true, true},          {"+2", true, true},          {"-0x1", true, true},
        {"000", true, false},        {"2147483647", true, true},  {"-2147483648", true, true},
        {"0xFFFFFFFF", true, true},  {"true", false, false},      {"", false, false},
        {"x1", false, false},        {"0x", false, false},        {"-", false, false},
        {"-0x", false, false},       {" 1", false, false},        {"1 ", false, false},
        {"1.0", false, false},       {"0x1g", false, false},      {"2147483648", false, false},
        {"-2147483649", false, false}, {"0x100000000", false, false}, {"99999999999999999999", false, false},
        {"\xD9\xA1", false, false}, // a digit of another script
    };
    TIniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ini.WriteString("VexaWizard", "ImageOnly", QString::fromUtf8(c.text));
        for (const bool fallback : {false, true})
            EXPECT_EQ(ini.ReadBool("vexawizard", "imageonly", fallback), c.converts ? c.value : fallback);
    }
    EXPECT_TRUE(ini.ReadBool("VexaWizard", "Missing", true));
    EXPECT_FALSE(ini.ReadBool("Missing", "ImageOnly", false));
}

TEST_F(IniFileTest, WritesOnlyThroughUpdateFileAndOnlyWhenChanged)
{
    {
        TIniFile ini(path);
        ini.WriteString("S", "k", "v");
        ini.UpdateFile();
        ini.WriteString("S", "k", "w"); // the destructor does not write this
    }
    EXPECT_EQ(Stored(), Bom + "[S]\nk=v\n\n");

    TIniFile ini(path);
    Store("changed by someone else\n");
    ini.UpdateFile();
    EXPECT_EQ(Stored(), "changed by someone else\n");

    // Writing the value the file already had still rewrites it.
    ini.WriteString("S", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(Stored(), Bom + "[S]\nk=v\n\n");

    // A change is written once.
    Store("changed again\n");
    ini.UpdateFile();
    EXPECT_EQ(Stored(), "changed again\n");
}

TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten)
{
    const QByteArray settings = "[VexaWizard]\nFontSize=12\nImageOnly=1\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"invalid UTF-8", settings + "Name=\xC0\xAF\n"},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE[\0S\0]\0\n\0", 10)},
        {"a NUL byte", settings + QByteArray("x=\0\n", 4)},
        {"too large", settings + QByteArray(TIniFile::MaxFileSize, ';')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.bytes);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), "d");
        EXPECT_FALSE(ini.ReadBool("VexaWizard", "ImageOnly", false));
        ini.WriteString("VexaWizard", "FontSize", "9");
        const QString message = UpdateFailure(ini);
        EXPECT_TRUE(message.contains(path) && message.contains("not overwritten")) << message.toStdString();
        EXPECT_EQ(Stored(), c.bytes);
    }
}

TEST_F(IniFileTest, FolderAtThePathIsLeftAlone)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("VexaWizard.ini"));
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), "d");
    ini.WriteString("VexaWizard", "FontSize", "9");
    EXPECT_TRUE(UpdateFailure(ini).contains("not overwritten"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Entries(), QStringList{"VexaWizard.ini"});
}

TEST_F(IniFileTest, FailedWriteRaisesAndLeavesNothingBehind)
{
    const QString inMissingFolder = dir.filePath("missing/VexaWizard.ini");
    TIniFile lost(inMissingFolder);
    lost.WriteString("VexaWizard", "FontSize", "9");
    EXPECT_TRUE(UpdateFailure(lost).contains(QDir::toNativeSeparators(inMissingFolder)));
    EXPECT_TRUE(Entries().isEmpty());

    // Read fine, but a folder takes the file's place before the write: the
    // rename fails after the temporary file was written.
    TIniFile ini(path);
    SaveSettings(ini, "12", true);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir("VexaWizard.ini"));
    ini.WriteString("VexaWizard", "FontSize", "14");
    EXPECT_FALSE(UpdateFailure(ini).isEmpty());
    EXPECT_EQ(Entries(), QStringList{"VexaWizard.ini"});

    // The changes stay marked, so a later try writes them.
    ASSERT_TRUE(QDir(dir.path()).rmdir("VexaWizard.ini"));
    ini.UpdateFile();
    EXPECT_EQ(Stored(), Bom + "[VexaWizard]\nFontSize=14\nImageOnly=1\n\n");
}

TEST_F(IniFileTest, RejectsNamesAndValuesThatWouldBreakTheFile)
{
    const struct {
        QString section, ident, value;
    } cases[] = {
        {"S", "k", "1\n[Evil]"}, {"S", "k", "a\rb"},  {"S", "k", QString(QChar(u'\0'))},
        {"S", "a=b", "v"},       {"S", ";k", "v"},    {"S", "[k", "v"},
        {"S", "", "v"},          {"S", " k", "v"},    {"S", "k\n", "v"},
        {"a]b", "k", "v"},       {"", "k", "v"},      {"S ", "k", "v"},
    };
    TIniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.section + "|" + c.ident + "|" + c.value).toStdString());
        EXPECT_THROW(ini.WriteString(c.section, c.ident, c.value), Exception);
    }
    ini.UpdateFile();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
