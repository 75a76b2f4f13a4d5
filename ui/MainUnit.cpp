/*
 * Runs the main window from construction to close. The constructor builds the controls, palettes
 * and menu, then the panel's slide animation, and wires the signals last in BindEvents, which
 * needs every member to be set. FormCreate runs later through RunCreateHandler: it sets up paths,
 * settings, symbol lists and font details, and sets MainFormReady at the end. Most handlers finish
 * by calling a shared routine: RefreshOutput for the display lines, ComposeControlFrame for the
 * tolerance tab, or ComposeWeldSymbol for the weld tab. The show, activation and close handlers
 * run inside Guarded.
 */
#include "ui/MainUnit.h"

#include "platform/Animation.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StyleBook.h"
#include "support/AppInfo.h"
#include "support/MyAppData.h"
#include "symbols/ComboChoice.h"
#include "symbols/FontInstall.h"
#include "symbols/FrameComposer.h"
#include "symbols/Output.h"
#include "symbols/Palette.h"
#include "symbols/Settings.h"
#include "symbols/SymbolLists.h"
#include "symbols/TabRecords.h"
#include "symbols/VexaTypes.h"
#include "symbols/WeldComposer.h"
#include "symbols/WindowOps.h"
#include "ui/AboutUnit.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm()
{
    ApplyStyleBookMac();
    setWindowTitle(QStringLiteral("Vexa Wizard by Brenholt Software"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // These three calls must come before BindEvents, which connects to the members they set.
    // BuildPalettes fills TabItem2 and TabItem3, which BuildControls creates.
    BuildControls();
    BuildPalettes();
    BuildMenu();
    // Panel1's slide; nothing starts it forwards.
    FloatAnimation1 = new TFloatAnimation(
        this, [this](double y) { Panel1->move(Panel1->x(), qRound(y)); }, -100, 0, 1000, false, false,
        TFloatAnimation::Interpolation::Linear);
    // Must come after BuildPalettes, because it finds the palette buttons through findChildren.
    BindEvents();
    // A fixed client area of 400 x 281 below the menu bar.
    setFixedSize(400, 281 + menuBar()->sizeHint().height());
}

void TMainForm::BindEvents()
{
    // Covers every TSpeedButton under the window, palette buttons included. The lambda passes the
    // button along, so one handler serves all of them.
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
    connect(MenuItem11, &QAction::triggered, this, &TMainForm::MenuItem5Click);
    connect(MenuItem12, &QAction::triggered, this, &TMainForm::MenuItem4Click);
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);

    // Closing the popup of any of these nine lists recomposes the tolerance frame.
    for (TComboBox* list : {SymbolCombobox, ConditionCombobox, Datum1Combobox, DatumCond1ComboBox, Datum2Combobox,
                            DatumCond2ComboBox, Datum3Combobox, DatumCond3ComboBox, Composite})
        connect(list, &TComboBox::OnClosePopup, this, &TMainForm::SymbolComboboxClosePopup);
    connect(DiaCheckbox, &TCheckBox::OnChange, this, &TMainForm::DiaCheckboxChange);
    connect(DiaLabel, &TLabel::OnClick, this, &TMainForm::DiaLabelClick);
    connect(ToleranceCombobox, &TComboBox::OnClosePopup, this, &TMainForm::ToleranceComboboxChange);
    connect(ToleranceText, &TEdit::OnChangeTracking, this, &TMainForm::ToleranceTextChangeTracking);

    for (TComboBox* list : {WeldFrontCombo, WeldTypeCombo, WeldEndCombo})
        connect(list, &TComboBox::OnClosePopup, this, &TMainForm::WeldTypeComboClosePopup);
    for (TEdit* edit : {BeforeAbove, BeforeBelow, AfterAbove, AfterBelow}) {
        // Adapts the three-argument key signal to the handler's two arguments. keyChar is a
        // reference, so the handler can change the typed character.
        connect(edit, &TEdit::OnKeyDown, this,
                [this](int& key, QChar& keyChar, Qt::KeyboardModifiers) { BeforeAboveKeyDown(key, keyChar); });
        connect(edit, &TEdit::OnKeyUp, this, &TMainForm::BeforeBelowKeyUp);
    }

    connect(EditTabControl, &TTabControl::OnChange, this, &TMainForm::EditTabControlChange);
    connect(ClearButton, &QPushButton::clicked, this, &TMainForm::ClearButtonClick);
    connect(FontSizeCombo, &TComboBox::OnChange, this, &TMainForm::FontSizeComboChange);
    connect(ImageOnly, &TCheckBox::OnChange, this, &TMainForm::ImageOnlyChange);
    connect(SymbolTabControl, &TTabControl::OnChange, this, &TMainForm::SymbolTabControlChange);
}

// Runs after the constructor. Each step needs the one before it: DataFolder is set before Label3
// shows it, and the symbol lists are set up before the tab data are saved.
void TMainForm::FormCreate()
{
    CompositeGroup->setVisible(false);
    DataFolder = InitAppPaths();
    LoadSettings();
    Label3->SetText(QStringLiteral("Data folder= ") + DataFolder);
    InitSymbolLists();
    // A damaged font file is reported and start-up goes on, so the window
    // still works.
    Guarded([this] {
        FontFileNameLabel->SetText(GetInstalledFontFile(QStringLiteral("Vexa")));
        ShowFontInfo(FontFileNameLabel->Text());
    });
    // Saves both display lines' data before any tab change, so LoadTabData in EditTabControlChange
    // has stored data for either index.
    SaveTabData(0);
    SaveTabData(1);
    EditTabControl->SetTabIndex(0);
    SymbolTabControl->SetTabIndex(0);
    SetControlFont(DiaLabel, QStringLiteral("Vexa"), 0);
    SetControlFont(BottomDisplayEdit, QStringLiteral("Vexa"), 0);
    SetControlFont(TopDisplayEdit, QStringLiteral("Vexa"), 0);
    SetControlFont(ToleranceText, QStringLiteral("Vexa"), 0);
    SetControlFont(FontFileNameLabel, QString(), 10);
    // Set only after every step above has run.
    MainFormReady = true;
}

void TMainForm::FitDiameterLabel()
{
    // The indicator rectangle comes from the check box's current style, so the fit follows
    // whichever style is active.
    QStyleOptionButton box;
    box.initFrom(DiaCheckbox);
    const QRect indicator = DiaCheckbox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, DiaCheckbox);
    // Chooses the pixel size whose ink matches the indicator's height; a 13-pixel indicator asks
    // for the size whose ink is 13 pixels tall.
    SetControlFont(DiaLabel, QString(), PixelSizeForInkHeight(DiaLabel->font(), DiaLabel->Text(), indicator.height()));
    // The line's top goes where the ink starts level with the indicator; that
    // may lie above the label, whose place is the form's, so the line hangs
    // from the label's bottom and only its empty top is cut off.
    const int indicatorTop = DiaCheckbox->mapTo(this, indicator.topLeft()).y() - DiaLabel->mapTo(this, QPoint()).y();
    // indicatorTop is the indicator's top in label coordinates, with both points mapped through
    // the window. Subtracting the gap between the line's top and the ink's top gives where the
    // text line must begin, which can be negative.
    const int lineTop = indicatorTop - InkTopBelowLineTop(DiaLabel->font(), DiaLabel->Text());
    DiaLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // With bottom alignment, the height is lineTop plus one line. For lineTop −3 and a 20-pixel
    // line this gives 17, which cuts off the 3 blank pixels above the ink.
    DiaLabel->resize(DiaLabel->sizeHint().width(), lineTop + QFontMetrics(DiaLabel->font()).height());
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centres the window on the first show only; later shows keep the window where it was.
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    Guarded([this] { FormShow(); });
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only a change that makes this window active runs FormActivate; losing activation does
    // nothing.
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

void TMainForm::FormClose()
{
    SaveSettings();
}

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

void TMainForm::MenuItem5Click()
{
    InstallFonts(false);
}

void TMainForm::MenuItem9Click()
{
    OpenHelpPage();
}

void TMainForm::Button1Click()
{
    // Stops the animation, sets it to reverse and starts it again, so Button1 plays the slide
    // backwards.
    FloatAnimation1->SetEnabled(false);
    FloatAnimation1->SetInverse(true);
    FloatAnimation1->SetEnabled(true);
}

void TMainForm::SpeedButton1Click(TSpeedButton* sender)
{
    // Tab index 1 means the bottom line, and any other index means the top one.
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
    // Compares in UTF-16 units. A 6-unit text with all 6 selected collapses its selection; with 5
    // selected it stays as it is.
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

void TMainForm::do_tolerance()
{
    const int caret = ToleranceText->CaretPosition();
    const QString text = ToleranceText->Text();
    // Empty text or a single space becomes an empty string and skips ToleranceDigitMap.
    const QString converted = text.isEmpty() || text == QLatin1String(" ") ? QString() : ToleranceDigitMap(text);
    // A changed text re-enters here once through OnChangeTracking; the map
    // leaves its own output unchanged, so that run writes nothing new.
    ToleranceText->SetText(converted);
    // The converted text is set before composing, so the frame uses it. Afterwards focus, text,
    // caret and an empty selection are put back, so typing goes on at the same place; a caret at 3
    // stays at 3.
    ComposeControlFrame();
    ToleranceText->SetFocus();
    ToleranceText->SetText(converted);
    ToleranceText->SetCaretPosition(caret);
    ToleranceText->SetSelLength(0);
}

void TMainForm::SymbolComboboxClosePopup()
{
    ComposeControlFrame();
}

void TMainForm::DiaCheckboxChange()
{
    ComposeControlFrame();
}

void TMainForm::DiaLabelClick()
{
    DiaCheckbox->SetIsChecked(!DiaCheckbox->IsChecked());
}

void TMainForm::ToleranceTextChangeTracking()
{
    do_tolerance();
}

void TMainForm::ToleranceComboboxChange()
{
    // Closing the list without a pick leaves what the user typed.
    if (SuppressToleranceEvents || !ToleranceCombobox->ClosedByPick())
        return;
    // A preset that is empty or a single space only fills the field; any other preset also runs
    // the conversion.
    const QString preset = ComboSelectedText(ToleranceCombobox);
    ToleranceText->SetText(preset);
    if (!preset.isEmpty() && preset != QLatin1String(" "))
        do_tolerance();
}

void TMainForm::BeforeAboveKeyDown(int&, QChar& keyChar)
{
    // Turns ASCII lower case into upper case by subtracting 32, so 'b' (98) becomes 'B' (66).
    // Every other character, accented letters included, passes through unchanged.
    if (keyChar.unicode() >= u'a' && keyChar.unicode() <= u'z')
        keyChar = QChar(char16_t(keyChar.unicode() - 32));
}

void TMainForm::BeforeBelowKeyUp()
{
    ComposeWeldSymbol();
}

void TMainForm::WeldTypeComboClosePopup()
{
    ComposeWeldSymbol();
}

void TMainForm::EditTabControlChange()
{
    // Before loading the chosen line's data, saves the other line's data, but only when that line
    // holds text. Moving to tab 0 saves tab 1 only if the bottom line is not empty.
    const int n = EditTabControl->TabIndex();
    if (n == 0 && !BottomDisplayEdit->Text().isEmpty())
        SaveTabData(1);
    if (n == 1 && !TopDisplayEdit->Text().isEmpty())
        SaveTabData(0);
    LoadTabData(n);
}

void TMainForm::ClearButtonClick()
{
    ClearToleranceControls();
    // Clears only the line on the current tab; index 1 is the bottom line.
    if (EditTabControl->TabIndex() == 1)
        BottomDisplayEdit->SetText(QString());
    else
        TopDisplayEdit->SetText(QString());
    SaveTabData(EditTabControl->TabIndex());
    RefreshOutput();
    // Focus goes to the top line even when the bottom tab is current.
    TopDisplayEdit->SetFocus();
}

void TMainForm::FontSizeComboChange()
{
    RefreshOutput();
}

void TMainForm::ImageOnlyChange()
{
    // Saves the current line's data before image-only mode is applied.
    SaveTabData(EditTabControl->TabIndex());
    ApplyImageOnly();
    RefreshOutput();
}

void TMainForm::SymbolTabControlChange()
{
    // Index 3 is the fourth tab row, Weld. It forces the top line and hides the bottom tab; every
    // other tab shows the bottom tab only while ImageOnly is checked.
    if (SymbolTabControl->TabIndex() == 3) {
        EditTabControl->SetTabIndex(0);
        BottomTabItem->SetTabVisible(false);
    } else {
        BottomTabItem->SetTabVisible(ImageOnly->IsChecked());
    }
}
