#include "symbols/Output.h"

#include "symbols/RenderPreviewImage.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

QString RemoveNullChars(const QString& s)
{
    QString result = s;
    result.remove(QChar(u'\0'));
    return result;
}

void RefreshOutput()
{
    if (ClearingToleranceControls)
        return;
    TEdit* top = MainForm->TopDisplayEdit;
    top->SetText(RemoveNullChars(top->Text()));
    if (!top->Text().isEmpty()) {
        // Both ends, not start and length: a selection made leftwards keeps
        // its caret at the left, so the next Shift+Left goes on from there.
        const int anchor = top->SelAnchor();
        const int caret = top->CaretPosition();
        top->SelectAll();
        top->CopyToClipboard();
        top->SelectFromTo(anchor, caret);
    }
    if (MainForm->ImageOnly->IsChecked()) {
        TEdit* bottom = MainForm->BottomDisplayEdit;
        bottom->SetText(RemoveNullChars(bottom->Text()));
        RenderPreviewImage();
    }
}
