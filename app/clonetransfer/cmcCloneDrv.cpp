#include "app/clonetransfer/cmcCloneDrv.h"

#include "app/clonetransfer/CloneFrames.h"
#include "app/core/ReentryGuard.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace clonetransfer {
namespace {

constexpr int TaskIntervalMs = 10;
constexpr int DrainWaitMs = 100;
constexpr int DrainLimit = 65535;
constexpr int CompactAbove = 4096;
// A frame that grows beyond this is no frame of the protocol.
constexpr int LongestFrame = 520;
constexpr int TooLongFrame = 522;
constexpr int ShortestDataFrame = 12;
// Data lines are built ahead while fewer than this many bytes wait, and
// handed on while the link holds fewer than OutstandingLimit bytes with them.
constexpr int BuildAheadLimit = 300;
constexpr int OutstandingLimit = 400;
constexpr int PassesPerStep = 8;

bool IsBcd(uint8_t byte)
{
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

bool StartsReceiverFrame(std::span<const uint8_t> frame)
{
    return frame.size() >= 4 && frame[0] == frame::Start && frame[1] == frame::HostAddress &&
           frame[2] == frame::ReceiverAddress;
}

std::span<const uint8_t> Bytes(const core::cmcBuff& buff)
{
    return {buff.GetData(), static_cast<std::size_t>(buff.GetSize())};
}

void SetBit(core::cmcBuff& bitmap, int address)
{
    *bitmap.At(address / 8) |= static_cast<uint8_t>(1u << (address % 8));
}

} // namespace

cmcCloneDrv::cmcCloneDrv() : task_(core::cmcTask::Calling<&cmcCloneDrv::OnTask>(*this))
{
}

cmcCloneDrv::~cmcCloneDrv() = default;

void cmcCloneDrv::SetModelCodes(int32_t code1, int32_t code2)
{
    modelCode1_ = code1;
    modelCode2_ = code2;
}

void cmcCloneDrv::SetImageSize(int n)
{
    imageSize_ = n;
}

void cmcCloneDrv::SetLineSize(int n)
{
    if (n > 0)
        lineSize_ = n;
}

void cmcCloneDrv::SetEndTimeout(int ms)
{
    if (ms > 0)
        endTimeoutMs_ = ms;
}

void cmcCloneDrv::SetOpenDelay(int ms)
{
    openDelayMs_ = ms;
}

bool cmcCloneDrv::StartIdCheck(Handler handler, void* user)
{
    return Start(CloneJobIdCheck, {}, handler, user);
}

bool cmcCloneDrv::StartRead(cloning::RangeList ranges, Handler handler, void* user)
{
    return Start(CloneJobRead, ranges, handler, user);
}

bool cmcCloneDrv::StartWrite(const image::cmcEeprom& image, cloning::RangeList ranges, Handler handler, void* user)
{
    if (!Start(CloneJobWrite, ranges, handler, user))
        return false;
    result_->image.Assign(image);
    return true;
}

bool cmcCloneDrv::Start(int32_t job, cloning::RangeList ranges, Handler handler, void* user)
{
    if (IsBusy())
        return false;
    handler_ = handler;
    user_ = user;
    lineCount_ = 0;
    dataBytes_ = 0;
    job_ = job;
    ranges_ = ranges;
    range_ = 0;
    address_ = AtEndOfRanges() ? 0 : ranges_[0].first;
    result_ = std::make_unique<dst_CDrv_Result>();
    result_->job = job;
    result_->image.SetSize(imageSize_);
    state_ = State::Begin;
    task_.SetInterval(TaskIntervalMs);
    return true;
}

void cmcCloneDrv::Cancel()
{
    if (!IsBusy())
        return;
    task_.SetInterval(-1);
    result_->result = CloneCancelled;
    Complete();
}

void cmcCloneDrv::OnTask()
{
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered() || task_.IsStopped())
        return;
    if (state_ != State::Idle)
        Step();
    if (result_ && comm_.GetCommError() != 0) {
        result_->result = CloneCommError;
        state_ = State::Finished;
    }
    if (state_ == State::Finished)
        Complete();
    if (state_ == State::Idle)
        task_.SetInterval(-1);
}

void cmcCloneDrv::Complete()
{
    comm_.Close();
    state_ = State::Idle;
    const std::unique_ptr<dst_CDrv_Result> result = std::move(result_);
    receive_.Clear();
    frame_.Clear();
    // Cleared first, so that the handler may start the next job.
    const Handler handler = std::exchange(handler_, nullptr);
    if (handler)
        handler(user_, *result);
}

// A state's step makes progress unless it says otherwise; a step that moves
// to another state always does. Progress restarts the step time-out.
void cmcCloneDrv::Step()
{
    progress_ = true;
    State next = RunState(state_);
    if (next != state_)
        progress_ = true;
    if (progress_) {
        stepTimeout_.Start(next == State::AwaitWriteAnswer ? endTimeoutMs_ : StepTimeoutMs);
    } else if (stepTimeout_.Remaining() == 0) {
        // A wait that outlasts the time-out ends the job; the last wait, for
        // the link to send what it holds, gives up too.
        result_->result = CloneNoAnswer;
        next = state_ == State::AwaitSent ? State::Finished : State::AwaitSent;
    }
    if (receive_.GetSize() > CompactAbove)
        receive_.Compact();
    state_ = next;
}

// Runs one step of the state; the state that follows.
cmcCloneDrv::State cmcCloneDrv::RunState(State state)
{
    switch (state) {
    case State::Begin:
        return State::AwaitLinkIdle;
    case State::AwaitLinkIdle:
        return WaitForLinkIdle();
    case State::AwaitOpenDelay:
        return WaitForOpenDelay();
    case State::OpenChannel:
        return OpenChannel();
    case State::Draining:
        return WaitForDrain();
    case State::SendIdentify:
        SendFrame(RequestFrame(frame::Identify, modelCode1_, modelCode2_));
        return State::AwaitIdentity;
    case State::AwaitIdentity:
        return AwaitAnswer(State::AwaitIdentity, &cmcCloneDrv::CheckIdentity);
    case State::SendRead:
        comm_.StartCloneMode();
        SendFrame(RequestFrame(frame::Read, modelCode1_, modelCode2_));
        return State::ReceivingData;
    case State::ReceivingData:
        return ReceiveData();
    case State::SendWrite:
        comm_.StartCloneMode();
        SendFrame(RequestFrame(frame::Write, modelCode1_, modelCode2_));
        return State::SendingData;
    case State::SendingData:
        return SendData();
    case State::SendEnd:
        SendFrame(EndFrame(lineCount_));
        return State::AwaitWriteAnswer;
    case State::AwaitWriteAnswer:
        return AwaitAnswer(State::AwaitWriteAnswer, &cmcCloneDrv::CheckWriteAnswer);
    case State::AwaitSent:
        return WaitForLinkSent();
    case State::Idle:
    case State::Finished:
        break;
    }
    return State::Idle;
}

// The channel opens only once the link has sent what it held for the
// receiver; this wait is bounded by the step time-out.
cmcCloneDrv::State cmcCloneDrv::WaitForLinkIdle()
{
    if (comm_.GetTxCount() > 0) {
        progress_ = false;
        return State::AwaitLinkIdle;
    }
    openDelay_.Start(std::exchange(openDelayMs_, 0));
    return State::AwaitOpenDelay;
}

cmcCloneDrv::State cmcCloneDrv::WaitForOpenDelay()
{
    if (openDelay_.Remaining() > 0)
        return State::AwaitOpenDelay;
    receive_.Clear();
    frame_.Clear();
    return State::OpenChannel;
}

cmcCloneDrv::State cmcCloneDrv::OpenChannel()
{
    comm_.Close();
    if (!comm_.Open())
        return EndWith(CloneCannotOpen);
    drainWait_.Start(DrainWaitMs);
    return State::Draining;
}

// What the receiver sent before the channel opened belongs to no job: once
// the drain's time has passed it is discarded, and the job's request goes
// out in the same step, as soon after the drain as the steps allow.
cmcCloneDrv::State cmcCloneDrv::WaitForDrain()
{
    if (drainWait_.Remaining() > 0)
        return State::Draining;
    DiscardInput();
    return RunState(RequestState());
}

cmcCloneDrv::State cmcCloneDrv::RequestState() const
{
    return job_ == CloneJobIdCheck ? State::SendIdentify : job_ == CloneJobRead ? State::SendRead : State::SendWrite;
}

void cmcCloneDrv::DiscardInput()
{
    uint8_t byte = 0;
    for (int i = 0; i < DrainLimit && comm_.Read(&byte, 1) > 0; ++i) {
    }
}

// The job ends once the link has sent what it holds.
cmcCloneDrv::State cmcCloneDrv::WaitForLinkSent()
{
    progress_ = false;
    return comm_.GetTxCount() > 0 ? State::AwaitSent : State::Finished;
}

cmcCloneDrv::State cmcCloneDrv::EndWith(int32_t result)
{
    result_->result = result;
    return State::AwaitSent;
}

void cmcCloneDrv::SendFrame(const core::cmcBuff& frame)
{
    comm_.Send(frame.GetData(), frame.GetSize());
}

int cmcCloneDrv::ReadChunk()
{
    const int count = comm_.Read(chunk_.data(), static_cast<int>(chunk_.size()));
    if (count > 0)
        receive_.AppendBytes(chunk_.data(), count);
    return std::max(count, 0);
}

// A wait for one answer frame: no progress until it comes; then the check
// sets the job's result, and the job ends.
cmcCloneDrv::State cmcCloneDrv::AwaitAnswer(State waiting, void (cmcCloneDrv::*check)(const core::cmcBuff& answer))
{
    progress_ = false;
    core::cmcBuff answer;
    if (!ReadFrame(answer))
        return waiting;
    (this->*check)(answer);
    return State::AwaitSent;
}

void cmcCloneDrv::CheckIdentity(const core::cmcBuff& answer)
{
    const auto frame = Bytes(answer);
    const bool good = frame.size() >= 8 && StartsReceiverFrame(frame) && frame[3] == frame::Identity &&
                      std::all_of(frame.begin() + 4, frame.begin() + 8, IsBcd);
    if (!good) {
        result_->result = CloneIllegalData;
        return;
    }
    result_->modelCode1 = frame[4] << 8 | frame[5];
    result_->modelCode2 = frame[6] << 8 | frame[7];
    result_->information.SetBytes(frame.data() + 8, static_cast<int>(frame.size() - 8));
    result_->result = CloneOk;
}

void cmcCloneDrv::CheckWriteAnswer(const core::cmcBuff& answer)
{
    static constexpr uint8_t Accepted[] = {frame::Start, frame::HostAddress, frame::ReceiverAddress,
                                           frame::WriteAccepted, 0x00};
    const auto frame = Bytes(answer);
    result_->result = std::equal(frame.begin(), frame.end(), std::begin(Accepted), std::end(Accepted))
                          ? CloneOk
                          : CloneWriteRefused;
}

// Takes the received bytes; true when a frame was complete, the last one
// in answer (without its FD). An overlong frame comes back as the single
// byte 00, which no check accepts.
bool cmcCloneDrv::ReadFrame(core::cmcBuff& answer)
{
    ReadChunk();
    bool complete = false;
    for (int byte = receive_.PopFront(); byte >= 0; byte = receive_.PopFront()) {
        if (byte == frame::Start) {
            frame_.Clear();
            frame_.AppendByte(frame::Start);
        } else if (frame_.GetSize() == 0) {
            continue;
        } else if (byte == frame::End) {
            answer.Assign(frame_);
            frame_.Clear();
            complete = true;
        } else if (frame_.GetSize() > LongestFrame) {
            frame_.Clear();
            answer.Clear();
            answer.AppendByte(0x00);
            return true;
        } else {
            frame_.AppendByte(static_cast<uint8_t>(byte));
        }
    }
    return complete;
}

cmcCloneDrv::State cmcCloneDrv::ReceiveData()
{
    progress_ = false;
    if (ReadChunk() == 0)
        return State::ReceivingData;
    for (int byte = receive_.PopFront(); byte >= 0; byte = receive_.PopFront()) {
        if (byte == frame::Start) {
            frame_.Clear();
            frame_.AppendByte(frame::Start);
        } else if (frame_.GetSize() == 0) {
            continue;
        } else if (byte == frame::End) {
            const int verdict = ProcessFrame(Bytes(frame_));
            frame_.Clear();
            if (verdict != GoodLine)
                return EndWith(verdict == GoodEnd ? CheckCoverage() : verdict);
            ++lineCount_;
            progress_ = true;
        } else {
            frame_.AppendByte(static_cast<uint8_t>(byte));
            if (frame_.GetSize() >= TooLongFrame)
                return EndWith(CloneIllegalData);
        }
    }
    return State::ReceivingData;
}

int cmcCloneDrv::ProcessFrame(std::span<const uint8_t> frame)
{
    if (frame.size() < ShortestDataFrame || frame.size() > TooLongFrame || !StartsReceiverFrame(frame))
        return CloneIllegalData;
    const auto payload = frame.subspan(frame::PayloadAt);
    switch (frame[frame::CommandAt]) {
    case frame::DataLine:
        return StoreDataLine(payload);
    case frame::EndOfData:
        return CheckEndFrame(payload);
    default:
        return CloneIllegalData;
    }
}

int cmcCloneDrv::CheckEndFrame(std::span<const uint8_t> payload) const
{
    const std::size_t makerSize = frame::MakerId.size();
    if (payload.size() != makerSize + 2 ||
        !std::equal(frame::MakerId.begin(), frame::MakerId.end(), payload.begin()))
        return CloneIllegalData;
    const auto count = LineCountText(lineCount_);
    return std::equal(count.begin(), count.end(), payload.begin() + static_cast<std::ptrdiff_t>(makerSize))
               ? GoodEnd
               : CloneCountError;
}

// A data line's text: address high, address low, count n, n data bytes and
// the checksum, in upper-case hex.
int cmcCloneDrv::StoreDataLine(std::span<const uint8_t> text)
{
    const auto bytes = UpperHexBytes(text);
    if (!bytes || bytes->size() < 4)
        return CloneIllegalData;
    const int count = (*bytes)[2];
    const unsigned sum = std::accumulate(bytes->begin(), bytes->end(), 0u);
    if (static_cast<int>(bytes->size()) != count + 4 || (sum & 0xFF) != 0)
        return CloneIllegalData;
    const int address = (*bytes)[0] << 8 | (*bytes)[1];
    const int last = address + count - 1;
    if (last >= imageSize_ || !result_->image.IsValidAddress(last))
        return CloneOverflow;
    result_->image.WriteBytes(address, std::span(*bytes).subspan(3, static_cast<std::size_t>(count)));
    MarkReceived(address, count);
    dataBytes_ += count;
    return GoodLine;
}

void cmcCloneDrv::MarkReceived(int address, int count)
{
    if (count <= 0)
        return;
    core::cmcBuff& received = result_->received;
    const int needed = (address + count - 1) / 8 + 1;
    if (received.GetSize() < needed)
        received.SetSize(needed);
    for (int a = address; a < address + count; ++a)
        SetBit(received, a);
}

int cmcCloneDrv::CheckCoverage() const
{
    if (ranges_.empty())
        return CloneOk;
    core::cmcBuff expected;
    expected.SetSize((result_->image.GetSize() + 7) / 8);
    for (std::size_t r = 0; r < ranges_.size() && ranges_[r].last >= ranges_[r].first; ++r) {
        const int last = std::min(ranges_[r].last, result_->image.GetSize() - 1);
        for (int a = ranges_[r].first; a <= last; ++a)
            SetBit(expected, a);
    }
    core::cmcBuff received = result_->received;
    if (received.GetSize() > expected.GetSize())
        return CloneOverflow;
    received.SetSize(expected.GetSize());
    const auto got = Bytes(received);
    const auto wanted = Bytes(expected);
    if (std::equal(got.begin(), got.end(), wanted.begin()))
        return CloneOk;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if ((got[i] & ~wanted[i]) != 0)
            return CloneOverflow;
    }
    return CloneNotEnoughData;
}

// Up to eight passes, each building the next line ahead when few bytes wait
// and handing what waits to the link while it holds little. Once the ranges
// are done, the end frame follows when the link has sent everything.
cmcCloneDrv::State cmcCloneDrv::SendData()
{
    progress_ = false;
    for (int pass = 0; pass < PassesPerStep; ++pass) {
        const bool buildAhead = frame_.GetSize() < BuildAheadLimit;
        if (buildAhead && AtEndOfRanges()) {
            if (comm_.GetTxCount() == 0 && frame_.GetSize() == 0)
                return State::SendEnd;
            HandOnLines();
            break;
        }
        if (buildAhead)
            BuildAhead();
        if (!HandOnLines())
            break;
    }
    return State::SendingData;
}

void cmcCloneDrv::BuildAhead()
{
    if (address_ <= ranges_[range_].last) {
        AppendNextLine();
        return;
    }
    ++range_;
    if (!AtEndOfRanges())
        address_ = ranges_[range_].first;
}

// False when the lines wait: the link would hold too many bytes with them.
bool cmcCloneDrv::HandOnLines()
{
    const int waiting = frame_.GetSize();
    if (waiting <= 0 || waiting >= OutstandingLimit - comm_.GetTxCount())
        return false;
    comm_.Send(frame_.GetData(), waiting);
    frame_.Clear();
    progress_ = true;
    return true;
}

bool cmcCloneDrv::AtEndOfRanges() const
{
    return range_ >= ranges_.size() || ranges_[range_].last < ranges_[range_].first;
}

// Lines never cross a multiple of the line size and never leave their range.
void cmcCloneDrv::AppendNextLine()
{
    const int last = ranges_[range_].last;
    const int count = std::min(lineSize_ - address_ % lineSize_, last - address_ + 1);
    AppendDataLineFrame(frame_, result_->image, address_, count);
    ++lineCount_;
    address_ += count;
    dataBytes_ += count;
}

} // namespace clonetransfer
