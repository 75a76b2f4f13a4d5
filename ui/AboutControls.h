#pragma once
// The two controls of the About box that Qt widgets lack.
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <utility>
#include <vector>

// A picture fitted into the control and turned about the control's centre.
class TRotatedImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double RotationAngle READ RotationAngle WRITE SetRotationAngle)
public:
    TRotatedImage(QWidget* parent, const QImage& picture);

    double RotationAngle() const { return m_angle; }
    void SetRotationAngle(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
    // The picture at the size it is drawn, made once per size rather than per frame.
    QImage m_fitted;
    double m_angle = 0.0;
};

// A group of controls that moves as one. Its children may reach beyond its
// own box without being cut off at its edges; only the window clips them.
class TLayoutGroup : public QWidget {
    Q_OBJECT
public:
    TLayoutGroup(QWidget* parent, const QRectF& box);

    // Rect relative to the group's top-left corner.
    void Place(QWidget* child, const QRectF& rect);

    QPointF Position() const { return m_box.topLeft(); }
    void SetPositionY(double y);

private:
    void PlaceSelf();

    QRectF m_box;
    // The group's box and all its children, relative to the box's top-left corner.
    QRectF m_extent;
    std::vector<std::pair<QWidget*, QRectF>> m_children;
};
