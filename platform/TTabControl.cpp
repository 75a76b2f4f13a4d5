#include "platform/TTabControl.h"

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] { emit OnChange(); });
}

TTabItem* TTabControl::GetTabItem(int index) const
{
    return qobject_cast<TTabItem*>(widget(index));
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
