/*
 * Forwards slow-data events from the event manager to a serial port. The listener stays registered
 * for the object's whole life, so the port's open state alone decides whether data is written.
 * Opening the port also starts the periodic check, and closing it stops the check.
 */
#include "app/slowdata/indSlowOut.h"

#include "app/sheet/EventNumbers.h"

namespace slowdata {
namespace {

constexpr std::string_view kSpeedParameters[indSlowOut::SpeedCount] = {
    "38400,N,8,1", "19200,N,8,1", "9600,N,8,1", "4800,N,8,1"};
constexpr int kDefaultSpeedIndex = 2;

} // namespace

indSlowOut::indSlowOut(core::Prompts& prompts, sheet::cmcEvMan& bus, core::TimerService& timers)
    : prompts_(prompts), bus_(bus), Port_(timers), CheckTask(core::cmcTask::Calling<&indSlowOut::CheckPort>(*this, timers))
{
    bus_.AddListener(&indSlowOut::OnSlowData, this);
}

indSlowOut::~indSlowOut()
{
    // Must name the same function and pointer as the constructor did, or the bus would keep a
    // pointer to a destroyed object.
    bus_.RemoveListener(&indSlowOut::OnSlowData, this);
}

std::string_view indSlowOut::SpeedParameters(int speedIndex)
{
    if (speedIndex < 0 || speedIndex >= SpeedCount)
        speedIndex = kDefaultSpeedIndex;
    return kSpeedParameters[speedIndex];
}

bool indSlowOut::Open(int comNumber, int speedIndex)
{
    // Closing first also stops the check, so a failed open leaves none running.
    Close();
    if (!Port_.Open(comNumber, SpeedParameters(speedIndex)))
        return false;
    // The check has work only while a port is open.
    CheckTask.SetInterval(CheckIntervalMs);
    return true;
}

void indSlowOut::Close()
{
    CheckTask.SetInterval(-1);
    Port_.Close();
}

void indSlowOut::OnSlowData(void* user, const sheet::cmcEvent& event)
{
    // Other events are ignored, and data that arrives while the port is closed is dropped, not
    // queued.
    if (event.number != sheet::EvSlowData)
        return;
    auto* self = static_cast<indSlowOut*>(user);
    if (self->Port_.IsOpen())
        self->Port_.Write(event.data.data(), event.data.size());
}

void indSlowOut::CheckPort()
{
    if (Checking)
        return;
    Checking = true;
    if (Port_.IsOpen() && Port_.HasWriteError()) {
        // Closed before the box, so that the box's own event loop cannot
        // run this check again and show a second one.
        Close();
        prompts_.Show("COM Port Error.\n  (for Slow data)", core::PromptIcon::Error, core::PromptButtons::Ok);
    }
    Checking = false;
}

} // namespace slowdata
