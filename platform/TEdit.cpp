/*
 * Maps a position-and-length selection interface onto QLineEdit and passes every key press to
 * OnKeyDown handlers first. A handler may rewrite the key or its character, and the edit then
 * processes a rebuilt event in place of the original.
 */
#include "platform/TEdit.h"

#include "platform/Clipboard.h"
#include "platform/Focus.h"

#include <QKeyEvent>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChangeTracking(); });
}

void TEdit::SetText(const QString& value)
{
    // Returning early means setText never runs, so textChanged and OnChangeTracking are not
    // raised.
    if (value == text())
        return;
    setText(value);
    setCursorPosition(0);
}

void TEdit::SetCaretPosition(int position)
{
    setCursorPosition(qBound(0, position, int(text().size())));
}

int TEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TEdit::SelLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TEdit::SetSelStart(int position)
{
    deselect();
    SetCaretPosition(position);
}

void TEdit::SetSelLength(int length)
{
    if (length <= 0) {
        deselect();
        return;
    }
    const int start = SelStart();
    // The length is cut to what remains after the start: with 5 characters, start 3 and length 10,
    // 2 are selected.
    setSelection(start, qMin(length, int(text().size()) - start));
}

int TEdit::SelAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    // The anchor is whichever selection end the caret is not at.
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void TEdit::SelectFromTo(int anchor, int caret)
{
    const int length = int(text().size());
    anchor = qBound(0, anchor, length);
    caret = qBound(0, caret, length);
    if (anchor == caret)
        setCursorPosition(caret);
    else
        setSelection(anchor, caret - anchor);
}

void TEdit::CopyToClipboard()
{
    const QString selected = selectedText();
    // Only Normal echo mode copies, so password-style edits never put their text on the clipboard.
    if (!selected.isEmpty() && echoMode() == QLineEdit::Normal)
        ClipboardSetText(selected);
}

void TEdit::SetFocus()
{
    FocusControl(this);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    QChar keyChar = typed;
    emit OnKeyDown(key, keyChar, event->modifiers());
    // When the handler left both key and character as they were, the original event goes through
    // untouched.
    if (keyChar == typed && key == event->key()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A null character becomes empty event text, so the edit inserts nothing for that key.
    QKeyEvent changed(event->type(), key, event->modifiers(), keyChar.isNull() ? QString() : QString(keyChar),
                      event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
    // The acceptance of the rebuilt event is copied back so Qt's propagation to parent widgets
    // follows it.
    event->setAccepted(changed.isAccepted());
}

void TEdit::keyReleaseEvent(QKeyEvent* event)
{
    // The edit handles the release first; handlers then see its text and caret afterwards.
    QLineEdit::keyReleaseEvent(event);
    const QChar keyChar = event->text().isEmpty() ? QChar() : event->text().front();
    emit OnKeyUp(event->key(), keyChar, event->modifiers());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    emit OnClick();
}
