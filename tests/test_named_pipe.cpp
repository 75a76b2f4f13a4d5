// The named pipe the font tests put in place of a font: its guard releases a
// reader that waits on it and reports that, and nothing else.
#include "NamedPipe.h"
#include "TestHelpers.h"

#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(NamedPipeGuard, ReleasesAReaderThatWaitsOnThePipe)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.ttf");
    const NamedPipe pipe(path, 0ms);
    ASSERT_TRUE(pipe.Made());
    // Waits for a writer: only the guard ends the wait.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ::close(reader);
    EXPECT_TRUE(pipe.HadToRelease());
}

// A slow start-up may already have put the real font where the pipe was
// before the guard's time is up; that file keeps nobody waiting.
TEST(NamedPipeGuard, CountsNothingOnceAFileStandsInThePipesPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.ttf");
    const NamedPipe pipe(path, 0ms);
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(WriteAll(dir.filePath("font.tmp"), "font"));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("font.tmp")).constData(), QFile::encodeName(path).constData()), 0);
    pipe.WaitForNextLook();
    EXPECT_FALSE(pipe.HadToRelease());
    EXPECT_EQ(ReadAll(path), "font");
}
