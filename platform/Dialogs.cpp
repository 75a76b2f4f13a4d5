/*
 * Routes each message either to a replaceable sink, kept in a function-local static, or, when the
 * sink is empty, to a plain-text modal box.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}
}

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

void ShowMessage(const QString& text)
{
    // The sink is checked on every call, so a change made through SetMessageSink applies from the
    // very next message.
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Messages name paths, which may hold text that looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
