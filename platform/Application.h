#pragma once
// The application object: forms are registered first and created later, in
// the order of registration, each creation handler running while its object
// is created; then the main form is shown and the event loop runs.
#include <QApplication>
#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

// Reports an exception that left an event handler in a message box; the
// program goes on.
void ReportException(std::exception_ptr error);

// Runs Handler and reports whatever it throws; for handlers that our own code
// calls outside Qt's event delivery.
template <class F>
void Guarded(F&& handler)
{
    try {
        handler();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

// QApplication whose event delivery catches what a handler throws.
class VexaQtApplication : public QApplication {
public:
    VexaQtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class TApplication {
public:
    void Initialize();

    // Registers T for creation into Variable. The variable is assigned when the
    // object exists, before its creation handler runs.
    template <class T>
    void CreateForm(T*& variable)
    {
        m_creators.push_back([&variable] {
            variable = new T();
            variable->RunCreateHandler();
            return static_cast<QObject*>(variable);
        });
    }

    // Creates every registered object, in order. The first is the main form.
    void CreateRegistered();
    // Shows the main form and runs the event loop until it closes.
    int Run();
    // Destroys the created objects in reverse order.
    void Release();

    QWidget* MainFormWidget() const;

private:
    std::vector<std::function<QObject*()>> m_creators;
    std::vector<QObject*> m_created;
};

extern TApplication* Application;
