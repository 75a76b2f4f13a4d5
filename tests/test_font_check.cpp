// Telling a whole font from a damaged file at a font's place.
#include "NamedPipe.h"
#include "TestHelpers.h"
#include "Unprivileged.h"

#include "fonts/FontUnit.h"
#include "tests/FontFileBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace fontfile;

namespace {
// These are the ten tables that SmallFont writes. The second loop of the first test leaves out
// each one in turn and expects the file to be rejected.
const QStringList RequiredTables = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "OS/2", "post"};

// The least a drawable font holds: every table it needs, with a 'name' record
// and an 'OS/2' block of Os2Size bytes; Left out names a table it lacks.
FontFileBuilder SmallFont(const QString& leftOut = {}, int os2Size = 96)
{
    // Tables are added in list order. Every table other than 'name' and 'OS/2' holds four zero
    // bytes, so only those two carry real contents.
    FontFileBuilder font;
    for (const QString& tag : RequiredTables) {
        // Skipping exactly one tag means each missing-table case differs from the whole font in
        // that one table alone.
        if (tag == leftOut)
            continue;
        if (tag == "name")
            font.Table("name", NameTable({{1, 3, "Unique"}}));
        else if (tag == "OS/2")
            font.Table("OS/2", OS2Table(0, os2Size));
        else
            font.Table(tag.toLatin1(), QByteArray(4, '\0'));
    }
    return font;
}

class FontCheckTest : public testing::Test {
protected:
    // Always writes to the same path. The old file is removed first, so a short case cannot keep
    // trailing bytes left by a longer one.
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath("font.ttf");
        QFile::remove(path);
        EXPECT_TRUE(WriteAll(path, bytes));
        return path;
    }
    QTemporaryDir dir;
};
}

TEST_F(FontCheckTest, AWholeFontHasEveryTableItNeedsWithinTheFile)
{
    const QByteArray whole = SmallFont().Build();
    // The font from the built bundle, read when the test runs. Its first 5000 bytes serve as a
    // realistic cut-off file.
    const QByteArray shipped = ReadAll(QStringLiteral(VEXA_BUNDLE_DIR "/Resources/ICONS.dat"));
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"the shipped font", shipped, true},
        {"the shipped font cut off", shipped.left(5000), false},
        {"the smallest whole font", whole, true},
        {"its last table one byte short", whole.chopped(1), false},
        {"a table inside the directory", SmallFont().TableAt("kern", "abcd", 12).Build(), false},
        // Its end, 2^32 + 0x100, wraps to 0x100 in 32 bits: within the file.
        {"a table that ends past 2^32", SmallFont().TableAt("kern", {}, 0xFFFFFF00, 0x200).Build(), false},
        {"a version 0 'OS/2' table", SmallFont({}, 78).Build(), true},
        {"an 'OS/2' table too short for one", SmallFont({}, 77).Build(), false},
        {"'name' records beyond the table",
         FontFileBuilder(SmallFont("name")).Table("name", NameTable({{1, 3, "U"}}, 2)).Build(), false},
        {"a directory longer than the file", SmallFont().ClaimTables(200).Build(), false},
        {"no tables", FontFileBuilder().Append(QByteArray(40, '\0')).Build(), false},
        {"an empty file", {}, false},
        {"fewer than four bytes", "ab", false},
        {"text", QByteArray(100, 'x'), false},
        {"another kind of font", SmallFont().Version("OTTO").Build(), false},
    };
    // Each case goes through a file on disk, because IsWholeFont takes a path, not bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsWholeFont(Write(c.bytes)), c.whole);
    }
    for (const QString& tag : RequiredTables) {
        SCOPED_TRACE(tag.toStdString() + " missing");
        EXPECT_FALSE(IsWholeFont(Write(SmallFont(tag).Build())));
    }
}

TEST_F(FontCheckTest, WhatStandsAtThePathCountsByWhatCanBeRead)
{
    const QString font = Write(SmallFont().Build());
    ASSERT_TRUE(QFile::link(font, dir.filePath("link.ttf")));
    EXPECT_TRUE(IsWholeFont(dir.filePath("link.ttf")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone.ttf"), dir.filePath("dangling.ttf")));
    EXPECT_FALSE(IsWholeFont(dir.filePath("dangling.ttf")));
    EXPECT_FALSE(IsWholeFont(dir.filePath("missing.ttf")));
    // A directory and an empty path must both give false rather than an error.
    EXPECT_FALSE(IsWholeFont(dir.path()));
    EXPECT_FALSE(IsWholeFont({}));

    const NamedPipe pipe(dir.filePath("pipe.ttf"));
    ASSERT_TRUE(pipe.Made());
    // Checking the pipe must return on its own; HadToRelease must stay false, meaning the
    // NamedPipe helper never had to release it.
    EXPECT_FALSE(IsWholeFont(dir.filePath("pipe.ttf")));
    EXPECT_FALSE(pipe.HadToRelease());

    // A font the user may not read is none for them.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The folder stays readable and the file gets no permissions at all. A privileged user could
    // still read it, which is why the check runs unprivileged.
    ASSERT_EQ(::chmod(QFile::encodeName(font).constData(), 0), 0);
    // Starts as true, so the expectation fails if the lambda never ran.
    bool readable = true;
    if (!RunUnprivileged([&] { readable = IsWholeFont(font); }))
        GTEST_SKIP() << "cannot run as a user without privileges";
    EXPECT_FALSE(readable);
}
