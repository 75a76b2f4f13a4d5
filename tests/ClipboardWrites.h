#pragma once
// Counts what reaches the clipboard, as another program watching it would
// see it: every write replaces the content and announces the change.
#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

class ClipboardWrites {
public:
    ClipboardWrites()
    {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &m_context, [this] { ++m_count; });
    }
    // The writes since the last call.
    int Take()
    {
        const int count = m_count;
        m_count = 0;
        return count;
    }

private:
    QObject m_context; // ends the connection with the counter
    int m_count = 0;
};
