/*
 * This adds behaviour to Qt widgets: a label that signals mouse-up and click, a speed button that
 * never takes focus, and an image control that paints its bitmap scaled to fit, centred.
 */
#include "platform/SimpleControls.h"

#include <QMouseEvent>
#include <QPainter>

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit OnMouseUp();
    // OnMouseUp fires on every release, but OnClick fires only when the release lands inside the
    // label.
    if (rect().contains(event->position().toPoint()))
        emit OnClick();
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& image = m_bitmap.Image();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = image.size();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    // For example, a 100×50 image in a 200×200 control scales to 200×100 and is drawn at y = 50.
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter.drawImage(target, image);
}
