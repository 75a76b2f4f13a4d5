#pragma once
class TApplication;

// Start-up code of the program's modules, in the order of their dependencies.
void ModulesStartup();
// Their shutdown code, in reverse order.
void ModulesShutdown();
// Registers the main window, the About box and the data module, in that order.
void RegisterForms(TApplication& application);
