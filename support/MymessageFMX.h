#pragma once
// A general-purpose modal message dialog: a title, a body, an icon and one of
// seven button sets; Mess returns the answer as a modal result.
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// True once any TMy has finished its creation handler; never reset. Until then
// Mess falls back to the plain message box.
extern bool MessFormReady;
// Which control shows the body: 0 the memo, 1 the body label, 2 the one-line edit.
extern int MessBodyMode;
// Set whenever the memo's text changes; never reset.
extern bool MessMemoChanged;

class TMy : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TitleCaption READ TitleCaption WRITE SetTitleCaption)
    Q_PROPERTY(QColor TextColor READ GetTextColor WRITE SetTextColor)
public:
    // Runs the creation handler before it returns.
    explicit TMy(QWidget* AOwner = nullptr);

    // Shows the dialog modally and returns the result it closed with: the
    // pressed button's, or 2 from the close box; 0 from the fallback.
    int Mess(const QString& Title, const QString& Body, int MessageType);

    QLabel* TitleLabel;
    QLabel* ImageWarning;
    QLabel* BodyLabel;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* ImageStop;
    QLabel* ImageQuestion;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;

    // The style the form and its controls are drawn with; null for the
    // application's. A name is looked up among Qt's styles, an unknown one
    // gives null.
    QStyle* GetMyStylebook() const { return m_stylebook; }
    void SetMyStylebook(QStyle* style);
    void SetMyStylebook(const QString& styleName);

    // The window caption of the next Mess call; empty until set.
    QString TitleCaption() const { return FTitleCaption; }
    void SetTitleCaption(const QString& caption) { FTitleCaption = caption; }

    QColor GetTextColor() const;
    // The title's and the body label's text colour.
    void SetTextColor(const QColor& color);

    int MessageType() const { return FMessageType; }
    // The keyboard-focus requests of the latest Mess call, by object name, in
    // order. A request for a hidden control is recorded but has no effect.
    const QStringList& FocusRequests() const { return m_focusRequests; }

    void FormCreate();
    void FormActivate();
    void Memo1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The close box and Escape end the dialog with 2.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void SetButton(int index, const QString& caption, int modalResult);
    void ShowIcon(QLabel* icon);
    void RequestFocus(QWidget* control);
    void EndWithResultOf(int index);
    void CentreOnMainForm();
    void UpdateIcons();

    QString FTitleCaption;
    int FMessageType = 0;
    std::array<QPushButton*, 3> m_buttons{};
    std::array<int, 3> m_modalResults{};
    QStringList m_focusRequests;
    QPointer<QStyle> m_stylebook;
};
