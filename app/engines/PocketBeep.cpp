/*
 * Watches armed receivers for an opening squelch and turns an arm into a hit, which then blinks.
 * Arms and hits live in core::Ram for each receiver, while the blink phase and its timer are
 * shared by both. The timer runs as long as either receiver has an arm or a hit, so code that
 * clears one of these calls StopPocketBlinkIfIdle afterwards.
 */
#include "app/engines/PocketBeep.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/cmcTask.h"
#include "app/engines/IndicatorBlink.h"
#include "app/engines/ScanEngine.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int SquelchQuietMs = 200;

std::unique_ptr<core::cmcTask> beepBlinkTimer;
IndicatorBlink beepBlink;

bool IsReceiver(int rx)
{
    return rx >= 0 && rx < core::ReceiverCount;
}

bool IsArmed(int rx)
{
    const auto& arms = core::Ram.rx[rx].PocketBeepArm;
    return std::any_of(std::begin(arms), std::end(arms), [](uint8_t arm) { return arm != 0; });
}

bool IsBusy(int rx)
{
    return IsArmed(rx) || core::Ram.rx[rx].PocketBeepHit;
}

void SetBlinkTimer(bool on)
{
    if (beepBlinkTimer)
        beepBlinkTimer->SetInterval(on ? IndicatorBlink::StepMs : -1);
}

void OnBeepBlinkTimer(void* /*user*/, core::cmcTask& /*task*/)
{
    PocketBeepTimerStep();
}

} // namespace

void CreatePocketBlinkTimer(core::TimerService& timers)
{
    beepBlinkTimer = std::make_unique<core::cmcTask>(OnBeepBlinkTimer, nullptr, timers);
}

void DestroyPocketBlinkTimer()
{
    beepBlinkTimer.reset();
}

void CheckPocketBeep(int rx)
{
    if (!IsReceiver(rx) || !IsArmed(rx))
        return;
    core::ram_rx_s& ram = core::Ram.rx[rx];
    if (ram.MonitorOn == 1) {
        // Each check with MONI on restarts the wait, so the squelch that MONI holds open cannot
        // count as a call until 200 ms after the last such check.
        ram.SquelchQuietTimer.Start(SquelchQuietMs);
        return;
    }
    if (ram.SquelchQuietTimer.Remaining() != 0)
        return;
    if (CallRx<RxSlot::RsGetSqlOpen>(rx) == 0 || CallRx<RxSlot::RsGetToneDet>(rx) == 0)
        return;
    // The hit must be set before the arms are cleared: ClearPocketBeepArm stops the blink timer
    // when it finds neither arm nor hit, and the new hit would never blink.
    ram.PocketBeepHit = 1;
    beepBlink.Restart(true);
    rxlogic::PlayEventBeep(rxlogic::EventBeepPocket, rx);
    ClearPocketBeepArm(rx);
    core::SetRefreshFlag();
}

void ClearPocketBeepArm(int rx)
{
    if (!IsReceiver(rx) || !IsArmed(rx))
        return;
    std::fill(std::begin(core::Ram.rx[rx].PocketBeepArm), std::end(core::Ram.rx[rx].PocketBeepArm), 0);
    rxlogic::Dialogs().RefreshOptionDialogs(rx);
    StopPocketBlinkIfIdle();
}

void ResetPocketBeep(int rx)
{
    if (!IsReceiver(rx))
        return;
    if (!IsArmed(rx)) {
        StopPocketBlinkIfIdle();
        return;
    }
    // The receiver is still armed here, so clearing an old hit does not stop the timer.
    ClearPocketBeepHit(rx);
    StopScan(rx);
    SetBlinkTimer(true);
    beepBlink.Darken();
}

void ClearPocketBeepHit(int rx)
{
    if (!IsReceiver(rx))
        return;
    core::ram_rx_s& ram = core::Ram.rx[rx];
    if (ram.PocketBeepHit) {
        ram.PocketBeepHit = 0;
        StopPocketBlinkIfIdle();
        core::SetRefreshFlag();
    }
    // The stop event is played even when there was no hit, and on MAIN whichever receiver is
    // meant.
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, core::RxMain);
}

void StopPocketBlinkIfIdle()
{
    if (!IsBusy(core::RxMain) && !IsBusy(core::RxSub))
        SetBlinkTimer(false);
}

void BlinkPocketBeep()
{
    const bool hit = core::Ram.rx[core::RxMain].PocketBeepHit || core::Ram.rx[core::RxSub].PocketBeepHit;
    // Without a hit the phase is not stepped and stays as it was left.
    if (hit && beepBlink.Step())
        core::SetRefreshFlag();
}

void PocketBeepTimerStep()
{
    // A hit found in this step shows lit until the next step turns it.
    BlinkPocketBeep();
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        CheckPocketBeep(rx);
}

bool IsPocketBeepShown(int rx, int arm)
{
    if (!IsReceiver(rx) || arm < 0 || arm >= int(std::size(core::Ram.rx[rx].PocketBeepArm)))
        return false;
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    // An arm shows steadily at its own position. A hit has cleared the arms, so it blinks at every
    // valid position alike.
    return ram.PocketBeepArm[arm] != 0 || (PocketBeepBlinkPhase() && ram.PocketBeepHit);
}

bool PocketBeepBlinkPhase()
{
    return beepBlink.IsLit();
}

void RestartSquelchQuiet(int rx)
{
    if (IsReceiver(rx))
        core::Ram.rx[rx].SquelchQuietTimer.Start(SquelchQuietMs);
}

void ResetPocketBeepState()
{
    for (core::ram_rx_s& ram : core::Ram.rx) {
        std::fill(std::begin(ram.PocketBeepArm), std::end(ram.PocketBeepArm), 0);
        ram.PocketBeepHit = 0;
    }
    beepBlink.Restart(false);
    SetBlinkTimer(false);
}

} // namespace engines
