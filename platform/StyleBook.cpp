#include "platform/StyleBook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void ApplyStyleBookMac(QWidget* form)
{
#ifndef Q_OS_MACOS
    static bool applied = false;
    if (!applied) {
        applied = true;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
        palette.setColor(QPalette::WindowText, QColor(0x1E, 0x1E, 0x1E));
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Button, QColor(0xFA, 0xFA, 0xFA));
        palette.setColor(QPalette::ButtonText, Qt::black);
        palette.setColor(QPalette::Highlight, QColor(0x2F, 0x7B, 0xF6));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(palette);
    }
#endif
    form->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #C8C8C8; border-radius: 5px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"
        "QPushButton { border: 1px solid #B4B4B4; border-radius: 3px; background: #FDFDFD; padding: 0 6px; }"
        "QPushButton:pressed { background: #DCE8FC; }"
        "QToolButton { border: 1px solid #C4C4C4; border-radius: 3px; background: #FFFFFF; }"
        "QToolButton:pressed { background: #DCE8FC; }"));
}
