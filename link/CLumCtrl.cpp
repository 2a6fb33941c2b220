#include "link/CLumCtrl.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <mutex>

namespace rigcore {
namespace {

constexpr uint32_t kPassMs = 5;

// The scheduler serves one group per pass, in a cycle of nine passes that
// serves group A (frequencies and squelch) twice.
enum class Group : uint8_t { A, B, C, D, E, F, G, H };

constexpr Group kCycle[] = {Group::A, Group::B, Group::C, Group::D, Group::A,
                            Group::E, Group::F, Group::G, Group::H};
constexpr int kCycleLength = static_cast<int>(std::size(kCycle));

// Modes as a set of bits; an item is sent only while the mode of its
// receiver is in its set.
constexpr uint32_t ModeSet(std::initializer_list<RxMode> modes)
{
    uint32_t set = 0;
    for (RxMode mode : modes)
        set |= 1u << mode;
    return set;
}

constexpr uint32_t kAnyMode = 0xFFFFFFFF;
constexpr uint32_t kSsbCw = ModeSet({kModeLsb, kModeUsb, kModeCw});
constexpr uint32_t kAgcModes = ModeSet({kModeLsb, kModeUsb, kModeAm, kModeCw});
constexpr uint32_t kFmOnly = ModeSet({kModeFm});
constexpr uint32_t kDvOnly = ModeSet({kModeDv});
constexpr uint32_t kP25Only = ModeSet({kModeP25});
// Modes in which the voice squelch control does not apply.
constexpr uint32_t kNoVscModes = ModeSet({kModeWfm, kModeDv, kModeP25});

bool InModes(uint32_t mode, uint32_t modes)
{
    return modes == kAnyMode || (mode < 32 && (modes >> mode & 1) != 0);
}

// The bits of a scan value that ask for a scan (the top bit alone asks for
// none), and those of a tone-scan value.
constexpr int32_t kScanOnBits = 0x7F;
constexpr int32_t kToneScanOnBits = 0x03;

struct GroupItem {
    enum class Kind : uint8_t { Freq, Squelch, Setting };

    Group group;
    Kind kind;
    Rx rx; // the receiver served, and the one whose mode gates the item
    Pending pending;
    uint32_t modes;
};

constexpr GroupItem Freq(Rx rx)
{
    return {Group::A, GroupItem::Kind::Freq, rx, Pending::Count, kAnyMode};
}

constexpr GroupItem Squelch(Rx rx)
{
    return {Group::A, GroupItem::Kind::Squelch, rx, Pending::Count, kAnyMode};
}

constexpr GroupItem Send(Group group, Pending pending, uint32_t mainModes = kAnyMode)
{
    return {group, GroupItem::Kind::Setting, Rx::Main, pending, mainModes};
}

constexpr GroupItem SendSub(Group group, Pending pending, uint32_t subModes = kAnyMode)
{
    return {group, GroupItem::Kind::Setting, Rx::Sub, pending, subModes};
}

// Every group's items, in the order they are served.
constexpr GroupItem kGroupItems[] = {
    Freq(Rx::Main),
    Squelch(Rx::Main),
    Freq(Rx::Sub),
    Squelch(Rx::Sub),
    Send(Group::A, Pending::SqlDly),

    Send(Group::B, Pending::AfMain),
    SendSub(Group::B, Pending::AfSub),
    Send(Group::B, Pending::Diversity),
    Send(Group::B, Pending::P25Power),
    Send(Group::B, Pending::P25Mode, kP25Only),

    Send(Group::C, Pending::IfShift, kSsbCw),
    Send(Group::C, Pending::AgcMain, kAgcModes),
    SendSub(Group::C, Pending::AgcSub, kAgcModes),
    Send(Group::C, Pending::ToneCancelerMain, kFmOnly),
    SendSub(Group::C, Pending::ToneCancelerSub, kFmOnly),
    Send(Group::C, Pending::P25Nac, kP25Only),

    Send(Group::D, Pending::NbMain),
    SendSub(Group::D, Pending::NbSub),
    Send(Group::D, Pending::P25Tgid, kP25Only),

    Send(Group::E, Pending::AttMain),
    SendSub(Group::E, Pending::AttSub),
    Send(Group::E, Pending::P25UnitId, kP25Only),
    Send(Group::E, Pending::MoniType),

    Send(Group::F, Pending::CtcssMain, kFmOnly),
    SendSub(Group::F, Pending::CtcssSub, kFmOnly),
    Send(Group::F, Pending::DtcsMain, kFmOnly),
    SendSub(Group::F, Pending::DtcsSub, kFmOnly),
    Send(Group::F, Pending::DsPower),
    Send(Group::F, Pending::DsMode, kDvOnly),

    Send(Group::G, Pending::Speaker),
    Send(Group::G, Pending::DsCallSignSet, kDvOnly),
    Send(Group::G, Pending::DsDsql, kDvOnly),

    Send(Group::H, Pending::DspUnit),
    Send(Group::H, Pending::DspOn),
    Send(Group::H, Pending::DspNr),
    Send(Group::H, Pending::DspAn),
    Send(Group::H, Pending::DsBaud),
};

// The item would send now: its flag (one of its flags) is set and the mode
// of its receiver uses it.
bool ItemHasWork(const RxState& state, const GroupItem& item)
{
    const ReceiverSettings& settings = SettingsOf(item.rx);
    const uint32_t mode = state.Get(settings.mode);
    switch (item.kind) {
    case GroupItem::Kind::Freq:
        return state.IsPending(PendingOf(settings.freq)) || state.IsPending(PendingOf(settings.mode)) ||
               state.IsPending(PendingOf(settings.filter));
    case GroupItem::Kind::Squelch:
        return state.IsPending(PendingOf(settings.sql)) || state.IsPending(PendingOf(settings.moni)) ||
               (!InModes(mode, kNoVscModes) && state.IsPending(PendingOf(settings.vsc)));
    case GroupItem::Kind::Setting:
        return InModes(mode, item.modes) && state.IsPending(item.pending);
    }
    return false;
}

} // namespace

CLumCtrl::CLumCtrl(RxState& state, std::unique_ptr<RxCommPort> port, platform::Clock& clock)
    : state_(state)
    , port_(std::move(port))
    , clock_(clock)
    , commands_(state)
{
    mutex_.SetReleaseListener([this] { OnMutexReleased(); });
    state_.SetPendingListener([this] { OnPending(); });
}

CLumCtrl::~CLumCtrl()
{
    Stop();
    state_.SetPendingListener(nullptr);
}

// A holder of the link mutex that marks settings pending (the scan-data
// setters, the senders that store and send) mostly sends them itself before
// it lets go: the scheduler is woken at the release, and only for what is
// left, so that it does not wake for work that is gone when it looks.
void CLumCtrl::OnPending()
{
    if (mutex_.HeldByThisThread())
        wakeOnRelease_ = true;
    else
        Wake();
}

void CLumCtrl::OnMutexReleased()
{
    if (wakeOnRelease_.exchange(false) && HasWork())
        Wake();
}

void CLumCtrl::SetCloneMode(bool on)
{
    cloneMode_ = on;
    Wake();
}

bool CLumCtrl::CloneMode() const
{
    return cloneMode_;
}

void CLumCtrl::Body(const platform::StopToken& stop)
{
    if (!HasWork() && stop.WaitUntil([this] { return HasWork(); }))
        return;
    SkipMissedPasses();
    if (!stop.WaitFor(MsToNextPass()))
        TxScheduler(stop);
}

void CLumCtrl::TxScheduler(const platform::StopToken& stop)
{
    const uint64_t now = clock_.TickCount64();
    nextPassDue_ = (nextPassDue_ ? *nextPassDue_ : now) + kPassMs;
    const bool clone = CloneMode();
    const int position = cyclePosition_;
    if (!clone)
        cyclePosition_ = (cyclePosition_ + 1) % kCycleLength;
    const bool serve = !clone && (GroupHasWork(position) || AnyOneShotEnded(now));
    if (!serve && !cloneQueued_)
        return;
    if (!mutex_.LockUnlessStopped(stop))
        return;
    {
        std::lock_guard lock(mutex_, std::adopt_lock);
        if (serve) {
            ServeGroup(position, stop);
            EndOneShotMutes(now);
        }
        FlushCloneSend();
    }
    FollowLongPass();
}

// A pass that ran into the time of the next one (slow commands, a long wait
// for the link mutex) missed no pass: the next group follows it a pass
// period after it ended.
void CLumCtrl::FollowLongPass()
{
    const uint64_t end = clock_.TickCount64();
    if (end > *nextPassDue_)
        nextPassDue_ = end + kPassMs;
}

bool CLumCtrl::HasWork() const
{
    if (cloneQueued_)
        return true;
    if (CloneMode())
        return false;
    return AnyOneShotRunning() || std::any_of(std::begin(kGroupItems), std::end(kGroupItems),
                                              [this](const GroupItem& item) { return ItemHasWork(state_, item); });
}

void CLumCtrl::SkipMissedPasses()
{
    const uint64_t now = clock_.TickCount64();
    if (!nextPassDue_ || now <= *nextPassDue_)
        return;
    // Every pass due before now is missed; one due now is not.
    const uint64_t missed = (now - *nextPassDue_ + kPassMs - 1) / kPassMs;
    *nextPassDue_ += missed * kPassMs;
    if (!CloneMode())
        cyclePosition_ = static_cast<int>((static_cast<uint64_t>(cyclePosition_) + missed) % kCycleLength);
}

uint32_t CLumCtrl::MsToNextPass() const
{
    const uint64_t now = clock_.TickCount64();
    return nextPassDue_ && *nextPassDue_ > now ? static_cast<uint32_t>(*nextPassDue_ - now) : 0;
}

bool CLumCtrl::QueueCloneSend(std::span<const uint8_t> bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (!cloneSend_.Append(bytes)) {
            port_->SetCommError();
            return false;
        }
        cloneQueued_ = true;
    }
    Wake();
    return true;
}

void CLumCtrl::ClearCloneSend()
{
    std::lock_guard lock(mutex_);
    cloneSend_.Clear();
    cloneQueued_ = false;
}

size_t CLumCtrl::CloneSendCount()
{
    std::lock_guard lock(mutex_);
    return cloneSend_.Count();
}

void CLumCtrl::FlushCloneSend()
{
    if (cloneSend_.Empty())
        return;
    const std::span<const uint8_t> bytes = cloneSend_.Bytes();
    if (!port_->WritePort(bytes.data(), bytes.size(), false))
        state_.LinkError().Set();
    cloneSend_.Clear();
    cloneQueued_ = false;
}

bool CLumCtrl::GroupHasWork(int cyclePosition) const
{
    const Group group = kCycle[cyclePosition];
    return std::any_of(std::begin(kGroupItems), std::end(kGroupItems),
                       [&](const GroupItem& item) { return item.group == group && ItemHasWork(state_, item); });
}

void CLumCtrl::ServeGroup(int cyclePosition, const platform::StopToken& stop)
{
    const Group group = kCycle[cyclePosition];
    for (const GroupItem& item : kGroupItems) {
        if (item.group != group)
            continue;
        // A stop waits for no more than the command being sent.
        if (stop.StopRequested())
            return;
        switch (item.kind) {
        case GroupItem::Kind::Freq:
            ServeFreq(item.rx);
            break;
        case GroupItem::Kind::Squelch:
            ServeSquelch(item.rx);
            break;
        case GroupItem::Kind::Setting:
            ServeSetting(item.rx, item.pending, item.modes);
            break;
        }
    }
}

void CLumCtrl::ServeFreq(Rx rx)
{
    const ReceiverSettings& settings = SettingsOf(rx);
    // All three flags go, whichever of them was set: one command carries them.
    const bool freq = state_.TakePending(PendingOf(settings.freq));
    const bool mode = state_.TakePending(PendingOf(settings.mode));
    const bool filter = state_.TakePending(PendingOf(settings.filter));
    if (freq || mode || filter)
        TxFreq(rx, 0);
}

void CLumCtrl::ServeSquelch(Rx rx)
{
    const ReceiverSettings& settings = SettingsOf(rx);
    // Squelch, monitor and VSC go out together; only the first flag found is
    // cleared, and one left over goes with a later pass.
    const bool found = state_.TakePending(PendingOf(settings.sql)) || state_.TakePending(PendingOf(settings.moni)) ||
                       (!InModes(state_.Get(settings.mode), kNoVscModes) && state_.TakePending(PendingOf(settings.vsc)));
    if (!found)
        return;
    TxSetting(PendingOf(settings.sql));
    TxSetting(PendingOf(settings.vsc));
}

void CLumCtrl::ServeSetting(Rx rx, Pending pending, uint32_t modes)
{
    // The flag stays set while the mode does not use the setting.
    if (InModes(state_.Get(SettingsOf(rx).mode), modes) && state_.TakePending(pending))
        TxSetting(pending);
}

bool CLumCtrl::OneShotEnded(Rx rx, uint64_t now) const
{
    return oneShotRunning_[Index(rx)] && now >= oneShotEnd_[Index(rx)];
}

bool CLumCtrl::AnyOneShotEnded(uint64_t now) const
{
    return OneShotEnded(Rx::Main, now) || OneShotEnded(Rx::Sub, now);
}

bool CLumCtrl::AnyOneShotRunning() const
{
    return oneShotRunning_[Index(Rx::Main)] || oneShotRunning_[Index(Rx::Sub)];
}

void CLumCtrl::EndOneShotMutes(uint64_t now)
{
    for (Rx rx : {Rx::Main, Rx::Sub}) {
        if (OneShotEnded(rx, now)) {
            oneShotRunning_[Index(rx)] = false;
            TxOneShotAfMute(rx, 0);
        }
    }
}

void CLumCtrl::TxSetting(Pending pending)
{
    if (CommandSet::IsDual(pending) && !state_.IsDual())
        return;
    const std::string command = commands_.ForPending(pending);
    if (!command.empty())
        Transmit(command);
}

void CLumCtrl::TxFreq(Rx rx, uint32_t scanFlag)
{
    if (!ReceiverAbsent(rx))
        Transmit(commands_.FreqModeFilter(rx, scanFlag));
}

void CLumCtrl::TxFreqHex(Rx rx)
{
    if (!ReceiverAbsent(rx))
        Transmit(commands_.FreqHex(rx));
}

void CLumCtrl::TxMute(Rx rx, int32_t value)
{
    TxOptional(rx, CommandSet::Mute(rx, value));
}

void CLumCtrl::TxBeep(Rx rx, int32_t high, int32_t low)
{
    TxOptional(rx, CommandSet::Beep(rx, high, low));
}

void CLumCtrl::TxScan(Rx rx, int32_t value)
{
    TxRequest(Request::Scan, rx, CommandSet::Scan(rx, value), (value & kScanOnBits) != 0);
}

void CLumCtrl::TxToneScan(Rx rx, int32_t value)
{
    TxRequest(Request::Scan, rx, CommandSet::ToneScan(rx, value), (value & kToneScanOnBits) != 0);
}

void CLumCtrl::TxWXAlert(Rx rx, int32_t value)
{
    TxRequest(Request::WxAlert, rx, CommandSet::WxAlert(rx, value), value != 0);
}

void CLumCtrl::TxScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch)
{
    TxOptional(Rx::Main, CommandSet::Scope(state, points, dwell, pitch));
}

void CLumCtrl::TxOneShotAfMute(Rx rx, uint32_t ms)
{
    if (CloneMode() || ReceiverAbsent(rx))
        return;
    std::lock_guard lock(mutex_);
    if (ms == 0) {
        TxSetting(PendingOf(SettingsOf(rx).afGain));
        return;
    }
    Transmit(CommandSet::AfOff(rx));
    oneShotEnd_[Index(rx)] = clock_.TickCount64() + ms;
    oneShotRunning_[Index(rx)] = true;
    Wake();
}

bool CLumCtrl::ReceiverAbsent(Rx rx) const
{
    return rx == Rx::Sub && !state_.IsDual();
}

bool CLumCtrl::Transmit(const std::string& command)
{
    std::lock_guard lock(mutex_);
    if (port_->SendCommand(command, false))
        return true;
    state_.LinkError().Set();
    return false;
}

void CLumCtrl::TxOptional(Rx rx, const std::optional<std::string>& command)
{
    if (command && !ReceiverAbsent(rx))
        Transmit(*command);
}

void CLumCtrl::TxRequest(Request request, Rx rx, const std::optional<std::string>& command, bool on)
{
    if (!command || ReceiverAbsent(rx))
        return;
    const int32_t placed = on ? kRequestOn : kRequestOff;
    std::lock_guard lock(mutex_);
    // Recorded before sending, so that a quick answer finds it; taken back
    // when the command could not be sent, so that no request is claimed that
    // the receiver never got.
    const int32_t previous = state_.PlaceRequest(request, rx, placed);
    if (!Transmit(*command))
        state_.WithdrawRequest(request, rx, placed, previous);
}

} // namespace rigcore
