/*
 * Inserts a palette character into a display line at its caret, then moves the caret right after
 * it.
 */
#include "symbols/Palette.h"

#include "platform/TEdit.h"

void InsertAtCaret(TEdit* edit, const QString& c)
{
    const int p = edit->CaretPosition();
    const QString text = edit->Text();
    if (p < text.size())
        edit->SetText(text.left(p) + c + text.mid(p));
    else
        edit->SetText(text + c);
    edit->SetFocus();
    edit->SetCaretPosition(p + 1);
    edit->SetSelStart(edit->CaretPosition());
    edit->SetSelLength(0);
}
