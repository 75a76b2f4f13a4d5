#pragma once
// The synchronous message box. Tests replace the sink to read the messages
// instead of blocking on a modal box.
#include <QString>
#include <functional>

void ShowMessage(const QString& text);

using MessageSink = std::function<void(const QString&)>;
// An empty sink restores the real message box.
void SetMessageSink(MessageSink sink);
