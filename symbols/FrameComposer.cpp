/*
 * Builds a feature control frame from the "Tolerance" tab's choices and writes it into whichever
 * display line is active. ComposeControlFrame reads the controls into a FrameChoices,
 * BuildControlFrame turns that into a bracketed string of font characters, and RefreshOutput then
 * publishes it. Composition is skipped until MainFormReady is set, and while LoadingTabData is
 * set, so half-loaded controls never overwrite a line.
 */
#include "symbols/FrameComposer.h"

#include "symbols/ComboChoice.h"
#include "symbols/Output.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

// Each digit n becomes U+00EE + n and the full stop becomes U+00F9, so "0.5" becomes U+00EE U+00F9
// U+00F3.
QString ToleranceDigitMap(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            c = QChar(char16_t(0x00EE + (c.unicode() - u'0')));
        else if (c == QLatin1Char('.'))
            c = QChar(char16_t(0x00F9));
    }
    return result;
}

QString BuildControlFrame(const FrameChoices& c)
{
    // Symbol and condition use a null QChar for no choice, but the tolerance is free text, so it
    // is tested for emptiness instead.
    const bool s = !c.Symbol.isNull();
    const bool t = !c.Tolerance.isEmpty();
    const bool cond = !c.Condition.isNull();
    // The tolerance compartment exists when any of diameter, tolerance or condition is present,
    // and the divider after the symbol is written only when both compartments exist.
    const bool toleranceCompartment = c.Dia || t || cond;
    QString body;
    if (s)
        body += c.Symbol;
    if (s && toleranceCompartment)
        body += QChar(FrameDividerChar);
    if (c.Dia)
        body += QChar(DiameterChar);
    body += c.Tolerance;
    if (cond)
        body += c.Condition;
    for (int k = 0; k < 3; ++k) {
        if (c.DatumLetters[k].isNull())
            continue;
        // Ahead of datum 1 the divider looks at every earlier compartment;
        // ahead of datums 2 and 3 only at the datum just before.
        const bool divider = k == 0 ? (s || toleranceCompartment) : !c.DatumLetters[k - 1].isNull();
        if (divider)
            body += QChar(FrameDividerChar);
        // The offset moves a datum letter into the font's datum range: 'A' (U+0041) plus 127 gives
        // U+00C0.
        body += QChar(char16_t(c.DatumLetters[k].unicode() + DatumLetterOffset));
        if (!c.DatumConditions[k].isNull())
            body += c.DatumConditions[k];
    }
    // With nothing chosen the result stays empty rather than a bare start and end pair, so the
    // line is emptied.
    if (body.isEmpty())
        return body;
    return QChar(FrameStartChar) + body + QChar(FrameEndChar);
}

namespace {
QChar ChoiceOf(const TComboBox* list)
{
    // U+0000 is the no-choice value that the isNull tests in BuildControlFrame expect.
    return ComboHasSelection(list) ? ComboSelectedChar(list) : QChar(u'\0');
}
}

void ComposeControlFrame()
{
    if (!MainFormReady || LoadingTabData)
        return;
    TMainForm* f = MainForm;
    FrameChoices choices;
    choices.Symbol = ChoiceOf(f->SymbolCombobox);
    choices.Dia = f->DiaCheckbox->IsChecked();
    choices.Tolerance = f->ToleranceText->Text();
    choices.Condition = ChoiceOf(f->ConditionCombobox);
    const TComboBox* letters[] = {f->Datum1Combobox, f->Datum2Combobox, f->Datum3Combobox};
    const TComboBox* conditions[] = {f->DatumCond1ComboBox, f->DatumCond2ComboBox, f->DatumCond3ComboBox};
    for (int k = 0; k < 3; ++k) {
        choices.DatumLetters[k] = ChoiceOf(letters[k]);
        choices.DatumConditions[k] = ChoiceOf(conditions[k]);
    }
    const QString frame = BuildControlFrame(choices);

    // Tab index 1 is the "Bottom" line; any other index writes to "Top".
    TEdit* target = f->EditTabControl->TabIndex() == 1 ? f->BottomDisplayEdit : f->TopDisplayEdit;
    target->SetText(frame);
    // The flag is raised only around SetFocus, so handlers that check it ignore just this focus
    // change.
    SuppressToleranceEvents = true;
    target->SetFocus();
    SuppressToleranceEvents = false;
    // The caret goes to the end of the frame with an empty selection, and RefreshOutput's
    // selection restore keeps it there.
    target->SetCaretPosition(int(frame.size()));
    target->SetSelStart(target->CaretPosition());
    target->SetSelLength(0);
    RefreshOutput();
}
