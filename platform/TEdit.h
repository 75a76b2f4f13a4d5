#pragma once
// A one-line edit with the behaviour the program's handlers rely on:
// OnChangeTracking on every change of the text, typed or set; setting the
// text it already has does nothing at all; a key-down handler may change the
// character before the edit takes it.
#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // A different text raises OnChangeTracking inside the call, then leaves the
    // caret at 0 with nothing selected. The same text changes nothing.
    void SetText(const QString& value);

    int CaretPosition() const { return cursorPosition(); }
    // Clamped to the text.
    void SetCaretPosition(int position);
    // The first selected position, or the caret when nothing is selected.
    int SelStart() const;
    int SelLength() const;
    // Moves the caret there and clears the selection.
    void SetSelStart(int position);
    // Selects Length code units from SelStart; 0 clears the selection and
    // leaves the caret where it is.
    void SetSelLength(int length);
    void SelectAll() { selectAll(); }
    // The end of the selection that stays put while Shift+arrows move the
    // caret; the caret itself when nothing is selected.
    int SelAnchor() const;
    // Selects from Anchor to Caret, either way round, with the caret at
    // Caret; equal positions only place the caret. Both clamped to the text.
    void SelectFromTo(int anchor, int caret);
    // The selected text onto the clipboard as plain text; nothing when empty.
    void CopyToClipboard();
    // Nothing unless the edit can take the focus (see FocusControl).
    void SetFocus();

signals:
    void OnChangeTracking();
    // Key and KeyChar may be changed by the handler; the edit then takes the
    // character the handler left.
    void OnKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void OnKeyUp(int key, QChar keyChar, Qt::KeyboardModifiers shift);
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
