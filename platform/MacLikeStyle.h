#pragma once
// Fusion with a light, macOS-like finish: rounded frames and buttons, a focus
// ring on the controls that take the keyboard (on a tab bar, round its
// current tab), group-box titles set into their frame. A style rather than a
// style sheet: a sheet re-polishes every control at creation and costs
// start-up time.
#include <QProxyStyle>

class QStyleOptionGroupBox;

class MacLikeStyle : public QProxyStyle {
public:
    MacLikeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    void DrawGroupBox(const QStyleOptionGroupBox* box, QPainter* painter, const QWidget* widget) const;
};
