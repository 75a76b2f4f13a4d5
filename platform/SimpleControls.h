#pragma once
// The plain controls of the forms: labels that report clicks, buttons, group
// boxes, panels and the picture control.
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/Canvas.h"

// Every label of the program: its text is shown as it stands, since paths
// and font names may hold text that Qt would otherwise take for markup.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

signals:
    void OnClick();
    void OnMouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A palette button: clicking it does not take the keyboard focus.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    QString Text() const { return text(); }
};

class TCornerButton : public QPushButton {
    Q_OBJECT
public:
    // As on macOS, a click does not take the focus from the edit the user works in.
    explicit TCornerButton(QWidget* parent = nullptr) : QPushButton(parent)
    {
        setAutoDefault(false);
        setFocusPolicy(Qt::TabFocus);
    }
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr) : QPushButton(parent) { setAutoDefault(false); }
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) { setFrameShape(QFrame::StyledPanel); }
};

// Shows its bitmap scaled to fit, keeping the aspect ratio. Whoever draws
// into the bitmap calls update() to show the new picture.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr) : QWidget(parent) {}
    TBitmap& Bitmap() { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap m_bitmap;
};
