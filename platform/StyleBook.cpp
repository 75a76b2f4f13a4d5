#include "platform/StyleBook.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
// Fusion with rounded, light frames and buttons. A style rather than a style
// sheet: a sheet re-polishes every control at creation and costs start-up time.
class MacLikeStyle : public QProxyStyle {
public:
    MacLikeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameGroupBox:
            RoundedPanel(painter, option->rect, 5, QColor(0xC8, 0xC8, 0xC8), Qt::NoBrush);
            return;
        case PE_PanelButtonCommand:
        case PE_PanelButtonTool: {
            const bool down = option->state & (State_Sunken | State_On);
            const QColor fill = down ? QColor(0xDC, 0xE8, 0xFC) : QColor(0xFD, 0xFD, 0xFD);
            RoundedPanel(painter, option->rect, 3, QColor(0xB4, 0xB4, 0xB4), fill);
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    // The pages of a tab control take the whole pane inside its one-pixel
    // border, as the form's layout expects.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_TabWidgetTabContents)
            return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(1, 1, -1, -1);
        return QProxyStyle::subElementRect(element, option, widget);
    }

private:
    static void RoundedPanel(QPainter* painter, const QRect& rect, qreal radius, const QColor& border,
                             const QBrush& fill)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(border);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter->restore();
    }
};
}

void ApplyStyleBookMac()
{
#ifndef Q_OS_MACOS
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
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x7B, 0xF6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
#endif
}
