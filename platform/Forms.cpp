/*
 * These helpers change a form's stay-on-top flag, set control fonts, size symbol fonts by their
 * drawn height and centre forms on a screen. The ink measures lay the text out as a QPainterPath
 * and take its bounding box, so they follow the glyph outlines rather than the font's metrics.
 */
#include "platform/Forms.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QScreen>

TFormStyle FormStyle(const QWidget* form)
{
    return form->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? TFormStyle::StayOnTop : TFormStyle::Normal;
}

void SetFormStyle(QWidget* form, TFormStyle style)
{
    if (FormStyle(form) == style)
        return;
    const bool wasVisible = form->isVisible();
    form->setWindowFlag(Qt::WindowStaysOnTopHint, style == TFormStyle::StayOnTop);
    // Changing a window flag hides a visible widget in Qt, so a form that was showing is shown
    // again.
    if (wasVisible)
        form->show();
}

QFont WithFamily(QFont font, const QString& family)
{
    font.setFamily(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void SetControlFont(QWidget* control, const QString& family, double size)
{
    QFont font = control->font();
    if (!family.isEmpty())
        font = WithFamily(font, family);
    if (size > 0)
        font.setPixelSize(qRound(size));
    control->setFont(font);
}

int PixelSizeForInkHeight(QFont font, const QString& text, int inkHeight)
{
    // Measured large, where pixel rounding hardly counts, on the outlines
    // themselves: the font's glyph boxes also hold the curves' control points.
    constexpr int kProbeSize = 200;
    const int own = font.pixelSize();
    font.setPixelSize(kProbeSize);
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const qreal ink = outline.boundingRect().height();
    // For example, ink 140 pixels tall at the probe size with an InkHeight of 14 gives 200 * 14 /
    // 140 = 20. The result is never below 1.
    return ink > 0 ? qMax(1, qRound(kProbeSize * inkHeight / ink)) : own;
}

int InkTopBelowLineTop(const QFont& font, const QString& text)
{
    QPainterPath outline;
    // Placing the baseline at the ascent puts y = 0 at the line's top, so the box's top is the
    // ink's distance below it.
    outline.addText(0, QFontMetricsF(font).ascent(), font, text);
    return qRound(outline.boundingRect().top());
}

void CentreOnScreen(QWidget* form)
{
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = form->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form->move(frame.topLeft());
}
