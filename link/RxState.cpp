/*
 * Keeps the settings, pending flags, requests and reported values as separate atomics, so threads
 * share them without a common lock. A new setting passes its rule, is swapped in, and raises its
 * pending flag only if it differs from the stored value; a flag that goes from clear to set calls
 * the listener. A sender has to take the flag before it reads the value, so that a change landing
 * in between raises the flag again and is not lost. Requests run the other way: placed first, then
 * settled by an answer or withdrawn.
 */
#include "link/RxState.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace rigcore {
namespace {

// The widest value each kind of command field holds.
constexpr uint32_t kTwoDigits = 99;        // "%02d"
constexpr uint32_t kTwoHex = 0xFF;         // "%02X"
constexpr uint32_t kFourHex = 0xFFFF;      // "%04X"
constexpr uint32_t kSixHex = 0xFFFFFF;     // "%06X"
// As an upper limit this lets any 32-bit value through.
constexpr uint32_t kNotSent = 0xFFFFFFFF;  // a flag or a value that no field carries

constexpr uint32_t kFreqLowest = 10000;
// Above the signed 32-bit maximum of 2147483647, so frequencies have to stay unsigned.
constexpr uint32_t kFreqHighestMain = 3299999999u;
constexpr uint32_t kFreqHighestSub = 1300000000u;
constexpr uint32_t kFreqDefault = 145000000;
constexpr uint32_t kPllRefDefault = 5000;
constexpr uint32_t kIfShiftCentre = 128;

// A setting's pending flag, its value at load and the values it accepts:
// 0, or lowest to highest.
struct SettingRule {
    Setting setting;
    Pending pending;
    uint32_t initial;
    // 0 is accepted even where this is higher: for FreqMain 0 and 10000 pass, while 9999 is
    // refused.
    uint32_t lowest;
    uint32_t highest;
};

// The rows stand in the order of Setting because RuleOf uses the setting's number as the index. A
// new setting needs its row at the same place here.
constexpr SettingRule kSettingRules[] = {
    {Setting::FreqMain, Pending::FreqMain, kFreqDefault, kFreqLowest, kFreqHighestMain},
    {Setting::FreqSub, Pending::FreqSub, kFreqDefault, kFreqLowest, kFreqHighestSub},
    {Setting::PllRefMain, Pending::PllRefMain, kPllRefDefault, 0, kNotSent},
    {Setting::PllRefSub, Pending::PllRefSub, kPllRefDefault, 0, kNotSent},
    {Setting::ModeMain, Pending::ModeMain, 0, 0, kTwoDigits},
    {Setting::ModeSub, Pending::ModeSub, 0, 0, kTwoDigits},
    {Setting::FilterMain, Pending::FilterMain, 0, 0, kTwoDigits},
    {Setting::FilterSub, Pending::FilterSub, 0, 0, kTwoDigits},
    {Setting::AfGainMain, Pending::AfMain, 0, 0, kTwoHex},
    {Setting::AfGainSub, Pending::AfSub, 0, 0, kTwoHex},
    {Setting::AfMuteMain, Pending::AfMain, 0, 0, kNotSent},
    {Setting::AfMuteSub, Pending::AfSub, 0, 0, kNotSent},
    {Setting::SqlMain, Pending::SqlMain, 0, 0, kTwoHex},
    {Setting::SqlDly, Pending::SqlDly, 0, 0, kTwoHex},
    {Setting::SqlSub, Pending::SqlSub, 0, 0, kTwoHex},
    {Setting::MoniMain, Pending::MoniMain, 0, 0, kNotSent},
    {Setting::MoniSub, Pending::MoniSub, 0, 0, kNotSent},
    {Setting::IfShift, Pending::IfShift, kIfShiftCentre, 0, kTwoHex},
    {Setting::AgcMain, Pending::AgcMain, 0, 0, kTwoHex},
    {Setting::AgcSub, Pending::AgcSub, 0, 0, kTwoHex},
    {Setting::NbMain, Pending::NbMain, 0, 0, kTwoHex},
    {Setting::NbSub, Pending::NbSub, 0, 0, kTwoHex},
    {Setting::AfcMain, Pending::AfcMain, 0, 0, kNotSent},
    {Setting::AfcSub, Pending::AfcSub, 0, 0, kNotSent},
    {Setting::AttMain, Pending::AttMain, 0, 0, kTwoHex},
    {Setting::AttSub, Pending::AttSub, 0, 0, kTwoHex},
    {Setting::VscMain, Pending::VscMain, 0, 0, kTwoHex},
    {Setting::VscSub, Pending::VscSub, 0, 0, kTwoHex},
    {Setting::CtcssMain, Pending::CtcssMain, 0, 0, kTwoHex},
    {Setting::CtcssSub, Pending::CtcssSub, 0, 0, kTwoHex},
    {Setting::DtcsMain, Pending::DtcsMain, 0, 0, kFourHex},
    {Setting::DtcsSub, Pending::DtcsSub, 0, 0, kFourHex},
    {Setting::Diversity, Pending::Diversity, 0, 0, kTwoHex},
    {Setting::ToneCancelerMain, Pending::ToneCancelerMain, 0, 0, kFourHex},
    {Setting::ToneCancelerSub, Pending::ToneCancelerSub, 0, 0, kFourHex},
    {Setting::P25Power, Pending::P25Power, 0, 0, kTwoHex},
    {Setting::P25Mode, Pending::P25Mode, 0, 0, kTwoHex},
    {Setting::P25Nac, Pending::P25Nac, 0, 0, kFourHex},
    {Setting::P25Tgid, Pending::P25Tgid, 0, 0, kFourHex},
    {Setting::P25UnitId, Pending::P25UnitId, 0, 0, kSixHex},
    {Setting::DsPower, Pending::DsPower, 0, 0, kTwoHex},
    {Setting::DsMode, Pending::DsMode, 0, 0, kTwoHex},
    {Setting::DsDsql, Pending::DsDsql, 0, 0, kTwoHex},
    {Setting::DsBaud, Pending::DsBaud, 0, 0, kTwoHex},
    {Setting::MoniType, Pending::MoniType, 0, 0, kTwoHex},
    {Setting::Speaker, Pending::Speaker, 0, 0, kTwoHex},
    {Setting::DspUnit, Pending::DspUnit, 0, 0, kNotSent},
    {Setting::DspOn, Pending::DspOn, 0, 0, kTwoHex},
    {Setting::DspNr, Pending::DspNr, 0, 0, kTwoHex},
    {Setting::DspAn, Pending::DspAn, 0, 0, kTwoHex},
};

// Compares each row's setting with its position. The final count catches rows missing at the end,
// which the loop alone would let pass.
constexpr bool RulesFollowTheSettings()
{
    int i = 0;
    for (const SettingRule& rule : kSettingRules)
        if (static_cast<int>(rule.setting) != i++)
            return false;
    return i == kSettingCount;
}
static_assert(RulesFollowTheSettings(), "one rule per setting, in the order of Setting");

const SettingRule& RuleOf(Setting setting)
{
    // The index is not checked, so Setting::Count must not be passed in.
    return kSettingRules[static_cast<size_t>(setting)];
}

bool Accepts(const SettingRule& rule, uint32_t value)
{
    return value == 0 || (value >= rule.lowest && value <= rule.highest);
}

bool IsPllRef(Setting setting)
{
    return setting == Setting::PllRefMain || setting == Setting::PllRefSub;
}

// The receiver works with a 5, 6.25 or 12.5 kHz PLL reference.
uint32_t PllRefOf(uint32_t hz)
{
    // Anything else becomes 5000, 0 included, so a stored reference is never 0.
    return hz == 6250 || hz == 12500 ? hz : kPllRefDefault;
}

// Eight ASCII spaces, one per byte of the call sign set.
constexpr uint64_t kBlankCallSignSet = 0x2020202020202020ull;

// The flags a resend of the whole state leaves alone.
constexpr Pending kNotResent[] = {
    Pending::ModeMain, Pending::ModeSub, Pending::FilterMain, Pending::FilterSub,
    Pending::PllRefMain, Pending::PllRefSub, Pending::AfcMain, Pending::AfcSub,
};

bool IsResent(Pending pending)
{
    return std::find(std::begin(kNotResent), std::end(kNotResent), pending) == std::end(kNotResent);
}

constexpr int32_t kUnanswered = -1;
constexpr int32_t kCentreMeterRest = 128;

} // namespace

Pending PendingOf(Setting setting)
{
    return RuleOf(setting).pending;
}

RxState::RxState()
    : dsCallSignSet_(kBlankCallSignSet)
{
    // Writes the values directly and not through Set, so that loading the defaults raises no
    // pending flag.
    for (const SettingRule& rule : kSettingRules)
        settings_[static_cast<size_t>(rule.setting)] = rule.initial;
}

bool RxState::Set(Setting setting, uint32_t value)
{
    const SettingRule& rule = RuleOf(setting);
    // Done before the comparison with the stored value: asking for 7000 while 5000 is stored
    // counts as no change and sends nothing.
    if (IsPllRef(setting))
        value = PllRefOf(value);
    // The range test comes first, so a refused value never reaches the store. The exchange stores
    // and returns the old value in one step: when two threads set the same new value, just one of
    // them sees a change.
    if (!Accepts(rule, value) || settings_[static_cast<size_t>(setting)].exchange(value) == value)
        return false;
    // Raised after the value is stored. The other way round, the flag could be taken and the old
    // value sent, with no flag left for the new one.
    MarkPending(rule.pending);
    return true;
}

uint32_t RxState::Get(Setting setting) const
{
    return settings_[static_cast<size_t>(setting)];
}

bool RxState::SetDsCallSignSet(std::span<const uint8_t, kCallSignSetBytes> bytes)
{
    uint64_t packed = 0;
    // Earlier bytes move up as later ones arrive, so byte 0 ends in the top 8 bits: 0x41, 0x42
    // give 0x4142 after two steps.
    for (uint8_t byte : bytes)
        packed = packed << 8 | byte;
    if (dsCallSignSet_.exchange(packed) == packed)
        return false;
    MarkPending(Pending::DsCallSignSet);
    return true;
}

void RxState::CopyDsCallSignSet(std::span<uint8_t, kCallSignSetBytes> bytes) const
{
    uint64_t packed = dsCallSignSet_;
    // Undoes the packing from the last byte backwards, since the lowest 8 bits hold byte 7.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, packed >>= 8)
        *byte = static_cast<uint8_t>(packed);
}

std::array<uint32_t, 2> RxState::DsCallSignWords() const
{
    // Loaded once for both words; two loads could join halves of different call sign sets.
    const uint64_t packed = dsCallSignSet_;
    return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed)};
}

void RxState::MarkPending(Pending pending)
{
    // A flag that was already set calls nobody, as its wake-up has been given. The test for an
    // empty listener is needed because calling an empty std::function throws.
    if (pending_[static_cast<size_t>(pending)].exchange(1) == 0 && pendingListener_)
        pendingListener_();
}

void RxState::SetPendingListener(std::function<void()> listener)
{
    pendingListener_ = std::move(listener);
}

void RxState::MarkStateForResend()
{
    for (int i = 0; i < kPendingCount; ++i) {
        // The listener can run at the first flag raised, before the later ones are set; each later
        // flag that was clear calls it again.
        if (IsResent(static_cast<Pending>(i)))
            MarkPending(static_cast<Pending>(i));
    }
}

bool RxState::TakePending(Pending pending)
{
    return pending_[static_cast<size_t>(pending)].exchange(0) != 0;
}

bool RxState::IsPending(Pending pending) const
{
    return pending_[static_cast<size_t>(pending)] != 0;
}

void RxState::SetMachineType(int32_t type)
{
    machineType_ = type;
}

int32_t RxState::MachineType() const
{
    return machineType_;
}

bool RxState::IsDual() const
{
    return machineType_ != 0;
}

int32_t RxState::PlaceRequest(Request request, Rx rx, int32_t state)
{
    return RecordOf(request, rx).request.exchange(state);
}

void RxState::WithdrawRequest(Request request, Rx rx, int32_t placed, int32_t previous)
{
    // Restores the previous state only if the placed one is still there. With 1 placed over 0, an
    // answer that has meanwhile set 0 is kept, and so is a newer request of 2.
    RecordOf(request, rx).request.compare_exchange_strong(placed, previous);
}

void RxState::ReportRequestStatus(Request request, Rx rx, int32_t value)
{
    RequestRecord& record = RecordOf(request, rx);
    // The status is stored before the request is settled. RequestStatus reads them in the opposite
    // order, so once it sees no request it finds the new status, not the one before.
    record.status = value;
    record.request = kRequestNone;
}

int32_t RxState::RequestStatus(Request request, Rx rx) const
{
    const RequestRecord& record = RecordOf(request, rx);
    // The results are status values, not RequestState numbers: kRequestOn is 1 but reads as 2, and
    // kRequestOff is 2 but reads as 0.
    switch (record.request) {
    case kRequestOn:
        return 2;
    case kRequestOff:
        return 0;
    default:
        return record.status;
    }
}

void RxState::ClearRequests()
{
    for (auto& kind : requests_)
        for (RequestRecord& record : kind)
            record.request = kRequestNone;
}

void RxState::ResetMeters()
{
    // The other fields, such as sqlOpen and rxError, keep their last reports.
    for (ReceiverStatus& status : status_) {
        status.smeter = 0;
        status.cmeter = kCentreMeterRest;
        status.busy = 0;
        status.dtmf = 0;
    }
}

void RxState::ResetIdentification()
{
    // unitOption and matrix start at 0 but go to -1 here like the rest; powerOnStatus is left as
    // it is.
    for (auto value : {&Identification::sciVersion, &Identification::cpuVersion, &Identification::unitOption,
                       &Identification::matrixVersion, &Identification::firmType,
                       &Identification::publicFirmVersion, &Identification::privateFirmVersion,
                       &Identification::matrix})
        ident_.*value = kUnanswered;
}

int32_t RxState::RxError(Rx rx) const
{
    // The stored error is only hidden: it shows again once a frequency other than 0 is set.
    return Get(SettingsOf(rx).freq) == 0 ? 0 : Status(rx).rxError.load();
}

void RxState::SetScopeSample(int32_t index, int32_t value)
{
    // Tested while still signed, because -1 cast to size_t would become a huge index.
    if (index >= 0 && index < kScopeSamples)
        scope_[static_cast<size_t>(index)] = value;
}

int32_t RxState::ScopeSample(int32_t index) const
{
    return index >= 0 && index < kScopeSamples ? scope_[static_cast<size_t>(index)].load() : 0;
}

void RxState::ClearScopeSamples()
{
    for (auto& sample : scope_)
        sample = 0;
}

RxState::RequestRecord& RxState::RecordOf(Request request, Rx rx)
{
    return requests_[static_cast<size_t>(request)][Index(rx)];
}

const RxState::RequestRecord& RxState::RecordOf(Request request, Rx rx) const
{
    return requests_[static_cast<size_t>(request)][Index(rx)];
}

} // namespace rigcore
