// The program's own start-up, in a first-run home, ending as soon as the main
// window is shown and the event queue has run dry.
#include "app/Startup.h"
#include "bench/FirstRunHome.h"
#include "bench/QuitWhenIdle.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <cstdio>

int main(int argc, char** argv)
{
    FirstRunHome home;
    VexaQtApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexa Wizard"));
    SetSystemFontsFolder(home.SystemFontsPath());
    SetParamStr0(QStringLiteral(VEXA_BUNDLE_DIR "/MacOS/VexaWizard"));
    // A message box would wait for a click that never comes; print it and go on.
    SetMessageSink([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });

    ModulesStartup();
    TApplication application;
    Application = &application;
    application.Initialize();
    RegisterForms(application);
    // Run() shows the main window before its event loop turns.
    QuitWhenIdle();
    const int result = application.Run();
    application.Release();
    Application = nullptr;
    ModulesShutdown();
    return result;
}
