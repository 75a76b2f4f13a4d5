/*
 * Two About-box controls: TRotatedImage keeps a copy of its picture scaled to fit on each resize
 * and paints it turned about its centre, and TLayoutGroup grows its own widget to cover every
 * placed child, so children reaching outside the nominal box are not clipped by the group.
 */
#include "ui/AboutControls.h"

#include <QPainter>

TRotatedImage::TRotatedImage(QWidget* parent, const QImage& picture) : QWidget(parent), m_picture(picture)
{
}

void TRotatedImage::SetRotationAngle(double degrees)
{
    m_angle = degrees;
    update();
}

void TRotatedImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_fitted = m_picture.isNull() ? QImage()
                                  : m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void TRotatedImage::paintEvent(QPaintEvent*)
{
    if (m_fitted.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Rotating about the centre, then drawing at minus half the size, keeps the picture centred at
    // any angle.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.drawImage(QPointF(-m_fitted.width() / 2.0, -m_fitted.height() / 2.0), m_fitted);
}

TLayoutGroup::TLayoutGroup(QWidget* parent, const QRectF& box)
    : QWidget(parent), m_box(box), m_extent(QPointF(0, 0), box.size())
{
    PlaceSelf();
}

void TLayoutGroup::Place(QWidget* child, const QRectF& rect)
{
    m_children.emplace_back(child, rect);
    // A child at (-29,-12) widens the extent's top-left to (-29,-12), shifting the group widget
    // up-left and that child to (0,0).
    m_extent |= rect;
    PlaceSelf();
    // Every child is re-set because the extent's top-left may have moved.
    for (const auto& [placed, placedRect] : m_children)
        placed->setGeometry(placedRect.translated(-m_extent.topLeft()).toRect());
}

void TLayoutGroup::SetPositionY(double y)
{
    m_box.moveTop(y);
    PlaceSelf();
}

void TLayoutGroup::PlaceSelf()
{
    setGeometry(QRectF(m_box.topLeft() + m_extent.topLeft(), m_extent.size()).toRect());
}
