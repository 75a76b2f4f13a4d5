#pragma once
#include <QCheckBox>

// A check box whose OnChange comes inside IsChecked's setter, only on change.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent)
    {
        connect(this, &QCheckBox::toggled, this, [this] { emit OnChange(); });
    }
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool value) { setChecked(value); }

signals:
    void OnChange();
};
