/*
 * Sounds the pocket and weather beeps either as PC sounds or on the receiver. PlayEventBeep first
 * silences both routes, then StartEventBeep picks one by ControlBar.PcAudio. The receiver's pocket
 * beep runs through the repeater, which must have been created before such a beep starts and is
 * advanced by PocketBeepTick.
 */
#include "app/rxlogic/EventBeep.h"

#include "app/core/InternalFault.h"
#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/rxlogic/rpocketbeep.h"

#include <memory>

namespace rxlogic {
namespace {

constexpr int BeepLength = 50;
constexpr int NoPcSound = -1;

// By event: the PC sound kind and the receiver's beep.
struct EventBeepEntry {
    int pcSound;
    int receiverBeep;
};
// Indexed by the event number, so the rows must stay in the order EventBeepStop, EventBeepPocket,
// EventBeepWx.
constexpr EventBeepEntry EventBeepTable[] = {
    {NoPcSound, ReceiverBeepStop},
    {SoundPocketBeep, ReceiverBeepPocket},
    {SoundWx, ReceiverBeepWx},
};

std::unique_ptr<rpocketbeep> repeater;
bool playing = false;

rpocketbeep& Repeater()
{
    if (!repeater)
        core::RaiseInternalFault("The pocket-beep repeater does not exist.");
    return *repeater;
}

void StartEventBeep(int event, int rx)
{
    const int repeat = event == EventBeepPocket ? core::Setting.PocketBeepRepeat : 0;
    const EventBeepEntry& entry = EventBeepTable[event];
    // With a PocketBeepRepeat of 0 the receiver gets no pocket beep, while the PC route still
    // calls Play.
    if (ControlBar.PcAudio)
        Sounds().Play(entry.pcSound, repeat);
    else if (event != EventBeepPocket)
        SendBeep(entry.receiverBeep, rx);
    else if (repeat > 0)
        Repeater().Start(rx, repeat);
}

} // namespace

void SendBeep(int kind, int rx)
{
    // Any beep other than a stop sets the latch, and nothing here clears it, so later stops keep
    // going out.
    if (kind != ReceiverBeepStop)
        core::Ram.BeepLatch = 1;
    else if (!core::Ram.BeepLatch)
        return;
    CallRx<RxSlot::RsSendBeep>(rx, kind, BeepLength);
}

void PlayEventBeep(int event, int rx)
{
    if (playing)
        return;
    playing = true;
    Sounds().Stop();
    if (repeater)
        repeater->Stop();
    SendBeep(ReceiverBeepStop, rx);
    if (event == EventBeepPocket || event == EventBeepWx)
        StartEventBeep(event, rx);
    playing = false;
}

bool IsEventBeepPlaying()
{
    return (repeater && repeater->IsSounding()) || Sounds().IsPlaying();
}

void PocketBeepTick()
{
    if (repeater)
        repeater->Tick();
}

void CreatePocketBeepRepeater(core::TimerService& timers)
{
    repeater = std::make_unique<rpocketbeep>(timers);
}

void DestroyPocketBeepRepeater()
{
    repeater.reset();
}

} // namespace rxlogic
