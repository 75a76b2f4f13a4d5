/*
 * Turns exceptions into a message box and catches them during Qt event delivery. It creates the
 * registered forms in order, then shows the first and runs the event loop.
 */
#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/SysUtils.h"


TApplication* Application = nullptr;

void ReportException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    ShowMessage(message);
}

VexaQtApplication::VexaQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VexaQtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        // Returning true marks the event as handled, so the loop carries on.
        return true;
    }
}

void TApplication::Initialize() {}

void TApplication::CreateRegistered()
{
    for (auto& create : m_creators) {
        try {
            // A creator that throws is reported and skipped, so if the first one throws, the next
            // object created becomes the main form.
            m_created.push_back(create());
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    m_creators.clear();
}

QWidget* TApplication::MainFormWidget() const
{
    // This is also null when the first object is not a QWidget; Run then returns 1 without
    // starting an event loop.
    return m_created.empty() ? nullptr : qobject_cast<QWidget*>(m_created.front());
}

int TApplication::Run()
{
    CreateRegistered();
    QWidget* main = MainFormWidget();
    if (!main)
        return 1;
    main->show();
    main->activateWindow();
    return QApplication::exec();
}

void TApplication::Release()
{
    while (!m_created.empty()) {
        delete m_created.back();
        m_created.pop_back();
    }
}
