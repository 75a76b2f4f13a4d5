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
    m_owner->setTabVisible(m_owner->indexOf(this), visible);
}
