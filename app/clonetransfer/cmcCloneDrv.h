#pragma once

#include "app/clone/RangeLists.h"
#include "app/clonetransfer/CloneResult.h"
#include "app/clonetransfer/cmcComm.h"
#include "app/core/cmcBuff.h"
#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace clonetransfer {

// Moves the memory image between the PC and the receiver in the receiver's
// clone protocol, over the link's raw clone channel. One job at a time: the
// identification (E0, answered with E1), the read (E2, answered with data
// lines and an end frame) or the write (E3, data lines, end frame, answered
// with E6 00). A job is a state machine stepped in the GUI thread by its own
// 10-ms task and by the heartbeat. No step blocks: a wait is a state that
// later steps check, bounded by its own time or by the step time-out. The
// job's result goes to its completion handler.
class cmcCloneDrv {
public:
    // Gets the result record, which is freed when the handler returns.
    using Handler = void (*)(void* user, dst_CDrv_Result& result);

    static constexpr int StepTimeoutMs = 3000;

    cmcCloneDrv();
    ~cmcCloneDrv();
    cmcCloneDrv(const cmcCloneDrv&) = delete;
    cmcCloneDrv& operator=(const cmcCloneDrv&) = delete;

    // The model codes the requests carry.
    void SetModelCodes(int32_t code1, int32_t code2);
    // Addresses 0 .. n - 1 are accepted from the receiver; a read's image
    // has this size.
    void SetImageSize(int n);
    // Data bytes per written line; n <= 0 keeps the old value.
    void SetLineSize(int n);
    // The wait for the write's acknowledgement; ms <= 0 keeps the old value.
    void SetEndTimeout(int ms);
    // How long the next job waits before it opens the channel.
    void SetOpenDelay(int ms);

    // Each starts a job and returns true, or returns false and changes
    // nothing while a job runs. The range list stays the caller's and must
    // live until the job ends; a write copies the image.
    bool StartIdCheck(Handler handler, void* user);
    bool StartRead(cloning::RangeList ranges, Handler handler, void* user);
    bool StartWrite(const image::cmcEeprom& image, cloning::RangeList ranges, Handler handler, void* user);

    // Ends the running job at once, its channel closed, with the result
    // CloneCancelled through its completion handler; nothing while idle.
    void Cancel();

    bool IsBusy() const { return state_ != State::Idle; }
    // Data bytes moved by the running job.
    int DataBytes() const { return dataBytes_; }

    // One step of the running job; a nested call returns at once.
    void OnTask();

private:
    // The job's states in the order a job passes them; each step names the
    // state that follows.
    enum class State {
        Idle,
        Begin,
        AwaitLinkIdle,
        AwaitOpenDelay,
        OpenChannel,
        Draining,
        SendIdentify,
        AwaitIdentity,
        SendRead,
        ReceivingData,
        SendWrite,
        SendingData,
        SendEnd,
        AwaitWriteAnswer,
        AwaitSent,
        Finished,
    };

    // What one frame of a read was, besides a result code for a bad one.
    static constexpr int GoodEnd = 0;
    static constexpr int GoodLine = 1;

    bool Start(int32_t job, cloning::RangeList ranges, Handler handler, void* user);
    void Step();
    State RunState(State state);
    void Complete();
    void SendFrame(const core::cmcBuff& frame);
    int ReadChunk();

    State WaitForLinkIdle();
    State WaitForOpenDelay();
    State OpenChannel();
    State WaitForDrain();
    State RequestState() const;
    void DiscardInput();
    State AwaitAnswer(State waiting, void (cmcCloneDrv::*check)(const core::cmcBuff& answer));
    void CheckIdentity(const core::cmcBuff& answer);
    void CheckWriteAnswer(const core::cmcBuff& answer);
    bool ReadFrame(core::cmcBuff& answer);
    State ReceiveData();
    int ProcessFrame(std::span<const uint8_t> frame);
    int CheckEndFrame(std::span<const uint8_t> payload) const;
    int StoreDataLine(std::span<const uint8_t> text);
    void MarkReceived(int address, int count);
    int CheckCoverage() const;
    State SendData();
    void BuildAhead();
    bool HandOnLines();
    bool AtEndOfRanges() const;
    void AppendNextLine();
    State WaitForLinkSent();
    State EndWith(int32_t result);

    int32_t modelCode1_ = 0;
    int32_t modelCode2_ = 0;
    int imageSize_ = 1;
    int32_t job_ = 0;
    cmcComm comm_;
    core::cmcBuff receive_;
    core::cmcBuff frame_;
    std::array<uint8_t, 256> chunk_{};
    int lineCount_ = 0;
    int dataBytes_ = 0;
    int lineSize_ = 16;
    cloning::RangeList ranges_;
    std::size_t range_ = 0;
    int address_ = 0;
    std::unique_ptr<dst_CDrv_Result> result_;
    Handler handler_ = nullptr;
    void* user_ = nullptr;
    State state_ = State::Idle;
    bool progress_ = false;
    core::cmcTick stepTimeout_;
    core::cmcTick openDelay_;
    core::cmcTick drainWait_;
    int endTimeoutMs_ = 2000;
    int openDelayMs_ = 0;
    bool inTask_ = false;
    core::cmcTask task_;
};

} // namespace clonetransfer
