/*
 * Tests TIniFile against exact file bytes. The fixture gives each test a fresh temporary folder
 * and one settings path in it. Store plants raw bytes at that path, and a TIniFile built on the
 * path reads them. WriteString and WriteBool change only its memory, and UpdateFile writes to
 * disk. Stored reads the bytes back for a byte-for-byte comparison. The cases cover keeping a
 * file's layout, line ends and foreign encodings, refusing to overwrite what could not be read or
 * is not a regular file, writing through links, choosing between a temporary-file rename and an
 * in-place write by permission, and rejecting names and values.
 */
#include "BoundSocket.h"
#include "NamedPipe.h"
#include "TestHelpers.h"
#include "Unprivileged.h"

#include "platform/SysUtils.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>


namespace {

// Prefix the tests expect on a file the class writes from nothing, including an empty one; a file
// stored without it keeps that form, as the CRLF and hand-edited cases show.
const QByteArray Bom("\xEF\xBB\xBF");

// The cases of one test share the folder, so each loop resets it through Store, QFile::remove or
// Clear before building a new TIniFile.
class IniFileTest : public testing::Test {
protected:
    // Without a valid folder, path would point nowhere and every later expectation would fail for
    // the wrong reason.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes the bytes exactly as given and truncates the old content, so each case starts from a
    // known file.
    void Store(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // "<missing>" keeps an absent file from comparing equal to an empty one.
    QByteArray Stored() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden entries are listed too, so any file left beside the settings file shows up in the
    // comparison.
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The message UpdateFile() raised, empty when it wrote.
    static QString UpdateFailure(TIniFile& ini)
    {
        // Only EFCreateError is turned into a message; any other exception leaves the helper and
        // fails the test.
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
        // The order of these writes is the order in which the keys appear in a new section,
        // FontSize before ImageOnly.
        ini.WriteString("VexaWizard", "FontSize", fontSize);
        ini.WriteBool("VexaWizard", "ImageOnly", imageOnly);
        ini.UpdateFile();
    }

    // Empties the folder of everything, pipes and links included.
    void Clear()
    {
        // removeRecursively deletes the folder itself, so the next line recreates it for the next
        // case.
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir.path()));
    }
    // A symbolic link at At whose text is Text, as it stands.
    static bool Link(const QString& text, const QString& at)
    {
        // The text is stored unresolved; a relative text is later resolved from the link's own
        // folder.
        return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()) == 0;
    }

    QTemporaryDir dir;
    // Initialised after dir because dir is declared first; swapping the two members would take
    // filePath of a folder not yet made.
    const QString path = dir.filePath("VexaWizard.ini");
};

// With no file, reads give the default, and the first write produces the section header, one line
// per key, and a blank line. An empty string is written as "FontSize=" and false as 0.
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
        // The result is ignored because the first case finds no file to remove.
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
    // Writing equal values still marks a change, so the file is rewritten; equality shows that
    // reading and rewriting gives the same bytes.
    SaveSettings(ini, "12", true);
    EXPECT_EQ(Stored(), first);
}

// Every case writes FontSize "12" and ImageOnly "0" into the file before.
TEST_F(IniFileTest, WritingKeepsTheRestOfTheFile)
{
    // Taken together, the cases put a new key after the section's last line that is neither blank
    // nor a comment. In the comments case it goes after "not a key", and in the
    // keys-before-any-section case it goes right after the header, so trailing comments and blank
    // lines stay below it.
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
         "; settings\n[VexaWizard]\n; size\nFontSize = 12\n\nnot a key\nImageOnly=0\n; next\n\n[A]\n"},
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
        // A new TIniFile for each case, so nothing read for an earlier case carries over.
        TIniFile ini(path);
        SaveSettings(ini, "12", false);
        EXPECT_EQ(Stored(), c.after);
    }
}

// Files edited by hand or on other systems. Writing FontSize "14" and
// ImageOnly "0" changes the values only: blanks, tabs and line ends stay.
TEST_F(IniFileTest, HandEditedLinesAreReadAndUpdatedInPlace)
{
    // Only the value text is replaced: whatever follows the equals sign up to the value stays, and
    // so do blanks after it. For "FontSize =  " the value reads as empty, and 14 goes after the
    // two blanks. A new key takes the line end of the file around it, CR in the CR-only case.
    const struct {
        const char* name;
        QByteArray before;
        QString fontSize;
        bool imageOnly;
        QByteArray after;
    } cases[] = {
        {"blanks around the equals sign",
         "[VexaWizard]\nFontSize = 12\nImageOnly = 1\n", "12", true,
         "[VexaWizard]\nFontSize = 14\nImageOnly = 0\n"},
        {"a trailing blank, a tab after the equals sign",
         "[VexaWizard]\nFontSize=12 \nImageOnly=\t1\n", "12", true,
         "[VexaWizard]\nFontSize=14 \nImageOnly=\t0\n"},
        {"blanks and tabs around the names",
         "[VexaWizard]\n  FontSize\t=12\n\tImageOnly =1\t \n", "12", true,
         "[VexaWizard]\n  FontSize\t=14\n\tImageOnly =0\t \n"},
        {"an empty value with blanks takes the new one after them",
         "[VexaWizard]\nFontSize =  \nImageOnly = 1", "", true,
         "[VexaWizard]\nFontSize =  14\nImageOnly = 0"},
        {"CR LF line ends stay",
         "[Other]\r\nx = 1\r\n\r\n[VexaWizard]\r\nFontSize = 12\r\nImageOnly = 1\r\n", "12", true,
         "[Other]\r\nx = 1\r\n\r\n[VexaWizard]\r\nFontSize = 14\r\nImageOnly = 0\r\n"},
        {"CR alone ends a line",
         "[Other]\rFontSize=9\r\r[VexaWizard]\rFontSize=12\rImageOnly=1\r", "12", true,
         "[Other]\rFontSize=9\r\r[VexaWizard]\rFontSize=14\rImageOnly=0\r"},
        {"a key added to a file with CR line ends takes CR",
         "[VexaWizard]\rFontSize = 12\r\r[Next]\r", "12", false,
         "[VexaWizard]\rFontSize = 14\rImageOnly=0\r\r[Next]\r"},
        {"CR, CR LF and LF in one file",
         "[VexaWizard]\rFontSize=12\r\nImageOnly=1\n\r", "12", true,
         "[VexaWizard]\rFontSize=14\r\nImageOnly=0\n\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.before);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), c.fontSize);
        EXPECT_EQ(ini.ReadBool("VexaWizard", "ImageOnly", false), c.imageOnly);
        SaveSettings(ini, "14", false);
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(IniFileTest, ValuesAreReadWithoutTheirOuterBlanks)
{
    // Covers the reading rules: names compared without case, values cut at the first equals sign
    // and trimmed of outer blanks and tabs, the first of duplicate keys, and a section continued
    // later under another spelling.
    Store("Loose=1\n"
          "[S]\n"
          "  Key One  =a=b\n"
          "Empty=\n"
          "Spaced=\t x  y \t\n"
          "Blanks= \t \n"
          "Gr\xC3\xB6\xC3\x9F" "e=\xC3\x84\n"
          "Twice=1\n"
          "Twice=2\n"
          "[T]\n"
          "[s]\n"
          "Later=3\n");
    TIniFile ini(path);
    // Both names match without regard to case, the key keeps its inner blank, and only the first
    // equals sign separates key from value.
    EXPECT_EQ(ini.ReadString("s", "KEY ONE", "d"), "a=b");
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    // Outer blanks and tabs go, while the two blanks inside stay.
    EXPECT_EQ(ini.ReadString("S", "Spaced", "d"), "x  y");
    EXPECT_EQ(ini.ReadString("S", "Blanks", "d"), "");
    // Case is ignored for the ASCII letters of a key that also holds UTF-8 characters, and the
    // value is decoded as UTF-8.
    EXPECT_EQ(ini.ReadString("S", QString::fromUtf8("gr\xC3\xB6\xC3\x9F" "e"), "d"), QString::fromUtf8("\xC3\x84"));
    EXPECT_EQ(ini.ReadString("S", "Twice", "d"), "1");
    // "[s]" reopens section S after "[T]", so its keys belong to S.
    EXPECT_EQ(ini.ReadString("S", "Later", "d"), "3");
    EXPECT_EQ(ini.ReadString("S", "Missing", "d"), "d");
    // T has no keys of its own, and lookups do not fall through to the section before it.
    EXPECT_EQ(ini.ReadString("T", "Twice", "d"), "d");
    EXPECT_EQ(ini.ReadString("Missing", "Twice", "d"), "d");
    // A key ahead of every section cannot be reached through an empty section name.
    EXPECT_EQ(ini.ReadString("", "Loose", "d"), "d");

    // The first of two keys of one name is the one written.
    ini.WriteString("S", "Twice", "9");
    EXPECT_EQ(ini.ReadString("S", "Twice", "d"), "9");
    ini.UpdateFile();
    // Only the first "Twice" line is rewritten; the second keeps its value 2.
    EXPECT_TRUE(Stored().contains("Twice=9\nTwice=2\n"));
}

// ReadBool converts the value as a 32-bit whole number with an optional sign, in decimal or with
// an 0x or 0X prefix, ignoring outer blanks. Any non-zero value is true, and anything that fails
// gives the fallback. Decimal must fit a signed int, so 2147483648 fails, while hex may use the
// full unsigned range, so 0xFFFFFFFF is true and 0x100000000 fails.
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
        {"-0x", false, false},       {"\t1 ", true, true},       {"- 1", false, false},
        {"1 0", false, false},
        {"1.0", false, false},       {"0x1g", false, false},      {"2147483648", false, false},
        {"-2147483649", false, false}, {"0x100000000", false, false}, {"99999999999999999999", false, false},
        {"\xD9\xA1", false, false}, // a digit of another script
    };
    TIniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only memory changes here, so the reads see the value without UpdateFile.
        ini.WriteString("VexaWizard", "ImageOnly", QString::fromUtf8(c.text));
        // Both fallbacks are tried, so a value that fails to convert cannot pass by happening to
        // equal false.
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
    // Nothing is pending, so UpdateFile leaves the other writer's change alone.
    Store("changed by someone else\n");
    ini.UpdateFile();
    EXPECT_EQ(Stored(), "changed by someone else\n");

    // Writing the value the file already had still rewrites it.
    ini.WriteString("S", "k", "v");
    // The rewrite comes from what was read at construction, not from the disk, so the other
    // writer's text is replaced.
    ini.UpdateFile();
    EXPECT_EQ(Stored(), Bom + "[S]\nk=v\n\n");

    // A change is written once.
    Store("changed again\n");
    ini.UpdateFile();
    EXPECT_EQ(Stored(), "changed again\n");
}

// The values read would be the defaults, so writing them would lose the
// user's own.
TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten)
{
    // A file whose own section is not UTF-8, holds a NUL, or is over MaxFileSize reads as if
    // empty. UpdateFile then refuses and names the path, "not overwritten" and the reason, and the
    // bytes stay as they were.
    const QByteArray settings = "[VexaWizard]\nFontSize=12\nImageOnly=1\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"invalid UTF-8 in the section", settings + "Name=\xC0\xAF\n", "not UTF-8 text"},
        {"a Latin-1 comment in the section", "[VexaWizard]\n; caf\xE9\nFontSize=12\nImageOnly=1\n", "not UTF-8 text"},
        {"Latin-1 on the section's own line", "[VexaWizard] ; caf\xE9\nFontSize=12\nImageOnly=1\n", "not UTF-8 text"},
        {"Latin-1 where the section goes on later",
         settings + "[Other]\nx=1\n[vexawizard]\nName=\xE9t\xE9\n", "not UTF-8 text"},
        {"a character cut off at the end of the section", settings + "Name=\xC3", "not UTF-8 text"},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE[\0S\0]\0\n\0", 10), "not UTF-8 text"},
        {"a NUL byte", "[Other]\n" + QByteArray("x=\0\n", 4) + settings, "not UTF-8 text"},
        {"too large", settings + QByteArray(TIniFile::MaxFileSize, ';'), "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.bytes);
        TIniFile ini(path);
        // Defaults, although the section's own key lines are valid.
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), "d");
        EXPECT_FALSE(ini.ReadBool("VexaWizard", "ImageOnly", false));
        ini.WriteString("VexaWizard", "FontSize", "9");
        const QString message = UpdateFailure(ini);
        EXPECT_TRUE(message.contains(path) && message.contains("not overwritten") && message.contains(c.reason))
            << message.toStdString();
        EXPECT_EQ(Stored(), c.bytes);
    }
}

// Lines of other programs or of older editors need not be UTF-8: they are
// not ours to read, and they are written back byte for byte.
TEST_F(IniFileTest, OtherEncodingsOutsideTheSectionAreKept)
{
    // Unlike the refused cases, bytes outside every section of ours may be in any encoding. They
    // are read around and written back unchanged, and the write succeeds.
    const QByteArray settings = "[VexaWizard]\nFontSize=12\nImageOnly=1\n";
    const struct {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"a Latin-1 comment in another section",
         "[Other]\n; caf\xE9\n\n" + settings,
         "[Other]\n; caf\xE9\n\n[VexaWizard]\nFontSize=9\nImageOnly=0\n"},
        {"Latin-1 ahead of every section, with CR LF",
         "; Andr\xE9's notes\r\n[VexaWizard]\r\nFontSize=12\r\nImageOnly=1\r\n",
         "; Andr\xE9's notes\r\n[VexaWizard]\r\nFontSize=9\r\nImageOnly=0\r\n"},
        {"a later section with a Latin-1 name and value",
         settings + "[Caf\xE9]\nName=\xE9t\xE9\n",
         "[VexaWizard]\nFontSize=9\nImageOnly=0\n[Caf\xE9]\nName=\xE9t\xE9\n"},
        {"a character cut off at the end of another section",
         settings + "[Other]\nName=\xC3",
         "[VexaWizard]\nFontSize=9\nImageOnly=0\n[Other]\nName=\xC3"},
        {"no section of ours yet",
         "[Other]\nName=\xE9t\xE9",
         "[Other]\nName=\xE9t\xE9\n\n[VexaWizard]\nFontSize=9\nImageOnly=0\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.before);
        TIniFile ini(path);
        // Every case with the section has FontSize=12 and ImageOnly=1, so one flag sets both
        // expected reads.
        const bool ours = c.before.contains("[VexaWizard]");
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), ours ? "12" : "d");
        EXPECT_EQ(ini.ReadBool("VexaWizard", "ImageOnly", false), ours);
        ini.WriteString("VexaWizard", "FontSize", "9");
        ini.WriteBool("VexaWizard", "ImageOnly", false);
        EXPECT_EQ(UpdateFailure(ini), "");
        EXPECT_EQ(Stored(), c.after);
    }
}

// A folder at the path reads as empty and is refused. The final entry list shows it was neither
// replaced nor joined by another file.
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

// A pipe, a socket or a device: opening one may wait for ever, and it is no
// file of ours to replace. It reads as empty and is left in place.
TEST_F(IniFileTest, NoFileAtThePathIsNeverOpened)
{
    enum class Make { Pipe, LinkToPipe, Socket };
    const struct {
        const char* name;
        Make make;
        const char* reason;
        mode_t type;
    } cases[] = {
        {"a named pipe", Make::Pipe, "a named pipe", S_IFIFO},
        {"a link to a named pipe", Make::LinkToPipe, "a named pipe", S_IFIFO},
        {"a socket", Make::Socket, "a socket", S_IFSOCK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The pipe's guard releases a reader that waits on it, so a fault
        // fails the test instead of hanging it.
        std::optional<NamedPipe> pipe;
        std::optional<BoundSocket> socket;
        switch (c.make) {
        case Make::Pipe: pipe.emplace(path); break;
        case Make::LinkToPipe:
            pipe.emplace(dir.filePath("pipe"));
            ASSERT_TRUE(Link("pipe", path));
            break;
        case Make::Socket: socket.emplace(path); break;
        }
        // Each case makes exactly one of the two, so whichever optional is set is the one checked.
        ASSERT_TRUE(pipe ? pipe->Made() : socket->Bound());

        QString failure;
        {
            TIniFile ini(path);
            EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), "d");
            // True is the default here, so this shows the path read as empty.
            EXPECT_TRUE(ini.ReadBool("VexaWizard", "ImageOnly", true));
            ini.WriteString("VexaWizard", "FontSize", "9");
            failure = UpdateFailure(ini);
        }
        if (pipe)
            EXPECT_FALSE(pipe->HadToRelease());
        // For the link case the reason names the pipe the link reaches, not the link.
        EXPECT_TRUE(failure.contains(path) && failure.contains("not overwritten") && failure.contains(c.reason))
            << failure.toStdString();
        struct stat info {};
        // stat follows a link, so the type checked for the link case is that of the pipe behind
        // it, showing nothing was put in its place.
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.type);
    }
}

// A settings file kept elsewhere through a link is written through it, and
// the link stays a link; a link to a file not there yet is a file to create.
TEST_F(IniFileTest, ALinkIsWrittenThroughAndStaysALink)
{
    const QByteArray written = Bom + "[VexaWizard]\nFontSize=9\nImageOnly=0\n\n";
    const QByteArray missing = "<missing>";
    const struct {
        const char* name;
        QStringList folders;
        QList<std::pair<QString, QString>> links; // name, text, made in order; the last is the settings file
        QByteArray before;                        // of sync/vw.ini
        QByteArray after;
        const char* failure; // empty when it writes
    } cases[] = {
        {"to an existing file", {"sync"}, {{"VexaWizard.ini", "sync/vw.ini"}}, "[VexaWizard]\nFontSize=12\n",
         "[VexaWizard]\nFontSize=9\nImageOnly=0\n", ""},
        {"to a file not there yet", {"sync"}, {{"VexaWizard.ini", "sync/vw.ini"}}, missing, written, ""},
        {"to a link to a file not there yet", {"sync"},
         {{"hop.ini", "sync/vw.ini"}, {"VexaWizard.ini", "hop.ini"}}, missing, written, ""},
        // ".." leaves the folder the link really is in, not the link to it.
        {"with \"..\" from a folder reached through a link", {"deep/data", "deep/sync"},
         {{"data", "deep/data"}, {"sync", "deep"}, {"data/VexaWizard.ini", "../sync/vw.ini"}}, missing, written, ""},
        {"to a file whose folder is missing", {}, {{"VexaWizard.ini", "sync/vw.ini"}}, missing, missing,
         "sync\", where its link leads, does not exist"},
        {"round in a circle", {}, {{"VexaWizard.ini", "VexaWizard.ini"}}, missing, missing, "circle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));
        for (const auto& [name, text] : c.links)
            ASSERT_TRUE(Link(text, dir.filePath(name)));
        // The last link is the path handed to TIniFile; its text is compared after the write to
        // show it is still the same link.
        const auto& [settingsName, settingsText] = c.links.last();
        const QString settings = dir.filePath(settingsName);
        const QString target = dir.filePath("sync/vw.ini");
        // "<missing>" marks a case with no file in place, the same marker Stored uses.
        if (c.before != missing)
            ASSERT_TRUE(WriteAll(target, c.before));

        TIniFile ini(settings);
        EXPECT_EQ(ini.ReadString("VexaWizard", "FontSize", "d"), c.before == missing ? "d" : "12");
        ini.WriteString("VexaWizard", "FontSize", "9");
        ini.WriteBool("VexaWizard", "ImageOnly", false);
        const QString failure = UpdateFailure(ini);
        if (*c.failure == 0)
            EXPECT_EQ(failure, "");
        else
            EXPECT_TRUE(failure.contains(settings) && failure.contains(c.failure)) << failure.toStdString();
        std::error_code error;
        // If the path is no longer a link, the error overload returns an empty path and the
        // comparison fails.
        EXPECT_EQ(std::filesystem::read_symlink(settings.toStdString(), error).string(), settingsText.toStdString());
        // In the ".." case, data leads to deep/data, so "../sync/vw.ini" resolves to
        // deep/sync/vw.ini. The sync link beside data leads to deep and would give deep/vw.ini
        // instead.
        const QString real = QDir(dir.path()).exists("deep") ? dir.filePath("deep/sync/vw.ini") : target;
        QFile file(real);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : missing, c.after);
        // No folder is made for a target whose folder is missing.
        EXPECT_EQ(QDir(dir.path()).exists("sync"), !c.folders.isEmpty());
    }
}

TEST_F(IniFileTest, FailedWriteRaisesAndLeavesNothingBehind)
{
    // The folder is never made, so neither the write nor the temporary file can be placed there.
    const QString inMissingFolder = dir.filePath("missing/VexaWizard.ini");
    TIniFile lost(inMissingFolder);
    lost.WriteString("VexaWizard", "FontSize", "9");
    // The message gives the path with native separators.
    EXPECT_TRUE(UpdateFailure(lost).contains(QDir::toNativeSeparators(inMissingFolder)));
    // Nothing at all is left behind, neither a temporary file nor the missing folder.
    EXPECT_TRUE(Entries().isEmpty());

    // Read fine, but a folder takes the file's place before the write: the
    // rename fails after the temporary file was written.
    TIniFile ini(path);
    SaveSettings(ini, "12", true);
    // The file was read and written fine before being swapped for a folder of the same name.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir("VexaWizard.ini"));
    ini.WriteString("VexaWizard", "FontSize", "14");
    EXPECT_FALSE(UpdateFailure(ini).isEmpty());
    // The temporary file was removed after the failed rename, leaving only the folder.
    EXPECT_EQ(Entries(), QStringList{"VexaWizard.ini"});

    // The changes stay marked, so a later try writes them.
    ASSERT_TRUE(QDir(dir.path()).rmdir("VexaWizard.ini"));
    ini.UpdateFile();
    // FontSize comes from the failed attempt and ImageOnly from the earlier save. The whole form
    // is present because this object first read no file.
    EXPECT_EQ(Stored(), Bom + "[VexaWizard]\nFontSize=14\nImageOnly=1\n\n");
}

// A temporary file renamed over the old one where the folder takes new
// files, so a failed write never leaves half a file; where it takes none, a
// file that may be written is written in place.
TEST_F(IniFileTest, WritesThroughATemporaryFileWhereTheFolderAllowsElseInPlace)
{
    // Replaced means a new file takes the path, seen as a new inode. InPlace means the same inode
    // with new bytes. Refused means an exception with the file unchanged, including a read-only
    // file in a writable folder that a rename could replace.
    enum class Outcome { Replaced, InPlace, Refused };
    const struct {
        const char* name;
        mode_t folderMode, fileMode; // file mode 0: no file
        Outcome outcome;
    } cases[] = {
        {"writable folder", 0777, 0666, Outcome::Replaced},
        {"writable folder, no file yet", 0777, 0, Outcome::Replaced},
        {"writable folder, read-only file", 0777, 0444, Outcome::Refused},
        {"read-only folder, writable file", 0555, 0666, Outcome::InPlace},
        {"read-only folder, read-only file", 0555, 0444, Outcome::Refused},
        {"read-only folder, no file", 0555, 0, Outcome::Refused},
    };
    const QByteArray before = "; mine\n[VexaWizard]\nFontSize=12\nImageOnly=1\n";
    // Yields 0 when there is no file.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened first, so the previous case's read-only folder cannot stop the removal and Store.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        QFile::remove(path);
        if (c.fileMode != 0) {
            Store(before);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
        }
        const ino_t inodeBefore = inode();
        // Restricted only after the file is in place and its inode taken.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folderMode), 0);
        QString failure;
        // The skip message shows the permission cases are meant to run as a user without
        // privileges; when RunUnprivileged returns false, the test is skipped after the folder is
        // reopened.
        const bool ran = RunUnprivileged([&] {
            TIniFile ini(path);
            ini.WriteString("VexaWizard", "FontSize", "14");
            failure = UpdateFailure(ini);
        });
        // Reopened before any skip or assertion, so the next case and the temporary folder's
        // removal can still write there.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        if (!ran)
            GTEST_SKIP() << "cannot run as a user without privileges";

        // Only a refused case with no file leaves the folder empty.
        EXPECT_EQ(Entries(), c.fileMode != 0 || c.outcome != Outcome::Refused ? QStringList{"VexaWizard.ini"}
                                                                               : QStringList{});
        if (c.outcome == Outcome::Refused) {
            EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
            if (c.fileMode != 0)
                EXPECT_EQ(Stored(), before);
            continue;
        }
        EXPECT_EQ(failure, "");
        // An existing file keeps its comment and has no prefix added. A new file holds only the
        // key written, in the fresh form.
        EXPECT_EQ(Stored(), c.fileMode != 0 ? "; mine\n[VexaWizard]\nFontSize=14\nImageOnly=1\n"
                                            : Bom + "[VexaWizard]\nFontSize=14\n\n");
        if (c.fileMode != 0)
            EXPECT_EQ(inode() == inodeBefore, c.outcome == Outcome::InPlace);
    }
}

// Each rejected call throws Exception before anything is recorded: line breaks or NUL in a value;
// an equals sign, leading ';' or '[', empty, outer blanks, tabs or line ends in a key; and ']',
// empty or outer blanks in a section name.
TEST_F(IniFileTest, RejectsNamesAndValuesThatWouldBreakTheFile)
{
    const struct {
        QString section, ident, value;
    } cases[] = {
        {"S", "k", "1\n[Evil]"}, {"S", "k", "a\rb"},  {"S", "k", QString(QChar(u'\0'))},
        {"S", "a=b", "v"},       {"S", ";k", "v"},    {"S", "[k", "v"},
        {"S", "", "v"},          {"S", " k", "v"},    {"S", "k\n", "v"},
        {"S", "k\t", "v"},
        {"a]b", "k", "v"},       {"", "k", "v"},      {"S ", "k", "v"},
    };
    TIniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.section + "|" + c.ident + "|" + c.value).toStdString());
        EXPECT_THROW(ini.WriteString(c.section, c.ident, c.value), Exception);
    }
    ini.UpdateFile();
    // Nothing was recorded, so UpdateFile has no change to write and no file appears.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
