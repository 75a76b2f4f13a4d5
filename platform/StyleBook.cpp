/*
 * Outside macOS, installs MacLikeStyle and one light palette for the whole application, at most
 * once per run; on macOS the function does nothing.
 */
#include "platform/StyleBook.h"

#include "platform/MacLikeStyle.h"

#include <QApplication>
#include <QPalette>

void ApplyStyleBookMac()
{
#ifndef Q_OS_MACOS
    // The static flag keeps later calls from installing a second style object and palette.
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    QApplication::setStyle(new MacLikeStyle);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    palette.setColor(QPalette::WindowText, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xFA, 0xFA, 0xFA));
    palette.setColor(QPalette::ButtonText, Qt::black);
    // Highlight and HighlightedText colour selected items and text in every control.
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x7B, 0xF6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
#endif
}
