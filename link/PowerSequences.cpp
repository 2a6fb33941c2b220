#include "link/PowerSequences.h"

#include "platform/PortMap.h"

#include <mutex>
#include <string>

namespace rigcore {
namespace {

// The receiver on, and the question whether it is.
constexpr std::string_view kSwitchOn[] = {"H101", "H1?"};
// After its answer: both receivers silent (AF 0, squelch closed).
constexpr std::string_view kQuietReceivers[] = {"G105", "J4000", "J41FF", "J6000", "J61FF"};
// The identification queries, then the last command with a line end.
constexpr std::string_view kIdentification[] = {"G2?", "G4?", "GE?", "GD?", "GA0?", "GA1?", "GA2?", "GF?", "G301"};
constexpr std::string_view kSwitchOff[] = {"H100"};

// How often the power-on looks whether the receiver has answered.
constexpr uint32_t kAnswerPollMs = 10;
// The receiver's time to switch off before its port closes.
constexpr uint32_t kSwitchOffMs = 100;

} // namespace

PowerSequences::PowerSequences(CLumCtrl& link, platform::Clock& clock)
    : link_(link)
    , clock_(clock)
{
}

void PowerSequences::SetComportNum(int32_t number)
{
    comportNum_ = static_cast<uint32_t>(number) > kHighestComNumber ? 0 : number;
}

int32_t PowerSequences::ComportNum() const
{
    return comportNum_;
}

void PowerSequences::PowerOn(uint32_t answerTimeoutMs)
{
    RxCommPort& port = link_.Port();
    {
        std::lock_guard lock(link_.Mutex());
        // The host's thread that would take the link events is the one
        // waiting in here; replies are still parsed.
        port.SuppressNotifications(true);
        // The port closes first, so that nothing of the last session lands
        // in the state made ready for this one.
        port.Disconnect();
        ResetForPowerOn();
        if (Open()) {
            SwitchOn(answerTimeoutMs);
        } else {
            link_.Stop();
            link_.State().LinkError().Set();
        }
    }
    port.SuppressNotifications(false);
}

void PowerSequences::PowerOff()
{
    std::lock_guard lock(link_.Mutex());
    // Replies go on arriving until the port closes; none of them may mark
    // the receiver answered again.
    link_.State().Ident().powerOnStatus.Close();
    link_.Stop();
    SendAll(kSwitchOff);
    // The next power-on starts with line ends again, as the receiver does.
    link_.Port().SetNoLineFeed(false);
    clock_.Sleep(kSwitchOffMs);
    link_.Port().Disconnect();
}

void PowerSequences::ResetForPowerOn()
{
    RxState& state = link_.State();
    state.Ident().powerOnStatus.Open();
    state.LinkError().Clear();
    state.Set(Setting::P25Power, 0);
    state.Set(Setting::DsPower, 0);
    state.Digital().Reset();
    state.ResetIdentification();
    state.MarkStateForResend();
    state.ClearRequests();
    state.ResetMeters();
    state.ClearScopeSamples();
    link_.SetCloneMode(false);
    link_.ClearCloneSend();
    link_.Port().SetCloneChannelOpen(false);
    link_.Port().ResetCloneReceive();
}

bool PowerSequences::Open()
{
    const std::string devicePath = platform::PortMap::Load().DevicePath(comportNum_);
    return !devicePath.empty() && link_.Port().Connect(devicePath, kBaud);
}

void PowerSequences::SwitchOn(uint32_t answerTimeoutMs)
{
    SendAll(kSwitchOn);
    WaitForAnswer(answerTimeoutMs);
    SendAll(kQuietReceivers);
    SendAll(kIdentification);
    // The receiver takes every later command without a line end.
    link_.Port().SetNoLineFeed(true);
    link_.Start();
}

void PowerSequences::WaitForAnswer(uint32_t timeoutMs)
{
    const uint32_t start = clock_.TickCount();
    while (link_.State().Ident().powerOnStatus.Value() == 0 && clock_.TickCount() - start < timeoutMs)
        clock_.Sleep(kAnswerPollMs);
}

void PowerSequences::SendAll(std::span<const std::string_view> commands)
{
    for (std::string_view command : commands)
        link_.Port().SendCommand(command, true);
}

} // namespace rigcore
