#include "platform/TComboBox.h"

#include "platform/Forms.h"

#include <QKeyEvent>
#include <QStylePainter>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr int FamilyRole = Qt::UserRole + 1;
constexpr int SizeRole = Qt::UserRole + 2;
constexpr int StyledRole = Qt::UserRole + 3;

// Up and Down, also with Alt as desktops have it, Space and F4; the keypad's
// arrows count as arrows.
bool OpensDropDown(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return held == Qt::NoModifier || held == Qt::AltModifier;
    case Qt::Key_Space:
    case Qt::Key_F4:
        return held == Qt::NoModifier;
    default:
        return false;
    }
}

// a..z against A..Z; every other code unit exactly.
bool SameText(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x.unicode() >= 'a' && x.unicode() <= 'z')
            x = QChar(x.unicode() - 32);
        if (y.unicode() >= 'a' && y.unicode() <= 'z')
            y = QChar(y.unicode() - 32);
        if (x != y)
            return false;
    }
    return true;
}
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    // The wheel changes nothing here, so it takes no focus either.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit OnChange(); });
    // Qt reports a pick from the drop-down after it has hidden it.
    connect(this, &QComboBox::activated, this, [this] { m_picked = m_closing; });
}

void TComboBox::SetItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    setCurrentIndex(index);
}

int TComboBox::IndexOf(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (SameText(itemText(i), text))
            return i;
    return -1;
}

void TComboBox::Add(const QString& text)
{
    const bool none = currentIndex() < 0;
    const QSignalBlocker block(this);
    addItem(text);
    // Qt selects the first item added to an empty list; this list keeps no
    // selection until one is made.
    if (none)
        setCurrentIndex(-1);
}

TItemFont TComboBox::ItemFont(int index) const
{
    TItemFont font;
    const QVariant styled = itemData(index, StyledRole);
    font.Styled = !styled.isValid() || styled.toBool();
    font.Family = itemData(index, FamilyRole).toString();
    font.Size = itemData(index, SizeRole).toDouble();
    return font;
}

void TComboBox::SetItemFont(int index, const TItemFont& font)
{
    setItemData(index, font.Family.isEmpty() ? QVariant() : QVariant(font.Family), FamilyRole);
    setItemData(index, font.Size > 0 ? QVariant(font.Size) : QVariant(), SizeRole);
    setItemData(index, font.Styled, StyledRole);
    QVariant qtFont;
    if (!font.Styled) {
        QFont f = this->font();
        if (!font.Family.isEmpty())
            f = WithFamily(f, font.Family);
        if (font.Size > 0)
            f.setPixelSize(qRound(font.Size));
        qtFont = f;
    } else if (font.Size > 0) {
        QFont f = this->font();
        f.setPixelSize(qRound(font.Size));
        qtFont = f;
    }
    setItemData(index, qtFont, Qt::FontRole);
}

void TComboBox::PickFromPopup(int index)
{
    SetItemIndex(index);
    RaiseClosePopup(true);
}

void TComboBox::RaiseClosePopup(bool picked)
{
    m_closing = false;
    m_picked = false;
    m_closedByPick = picked;
    emit OnClosePopup();
    m_closedByPick = false;
}

void TComboBox::showPopup()
{
    m_popupOpen = true;
    QComboBox::showPopup();
}

void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_popupOpen)
        return;
    m_popupOpen = false;
    m_closing = true;
    // Qt hides the list before it makes the pick the current item: report the
    // close once the pick is the selection.
    QTimer::singleShot(0, this, [this] { RaiseClosePopup(m_picked); });
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    // Qt would step through the items or look one up by its letters right on
    // the closed list, where no close follows to report the new choice. The
    // closed list only opens its drop-down; every other key goes on to the
    // controls around it, Ctrl+Tab to the tab control it sits on.
    if (OpensDropDown(*event))
        showPopup();
    else
        event->ignore();
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    // Qt's wheel steps through the items of the closed list as its arrows do;
    // here it goes on to the controls around the list.
    event->ignore();
}

void TComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QVariant itemFont = currentIndex() >= 0 ? itemData(currentIndex(), Qt::FontRole) : QVariant();
    if (itemFont.isValid())
        painter.setFont(itemFont.value<QFont>());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
