/*
 * Starts the program without its event loop, using the home's system font folder and printing
 * messages to stderr, then shows the main window and handles its queued events once; the
 * destructor stops the program and clears the message sink.
 */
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
    m_application = StartProgramWithoutEventLoop();
    MainForm->show();
    QCoreApplication::processEvents();
}

WindowSession::~WindowSession()
{
    StopProgram(m_application);
    SetMessageSink({});
}
