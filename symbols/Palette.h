#pragma once
#include <QString>

class TEdit;

// Types C into Edit at its caret (never over a selection), then leaves the
// caret right after it with nothing selected and the focus in Edit.
void InsertAtCaret(TEdit* edit, const QString& c);
