#include "platform/TTabControl.h"

#include "platform/Focus.h"

#include <QTabBar>

namespace {
// Tabs of a fixed height, so the pages below keep the room the form gives them.
class FixedHeightTabBar : public QTabBar {
public:
    int height = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (height > 0)
            size.setHeight(height);
        return size;
    }
};
}

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent)
{
    auto* tabs = new FixedHeightTabBar;
    // Connected before the tab widget connects its own page switch, so this
    // runs while the leaving page still shows; moved only after the switch,
    // the focus would pass through whatever control follows in the Tab chain.
    connect(tabs, &QTabBar::currentChanged, this, &TTabControl::TakeFocusFromLeavingPage);
    setTabBar(tabs);
    connect(this, &QTabWidget::currentChanged, this, [this] { emit OnChange(); });
}

// Qt would leave the focus on the coming page itself, where it shows nowhere
// and typed keys are lost, or on a control of that page that has been hidden
// since it last had the focus.
void TTabControl::TakeFocusFromLeavingPage(int comingIndex)
{
    QWidget* leaving = currentWidget();
    QWidget* coming = widget(comingIndex);
    QWidget* focus = window()->focusWidget();
    if (!leaving || !coming || !focus || !leaving->isAncestorOf(focus))
        return;
    QWidget* target = FocusTargetOnPage(coming);
    (target ? target : tabBar())->setFocus(Qt::OtherFocusReason);
}

// A single tab offers nothing to choose; in Tab order it would only be a stop
// where nothing can happen.
void TTabControl::UpdateTabStop()
{
    int offered = 0;
    for (int i = 0; i < count(); ++i)
        offered += isTabVisible(i) && isTabEnabled(i);
    tabBar()->setFocusPolicy(offered > 1 ? Qt::TabFocus : Qt::NoFocus);
}

TTabItem* TTabControl::GetTabItem(int index) const
{
    return qobject_cast<TTabItem*>(widget(index));
}

void TTabControl::SetTabHeight(int height)
{
    static_cast<FixedHeightTabBar*>(tabBar())->height = height;
    tabBar()->adjustSize();
}

void TTabControl::SetActiveTab(TTabItem* item)
{
    setCurrentWidget(item);
}

TTabItem::TTabItem(TTabControl* owner, const QString& text) : QWidget(owner), m_owner(owner)
{
    owner->addTab(this, text);
    owner->UpdateTabStop();
}

QString TTabItem::Text() const
{
    return m_owner->tabText(m_owner->indexOf(this));
}

void TTabItem::SetText(const QString& text)
{
    m_owner->setTabText(m_owner->indexOf(this), text);
}

bool TTabItem::IsTabVisible() const
{
    return m_owner->isTabVisible(m_owner->indexOf(this));
}

void TTabItem::SetTabVisible(bool visible)
{
    // Qt's keys (Ctrl+Tab, arrows on the tabs) and the mouse wheel step onto
    // hidden tabs but skip disabled ones, so a tab that is not offered is
    // disabled in the tab bar too (its page and controls stay as they are).
    // Hiding first lets Qt move off the current tab as it does; enabling
    // first keeps it from moving when the tab comes back.
    const int index = m_owner->indexOf(this);
    QTabBar* tabs = m_owner->tabBar();
    if (visible)
        tabs->setTabEnabled(index, true);
    m_owner->setTabVisible(index, visible);
    if (!visible)
        tabs->setTabEnabled(index, false);
    m_owner->UpdateTabStop();
}
