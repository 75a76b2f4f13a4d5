#pragma once
// Forms describe their controls as rows of data: name, kind, parent,
// position, size, text and font. Every control gets its name as its Qt object
// name, so code and tests find it by that name.
#include <QHash>
#include <QString>
#include <QWidget>

enum class ControlKind { Layout, TabControl, TabItem, GroupBox, ComboBox, Edit, CheckBox, Label, Image,
                         CornerButton, Button, Panel, SpeedButton };

struct ControlRow {
    const char* Name;
    ControlKind Kind;
    const char* Parent; // nullptr: the form's client area
    int X, Y, Width, Height;
    const char* Text = ""; // UTF-8
    const char* Family = ""; // empty: the style's family
    double Size = 0;         // 0: the style's size
};

// Creates the rows' controls, in order, under Root; a row's parent must come
// before it. Returns the controls by name.
QHash<QString, QWidget*> BuildControlTable(QWidget* root, const ControlRow* rows, int count);
