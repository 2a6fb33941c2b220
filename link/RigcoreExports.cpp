/*
 * Gives a host program a flat C interface to the link. An export wraps its work in a lambda and
 * passes it to Guarded, which makes an int32_t of the outcome and keeps exceptions inside. Setting
 * exports write and read the receiver state record, whose stored state the scheduler sends once
 * the link is up; reporting exports read what the reply parser put there from the port's reader
 * thread. The send and scan-data exports go to the immediate senders, and the clone exports to the
 * clone channel. The COM port number must be set before the power-on that is to use it.
 */
#include "link/RigcoreExports.h"

#include "link/LinkObjects.h"

#include <span>
#include <type_traits>

// The exported functions: each hands its work to the library's link objects.
//
// Only the list of the interface declares them: an export defined here that
// the list lacks is an error, not a function the library exports unchecked.
#pragma GCC diagnostic error "-Wmissing-declarations"

// Each export has the type the list gives it.
#define RIGCORE_EXPORT(name, returnType, parameters)                                                                 \
    static_assert(std::is_same_v<decltype(&name), returnType(*) parameters>, #name " differs from its list entry");
#include "link/RigcoreInterface.h"

namespace {

using rigcore::DigitalRxData;
using rigcore::Request;
using rigcore::Rx;
using rigcore::RxState;
using rigcore::Setting;
using rigcore::SlowDataRing;
using rigcore::TheCloneChannel;
using rigcore::TheImmediateSenders;
using rigcore::TheLink;
using rigcore::ThePowerSequences;
using rigcore::TheRxState;

// This, kFailure and kNotReported are the same number, so a returned 0 does not tell a host which
// of the cases it met.
constexpr int32_t kNoResult = 0;
// What an export returns when its work failed.
constexpr int32_t kFailure = 0;
// The port's modem lines, the stereo detector and the external speaker jack
// are never reported.
constexpr int32_t kNotReported = 0;
// The scan flag handed on by the two dual-receiver exports that have no such parameter.
constexpr int32_t kNoScanFlag = 0;

// Does an export's work and returns its result, or kNoResult for work that
// has none. An exception from the work ends the export with kFailure: none
// crosses into the caller, which need not be written in C++.
template <typename Work>
int32_t Guarded(const Work& work) noexcept
{
    // The function is noexcept, so an exception that got past the handler would end the process
    // through std::terminate.
    try {
        // The choice is made at compile time because returning the result of a void call from a
        // function of type int32_t would not compile.
        if constexpr (std::is_void_v<std::invoke_result_t<const Work&>>) {
            work();
            return kNoResult;
        } else {
            // The result is converted to int32_t here, so a lambda should state that type itself
            // when its value is an atomic, as the reporting exports do.
            return work();
        }
    } catch (...) {
        return kFailure;
    }
}

// For durations: 500 stays 500 and -5 becomes 0. A plain cast would turn -1 into 4294967295, which
// as milliseconds is more than 49 days.
uint32_t NonNegative(int32_t value)
{
    return value < 0 ? 0 : static_cast<uint32_t>(value);
}

// The record holds unsigned values. One above 2147483647 comes back negative, which is how a
// negative argument cast by SetSetting gets its sign back if the record kept it unchanged.
int32_t GetSetting(Setting setting)
{
    return static_cast<int32_t>(TheRxState().Get(setting));
}

// The result is the caller's argument, not a reading of the record. A host that wants to know what
// was kept must call the matching getter.
int32_t SetSetting(Setting setting, int32_t value)
{
    TheRxState().Set(setting, static_cast<uint32_t>(value));
    return value;
}

// The PLL reference is stored as one the receiver works with; its setter
// returns what it stored.
int32_t SetPllRef(Setting setting, int32_t hz)
{
    // The record may keep another value than hz, so the result is read back after the store and
    // not taken from the argument, as SetSetting does.
    TheRxState().Set(setting, static_cast<uint32_t>(hz));
    return GetSetting(setting);
}

// A caller's buffer of a fixed size.
template <size_t Size>
std::span<uint8_t, Size> Buffer(uint8_t* bytes)
{
    // The pointer carries no length, so the caller's array must hold at least Size bytes. The
    // pointer must not be null either, which the exports test before they come here. With the size
    // in the type, spans of different fixed sizes do not convert into each other.
    return std::span<uint8_t, Size>(bytes, Size);
}

// The same for input buffers; the const element type keeps the link from writing into the caller's
// array.
template <size_t Size>
std::span<const uint8_t, Size> Buffer(const uint8_t* bytes)
{
    return std::span<const uint8_t, Size>(bytes, Size);
}

// The arguments of the dual-receiver model's scan-data setters.
struct VoraChannel {
    // The exports fill this struct by position, so the order of the fields must match their brace
    // lists. Nearly all fields are int32_t, and swapping two of them would compile without a word
    // while sending values to the wrong places.
    int32_t hz;
    int32_t mode;
    int32_t filter;
    int32_t att;
    int32_t ctcss;
    int32_t dtcs;
    int32_t toneCanceler;
    int32_t p25Mode;
    int32_t p25Nac;
    int32_t p25Talkgroup;
    int32_t p25Unit;
    int32_t dsMode;
    // Stays a raw pointer until SetScanRxDataVora has tested it; only then is it made into a span
    // of fixed size.
    const uint8_t* dsCallSignSet;
    int32_t dsDsql;
    int32_t vsc;
    int32_t pllRef;
};

// Nothing without the call sign set.
int32_t SetScanRxDataVora(Rx rx, const VoraChannel& channel, int32_t scanFlag)
{
    // A null pointer drops the whole retune, frequency included, because a span of the call sign
    // set's size must not be formed over it. The host gets the same 0 as after a retune.
    if (!channel.dsCallSignSet)
        return kNoResult;
    // The inner braces are matched by position as well. The frequency is cast explicitly because
    // list initialisation rejects the narrowing of a signed variable to an unsigned field.
    TheImmediateSenders().SetScanRxDataVora(
        rx,
        {static_cast<uint32_t>(channel.hz), channel.mode, channel.filter, channel.att, channel.ctcss, channel.dtcs,
         channel.toneCanceler, channel.p25Mode, channel.p25Nac, channel.p25Talkgroup, channel.p25Unit, channel.dsMode,
         Buffer<RxState::kCallSignSetBytes>(channel.dsCallSignSet), channel.dsDsql, channel.vsc, channel.pllRef},
        scanFlag);
    return kNoResult;
}

} // namespace

extern "C" {

// The link.

int32_t RsSetComportNum(int32_t comNumber)
{
    return Guarded([&]() -> int32_t {
        // A number above 256 is kept as 0, yet the argument is returned: 300 gives back 300 here,
        // while RsGetComportNum then gives 0. The number takes effect at the next power-on; a port
        // already open stays as it is.
        ThePowerSequences().SetComportNum(comNumber);
        return comNumber;
    });
}

int32_t RsGetComportNum()
{
    return Guarded([]() -> int32_t { return ThePowerSequences().ComportNum(); });
}

// Kept for hosts that ask for the line, although the answer is the same constant whether the link
// is up or down.
int32_t RsGetComportDSRstat()
{
    return Guarded([]() -> int32_t { return kNotReported; });
}

int32_t RsGetComportCTSstat()
{
    return Guarded([]() -> int32_t { return kNotReported; });
}

int32_t RsSetMachineType(int32_t type)
{
    return Guarded([&]() -> int32_t {
        // The type goes into the state record and not through Setting, so it has its own accessors
        // there.
        TheRxState().SetMachineType(type);
        return type;
    });
}

int32_t RsGetMachineType()
{
    return Guarded([]() -> int32_t { return TheRxState().MachineType(); });
}

int32_t RsSetHwndScanNotify(int32_t window)
{
    return Guarded([&]() -> int32_t {
        // The port gets the window handle as a 32-bit number, which is also the form in which the
        // host passes it.
        TheLink().Port().SetNotifyWindow(window);
        return window;
    });
}

// Runs the whole sequence in the host's thread and blocks it meanwhile, up to answerTimeoutMs for
// the first answer alone. The result is 0 whether or not the receiver answered; RsGetPowerOnStat
// and RsCheckTxErr tell more.
int32_t RsPowerOn(int32_t answerTimeoutMs)
{
    return Guarded([&] { ThePowerSequences().PowerOn(NonNegative(answerTimeoutMs)); });
}

// Also runs in the caller's thread, and holds the link mutex until the port is closed.
int32_t RsPowerOff()
{
    return Guarded([] { ThePowerSequences().PowerOff(); });
}

int32_t RsCheckTxErr()
{
    // A power-on that cannot open its port sets the link error flag, so this is the call with
    // which a host learns of it.
    return Guarded([]() -> int32_t { return TheRxState().LinkError().Value(); });
}

// The identification.

int32_t RsGetCmdStat()
{
    // The lambda's return type matters: the field is an atomic, which cannot be copied out, and
    // the stated int32_t makes the return load its value. The same holds for the other
    // identification values.
    return Guarded([]() -> int32_t { return TheRxState().Ident().commandStatus; });
}

int32_t RsGetVerSCI()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().sciVersion; });
}

int32_t RsGetVerCPU()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().cpuVersion; });
}

// Filled by the "GD" reply, which raises no event. A host that wants the value after a power-on
// has to ask for it.
int32_t RsGetUnitOption()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().unitOption; });
}

int32_t RsGetMatrixVersion()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().matrixVersion; });
}

int32_t RsGetMatrix()
{
    // Holds four hexadecimal digits of the "GF" reply as one number, so it lies between 0 and
    // 65535.
    return Guarded([]() -> int32_t { return TheRxState().Ident().matrix; });
}

int32_t RsGetFirmType()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().firmType; });
}

int32_t RsGetPublicFirmVer()
{
    // Seven hexadecimal digits make at most 28 bits, so the number is never negative: digits
    // "0001234" read as 0x1234, which is 4660.
    return Guarded([]() -> int32_t { return TheRxState().Ident().publicFirmVersion; });
}

int32_t RsGetPrivateFirmVer()
{
    return Guarded([]() -> int32_t { return TheRxState().Ident().privateFirmVersion; });
}

int32_t RsGetPowerOnStat()
{
    // Set by the replies for which the parser calls MarkAnswered. The identification answers and
    // the diversity status are not among them.
    return Guarded([]() -> int32_t { return TheRxState().Ident().powerOnStatus.Value(); });
}

// Settings of each receiver.

int32_t RsSetFrequency(int32_t hz)
{
    // Storing is all that happens in this call; RsSendFreq is the export that goes to the
    // immediate senders. The frequency passes through the record as an unsigned number.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::FreqMain, hz); });
}

int32_t RsSetFrequency_Sub(int32_t hz)
{
    // The second receiver has a setting of its own, so storing its frequency leaves the main one
    // alone. The other _Sub exports are split in the same way.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::FreqSub, hz); });
}

int32_t RsGetFrequency()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::FreqMain); });
}

int32_t RsGetFrequency_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::FreqSub); });
}

int32_t RsSetPllRefFrequency(int32_t hz)
{
    // The result can differ from hz. A host should keep the returned value if it means to compare
    // it with RsGetPllRefFrequency later.
    return Guarded([&]() -> int32_t { return SetPllRef(Setting::PllRefMain, hz); });
}

int32_t RsSetPllRefFrequency_Sub(int32_t hz)
{
    return Guarded([&]() -> int32_t { return SetPllRef(Setting::PllRefSub, hz); });
}

int32_t RsGetPllRefFrequency()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::PllRefMain); });
}

int32_t RsGetPllRefFrequency_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::PllRefSub); });
}

int32_t RsSetMode(int32_t mode)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::ModeMain, mode); });
}

int32_t RsSetMode_Sub(int32_t mode)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::ModeSub, mode); });
}

int32_t RsGetMode()
{
    // Reads the stored setting, not a report from the receiver: no reply in the parser's tables
    // writes the mode.
    return Guarded([]() -> int32_t { return GetSetting(Setting::ModeMain); });
}

int32_t RsGetMode_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::ModeSub); });
}

int32_t RsSetFilter(int32_t filter)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::FilterMain, filter); });
}

int32_t RsSetFilter_Sub(int32_t filter)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::FilterSub, filter); });
}

int32_t RsGetFilter()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::FilterMain); });
}

int32_t RsGetFilter_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::FilterSub); });
}

int32_t RsSetAfgain(int32_t gain)
{
    // The gain is passed on with no range check at this level, as are the other plain settings.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfGainMain, gain); });
}

int32_t RsSetAfgain_Sub(int32_t gain)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfGainSub, gain); });
}

int32_t RsGetAfgain()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfGainMain); });
}

int32_t RsGetAfgain_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfGainSub); });
}

int32_t RsSetAfmute(int32_t on)
{
    // Writes the stored mute setting. RsSendMute hands its value to the immediate senders instead,
    // and RsSendOneShotAfMute takes a time in milliseconds.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfMuteMain, on); });
}

int32_t RsSetAfmute_Sub(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfMuteSub, on); });
}

int32_t RsGetAfmute()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfMuteMain); });
}

int32_t RsGetAfmute_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfMuteSub); });
}

int32_t RsSetSql(int32_t level)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::SqlMain, level); });
}

int32_t RsSetSql_Sub(int32_t level)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::SqlSub, level); });
}

int32_t RsGetSql()
{
    // This is the level the host asked for. Whether the squelch is open at the moment is reported
    // by RsGetSqlOpen.
    return Guarded([]() -> int32_t { return GetSetting(Setting::SqlMain); });
}

int32_t RsGetSql_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::SqlSub); });
}

int32_t RsSetSqlDly(int32_t delay)
{
    // One setting with no main and sub pair, unlike the squelch level.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::SqlDly, delay); });
}

int32_t RsGetSqlDly()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::SqlDly); });
}

int32_t RsSetMoni(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::MoniMain, on); });
}

int32_t RsSetMoni_Sub(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::MoniSub, on); });
}

int32_t RsGetMoni()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::MoniMain); });
}

int32_t RsGetMoni_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::MoniSub); });
}

int32_t RsSetIfshift(int32_t shift)
{
    // Also a single setting without a _Sub export. A shift of -1 is handed to the record as
    // 4294967295, and GetSetting's cast makes -1 of that again.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::IfShift, shift); });
}

int32_t RsGetIfshift()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::IfShift); });
}

int32_t RsSetAgc(int32_t agc)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AgcMain, agc); });
}

int32_t RsSetAgc_Sub(int32_t agc)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AgcSub, agc); });
}

int32_t RsGetAgc()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AgcMain); });
}

int32_t RsGetAgc_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AgcSub); });
}

int32_t RsSetNb(int32_t nb)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::NbMain, nb); });
}

int32_t RsSetNb_Sub(int32_t nb)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::NbSub, nb); });
}

int32_t RsGetNb()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::NbMain); });
}

int32_t RsGetNb_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::NbSub); });
}

int32_t RsSetAfc(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfcMain, on); });
}

int32_t RsSetAfc_Sub(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AfcSub, on); });
}

int32_t RsGetAfc()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfcMain); });
}

int32_t RsGetAfc_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AfcSub); });
}

int32_t RsSetAtt(int32_t att)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AttMain, att); });
}

int32_t RsSetAtt_Sub(int32_t att)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::AttSub, att); });
}

int32_t RsGetAtt()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AttMain); });
}

int32_t RsGetAtt_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::AttSub); });
}

int32_t RsSetVsc(int32_t on)
{
    // Turns the function on or off in the stored state; what the receiver reports about it arrives
    // separately and is read with RsGetVscbusy.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::VscMain, on); });
}

int32_t RsSetVsc_Sub(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::VscSub, on); });
}

int32_t RsGetVsc()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::VscMain); });
}

int32_t RsGetVsc_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::VscSub); });
}

int32_t RsSetCtcss(int32_t tone)
{
    // Stores the tone for the scheduler. RsSendCtcss takes a tone too but passes it to the
    // immediate senders, and RsSetScanRxData carries one along with a new frequency.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::CtcssMain, tone); });
}

int32_t RsSetCtcss_Sub(int32_t tone)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::CtcssSub, tone); });
}

int32_t RsGetCtcss()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::CtcssMain); });
}

int32_t RsGetCtcss_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::CtcssSub); });
}

int32_t RsSetDtcs(int32_t code)
{
    // Stored independently of the CTCSS tone: setting one does not clear the other in this call.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DtcsMain, code); });
}

int32_t RsSetDtcs_Sub(int32_t code)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DtcsSub, code); });
}

int32_t RsGetDtcs()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DtcsMain); });
}

int32_t RsGetDtcs_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DtcsSub); });
}

int32_t RsSetToneCanceler(int32_t value)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::ToneCancelerMain, value); });
}

int32_t RsSetToneCanceler_Sub(int32_t value)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::ToneCancelerSub, value); });
}

int32_t RsGetToneCanceler()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::ToneCancelerMain); });
}

int32_t RsGetToneCanceler_Sub()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::ToneCancelerSub); });
}

int32_t RsSetDtmfr(int32_t digit)
{
    return Guarded([&]() -> int32_t {
        // Writes the status field that the "I3" reply also fills, not a setting. The digit given
        // here stays readable until the next such reply or call replaces it, so a host can
        // overwrite a digit it has dealt with.
        TheRxState().Status(Rx::Main).dtmf = digit;
        return digit;
    });
}

int32_t RsSetDtmfr_Sub(int32_t digit)
{
    return Guarded([&]() -> int32_t {
        // The second receiver's field is the one the "I7" reply fills.
        TheRxState().Status(Rx::Sub).dtmf = digit;
        return digit;
    });
}

int32_t RsGetDtmfr()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).dtmf; });
}

int32_t RsGetDtmfr_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).dtmf; });
}

// Settings of the receiver as a whole and of its option units.

int32_t RsSetDiverCity(int32_t on)
{
    // The stored wish for diversity. What the receiver reports comes with the "J01" reply and is
    // read with RsGetDiversityStat.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::Diversity, on); });
}

int32_t RsGetDiverCity()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::Diversity); });
}

int32_t RsSetSpeaker(int32_t speaker)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::Speaker, speaker); });
}

int32_t RsGetSpeaker()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::Speaker); });
}

int32_t RsSetDspUnitOn(int32_t on)
{
    // A setting apart from DspOn: this export and RsSetDspOn write different entries, and neither
    // call touches the other's.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DspUnit, on); });
}

int32_t RsGetDspUnitOn()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DspUnit); });
}

int32_t RsSetDspOn(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DspOn, on); });
}

int32_t RsGetDspOn()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DspOn); });
}

int32_t RsSetDspNr(int32_t level)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DspNr, level); });
}

int32_t RsGetDspNr()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DspNr); });
}

int32_t RsSetDspAn(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DspAn, on); });
}

int32_t RsGetDspAn()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DspAn); });
}

int32_t RsSetApco25PowerOn(int32_t on)
{
    // Power, mode and the three identifiers are five separate settings, stored one call at a time.
    // A host that changes several of them has no single call here that stores them together, short
    // of a dual-receiver retune.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::P25Power, on); });
}

int32_t RsGetApco25PowerOn()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::P25Power); });
}

int32_t RsSetApco25Mode(int32_t mode)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::P25Mode, mode); });
}

int32_t RsGetApco25Mode()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::P25Mode); });
}

int32_t RsSetApco25NACSet(int32_t nac)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::P25Nac, nac); });
}

int32_t RsGetApco25NACSet()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::P25Nac); });
}

int32_t RsSetApco25TGIDSet(int32_t talkgroup)
{
    // The talkgroup to listen for, as the host stored it; the one received is delivered by
    // RsGetP25RxID.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::P25Tgid, talkgroup); });
}

int32_t RsGetApco25TGIDSet()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::P25Tgid); });
}

int32_t RsSetApco25UnitIDSet(int32_t unit)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::P25UnitId, unit); });
}

int32_t RsGetApco25UnitIDSet()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::P25UnitId); });
}

int32_t RsSetDSPowerOn(int32_t on)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DsPower, on); });
}

int32_t RsGetDSPowerOn()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DsPower); });
}

int32_t RsSetDSMode(int32_t mode)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DsMode, mode); });
}

int32_t RsGetDSMode()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DsMode); });
}

int32_t RsSetDSDSQL(int32_t code)
{
    // A stored code of its own, separate from the call sign set, which is a byte array and so does
    // not fit into a Setting.
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DsDsql, code); });
}

int32_t RsGetDSDSQL()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DsDsql); });
}

int32_t RsSetDSBaud(int32_t baud)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::DsBaud, baud); });
}

int32_t RsGetDSBaud()
{
    return Guarded([]() -> int32_t { return GetSetting(Setting::DsBaud); });
}

int32_t RsSetDSCallSignSet(const uint8_t* callSignSet)
{
    return Guarded([&] {
        // Null leaves the stored set as it was. The host's array must hold kCallSignSetBytes
        // bytes, and the result is 0 in both cases.
        if (callSignSet)
            TheRxState().SetDsCallSignSet(Buffer<RxState::kCallSignSetBytes>(callSignSet));
    });
}

int32_t RsGetDSCallSignSet(uint8_t* callSignSet)
{
    return Guarded([&] {
        // A null buffer is left out without an error; otherwise kCallSignSetBytes bytes are
        // written, so the host must provide that much room.
        if (callSignSet)
            TheRxState().CopyDsCallSignSet(Buffer<RxState::kCallSignSetBytes>(callSignSet));
    });
}

int32_t RsSetMoniType(int32_t type)
{
    return Guarded([&]() -> int32_t { return SetSetting(Setting::MoniType, type); });
}

// What the receiver reports.

int32_t RsGetBusy()
{
    // The flag comes from bit 0x01 of the "I0" reply; "I4" fills the one for the second receiver.
    // It keeps its last reported value until another status reply arrives.
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).busy; });
}

int32_t RsGetBusy_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).busy; });
}

int32_t RsGetAfopen()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).afOpen; });
}

int32_t RsGetAfopen_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).afOpen; });
}

int32_t RsGetVscbusy()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).vscBusy; });
}

int32_t RsGetVscbusy_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).vscBusy; });
}

int32_t RsGetSqlOpen()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).sqlOpen; });
}

int32_t RsGetSqlOpen_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).sqlOpen; });
}

int32_t RsGetToneDet()
{
    // Bit 0x20 of the same status replies. The flags are stored one after another, so two getter
    // calls may see values from two different replies.
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).toneDetected; });
}

int32_t RsGetToneDet_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).toneDetected; });
}

int32_t RsGetRxerr()
{
    // Goes through the record's RxError and not straight to the rxError status field that the
    // parser stores, unlike the flags above.
    return Guarded([]() -> int32_t { return TheRxState().RxError(Rx::Main); });
}

int32_t RsGetRxerr_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().RxError(Rx::Sub); });
}

int32_t RsGetSmeter()
{
    // Meter replies raise no event, so a host has to poll for the current level.
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).smeter; });
}

int32_t RsGetSmeter_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).smeter; });
}

int32_t RsGetCmeter()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Main).cmeter; });
}

int32_t RsGetCmeter_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().Status(Rx::Sub).cmeter; });
}

int32_t RsGetScanStat()
{
    // Read through RequestStatus, the same call the parser compares before and after a "H9" reply
    // to decide whether the host must take the event before the next reply.
    return Guarded([]() -> int32_t { return TheRxState().RequestStatus(Request::Scan, Rx::Main); });
}

int32_t RsGetScanStat_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().RequestStatus(Request::Scan, Rx::Sub); });
}

int32_t RsGetWXAlertStat()
{
    // The weather-alert request has its own status, settled by the "HB" reply, or by "HF" for the
    // second receiver.
    return Guarded([]() -> int32_t { return TheRxState().RequestStatus(Request::WxAlert, Rx::Main); });
}

int32_t RsGetWXAlertStat_Sub()
{
    return Guarded([]() -> int32_t { return TheRxState().RequestStatus(Request::WxAlert, Rx::Sub); });
}

int32_t RsGetDiversityStat()
{
    return Guarded([]() -> int32_t { return TheRxState().Digital().diversityStatus; });
}

int32_t RsGetScopeBuff(int32_t index)
{
    // The index is the position at which the parser stored the sample: in a reply with base 0x20
    // the third sample is at 34. Scope replies raise no event, so the host chooses when to read.
    return Guarded([&]() -> int32_t { return TheRxState().ScopeSample(index); });
}

int32_t RsGetStereoDet()
{
    return Guarded([]() -> int32_t { return kNotReported; });
}

int32_t RsGetExtspJackIn()
{
    return Guarded([]() -> int32_t { return kNotReported; });
}

int32_t RsGetRxCallSign(uint8_t* header, uint8_t* callSign)
{
    return Guarded([&] {
        // Both buffers are needed; with one of them null neither is filled. The two parts are
        // copied in one call, as the parser stores them in one, and not in two calls between which
        // another reply could come.
        if (header && callSign)
            TheRxState().Digital().CopyCallSign(Buffer<DigitalRxData::kHeaderBytes>(header),
                                                Buffer<DigitalRxData::kCallSignBytes>(callSign));
    });
}

int32_t RsGetTalkEnd()
{
    // Raised as an event each time the "JC7" reply arrives, even with an unchanged value, so the
    // value alone does not show that a new one came.
    return Guarded([]() -> int32_t { return TheRxState().Digital().talkEnd; });
}

int32_t RsGetRxMessage(uint8_t* message)
{
    return Guarded([&] {
        // The host provides kMessageBytes bytes. Nothing is written for a null pointer, and the
        // result does not tell the two cases apart.
        if (message)
            TheRxState().Digital().CopyMessage(Buffer<DigitalRxData::kMessageBytes>(message));
    });
}

int32_t RsGetSlowData(uint8_t* chunk)
{
    return Guarded([&]() -> int32_t {
        // Tested before the ring is touched, so a call without a buffer takes no chunk out of it.
        // The result otherwise comes from TakeSlowData.
        if (!chunk)
            return kNoResult;
        return TheRxState().Digital().TakeSlowData(Buffer<SlowDataRing::kChunkBytes>(chunk));
    });
}

int32_t RsGetP25RxID(uint8_t* callStatus, int32_t* talkgroup, int32_t* unit)
{
    return Guarded([&]() -> int32_t {
        // The pointers are turned into references in the call below, which must not happen with a
        // null one; a host that wants one of the values still has to pass three pointers.
        if (!callStatus || !talkgroup || !unit)
            return kNoResult;
        return TheRxState().Digital().CopyP25RxId(*callStatus, *talkgroup, *unit);
    });
}

int32_t RsGetP25Mute()
{
    return Guarded([]() -> int32_t { return TheRxState().Digital().p25Mute; });
}

int32_t RsGetP25StConnect()
{
    return Guarded([]() -> int32_t { return TheRxState().Digital().p25StConnect; });
}

// Sent at once.

int32_t RsSendFreq()
{
    // Passes the receiver but no frequency, in contrast to the mute, beep and tone senders, which
    // are given their values by the caller.
    return Guarded([] { TheImmediateSenders().SendFreq(Rx::Main); });
}

int32_t RsSendFreq_Sub()
{
    return Guarded([] { TheImmediateSenders().SendFreq(Rx::Sub); });
}

int32_t RsSendMute(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendMute(Rx::Main, value); });
}

int32_t RsSendMute_Sub(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendMute(Rx::Sub, value); });
}

int32_t RsSendBeep(int32_t high, int32_t low)
{
    // The two numbers are handed on in the order high, low. Both have the same type, so a swap
    // would go unnoticed by the compiler.
    return Guarded([&] { TheImmediateSenders().SendBeep(Rx::Main, high, low); });
}

int32_t RsSendBeep_Sub(int32_t high, int32_t low)
{
    return Guarded([&] { TheImmediateSenders().SendBeep(Rx::Sub, high, low); });
}

int32_t RsSendCtcss(int32_t tone)
{
    return Guarded([&] { TheImmediateSenders().SendCtcss(Rx::Main, tone); });
}

int32_t RsSendCtcss_Sub(int32_t tone)
{
    return Guarded([&] { TheImmediateSenders().SendCtcss(Rx::Sub, tone); });
}

int32_t RsSendDtcs(int32_t code)
{
    return Guarded([&] { TheImmediateSenders().SendDtcs(Rx::Main, code); });
}

int32_t RsSendDtcs_Sub(int32_t code)
{
    return Guarded([&] { TheImmediateSenders().SendDtcs(Rx::Sub, code); });
}

int32_t RsSendScan(int32_t value)
{
    // The outcome arrives later as a "H9" reply, whose status the host reads with RsGetScanStat.
    return Guarded([&] { TheImmediateSenders().SendScan(Rx::Main, value); });
}

int32_t RsSendScan_Sub(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendScan(Rx::Sub, value); });
}

int32_t RsSendToneScan(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendToneScan(Rx::Main, value); });
}

int32_t RsSendToneScan_Sub(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendToneScan(Rx::Sub, value); });
}

int32_t RsSendWXAlert(int32_t value)
{
    // Answered by "HB", or by "HF" for the second receiver, and read with RsGetWXAlertStat.
    return Guarded([&] { TheImmediateSenders().SendWXAlert(Rx::Main, value); });
}

int32_t RsSendWXAlert_Sub(int32_t value)
{
    return Guarded([&] { TheImmediateSenders().SendWXAlert(Rx::Sub, value); });
}

int32_t RsSendScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch)
{
    // Takes no receiver, as the scope replies name none either; the samples that come back are
    // read one by one with RsGetScopeBuff.
    return Guarded([&] { TheImmediateSenders().SendScope(state, points, dwell, pitch); });
}

int32_t RsSendOneShotAfMute(int32_t ms)
{
    // A negative time counts as 0, since a cast would make a mute of many days out of it.
    return Guarded([&] { TheImmediateSenders().SendOneShotAfMute(Rx::Main, NonNegative(ms)); });
}

int32_t RsSendOneShotAfMute_Sub(int32_t ms)
{
    return Guarded([&] { TheImmediateSenders().SendOneShotAfMute(Rx::Sub, NonNegative(ms)); });
}

// A receiver retuned to a channel in one step.

int32_t RsSetScanRxData(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t pllRef)
{
    return Guarded([&] {
        // The values are matched by position with the channel's fields, so their order must follow
        // that type. The frequency is cast because braces do not accept the signed variable for an
        // unsigned field.
        TheImmediateSenders().SetScanRxData(Rx::Main, {static_cast<uint32_t>(hz), mode, filter, att, ctcss, pllRef});
    });
}

int32_t RsSetScanRxData_Sub(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t pllRef)
{
    return Guarded([&] {
        TheImmediateSenders().SetScanRxData(Rx::Sub, {static_cast<uint32_t>(hz), mode, filter, att, ctcss, pllRef});
    });
}

int32_t RsSetScanRxDataVora(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                            int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup,
                            int32_t p25Unit, int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql,
                            int32_t vsc, int32_t pllRef)
{
    return Guarded([&]() -> int32_t {
        // Shares its path with RsSetScanRxDataVoraNew: the same arguments with a scanFlag of 0
        // there do exactly what this call does.
        return SetScanRxDataVora(Rx::Main,
                                 {hz, mode, filter, att, ctcss, dtcs, toneCanceler, p25Mode, p25Nac, p25Talkgroup,
                                  p25Unit, dsMode, dsCallSignSet, dsDsql, vsc, pllRef},
                                 kNoScanFlag);
    });
}

int32_t RsSetScanRxDataVora_Sub(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                                int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup,
                                int32_t p25Unit, int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql,
                                int32_t vsc, int32_t pllRef)
{
    return Guarded([&]() -> int32_t {
        return SetScanRxDataVora(Rx::Sub,
                                 {hz, mode, filter, att, ctcss, dtcs, toneCanceler, p25Mode, p25Nac, p25Talkgroup,
                                  p25Unit, dsMode, dsCallSignSet, dsDsql, vsc, pllRef},
                                 kNoScanFlag);
    });
}

int32_t RsSetScanRxDataVoraNew(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                               int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup,
                               int32_t p25Unit, int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql,
                               int32_t vsc, int32_t pllRef, int32_t scanFlag)
{
    return Guarded([&]() -> int32_t {
        // The sixteen channel values go the same way as without the flag; the scan flag travels
        // beside the struct because it belongs to the call and not to the channel.
        return SetScanRxDataVora(Rx::Main,
                                 {hz, mode, filter, att, ctcss, dtcs, toneCanceler, p25Mode, p25Nac, p25Talkgroup,
                                  p25Unit, dsMode, dsCallSignSet, dsDsql, vsc, pllRef},
                                 scanFlag);
    });
}

int32_t RsSetScanRxDataVora_SubNew(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                                   int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup,
                                   int32_t p25Unit, int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql,
                                   int32_t vsc, int32_t pllRef, int32_t scanFlag)
{
    return Guarded([&]() -> int32_t {
        return SetScanRxDataVora(Rx::Sub,
                                 {hz, mode, filter, att, ctcss, dtcs, toneCanceler, p25Mode, p25Nac, p25Talkgroup,
                                  p25Unit, dsMode, dsCallSignSet, dsDsql, vsc, pllRef},
                                 scanFlag);
    });
}

// The raw clone channel.

int32_t RsCl_CommOpen_dummy()
{
    // A bool becomes 1 or 0. As kFailure is 0 too, a false result and an exception look alike to
    // the host.
    return Guarded([]() -> int32_t { return TheCloneChannel().CommOpen() ? 1 : 0; });
}

int32_t RsCl_CommClose_dummy()
{
    return Guarded([]() -> int32_t { return TheCloneChannel().CommClose() ? 1 : 0; });
}

int32_t RsCl_Start()
{
    // Returns 0 even when the start succeeded, so the result must not be read as a failure.
    return Guarded([] { TheCloneChannel().Start(); });
}

int32_t RsCl_Stop()
{
    return Guarded([] { TheCloneChannel().Stop(); });
}

int32_t RsCl_Send(const uint8_t* bytes, int32_t count)
{
    return Guarded([&] {
        // The count is tested before the cast to size_t, which would make a huge length of -1. A
        // count of 0 with a valid pointer still reaches Send, with an empty span.
        if (bytes && count >= 0)
            TheCloneChannel().Send({bytes, static_cast<size_t>(count)});
    });
}

int32_t RsCl_Read(uint8_t* buffer, int32_t size)
{
    return Guarded([&]() -> int32_t {
        // Size is the room in the caller's buffer and bounds the span that Read is given. A
        // missing buffer or a negative size returns 0 without calling Read, so nothing is taken
        // from the channel.
        if (!buffer || size < 0)
            return kNoResult;
        return static_cast<int32_t>(TheCloneChannel().Read({buffer, static_cast<size_t>(size)}));
    });
}

int32_t RsCl_Get_TxBufferCount()
{
    return Guarded([]() -> int32_t { return TheCloneChannel().TxBufferCount(); });
}

int32_t RsCl_GetCommError()
{
    // The channel has its own error value, apart from the link error that RsCheckTxErr returns.
    // Here too an exception would read as 0.
    return Guarded([]() -> int32_t { return TheCloneChannel().CommError(); });
}

} // extern "C"
