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

namespace {
// Tab stops on Page once it shows. A control that hands its focus to another
// (a tab control to its tabs) is passed over; the chain holds that one too.
bool IsTabStopOn(const QWidget* control, const QWidget* page)
{
    return control && page->isAncestorOf(control) && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy() &&
           control->isVisibleTo(page);
}
}

QWidget* FocusTargetOnPage(QWidget* page)
{
    if (QWidget* last = page->focusWidget(); IsTabStopOn(last, page))
        return last;
    for (QWidget* control = page->nextInFocusChain(); control != page; control = control->nextInFocusChain())
        if (IsTabStopOn(control, page))
            return control;
    return nullptr;
}
