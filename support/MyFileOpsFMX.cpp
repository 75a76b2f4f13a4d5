/*
 * Maps numeric error codes to fixed texts through a constant table, and opens a target with the
 * desktop's opener. ShellOpen joins target and parameters into one line and splits it again at
 * blanks, so each blank-separated piece becomes its own argument.
 */
#include "support/MyFileOpsFMX.h"

#include "platform/Launcher.h"

#include <QStringList>

namespace {
struct ErrorCodeRow {
    int code;
    const char* text;
};

// Each code occurs once, so the first match found by the walk in ErrorCodeText is the only one.
constexpr ErrorCodeRow kErrorCodeTexts[] = {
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
}

// Linear walk in table order; for example, 101 gives "DISK IS FULL", and 7, which is not listed,
// gives the empty string.
QString ErrorCodeText(int code)
{
    for (const ErrorCodeRow& row : kErrorCodeTexts)
        if (row.code == code)
            return QString::fromLatin1(row.text);
    return {};
}

void ShellOpen(const QString& target, const QString& params)
{
    // With target "a.txt" and empty params the line is "a.txt ", and SkipEmptyParts drops the
    // empty piece after the blank, so one argument remains.
    const QString commandLine = target + QLatin1Char(' ') + params;
    LaunchProgram(DesktopOpener(), commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}
