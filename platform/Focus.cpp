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
// Whether Control is a Tab stop on Page once Page shows. A control that hands
// its focus on (a tab control to its tabs) is passed over: the chain holds the
// one it hands it to.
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
