/*
 * Checks the readers that pull the 'name' and 'OS/2' tables out of a font file. Each test writes
 * crafted bytes, mostly assembled with FontFileBuilder, into a per-test temporary folder and
 * compares ReadFontNameInfo and ReadFontOS2Info with the expected fields. Files that are not plain
 * version 1.0 fonts, or whose tables fall outside the file, must give default-constructed results.
 * Files under four bytes must raise EReadError instead. Further tests pin the directory lookup,
 * windowed reading through LoadFontImage, the OS/2 field offsets, name-record choice, the order
 * NextFontNameID visits IDs, and the byte and string helpers.
 */
#include "fonts/FontImage.h"
#include "fonts/FontUnit.h"
#include "platform/SysUtils.h"
#include "tests/FontFileBuilder.h"
#include "tests/NamedPipe.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

using namespace fontfile;

namespace {
// Two UTF-16BE code units with each zero byte first. The name-record cases expect these four bytes
// to come back as four characters, zeros included.
const QByteArray kUtf16AB("\x00\x41\x00\x42", 4);

// Each test gets its own QTemporaryDir, removed with the fixture, so files written by one test
// never reach another.
class FontTablesTest : public testing::Test {
protected:
    // WriteOnly truncates, so a loop that writes font.ttf again replaces the earlier case's bytes
    // rather than appending to them.
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("font.ttf"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // A failed open is only reported, not fatal, and the path is still returned to the caller.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Write(const FontFileBuilder& builder) { return Write(builder.Build()); }

    QTemporaryDir dir;
};

// A font whose 'name' table has ID 3 = Unique and whose 'OS/2' has fsType 8.
FontFileBuilder GoodFont()
{
    return FontFileBuilder()
        .Table("name", NameTable({{3, 3, "Unique"}}))
        .Table("OS/2", OS2Table(8));
}
}

TEST_F(FontTablesTest, MissingFilesAndFoldersGiveEmptyResults)
{
    // Covers a missing file, a missing parent folder and a folder itself. Each must give empty
    // results and no exception, unlike the short files tested below.
    const QString paths[] = {dir.filePath("absent.ttf"), dir.filePath("no/such/folder/font.ttf"), dir.path()};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReadFontNameInfo(path), TFontNameInfo{});
        EXPECT_EQ(ReadFontOS2Info(path), TFontOS2Info{});
    }
}

// Opening a named pipe for reading would wait for a writer forever; a device
// reads as empty. Neither is a font file, and neither raises.
TEST_F(FontTablesTest, AnythingButARegularFileIsUnreadableWithoutWaiting)
{
    const NamedPipe pipe(dir.filePath("pipe.ttf"));
    // Without the pipe, the first path would merely be a missing file, and the loop would show
    // nothing about waiting.
    ASSERT_TRUE(pipe.Made());
    for (const QString& path : {dir.filePath("pipe.ttf"), QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReadFontNameInfo(path), TFontNameInfo{});
        EXPECT_EQ(ReadFontOS2Info(path), TFontOS2Info{});
    }
    EXPECT_FALSE(pipe.HadToRelease()) << "a reader waited on the named pipe";
}

TEST_F(FontTablesTest, FilesOfFewerThanFourBytesRaiseReadError)
{
    // Sizes 0 to 3 take prefixes of the same literal. Even the empty file must throw, while 4 to
    // 49 bytes read as empty in the next test.
    for (int size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        const QString path = Write(QByteArray("\x00\x01\x00", size));
        try {
            ReadFontNameInfo(path);
            // Reached only when ReadFontNameInfo returned instead of throwing.
            ADD_FAILURE() << "no read error";
        } catch (const EReadError& e) {
            EXPECT_TRUE(e.Message().contains(path));
        }
        EXPECT_THROW(ReadFontOS2Info(path), EReadError);
    }
}

TEST_F(FontTablesTest, ShortAndForeignFilesGiveEmptyResults)
{
    // Apart from the two truncations, every case changes only the four-byte version at the start
    // of an otherwise readable font, so the version alone must make the reader give up.
    const QByteArray good = GoodFont().Build();
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"4 bytes", good.left(4)},
        {"49 bytes", good.left(49)},
        {"CFF outlines", GoodFont().Version("OTTO").Build()},
        {"collection", GoodFont().Version("ttcf").Build()},
        {"Apple 'true'", GoodFont().Version("true").Build()},
        {"version 2.0", GoodFont().Version(QByteArray("\x00\x02\x00\x00", 4)).Build()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(c.bytes);
        EXPECT_EQ(ReadFontNameInfo(path), TFontNameInfo{});
        EXPECT_EQ(ReadFontOS2Info(path), TFontOS2Info{});
    }
}

TEST_F(FontTablesTest, FiftyBytesAreEnough)
{
    // Header 12 + one directory record 16 + name header 6 + one record 12 = 46.
    const QByteArray fifty = FontFileBuilder().Table("name", NameTable({{1, 3, "Abcd"}})).Build();
    // The four letters of 'Abcd' bring the 46 bytes to exactly 50. With 'Abc' the same layout has
    // 49 bytes, one short, and reads as empty.
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(ReadFontNameInfo(Write(fifty)).UniqueIdentifier, "Abcd");

    const QByteArray fortyNine = FontFileBuilder().Table("name", NameTable({{1, 3, "Abc"}})).Build();
    ASSERT_EQ(fortyNine.size(), 49);
    EXPECT_EQ(ReadFontNameInfo(Write(fortyNine)), TFontNameInfo{});
}

TEST_F(FontTablesTest, TableLookupInTheDirectory)
{
    // An absent table shows up as an empty unique identifier or as fsType 0, the values a default
    // result holds.
    const QByteArray first = NameTable({{1, 3, "first"}});
    const QByteArray second = NameTable({{1, 3, "second"}});
    struct Case {
        const char* what;
        FontFileBuilder font;
        QString unique;
        uint16_t fsType;
    } cases[] = {
        {"after several others",
         FontFileBuilder().Table("head", "xxxx").Table("cmap", "yy").Table("name", first).Table("glyf", "z")
             .Table("OS/2", OS2Table(2)),
         "first", 2},
        {"two 'name' tables: the first counts", FontFileBuilder().Table("name", first).Table("name", second),
         "first", 0},
        {"the first 'name' points below 11: absent",
         FontFileBuilder().TableAt("name", {}, 5).Table("name", second).Table("OS/2", OS2Table(8)), "", 8},
        {"tags differ in letter case", FontFileBuilder().Table("Name", first).Table("os/2", OS2Table(8)), "", 0},
        {"no tables", FontFileBuilder().ClaimTables(0).Table("name", first).Table("OS/2", OS2Table(8)), "", 0},
        {"more tables claimed than the file holds",
         FontFileBuilder().ClaimTables(0xFFFF).Table("name", first).Table("OS/2", OS2Table(8)), "first", 8},
        {"the only 'name' record lies past the end of the file",
         FontFileBuilder().ClaimTables(40).Table("head", QByteArray(112, 'h')).Append(QByteArray("name", 4)), "",
         0},
        {"table offset beyond the file", FontFileBuilder().Table("OS/2", OS2Table(8)).TableAt("name", {}, 100000),
         "", 8},
    };
    // The cases pin three rules. The lookup stops at the first tag that matches exactly, so an
    // unusable first 'name' hides a good second one. A claimed count of zero finds nothing even
    // though records follow. A count larger than the file ends the walk at the file's end instead
    // of voiding it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(c.font);
        EXPECT_EQ(ReadFontNameInfo(path).UniqueIdentifier, c.unique);
        EXPECT_EQ(ReadFontOS2Info(path).fsType, c.fsType);
    }
}

TEST_F(FontTablesTest, TableOffsetsBelowElevenAreAbsent)
{
    // The header and the directory are written over the table, so a block at
    // 11 starts with the last header byte (0) and the tag's first letter.
    const QString at10 = Write(FontFileBuilder().TableAt("OS/2", QByteArray(96, '\x07'), 10));
    // At offset 10 the block counts as absent and gives the default result, even though the 96
    // bytes of data are there.
    EXPECT_EQ(ReadFontOS2Info(at10), TFontOS2Info{});

    // From 11 on, the offset is taken as given, so the block's bytes 0 and 1 are file bytes 11 and
    // 12. File byte 12 is the first letter of the directory record's tag.
    const QString at11 = Write(FontFileBuilder().TableAt("OS/2", QByteArray(96, '\x07'), 11));
    const TFontOS2Info os2 = ReadFontOS2Info(at11);
    EXPECT_EQ(os2.Version, 0x004F);     // 00 'O'
    EXPECT_EQ(os2.AvCharWidth, 0x532F); // 'S' '/'
    EXPECT_EQ(os2.MaxContent, 0x0707);
}

TEST_F(FontTablesTest, OS2BlockMustLieWhollyInTheFile)
{
    // The reader always takes a 96-byte block, whatever the version says. A 78-byte version 0
    // table therefore reads only when 18 more bytes follow it (78 + 18 = 96), and a 95-byte table
    // that ends the file is one byte short.
    struct Case {
        const char* what;
        int tableSize;
        int tail;
        bool read;
    } cases[] = {
        {"96 bytes end the file", 96, 0, true},
        {"starts within the last 96 bytes", 95, 0, false},
        {"version 0 (78 bytes), more of the file after it", 78, 18, true},
        {"version 0 ends the file", 78, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(FontFileBuilder()
                                       .Table("OS/2", OS2Table(2, c.tableSize, 0))
                                       .Append(QByteArray(c.tail, '\xAB')));
        // fsType 2 comes through only when the whole block fits in the file, otherwise the default
        // 0.
        EXPECT_EQ(ReadFontOS2Info(path).fsType, c.read ? 2 : 0);
    }
}

// Large files are read in aligned windows; tables, records and strings that
// straddle a window's edge still come back whole.
TEST_F(FontTablesTest, TablesAcrossReadWindowsAreReadWhole)
{
    // Each offset lies a few bytes before a multiple of 4096 (4090 = 4096 - 6), so the 'name'
    // header straddles a window edge. The 'OS/2' block, placed 4056 bytes later, crosses the next
    // edge 46 to 48 bytes in, which puts VendID beyond that edge.
    for (quint32 offset : {4090u, 8185u, 12280u}) {
        SCOPED_TRACE(offset);
        const QByteArray name = NameTable({{1, 1, "Straddling family"}, {3, 3, "Unique across the edge"}});
        QByteArray os2 = OS2Table(2);
        // VendID occupies bytes 58 to 61 of the block, as the offset test below also shows.
        os2.replace(58, 4, "VXWZ");
        const QString path = Write(FontFileBuilder()
                                       .TableAt("name", name, offset)
                                       .TableAt("OS/2", os2, offset + 4096 - 40)
                                       .Append(QByteArray(5000, '\0')));
        const TFontNameInfo info = ReadFontNameInfo(path);
        EXPECT_EQ(info.FamilyName, "Straddling family");
        EXPECT_EQ(info.UniqueIdentifier, "Unique across the edge");
        const TFontOS2Info os2Info = ReadFontOS2Info(path);
        EXPECT_EQ(os2Info.fsType, 2);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(os2Info.VendID.data()), 4), "VXWZ");
    }
}

// A large font is read in hundreds of windows; a lookup that looked through
// the cached windows would cost every lookup a step per window.
TEST_F(FontTablesTest, CachedWindowsAreFoundWithoutLookingThroughThem)
{
    constexpr int kBlocks = 300;
    // 300 blocks of 0x5A follow the small good font, so every word read below, from block 1 on,
    // must be 0x5A5A.
    const QString path = Write(GoodFont().Append(QByteArray(kBlocks * 4096, '\x5A')));
    const std::optional<FontImage> image = LoadFontImage(path);
    ASSERT_TRUE(image);
    // The second pass repeats every lookup of the first, so it is served from windows already
    // read.
    for (int pass = 0; pass < 2; ++pass)
        for (qint64 block = 1; block < kBlocks; ++block) {
            // One word inside the block, one across its end.
            EXPECT_EQ(image->Word(block * 4096 + 100), 0x5A5A);
            // Offset 4095 of a block takes its last byte and the first byte of the next block.
            EXPECT_EQ(image->Word(block * 4096 + 4095), 0x5A5A);
        }
    const FontImage::CacheCounts& counts = image->Counts();
    // On average a lookup may examine no more than one cached window, however many windows are
    // held.
    EXPECT_LE(counts.WindowsExamined, counts.Lookups);
    // The second pass reads nothing again, and no window is longer than the
    // two blocks a word across an edge needs.
    EXPECT_LE(counts.WindowsRead, 2 * kBlocks);
}

// The readers read a directory record's tag and offset only: a file that ends
// inside the matching record's length field still has that table. Here the
// 'name' table lies in the bytes of the earlier records that are not read.
TEST_F(FontTablesTest, TheMatchingDirectoryRecordNeedsOnlyItsTagAndOffset)
{
    const QByteArray text("Truncated!");
    QByteArray file = QByteArray("\x00\x01\x00\x00", 4) + Word(3) + QByteArray(6, '\0'); // header, 3 tables
    file += QByteArray("aaaa", 4);                               // record 1 at 12: tag
    // The 'name' table starts at 16, inside record 1, and its storage lies 18 bytes in, at 34,
    // where the string is.
    file += Word(0) + Word(1) + Word(18);                         // 16: 'name' header, storage at +18
    file += Word(3) + Word(1) + Word(0);                          // 22: record: Windows, ...
    file += Word(3) + Word(quint16(text.size())) + Word(0);      // 28: ... ID 3 (record 2's tag), length, offset
    file += text;                                                 // 34: the string, to 44
    file += QByteArray("name", 4) + Long(0) + Long(16);           // record 3 at 44: tag, checksum, offset
    const QByteArray lengthField = Long(quint32(text.size()));
    // The base file is 56 bytes, ending with record 3's offset, so even with no length bytes it
    // passes the 50-byte minimum. Dropping one more byte, below, cuts the offset, and that alone
    // makes the table absent.
    for (int lengthBytes : {4, 2, 0}) {
        SCOPED_TRACE(lengthBytes);
        EXPECT_EQ(ReadFontNameInfo(Write(file + lengthField.left(lengthBytes))).UniqueIdentifier, text);
    }
    // Without the whole offset the table is absent.
    EXPECT_EQ(ReadFontNameInfo(Write(file.chopped(1))), TFontNameInfo{});
}

TEST_F(FontTablesTest, VersionZeroTableTakesTheBytesThatFollowIt)
{
    // The 96-byte block takes the 18 bytes after the 78-byte table, here the start of 'post'.
    // Block bytes 78 to 85 become the two code-page ranges, and bytes 94 and 95, both 0x01, become
    // MaxContent.
    const QString path = Write(FontFileBuilder()
                                   .Table("OS/2", OS2Table(0, 78, 0))
                                   .Table("post", Long(0x11223344) + Long(0x55667788) + QByteArray(10, '\x01')));
    const TFontOS2Info os2 = ReadFontOS2Info(path);
    EXPECT_EQ(os2.CodePageRange1, 0x11223344u);
    EXPECT_EQ(os2.CodePageRange2, 0x55667788u);
    EXPECT_EQ(os2.MaxContent, 0x0101);
}

TEST_F(FontTablesTest, OS2FieldsDecodeBigEndianAtTheirOffsets)
{
    QByteArray block(96, '\0');
    // Block byte i holds i + 1, so each field's expected value follows from its offset alone.
    for (int i = 0; i < 96; ++i)
        block[i] = char(i + 1);
    block.replace(70, 2, Word(0xFFFF)); // TypoDescender -1 keeps its bit pattern
    const TFontOS2Info os2 = ReadFontOS2Info(Write(FontFileBuilder().Table("OS/2", block)));

    // A field at offset k holds the bytes k+1, k+2 (and k+3, k+4 for 32 bits).
    auto word = [](int k) { return uint16_t(((k + 1) << 8) | (k + 2)); };
    // For example, CodePageRange1 at 78 holds bytes 79 to 82 and so reads 0x4F505152.
    auto dword = [](int k) { return (uint32_t(k + 1) << 24) | (uint32_t(k + 2) << 16) | (uint32_t(k + 3) << 8) | uint32_t(k + 4); };
    // Offsets 32 to 41, 58 to 61 and 70 are left out here and checked after the loops as panose,
    // VendID and TypoDescender.
    const std::pair<uint16_t, int> words[] = {
        {os2.Version, 0}, {os2.AvCharWidth, 2}, {os2.WeightClass, 4}, {os2.WidthClass, 6}, {os2.fsType, 8},
        {os2.SubScriptXSize, 10}, {os2.SubscriptYSize, 12}, {os2.SubScriptXOffset, 14},
        {os2.SubscriptYOffset, 16}, {os2.SuperscriptXSize, 18}, {os2.SuperscriptYSize, 20},
        {os2.SuperscriptXOffset, 22}, {os2.SuperscriptYOffset, 24}, {os2.StrikeoutSize, 26},
        {os2.StrikeoutPosition, 28}, {os2.FamilyClass, 30}, {os2.Selection, 62}, {os2.FirstCharIndex, 64},
        {os2.LastCharIndex, 66}, {os2.TypoAscender, 68}, {os2.TypoLineGap, 72}, {os2.WinAscent, 74},
        {os2.WinDescent, 76}, {os2.Height, 86}, {os2.CapHeight, 88}, {os2.DefaultChar, 90},
        {os2.BreakChar, 92}, {os2.MaxContent, 94},
    };
    for (const auto& [value, offset] : words) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(value, word(offset));
    }
    const std::pair<uint32_t, int> longs[] = {
        {os2.UnicodeRange1, 42}, {os2.UnicodeRange2, 46}, {os2.UnicodeRange3, 50}, {os2.UnicodeRange4, 54},
        {os2.CodePageRange1, 78}, {os2.CodePageRange2, 82},
    };
    for (const auto& [value, offset] : longs) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(value, dword(offset));
    }
    EXPECT_EQ(os2.TypoDescender, 0xFFFF);
    // panose starts at offset 32, so its bytes are 33 to 42.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(os2.panose[i], 33 + i);
    // VendID at offset 58 holds the bytes 59 to 62.
    EXPECT_EQ(os2.VendID, (std::array<uint8_t, 4>{59, 60, 61, 62}));
}

TEST_F(FontTablesTest, NameRecordSelection)
{
    const QByteArray s63(63, 'x');
    // The cases show how a record is chosen. The first record with ID 3, a length from 1 to 63 and
    // a string inside the file is taken, whatever its platform. Its bytes map one to one through
    // Windows-1252, so UTF-16BE text keeps its zero bytes. A record count beyond the file's end
    // stops the search instead of rejecting the table.
    struct Case {
        const char* what;
        QByteArray table;
        QString unique;
    } cases[] = {
        {"length 63 is taken", NameTable({{3, 3, s63}}), QString(s63)},
        {"length 64 is passed over for a later record", NameTable({{3, 3, QByteArray(64, 'x')}, {3, 3, "ok"}}), "ok"},
        {"length 0 is passed over for a later record", NameTable({{3, 3, ""}, {3, 3, "ok"}}), "ok"},
        {"a string past the end is passed over",
         NameTable({{3, 3, "far", std::nullopt, 60000}, {3, 3, "near"}}), "near"},
        {"Macintosh before Windows: the Macintosh bytes", NameTable({{1, 3, "Mac"}, {3, 3, kUtf16AB}}), "Mac"},
        {"UTF-16BE keeps its zero bytes", NameTable({{3, 3, kUtf16AB}}), QStringView(u"\0A\0B", 4).toString()},
        {"high bytes read as Windows-1252", NameTable({{3, 3, "\x80\x99\xA9\xE9\x81"}}),
         QString::fromUtf16(u"\u20AC\u2122\u00A9\u00E9\u0081")},
        {"records claimed past the end of the file", NameTable({{3, 3, "in"}}, 5000), "in"},
        {"other IDs only", NameTable({{3, 4, "full"}, {3, 0x0300, "held order"}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two bytes more bring the smallest of these files to the 50 a font needs.
        const TFontNameInfo info =
            ReadFontNameInfo(Write(FontFileBuilder().Table("name", c.table).Append(QByteArray(2, '\0'))));
        EXPECT_EQ(info.UniqueIdentifier, c.unique);
    }
}

TEST_F(FontTablesTest, NameTableHeaderOutsideTheFileIsAbsent)
{
    // The table starts 4 bytes before the end: its 6-byte header does not fit.
    const QByteArray font = GoodFont().Build();
    // The appended good font and the four 0x01 bytes keep the file above 50 bytes, so only where
    // the header falls can make 'name' absent.
    const QString path = Write(FontFileBuilder()
                                   .TableAt("name", {}, quint32(font.size() + 46))
                                   .Append(font + QByteArray(4, '\x01')));
    EXPECT_EQ(ReadFontNameInfo(path), TFontNameInfo{});
}

TEST_F(FontTablesTest, EveryNameIDLandsInItsField)
{
    std::vector<NameRecord> records;
    // Records are written from ID 25 down to 0, so each field must be filled by its ID, not by the
    // record's position. IDs 23 to 25 have no field at all.
    for (int id = 25; id >= 0; --id)
        records.push_back({3, quint16(id), QByteArray("id") + QByteArray::number(id)});
    const TFontNameInfo info = ReadFontNameInfo(Write(FontFileBuilder().Table("name", NameTable(records))));

    // IDs 2 and 18 are left out of this list; the next test shows they are stored nowhere.
    const std::pair<QString, int> fields[] = {
        {info.Copyright, 0}, {info.FamilyName, 1}, {info.UniqueIdentifier, 3}, {info.FontName, 4},
        {info.Version, 5}, {info.PostscriptName, 6}, {info.Trademark, 7}, {info.Manufacturer, 8},
        {info.Designer, 9}, {info.Description, 10}, {info.URLVendor, 11}, {info.URLDesigner, 12},
        {info.LicenseDescription, 13}, {info.LisenceInfoURL, 14}, {info.Reserved, 15},
        {info.PreferedFamily, 16}, {info.PreferedSubFalily, 17}, {info.SampleText, 19},
        {info.PostScriptCIDname, 20}, {info.WWSFamilyName, 21}, {info.WWSSubfamilyName, 22},
    };
    for (const auto& [value, id] : fields) {
        SCOPED_TRACE(id);
        EXPECT_EQ(value, QStringLiteral("id%1").arg(id));
    }
    EXPECT_TRUE(info.SubFamilyName.isEmpty()); // ID 2 is never read
}

TEST_F(FontTablesTest, IDsTwoAndEighteenAreStoredNowhere)
{
    // Only IDs 0 and 19 land in fields, so the result must equal a default info with just those
    // two set.
    const TFontNameInfo info = ReadFontNameInfo(Write(FontFileBuilder().Table(
        "name", NameTable({{3, 0, "zero"}, {3, 2, "two"}, {3, 18, "eighteen"}, {3, 19, "nineteen"}}))));
    TFontNameInfo expected;
    expected.Copyright = "zero";
    expected.SampleText = "nineteen";
    EXPECT_EQ(info, expected);
}

TEST(FontNameIDs, VisitingOrder)
{
    // IDs are held as the ID times 256, so 768 is ID 3. From NameIDEnd the walk starts at 0, skips
    // ID 2 (256 to 768), and after ID 22 (5632) returns NameIDEnd. Any value off the walk, such as
    // 512, 1 or 0x0301, also ends it.
    const std::pair<uint16_t, uint16_t> steps[] = {
        {NameIDEnd, 0}, {0, 256}, {256, 768}, {768, 1024}, {1024, 1280}, {21 * 256, 5632},
        {5632, NameIDEnd}, {512, NameIDEnd}, {23 * 256, NameIDEnd}, {1, NameIDEnd}, {0x0301, NameIDEnd},
    };
    for (const auto& [in, out] : steps) {
        SCOPED_TRACE(in);
        EXPECT_EQ(NextFontNameID(in), out);
    }

    std::vector<int> visited;
    // The full walk visits 0, 1 and 3 to 22 once each. That includes 18, even though
    // SetFontNameField stores nothing for it.
    for (uint16_t id = NextFontNameID(NameIDEnd); id != NameIDEnd; id = NextFontNameID(id))
        visited.push_back(id / 256);
    std::vector<int> expected{0, 1};
    for (int id = 3; id <= 22; ++id)
        expected.push_back(id);
    EXPECT_EQ(visited, expected);
}

TEST(FontNameIDs, SetFontNameFieldIgnoresValuesWithoutAField)
{
    TFontNameInfo info;
    // IDs 2, 18 and 23, the unscaled 1 and NameIDEnd all lack a field, so every field stays empty.
    for (const uint16_t held : {uint16_t(2 * 256), uint16_t(18 * 256), uint16_t(23 * 256), uint16_t(1), NameIDEnd})
        SetFontNameField(held, info, "x");
    EXPECT_EQ(info, TFontNameInfo{});
    SetFontNameField(17 * 256, info, "sub");
    EXPECT_EQ(info.PreferedSubFalily, "sub");
}

TEST(FontHelpers, SwapsMovesAndCleaning)
{
    // SwapWord and SwapLong reverse the byte order of 16- and 32-bit values.
    EXPECT_EQ(SwapWord(0x0100), 0x0001);
    EXPECT_EQ(SwapWord(0xABCD), 0xCDAB);
    EXPECT_EQ(SwapLong(0x01020304u), 0x04030201u);
    EXPECT_EQ(SwapLong(0xFF000080u), 0x800000FFu);

    char overlap[] = "abcdef";
    // Moving 'abcd' two places right must give 'ababcd'. A plain forward byte copy would reread
    // bytes it had already overwritten and give 'ababab'.
    MoveBytes(overlap + 2, overlap, 4);
    EXPECT_STREQ(overlap, "ababcd");

    // Zero characters are dropped, three of them here, while tabs, spaces and newlines are kept.
    EXPECT_EQ(CleanFontString(QStringView(u"\0A\0B\0", 5).toString()), "AB");
    EXPECT_EQ(CleanFontString(""), "");
    EXPECT_EQ(CleanFontString("\t plain\n"), "\t plain\n");
}

TEST(FontTablesRealFont, ReadsAFontMadeByAFontTool)
{
    // These fonts are files kept in the source tree, not built by FontFileBuilder.
    const QString seeds = QStringLiteral(VEXA_SOURCE_DIR "/fuzz/seeds/");
    const TFontNameInfo info = ReadFontNameInfo(seeds + "real-embeddable.ttf");
    // Cleaning removes any zero bytes left when a UTF-16BE record is read byte by byte.
    EXPECT_EQ(CleanFontString(info.UniqueIdentifier), "Version 4.001 2024");
    EXPECT_EQ(info.FamilyName, "Vexa Seed");
    EXPECT_EQ(info.Copyright, QString::fromUtf16(u"\u00A9 Seed"));
    EXPECT_EQ(ReadFontOS2Info(seeds + "real-embeddable.ttf").fsType, 0);

    const TFontOS2Info os2 = ReadFontOS2Info(seeds + "real-not-embeddable.ttf");
    EXPECT_EQ(os2.fsType, 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(os2.VendID.data()), 4), "VXSD");
}
