#pragma once
// The real main window, created through the program's start-up in a
// first-run home and shown; released again when the session ends.
#include "bench/FirstRunHome.h"

class TApplication;

class WindowSession {
public:
    // Needs the QApplication; Home must outlive the session.
    explicit WindowSession(const FirstRunHome& home);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

private:
    TApplication* m_application = nullptr;
};
