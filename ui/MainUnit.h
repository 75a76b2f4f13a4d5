#pragma once
// The main window: its controls (named as the program's routines know them),
// its creation handler and its event handlers. Handlers stay thin and call
// the routines of symbols/ and fonts/.
#include "platform/SimpleControls.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TTabControl.h"

#include <QAction>
#include <QMainWindow>

class TFloatAnimation;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm();
    // The application object runs this right after it has assigned MainForm.
    void RunCreateHandler() { FormCreate(); }

    // Controls, named as in the form.
    QWidget* Layout1 = nullptr;
    TTabControl* SymbolTabControl = nullptr;
    TTabItem *TabItem1 = nullptr, *TabItem2 = nullptr, *TabItem3 = nullptr, *TabItem4 = nullptr,
             *TabItem5 = nullptr;
    TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *CompositeGroup = nullptr;
    TComboBox* SymbolCombobox = nullptr;
    TCheckBox* DiaCheckbox = nullptr;
    TLabel* DiaLabel = nullptr;
    TComboBox* ToleranceCombobox = nullptr;
    TEdit* ToleranceText = nullptr;
    TComboBox* ConditionCombobox = nullptr;
    TComboBox *Datum1Combobox = nullptr, *DatumCond1ComboBox = nullptr;
    TComboBox *Datum2Combobox = nullptr, *DatumCond2ComboBox = nullptr;
    TComboBox *Datum3Combobox = nullptr, *DatumCond3ComboBox = nullptr;
    TComboBox* Composite = nullptr;
    TImage* Image1 = nullptr;
    TGroupBox *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr,
              *GroupBox8 = nullptr, *GroupBox9 = nullptr;
    TComboBox *WeldFrontCombo = nullptr, *WeldTypeCombo = nullptr, *WeldEndCombo = nullptr;
    TEdit *BeforeAbove = nullptr, *BeforeBelow = nullptr, *AfterAbove = nullptr, *AfterBelow = nullptr;
    TComboBox* FontSizeCombo = nullptr;
    TLabel *Label1 = nullptr, *FontFileNameLabel = nullptr, *FontVersionLabel = nullptr, *Label5 = nullptr,
           *FontEmbedLabel = nullptr, *Label3 = nullptr;
    TCheckBox* ImageOnly = nullptr;
    TTabControl* EditTabControl = nullptr;
    TTabItem *TopTabItem = nullptr, *BottomTabItem = nullptr;
    TEdit *TopDisplayEdit = nullptr, *BottomDisplayEdit = nullptr;
    TCornerButton *ClearButton = nullptr, *ClipboardButton = nullptr, *CloseButton = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TFloatAnimation* FloatAnimation1 = nullptr;
    QMenu* MenuItem6 = nullptr;
    QAction *MenuItem8 = nullptr, *MenuItem9 = nullptr, *MenuItem11 = nullptr, *MenuItem12 = nullptr;

    // Window and menu handlers.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void CloseButtonClick();
    void MenuItem2Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem9Click();
    void Button1Click();

    // Palette and output handlers.
    void SpeedButton1Click(TSpeedButton* sender);
    void TopDisplayEditKeyUp();
    void BottomDisplayEditKeyUp();
    void TopDisplayEditClick();
    void BottomDisplayEditClick();
    void ClipboardButtonClick();

    // "Tolerance" tab.
    void do_tolerance();
    void SymbolComboboxClosePopup();
    void DiaCheckboxChange();
    void DiaLabelClick();
    void ToleranceTextChangeTracking();
    void ToleranceComboboxChange();

    // "Weld" tab.
    void BeforeAboveKeyDown(int& key, QChar& keyChar);
    void BeforeBelowKeyUp();
    void WeldTypeComboClosePopup();

    // Display lines, settings and image-only mode.
    void EditTabControlChange();
    void ClearButtonClick();
    void FontSizeComboChange();
    void ImageOnlyChange();
    void SymbolTabControlChange();

    // The diameter sign names the check box beside it: its ink is as tall as
    // the box's indicator and level with it, whatever the symbol font's
    // proportions. The data module calls it once it has moved the two into
    // their final places; the window's symbol font is the bundle's own, so
    // installing a font changes nothing here.
    void FitDiameterLabel();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildPalettes();
    void BuildMenu();
    void BindEvents();
    bool m_centred = false;
};

extern TMainForm* MainForm;
