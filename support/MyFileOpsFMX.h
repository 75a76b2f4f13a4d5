#pragma once
// Error-code texts and the launcher of the desktop's opener.
#include <QString>

// The fixed text of an error code, or the empty string for an unlisted code.
// The code is taken as it is, with no translation from C library numbers.
QString ErrorCodeText(int code);

// Opens Target with Params through the desktop's opener. Both are split at
// blanks into separate arguments and handed over without a shell, so nothing
// in them runs as a command.
void ShellOpen(const QString& target, const QString& params);
