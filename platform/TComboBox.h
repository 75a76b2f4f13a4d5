#pragma once
// A drop-down list with the behaviour the program's handlers rely on:
// OnChange when the selection changes, from code or by the user; OnClosePopup
// only when the user closes the drop-down, after a pick has become the
// selection, telling whether it closed with a pick; items with fonts of their
// own, also shown when the list is closed; Ctrl+Tab left to the tab control
// around it. A closed list changes its choice only through its drop-down, so
// what it shows is what its last close reported: the wheel and the keys change
// nothing there, and Up and Down (also with Alt), Space and F4 open the
// drop-down at the current choice.
#include <QComboBox>

// How one item's font is set: Styled means the style's font applies; otherwise
// Family (empty: the default family) and Size (0: the style's size).
struct TItemFont {
    QString Family;
    double Size = 0;
    bool Styled = true;
};

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentIndex(); }
    // -1 selects nothing. Raises OnChange only when the value changes.
    void SetItemIndex(int index);
    int Count() const { return count(); }
    QString ItemText(int index) const { return itemText(index); }
    // Position of the first item with Text, letters a..z matched without regard
    // to case; -1 when none.
    int IndexOf(const QString& text) const;
    // Appends an item; a list that had no selection keeps none.
    void Add(const QString& text);

    TItemFont ItemFont(int index) const;
    void SetItemFont(int index, const TItemFont& font);

    // What the drop-down does when the user picks Index and it closes.
    void PickFromPopup(int index);
    // While OnClosePopup is raised: whether the user picked an item (the one
    // already selected included) rather than dismissing the drop-down with
    // Escape or a click outside it.
    bool ClosedByPick() const { return m_closedByPick; }

signals:
    void OnChange();
    void OnClosePopup();

public:
    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RaiseClosePopup(bool picked);

    bool m_popupOpen = false;
    bool m_closing = false;  // hidden, OnClosePopup not raised yet
    bool m_picked = false;   // a pick came while closing
    bool m_closedByPick = false;
};
