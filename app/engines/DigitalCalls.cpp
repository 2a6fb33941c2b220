/*
 * Tracks the digital calls on MAIN and derives from them the texts, the standby beep and the
 * blinking indicator. The live state sits in MAIN's RAM record, while dvPen and p25Pen hold copies
 * across a channel check, moving from Idle to Checking to Ended and back. Whatever changes a call
 * kind, an emergency flag or a kept copy should end in UpdateEmergencyBlink, which compares the
 * result with blinking and starts or stops the timer. PollCallIndications has to be called
 * regularly, since it is what notices that a text or a kept copy has run out.
 */
#include "app/engines/DigitalCalls.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/core/cmcTask.h"
#include "app/engines/IndicatorBlink.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/sheet/datCh.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int TextShownMs = 2000;
constexpr int KeptAfterCheckMs = 1000;
constexpr int32_t EmergencyAfGain = 128;
constexpr int32_t EmergencySquelch = 48;
constexpr int ReceiverBeepStandby = 1;
constexpr uint8_t StandbyOnPc = 7;          // "BEEP_OK" even while key beeps are off
constexpr int32_t TalkgroupShown = 2;       // flag bit 1

// A save-and-restore machine: idle, a check running, a check just ended.
enum class KeepState { Idle, Checking, Ended };

// clsDVpen: the D-STAR call kind.
struct clsDVpen {
    KeepState state = KeepState::Idle;
    int kind = DvCallNone;
    core::cmcTick timer;
};

// clsP25pen: the P25 call and its emergency flag.
struct clsP25pen {
    KeepState state = KeepState::Idle;
    int32_t unitId = 0;
    int32_t talkgroup = 0;
    int32_t flags = 0;
    bool emergency = false;
    core::cmcTick timer;
};

clsDVpen dvPen;
clsP25pen p25Pen;
std::unique_ptr<core::cmcTask> digitalBlinkTimer;
bool blinking = false;
IndicatorBlink digitalBlink;

core::ram_rx_s& Main()
{
    return core::Ram.rx[core::RxMain];
}

// True in both Checking and Ended, so the emergency indication outlasts the check itself until the
// copy is taken, dropped or timed out.
bool KeptP25Emergency()
{
    return p25Pen.state != KeepState::Idle && p25Pen.emergency;
}

bool IsEmergency()
{
    return Main().P25Emergency || KeptP25Emergency();
}

void OnDigitalBlinkTimer(void* /*user*/, core::cmcTask& /*task*/)
{
    BlinkDigitalIndicator();
}

// A text of blanks alone gives an empty string, which the callers use as the sign that nothing was
// sent.
std::string TrimRight(std::string_view text)
{
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The hexadecimal form is padded with zeros to at least hexDigits: ID 418 with four digits gives
// "01A2". Longer values are not cut, and the 16 characters hold the longest 32-bit result in
// either form.
std::string FormatId(int32_t id, bool hex, int hexDigits)
{
    char text[16];
    if (hex)
        std::snprintf(text, sizeof text, "%0*X", hexDigits, static_cast<unsigned>(id));
    else
        std::snprintf(text, sizeof text, "%d", id);
    return text;
}

// A name from the list wins; only an ID without one is shown as a number, in hexadecimal or
// decimal by the setting.
std::string IdText(int32_t id, bool talkgroup)
{
    const std::string name = sheet::FindP25IdName(id, talkgroup);
    if (!name.empty())
        return name;
    return FormatId(id, core::Setting.p25.PopIDhex != 0, talkgroup ? 4 : 6);
}

void StandbyBeep()
{
    if (rxlogic::ControlBar.PcAudio)
        rxlogic::PlayOperationSound(StandbyOnPc);
    else
        rxlogic::SendBeep(ReceiverBeepStandby, core::RxMain);
}

void HideCallSign()
{
    Main().CallSignShown = 0;
    Main().MessageShown = 0;
}

void HideP25Ids()
{
    Main().P25IdShown = 0;
}

} // namespace

void CreateEmergencyBlinkTimer(core::TimerService& timers)
{
    digitalBlinkTimer = std::make_unique<core::cmcTask>(OnDigitalBlinkTimer, nullptr, timers);
}

void DestroyEmergencyBlinkTimer()
{
    digitalBlinkTimer.reset();
}

void OnTalkEvent(bool ended)
{
    core::ram_rx_s& ram = Main();
    if (!ended) {
        // Signal and state must both be set before CountDvCall, which does nothing unless the
        // signal is on and the call is in progress.
        ram.DvSignal = 1;
        ram.DvCallState = DvCallInProgress;
        CountDvCall();
        return;
    }
    // Tested before EndDvCallDisplay overwrites the state. A call that was never counted ends
    // silently, and a second end event finds DvCallEnded and does not beep again.
    if (ram.DvCallState == DvCallCounted && core::Setting.dv.Standby && !rxlogic::IsEventBeepPlaying())
        StandbyBeep();
    EndDvCallDisplay();
    SetDvCallKind(DvCallNone);
    ram.DvSignal = 0;
}

// Also run from the poll, so a call whose squelch tone is detected only some time after its start
// is still counted. Once counted or ended, the state is left alone until the next talk start.
void CountDvCall()
{
    core::ram_rx_s& ram = Main();
    if (ram.DvCallState != DvCallInProgress || !ram.DvSignal)
        return;
    if (core::Sys[core::RxMain].dstar.DvSql == 0 || CallRx<RxSlot::RsGetToneDet>(core::RxMain) != 0 ||
        ram.DvCallKind == DvCallEmergency)
        ram.DvCallState = DvCallCounted;
}

void EndDvCallDisplay()
{
    Main().DvCallState = DvCallEnded;
    HideCallSign();
    core::SetRefreshFlag();
}

void SetDvCallKind(int kind)
{
    core::ram_rx_s& ram = Main();
    // The early return means that the levels are adjusted only when the kind changes, not on each
    // repeat of the same emergency.
    if (kind == ram.DvCallKind)
        return;
    if (kind == DvCallEmergency) {
        core::sys_s& sys = core::Sys[core::RxMain];
        int32_t& gain = rxlogic::AfGainInUse(core::RxMain);
        // The gain is a reference, so this changes the stored level in place. A gain of 90 becomes
        // 128 while 200 stays; for the squelch below, 100 becomes 48 while 20 stays. The old
        // levels are not kept for later.
        gain = std::max(gain, EmergencyAfGain);
        rxlogic::Windows().ApplyAfGain(core::RxMain);
        sys.Sql = std::min(sys.Sql, EmergencySquelch);
        core::SetSendFlag();
        core::SetRefreshFlag();
    }
    ram.DvCallKind = kind;
    UpdateEmergencyBlink();
}

// Ended counts as kept too, so after a check the copy still hides the live kind, for up to
// KeptAfterCheckMs.
int GetDvCallKind()
{
    return dvPen.state != KeepState::Idle ? dvPen.kind : Main().DvCallKind;
}

void ShowDvCallSign(std::string_view callSign, std::string_view suffix, const std::optional<std::string>& message)
{
    const std::string sign = TrimRight(callSign);
    // A message that is present but empty still lets the text through; only a missing one together
    // with a blank call sign stops it.
    if (!core::Setting.dv.PopCallp || (sign.empty() && !message))
        return;
    core::ram_rx_s& ram = Main();
    const std::string tail = TrimRight(suffix);
    // With "CALL  " and the suffix "ID " the line reads " CALL/ID"; a blank suffix leaves out the
    // slash as well.
    ram.CallSignText[0] = " " + sign + (tail.empty() ? "" : "/" + tail);
    ram.CallSignText[1] = " " + message.value_or("");
    ram.CallSignShown = 1;
    ram.MessageShown = message.has_value();
    ram.CallSignTimer.Start(TextShownMs);
    core::SetRefreshFlag();
}

void SetP25Emergency(bool on)
{
    Main().P25Emergency = on;
    UpdateEmergencyBlink();
}

// Clears only the live emergency flag. A copy kept by p25Pen still holds the blink until it is
// released.
void EndP25Display()
{
    Main().P25CallActive = 0;
    SetP25Emergency(false);
    HideP25Ids();
    core::SetRefreshFlag();
}

void ShowP25Ids(int32_t flags, int32_t talkgroup, int32_t unitId)
{
    if (!core::Setting.p25.PopIDp)
        return;
    core::ram_rx_s& ram = Main();
    ram.P25IdText[0] = " " + IdText(unitId, false);
    // Flags 3 contain bit value 2 and show the talkgroup; flags 1 do not, and the single blank
    // replaces the text of an earlier call.
    ram.P25IdText[1] = (flags & TalkgroupShown) ? " " + IdText(talkgroup, true) : " ";
    ram.P25IdShown = 1;
    ram.P25IdTimer.Start(TextShownMs);
    core::SetRefreshFlag();
}

void ExpireCallTexts()
{
    core::ram_rx_s& ram = Main();
    if (ram.CallSignShown && ram.CallSignTimer.Remaining() == 0) {
        HideCallSign();
        core::SetRefreshFlag();
    }
    if (ram.P25IdShown && ram.P25IdTimer.Remaining() == 0) {
        HideP25Ids();
        core::SetRefreshFlag();
    }
}

// Acts only when the wanted state differs from blinking, so it can be called after any change
// without restarting a blink that is already running.
void UpdateEmergencyBlink()
{
    const bool on = GetDvCallKind() != DvCallNone || IsEmergency();
    if (on == blinking)
        return;
    blinking = on;
    if (on) {
        digitalBlink.Restart(false);
        if (digitalBlinkTimer)
            digitalBlinkTimer->SetInterval(IndicatorBlink::StepMs);
        return;
    }
    if (digitalBlinkTimer)
        digitalBlinkTimer->SetInterval(-1);
    // The blink may stop in its lit phase, so it is darkened and a refresh requested; otherwise
    // the indicator could stay on.
    digitalBlink.Darken();
    core::SetRefreshFlag();
}

void BlinkDigitalIndicator()
{
    if (blinking && digitalBlink.Step())
        core::SetRefreshFlag();
}

// A and B share one blink phase. A live or kept P25 emergency lights A, even when the D-STAR kind
// is a break-in and lights B at the same time.
bool IsDigitalBlinkA()
{
    return digitalBlink.IsLit() && (GetDvCallKind() == DvCallEmergency || IsEmergency());
}

bool IsDigitalBlinkB()
{
    return digitalBlink.IsLit() && GetDvCallKind() == DvCallBreakIn;
}

// Copies the live call before the check disturbs MAIN's record. Without a signal or an active
// call, that copy and its state are left as they are.
void BeginDigitalCheck()
{
    const core::ram_rx_s& ram = Main();
    if (ram.DvSignal) {
        dvPen.kind = ram.DvCallKind;
        dvPen.state = KeepState::Checking;
    }
    if (ram.P25CallActive) {
        p25Pen.unitId = ram.P25CallUnitId;
        p25Pen.talkgroup = ram.P25CallTgid;
        p25Pen.flags = ram.P25CallFlags;
        p25Pen.emergency = ram.P25Emergency != 0;
        p25Pen.state = KeepState::Checking;
    }
    UpdateEmergencyBlink();
}

// Only a copy in Checking starts its 1000 ms, so a repeated call does not extend a time already
// running.
void EndDigitalCheck()
{
    if (dvPen.state == KeepState::Checking) {
        dvPen.state = KeepState::Ended;
        dvPen.timer.Start(KeptAfterCheckMs);
    }
    if (p25Pen.state == KeepState::Checking) {
        p25Pen.state = KeepState::Ended;
        p25Pen.timer.Start(KeptAfterCheckMs);
    }
}

void DropDigitalCheck()
{
    if (dvPen.state == KeepState::Checking)
        dvPen.state = KeepState::Idle;
    if (p25Pen.state == KeepState::Checking)
        p25Pen.state = KeepState::Idle;
    UpdateEmergencyBlink();
}

bool TakeDvHeader(bool allBlank)
{
    const bool restoring = dvPen.state == KeepState::Ended;
    // The copy is given up whatever the answer, so only the first header after a check can restore
    // the kind.
    dvPen.state = KeepState::Idle;
    if (!restoring || !allBlank)
        return false;
    SetDvCallKind(dvPen.kind);
    // Needed besides the call above: SetDvCallKind returns early when the live kind already equals
    // the kept one, yet the copy has just been released and the blink must be worked out again.
    UpdateEmergencyBlink();
    return true;
}

// All three values must match, so another unit on the same talkgroup counts as a new call. As with
// the D-STAR header, the copy is released first and the first event alone can use it.
bool TakeP25Call(int32_t flags, int32_t talkgroup, int32_t unitId)
{
    const bool restoring = p25Pen.state == KeepState::Ended;
    p25Pen.state = KeepState::Idle;
    if (!restoring || unitId != p25Pen.unitId || talkgroup != p25Pen.talkgroup || flags != p25Pen.flags)
        return false;
    SetP25Emergency(p25Pen.emergency);
    return true;
}

void PollCallIndications()
{
    CountDvCall();
    ExpireCallTexts();
    bool changed = false;
    if (dvPen.state == KeepState::Ended && dvPen.timer.Remaining() == 0) {
        dvPen.state = KeepState::Idle;
        changed = true;
    }
    if (p25Pen.state == KeepState::Ended && p25Pen.timer.Remaining() == 0) {
        p25Pen.state = KeepState::Idle;
        changed = true;
    }
    // One update after both copies have been looked at, so the blink is judged on their final
    // states.
    if (changed)
        UpdateEmergencyBlink();
}

void ResetCallIndications(int rx)
{
    if (rx != core::RxMain)
        return;
    // The copies are cleared first, because the blink updates that follow would otherwise still
    // see a kept kind or emergency. Calls for other receivers change nothing.
    dvPen.state = KeepState::Idle;
    p25Pen.state = KeepState::Idle;
    SetDvCallKind(DvCallNone);
    Main().DvCallState = DvCallInProgress;
    Main().P25CallActive = 0;
    SetP25Emergency(false);
}

} // namespace engines
