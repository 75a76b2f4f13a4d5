// Installing the symbol font and showing what is installed, through start-up
// and the "Install Font" menu item, in a home folder of the test's own.
#include "FontFileBuilder.h"
#include "MainWindowFixture.h"
#include "NamedPipe.h"
#include "TestHelpers.h"

#include "platform/Application.h"
#include "platform/Paths.h"
#include "symbols/FontInstall.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QRawFont>
#include <csignal>
#include <functional>
#include <sys/resource.h>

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

namespace {
// Font files are named by folder ("system/", "user/") and file name; each is
// a copy of the shipped font of that kind.
struct InstallCase {
    const char* name;
    QStringList placed; // before start-up; after it the silent run may have added one
    QStringList afterStart;
    const char* shown; // the file named on the "Settings" tab, or the label's text
    const char* version;
    const char* embedding;
    // Then the "Install Font" menu item.
    const char* title;
    const char* named;
    const char* sentence;
    QStringList afterMenu;
    const char* shownAfterMenu;
    const char* embeddingAfterMenu;
};

void PrintTo(const InstallCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const Restart = "May need to restart to take effect.";
const char* const Reboot = "May need to reboot to take effect.";
const char* const Already = "Embeddable Font is already intstalled";
const char* const Installed = "Embeddable Font intstalled";
const char* const NotFound = "Font File not found";
const char* const Version = "Font Version 4.001 2024";
const char* const Fresh = "Font Version:"; // the label as the window is built
const char* const Embeddable = "Embeddable Font";
const char* const NotEmbeddable = "Font is NOT Embeddable";

const InstallCase InstallCases[] = {
    {"NothingInstalled", {}, {"user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf", Version, Embeddable,
     Already, "user/Vexa-4001.ttf", Restart, {"user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf", Embeddable},
    // The user's own file is named, though the system folder has one too.
    {"EmbeddableInBothFolders", {"system/Vexa-4001.ttf", "user/Vexa-4001.ttf"},
     {"system/Vexa-4001.ttf", "user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf", Version, Embeddable,
     Already, "user/Vexa-4001.ttf", Restart, {"system/Vexa-4001.ttf", "user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf",
     Embeddable},
    // Named by the menu but not shown: only the user folder is searched.
    {"EmbeddableInTheSystemFolderOnly", {"system/Vexa-4001.ttf"}, {"system/Vexa-4001.ttf"}, NotFound, Fresh, "---",
     Already, "system/Vexa-4001.ttf", Restart, {"system/Vexa-4001.ttf"}, NotFound, "---"},
    // Start-up never replaces a non-embeddable font; the menu does. The
    // deletion of the absent last candidate leaves error number 2, so the
    // message names the full path.
    {"NonEmbeddableInTheUserFolder", {"user/VexaN-4001.ttf"}, {"user/VexaN-4001.ttf"}, "user/VexaN-4001.ttf", Version,
     NotEmbeddable, Installed, "user/Vexa-4001.ttf", Reboot, {"user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf",
     Embeddable},
    {"NonEmbeddableInTheSystemFolder", {"system/VexaN-4001.ttf"}, {"system/VexaN-4001.ttf"}, NotFound, Fresh, "---",
     Installed, "user/Vexa-4001.ttf", Reboot, {"user/Vexa-4001.ttf"}, "user/Vexa-4001.ttf", Embeddable},
    {"BothKindsInTheUserFolder", {"user/Vexa-4001.ttf", "user/VexaN-4001.ttf"},
     {"user/Vexa-4001.ttf", "user/VexaN-4001.ttf"}, "user/Vexa-4001.ttf", Version, Embeddable, Already,
     "user/Vexa-4001.ttf", Restart, {"user/Vexa-4001.ttf", "user/VexaN-4001.ttf"}, "user/Vexa-4001.ttf", Embeddable},
};
}

class FontInstallCaseTest : public FontInstallTest, public testing::WithParamInterface<InstallCase> {
protected:
    QString PathOf(const QString& file) const
    {
        const QString folder = file.section('/', 0, 0);
        return (folder == "system" ? SystemFonts() : UserFonts()) + file.section('/', 1);
    }
    // A label's text: a named file as its full path, any other text as it is.
    QString Shown(const char* text) const
    {
        const QString t = QString::fromLatin1(text);
        return t.startsWith("system/") || t.startsWith("user/") ? PathOf(t) : t;
    }
    // The font files in both folders, each checked to be the shipped font of its kind.
    QStringList FontFiles() const
    {
        QStringList files;
        for (const char* folder : {"system", "user"})
            for (const char* name : {"Vexa-4001.ttf", "VexaN-4001.ttf"}) {
                const QString file = QString::fromLatin1(folder) + "/" + name;
                if (!QFile::exists(PathOf(file)))
                    continue;
                files.append(file);
                EXPECT_EQ(ReadAll(PathOf(file)), ReadAll(file.contains("VexaN") ? ShippedNonEmbeddable : Shipped))
                    << file.toStdString();
            }
        return files;
    }
};

TEST_P(FontInstallCaseTest, StartUpAndTheMenuItem)
{
    const InstallCase& c = GetParam();
    for (const QString& file : c.placed)
        Place(file.contains("VexaN") ? ShippedNonEmbeddable : Shipped, PathOf(file));
    StartProgram();
    EXPECT_EQ(FontFiles(), c.afterStart);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), Shown(c.shown));
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), c.version);
    // Nothing read yet while the label still shows what the window was built with.
    EXPECT_EQ(FontVersionText, QString(c.version) == Fresh ? QString() : QString("Version 4.001 2024"));
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), c.embedding);

    MainForm->MenuItem11->trigger();
    EXPECT_EQ(messages, QStringList{Reported(c.title, Shown(c.named), c.sentence)});
    EXPECT_EQ(FontFiles(), c.afterMenu);
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), Shown(c.shownAfterMenu));
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), c.embeddingAfterMenu);
}

INSTANTIATE_TEST_SUITE_P(Folders, FontInstallCaseTest, testing::ValuesIn(InstallCases),
                         [](const testing::TestParamInfo<InstallCase>& info) { return std::string(info.param.name); });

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

    // Not even four bytes: a read error, and what the last good font showed stays.
    ShowFontInfo(ShippedNonEmbeddable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("ab");
    file.close();
    EXPECT_THROW(ShowFontInfo(junk), std::exception);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
    EXPECT_EQ(FontVersionText, "Version 4.001 2024");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Font is NOT Embeddable");

    // A missing file only resets the embedding label.
    ShowFontInfo("Font File not found");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "---");
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
}

// A link the user made to a whole font counts as the font it leads to: it
// is kept as it is, at start-up and by the menu item.
TEST_F(FontInstallTest, ALinkToAWholeFontIsAnInstalledFont)
{
    const QString font = HomePath() + "/my fonts/vexa.ttf";
    const QString link = UserFonts() + "Vexa-4001.ttf";
    Place(Shipped, font);
    QDir().mkpath(UserFonts());
    ASSERT_TRUE(QFile::link(font, link));
    StartProgram();
    MainForm->MenuItem11->trigger();
    EXPECT_EQ(messages, QStringList{Reported(Already, link, ::Restart)});
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), font);
    EXPECT_EQ(ReadAll(font), ReadAll(Shipped));
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), link);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), Version);
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), Embeddable);
}

namespace {
// What can stand at one of our font paths that no program can draw with.
struct Damage {
    const char* name;
    std::function<void(const QString& path)> apply;
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

const Damage Damages[] = {
    {"Empty", [](const QString& path) { ASSERT_TRUE(WriteAll(path, {})); }},
    {"ShorterThanAHeader", [](const QString& path) { ASSERT_TRUE(WriteAll(path, "ab")); }},
    {"NoFontAtAll", [](const QString& path) { ASSERT_TRUE(WriteAll(path, QByteArray(100, 'x'))); }},
    // The first 5,000 bytes of the font, as an interrupted copy leaves them.
    {"CutOff", [](const QString& path) { ASSERT_TRUE(WriteAll(path, ReadAll(Shipped).left(5000))); }},
    {"DanglingLink",
     [](const QString& path) {
         QDir().mkpath(QFileInfo(path).path());
         ASSERT_TRUE(QFile::link(path + ".gone", path));
     }},
};
}

class DamagedFontTest : public FontInstallTest, public testing::WithParamInterface<Damage> {};

// A damaged file at our names is no installed font: start-up and the menu
// item both put a whole copy in the user's folder, and the other damaged
// files go.
TEST_P(DamagedFontTest, IsReplacedAtStartUpAndByTheMenuItem)
{
    const QString user = UserFonts() + "Vexa-4001.ttf";
    for (const QString& path :
         {user, UserFonts() + "VexaN-4001.ttf", SystemFonts() + "Vexa-4001.ttf", SystemFonts() + "VexaN-4001.ttf"}) {
        SCOPED_TRACE(path.toStdString());
        PrepareHome();
        QDir(UserFonts()).removeRecursively();
        for (const QString& file : QDir(SystemFonts()).entryList(QDir::Files | QDir::System))
            QFile::remove(SystemFonts() + file);
        messages.clear();
        GetParam().apply(path);
        StartProgram();
        EXPECT_EQ(messages, QStringList{});
        EXPECT_EQ(ReadAll(user), ReadAll(Shipped));
        EXPECT_FALSE(QFileInfo(user).isSymLink());
        if (path != user)
            EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_EQ(MainForm->FontFileNameLabel->Text(), user);
        EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
        EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
        StopProgram();
    }

    StartProgram();
    ASSERT_TRUE(QFile::remove(user));
    GetParam().apply(user);
    MainForm->MenuItem11->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString(Installed) + "\nto ")) << messages[0].toStdString();
    EXPECT_EQ(ReadAll(user), ReadAll(Shipped));
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), user);
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFontTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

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

// The user's font folder and the system's may be one folder under two names,
// a link from either to the other: the new copy then stands at both paths,
// and clearing the other fonts away must not take it as the system's.
TEST_F(FontInstallTest, OneFolderUnderTwoNamesKeepsTheNewCopy)
{
    struct Case {
        const char* name;
        QString folder;
        QString link;
    } cases[] = {
        {"the user's folder links to the system's", SystemFonts(), UserFonts()},
        {"the system's folder links to the user's", UserFonts(), SystemFonts()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareHome();
        for (const QString& folder : {UserFonts().chopped(1), SystemFonts().chopped(1)})
            if (!QFile::remove(folder))
                QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(c.folder) && QDir().mkpath(QFileInfo(c.link.chopped(1)).path()));
        ASSERT_TRUE(QFile::link(c.folder.chopped(1), c.link.chopped(1)));
        Place(ShippedNonEmbeddable, c.folder + "VexaN-4001.ttf");
        messages.clear();
        StartProgram();
        MainForm->MenuItem11->trigger();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString(Installed) + "\nto ")) << messages[0].toStdString();
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Vexa-4001.ttf"});
        EXPECT_EQ(ReadAll(c.folder + "Vexa-4001.ttf"), ReadAll(Shipped));
        EXPECT_EQ(MainForm->FontFileNameLabel->Text(), UserFonts() + "Vexa-4001.ttf");
        EXPECT_EQ(MainForm->FontEmbedLabel->Text(), Embeddable);
        StopProgram();
    }
}

// A bundle whose font file was cut off, as a partial copy of the program's
// folder leaves it, installs nothing: not at start-up, and not in place of a
// font the user has. The user is told which file is damaged.
TEST_F(FontInstallTest, ADamagedFontInTheBundleIsNeverInstalled)
{
    const QString bundle = HomePath() + "/partial/VexaWizard.app/Contents/";
    const QString damaged = bundle + "Resources/ICONS.dat";
    ASSERT_TRUE(WriteAll(bundle + "MacOS/VexaWizard", "program"));
    ASSERT_TRUE(WriteAll(damaged, ReadAll(Shipped).left(60000)));
    Place(ShippedNonEmbeddable, bundle + "Resources/VexaN-4001.ttf");
    PrepareHome();
    SetParamStr0(bundle + "MacOS/VexaWizard");
    const auto expectReported = [&] {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(damaged) && messages[0].contains("damaged")) << messages[0].toStdString();
        messages.clear();
    };

    StartProgram();
    expectReported();
    EXPECT_EQ(QDir(UserFonts()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), NotFound);

    Place(ShippedNonEmbeddable, UserFonts() + "VexaN-4001.ttf");
    Guarded([] { MainForm->MenuItem11->trigger(); });
    expectReported();
    EXPECT_EQ(QDir(UserFonts()).entryList(QDir::Files | QDir::Hidden), QStringList{"VexaN-4001.ttf"});
    EXPECT_EQ(ReadAll(UserFonts() + "VexaN-4001.ttf"), ReadAll(ShippedNonEmbeddable));
}

namespace {
// The user's files get no larger than Limit bytes while it stands, as on a
// disk that is full: a write past it fails with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit reduced{limit, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};
}

// The new copy comes first; when it fails, every installed font stays as it
// was and the user is told what failed.
TEST_F(FontInstallTest, AFailedCopyRemovesNoInstalledFont)
{
    const QString target = UserFonts() + "Vexa-4001.ttf";
    struct Case {
        const char* name;
        rlim_t sizeLimit;
        std::function<void()> breakCopy;
        const char* reason;
    } cases[] = {
        {"the disk fills up", 4096, [] {}, "File too large"},
        // The copy goes in 64 KiB blocks: a write cut short in the last one
        // must fail the copy as well.
        {"the disk fills up in the copy's last block", rlim_t(ReadAll(Shipped).size() - 100), [] {},
         "File too large"},
        {"a folder stands where the copy goes", RLIM_INFINITY, [&] { QDir().mkpath(target + "/kept"); }, "directory"},
    };
    const QStringList installed = {UserFonts() + "VexaN-4001.ttf", SystemFonts() + "VexaN-4001.ttf"};
    for (const QString& path : installed)
        Place(ShippedNonEmbeddable, path);
    StartProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        c.breakCopy();
        {
            const FileSizeLimit full(c.sizeLimit);
            Guarded([] { MainForm->MenuItem11->trigger(); });
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(target) && messages[0].contains(c.reason)) << messages[0].toStdString();
        for (const QString& path : installed)
            EXPECT_EQ(ReadAll(path), ReadAll(ShippedNonEmbeddable)) << path.toStdString();
        EXPECT_EQ(QDir(UserFonts()).entryList(QDir::Files | QDir::Hidden), QStringList{"VexaN-4001.ttf"});
        EXPECT_EQ(MainForm->FontFileNameLabel->Text(), UserFonts() + "VexaN-4001.ttf");
        EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Font is NOT Embeddable");
    }
}

namespace {
// The window's symbols, drawn from the bundle's own font file: the same
// glyphs, outline for outline.
void ExpectTheBundlesSymbols()
{
    const QFont font = MainForm->TopDisplayEdit->font();
    const QRawFont shown = QRawFont::fromFont(font);
    QFile bundled(QStringLiteral(VEXA_BUNDLE_DIR "/Resources/ICONS.dat"));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    const QRawFont own(bundled.readAll(), shown.pixelSize());
    ASSERT_TRUE(own.isValid());
    EXPECT_EQ(shown.familyName().toStdString(), own.familyName().toStdString());
    for (const QChar symbol : {QChar(0xEB), QChar(0xA1), QChar(0xC0), QChar(0xFB)}) {
        SCOPED_TRACE(int(symbol.unicode()));
        const QList<quint32> glyph = shown.glyphIndexesForString(symbol);
        ASSERT_EQ(glyph.size(), 1);
        EXPECT_EQ(shown.pathForGlyph(glyph[0]), own.pathForGlyph(own.glyphIndexesForString(symbol)[0]));
    }
}
}

// Whatever stands in the font folders, the window draws with the bundle's
// font: here a copy cut off half-way, as another program still writing it
// would leave it.
TEST_F(FontInstallTest, AHalfWrittenInstalledCopyLeavesTheWindowItsSymbols)
{
    QDir().mkpath(UserFonts());
    const QByteArray font = ReadAll(Shipped);
    QFile half(UserFonts() + "Vexa-4001.ttf");
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(font.left(font.size() / 2));
    half.close();
    StartProgram();
    ExpectTheBundlesSymbols();
}

// A file of our names that is no regular file counts as not installed: start-up
// neither waits on it nor keeps it.
TEST_F(FontInstallTest, ANamedPipeInPlaceOfTheFontIsReplacedAtStartUp)
{
    QDir().mkpath(UserFonts());
    const NamedPipe pipe(UserFonts() + "Vexa-4001.ttf");
    ASSERT_TRUE(pipe.Made());
    StartProgram();
    EXPECT_FALSE(pipe.HadToRelease()) << "start-up waited on the named pipe";
    ExpectTheBundlesSymbols();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(ReadAll(UserFonts() + "Vexa-4001.ttf"), ReadAll(Shipped));
    EXPECT_EQ(MainForm->FontFileNameLabel->Text(), UserFonts() + "Vexa-4001.ttf");
    EXPECT_EQ(MainForm->FontVersionLabel->Text(), "Font Version 4.001 2024");
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
}

TEST_F(FontInstallTest, TheMenuItemReplacesAFontThatIsNoRegularFile)
{
    StartProgram();
    QFile::remove(UserFonts() + "Vexa-4001.ttf");
    const NamedPipe pipe(UserFonts() + "Vexa-4001.ttf");
    ASSERT_TRUE(pipe.Made());
    MainForm->MenuItem11->trigger();
    EXPECT_FALSE(pipe.HadToRelease()) << "the installation waited on the named pipe";
    EXPECT_EQ(messages, QStringList{Reported(Installed, UserFonts() + "Vexa-4001.ttf", Reboot)});
    EXPECT_EQ(ReadAll(UserFonts() + "Vexa-4001.ttf"), ReadAll(Shipped));
    EXPECT_EQ(MainForm->FontEmbedLabel->Text(), "Embeddable Font");
}
