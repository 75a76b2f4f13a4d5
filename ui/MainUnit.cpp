#include "ui/MainUnit.h"

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StyleBook.h"
#include "support/AppInfo.h"
#include "support/MyAppData.h"
#include "symbols/Output.h"
#include "symbols/Palette.h"
#include "symbols/SymbolLists.h"
#include "symbols/VexaTypes.h"
#include "symbols/WindowOps.h"
#include "ui/AboutUnit.h"

#include <QCloseEvent>
#include <QMenuBar>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm()
{
    setWindowTitle(QStringLiteral("Vexa Wizard by Brenholt Software"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    BuildControls();
    BuildPalettes();
    BuildMenu();
    BindEvents();
    // A fixed client area of 400 x 281 below the menu bar.
    setFixedSize(400, 281 + menuBar()->sizeHint().height());
}

void TMainForm::BindEvents()
{
    for (TSpeedButton* button : findChildren<TSpeedButton*>())
        connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
    connect(TopDisplayEdit, &TEdit::OnKeyUp, this, &TMainForm::TopDisplayEditKeyUp);
    connect(BottomDisplayEdit, &TEdit::OnKeyUp, this, &TMainForm::BottomDisplayEditKeyUp);
    connect(TopDisplayEdit, &TEdit::OnClick, this, &TMainForm::TopDisplayEditClick);
    connect(BottomDisplayEdit, &TEdit::OnClick, this, &TMainForm::BottomDisplayEditClick);
    connect(ClipboardButton, &QPushButton::clicked, this, &TMainForm::ClipboardButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TMainForm::CloseButtonClick);
    connect(MenuItem8, &QAction::triggered, this, &TMainForm::MenuItem2Click);
    connect(MenuItem9, &QAction::triggered, this, &TMainForm::MenuItem9Click);
    connect(MenuItem12, &QAction::triggered, this, &TMainForm::MenuItem4Click);
}

void TMainForm::FormCreate()
{
    CompositeGroup->setVisible(false);
    DataFolder = InitAppPaths();
    Label3->SetText(QStringLiteral("Data folder= ") + DataFolder);
    InitSymbolLists();
    EditTabControl->SetTabIndex(0);
    SymbolTabControl->SetTabIndex(0);
    SetControlFont(DiaLabel, QStringLiteral("Vexa"), 0);
    SetControlFont(BottomDisplayEdit, QStringLiteral("Vexa"), 0);
    SetControlFont(TopDisplayEdit, QStringLiteral("Vexa"), 0);
    SetControlFont(ToleranceText, QStringLiteral("Vexa"), 0);
    SetControlFont(FontFileNameLabel, QString(), 10);
    ApplyStyleBookMac(this);
    MainFormReady = true;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    Guarded([this] { FormShow(); });
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { FormActivate(); });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The window closes even when the close handler fails; the failure has
    // been shown to the user by then.
    Guarded([this] { FormClose(); });
    event->accept();
}

void TMainForm::FormShow()
{
    SetFormStyle(this, TFormStyle::StayOnTop);
}

void TMainForm::FormActivate()
{
    SetFormStyle(this, TFormStyle::StayOnTop);
    KeepOnTop();
}

void TMainForm::FormClose() {}

void TMainForm::CloseButtonClick()
{
    close();
}

void TMainForm::MenuItem4Click()
{
    close();
}

void TMainForm::MenuItem2Click()
{
    AboutBox->ShowModal();
}

void TMainForm::MenuItem9Click()
{
    OpenHelpPage();
}

void TMainForm::SpeedButton1Click(TSpeedButton* sender)
{
    TEdit* edit = EditTabControl->TabIndex() == 1 ? BottomDisplayEdit : TopDisplayEdit;
    InsertAtCaret(edit, sender->Text());
    RefreshOutput();
}

void TMainForm::TopDisplayEditKeyUp()
{
    RefreshOutput();
}

void TMainForm::BottomDisplayEditKeyUp()
{
    RefreshOutput();
}

namespace {
// A click that leaves the whole text selected ends with nothing selected.
void CollapseWholeSelection(TEdit* edit)
{
    if (edit->SelLength() == edit->Text().size())
        edit->SetSelLength(0);
}
}

void TMainForm::TopDisplayEditClick()
{
    CollapseWholeSelection(TopDisplayEdit);
}

void TMainForm::BottomDisplayEditClick()
{
    CollapseWholeSelection(BottomDisplayEdit);
}

void TMainForm::ClipboardButtonClick()
{
    RefreshOutput();
}
