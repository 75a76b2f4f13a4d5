#pragma once
// Tab control and tab items: OnChange comes inside the TabIndex and ActiveTab
// setters, only on change; tab items can hide and change their caption.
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
