#pragma once

#include "app/clonetransfer/CloneProgressView.h"
#include "app/clonetransfer/cmcCloneDrv.h"
#include "app/core/Prompts.h"
#include "app/core/cmcTask.h"

namespace clonetransfer {

// Runs the clone editor's jobs on the clone driver: configures the driver
// the same way before every job, starts the identification, the read and
// the write, shows the progress window during reads and writes, tells a
// failed result in a message box and hands every result to the editor.
class indCloneMan {
public:
    using Handler = cmcCloneDrv::Handler;

    indCloneMan(core::Prompts& prompts, CloneProgressView& view);
    ~indCloneMan();
    indCloneMan(const indCloneMan&) = delete;
    indCloneMan& operator=(const indCloneMan&) = delete;

    void SetModelCodes(int32_t code1, int32_t code2);
    void SetImageSize(int n);
    // The editor's checks of an identification's and a read's result; they
    // run before the job completes and may change its result code.
    void SetIdHandler(Handler handler, void* user);
    void SetReadHandler(Handler handler, void* user);

    // Each returns false and changes nothing while a job runs.
    bool StartIdCheck(Handler completion, void* user);
    bool StartRead(cloning::RangeList ranges, Handler completion, void* user);
    bool StartWrite(const image::cmcEeprom& image, cloning::RangeList ranges, Handler completion, void* user);
    bool IsBusy() const;
    // Ends the running job without a word, as when the program closes: the
    // progress window goes, the clone-busy state ends and the editor's
    // completion hears of a failed job; nothing while no job runs.
    void Cancel();

    // The repaint step, from the manager's task and from the heartbeat: the
    // bar is repainted when the segments it shows change.
    void OnTask();
    // The driver, which the heartbeat steps too.
    cmcCloneDrv& Driver() { return driver_; }

private:
    struct Callback {
        Handler handler = nullptr;
        void* user = nullptr;
    };

    static void OnJobDone(void* user, dst_CDrv_Result& result);
    void JobDone(dst_CDrv_Result& result);
    void PrepareDriver();
    void BeginTransfer(cloning::RangeList ranges, Handler completion, void* user);
    void StartProgress();
    void ShowCloneError(int code);
    void HideProgress();

    core::Prompts& prompts_;
    CloneProgressView& view_;
    Callback idHandler_;
    Callback readHandler_;
    Callback completion_;
    cmcCloneDrv driver_;
    int totalBytes_ = 0;
    // The segments the progress window shows; -1 before the first paint.
    int shownSegments_ = -1;
    core::cmcTask task_;
    bool inTask_ = false;
};

} // namespace clonetransfer
