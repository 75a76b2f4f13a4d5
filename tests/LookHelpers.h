#pragma once
// Reading what the style drew on a control, as the user sees it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

// Pixels of Image in a shade of the highlight colour, the colour the style
// marks the keyboard focus with, dark enough to stand out on the light window
// (a pale tint, as Fusion's own focus frame, goes unseen).
inline int FocusColouredPixels(const QImage& image)
{
    const int hue = QApplication::palette().color(QPalette::Highlight).hslHue();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hslSaturation() > 80 && colour.lightness() < 200 && qAbs(colour.hslHue() - hue) < 20)
                ++count;
        }
    }
    return count;
}

// The same in Control's own picture.
inline int FocusColouredPixels(QWidget* control)
{
    return FocusColouredPixels(control->grab().toImage());
}

// The same where Control lies in its window, with whatever covers it and
// nothing of it that lies beyond the window's edge: what the user sees there.
inline int FocusColouredPixelsSeen(QWidget* control)
{
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect seen = place.intersected(window->rect());
    return seen.isEmpty() ? 0 : FocusColouredPixels(window->grab(seen).toImage());
}
