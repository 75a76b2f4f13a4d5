/*
 * Checks two helpers: ErrorCodeText, which turns a numeric error code into a fixed message, and
 * ShellOpen, which hands a target and its parameters to the desktop's opener program. The first
 * test pins every listed code to its exact Latin-1 text and requires an empty string for every
 * other code from -1000 to 1000 and at both int extremes. The second test's fixture installs a
 * recording launcher in SetUp and removes it in TearDown, so each launch that ShellOpen requests
 * lands in `launches` for inspection.
 */
#include "platform/Launcher.h"
#include "support/MyFileOpsFMX.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>

TEST(ErrorCodeText, EveryRowAndTheGapsBetween)
{
    const std::pair<int, const char*> rows[] = {
        {2, "FILE NOT FOUND"},
        {3, "PATH NOT FOUND"},
        {5, "FILE ACCESS DENIED"},
        {6, "Library Requires Seperate Data Segments"},
        {10, "Wrong Windows Version"},
        {11, "Invalid .EXE File"},
        {12, "OS/2 Application"},
        {13, "Dos 4.0 Application"},
        {14, "Unknown .EXE Type"},
        {15, "Earlier Windows Version"},
        {16, "Can't Load Second Instance"},
        {17, "EMS Error on Second Loading"},
        {18, "Can't Load Protected Mode Program"},
        {32, "Sharing Violation"},
        {100, "ATTEMPT TO READ PAST END OF FILE"},
        {101, "DISK IS FULL"},
        {102, "FILE NOT ASSIGNED"},
        {104, "FILE NOT OPEN FOR INPUT"},
        {105, "FILE NOT OPEN FOR OUTPUT"},
        {106, "INVALID NUMERIC FORMAT"},
        {150, "DISK IS WRITE PROTECTED"},
        {151, "UNKNOWN DRIVE"},
        {152, "DRIVE NOT READY"},
        {153, "UNKNOWN COMMAND"},
        {154, "CRC ERROR IN DATA"},
        {155, "BAD DRIVE REQUEST STRUCTURE LENGTH"},
        {156, "DISK SEEK ERROR"},
        {157, "UNKNOWN MEDIA TYPE"},
        {158, "SECTOR NOT FOUND"},
        {159, "PRINTER OUT OF PAPER"},
        {160, "DEVICE WRITE FAULT"},
        {161, "DEVICE READ FAULT"},
        {162, "HARDWARE FAILURE"},
        {902, "PARALLEL LINES"},
        {903, "UNDEFINED LINE"},
        {904, "ARC DOES NOT INTERSECT"},
        {905, "RADIUS DOES NOT INTERSECT"},
        {906, "CONCENTRIC CIRCLES"},
        {907, "CAN'T ALLOCATE MEMORY"},
        {908, "3 POINTS ON SAME LINE"},
    };
    // Guards the table itself: the loops below only test what is listed, so a row dropped or added
    // here would otherwise go unnoticed.
    ASSERT_EQ(std::size(rows), 40u);
    for (const auto& [code, text] : rows) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ErrorCodeText(code), QString::fromLatin1(text));
    }

    // Every other code has no text, whatever lies around it.
    for (int code = -1000; code <= 1000; ++code) {
        // Scans all 40 rows for each of the 2001 codes. Listed codes are skipped here because the
        // first loop already checked their text.
        const bool listed = std::any_of(std::begin(rows), std::end(rows), [&](const auto& r) { return r.first == code; });
        if (!listed)
            EXPECT_EQ(ErrorCodeText(code), QString()) << code;
    }
    EXPECT_EQ(ErrorCodeText(INT_MIN), QString());
    EXPECT_EQ(ErrorCodeText(INT_MAX), QString());
}

namespace {
class ShellOpenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each launch is appended, not stored in place of the last one, so the test can require
        // that one ShellOpen call makes exactly one launch.
        SetProgramLauncher([this](const QString& program, const QStringList& arguments) {
            launches.push_back({program, arguments});
        });
    }
    // The recorder captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override { SetProgramLauncher({}); }

    std::vector<std::pair<QString, QStringList>> launches;
};
}

TEST_F(ShellOpenTest, SplitsAtBlanksAndPassesNoShell)
{
    // Expected: the target and the parameters are split at runs of blanks. A double space gives no
    // empty argument, and a path containing a blank becomes two arguments. Shell characters such
    // as ';', '$(' and backticks stay literal text inside the pieces. Empty input still makes one
    // launch, with no arguments.
    struct Case {
        const char* target;
        const char* params;
        QStringList arguments;
    } cases[] = {
        {"https://example.org/help", "", {"https://example.org/help"}},
        {"/tmp/a b.pdf", "", {"/tmp/a", "b.pdf"}},
        {"file.txt", "-a  Preview", {"file.txt", "-a", "Preview"}},
        {"x; rm -rf ~", "", {"x;", "rm", "-rf", "~"}},
        {"$(touch /tmp/owned)", "`id`", {"$(touch", "/tmp/owned)", "`id`"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        launches.clear();
        ShellOpen(c.target, c.params);
        ASSERT_EQ(launches.size(), 1u);
        // The launched program is always whatever DesktopOpener returns. The target only ever
        // appears among the arguments.
        EXPECT_EQ(launches[0].first, DesktopOpener());
        EXPECT_EQ(launches[0].second, c.arguments);
    }
}
