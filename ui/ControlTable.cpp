/*
 * Turns a table of control rows into a tree of widgets. BuildControlTable walks the rows in order
 * and looks up each row's parent by name among the controls made so far, or uses the root when the
 * row names none. Create then builds a widget of the row's kind, with the row's text where that
 * kind shows one. Finally the row's name, geometry and font are set, and the control is recorded
 * under its name. A parent is found only among earlier rows, so the order of the table is what
 * shapes the tree.
 */
#include "ui/ControlTable.h"

#include "platform/Forms.h"
#include "platform/SimpleControls.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TTabControl.h"

namespace {
// Builds one row's widget under Parent. Only group boxes, check boxes, labels and the three button
// kinds take the row's text, and a tab item takes it as its caption. For a tab item the parent is
// cast with qobject_cast, which gives null when the parent is not a tab control.
QWidget* Create(const ControlRow& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.Text);
    switch (row.Kind) {
    case ControlKind::Layout: return new QWidget(parent);
    case ControlKind::TabControl: return new TTabControl(parent);
    case ControlKind::TabItem: return new TTabItem(qobject_cast<TTabControl*>(parent), text);
    case ControlKind::GroupBox: {
        auto* box = new TGroupBox(parent);
        box->setTitle(text);
        return box;
    }
    case ControlKind::ComboBox: return new TComboBox(parent);
    case ControlKind::Edit: return new TEdit(parent);
    case ControlKind::CheckBox: {
        auto* box = new TCheckBox(parent);
        box->setText(text);
        return box;
    }
    case ControlKind::Label: {
        auto* label = new TLabel(parent);
        label->setText(text);
        return label;
    }
    case ControlKind::Image: return new TImage(parent);
    case ControlKind::CornerButton: {
        auto* button = new TCornerButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::Button: {
        auto* button = new TButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::Panel: return new TPanel(parent);
    case ControlKind::SpeedButton: {
        auto* button = new TSpeedButton(parent);
        button->setText(text);
        return button;
    }
    }
    // Reached only for a Kind value outside the enumerators listed above.
    return nullptr;
}
}

QHash<QString, QWidget*> BuildControlTable(QWidget* root, const ControlRow* rows, int count)
{
    QHash<QString, QWidget*> controls;
    for (int i = 0; i < count; ++i) {
        const ControlRow& row = rows[i];
        // A parent name that is not yet in the hash gives null from value(), which the assertion
        // catches in debug builds. That happens, for example, when a row is placed above its
        // parent's row.
        QWidget* parent = row.Parent ? controls.value(QString::fromLatin1(row.Parent)) : root;
        Q_ASSERT(parent);
        QWidget* control = Create(row, parent);
        control->setObjectName(QString::fromLatin1(row.Name));
        // Tab item rows carry zero geometry and are skipped here, so those zeros never resize
        // them.
        if (row.Kind != ControlKind::TabItem)
            control->setGeometry(row.X, row.Y, row.Width, row.Height);
        SetControlFont(control, QString::fromUtf8(row.Family), row.Size);
        // Keyed by the object name just set. A second row with the same name replaces the first in
        // the hash, so only the later control can be found by that name.
        controls.insert(control->objectName(), control);
    }
    return controls;
}
