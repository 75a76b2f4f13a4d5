#include "symbols/Output.h"

#include "symbols/RenderPreviewImage.h"
#include "ui/MainUnit.h"

QString RemoveNullChars(const QString& s)
{
    QString result = s;
    result.remove(QChar(u'\0'));
    return result;
}

void RefreshOutput()
{
    TEdit* top = MainForm->TopDisplayEdit;
    top->SetText(RemoveNullChars(top->Text()));
    if (!top->Text().isEmpty()) {
        const int start = top->SelStart();
        const int length = top->SelLength();
        top->SelectAll();
        top->CopyToClipboard();
        top->SetSelStart(start);
        top->SetSelLength(length);
    }
    if (MainForm->ImageOnly->IsChecked()) {
        TEdit* bottom = MainForm->BottomDisplayEdit;
        bottom->SetText(RemoveNullChars(bottom->Text()));
        RenderPreviewImage();
    }
}
