#include "platform/MacLikeStyle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace {
const QColor kFrameColour(0xC8, 0xC8, 0xC8);
// How far a group box's title stands in from the frame's left edge, so a
// short piece of the top line shows after the rounded corner, and the room
// left free on each side of it.
constexpr int kTitleInset = 12;
constexpr int kTitleGap = 3;

void RoundedPanel(QPainter* painter, const QRect& rect, qreal radius, const QColor& border, const QBrush& fill)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

// The keyboard focus, drawn whenever a control has it, as macOS does, not
// only once Tab has been pressed in the window (Fusion's rule): the button
// that Enter or Space presses must stand out as soon as a dialog opens.
void FocusRing(QPainter* painter, const QRect& rect, qreal radius, const QStyleOption* option)
{
    if (!(option->state & QStyle::State_HasFocus))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
    painter->restore();
}

// Controls that show their focus with the ring rather than Fusion's focus rectangle.
bool HasFocusRing(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget);
}
}

MacLikeStyle::MacLikeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void MacLikeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case PE_FrameGroupBox:
        RoundedPanel(painter, option->rect, 5, kFrameColour, Qt::NoBrush);
        return;
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool: {
        const bool down = option->state & (State_Sunken | State_On);
        const QColor fill = down ? QColor(0xDC, 0xE8, 0xFC) : QColor(0xFD, 0xFD, 0xFD);
        RoundedPanel(painter, option->rect, 3, QColor(0xB4, 0xB4, 0xB4), fill);
        if (element == PE_PanelButtonCommand)
            FocusRing(painter, option->rect, 3, option);
        return;
    }
    case PE_IndicatorCheckBox:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        FocusRing(painter, option->rect, 2, option);
        return;
    case PE_FrameFocusRect:
        if (HasFocusRing(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void MacLikeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A focused tab bar marks its current tab; the focus may have come by a
    // click or a page switch, not only by Tab.
    if (element == CE_TabBarTabShape)
        FocusRing(painter, option->rect, 3, option);
}

void MacLikeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    switch (control) {
    case CC_ComboBox:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        FocusRing(painter, option->rect, 3, option);
        return;
    case CC_GroupBox:
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            box && !(box->subControls & SC_GroupBoxCheckBox)) {
            DrawGroupBox(box, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// The title stands in from the left edge and the frame's top line, drawn at
// the title's middle, is broken behind it, as the desktop's group boxes are.
void MacLikeStyle::DrawGroupBox(const QStyleOptionGroupBox* box, QPainter* painter, const QWidget* widget) const
{
    const QRect title = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    QRect frame = box->rect;
    if (!box->text.isEmpty())
        frame.setTop(title.center().y());
    if (box->subControls & SC_GroupBoxFrame) {
        painter->save();
        if (!box->text.isEmpty())
            painter->setClipRegion(QRegion(box->rect).subtracted(title.adjusted(-kTitleGap, 0, kTitleGap, 0)));
        QStyleOptionFrame frameOption;
        frameOption.QStyleOption::operator=(*box);
        frameOption.rect = frame;
        proxy()->drawPrimitive(PE_FrameGroupBox, &frameOption, painter, widget);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        proxy()->drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
}

QRect MacLikeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (box && !(box->subControls & SC_GroupBoxCheckBox))
            rect.translate(kTitleInset, 0);
    }
    return rect;
}

// The pages of a tab control take the whole pane inside its one-pixel border,
// as the form's layout expects.
QRect MacLikeStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_TabWidgetTabContents)
        return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(1, 1, -1, -1);
    return QProxyStyle::subElementRect(element, option, widget);
}
