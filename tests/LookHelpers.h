#pragma once
// Reading what the style drew on a control, as the user sees it.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

// Pixels of Control's picture in a shade of the highlight colour, the colour
// the style marks the keyboard focus with.
inline int FocusColouredPixels(QWidget* control)
{
    const int hue = QApplication::palette().color(QPalette::Highlight).hslHue();
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hslSaturation() > 80 && qAbs(colour.hslHue() - hue) < 20)
                ++count;
        }
    }
    return count;
}
