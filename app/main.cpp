// The program's main block.
#include "app/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    // Made before ModulesStartup, whose bundle font load goes through Qt's font database.
    VexaQtApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexa Wizard"));
    ModulesStartup();
    TApplication application;
    Application = &application;
    application.Initialize();
    RegisterForms(application);
    const int result = application.Run();
    application.Release();
    // Cleared before the modules shut down; the object itself lives on until main returns.
    Application = nullptr;
    ModulesShutdown();
    return result;
}
