/*
 * Builds the dialog from a constant table of controls. Each Mess call then fills in the title and
 * body, takes the buttons, icon and focused button from a table indexed by message type, centres
 * the dialog and runs it modally. The three globals are shared by all instances: MessBodyMode
 * picks the body control, FormCreate of any dialog sets MessFormReady, and any memo edit sets
 * MessMemoChanged. A button ends the dialog with the result SetButton stored for it; Enter is
 * swallowed, and the close box gives 2.
 */
#include "support/MymessageFMX.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/SimpleControls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

bool MessFormReady = false;
int MessBodyMode = 0;
bool MessMemoChanged = false;

namespace {
enum class Kind { Label, Image, Button, Memo, Edit };

// One row per control: object name, widget kind, geometry in form pixels and initial text.
struct FormControlRow {
    const char* name;
    Kind kind;
    QRect rect;
    const char* text;
};

// In the order of the form, which is also the tab order; a later control lies
// above an earlier one (the edit above the memo).
const FormControlRow kControls[] = {
    {"TitleLabel", Kind::Label, {87, 3, 298, 40}, "TitleLabel"},
    {"ImageWarning", Kind::Image, {21, 19, 50, 50}, ""},
    {"BodyLabel", Kind::Label, {84, 36, 283, 51}, "BodyLabel"},
    {"Button1", Kind::Button, {28, 109, 80, 22}, "Button1"},
    {"Button2", Kind::Button, {160, 109, 80, 22}, "Button2"},
    {"Button3", Kind::Button, {293, 109, 80, 22}, "Button3"},
    {"ImageStop", Kind::Image, {110, 92, 50, 50}, ""},
    {"ImageQuestion", Kind::Image, {244, 94, 50, 50}, ""},
    {"Memo1", Kind::Memo, {79, 39, 294, 66}, ""},
    {"Edit1", Kind::Edit, {84, 39, 273, 26}, ""},
};

// modalResult is what Mess returns when this button ends the dialog; a zero would leave the dialog
// open (see EndWithResultOf).
struct ButtonSetting {
    const char* caption; // null: the button stays hidden
    int modalResult;
};

// icon points to a TMy member and is resolved against the dialog in Mess; in every row, focus
// names a button that has a caption.
struct MessageSet {
    ButtonSetting buttons[3];
    QLabel* TMy::*icon;
    int focus; // index of the button that asks for the focus
};

// Indexed by message type; left, middle and right button.
const MessageSet kMessageSets[] = {
    {{{nullptr, 0}, {nullptr, 0}, {"OK", 1}}, &TMy::ImageWarning, 2},
    {{{nullptr, 0}, {"Yes", 6}, {"No", 7}}, &TMy::ImageQuestion, 1},
    {{{"Yes", 6}, {"No", 7}, {"Cancel", 2}}, &TMy::ImageQuestion, 0},
    {{{nullptr, 0}, {"Yes", 6}, {"No", 7}}, &TMy::ImageStop, 1},
    {{{nullptr, 0}, {"OK", 1}, {"Cancel", 2}}, &TMy::ImageStop, 1},
    {{{nullptr, 0}, {"OK", 1}, {"Cancel", 2}}, &TMy::ImageQuestion, 1},
    {{{nullptr, 0}, {"Save", 9}, {"Cancel", 2}}, &TMy::ImageQuestion, 1},
};

// Images are captionless labels that get their pixmap later in UpdateIcons; the last return is
// reached only for a value outside the enum.
QWidget* MakeControl(Kind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->setText(text);
        label->setWordWrap(true);
        return label;
    }
    case Kind::Image:
        return new TLabel(parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        // Reached by a click or by the form's own focus request, not by Tab.
        memo->setFocusPolicy(Qt::ClickFocus);
        return memo;
    }
    case Kind::Edit:
        return new QLineEdit(parent);
    }
    return nullptr;
}
}

TMy::TMy(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("My"));
    setWindowTitle(QStringLiteral("Form1"));
    // Only a close box; on top, so a main window that stays on top cannot hide
    // the dialog while it waits.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(393, 142);
    // The controls must exist before FormCreate, which hides and moves the images and reads the
    // body controls.
    BuildControls();
    FormCreate();
}

void TMy::BuildControls()
{
    for (const FormControlRow& row : kControls) {
        // Parented to this dialog, so every control is owned by it and deleted with it.
        QWidget* control = MakeControl(row.kind, QString::fromUtf8(row.text), this);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(row.rect);
    }
    // Each name occurs once in the table, so each lookup finds the control just made under that
    // name.
    TitleLabel = findChild<QLabel*>(QStringLiteral("TitleLabel"));
    ImageWarning = findChild<QLabel*>(QStringLiteral("ImageWarning"));
    BodyLabel = findChild<QLabel*>(QStringLiteral("BodyLabel"));
    Button1 = findChild<QPushButton*>(QStringLiteral("Button1"));
    Button2 = findChild<QPushButton*>(QStringLiteral("Button2"));
    Button3 = findChild<QPushButton*>(QStringLiteral("Button3"));
    ImageStop = findChild<QLabel*>(QStringLiteral("ImageStop"));
    ImageQuestion = findChild<QLabel*>(QStringLiteral("ImageQuestion"));
    Memo1 = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Lets SetButton and EndWithResultOf address the buttons by index 0 to 2, from left to right.
    m_buttons = {Button1, Button2, Button3};

    QFont titleFont = TitleLabel->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    TitleLabel->setFont(titleFont);
    // The icons come from the current style; SetMyStylebook calls this again after a style change.
    UpdateIcons();

    connect(Memo1, &QPlainTextEdit::textChanged, this, &TMy::Memo1Change);
    connect(Button1, &QPushButton::clicked, this, &TMy::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMy::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMy::Button3Click);
}

void TMy::UpdateIcons()
{
    const QStyle* drawing = style();
    ImageWarning->setPixmap(drawing->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(50, 50));
    ImageStop->setPixmap(drawing->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(50, 50));
    ImageQuestion->setPixmap(drawing->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(50, 50));
}

void TMy::FormCreate()
{
    ImageStop->hide();
    ImageQuestion->hide();
    // All three icons share the warning icon's spot, so whichever one Mess shows appears in the
    // same place.
    ImageStop->move(ImageWarning->pos());
    ImageQuestion->move(ImageWarning->pos());
    // Global, so from now on every Mess call, in any dialog, runs the real dialog instead of the
    // fallback.
    MessFormReady = true;
    Memo1->setVisible(MessBodyMode == 0);
    BodyLabel->setVisible(MessBodyMode != 0);
    TitleLabel->resize(298, 40);
    BodyLabel->resize(283, 70);
}

int TMy::Mess(const QString& Title, const QString& Body, int MessageType)
{
    // Stored even on the fallback path, so MessageType() reflects the latest call either way.
    FMessageType = MessageType;
    if (!MessFormReady) {
        // Until a dialog has finished creation, title and body go to the plain message box, joined
        // by CR LF, and 0 comes back with no button choice.
        ShowMessage(Title + QStringLiteral("\r\n") + Body);
        return 0;
    }
    m_focusRequests.clear();
    setWindowTitle(FTitleCaption);
    TitleLabel->setText(Title);
    // A mode outside 0 to 2 leaves the body controls as the previous call left them and puts the
    // new body nowhere.
    switch (MessBodyMode) {
    case 0:
        Memo1->show();
        BodyLabel->hide();
        Edit1->hide();
        Memo1->setPlainText(Body);
        break;
    case 1:
        Memo1->hide();
        BodyLabel->show();
        Edit1->hide();
        BodyLabel->setText(Body);
        break;
    case 2:
        Memo1->hide();
        BodyLabel->hide();
        // An earlier call in another mode hid the edit; the body must show.
        Edit1->show();
        Edit1->setText(Body);
        break;
    default:
        break;
    }
    TitleLabel->resize(TitleLabel->width(), 37);
    BodyLabel->resize(BodyLabel->width(), 70);

    // Everything is hidden first, so no button or icon from an earlier call stays visible.
    for (QPushButton* button : m_buttons)
        button->hide();
    ImageWarning->hide();
    ImageStop->hide();
    ImageQuestion->hide();
    // An out-of-range type shows no button and no icon, so only the close box or Escape (result 2)
    // ends the dialog. Type 2, for example, shows Yes, No and Cancel, returning 6, 7 and 2, with
    // the question icon and the focus on the left button.
    if (MessageType >= 0 && MessageType < int(std::size(kMessageSets))) {
        const MessageSet& set = kMessageSets[MessageType];
        for (int i = 0; i < 3; ++i) {
            if (set.buttons[i].caption)
                SetButton(i, QString::fromUtf8(set.buttons[i].caption), set.buttons[i].modalResult);
        }
        (this->*set.icon)->show();
        RequestFocus(m_buttons[set.focus]);
    }

    // Centred just before exec, so the position follows the main window's current place.
    CentreOnMainForm();
    return exec();
}

void TMy::SetButton(int index, const QString& caption, int modalResult)
{
    m_buttons[index]->setText(caption);
    m_modalResults[index] = modalResult;
    m_buttons[index]->show();
}

void TMy::RequestFocus(QWidget* control)
{
    // The name is recorded first, whatever the focus call then does with the control.
    m_focusRequests << control->objectName();
    FocusControl(control);
}

void TMy::CentreOnMainForm()
{
    QWidget* main = Application ? Application->MainFormWidget() : nullptr;
    // Skipped when there is no application object or main window, when the dialog is the main
    // window, or when that window is hidden. Otherwise, for a main frame centred at (500,400), the
    // 393x142 dialog, whose rect centre is (196,70), moves to (304,330).
    if (main && main != this && main->isVisible())
        move(main->frameGeometry().center() - rect().center());
}

void TMy::FormActivate()
{
    // Runs on each activation, after the button focus request of Mess, so its request comes later:
    // the memo when the title is exactly "Memo", the edit otherwise.
    if (TitleLabel->text() == QStringLiteral("Memo"))
        RequestFocus(Memo1);
    else
        RequestFocus(Edit1);
}

bool TMy::event(QEvent* event)
{
    // WindowActivate arrives each time the dialog becomes the active window, so FormActivate can
    // run more than once during one Mess.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TMy::keyPressEvent(QKeyEvent* event)
{
    // The form has no default button. A focused button takes Enter itself;
    // an Enter that comes up from the edit body must not answer the dialog
    // through the button that had the focus last.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMy::Memo1Change() { MessMemoChanged = true; }

void TMy::Button1Click() { EndWithResultOf(0); }
void TMy::Button2Click() { EndWithResultOf(1); }
void TMy::Button3Click() { EndWithResultOf(2); }

void TMy::EndWithResultOf(int index)
{
    // A slot no button set filled keeps the initial zero, and clicking its button then leaves the
    // dialog open.
    if (m_modalResults[index] != 0)
        done(m_modalResults[index]);
}

// Gives 2, the same value as the Cancel buttons.
void TMy::reject() { done(2); }

void TMy::SetMyStylebook(QStyle* style)
{
    // A style made here from a name is the form's own; drop it once replaced.
    QStyle* previous = m_stylebook;
    // Held in a QPointer, so a style deleted elsewhere reads back as null.
    m_stylebook = style;
    // A widget's style does not reach the children it already has.
    setStyle(style);
    // findChildren searches all descendants, not only direct children, so every control gets the
    // style.
    for (QWidget* child : findChildren<QWidget*>())
        child->setStyle(style);
    UpdateIcons();
    // Deleted only when it differs from the new style and this dialog is its parent, which holds
    // for styles made by the name overload; a style passed in from elsewhere is left alone.
    if (previous && previous != style && previous->parent() == this)
        delete previous;
}

void TMy::SetMyStylebook(const QString& styleName)
{
    QStyle* style = QStyleFactory::create(styleName);
    // An unknown name gives null; no parent is set, and the null is stored as the new style.
    if (style)
        style->setParent(this);
    SetMyStylebook(style);
}

QColor TMy::GetTextColor() const { return TitleLabel->palette().color(QPalette::WindowText); }

void TMy::SetTextColor(const QColor& color)
{
    // Only these two labels change; the buttons, memo and edit keep their colours, and
    // GetTextColor reads the title's colour.
    for (QLabel* label : {TitleLabel, BodyLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}
