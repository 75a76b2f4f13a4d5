#pragma once
// Errors raised by the layer's file and stream operations. They carry a
// message that the layer shows to the user when one leaves an event handler.
#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// A stream delivered fewer bytes than were asked for.
class EReadError : public Exception {
    using Exception::Exception;
};

// A file could not be opened.
class EFOpenError : public Exception {
    using Exception::Exception;
};

// A file could not be created or written (copy, settings file).
class EFCreateError : public Exception {
    using Exception::Exception;
};
