/*
 * Saves the multi-channel monitor box in three states: stopped, scanning and watching one channel.
 * The box gets its readings through the engine hooks, which a sample monitor object implements
 * with plain public fields. Each state is staged by changing those fields, running a display cycle
 * and grabbing the box. The channels shown come from the live monitor tables, whose first slot
 * must already be filled by the caller.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdPainter.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMcmBox.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/EngineHooks.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <array>

namespace snapshot {
namespace {

// The monitor as the box reads it: its state, the watched channel and a
// reading per channel.
class SampleMonitor final : public rxlogic::EngineHooks {
public:
    // The object registers itself for exactly its own lifetime, so the installed hooks pointer is
    // gone before the object is.
    SampleMonitor() { rxlogic::InstallEngineHooks(this); }
    ~SampleMonitor() override { rxlogic::InstallEngineHooks(nullptr); }
    int McmState() const override { return state; }
    int McmChannel() const override { return channel; }
    // The index is not checked, so n must be within 0 to 24.
    McmReading McmChannelReading(int n) const override { return readings[static_cast<std::size_t>(n)]; }

    int state = rxlogic::McmOff;
    int channel = 0;
    std::array<McmReading, 25> readings{};
};

struct McmSampleChannel {
    int index;
    const char* name;
    uint32_t freq;
};

// Beside the sheets' six sample channels at 0..5.
// clang-format off
constexpr McmSampleChannel MoreChannels[] = {
    {7, "Approach", 119100000},        {8, "Harbour Pilot Station", 156650000}, {11, "Rail Yard", 160215000},
    {12, "Fire Dispatch", 154430000},  {15, "Coast Guard", 157050000},          {18, "Air Show", 1296000000},
    {21, "Shortwave", 9650000},        {24, "Ch 0", 0},
};
// clang-format on

// Signal class and bar of the channels in use while scanning.
// clang-format off
constexpr std::array<rxlogic::EngineHooks::McmReading, 25> ScanReadings = {{
    {3, 10}, {1, 2}, {2, 6}, {0, 0}, {3, 8}, {1, 1}, {}, {2, 5}, {1, 3}, {}, {}, {3, 9}, {0, 0},
    {}, {}, {2, 4}, {}, {}, {1, 2}, {}, {}, {3, 7}, {}, {}, {0, 0},
}};
// clang-format on

// The box after a display cycle and the strip's first steps.
QImage Shot(editors::TFormMcmBox& box, int strips)
{
    // The display cycle comes first, then the strip steps, and pending events are handled before
    // the grab so that repaints are in the picture.
    display::TimerLcd(1);
    for (int i = 0; i < strips; ++i)
        box.timInfoDispTimer();
    QApplication::processEvents();
    return box.grab().toImage();
}

} // namespace

void SaveMcmBoxShots(const QDir& folder, core::Prompts& prompts)
{
    // Each entry starts as a copy of channel 0, so all fields except name and frequency come from
    // there. No entry has index 0, so the source stays intact during the loop.
    for (const McmSampleChannel& c : MoreChannels) {
        memory::memchtable& channel = memory::LiveTables.McmBank[0].Ch[static_cast<std::size_t>(c.index)];
        channel = memory::LiveTables.McmBank[0].Ch[0];
        channel.Name = c.name;
        channel.Freq = c.freq;
    }
    memory::LiveTables.McmBank[0].Name = "Airport and harbour";
    memory::LiveTables.McmBank[1].Name = "Rail";

    QTemporaryDir scratch;
    platform::Registry store(std::filesystem::path(scratch.path().toStdString()));
    const core::RegistryHelper registry(store);
    int32_t fontScale = 80;
    // Declared before the editor and the box, so the hooks are still installed when those two are
    // destroyed.
    SampleMonitor monitor;
    display::ResetLcd();
    editors::TFormMcm editor(prompts, registry, [] { return std::string("ZN-DYXKest"); }, fontScale);
    editors::TFormMcmBox box(registry, editor);
    display::InstallLcdPainter(&box);
    box.show();
    SaveImage(folder, QStringLiteral("monitor-box-stopped.png"), Shot(box, 1));

    monitor.state = rxlogic::McmScanning;
    monitor.readings = ScanReadings;
    SaveImage(folder, QStringLiteral("monitor-box-scanning.png"), Shot(box, 3));

    monitor.state = rxlogic::McmOneChannel;
    monitor.channel = 8;
    // All readings are emptied first, so that only channel 8, Harbour Pilot Station, has one left
    // from here on.
    monitor.readings = {};
    monitor.readings[8] = {3, 9};
    // Forty strip steps, against one and three before, carry the info strip further along.
    SaveImage(folder, QStringLiteral("monitor-box-watching.png"), Shot(box, 40));

    box.hide();
    // The box is a local object, so it must stop being the painter before it is destroyed.
    display::InstallLcdPainter(nullptr);
    display::ResetLcd();
}

} // namespace snapshot
