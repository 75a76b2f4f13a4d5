#include "platform/Forms.h"

#include <QGuiApplication>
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

void CentreOnScreen(QWidget* form)
{
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = form->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form->move(frame.topLeft());
}
