/*
 * Builds a weld symbol as one string of symbol-font characters and puts it on the top line.
 * MapWeldText moves each accepted character onto the above or below range. BuildWeldSymbol joins
 * the parts in a fixed order. ComposeWeldSymbol reads the weld tab's three lists and four text
 * fields, then refreshes the output.
 */
#include "symbols/WeldComposer.h"

#include "symbols/ComboChoice.h"
#include "symbols/Output.h"
#include "ui/MainUnit.h"

QString MapWeldText(const QString& text, bool above)
{
    QString result;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Each character keeps its distance from the range's first code. For example, 'C' above
        // gives WeldAboveLetterBase + 2, and '0' below gives WeldBelowSignBase + 8, because '(' is
        // the first code of the sign range.
        if (u >= u'A' && u <= u'Z')
            result += QChar(char16_t((above ? WeldAboveLetterBase : WeldBelowLetterBase) + (u - u'A')));
        else if (u >= u'(' && u <= u'9')
            result += QChar(char16_t((above ? WeldAboveSignBase : WeldBelowSignBase) + (u - u'(')));
        else if (u == u' ')
            result += QChar(WeldBlankChar);
    }
    return result;
}

QString BuildWeldSymbol(QChar front, const QString& beforeAbove, const QString& beforeBelow, QChar type,
                        const QString& afterAbove, const QString& afterBelow, QChar end)
{
    // Order: front, text before the type (above, then below), type, text after it (above, then
    // below), end.
    return front + MapWeldText(beforeAbove, true) + MapWeldText(beforeBelow, false) + type +
           MapWeldText(afterAbove, true) + MapWeldText(afterBelow, false) + end;
}

void ComposeWeldSymbol()
{
    TMainForm* f = MainForm;
    // Each list adds one character; each text field may add none.
    f->TopDisplayEdit->SetText(BuildWeldSymbol(ComboSelectedChar(f->WeldFrontCombo), f->BeforeAbove->Text(),
                                               f->BeforeBelow->Text(), ComboSelectedChar(f->WeldTypeCombo),
                                               f->AfterAbove->Text(), f->AfterBelow->Text(),
                                               ComboSelectedChar(f->WeldEndCombo)));
    RefreshOutput();
}
