/*
 * Brings the program's stored state back at start-up and writes the digital call records out again
 * at the close. LoadStartupState drives the restore: window places first, then audio, tones, scope
 * mode and scan tables, and last the calls that make the windows show the result. It hands
 * LoadRecordsAfter to the window manager as a callback, so each kind of record is read right after
 * its window's place. DetectDockedComponents works on window geometry and so needs the places
 * already restored. Loading and saving share one registry store and one records object.
 */
#include "app/program/TFormInit.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/digital/VRigRegistry.h"
#include "app/dtmf/DtmfView.h"
#include "app/panels/PanelDocking.h"
#include "app/program/CommandFlush.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ScanTableStore.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/scope/ScopeEngine.h"

#include <utility>

namespace program {
namespace {

using core::DockedPanel;

constexpr const char* kDefaultPocketBeepFile = "pocket.wav";
constexpr int kMuteOfReceiver = 0;
constexpr int kMuteOfPc = 1;

// The pairs of component panels tested for touching, in order.
constexpr std::pair<DockedPanel, DockedPanel> kDockPairs[] = {
    {core::ModePanel, core::TunerPanel},      {core::MeterScanPanel, core::TunerPanel},
    {core::ScopePanel, core::TunerPanel},     {core::ModePanel, core::MeterScanPanel},
    {core::ModePanel, core::ScopePanel},      {core::ScopePanel, core::MeterScanPanel},
};
// Indexed by core::DockedPanel, so the entries must stand in that enumeration's order; otherwise a
// pair would be tested with another panel's geometry.
constexpr WindowRole kDockRoles[core::DockedPanelCount] = {WindowRole::Tune, WindowRole::Mode, WindowRole::MeterScan,
                                                           WindowRole::Scope};

// Both ends count, so two panels that meet only at a corner pass as touching.
bool Within(int value, int low, int high)
{
    return low <= value && value <= high;
}

// Q touches P: one lies on the other's top or bottom edge with a side of Q
// within P's width, or on its left or right edge with Q's top or bottom
// within P's height.
bool Touches(const core::WindowRect& p, const core::WindowRect& q)
{
    // Edges must match to the pixel: with p's bottom at 200, a q whose top is 200 is stacked, one
    // at 201 is not.
    const bool stacked = p.Bottom() == q.top || q.Bottom() == p.top;
    const bool besides = p.Right() == q.left || q.Right() == p.left;
    // Only q's sides are tested against p's span, so the order inside a pair of kDockPairs is part
    // of the rule. With p from 0 to 300, a q from 280 to 500 passes by its left side.
    return (stacked && (Within(q.left, p.left, p.Right()) || Within(q.Right(), p.left, p.Right()))) ||
           (besides && (Within(q.top, p.top, p.Bottom()) || Within(q.Bottom(), p.top, p.Bottom())));
}

// Only the tone squelch and DTCS kinds, plain or reversed, survive.
int32_t NormalisedTone(int32_t tone)
{
    // A stored 3 or 4, for example, becomes 0.
    return tone == 1 || tone == 2 || tone == 5 || tone == 6 ? tone : 0;
}

} // namespace

TFormInit::TFormInit(Parts parts) : parts_(std::move(parts)) {}

void TFormInit::LoadStartupState(const WorkAreas& areas, ScreenSize screen)
{
    parts_.tables = {};
    ResetReceiverStatus();

    // The callback also runs for roles without a window, so records load even then. KeepClosed has
    // to follow this call, because the restore may note a stored visibility for a role and would
    // overwrite it.
    parts_.windows.RestorePlacements(areas, screen, [this](WindowRole role) { LoadRecordsAfter(role); });
    // The clone window never reopens at start.
    parts_.windows.KeepClosed(WindowRole::Clone);
    // Without a device count callback the audio counts as routable. With one device, a stored
    // Speaker of 1 still gives PcAudio 0.
    const bool routable = !parts_.outputDeviceCount || parts_.outputDeviceCount() > 1;
    const uint32_t speaker = parts_.registry.RegReadIntRange(kUser, Key(kAudioKey), "Speaker", 0, 1, 0);
    rxlogic::ControlBar.PcAudio = static_cast<uint8_t>(routable ? speaker : 0);

    rxlogic::WindowHooks& windows = rxlogic::Windows();
    for (const int kind : {kMuteOfReceiver, kMuteOfPc}) {
        for (int rx = 0; rx < core::ReceiverCount; ++rx)
            windows.ApplyMute(kind, rx, (kind == kMuteOfReceiver ? core::Sys[rx].MuteR : core::Sys[rx].MuteP) != 0);
    }
    for (core::sys_s& sys : core::Sys)
        sys.Tone = NormalisedTone(sys.Tone);
    // Anything other than the time mode selects the frequency mode, so an unexpected stored value
    // still ends in a defined one.
    if (core::ScopeSet.Mode == scope::ScopeModeTime)
        scope::SetScopeTimeMode();
    else
        scope::SetScopeFreqMode();
    rxlogic::Dialogs().RefreshScanSettings();

    RestoreScanTables(parts_.registry, parts_.tables);
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        // A receiver without memory for its band keeps the offset it already has.
        if (const core::bandmem_s* band = rxlogic::BandMemoryOf(rx, core::Sys[rx].Band))
            core::Ram.rx[rx].DupOffsetHz = band->Offset;
    }
    if (core::Setting.PocketBeepFile.empty())
        core::Setting.PocketBeepFile = kDefaultPocketBeepFile;

    windows.UpdateAudioControls();
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        dtmf::View(rx).SetDialogData();
    rxlogic::ReapplyToneSettings();
    rxlogic::ShowBankInEditor(rxlogic::OperatedReceiver());
    // The bank selected in the McmBox window carries over to the Mcm window; with either of them
    // absent nothing is selected.
    ManagedWindow* monitor = parts_.windows.Window(WindowRole::Mcm);
    const ManagedWindow* box = parts_.windows.Window(WindowRole::McmBox);
    if (monitor && box)
        monitor->SelectBank(box->SelectedBank());
    windows.SetOperatingReceiver(core::Common.Main);
    // Requested last, once the state and the windows have been brought up to date.
    core::SetRefreshFlag();
}

// Runs once for each stored place, in the order of the restore; roles that keep no records fall to
// the default and do nothing.
void TFormInit::LoadRecordsAfter(WindowRole role) const
{
    platform::Registry& store = parts_.registry.Store();
    switch (role) {
    case WindowRole::ReceiveCall:
        digital::LoadDvCallRecords(store, parts_.records);
        break;
    case WindowRole::Message:
        digital::LoadDvMessages(store, parts_.records);
        break;
    case WindowRole::ReceiveCallP25:
        digital::LoadP25CallRecords(store, parts_.records);
        break;
    default:
        break;
    }
}

// A pair with a missing window is skipped and its flag stays as it was.
void TFormInit::DetectDockedComponents(panels::PanelDocking& docking) const
{
    for (const auto& [p, q] : kDockPairs) {
        const ManagedWindow* first = parts_.windows.Window(kDockRoles[p]);
        const ManagedWindow* second = parts_.windows.Window(kDockRoles[q]);
        if (first && second && Touches(first->Geometry(), second->Geometry()))
            docking.SetAttached(p, q, true);
    }
}

void TFormInit::SaveCallRecords() const
{
    platform::Registry& store = parts_.registry.Store();
    // Only the places written at the dual-receiver close reach this callback. Its cases must stay
    // in step with LoadRecordsAfter, or a kind of record would be saved and not read back.
    parts_.windows.SaveRecordPlacements([&](WindowRole role) {
        switch (role) {
        case WindowRole::ReceiveCall:
            digital::SaveDvCallRecords(store, parts_.records);
            break;
        case WindowRole::Message:
            digital::SaveDvMessages(store, parts_.records);
            break;
        case WindowRole::ReceiveCallP25:
            digital::SaveP25CallRecords(store, parts_.records);
            break;
        default:
            break;
        }
    });
}

} // namespace program
