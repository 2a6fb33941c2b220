/*
 * Forwards plain requests straight to the link, while settings first go into the state record and
 * are sent according to their pending flags. The scan-data setters store the whole channel,
 * retune, then send the other settings that changed and apply. They hold the link mutex from the
 * first store to the last send, so no other holder can send in between. Taking a flag clears it,
 * so a setting sent here is no longer pending.
 */
#include "link/ImmediateSenders.h"

#include <mutex>

namespace rigcore {
namespace {

// The low byte of the scan flag is what the "K0" command carries.
constexpr uint32_t kScanFlagMask = 0xFF;

} // namespace

ImmediateSenders::ImmediateSenders(CLumCtrl& link)
    : link_(link)
    , state_(link.State())
{
}

void ImmediateSenders::SendFreq(Rx rx)
{
    link_.TxFreq(rx, 0);
}

void ImmediateSenders::SendMute(Rx rx, int32_t value)
{
    if (!link_.CloneMode())
        link_.TxMute(rx, value);
}

void ImmediateSenders::SendBeep(Rx rx, int32_t high, int32_t low)
{
    if (!link_.CloneMode())
        link_.TxBeep(rx, high, low);
}

void ImmediateSenders::SendCtcss(Rx rx, int32_t value)
{
    StoreAndSend(rx, SettingsOf(rx).ctcss, value);
}

void ImmediateSenders::SendDtcs(Rx rx, int32_t value)
{
    StoreAndSend(rx, SettingsOf(rx).dtcs, value);
}

void ImmediateSenders::SendScan(Rx rx, int32_t value)
{
    if (!link_.CloneMode())
        link_.TxScan(rx, value);
}

void ImmediateSenders::SendToneScan(Rx rx, int32_t value)
{
    if (!link_.CloneMode())
        link_.TxToneScan(rx, value);
}

void ImmediateSenders::SendWXAlert(Rx rx, int32_t value)
{
    if (!link_.CloneMode())
        link_.TxWXAlert(rx, value);
}

void ImmediateSenders::SendScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch)
{
    if (!link_.CloneMode())
        link_.TxScope(state, points, dwell, pitch);
}

void ImmediateSenders::SendOneShotAfMute(Rx rx, uint32_t ms)
{
    link_.TxOneShotAfMute(rx, ms);
}

void ImmediateSenders::SetScanRxData(Rx rx, const ScanRxData& data)
{
    // Checked before the lock and the stores, so a refused call leaves the record and its pending
    // flags untouched.
    if (Refused(rx))
        return;
    std::lock_guard lock(link_.Mutex());
    const ReceiverSettings& settings = SettingsOf(rx);
    StoreChannel(rx, data.frequency, data.mode, data.filter, data.att, data.pllRef);
    Store(settings.ctcss, data.ctcss);
    Retune(rx, 0);
    SendIfPending(settings.att);
    SendIfPending(settings.ctcss);
}

void ImmediateSenders::SetScanRxDataVora(Rx rx, const ScanRxDataVora& data, int32_t scanFlag)
{
    if (Refused(rx))
        return;
    std::lock_guard lock(link_.Mutex());
    const ReceiverSettings& settings = SettingsOf(rx);
    const bool main = rx == Rx::Main;
    StoreChannel(rx, data.frequency, data.mode, data.filter, data.att, data.pllRef);
    Store(settings.ctcss, data.ctcss);
    Store(settings.dtcs, data.dtcs);
    Store(settings.toneCanceler, data.toneCanceler);
    Store(settings.vsc, data.vsc);
    if (main) {
        Store(Setting::P25Mode, data.p25Mode);
        Store(Setting::P25Nac, data.p25Nac);
        Store(Setting::P25Tgid, data.p25Tgid);
        Store(Setting::P25UnitId, data.p25UnitId);
        Store(Setting::DsMode, data.dsMode);
        state_.SetDsCallSignSet(data.dsCallSignSet);
        Store(Setting::DsDsql, data.dsDsql);
    }

    // Only the low byte counts: 0x102 becomes 2 and forces the full command, while 0x100 becomes 0
    // and forces nothing. SUB gets 0 whatever the caller passed.
    Retune(rx, main ? static_cast<uint32_t>(scanFlag) & kScanFlagMask : 0);
    SendIfPending(settings.att);
    // Chosen by the mode passed in. A value that changed but is not sent in this mode keeps its
    // pending flag: a new dtcs in WFM is stored and stays pending.
    switch (data.mode) {
    case kModeFm:
        SendIfPending(settings.ctcss);
        SendIfPending(settings.dtcs);
        SendIfPending(settings.toneCanceler);
        SendIfPending(settings.vsc);
        break;
    case kModeP25:
        if (main) {
            SendIfPending(Setting::P25Mode);
            SendIfPending(Setting::P25Nac);
            SendIfPending(Setting::P25Tgid);
            SendIfPending(Setting::P25UnitId);
        }
        break;
    case kModeDv:
        if (main) {
            SendIfPending(Setting::DsMode);
            SendIfPending(Pending::DsCallSignSet);
            SendIfPending(Setting::DsDsql);
        }
        break;
    case kModeWfm:
        break;
    default:
        SendIfPending(settings.vsc);
        break;
    }
}

bool ImmediateSenders::Refused(Rx rx) const
{
    return link_.CloneMode() || (rx == Rx::Sub && !state_.IsDual());
}

void ImmediateSenders::Store(Setting setting, int32_t value)
{
    state_.Set(setting, static_cast<uint32_t>(value));
}

void ImmediateSenders::StoreChannel(Rx rx, uint32_t frequency, int32_t mode, int32_t filter, int32_t att, int32_t pllRef)
{
    const ReceiverSettings& settings = SettingsOf(rx);
    state_.Set(settings.freq, frequency);
    Store(settings.mode, mode);
    Store(settings.filter, filter);
    Store(settings.att, att);
    Store(settings.pllRef, pllRef);
}

void ImmediateSenders::Retune(Rx rx, uint32_t scanFlag)
{
    const ReceiverSettings& settings = SettingsOf(rx);
    // The result is dropped because a frequency goes out either way; the call only clears the
    // flag, so that this change is not pending any more.
    state_.TakePending(PendingOf(settings.freq));
    // Both flags are taken before the test below. Inside the || a set mode flag would skip the
    // filter's TakePending and leave that flag set, though the command carries the filter too.
    const bool mode = state_.TakePending(PendingOf(settings.mode));
    const bool filter = state_.TakePending(PendingOf(settings.filter));
    if (mode || filter || scanFlag != 0)
        link_.TxFreq(rx, scanFlag);
    else
        link_.TxFreqHex(rx);
}

void ImmediateSenders::SendIfPending(Setting setting)
{
    SendIfPending(PendingOf(setting));
}

void ImmediateSenders::SendIfPending(Pending pending)
{
    if (state_.TakePending(pending))
        link_.TxSetting(pending);
}

void ImmediateSenders::StoreAndSend(Rx rx, Setting setting, int32_t value)
{
    if (Refused(rx))
        return;
    std::lock_guard lock(link_.Mutex());
    Store(setting, value);
    // A flag left set by an earlier store counts as well, so the command can go out even when the
    // value equals the stored one.
    SendIfPending(setting);
}

} // namespace rigcore
