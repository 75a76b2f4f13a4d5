/*
 * A check box that reports each toggle as OnChange and, when word wrap is on, moves its text into
 * a child label to the right of the indicator. The label is laid out again on each resize, and
 * while it exists a click anywhere on the control toggles the box.
 */
#include "platform/TCheckBox.h"

#include "platform/SimpleControls.h"

#include <QStyle>
#include <QStyleOptionButton>

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { emit OnChange(); });
}

QString TCheckBox::Text() const
{
    return m_wrappedText ? m_wrappedText->text() : text();
}

void TCheckBox::SetWordWrap(bool wrap)
{
    // Asking for the current mode again does nothing, so the label is never made twice or deleted
    // when absent.
    if (wrap == (m_wrappedText != nullptr))
        return;
    if (wrap) {
        m_wrappedText = new TLabel(this);
        m_wrappedText->setText(text());
        m_wrappedText->setWordWrap(true);
        // Clicks pass through the label to the check box, whose hitButton then accepts the whole
        // rectangle.
        m_wrappedText->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The box's own text is cleared so Qt does not also draw it on one line.
        setText(QString());
        PlaceWrappedText();
    } else {
        setText(m_wrappedText->text());
        delete m_wrappedText;
        m_wrappedText = nullptr;
    }
}

void TCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    PlaceWrappedText();
}

bool TCheckBox::hitButton(const QPoint& position) const
{
    return m_wrappedText ? rect().contains(position) : QCheckBox::hitButton(position);
}

void TCheckBox::PlaceWrappedText()
{
    if (!m_wrappedText)
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    // The label starts past the indicator width, the style's label spacing and 2 more pixels.
    const int left = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                     style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this) + 2;
    // qMax keeps the width at 0 rather than negative when the control is narrower than that
    // offset.
    m_wrappedText->setGeometry(left, 0, qMax(0, width() - left), height());
}
