#include "symbols/RenderPreviewImage.h"

#include "symbols/ComboChoice.h"
#include "symbols/PreviewImage.h"
#include "ui/MainUnit.h"

void RenderPreviewImage()
{
    const TMainForm* f = MainForm;
    PreviewInput input;
    input.TopText = f->TopDisplayEdit->Text();
    input.BottomText = f->BottomDisplayEdit->Text();
    input.Font = f->TopDisplayEdit->font();
    input.SizeChosen = ComboHasSelection(f->FontSizeCombo);
    input.PasteSize = input.SizeChosen ? ComboSelectedText(f->FontSizeCombo).toInt() : 0;
    input.CompositeChosen = ComboHasSelection(f->Composite);
    input.Composite = ComboSelectedText(f->Composite);
    input.WeldTab = f->SymbolTabControl->TabIndex() == 3;
    TBitmap& bitmap = MainForm->Image1->Bitmap();
    if (!RenderPreview(input, bitmap))
        return;
    // The preview is the user's only view of what will be pasted: "Clear"
    // may hide it, the next picture shows it again.
    MainForm->Image1->setVisible(true);
    MainForm->Image1->update();
    CopyBitmapToClipboard(bitmap);
}
