#pragma once

#include "app/core/TimerService.h"
#include "app/rxlogic/EngineHooks.h"

namespace engines {

// The engines the receiver logic reaches through its hooks: the scans, the
// pocket beep and the digital call indications, with the timers they run
// on. The program makes one for the whole run and installs it; the engines
// not built here keep their idle answers.
class EngineSet : public core::EngineHooks {
public:
    explicit EngineSet(core::TimerService& timers = core::CurrentTimerService());
    ~EngineSet() override;
    EngineSet(const EngineSet&) = delete;
    EngineSet& operator=(const EngineSet&) = delete;

    int ScanKind(int rx) const override;
    core::ScanArea ScanEdges(int rx) const override;
    void SetScanDirection(int rx, bool down) override;
    void MarkScanJumped(int rx) override;
    void StopScan(int rx) override;

    bool IsScopeSweeping() const override;
    int ScopeLogKind() const override;

    void EndDvCall() override;
    void EndDvCallDisplay() override;
    void EndP25Display() override;
    void ClearPocketBeep(int rx) override;
};

} // namespace engines
