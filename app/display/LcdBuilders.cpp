/*
 * Fills LcdCurrent, the picture of what the display has to show, from the receiver settings, the
 * run-time state, the memory tables and the live values behind Sources(). Each public builder
 * writes one section or a group of panel fields and returns nothing; drawing is left to others.
 * The tuner, mode and meter builders walk both receivers, hand a running one to a per-receiver
 * helper and blank SUB while it is off. Helpers test the special states first and fall back to the
 * plain frequency, channel or scan text, so the order of their tests decides what is shown.
 */
#include "app/display/LcdBuilders.h"

#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/RegionVariant.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/core/TextHelpers.h"
#include "app/display/LcdDigits.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdSources.h"
#include "app/display/LevelMaps.h"
#include "app/memory/LiveTables.h"
#include "app/panels/NameTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/WatchModes.h"

#include <cstdio>
#include <string>

namespace display {

namespace {

// The values GetMode is compared with. Mode 4 has no constant here, so a receiver in it lights no
// mode lamp and gets no tone kind.
constexpr int32_t ModeLsb = 0, ModeUsb = 1, ModeAm = 2, ModeCw = 3, ModeFm = 5, ModeWfm = 6, ModeDv = 7, ModeP25 = 8;
constexpr int32_t FilterWide = 3;
// Stored as filterIndex when the receiver is off or its filter has no name. A filter numbered 2
// gives the same index, so the value alone does not tell the two cases apart.
constexpr int32_t FilterIndexOff = 2;
// Stored as ifShift while no shift is shown. A real shift can also be 128, so ifShown is what
// tells them apart.
constexpr uint8_t IfShiftHidden = 128;
// Bits of the Tone setting, to be tested with a mask: the reverse bit comes on top of one of the
// others and selects the reversed kind.
constexpr int32_t ToneSquelchBit = 1, DtcsBit = 2, ToneReverseBit = 4;

// The digit that carries the tuning-step mark, by row of the step table
// (the user step has none).
constexpr uint8_t StepMarks[rxlogic::TuningStepCount] = {
    1,                   // 1 Hz
    2, 2, 2,             // 10, 20, 50 Hz
    3, 3,                // 100, 500 Hz
    4, 4, 4, 4, 4, 4,    // 1k to 9k
    5, 5, 5, 5, 5, 5, 5, // 10k to 50k
    6, 6, 6, 6, 6,       // 100k to 500k
    7,                   // 1M
    8,                   // 10M
    0,                   // USER
};

// Condition colours (0x00BBGGRR) of the operated and the other receiver.
constexpr int32_t ConditionOperated = 0xFFD5C3, ConditionOperatedAlert = 0x9A9AFF;
// Read from the low byte up as red, green, blue: 0x1906AB is red AB, green 06, blue 19.
constexpr int32_t ConditionOther = 0xF18D81, ConditionOtherAlert = 0x1906AB;

bool IsSubOperated()
{
    return rxlogic::OperatedReceiver() == core::RxSub;
}

// Compares two truths, so MAIN counts as operated exactly when SUB does not; any index other than
// RxSub is treated as MAIN.
bool IsOperated(int rx)
{
    return (rx == core::RxSub) == IsSubOperated();
}

// A blocked receiver is not off even at frequency 0, because its parked frequency is still shown,
// in grey.
bool IsOff(int rx)
{
    return core::Sys[rx].Freq == 0 && !RxBlocked[rx];
}

// The receivers the builders fill: SUB only while it is switched on.
int BuiltReceivers()
{
    // Callers compare the receiver index with this count, so a result of 1 leaves only index 0 to
    // be built.
    return rxlogic::IsSubWatchOn() ? LcdReceivers : 1;
}

bool IsToneScan(int rx)
{
    return rxlogic::Engines().ScanKind(rx) == rxlogic::ScanTone;
}

bool IsWxBusy(int rx)
{
    return rxlogic::Engines().IsWxBusy(rx);
}

// Takes one value, whose type must match the format's conversion because it goes to snprintf
// unchanged. Results are cut at 31 characters, which is why callers append names of free length
// outside the call.
std::string Formatted(const char* format, auto value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The memory channel and bank the receiver stands on, when they exist.
const memory::banktable* CurrentBank(int rx)
{
    const int32_t bank = core::Sys[rx].Bank;
    // The settings may hold a number outside the table, so every caller has to handle a null
    // result. A pointer that is returned leads into LiveTables and is not owned by the caller.
    if (bank < 0 || bank >= memory::MemBankCount)
        return nullptr;
    return &memory::LiveTables.Bank[static_cast<std::size_t>(bank)];
}

const memory::memchtable* CurrentChannel(int rx)
{
    const memory::banktable* bank = CurrentBank(rx);
    const int32_t ch = core::Sys[rx].Ch;
    if (!bank || ch < 0 || ch >= memory::MemChPerBank)
        return nullptr;
    return &bank->Ch[static_cast<std::size_t>(ch)];
}

// A channel that is unused or does not exist still shows its number: an unused channel 7 gives
// "07: -- BLANK --".
std::string ChannelText(int rx)
{
    const memory::memchtable* channel = CurrentChannel(rx);
    const std::string name = channel && channel->Used ? channel->Name : std::string("-- BLANK --");
    return Formatted("%02d: ", core::Sys[rx].Ch) + name;
}

// Unlike the channel text, a bank that does not exist has nothing after its number.
std::string BankText(int rx)
{
    const memory::banktable* bank = CurrentBank(rx);
    return Formatted("%02d: ", core::Sys[rx].Bank) + (bank ? bank->Name : std::string());
}

// Chooses one source for both captions, the first that applies: weather channel, call sign, P25
// ID, then memory channel and bank. Both captions are reset first, so a branch sets only what it
// needs; the weather branch relies on this to leave the bank caption empty.
void BuildCaptions(int rx, lcdIF_tuner_ms_tag& tuner)
{
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    tuner.memo = {1, {}, {}};
    tuner.bank = {1, {}, {}};
    if (IsWxBusy(rx)) {
        tuner.memo.text = Formatted("WX-%02d", Sources().WxChannel(rx));
        // On the compact panel the alert is added to the caption only in the blink's on phase, so
        // the text alternates between "WX-03" and "WX-03  WX Alert".
        if (rxlogic::ControlBar.PanelMode == rxlogic::PanelCompact &&
            rxlogic::Engines().WxState(rx) == rxlogic::WxAlertActive && Sources().ScanBlink(rx))
            tuner.memo.text += "  WX Alert";
    } else if (ram.CallSignShown) {
        tuner.memo.title = "Call";
        tuner.memo.text = ram.CallSignText[0];
        tuner.bank.text = ram.CallSignText[1];
        tuner.bank.title = ram.MessageShown ? "Msg" : " ";
    } else if (ram.P25IdShown) {
        tuner.memo.title = "ID";
        tuner.memo.text = ram.P25IdText[0];
        tuner.bank.text = ram.P25IdText[1];
        std::string talkgroup = ram.P25IdText[1];
        // The trimming works on a copy and only decides the title; the caption text set above
        // keeps its blanks. A text of nothing but blanks thus gets no "TGID".
        core::TrimBlanks(talkgroup);
        tuner.bank.title = talkgroup.empty() ? " " : "TGID";
    } else {
        tuner.memo.text = ChannelText(rx);
        tuner.bank.text = BankText(rx);
    }
}

// Picks what the digits show, first match wins: the duplex frequency in use, the tone of a tone
// scan, the ten-key entry on the operated receiver, else the frequency. Grey is cleared first
// because only the last case can set it.
void BuildTunerDigits(int rx, lcdIF_tuner_ms_tag& tuner)
{
    const bool blocked = RxBlocked[rx] != 0;
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    tuner.digitsGrey = 0;
    tuner.lowDot = 1;
    tuner.highDot = 1;
    // A blocked receiver skips this case, so a duplex frequency still marked as in use does not
    // hide its parked frequency.
    if (!blocked && ram.DuplexFreqInUse == 1) {
        FrequencyDigits(ram.DuplexFreq, tuner);
    } else if (IsToneScan(rx)) {
        ToneScanDigits(Sources().ToneScanStep(rx), tuner);
    } else if (IsOperated(rx) && rxlogic::IsTenKeyEntryOpen()) {
        TenKeyDigits(tuner);
    } else {
        FrequencyDigits(blocked ? ram.ParkedFreq : core::Sys[rx].Freq, tuner);
        tuner.digitsGrey = blocked ? 1 : 0;
    }
}

void BuildTunerRx(int rx, lcdIF_tuner_ms_tag& tuner)
{
    const bool blocked = RxBlocked[rx] != 0;
    const bool off = IsOff(rx);
    const int32_t ts = core::Sys[rx].Ts;
    // Guards both lookups below: a step number outside the table gives an empty label and no mark
    // instead of reading past the arrays.
    const bool stepKnown = ts >= 0 && ts < rxlogic::TuningStepCount;
    BuildTunerDigits(rx, tuner);
    tuner.grey = blocked ? 1 : 0;
    tuner.tsShown = 1;
    tuner.tsText = off || IsWxBusy(rx) || !stepKnown ? std::string() : rxlogic::TuningStepTable[ts].label;
    // During a tone scan the digits show no frequency, so the mark goes while the step label
    // stays. Otherwise the row picks the digit: row 4, 100 Hz, marks digit 3.
    tuner.tsMark = off || IsToneScan(rx) || IsWxBusy(rx) || !stepKnown ? 0 : StepMarks[ts];
    BuildCaptions(rx, tuner);
    tuner.dupGrey = blocked ? 1 : 0;
    tuner.dup = off ? 0 : static_cast<uint8_t>(core::Sys[rx].Dup);
}

// The reset has to come first, as it would overwrite the blank digits.
void ClearTunerRx(lcdIF_tuner_ms_tag& tuner)
{
    tuner = {};
    tuner.digit.fill(LcdBlankDigit);
}

// Gives one kind for the receiver's mode, or none. With both FM bits set tone squelch wins over
// DTCS.
uint8_t ToneKind(int rx, int32_t mode)
{
    const core::sys_s& sys = core::Sys[rx];
    const bool reverse = (sys.Tone & ToneReverseBit) != 0;
    if (mode == ModeFm && (sys.Tone & ToneSquelchBit))
        return reverse ? ToneKindTsqlReverse : ToneKindTsql;
    if (mode == ModeFm && (sys.Tone & DtcsBit))
        return reverse ? ToneKindDtcsReverse : ToneKindDtcs;
    // Settings 1 and 2 are added to the first kind, 1 giving ToneKindDvSql1 and 2 the kind after
    // it, so the two constants must stay consecutive. The P25 case below needs the same.
    if (mode == ModeDv && (sys.dstar.DvSql == 1 || sys.dstar.DvSql == 2))
        return static_cast<uint8_t>(ToneKindDvSql1 + sys.dstar.DvSql - 1);
    if (mode == ModeP25 && (sys.P25Sql == 1 || sys.P25Sql == 2))
        return static_cast<uint8_t>(ToneKindP25Sql1 + sys.P25Sql - 1);
    return ToneKindNone;
}

// The pocket-beep indicator of a tone kind: its arm, or the blink phase
// while the beep was triggered.
uint8_t PocketBeepShown(int rx, uint8_t toneKind)
{
    if (toneKind == ToneKindNone)
        return 0;
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    // Two neighbouring kinds share one arm: kinds 1 and 2 use arm 0, kinds 3 and 4 use arm 1.
    // Renumbering the kinds would break this pairing.
    const bool armed = ram.PocketBeepArm[(toneKind - 1) / 2] != 0;
    // An armed beep is shown steadily; the blink phase matters only when the arm is not set.
    return armed || (Sources().PocketBeepBlink() && ram.PocketBeepHit) ? 1 : 0;
}

// Returns 1 for Msk, 2 for Train, 3 for Vsc, 0 for none. The first match wins, so in FM the first
// two hide Vsc, which is otherwise bound to its availability and not to a mode here.
uint8_t Canceller(int rx, int32_t mode)
{
    const core::sys_s& sys = core::Sys[rx];
    if (mode == ModeFm && sys.Msk)
        return 1;
    if (mode == ModeFm && sys.Train)
        return 2;
    return sys.Vsc && rxlogic::IsVscAvailable(rx) ? 3 : 0;
}

// Picks the mute setting by the audio path in use and returns it as stored, which is why the lamps
// compare it with 0.
uint8_t Muted(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    return rxlogic::ControlBar.PcAudio ? sys.MuteP : sys.MuteR;
}

// While blocked, the attenuator is judged by whether the parked frequency is valid, not by the
// availability check used for a running receiver.
bool IsAttShown(int rx)
{
    if (!core::Sys[rx].Att)
        return false;
    return RxBlocked[rx] ? rxlogic::IsValidFrequency(core::Ram.rx[rx].ParkedFreq) : rxlogic::IsAttAvailable(rx);
}

bool IsSideband(int32_t mode)
{
    return mode == ModeLsb || mode == ModeUsb;
}

// Fills the mode section of one receiver. An off receiver loses its texts, attenuator, tone, beep,
// canceller and IF shift, while monitor, mute, AFC, AGC and noise blanker are taken without that
// test.
void BuildModeRx(int rx, lcdIF_mode_ms_tag& ms)
{
    const core::sys_s& sys = core::Sys[rx];
    const bool blocked = RxBlocked[rx] != 0;
    const bool off = IsOff(rx);
    const int32_t mode = rxlogic::GetMode(rx);
    const int32_t filter = rxlogic::GetFilter(rx);
    // The suffix needs Auto to be exactly 1, whereas the AUTO lamp lights for any value but 0.
    ms.mode = {blocked, 1, off ? std::string() : std::string(panels::ModeName(mode)) + (sys.Auto == 1 ? " (Auto)" : "")};
    ms.filter = {blocked, 1, off ? std::string() : std::string(panels::FilterName(filter))};
    ms.moni = core::Ram.rx[rx].MonitorOn;
    ms.mute = Muted(rx);
    ms.afc = rxlogic::IsAfcOn(rx);
    ms.agc = rxlogic::IsAgcOn(rx);
    ms.nb = sys.Nb && rxlogic::IsNbAvailable(rx);
    ms.att = !off && IsAttShown(rx);
    ms.toneKind = off ? 0 : ToneKind(rx, mode);
    // Reads the tone kind set just above, so the two lines must keep their order.
    ms.pocketBeep = off ? 0 : PocketBeepShown(rx, ms.toneKind);
    ms.canceller = off ? 0 : Canceller(rx, mode);
    ms.grey.fill(blocked);
    ms.filterIndex = off || panels::FilterName(filter).empty() ? FilterIndexOff : static_cast<uint8_t>(filter);
    const bool ifShown = !off && (IsSideband(mode) || mode == ModeCw);
    ms.ifShift = ifShown ? static_cast<uint8_t>(core::Common.IfShift) : IfShiftHidden;
    ms.ifShown = ifShown;
}

bool IsScanRunning(int rx)
{
    return rxlogic::Engines().ScanKind(rx) != rxlogic::ScanNone;
}

// The condition text of the meter while its blink phase is on, and whether
// it alerts.
struct Condition {
    // Points to a string literal in every case, so nothing has to be freed or kept alive.
    const char* text;
    bool alert;
};

// Ranks the states, first match wins: weather alert, pause, priority watch, busy stop, then the
// kind of scan. A paused priority watch therefore reads "Pause". Only the alert and the busy stops
// ask for the alert colour.
Condition ConditionOf(int rx)
{
    // Indexed by the scan kind, so the texts must follow the order of the Scan constants; the
    // range test at the end keeps an unknown kind out of the array.
    static constexpr const char* ScanTexts[] = {"", "PROG Scan", "AUTO MW Scan", "MEMO Scan", "TONE Scan"};
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    const int prio = engines.PrioState(rx);
    const int kind = engines.ScanKind(rx);
    if (engines.WxState(rx) == rxlogic::WxAlertActive)
        return {"WX Alert", true};
    if ((IsScanRunning(rx) || prio != rxlogic::PrioOff) && Sources().IsScanPaused(rx))
        return {"Pause", false};
    if (prio == rxlogic::PrioWatching || prio == rxlogic::PrioChecking)
        return {"PRIO Scan", false};
    if (prio == rxlogic::PrioListening)
        return {"Busy Stop", true};
    if (IsScanRunning(rx) && Sources().IsScanBusyStop(rx))
        return {"Busy Stop", true};
    if (kind > rxlogic::ScanNone && kind <= rxlogic::ScanTone)
        return {ScanTexts[kind], false};
    return {"", false};
}

// Priority watch hides the icon of a scan running beside it. The icon array follows the order of
// the scan kinds, and a kind outside it gets no icon.
uint8_t ScanIcon(int rx)
{
    static constexpr uint8_t Icons[] = {ScanIconNone, ScanIconProg, ScanIconAutoMw, ScanIconMemo, ScanIconTone};
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (engines.PrioState(rx) != rxlogic::PrioOff)
        return ScanIconPrio;
    const int kind = engines.ScanKind(rx);
    return kind >= rxlogic::ScanNone && kind <= rxlogic::ScanTone ? Icons[kind] : ScanIconNone;
}

uint8_t CentreMeter(int rx)
{
    const int32_t mode = rxlogic::GetMode(rx);
    const bool fmLike = mode == ModeFm || mode == ModeDv || mode == ModeP25;
    // No indication without a frequency, outside FM, DV and P25, in the wide filter or while the
    // link is not powered.
    if (core::Sys[rx].Freq == 0 || !fmLike || rxlogic::GetFilter(rx) == FilterWide || !rxlogic::ControlBar.LinkPowered)
        return 0;
    const int32_t reading = Sources().CentreMeter(rx);
    // 128 is the centre: 127 gives 1, 128 gives 2, 129 gives 3, and 0 stays free for no
    // indication.
    return reading < 128 ? 1 : reading == 128 ? 2 : 3;
}

void BuildMeterRx(int rx, lcdIF_meter_ms_tag& ms)
{
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    ms.busy = rxlogic::GetBusyHideReason(rx) ? 0 : ram.Busy;
    Condition condition{"", false};
    // In the blink's off phase the condition stays empty, so its text disappears and the colour
    // returns to the normal one.
    if (Sources().ScanBlink(rx))
        condition = ConditionOf(rx);
    const bool operated = IsOperated(rx);
    ms.cond = {1, "CONDITION:", condition.text,
               operated ? (condition.alert ? ConditionOperatedAlert : ConditionOperated)
                        : (condition.alert ? ConditionOtherAlert : ConditionOther)};
    ms.scanIcon = ScanIcon(rx);
    ms.wxOn = core::ScanSet[rx].WxOn;
    ms.smeter = static_cast<uint8_t>(ram.SmeterShown);
    const int32_t sql = core::Sys[rx].Sql;
    // Only the upper half of the squelch range moves the mark, stretched to twice its width: 128
    // gives 0, 192 gives 128 and 255 gives 254 before the conversion to segments. Lower settings
    // leave the level at 0.
    ms.sqlMark = static_cast<uint8_t>(LevelToMeterSegments(sql >= 128 ? 2 * sql - 256 : 0));
    ms.centre = CentreMeter(rx);
}

// The time scale in minutes by the scope's Time setting.
constexpr int32_t ScopeTimeScales[] = {3, 10, 30, 100};
constexpr uint8_t ScopeModeTime = 1;
constexpr int32_t ScopeLimitPoints = 2;

// Whole units only, the rest is dropped: 500 gives "500", 12500 gives "12k", 2500000 gives "2M".
// The million test must come first, since the last line takes everything from 1000 up.
std::string SpanText(int32_t hz)
{
    if (hz >= 1000000)
        return Formatted("%dM", hz / 1000000);
    if (hz < 1000)
        return Formatted("%d", hz);
    return Formatted("%dk", hz / 1000);
}

void FrequencyCaptions(const LcdSources::ScopeSweep& sweep, lcdIF_scope_tag& scope)
{
    // A second decimal appears only when the step needs it: 12500 Hz gives "12.5k", 6250 Hz gives
    // "6.25k".
    const char* stepFormat = sweep.pitchHz % 100 == 0 ? "%.1fk" : "%.2fk";
    scope.step = {1, Formatted(stepFormat, sweep.pitchHz / 1000.0)};
    // The edges mean nothing while the points were cut to the plot's width.
    const bool edges = sweep.limit != ScopeLimitPoints;
    const std::string span = SpanText(sweep.spanHz);
    scope.index[0].text = edges ? "-" + span : std::string();
    scope.index[1].text = Formatted("SPAN %d", sweep.spanIndex + 1);
    scope.index[2].text = edges ? "+" + span : std::string();
}

// Labels the full time and its half, and clears the third caption. A Time setting outside the
// table leaves all three empty.
void TimeCaptions(lcdIF_scope_tag& scope)
{
    const int32_t time = core::ScopeSet.Time;
    const bool known = time >= 0 && time < static_cast<int32_t>(std::size(ScopeTimeScales));
    const int32_t minutes = known ? ScopeTimeScales[time] : 0;
    scope.index[0].text = known ? Formatted("%d min", minutes) : std::string();
    // Half the scale, with a decimal only for an odd number: 3 minutes gives "1.5 min", 10 gives
    // "5 min".
    scope.index[1].text = !known           ? std::string()
                          : minutes % 2 != 0 ? Formatted("%.1f min", minutes * 0.5)
                                             : Formatted("%d min", minutes / 2);
    scope.index[2].text.clear();
}

// The colours of a monitor channel's states (0x00BBGGRR): black, grey, light
// grey, red.
constexpr int32_t McmStateColours[] = {0x000000, 0x626262, 0xACACAC, 0x0000FF};
constexpr int32_t McmInfoColour = 0xFFFFFF;

// A state outside the table takes the first colour, black.
int32_t McmColour(int32_t state)
{
    return state >= 0 && state < static_cast<int32_t>(std::size(McmStateColours)) ? McmStateColours[state]
                                                                                   : McmStateColours[0];
}

// The monitor channel of the watched bank, when both exist and it is in use.
const memory::memchtable* McmChannelInUse(int32_t channel)
{
    const int32_t bank = Sources().McmBank();
    // Both numbers are checked before the casts below, because a negative one would turn into a
    // huge index.
    if (bank < 0 || bank >= memory::McmBankCount || channel < 0 || channel >= memory::McmChPerBank)
        return nullptr;
    const memory::memchtable& ch = memory::LiveTables.McmBank[static_cast<std::size_t>(bank)]
                                       .Ch[static_cast<std::size_t>(channel)];
    return ch.Used ? &ch : nullptr;
}

// Sets info.state to 2 for one channel, 1 while scanning and 0 otherwise. Outside the one-channel
// state the channel, name and frequency keep their earlier values, so a reader must look at the
// state first.
void BuildMcmInfo(int state, lcdIF_mcmbox_tag& mcmbox)
{
    mcmbox_info_tag& info = mcmbox.info;
    info.colour = McmInfoColour;
    if (state == rxlogic::McmOneChannel) {
        const int32_t selected = Sources().McmSelectedChannel();
        const memory::memchtable* channel = McmChannelInUse(selected);
        info.channel = selected;
        info.name = channel ? channel->Name : std::string();
        info.frequency = channel ? channel->Freq : 0;
        info.text = "0";
        info.state = 2;
    } else if (state == rxlogic::McmScanning) {
        info.text = "SCANNING";
        info.state = 1;
    } else {
        info.text.clear();
        info.state = 0;
    }
}

// lamp indices of the mode lamps.
enum ModeLamp : int {
    // The position of a name is its index in panel.lamp, so inserting or moving one shifts the
    // lamps after it.
    LampSsb, LampCw, LampAm, LampWfm, LampFm, LampAuto, LampDv, LampP25, LampMainMoni, LampMainMute,
    LampSubMoni, LampSubMute, LampAfc, LampAtt, LampNb, LampAgc, LampTsql, LampDtcs, LampMsk, LampTrain,
    LampVsc, LampDigitalSql,
};

// The lamps that go dark while the operated receiver does not run.
constexpr size_t DarkWhenOff[] = {LampSsb, LampCw,   LampAm,   LampWfm, LampFm,    LampDv,        LampP25,
                                  LampAtt, LampTsql, LampDtcs, LampMsk, LampTrain, LampDigitalSql};

// Scales 0 to 255 to 0 to 100, rounding down: 128 gives 50 and only 255 reaches 100.
int32_t Percent(int32_t level)
{
    return level * 100 / 255;
}

} // namespace

// On a model that is not dual both digital options stay off, whatever their switches say. The
// combined digitalOpt is derived from the two panel flags and must be set after them.
void BuildLayoutFlags()
{
    lcdIF_panel_tag& panel = LcdCurrent.panel;
    const int32_t region = core::RegionVariant();
    const bool dual = core::IsDualModel();
    panel.regionSet = region != 0;
    panel.regionZero.fill(region == 0);
    panel.p25Opt = dual && rxlogic::IsP25OptionOn();
    panel.dvOpt = dual && rxlogic::IsDvOptionOn();
    LcdCurrent.digitalOpt = panel.p25Opt || panel.dvOpt;
    panel.regionWide = core::IsWideRegion();
}

void BuildTunerModel()
{
    lcdIF_tuner_tag& tuner = LcdCurrent.tuner;
    tuner.selSub = IsSubOperated();
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        if (rx < BuiltReceivers())
            BuildTunerRx(rx, tuner.ms[rx]);
        else
            ClearTunerRx(tuner.ms[rx]);
    }
    tuner.blinkA = Sources().IsDigitalBlinkA();
    tuner.blinkB = Sources().IsDigitalBlinkB();
}

void BuildModeModel()
{
    lcdIF_mode_tag& mode = LcdCurrent.mode;
    mode.selSub = IsSubOperated();
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        if (rx < BuiltReceivers())
            BuildModeRx(rx, mode.ms[rx]);
        else
            mode.ms[rx] = {};
    }
}

// Besides the per-receiver part this sets the diversity status, which is 0 unless diversity is in
// effect, so a leftover status is not shown.
void BuildMeterModel()
{
    lcdIF_meter_tag& meter = LcdCurrent.meter;
    meter.selSub = IsSubOperated();
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        if (rx < BuiltReceivers())
            BuildMeterRx(rx, meter.ms[rx]);
        else
            meter.ms[rx] = {};
    }
    meter.diversity = rxlogic::IsDiversityEffective() ? static_cast<uint8_t>(core::Ram.DiversityStatus) : 0;
}

void BuildScopeModel()
{
    lcdIF_scope_tag& scope = LcdCurrent.scope;
    // One local sweep serves the whole function, so captions, pause and limit describe the same
    // sweep.
    const LcdSources::ScopeSweep sweep = Sources().Scope();
    const bool timeMode = core::ScopeSet.Mode == ScopeModeTime;
    const bool sweeping = sweep.kind != 0;
    scope.shownMode = timeMode ? 2 : 1;
    // While logging, the save mark shows in the even blink phases and is hidden in the odd ones.
    scope.save = {static_cast<uint8_t>(sweep.logging && sweep.saveBlink % 2 == 0), {}};
    scope.paused = sweeping && sweep.paused;
    // The captions are reset before the two caption functions fill in their texts; a later reset
    // would wipe them.
    for (lcdIF_scope_text_tag& caption : scope.index)
        caption = {sweeping, {}};
    scope.index[2].shown = sweeping && !timeMode;
    scope.step = {0, {}};
    if (sweeping && !timeMode)
        FrequencyCaptions(sweep, scope);
    else if (sweeping)
        TimeCaptions(scope);
    scope.kind = sweep.kind;
    scope.pause = {sweep.pauseShown, sweep.pauseCentreHz, sweep.pauseReceiverHz};
    // Any kind of limit lights this, but only while a sweep is running and not paused.
    scope.limit = sweeping && !sweep.paused && sweep.limit != 0 ? 1 : 0;
}

void BuildDtmfModel()
{
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        const core::dtmf_s& dtmf = core::Dtmf[rx];
        LcdCurrent.dtmf[rx].detailOpen = dtmf.DtmfDetailOpen != 0;
        // Copies the whole source array, so the target must have room for at least as many digits.
        std::copy(std::begin(dtmf.DtmfDigits), std::end(dtmf.DtmfDigits), LcdCurrent.dtmf[rx].digits.begin());
    }
}

void BuildMcmBoxModel()
{
    lcdIF_mcmbox_tag& mcmbox = LcdCurrent.mcmbox;
    const LcdSources& sources = Sources();
    const int state = rxlogic::Engines().McmState();
    for (int i = 0; i < LcdMcmCells; ++i) {
        mcmbox_box_tag& box = mcmbox.box[static_cast<size_t>(i)];
        box.channel = i;
        if (const memory::memchtable* channel = McmChannelInUse(i)) {
            box.empty = 0;
            box.name = channel->Name;
            box.frequency = channel->Freq;
            box.colour = McmColour(sources.McmChannelState(i));
            box.level = sources.McmLevel(i);
        } else {
            // Only the flag is set for a channel not in use. Name, frequency, colour and level
            // keep their earlier values, so empty has to be tested before they are used.
            box.empty = 1;
        }
        // Does not depend on the channel being in use: an empty cell can be the selected one.
        box.selected = state == rxlogic::McmOneChannel && i == sources.McmSelectedChannel();
    }
    BuildMcmInfo(state, mcmbox);
    mcmbox.scanning = state == rxlogic::McmScanning;
}

// The lamp tests the frequency alone, so a blocked receiver at frequency 0 has a dark lamp while
// the tuner section still holds its duplex setting. The dial angles are refreshed here as well.
void BuildDupLamps()
{
    lcdIF_panel_tag& panel = LcdCurrent.panel;
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        const core::sys_s& sys = core::Sys[rx];
        panel.dupOn[rx] = sys.Freq != 0 ? static_cast<uint8_t>(sys.Dup) : 0;
        panel.knob[rx].dialAngle = Sources().DialAngle(rx);
    }
}

// The lamps follow the operated receiver, except monitor and mute, which exist for MAIN and SUB
// separately. The knob positions of both receivers are set at the end.
void BuildModeLamps()
{
    lcdIF_panel_tag& panel = LcdCurrent.panel;
    const int o = IsSubOperated() ? core::RxSub : core::RxMain;
    const core::sys_s& sys = core::Sys[o];
    const int32_t m = rxlogic::GetMode(o);
    const bool fm = m == ModeFm;
    auto& lamp = panel.lamp;
    lamp[LampSsb] = IsSideband(m);
    lamp[LampCw] = m == ModeCw;
    lamp[LampAm] = m == ModeAm;
    lamp[LampWfm] = m == ModeWfm;
    lamp[LampFm] = fm;
    lamp[LampAuto] = sys.Auto != 0;
    lamp[LampDv] = m == ModeDv;
    lamp[LampP25] = m == ModeP25;
    lamp[LampMainMoni] = core::Ram.rx[core::RxMain].MonitorOn != 0;
    lamp[LampMainMute] = Muted(core::RxMain) != 0;
    lamp[LampSubMoni] = core::Ram.rx[core::RxSub].MonitorOn != 0;
    lamp[LampSubMute] = Muted(core::RxSub) != 0;
    lamp[LampAfc] = rxlogic::IsAfcOn(o);
    lamp[LampAtt] = sys.Att && rxlogic::IsAttAvailable(o);
    lamp[LampNb] = sys.Nb && rxlogic::IsNbAvailable(o);
    lamp[LampAgc] = rxlogic::IsAgcOn(o);
    // Each tone bit lights its own lamp, so both can be lit at once, while the display's tone kind
    // names only one.
    lamp[LampTsql] = fm && (sys.Tone & ToneSquelchBit);
    lamp[LampDtcs] = fm && (sys.Tone & DtcsBit);
    lamp[LampMsk] = fm && sys.Msk;
    lamp[LampTrain] = fm && sys.Train;
    lamp[LampVsc] = sys.Vsc && rxlogic::IsVscAvailable(o);
    lamp[LampDigitalSql] = (m == ModeDv && sys.dstar.DvSql != 0) || (m == ModeP25 && sys.P25Sql != 0);
    // SSB and CW stay dark while SUB is operated, whatever its mode. This and the next step must
    // follow the assignments above, which would light the lamps again.
    if (o == core::RxSub)
        lamp[LampSsb] = lamp[LampCw] = 0;
    if (sys.Freq == 0) {
        for (const size_t dark : DarkWhenOff)
            lamp[dark] = 0;
    }
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        panel.knob[rx].afGain = Percent(Sources().AfGainLevel(rx));
        panel.knob[rx].sql = Percent(core::Sys[rx].Sql);
        panel.knob[rx].ifShift = Percent(core::Common.IfShift);
    }
}

void BuildScanLamps()
{
    lcdIF_panel_tag& panel = LcdCurrent.panel;
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        const int kind = engines.ScanKind(rx);
        // Filled by position, so the order is fixed: four scan kinds, priority, weather. Priority
        // and weather can be lit beside a scan kind, unlike the single scan icon.
        panel.scanLamp[rx] = {kind == rxlogic::ScanProgram,
                              kind == rxlogic::ScanAutoMw,
                              kind == rxlogic::ScanMemory,
                              kind == rxlogic::ScanTone,
                              engines.PrioState(rx) != rxlogic::PrioOff,
                              core::ScanSet[rx].WxOn != 0};
        panel.knob[rx].scanSpeed = core::ScanSet[rx].Speed;
        panel.knob[rx].scanDelay = core::ScanSet[rx].Delay;
    }
}

void BuildScopeModeLamp()
{
    LcdCurrent.panel.scopeMode = core::ScopeSet.Mode;
}

void BuildDspLamps()
{
    lcdIF_panel_tag& panel = LcdCurrent.panel;
    const bool audio = rxlogic::IsDspAudioOn();
    panel.dspOn = core::DspSet.Dsp;
    // ANF and NR light only while the DSP audio is on, whereas the DSP lamp shows its own setting.
    panel.anfOn = audio && core::DspSet.Anf;
    panel.nrOn = audio && core::DspSet.Nr;
    // Maps levels 1 to 15 to 0 to 100: 1 gives 0, 8 gives 50, 15 gives 100.
    panel.nrLevel = (core::DspSet.NrLevel * 100 - 100) / 14;
}

void BuildDtmfLamps()
{
    constexpr size_t FirstEntryLamp = 3, FirstActionLamp = 8;
    constexpr int32_t ActionCount = 3;
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        const core::dtmf_s& dtmf = core::Dtmf[rx];
        auto& lamp = LcdCurrent.panel.dtmfLamp[rx];
        // Everything is cleared first because the steps below only light the chosen entry and
        // action; otherwise the previous choice would stay lit.
        lamp.fill(0);
        lamp[0] = dtmf.Dtmf;
        lamp[1] = dtmf.Dtmf && dtmf.Remote;
        lamp[2] = dtmf.DtmfDetailOpen;
        const int32_t entry = dtmf.DtmfIndex;
        // Without a valid entry there is no action to read, so only the first three lamps can be
        // lit for this receiver.
        if (entry < 0 || entry >= core::DtmfActionCount)
            continue;
        // Entry 2 lights lamp 5, and if its action is 1 lamp 9 as well. An action outside 0 to 2
        // lights no action lamp.
        lamp[FirstEntryLamp + static_cast<size_t>(entry)] = 1;
        const int32_t action = dtmf.Actions[entry].Action;
        if (action >= 0 && action < ActionCount)
            lamp[FirstActionLamp + static_cast<size_t>(action)] = 1;
    }
}

} // namespace display
