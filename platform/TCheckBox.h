#pragma once
#include <QCheckBox>

class QLabel;

// A check box whose OnChange comes inside IsChecked's setter, only on change.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool value) { setChecked(value); }

    QString Text() const;
    // Qt's check box draws its text on one line; a wrapped text goes into a
    // label beside the box, and the whole control toggles the box.
    void SetWordWrap(bool wrap);

signals:
    void OnChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void PlaceWrappedText();
    QLabel* m_wrappedText = nullptr;
};
