#pragma once

#include <cstddef>
#include <cstdint>

namespace rigcore {

// The receivers: MAIN, and SUB, which only the dual-receiver model has.
enum class Rx : uint8_t { Main = 0, Sub = 1 };
constexpr std::size_t kReceiverCount = 2;
constexpr std::size_t Index(Rx rx)
{
    return static_cast<std::size_t>(rx);
}

// The receiver's mode numbers (there is no mode 4).
enum RxMode : uint32_t {
    kModeLsb = 0,
    kModeUsb = 1,
    kModeAm = 2,
    kModeCw = 3,
    kModeFm = 5,
    kModeWfm = 6,
    kModeDv = 7,
    kModeP25 = 8,
};

// Every setting the host stores in the receiver state record.
enum class Setting : uint8_t {
    FreqMain, FreqSub,
    PllRefMain, PllRefSub,
    ModeMain, ModeSub,
    FilterMain, FilterSub,
    AfGainMain, AfGainSub,
    AfMuteMain, AfMuteSub,
    SqlMain, SqlDly, SqlSub,
    MoniMain, MoniSub,
    IfShift,
    AgcMain, AgcSub,
    NbMain, NbSub,
    AfcMain, AfcSub,
    AttMain, AttSub,
    VscMain, VscSub,
    CtcssMain, CtcssSub,
    DtcsMain, DtcsSub,
    Diversity,
    ToneCancelerMain, ToneCancelerSub,
    P25Power, P25Mode, P25Nac, P25Tgid, P25UnitId,
    DsPower, DsMode, DsDsql, DsBaud,
    MoniType,
    Speaker,
    DspUnit, DspOn, DspNr, DspAn,
    Count
};
constexpr int kSettingCount = static_cast<int>(Setting::Count);

// The pending flags: one per setting that still has to be sent. AF gain and
// AF mute share one, and the D-STAR call sign set (two words) has one.
enum class Pending : uint8_t {
    FreqMain, FreqSub,
    PllRefMain, PllRefSub,
    ModeMain, ModeSub,
    FilterMain, FilterSub,
    AfMain, AfSub,
    SqlMain, SqlDly, SqlSub,
    MoniMain, MoniSub,
    IfShift,
    AgcMain, AgcSub,
    NbMain, NbSub,
    AfcMain, AfcSub,
    AttMain, AttSub,
    VscMain, VscSub,
    CtcssMain, CtcssSub,
    DtcsMain, DtcsSub,
    Diversity,
    ToneCancelerMain, ToneCancelerSub,
    P25Power, P25Mode, P25Nac, P25Tgid, P25UnitId,
    DsPower, DsMode, DsCallSignSet, DsDsql, DsBaud,
    MoniType,
    Speaker,
    DspUnit, DspOn, DspNr, DspAn,
    Count
};
constexpr int kPendingCount = static_cast<int>(Pending::Count);

// The pending flag that a change of the setting raises.
Pending PendingOf(Setting setting);

// The settings that each receiver has a copy of.
struct ReceiverSettings {
    Setting freq, pllRef, mode, filter, afGain, afMute, sql, moni, agc, nb, afc, att, vsc, ctcss, dtcs, toneCanceler;
};

constexpr ReceiverSettings kReceiverSettings[kReceiverCount] = {
    {Setting::FreqMain, Setting::PllRefMain, Setting::ModeMain, Setting::FilterMain, Setting::AfGainMain,
     Setting::AfMuteMain, Setting::SqlMain, Setting::MoniMain, Setting::AgcMain, Setting::NbMain, Setting::AfcMain,
     Setting::AttMain, Setting::VscMain, Setting::CtcssMain, Setting::DtcsMain, Setting::ToneCancelerMain},
    {Setting::FreqSub, Setting::PllRefSub, Setting::ModeSub, Setting::FilterSub, Setting::AfGainSub,
     Setting::AfMuteSub, Setting::SqlSub, Setting::MoniSub, Setting::AgcSub, Setting::NbSub, Setting::AfcSub,
     Setting::AttSub, Setting::VscSub, Setting::CtcssSub, Setting::DtcsSub, Setting::ToneCancelerSub},
};

constexpr const ReceiverSettings& SettingsOf(Rx rx)
{
    return kReceiverSettings[Index(rx)];
}

} // namespace rigcore
