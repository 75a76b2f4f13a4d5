#pragma once
// Tab control and tab items: OnChange comes inside the TabIndex and ActiveTab
// setters, only on change; tab items can hide and change their caption.
// The keyboard focus never stays on a page that goes: it moves to the page
// that comes, or to the tabs when that page has nothing to take it. The tabs
// are a Tab stop only while they offer a choice.
#include <QTabWidget>

class TTabItem;

class TTabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    int TabIndex() const { return currentIndex(); }
    void SetTabIndex(int index) { setCurrentIndex(index); }
    TTabItem* GetTabItem(int index) const;
    void SetActiveTab(TTabItem* item);
    // Height of the tabs in pixels; 0 leaves it to the style.
    void SetTabHeight(int height);

signals:
    void OnChange();

private:
    friend class TTabItem;
    void TakeFocusFromLeavingPage(int comingIndex);
    void UpdateTabStop();
};

class TTabItem : public QWidget {
    Q_OBJECT
public:
    TTabItem(TTabControl* owner, const QString& text);
    QString Text() const;
    void SetText(const QString& text);
    bool IsTabVisible() const;
    void SetTabVisible(bool visible);

private:
    TTabControl* m_owner;
};
