#include "platform/TTabControl.h"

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
    setTabBar(new FixedHeightTabBar);
    connect(this, &QTabWidget::currentChanged, this, [this] { emit OnChange(); });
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
}
