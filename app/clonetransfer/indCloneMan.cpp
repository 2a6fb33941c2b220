/*
 * Runs one clone job at a time on the driver and turns its result into user feedback. A start
 * method refuses while the driver is busy; otherwise it stores the completion, sets the driver's
 * timing and line size and starts the job with OnJobDone as its handler. During reads and writes,
 * OnTask compares the driver's byte count with the total and repaints the bar. When the driver
 * reports back, JobDone lets the editor's check adjust the result, then shows the error, hides the
 * progress and calls the completion.
 */
#include "app/clonetransfer/indCloneMan.h"

#include "app/clonetransfer/CloneErrorText.h"
#include "app/clonetransfer/CloneProgressBar.h"
#include "app/core/ReentryGuard.h"
#include "app/rxlogic/WatchModes.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <utility>

namespace clonetransfer {
namespace {

constexpr int IdOpenDelayMs = 200;
constexpr int TransferOpenDelayMs = 1000;
constexpr int LineBytes = 32;
constexpr int WriteAnswerTimeoutMs = 10000;
constexpr int RepaintIntervalMs = 30;

int DataBytesOf(cloning::RangeList ranges)
{
    int total = 0;
    // Both ends count, so a range from 0 to 31 adds 32 bytes. The first range whose last lies
    // below its first ends the list, and later ranges are not counted.
    for (std::size_t r = 0; r < ranges.size() && ranges[r].last >= ranges[r].first; ++r)
        total += ranges[r].last - ranges[r].first + 1;
    return total;
}

} // namespace

indCloneMan::indCloneMan(core::Prompts& prompts, CloneProgressView& view)
    : prompts_(prompts)
    , view_(view)
    , task_(core::cmcTask::Calling<&indCloneMan::OnTask>(*this))
{
}

indCloneMan::~indCloneMan()
{
    task_.Detach();
    view_.HideProgress();
}

void indCloneMan::SetModelCodes(int32_t code1, int32_t code2)
{
    driver_.SetModelCodes(code1, code2);
}

void indCloneMan::SetImageSize(int n)
{
    driver_.SetImageSize(n);
}

void indCloneMan::SetIdHandler(Handler handler, void* user)
{
    idHandler_ = {handler, user};
}

void indCloneMan::SetReadHandler(Handler handler, void* user)
{
    readHandler_ = {handler, user};
}

bool indCloneMan::IsBusy() const
{
    return driver_.IsBusy();
}

void indCloneMan::Cancel()
{
    driver_.Cancel();
}

bool indCloneMan::StartIdCheck(Handler completion, void* user)
{
    if (IsBusy())
        return false;
    sheet::EvMan().Send(sheet::EvCloneJobStarted);
    completion_ = {completion, user};
    PrepareDriver();
    driver_.StartIdCheck(OnJobDone, this);
    return true;
}

bool indCloneMan::StartRead(cloning::RangeList ranges, Handler completion, void* user)
{
    if (IsBusy())
        return false;
    BeginTransfer(ranges, completion, user);
    driver_.StartRead(ranges, OnJobDone, this);
    // Comes after the driver's start because OnTask stops the task as soon as it finds the driver
    // idle.
    StartProgress();
    return true;
}

bool indCloneMan::StartWrite(const image::cmcEeprom& image, cloning::RangeList ranges, Handler completion, void* user)
{
    if (IsBusy())
        return false;
    BeginTransfer(ranges, completion, user);
    driver_.StartWrite(image, ranges, OnJobDone, this);
    StartProgress();
    return true;
}

void indCloneMan::BeginTransfer(cloning::RangeList ranges, Handler completion, void* user)
{
    totalBytes_ = DataBytesOf(ranges);
    completion_ = {completion, user};
    PrepareDriver();
    // Must follow PrepareDriver, which sets the 200 ms delay; in the reverse order transfers would
    // wait 200 ms instead of 1000.
    driver_.SetOpenDelay(TransferOpenDelayMs);
}

void indCloneMan::PrepareDriver()
{
    driver_.SetOpenDelay(IdOpenDelayMs);
    driver_.SetLineSize(LineBytes);
    driver_.SetEndTimeout(WriteAnswerTimeoutMs);
}

void indCloneMan::StartProgress()
{
    view_.ShowProgress();
    // Forgets the previous job's bar, so that an equal segment count is still painted for this
    // one.
    shownSegments_ = -1;
    task_.SetInterval(RepaintIntervalMs);
}

void indCloneMan::OnJobDone(void* user, dst_CDrv_Result& result)
{
    static_cast<indCloneMan*>(user)->JobDone(result);
}

void indCloneMan::JobDone(dst_CDrv_Result& result)
{
    // The editor's check; without one the answer cannot be trusted.
    if (result.job == CloneJobIdCheck) {
        if (idHandler_.handler)
            idHandler_.handler(idHandler_.user, result);
        else
            result.result = CloneIllegalInformation;
    } else if (result.job == CloneJobRead) {
        if (readHandler_.handler)
            readHandler_.handler(readHandler_.user, result);
        else
            result.result = CloneNotEnoughData;
    }
    // From here on the code is final: message, event and completion all use what the check left in
    // it, so a read without a read handler reports CloneNotEnoughData and sends 0.
    ShowCloneError(result.result);
    HideProgress();
    sheet::EvMan().Send(sheet::EvCloneJobEnded, result.result == CloneOk ? 1 : 0);
    // Cleared before the call, so that a completion stored by a job the handler starts is not
    // wiped afterwards.
    const Callback completion = std::exchange(completion_, {});
    if (completion.handler)
        completion.handler(completion.user, result);
}

void indCloneMan::ShowCloneError(int code)
{
    const std::string text = CloneErrorText(code);
    if (!text.empty())
        prompts_.Show(text, core::PromptIcon::Error, core::PromptButtons::Ok);
    // On success the editor's completion ends the busy state.
    if (code != CloneOk)
        rxlogic::SetCloneBusy(false);
}

void indCloneMan::HideProgress()
{
    sheet::EvMan().Send(sheet::EvCloneProgressHidden);
    view_.HideProgress();
}

void indCloneMan::OnTask()
{
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered() || task_.IsStopped())
        return;
    const int filled = FilledSegments(driver_.DataBytes(), totalBytes_);
    if (filled != shownSegments_) {
        shownSegments_ = filled;
        view_.PaintProgress(filled);
    }
    if (!driver_.IsBusy())
        task_.SetInterval(-1);
}

} // namespace clonetransfer
