#include "platform/Focus.h"

#include <QWidget>

bool CanFocus(const QWidget* control)
{
    return control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus &&
           control->isVisibleTo(control->window());
}

void FocusControl(QWidget* control)
{
    if (CanFocus(control))
        control->setFocus(Qt::OtherFocusReason);
}
