/*
 * Brings the program up and down in one fixed order: modules start before the application object
 * exists and stop, in reverse, only after it is gone. The data module is registered after the main
 * form because its creation handler moves the main form's controls.
 */
#include "app/Startup.h"

#include "app/LastUnit.h"
#include "fonts/BundleFont.h"
#include "platform/Application.h"
#include "support/AppInfo.h"
#include "symbols/FontInstall.h"
#include "symbols/VexaTypes.h"
#include "ui/AboutUnit.h"
#include "ui/MainUnit.h"

void ModulesStartup()
{
    AppInfoInitialization();
    VexaTypesInitialization();
    RemoveSpecialFontFiles();
    LoadBundleFont();
}

void ModulesShutdown()
{
    ReleaseBundleFont();
    VexaTypesFinalization();
    AppInfoFinalization();
}

void RegisterForms(TApplication& application)
{
    application.CreateForm(MainForm);
    application.CreateForm(AboutBox);
    application.CreateForm(LastModule);
}

TApplication* StartProgramWithoutEventLoop()
{
    ModulesStartup();
    auto* application = new TApplication;
    Application = application;
    application->Initialize();
    RegisterForms(*application);
    application->CreateRegistered();
    return application;
}

void StopProgram(TApplication* application)
{
    application->Release();
    delete application;
    Application = nullptr;
    // Cleared so that no code reaches the released main window through this pointer.
    MainForm = nullptr;
    ModulesShutdown();
}
