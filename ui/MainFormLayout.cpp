// The main window's controls, positions and fonts, as rows of data.
#include "platform/Forms.h"
#include "support/AppInfo.h"
#include "symbols/SymbolVocabulary.h"
#include "ui/ControlTable.h"
#include "ui/MainUnit.h"

#include <QMenuBar>
#include <type_traits>
#include <iterator>

namespace {
using K = ControlKind;

// Rows are listed in creation order, and every parent name appears on an earlier row: GroupBox1
// follows TabItem1, which follows SymbolTabControl. Rows that leave out Text, Family and Size keep
// the struct defaults of empty and zero, so GroupBox1 keeps the style's font. Layout1 and Panel1
// have no parent row, so they go straight under the client area.
const ControlRow MainFormControls[] = {
    {"Layout1", K::Layout, nullptr, 0, 0, 400, 281},
    {"SymbolTabControl", K::TabControl, "Layout1", 6, 7, 388, 157},
    {"TabItem1", K::TabItem, "SymbolTabControl", 0, 0, 0, 0, "Tolerance"},
    {"TabItem2", K::TabItem, "SymbolTabControl", 0, 0, 0, 0, "Symbols"},
    {"TabItem3", K::TabItem, "SymbolTabControl", 0, 0, 0, 0, "Symbols2"},
    {"TabItem4", K::TabItem, "SymbolTabControl", 0, 0, 0, 0, "Weld"},
    {"TabItem5", K::TabItem, "SymbolTabControl", 0, 0, 0, 0, "Settings"},
    // "Tolerance"
    {"GroupBox1", K::GroupBox, "TabItem1", 6, 10, 77, 53, "Symbol"},
    {"SymbolCombobox", K::ComboBox, "GroupBox1", 12, 20, 53, 23},
    {"GroupBox2", K::GroupBox, "TabItem1", 88, 10, 177, 53, "Tolerance"},
    {"DiaCheckbox", K::CheckBox, "GroupBox2", 6, 19, 35, 19, "", "Vexa", 14},
    {"DiaLabel", K::Label, "GroupBox2", 24, 20, 14, 20, "\u00A1", "", 16},
    {"ToleranceCombobox", K::ComboBox, "GroupBox2", 44, 18, 73, 23},
    {"ToleranceText", K::Edit, "GroupBox2", 44, 18, 54, 23},
    {"ConditionCombobox", K::ComboBox, "GroupBox2", 125, 18, 47, 23},
    {"GroupBox3", K::GroupBox, "TabItem1", 270, 10, 113, 109, "Datums"},
    {"Datum1Combobox", K::ComboBox, "GroupBox3", 8, 18, 43, 23},
    {"DatumCond1ComboBox", K::ComboBox, "GroupBox3", 58, 18, 47, 23},
    {"Datum2Combobox", K::ComboBox, "GroupBox3", 8, 48, 43, 23},
    {"DatumCond2ComboBox", K::ComboBox, "GroupBox3", 58, 48, 47, 23},
    {"Datum3Combobox", K::ComboBox, "GroupBox3", 9, 77, 43, 23},
    {"DatumCond3ComboBox", K::ComboBox, "GroupBox3", 58, 77, 47, 23},
    {"CompositeGroup", K::GroupBox, "TabItem1", 6, 70, 84, 51, "Composite"},
    {"Composite", K::ComboBox, "CompositeGroup", 12, 20, 53, 22},
    {"Image1", K::Image, "TabItem1", 88, 74, 182, 50},
    // "Weld"
    {"GroupBox4", K::GroupBox, "TabItem4", 10, 8, 89, 51, "Front"},
    {"WeldFrontCombo", K::ComboBox, "GroupBox4", 10, 18, 68, 22},
    {"GroupBox5", K::GroupBox, "TabItem4", 143, 8, 89, 51, "Type"},
    {"WeldTypeCombo", K::ComboBox, "GroupBox5", 10, 18, 68, 22},
    {"GroupBox6", K::GroupBox, "TabItem4", 272, 8, 89, 51, "End"},
    {"WeldEndCombo", K::ComboBox, "GroupBox6", 10, 18, 68, 22},
    {"GroupBox7", K::GroupBox, "TabItem4", 10, 58, 98, 74, "Before"},
    {"BeforeAbove", K::Edit, "GroupBox7", 13, 16, 73, 22},
    {"BeforeBelow", K::Edit, "GroupBox7", 12, 43, 73, 22},
    {"GroupBox8", K::GroupBox, "TabItem4", 264, 58, 98, 74, "After"},
    {"AfterAbove", K::Edit, "GroupBox8", 13, 16, 73, 22},
    {"AfterBelow", K::Edit, "GroupBox8", 13, 43, 73, 22},
    // "Settings"
    {"GroupBox9", K::GroupBox, "TabItem5", 6, 3, 120, 57, "Paste Font Size"},
    {"FontSizeCombo", K::ComboBox, "GroupBox9", 16, 22, 57, 22},
    {"Label1", K::Label, "TabItem5", 145, 4, 169, 15, "Installed Font File Name:"},
    {"FontFileNameLabel", K::Label, "TabItem5", 130, 18, 255, 31, "---"},
    {"FontVersionLabel", K::Label, "TabItem5", 145, 48, 224, 19, "Font Version:"},
    {"Label5", K::Label, "TabItem5", 146, 66, 120, 15, "Embedding:"},
    {"FontEmbedLabel", K::Label, "TabItem5", 159, 81, 202, 19, "---"},
    {"ImageOnly", K::CheckBox, "TabItem5", 12, 56, 117, 49, "Image Only and Composite"},
    {"Label3", K::Label, "TabItem5", 17, 101, 361, 32, "---", "", 10},
    // Display lines and buttons
    {"EditTabControl", K::TabControl, "Layout1", 6, 168, 388, 69},
    {"TopTabItem", K::TabItem, "EditTabControl", 0, 0, 0, 0, "Top"},
    {"BottomTabItem", K::TabItem, "EditTabControl", 0, 0, 0, 0, "Bottom"},
    {"TopDisplayEdit", K::Edit, "TopTabItem", 7, 5, 373, 35, "", "Vexa", 20},
    {"BottomDisplayEdit", K::Edit, "BottomTabItem", 7, 5, 374, 35, "", "Vexa Regular", 20},
    {"ClearButton", K::CornerButton, "Layout1", 20, 245, 80, 25, "Clear", "", 14},
    {"ClipboardButton", K::CornerButton, "Layout1", 142, 245, 115, 25, "To Clipboard", "", 14},
    {"CloseButton", K::CornerButton, "Layout1", 300, 245, 80, 25, "Close", "", 14},
    // Beyond the right edge of the client area.
    {"Panel1", K::Panel, nullptr, 500, 74, 395, 100},
    {"Label2", K::Label, "Panel1", 18, 10, 361, 47, "---"},
    {"Button1", K::Button, "Panel1", 286, 60, 80, 22, "OK"},
};

// Palette buttons: 22 high, spaced evenly along their rows.
void BuildPaletteTab(QWidget* tab, const std::vector<PaletteRow>& rows, int width)
{
    // Each row's buttons are placed left to right from x = 4, one pixel apart, at the row's Top.
    // With width 22, the button at i = 2 starts at 4 + 2 × 23 = 50.
    for (const PaletteRow& row : rows) {
        for (size_t i = 0; i < row.ButtonNumbers.size(); ++i) {
            const int number = row.ButtonNumbers[i];
            auto* button = new TSpeedButton(tab);
            // The object name follows the button's number, not its column; number 7 gives
            // SpeedButton7.
            button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
            // Characters is read by column in step with ButtonNumbers, one character per button,
            // so it must hold at least as many characters as the row has numbers.
            button->setText(QString(row.Characters[qsizetype(i)]));
            button->setGeometry(4 + int(i) * (width + 1), row.Top, width, 22);
            // Button number 60 gets size 10 and every other button gets 15.
            SetControlFont(button, QStringLiteral("Vexa"), number == 60 ? 10 : 15);
        }
    }
}
}

// Builds the client area and creates every table row in it. It then sets each named member to its
// widget, because the setup below and BindEvents both read those members.
void TMainForm::BuildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The client area is fixed at the same 400 × 281 as Layout1's row, so Panel1, placed at x =
    // 500, lies outside what can be seen.
    client->setFixedSize(400, 281);
    setCentralWidget(client);

    const auto controls = BuildControlTable(client, MainFormControls, int(std::size(MainFormControls)));
    // Casts the looked-up widget to the member's own pointer type. A missing name, or a widget of
    // another type, leaves the member null and trips the assertion in debug builds.
    auto bind = [&controls](auto*& member, const char* name) {
        member = qobject_cast<std::remove_reference_t<decltype(member)>>(controls.value(QString::fromLatin1(name)));
        Q_ASSERT(member);
    };
// The macro passes both the member and its name spelled out, so each member's name must match its
// row's Name exactly.
#define BIND(name) bind(name, #name)
    BIND(Layout1); BIND(SymbolTabControl);
    BIND(TabItem1); BIND(TabItem2); BIND(TabItem3); BIND(TabItem4); BIND(TabItem5);
    BIND(GroupBox1); BIND(GroupBox2); BIND(GroupBox3); BIND(CompositeGroup);
    BIND(SymbolCombobox); BIND(DiaCheckbox); BIND(DiaLabel); BIND(ToleranceCombobox); BIND(ToleranceText);
    BIND(ConditionCombobox);
    BIND(Datum1Combobox); BIND(DatumCond1ComboBox); BIND(Datum2Combobox); BIND(DatumCond2ComboBox);
    BIND(Datum3Combobox); BIND(DatumCond3ComboBox); BIND(Composite); BIND(Image1);
    BIND(GroupBox4); BIND(GroupBox5); BIND(GroupBox6); BIND(GroupBox7); BIND(GroupBox8); BIND(GroupBox9);
    BIND(WeldFrontCombo); BIND(WeldTypeCombo); BIND(WeldEndCombo);
    BIND(BeforeAbove); BIND(BeforeBelow); BIND(AfterAbove); BIND(AfterBelow);
    BIND(FontSizeCombo); BIND(Label1); BIND(FontFileNameLabel); BIND(FontVersionLabel); BIND(Label5);
    BIND(FontEmbedLabel); BIND(ImageOnly); BIND(Label3);
    BIND(EditTabControl); BIND(TopTabItem); BIND(BottomTabItem); BIND(TopDisplayEdit); BIND(BottomDisplayEdit);
    BIND(ClearButton); BIND(ClipboardButton); BIND(CloseButton); BIND(Panel1); BIND(Label2); BIND(Button1);
#undef BIND

    SymbolTabControl->SetTabHeight(25);
    EditTabControl->SetTabHeight(24);
    // Sizes the label to its text once; FitDiameterLabel resizes it again later.
    DiaLabel->adjustSize(); // AutoSize
    FontFileNameLabel->setWordWrap(true);
    ImageOnly->SetWordWrap(true);
    Label3->setWordWrap(true);
    // Lets the user select the data folder path, which FormCreate writes into this label, with the
    // mouse.
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The panel lies beyond the client area's right edge and its slide only
    // moves it up and down: its button is never seen, so Tab must not stop on it.
    Button1->setFocusPolicy(Qt::NoFocus);

    // The lists' items as the form holds them; the symbol items of the symbol
    // and condition lists are in "Vexa", the composite symbols in the item's
    // own (default) font.
    for (TComboBox* list : findChildren<TComboBox*>()) {
        // Each list is filled from FormListItems using the list's object name, so the row names
        // above also serve as the keys for the form's items.
        const QStringList items = FormListItems(list->objectName());
        for (const QString& item : items)
            list->Add(item);
    }
    // Item 0 keeps the list's own font, and the symbol font applies from item 1 on. In a list of 5
    // items, items 1 to 4 change.
    for (TComboBox* list : {SymbolCombobox, ConditionCombobox})
        for (int i = 1; i < list->Count(); ++i)
            list->SetItemFont(i, {QStringLiteral("Vexa"), 0, false});
    // An empty family with size 0 is passed for each Composite item from index 1 on, as with the
    // two lists above.
    for (int i = 1; i < Composite->Count(); ++i)
        Composite->SetItemFont(i, {QString(), 0, false});

    // These start-up tabs do not last: FormCreate later selects tab 0 on both controls.
    SymbolTabControl->SetTabIndex(4);
    EditTabControl->SetTabIndex(1);
}

// Fills the two symbol tabs. The second tab uses wider buttons, so 10 buttons there end at x = 4 +
// 9 × 27 + 26 = 273.
void TMainForm::BuildPalettes()
{
    BuildPaletteTab(TabItem2, SymbolsPaletteRows(), 22);
    BuildPaletteTab(TabItem3, Symbols2PaletteRows(), 26);
}

void TMainForm::BuildMenu()
{
    // An empty product name falls back to the fixed menu title.
    MenuItem6 = menuBar()->addMenu(AppProductName.isEmpty() ? QStringLiteral("Vexa Wizard") : AppProductName);
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    // Gives each action an object name, so menu items can be found by name just like the table's
    // controls.
    auto add = [this](const char* name, const char* text) {
        QAction* action = MenuItem6->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    MenuItem8 = add("MenuItem8", "About");
    MenuItem9 = add("MenuItem9", "Help");
    MenuItem11 = add("MenuItem11", "Install Font");
    MenuItem12 = add("MenuItem12", "Quit");
    // Locked items: the platform must not move them into menus of its own.
    for (QAction* action : {MenuItem8, MenuItem9, MenuItem11, MenuItem12})
        action->setMenuRole(QAction::NoRole);
}
