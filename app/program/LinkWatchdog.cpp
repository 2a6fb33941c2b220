#include "app/program/LinkWatchdog.h"

#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/program/ControlBarHooks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/indRxFunc.h"

namespace program {

using rxlogic::CallRx;
using rxlogic::RxSlot;

LinkWatchdog::LinkWatchdog(const Parts& parts)
    : parts_(parts)
{
}

void LinkWatchdog::TimerPowerTimer()
{
    // A power-on whose box is open (an audio device that failed) has not
    // ended yet: the link is judged once it has, so that the failure's box
    // comes after that one rather than over it.
    if (running_ || !parts_.timer.IsActive() || !rxlogic::ControlBar.PowerOnComplete)
        return;
    running_ = true;
    if (LinkFailed()) {
        parts_.timer.Stop();
        parts_.power.PowerOffAfterLinkFailure();
        AskRetry();
    }
    running_ = false;
}

bool LinkWatchdog::LinkFailed() const
{
    return parts_.portWatch.Removed() || CallRx<RxSlot::RsCheckTxErr>(core::RxMain) != 0 ||
           (core::Common.UsbAudEna == 1 && BarHooks().HasCaptureError()) ||
           CallRx<RxSlot::RsGetPowerOnStat>(core::RxMain) == 0 || parts_.session.UnknownCpu;
}

void LinkWatchdog::AskRetry()
{
    while (parts_.prompts.Show(kFailureMessage, core::PromptIcon::Error, core::PromptButtons::RetryCancel) ==
           core::PromptAnswer::Retry) {
        if (IsPortPresent()) {
            rxlogic::ControlBar.LinkPowered = 0;
            parts_.requestPowerOn();
            return;
        }
    }
}

bool LinkWatchdog::IsPortPresent()
{
    return core::Common.PortSelType == 1 ? parts_.ports.IsComListed() : parts_.ports.SelectAutoPort();
}

} // namespace program
