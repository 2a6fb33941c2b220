/*
 * Joins the priority watches, weather alerts and AFCs, one of each per receiver, and a single
 * multi-channel monitor into one object that answers the receiver logic's hooks. The scans have no
 * member here: their state lies in the shared receiver RAM and free functions run them. Code that
 * comes through the hooks sees the interface, while code that holds the set itself can take the
 * engine objects from its accessors. Both ways lead to the same objects, so a change made through
 * one shows in the other.
 */
#pragma once

#include "app/core/StateSizes.h"
#include "app/core/TimerService.h"
#include "app/engines/clsAfc.h"
#include "app/engines/clsPrio.h"
#include "app/engines/clsWxAlert.h"
#include "app/engines/mcmoni.h"
#include "app/rxlogic/EngineHooks.h"

namespace engines {

// The engines the receiver logic reaches through its hooks: the scans, the
// priority watch, the weather alert and the AFC of each receiver, the
// multi-channel monitor of MAIN, the pocket beep and the digital call
// indications, with the timers they run on. The program makes one for the
// whole run and installs it.
class EngineSet : public rxlogic::EngineHooks {
public:
    // The default timer service is looked up at each construction that leaves the argument out, so
    // the wanted service must be current by then.
    explicit EngineSet(const MeterScale& scale, core::TimerService& timers = core::CurrentTimerService());
    ~EngineSet() override;
    EngineSet(const EngineSet&) = delete;
    EngineSet& operator=(const EngineSet&) = delete;

    // The index goes straight into the array unchecked: rx must lie from 0 to core::ReceiverCount
    // - 1. The reference stays valid as long as the set lives.
    clsPrio& Prio(int rx) { return prio_[rx]; }
    clsWxAlert& WxAlert(int rx) { return wx_[rx]; }
    clsAfc& Afc(int rx) { return afc_[rx]; }
    mcmoni& Mcm() { return mcm_; }

    int ScanKind(int rx) const override;
    rxlogic::ScanArea ScanEdges(int rx) const override;
    void SetScanDirection(int rx, bool down) override;
    void MarkScanJumped(int rx) override;
    void StopScan(int rx) override;

    bool IsScopeSweeping() const override;
    int ScopeLogKind() const override;

    int PrioState(int rx) const override;
    bool StartPrioWatch(int rx) override;
    bool HasPrioYielded(int rx) const override;
    void StopPrioWatch(int rx) override;
    bool IsPrioChannelShown(int rx) const override;
    bool PrioHoldsSavedVfo(int rx) const override;
    void ReturnPrioToVfo(int rx) override;
    void SetPrioChannelView(int rx, bool on) override;

    int WxState(int rx) const override;
    bool IsWxBusy(int rx) const override;
    bool IsParkedOnWx(int rx) const override;
    int32_t WxChannel(int rx) const override;
    void EndWxAlert(int rx) override;
    void LeaveWxChannel(int rx) override;
    void ParkOnWx(int rx) override;
    void SuspendWxWatch(int rx, bool suspended) override;

    int McmState() const override;
    bool IsMcmHolding() const override;
    bool IsMcmForcingNbOff() const override;
    void StopMcm() override;
    void ClearMcmLevels() override;
    void McmWatchChannel(int channel) override;
    bool StartMcmScan() override;
    void McmBackToSingle() override;
    int McmBank() const override;
    int McmChannel() const override;
    void SelectMcm(int bank, int channel) override;
    McmReading McmChannelReading(int channel) const override;

    void ReleaseAfc(int rx) override;
    void RecenterAfc(int rx) override;
    uint32_t AfcCentre(int rx) const override;
    void SetAfcCentre(uint32_t frequency, int rx) override;

    void StepPrioWatch(int rx) override;
    void StepWxAlert(int rx) override;
    void StepAfc(int rx) override;
    void StepMcm() override;
    void SetAfcEnabled(int rx, bool on) override;
    bool IsWxWatchEnabled(int rx) const override;
    void StartWxWatch(int rx) override;
    void StopWxWatch(int rx) override;

    void EndDvCall() override;
    void EndDvCallDisplay() override;
    void EndP25Display() override;
    void ClearPocketBeep(int rx) override;

private:
    // Members are built in this order and destroyed in the reverse, the monitor first and the
    // priority watches last.
    clsPrio prio_[core::ReceiverCount];
    clsWxAlert wx_[core::ReceiverCount];
    clsAfc afc_[core::ReceiverCount];
    mcmoni mcm_;
};

} // namespace engines
