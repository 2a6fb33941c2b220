/*
 * Runs the logic behind the control bar: it loads settings, builds the audio, link, port, power
 * and watchdog parts, and turns timer calls and window messages into steps on them and on
 * BarHooks(). Link events arrive as window messages, and their heartbeat code drives the periodic
 * work. A change of the send or refresh flags starts a separate tick that flushes and redraws
 * until nothing waits. Power-on and panel changes pass through a short one-shot timer. FormShow
 * opens the session and FormClose stores its state; the destructor then writes the settings and
 * takes the parts down.
 */
#include "app/program/ControlBarLogic.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/CoreClock.h"
#include "app/core/FileOpenError.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/SettingsStore.h"
#include "app/core/StateSizes.h"
#include "app/memory/BandPlanLookup.h"
#include "app/memory/ModeFixups.h"
#include "app/memory/TableFlags.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/PanelHooks.h"
#include "app/program/CommandFlush.h"
#include "app/program/ControlBarAudio.h"
#include "app/program/ControlBarHooks.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/PresetFiles.h"
#include "app/program/ScanTableStore.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/sheet/SheetFactory.h"
#include "link/RxNotify.h"
#include "platform/Locale.h"
#include "platform/Registry.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace program {
namespace {

// The three list editors start clean and read their last files again at
// the next power-on.
void ResetEditorsForReopen()
{
    // The modified flags are dropped without a question, so a caller that may have unsaved edits
    // has to ask QueryCloseEditors first, as PowerOffWithQuestions does.
    memory::ClearMemChModified();
    memory::ClearMcmModified();
    memory::ClearP25IdModified();
    memory::RequestMemChReload();
    memory::RequestMcmReload();
    memory::RequestP25IdReload();
}

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr uint32_t kActionDelayMs = 1;
constexpr uint32_t kMouseWatchPeriodMs = 100;
constexpr uint32_t kLinkEventSliceMs = 10;
// The call the raised send flag queues to the GUI thread.
constexpr const char* kFlushMessageName = "DyxKest_CommandFlush";
constexpr int32_t kFontSizeLow = 64;
constexpr int32_t kFontSizeHigh = 120;
constexpr int32_t kFontSizeDefault = 80;
constexpr const char* kCloseCloneFirst = "Please close Clone window first.";

const char* ModelNameOf(int model)
{
    switch (model) {
    case 0:
        return "ZN-DYXKest";
    case 1:
        return "ZN-DYXVora";
    default:
        return "";
    }
}

bool IsPocketBeepArmed(int rx)
{
    const auto& arms = core::Ram.rx[rx].PocketBeepArm;
    return std::any_of(std::begin(arms), std::end(arms), [](uint8_t arm) { return arm != 0; });
}

} // namespace

ControlBarLogic::ControlBarLogic(const Setup& setup)
    : prompts_(setup.prompts)
    , titleChanged_(setup.titleChanged)
    , powerChanged_(setup.powerChanged)
    , registry_(setup.registry)
{
    rxlogic::ControlBar.PowerOnComplete = 0;
    ReadLocale();
    ReportDamagedSettings();
    core::LoadAllSettings(registry_);
    core::ResetRunState();
    SetModelName(core::Common.mtype);
    CopyPresetFilesAfterInstallation(registry_, setup.programFolder, setup.dataFolder);
    memory::InstallModeAvailability(&tuning_);
    memory::InstallBandPlanLookup(&tuning_);
    ResetEditorsForReopen();
    panels::ResetPanelKeyState();

    window_ = platform::CreateMessageWindow(
        [this](uint32_t message, platform::WParam wParam, platform::LParam) { return OnWindowMessage(message, wParam); });
    flushMessage_ = platform::RegisterWindowMessage(kFlushMessageName);
    keyRepeatTimer_ = std::make_unique<panels::PeriodicKeyRepeatTimer>(window_);
    panels::InstallKeyRepeatTimer(keyRepeatTimer_.get());
    panels::ResetKeyRepeatTimer();
    panels::ClearKeyImages();
    tickTimer_ = setup.timers.CreateTimer([this] { OnTick(); });
    // The callback uses watchdog_, which is made near the end of the constructor; the timer must
    // not be started before that.
    watchdogTimer_ = setup.timers.CreateTimer([this] {
        watchdog_->TimerPowerTimer();
        ShowPowerState();
    });
    actionTimer_ = setup.timers.CreateTimer([this] { Timer1Timer(); });
    mouseTimer_ = setup.timers.CreateTimer([this] { TimerMouseMvTimer(); });

    audio_ = std::make_unique<ControlBarAudio>(setup.waveDevices);
    link_ = std::make_unique<LinkBinding>(setup.programFolder, prompts_);
    core::SetSendFlag();
    CommandFlush();
    portSearch_ = std::make_unique<PortSearchBinding>(setup.programFolder);
    linkMessage_ = platform::RegisterWindowMessage(rigcore::kRxNotifyMessageName);
    rxlogic::ControlBar.LinkPowered = 0;
    session_.usbid.clear();
    ReadOwnSettings();

    heartbeat_ = std::make_unique<Heartbeat>(window_, linkMessage_);
    ports_ = std::make_unique<PortChoice>(session_, *portSearch_);
    // The parts take references to one another, which fixes the order: ports_ and heartbeat_
    // first, then power_, then watchdog_, which is given *power_.
    power_ = std::make_unique<PowerControl>(PowerControl::Parts{
        session_, *ports_, portWatch_, *heartbeat_, *watchdogTimer_, prompts_, lists_, tuning_, restored_,
        [this](uint32_t ms) { PassLinkEvents(ms); }, [this] { ModelIdentified(); }});
    watchdog_ = std::make_unique<LinkWatchdog>(LinkWatchdog::Parts{
        session_, *ports_, portWatch_, *power_, *watchdogTimer_, prompts_, [this] { RequestAction(kActionPowerOn); }});
    // Installed once the window, the message number and the timers exist, since the callbacks use
    // them. The first one queues a flush and starts the tick, the second starts just the tick.
    core::InstallChangeListeners({[this] {
                                      RequestFlush();
                                      StartTick();
                                  },
                                  [this] { StartTick(); }});
    // Flags raised before the listeners were in place started no tick; this one picks them up and
    // stops by itself when nothing waits.
    StartTick();
}

ControlBarLogic::~ControlBarLogic()
{
    // Removed first: the listeners post to the window and start a timer, both of which are gone by
    // the end of this body.
    core::InstallChangeListeners({});
    heartbeat_->Stop();
    audio_->Close();
    WriteOwnSettings();
    core::SaveAllSettings(registry_);
    // Ends the batch that FormClose opened, so the file is written here. The two saves have to
    // come before it and the check for a failed save after it.
    closing_.reset();
    ReportUnsavedSettings();
    watchdog_.reset();
    power_.reset();
    mouseTimer_.reset();
    panels::InstallKeyRepeatTimer(nullptr);
    keyRepeatTimer_.reset();
    actionTimer_.reset();
    watchdogTimer_.reset();
    tickTimer_.reset();
    portSearch_.reset();
    link_.reset();
    audio_.reset();
    platform::DestroyMessageWindow(window_);
    // tuning_ is a member and is destroyed after this body, so the lookups that point to it are
    // withdrawn here.
    memory::InstallBandPlanLookup(nullptr);
    memory::InstallModeAvailability(nullptr);
}

// A settings file that could not be read was set aside and its hive started
// empty; the user hears of it before the defaults take over.
void ControlBarLogic::ReportDamagedSettings()
{
    for (const platform::Hive hive : {platform::Hive::CurrentUser, platform::Hive::LocalMachine}) {
        const std::string problem = registry_.Store().LoadProblem(hive);
        if (!problem.empty())
            prompts_.Show(problem, core::PromptIcon::Warning, core::PromptButtons::Ok);
    }
}

// A save that failed left the last good settings file as it was; what
// changed since is lost when the program ends, and the user hears of it.
void ControlBarLogic::ReportUnsavedSettings()
{
    const std::string problem = registry_.Store().SaveProblem(platform::Hive::CurrentUser);
    if (!problem.empty())
        core::ShowFileOpenError(prompts_, problem);
}

void ControlBarLogic::SetModelName(int model)
{
    modelName_ = ModelNameOf(model);
    titleChanged_(modelName_);
}

void ControlBarLogic::ReadLocale()
{
    const platform::LocaleInfo locale = platform::ReadLocale();
    // The two separators must end up different, or a list of decimals could not be split. With the
    // decimal limited to '.' or ',' and the list to ',' or ';', a clash can only be ',' for both,
    // and the list then becomes ';'.
    char decimal = locale.decimalSeparator;
    if (decimal != '.' && decimal != ',')
        decimal = '.';
    char list = locale.listSeparator;
    if (list != ',' && list != ';')
        list = ',';
    if (list == decimal)
        list = ';';
    core::Ram.DecimalSeparator = decimal;
    core::Ram.ListSeparator = list;
    japanese_ = locale.Japanese();
    core::SetAnsiCodePage(japanese_ ? core::AnsiCodePage::Japanese : core::AnsiCodePage::Western);
}

void ControlBarLogic::ReadOwnSettings()
{
    position_.top = registry_.RegReadPosition(kUser, Key(kMenuKey), "Top");
    position_.left = registry_.RegReadPosition(kUser, Key(kMenuKey), "Left");
    rxlogic::ControlBar.PanelMode =
        static_cast<int32_t>(registry_.RegReadIntRange(kUser, Key(kDisplayKey), "PanelMode", 0, 2, 0));
    fontSizeMch_ = static_cast<int32_t>(registry_.RegReadIntRange(kUser, Key(kMemoryDisplayKey), "FontSizeMch", kFontSizeLow,
                                                                  kFontSizeHigh, kFontSizeDefault));
    fontSizeMcm_ = static_cast<int32_t>(registry_.RegReadIntRange(kUser, Key(kMcmDisplayKey), "FontSizeMcm", kFontSizeLow,
                                                                  kFontSizeHigh, kFontSizeDefault));
}

void ControlBarLogic::WriteOwnSettings()
{
    registry_.RegWriteInt(kUser, Key(kMenuKey), "Top", static_cast<uint32_t>(position_.top));
    registry_.RegWriteInt(kUser, Key(kMenuKey), "Left", static_cast<uint32_t>(position_.left));
    registry_.RegWriteInt(kUser, Key(kDisplayKey), "PanelMode", static_cast<uint32_t>(rxlogic::ControlBar.PanelMode));
}

OpeningContent::Receiver ControlBarLogic::AboutReceiver() const
{
    constexpr uint8_t manualPortChoice = 1;
    return {rxlogic::ControlBar.LinkPowered != 0 && CallRx<RxSlot::RsGetPowerOnStat>(core::RxMain) != 0,
            core::Common.PortSelType == manualPortChoice, session_.usbid, core::Common.ver1};
}

void ControlBarLogic::InitMainFormLink()
{
    if (BarHooks().WaveOutDeviceCount() <= 1) {
        rxlogic::ControlBar.PcAudio = 0;
        rxlogic::Windows().UpdateAudioControls();
    }
    CallRx<RxSlot::RsSetHwndScanNotify>(core::RxMain, window_);
}

void ControlBarLogic::FormShow()
{
    session_.LoadPortSettings(registry_);
    // Manual selection needs a stored port name, automatic selection a stored USB ID; the dialog
    // opens when the one that applies is empty. Its result isn't used, so cancelling it still lets
    // the form open.
    const bool manual = core::Common.PortSelType == 1;
    if ((!manual && session_.usbid.empty()) || (manual && session_.Com.empty()))
        BarHooks().ShowPortDialog(session_);
    // FormClose stored a nonzero value here if the link was powered at the close, so a session
    // left with power on starts that way again. The request runs from the action timer and not
    // inside this function.
    if (registry_.RegReadIntRange(kUser, Key(kCommonKey), "Power", 0, 1, 0) == 1)
        RequestAction(kActionPowerOn);
    rxlogic::Windows().SetOperatingReceiver(core::Common.Main);
    BarHooks().ForceLcdUpdate();
    BarHooks().DetectDockedComponents();
    lcdShown_ = true;
    StartTick();
}

bool ControlBarLogic::QueryCloseEditors()
{
    // A cell still being edited is committed first, so that its text counts among the changes the
    // editors ask about.
    sheet::CommitCellEdit();
    if (BarHooks().IsCloneWindowVisible()) {
        BarHooks().RaiseCloneWindow();
        prompts_.Show(kCloseCloneFirst, core::PromptIcon::Information, core::PromptButtons::Ok);
        return false;
    }
    return BarHooks().QueryEditorsSaveChanges();
}

void ControlBarLogic::KeepUnsavedChanges()
{
    sheet::CommitCellEdit();
    BarHooks().KeepEditorsUnsavedChanges();
}

// Stops the tick and mouse timers, switches the receiver off and stores the session. Calling it
// twice keeps the batch that the first call opened; the destructor ends it.
void ControlBarLogic::FormClose()
{
    // A clone job holds the link's raw channel: it ends before the receiver
    // is switched off.
    BarHooks().CancelCloneJob();
    // What the close stores, and whatever is stored after it, is written to
    // the file once, at the end.
    if (!closing_)
        closing_.emplace(registry_.Store());
    lcdShown_ = false;
    tickTimer_->Stop();
    mouseTimer_->Stop();
    // Read before PowerOff, so that the next FormShow finds the state at the close and not the
    // state after switching off.
    const uint8_t powered = rxlogic::ControlBar.LinkPowered;
    registry_.RegWriteInt(kUser, Key(kCommonKey), "Power", powered);
    if (powered)
        power_->PowerOff();
    session_.SavePortSettings(registry_);
    registry_.RegWriteInt(kUser, Key(kMemoryDisplayKey), "FontSizeMch", static_cast<uint32_t>(fontSizeMch_));
    registry_.RegWriteInt(kUser, Key(kMcmDisplayKey), "FontSizeMcm", static_cast<uint32_t>(fontSizeMcm_));
    registry_.RegWriteInt(kUser, Key(kAudioKey), "Speaker", rxlogic::ControlBar.PcAudio);
    SaveScanTables(registry_, restored_);
    BarHooks().SaveScanBankSelections();
    if (core::IsDualModel())
        BarHooks().SaveCallRecords();
    BarHooks().HideEditorWindows();
}

void ControlBarLogic::OnPowerKey()
{
    if (rxlogic::ControlBar.LinkPowered)
        PowerOffWithQuestions();
    else
        RequestAction(kActionPowerOn);
}

void ControlBarLogic::PowerOffWithQuestions()
{
    if (!QueryCloseEditors())
        return;
    // Reached only after the questions were answered; clearing the flags any earlier would hide
    // the unsaved edits from them.
    ResetEditorsForReopen();
    power_->PowerOff();
    ShowPowerState();
}

// One slot holds the pending action: a second request before the timer fires replaces the first,
// so a panel change right after a power-on request leaves just the panel change.
void ControlBarLogic::RequestAction(int action)
{
    timerAction_ = action;
    actionTimer_->Start(kActionDelayMs);
}

void ControlBarLogic::ShowPortDialog()
{
    BarHooks().ShowPortDialog(session_);
}

void ControlBarLogic::Timer1Timer()
{
    // Stopping makes the timer fire once. The action is taken out and cleared before it runs,
    // because PowerOn can pass link events, and a request made meanwhile would otherwise be wiped.
    actionTimer_->Stop();
    const int action = timerAction_;
    timerAction_ = kActionNone;
    if (action == kActionPowerOn)
        power_->PowerOn();
    else if (action >= kActionFirstPanelMode)
        BarHooks().ApplyPanelMode(action - kActionFirstPanelMode);
    ShowPowerState();
}

platform::MessageResult ControlBarLogic::OnWindowMessage(uint32_t message, platform::WParam wParam)
{
    if (message == linkMessage_)
        OnLinkEvent(wParam);
    else if (message == flushMessage_)
        TimerCommandTimer();
    else if (message == panels::KeyRepeatMessage)
        panels::OnKeyRepeatTick();
    return 0;
}

// Handles one event and then the flush it asked for. The previous value of inLinkEvent_ is
// restored rather than false, since a handler that pumps messages can bring in a second event;
// after that inner one the outer still counts as running.
void ControlBarLogic::OnLinkEvent(platform::WParam code)
{
    const bool wasHandling = std::exchange(inLinkEvent_, true);
    DispatchLinkEvent(code);
    inLinkEvent_ = wasHandling;
    if (std::exchange(flushAfterEvent_, false))
        TimerCommandTimer();
}

void ControlBarLogic::RequestFlush()
{
    // Inside an event the flush waits until the handler is done; otherwise it is posted, so the
    // code that raised the flag finishes its changes first.
    if (inLinkEvent_)
        flushAfterEvent_ = true;
    else
        platform::PostMessage(window_, flushMessage_, 0, 0);
}

void ControlBarLogic::DispatchLinkEvent(platform::WParam code)
{
    switch (code) {
    case rigcore::RxNotifyStatus:
        OnStatusEvent();
        break;
    case rigcore::RxNotifyTick:
        OnHeartbeatTick();
        break;
    case rigcore::RxNotifyCallSign:
    case rigcore::RxNotifyTalkEnd:
    case rigcore::RxNotifyMessage:
    case rigcore::RxNotifySlowData:
    case rigcore::RxNotifyP25RxID:
    case rigcore::RxNotifyP25Mute:
    case rigcore::RxNotifyP25StConnect:
        BarHooks().OnDigitalEvent(static_cast<uint32_t>(code));
        break;
    default:
        break;
    }
}

void ControlBarLogic::OnStatusEvent()
{
    ControlBarHooks& hooks = BarHooks();
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        // The guard is shared across receivers: if a scan step lets another status event in, no
        // second step starts, and the nested call goes on to the priority check instead.
        if (engines.ScanKind(rx) != rxlogic::ScanNone && !scanStepGuard_) {
            const core::ReentryGuard guard(scanStepGuard_);
            hooks.ScanTick(rx);
        } else if (engines.PrioState(rx) == rxlogic::PrioChecking) {
            hooks.PrioTask(rx);
        }
        if (rx == core::RxMain && engines.McmState() == rxlogic::McmScanning)
            hooks.McmTask();
        if (engines.WxState(rx) == rxlogic::WxChecking)
            hooks.WxTask(rx);
        if (IsPocketBeepArmed(rx))
            hooks.CheckPocketBeep(rx);
    }
}

void ControlBarLogic::OnHeartbeatTick()
{
    ControlBarHooks& hooks = BarHooks();
    watchdog_->TimerPowerTimer();
    TimerCommandTimer();
    hooks.ScopeStep();
    hooks.MeterScanBlink();
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        hooks.PrioTask(rx);
        hooks.WxTask(rx);
        hooks.AfcTask(rx);
    }
    rxlogic::PocketBeepTick();
    hooks.ModePanelPoll();
    hooks.RecordingClockStep();
    // After the steps above, so that refresh flags they raise are drawn in this same tick.
    TimerLcdTimer();
    hooks.CloneTransferStep();
    hooks.TunerBlink();
    hooks.SlowDataOutputStep();
    ShowPowerState();
}

void ControlBarLogic::StartTick()
{
    // A running timer is left alone, since starting it again on each change could keep putting the
    // tick off.
    if (!tickTimer_->IsActive())
        tickTimer_->Start(kTickPeriodMs);
}

void ControlBarLogic::OnTick()
{
    TimerCommandTimer();
    BarHooks().ScopeStepAfterFlush();
    if (lcdShown_)
        TimerLcdTimer();
    WatchHeldKey();
    // A flag counts as waiting only if this tick could answer it. A send flag with the link off,
    // or a refresh flag with the LCD hidden, would stay set and keep the timer running for
    // nothing.
    const bool flushWaits = rxlogic::ControlBar.LinkPowered && (core::SendFlags & core::SendFlagBit);
    const bool redrawWaits = lcdShown_ && (core::RefreshFlags & core::RefreshFlagBit);
    if (!flushWaits && !redrawWaits)
        tickTimer_->Stop();
}

void ControlBarLogic::TimerCommandTimer()
{
    const core::ReentryGuard guard(commandGuard_);
    if (guard.Entered() && rxlogic::ControlBar.LinkPowered)
        CommandFlush();
}

void ControlBarLogic::TimerLcdTimer()
{
    const core::ReentryGuard guard(lcdGuard_);
    if (!guard.Entered())
        return;
    // Copied and cleared before the drawing, so a flag raised while it runs stays for the next
    // round.
    const uint8_t refresh = core::RefreshFlags;
    core::RefreshFlags = 0;
    BarHooks().UpdateLcd(refresh);
}

void ControlBarLogic::TimerMouseMvTimer()
{
    const uint16_t held = panels::KeyLayer.heldKey;
    if (held != panels::KeyNone && !panels::Panels().IsCursorOverKeyImage(held))
        panels::PanelKeyUp(panels::KeyCancel, panels::ButtonLeft);
    // Read again, because the cancel above may have released the key.
    if (panels::KeyLayer.heldKey == panels::KeyNone)
        mouseTimer_->Stop();
}

void ControlBarLogic::WatchHeldKey()
{
    // A key going down raises the refresh flag for its highlight, so the
    // tick that answers it starts the watch.
    if (panels::KeyLayer.heldKey != panels::KeyNone && !mouseTimer_->IsActive())
        mouseTimer_->Start(kMouseWatchPeriodMs);
}

void ControlBarLogic::ShowPowerState()
{
    if (rxlogic::ControlBar.LinkPowered == powerShown_)
        return;
    // Stored before the callback, so a callback that leads back here doesn't report the same
    // change twice.
    powerShown_ = rxlogic::ControlBar.LinkPowered;
    powerChanged_();
}

// Waits while link events keep arriving, in slices of at most 10 ms: 25 ms become 10, 10 and 5,
// with a pump before each and one at the end. With 0 ms it still pumps once.
void ControlBarLogic::PassLinkEvents(uint32_t ms)
{
    for (uint32_t left = ms; left > 0;) {
        platform::PumpMessages(window_);
        const uint32_t slice = std::min(left, kLinkEventSliceMs);
        core::CoreClock().Sleep(slice);
        left -= slice;
    }
    platform::PumpMessages(window_);
}

void ControlBarLogic::ModelIdentified()
{
    SetModelName(core::Common.mtype);
    BarHooks().UpdateWindowTitles(modelName_);
}

} // namespace program
