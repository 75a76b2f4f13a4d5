#include "ui/StarRingPicture.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace {
// A five-pointed star with one point up, around Centre.
QPolygonF Star(QPointF centre, double outerRadius)
{
    // The inner radius that puts the sides of opposite points on one line.
    const double innerRadius = outerRadius * std::sin(std::numbers::pi / 10) / std::sin(7 * std::numbers::pi / 10);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}
}

QImage StarRingPicture(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 204, 0));
    const QPointF centre(size / 2.0, size / 2.0);
    // The ring and its stars reach 0.26 of the size from the centre. The About
    // box shows the picture at 0.6 with its centre 133 pixels above the box's
    // bottom edge, its nearest: every star stays inside at every angle, with
    // room left for the blur.
    const double ringRadius = size * 0.22;
    const double starRadius = size * 0.04;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        painter.drawPolygon(Star(centre + QPointF(ringRadius * std::cos(angle), ringRadius * std::sin(angle)),
                                 starRadius));
    }
    return picture;
}
