// What one user event costs in the real main window, on the offscreen
// platform: each benchmark drives the controls as a user would, then lets the
// event loop run what the event queued (repaints included).
#include "bench/EventClock.h"
#include "bench/FirstRunHome.h"
#include "bench/WindowSession.h"
#include "platform/Application.h"
#include "symbols/ComboChoice.h"
#include "symbols/Output.h"
#include "ui/MainUnit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
void Settle()
{
    QCoreApplication::processEvents();
}

void Pick(TComboBox* list, int index)
{
    list->PickFromPopup(index);
    Settle();
}

void Type(TEdit* edit, const char* text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
    Settle();
}

// A keystroke that types Character on even steps and takes it back with
// Backspace on odd ones, so the edit's text stays the same size however long
// the benchmark runs.
void TypeOrTakeBack(TEdit* edit, char character, std::int64_t step)
{
    if (step % 2 == 0)
        QTest::keyClick(edit, character);
    else
        QTest::keyClick(edit, Qt::Key_Backspace);
    Settle();
}

void StartOnTab(int symbolTab, bool imageOnly)
{
    TMainForm* f = MainForm;
    f->ImageOnly->SetIsChecked(imageOnly);
    f->EditTabControl->SetTabIndex(0);
    f->SymbolTabControl->SetTabIndex(symbolTab);
    f->ClearButton->click();
    Settle();
}

// Every part of a feature control frame chosen: symbol, diameter, tolerance,
// condition and three datums, the first and last with a condition.
void ChooseFullFrame()
{
    TMainForm* f = MainForm;
    StartOnTab(0, false);
    Pick(f->SymbolCombobox, 1);
    f->DiaCheckbox->SetIsChecked(true);
    Type(f->ToleranceText, "0.05");
    Pick(f->ConditionCombobox, 1);
    Pick(f->Datum1Combobox, 1);
    Pick(f->DatumCond1ComboBox, 2);
    Pick(f->Datum2Combobox, 2);
    Pick(f->Datum3Combobox, 3);
    Pick(f->DatumCond3ComboBox, 1);
}

bool Skip(benchmark::State& state, bool failed, const char* why)
{
    if (failed)
        state.SkipWithError(why);
    return failed;
}

// Conversion of the typed digit, the frame composed twice, the clipboard.
void BM_ToleranceKeystroke(benchmark::State& state)
{
    ChooseFullFrame();
    TMainForm* f = MainForm;
    const QString frame = f->TopDisplayEdit->Text();
    TypeOrTakeBack(f->ToleranceText, '5', 0);
    if (Skip(state, f->TopDisplayEdit->Text() == frame, "a keystroke in the tolerance left the frame as it was"))
        return;
    TypeOrTakeBack(f->ToleranceText, '5', 1);
    EventClock clock;
    std::int64_t step = 0;
    for (auto _ : state)
        clock.Time([&] { TypeOrTakeBack(f->ToleranceText, '5', step++); });
    clock.Report(state);
}

void BM_ClosedListOnFullFrame(benchmark::State& state)
{
    ChooseFullFrame();
    TMainForm* f = MainForm;
    const QString frame = f->TopDisplayEdit->Text();
    Pick(f->SymbolCombobox, 2);
    if (Skip(state, f->TopDisplayEdit->Text() == frame, "a new symbol left the frame as it was"))
        return;
    EventClock clock;
    int symbol = 1;
    for (auto _ : state) {
        clock.Time([&] { Pick(f->SymbolCombobox, symbol); });
        symbol = 3 - symbol;
    }
    clock.Report(state);
}

void BM_PaletteClick(benchmark::State& state)
{
    StartOnTab(1, false);
    TMainForm* f = MainForm;
    auto* button = f->findChild<TSpeedButton*>(QStringLiteral("SpeedButton1"));
    if (Skip(state, !button || !button->isVisible(), "no visible palette button"))
        return;
    const auto click = [button] {
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    };
    click();
    if (Skip(state, f->TopDisplayEdit->Text() != button->Text(), "a palette click typed nothing"))
        return;
    // Lines of up to a few dozen symbols, as a user builds them.
    constexpr std::int64_t LineLength = 32;
    EventClock clock;
    std::int64_t clicks = 0;
    for (auto _ : state) {
        if (++clicks % LineLength == 0) {
            state.PauseTiming();
            f->TopDisplayEdit->SetText(QString());
            state.ResumeTiming();
        }
        clock.Time(click);
    }
    clock.Report(state);
}

// A typed lower-case letter becomes a capital, the weld symbol is composed.
void BM_WeldKeystroke(benchmark::State& state)
{
    StartOnTab(3, false);
    TMainForm* f = MainForm;
    for (TEdit* edit : {f->BeforeAbove, f->BeforeBelow, f->AfterAbove, f->AfterBelow})
        edit->SetText(QString());
    Pick(f->WeldFrontCombo, 1);
    Pick(f->WeldTypeCombo, 2);
    Pick(f->WeldEndCombo, 1);
    Type(f->BeforeAbove, "a3");
    Type(f->AfterBelow, "b");
    const QString symbol = f->TopDisplayEdit->Text();
    TypeOrTakeBack(f->BeforeBelow, 'c', 0);
    if (Skip(state, f->BeforeBelow->Text() != QLatin1String("C") || f->TopDisplayEdit->Text() == symbol,
             "a weld keystroke composed nothing"))
        return;
    TypeOrTakeBack(f->BeforeBelow, 'c', 1);
    EventClock clock;
    std::int64_t step = 0;
    for (auto _ : state)
        clock.Time([&] { TypeOrTakeBack(f->BeforeBelow, 'c', step++); });
    clock.Report(state);
}

// Both display lines and a composite symbol, drawn at paste size 36 and put on
// the clipboard as a picture.
void BM_ImageOnlyRefresh(benchmark::State& state)
{
    TMainForm* f = MainForm;
    ChooseFullFrame();
    f->ImageOnly->SetIsChecked(true);
    Settle();
    f->EditTabControl->SetTabIndex(1);
    Pick(f->SymbolCombobox, 2);
    Pick(f->Datum1Combobox, 1);
    f->EditTabControl->SetTabIndex(0);
    Pick(f->Composite, 4);
    f->FontSizeCombo->SetItemIndex(f->FontSizeCombo->IndexOf(QStringLiteral("36")));
    Settle();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    RefreshOutput();
    Settle();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (Skip(state, f->BottomDisplayEdit->Text().isEmpty() || f->TopDisplayEdit->Text().isEmpty(),
             "a display line is empty") ||
        Skip(state, ComboSelectedText(f->FontSizeCombo) != QLatin1String("36") || !ComboHasSelection(f->Composite),
             "no paste size 36 or no composite symbol") ||
        Skip(state, !data || !data->hasImage(), "the refresh put no picture on the clipboard"))
        return;
    EventClock clock;
    for (auto _ : state)
        clock.Time([] {
            RefreshOutput();
            Settle();
        });
    clock.Report(state);
}

void Register()
{
    for (auto* b : {benchmark::RegisterBenchmark("ToleranceKeystroke", BM_ToleranceKeystroke),
                    benchmark::RegisterBenchmark("ClosedListOnFullFrame", BM_ClosedListOnFullFrame),
                    benchmark::RegisterBenchmark("PaletteClick", BM_PaletteClick),
                    benchmark::RegisterBenchmark("WeldKeystroke", BM_WeldKeystroke),
                    benchmark::RegisterBenchmark("ImageOnlyRefresh36", BM_ImageOnlyRefresh)})
        b->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
}
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FirstRunHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VexaQtApplication qtApplication(argc, argv);
    {
        WindowSession session(home);
        Register();
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
