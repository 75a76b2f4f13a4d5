#include "symbols/WindowOps.h"

#include "platform/Forms.h"
#include "platform/Launcher.h"
#include "support/AppInfo.h"
#include "ui/MainUnit.h"

void KeepOnTop()
{
    SetFormStyle(MainForm, TFormStyle::StayOnTop);
}

QString HelpPageAddress()
{
    return QString::fromLatin1(MakerWebSite) + QStringLiteral("/vexa/help/index.htm");
}

void OpenHelpPage()
{
    // The address goes to the opener as one argument, never through a shell.
    LaunchProgram(DesktopOpener(), {HelpPageAddress()});
}
