#pragma once

#include "app/core/Prompts.h"
#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"
#include "app/sheet/cmcEvMan.h"
#include "app/slowdata/cmcComm2.h"

#include <string_view>

namespace slowdata {

// Passes the D-STAR slow data on to a second serial port of the PC, exactly
// as the link delivered it (escape coding included), for another program to
// read. While the port is open, a 50-ms check reports a failed write once
// and closes the port; the stored "SlowOn" is left as it is, so the next
// power-on tries the port again. GUI thread only.
class indSlowOut {
public:
    static constexpr int CheckIntervalMs = 50;
    static constexpr int SpeedCount = 4;

    indSlowOut(core::Prompts& prompts, sheet::cmcEvMan& bus = sheet::EvMan(),
               core::TimerService& timers = core::CurrentTimerService());
    ~indSlowOut();
    indSlowOut(const indSlowOut&) = delete;
    indSlowOut& operator=(const indSlowOut&) = delete;

    // Closes, then opens the COM port at the speed of index 0..3 (38400,
    // 19200, 9600, 4800 bit/s); true when it opened.
    bool Open(int comNumber, int speedIndex);
    void Close();
    // The check: a write error shows "COM Port Error.\n  (for Slow data)"
    // and closes the port.
    void CheckPort();

    cmcComm2& Port() { return Port_; }
    const cmcComm2& Port() const { return Port_; }

    // The port parameter text of a speed index ("9600,N,8,1" for 2); an
    // index outside 0..3 is taken as 2.
    static std::string_view SpeedParameters(int speedIndex);

private:
    static void OnSlowData(void* user, const sheet::cmcEvent& event);

    core::Prompts& prompts_;
    sheet::cmcEvMan& bus_;
    cmcComm2 Port_;
    core::cmcTask CheckTask;
    bool Checking = false;
};

} // namespace slowdata
