// The sheet window over all 2600 memory channels (the memory channel
// sheet's row laid out 2600 times, every channel in use), on Qt's offscreen
// platform in a 1000 x 700 window:
//   FullRepaint   every visible cell painted once, each asking the cell
//                 engine for its text;
//   ScrollPage    Page Down (ten rows) and the repaint that follows, back to
//                 the top at the end; no row is rebuilt.
//
//   build/bin/sheetwindow_bench [--benchmark_filter=...]

#include "app/memory/LiveTables.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/BuiltinSheets.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/cuiSheet.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include "support/FakeBandPlan.h"
#include "support/FakeClock.h"
#include "support/FakeModeAvailability.h"
#include "support/ManualTimerService.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int Channels = 2600;

// The memory channel sheet with its loop over all channels, and the pop-up
// menus.
std::string AllChannelsDefinition()
{
    sheet::cmcGTex& texts = sheet::GTex();
    std::string block = "#All_Style\n" + texts.GetLine("GI_Sheet_Mch_Style", 0) + "\n#All_BasicCell\n"
                        + texts.GetLine("GI_Sheet_Mch_BasicCell", 0) + "\n#All_Cells\n";
    for (int n = 0;; ++n) {
        std::string line = texts.GetLine("GI_Sheet_Mch_Cells", n);
        if (line.starts_with('#'))
            break;
        if (line == ":(LoopFrom 100)")
            line = ":(LoopFrom " + std::to_string(Channels) + ")";
        block += line + "\n";
    }
    return block + "#\n" + std::string(sheet::BuiltinPopupMenuLines()) + "#End_Of_Ovl\n";
}

void FillChannels()
{
    memory::ClearTables(memory::LiveTables);
    memorylists::FillBlankTemplate();
    for (int n = 0; n < Channels; ++n) {
        memory::memchtable& channel = memory::MemChannel(memory::LiveTables, n);
        channel = memory::MemChannel(memory::BlankTemplate, 0);
        channel.Used = 1;
        channel.Name = "Channel " + std::to_string(n);
        channel.Freq = 118000000 + 25000u * static_cast<uint32_t>(n);
        channel.Remark = "Bank " + std::to_string(n / 100);
    }
}

// Everything the sheet needs, set up once for all benchmarks.
struct SheetBench {
    SheetBench()
    {
        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        sheet::InstallEvMan(&bus);
        FillChannels();
        definition = AllChannelsDefinition();
        texts.SetBuiltinText(definition);
        host.resize(1000, 700);
        window = new sheetwindow::SheetWindow(&host,
                                              std::make_unique<sheetwindow::cuiSheet>(nullptr, 0, 0, texts, "All"));
        window->setGeometry(host.rect());
        window->Build();
        host.show();
        window->Grid().setFocus();
        QApplication::processEvents();
    }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus{timers};
    testing_support::FakeBandPlan bandPlan;
    testing_support::FakeModeAvailability modes;
    std::string definition;
    sheet::cmcGTex texts;
    QWidget host;
    sheetwindow::SheetWindow* window = nullptr;
};

SheetBench* Bench = nullptr;

void PressKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
}

void FullRepaint(benchmark::State& state)
{
    QWidget* viewport = Bench->window->Grid().viewport();
    for (auto _ : state)
        viewport->repaint();
    state.counters["rows"] = Bench->window->Sheet().RowCount();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void ScrollPage(benchmark::State& state)
{
    sheetwindow::cuiGrid& grid = Bench->window->Grid();
    for (auto _ : state) {
        if (grid.Geometry().TopRow() >= grid.Geometry().MaxTopRow())
            PressKey(grid, Qt::Key_Home, Qt::ControlModifier);
        PressKey(grid, Qt::Key_PageDown);
        grid.viewport()->repaint();
    }
}
BENCHMARK(ScrollPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        SheetBench bench;
        Bench = &bench;
        benchmark::RunSpecifiedBenchmarks();
        Bench = nullptr;
        memory::ClearTables(memory::LiveTables);
    }
    sheet::InstallEvMan(nullptr);
    benchmark::Shutdown();
    return 0;
}
