#include "app/core/Ram.h"

#include "app/core/CsvSeparators.h"
#include "app/core/RegionVariant.h"
#include "app/core/ScanSet.h"

namespace core {

ram_s Ram;

namespace {

constexpr int32_t ScanToneCtcss = 1;

void ResetReceiverRunState(ram_rx_s& rx, const scanset_s& scan)
{
    rx.Scan = {};
    rx.Scan.ToneKind = ScanToneCtcss;
    rx.Scan.DelayTime = ScanDelayTime(scan.Delay);
    rx.SnapToStepGrid = 0;
    rx.DuplexFreqInUse = 0;
    rx.DuplexFreq = 0;
    rx.MonitorOn = 0;
    rx.DtmfDecode = 0;
    rx.Busy = 0;
    rx.Spare = 0;
    rx.SmeterLevel = 0;
    rx.CentreMeter = CentreMeterMiddle;
    rx.SmeterShown = 0;
    rx.DvSignal = 0;
    rx.DvCallState = 0;
    rx.DvCallKind = 0;
    rx.CallSignShown = 0;
    rx.P25CallActive = 0;
    rx.P25Emergency = 0;
    rx.P25IdShown = 0;
    rx.PrioStationStatus[0] = rx.PrioStationStatus[1] = 0;
    rx.WxStationStatus[0] = rx.WxStationStatus[1] = 0;
    for (uint8_t& flag : rx.SetterFlags)
        flag = 0;
    rx.LastDvSql = 1;
    rx.LastP25Sql = 1;
    for (uint8_t& arm : rx.PocketBeepArm)
        arm = 0;
    rx.PocketBeepHit = 0;
}

} // namespace

void ResetRunState()
{
    Ram.HeldKey = 0;
    Ram.RepeatRunning = 0;
    Ram.BeepLatch = 0;
    Ram.SpeakerOn = 0;
    Ram.DiversityStatus = 0;
    Ram.CloneBusy = 0;
    for (int rx = 0; rx < ReceiverCount; ++rx)
        ResetReceiverRunState(Ram.rx[rx], ScanSet[rx]);
}

int32_t RegionVariant()
{
    return Ram.Region;
}

bool IsCancellerRegion()
{
    return Ram.Region == 0;
}

bool IsWideRegion()
{
    return Ram.Region == 6 || Ram.Region == 14;
}

char DecimalSeparator()
{
    return Ram.DecimalSeparator ? Ram.DecimalSeparator : '.';
}

char ListSeparator()
{
    return Ram.ListSeparator ? Ram.ListSeparator : ',';
}

} // namespace core
