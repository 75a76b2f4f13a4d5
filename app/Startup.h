#pragma once
class TApplication;

// Start-up code of the program's modules, in the order of their dependencies.
void ModulesStartup();
// Their shutdown code, in reverse order.
void ModulesShutdown();
// Registers the main window, the About box and the data module, in that order.
void RegisterForms(TApplication& application);

// The program's start up to its event loop: modules, application object,
// registered forms created in order. For code that drives the window without
// the program's own event loop (tests, benchmarks); Application is set.
TApplication* StartProgramWithoutEventLoop();
// Releases the forms and the application object, then the modules.
void StopProgram(TApplication* application);
