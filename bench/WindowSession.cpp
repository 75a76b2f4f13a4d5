#include "bench/WindowSession.h"

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "ui/MainUnit.h"

#include <cstdio>

WindowSession::WindowSession(const FirstRunHome& home)
{
    SetSystemFontsFolder(home.SystemFontsPath());
    SetParamStr0(QStringLiteral(VEXA_BUNDLE_DIR "/MacOS/VexaWizard"));
    SetMessageSink([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    ModulesStartup();
    m_application = new TApplication;
    Application = m_application;
    m_application->Initialize();
    RegisterForms(*m_application);
    m_application->CreateRegistered();
    MainForm->show();
    QCoreApplication::processEvents();
}

WindowSession::~WindowSession()
{
    m_application->Release();
    delete m_application;
    Application = nullptr;
    MainForm = nullptr;
    ModulesShutdown();
    SetMessageSink({});
}
