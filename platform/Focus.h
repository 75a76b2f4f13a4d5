#pragma once
// The keyboard focus as the forms' controls give it: only to a control that
// can take it. Qt alone focuses a hidden control too, which then takes keys
// the user cannot see land.
class QWidget;

// Enabled, taking the focus at all, and shown together with every parent up
// to its window (a control on a tab page that is not showing is hidden).
bool CanFocus(const QWidget* control);

// Gives Control the focus when it can take it; otherwise nothing happens and
// the focus stays where it is.
void FocusControl(QWidget* control);

// The control on Page that takes the focus when Page comes into view, shown
// or not yet: the one that had it last while it is still a Tab stop, else the
// first Tab stop; nullptr when nothing on Page takes the focus by Tab.
QWidget* FocusTargetOnPage(QWidget* page);
