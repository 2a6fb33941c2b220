#include "app/clonetransfer/cmcCloneDrv.h"

#include "app/clonetransfer/CloneFrames.h"

#include <algorithm>
#include <numeric>
#include <thread>
#include <utility>

namespace cloning {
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

cmcCloneDrv::cmcCloneDrv()
{
    task_.SetCallback(TaskCallback, this);
}

cmcCloneDrv::~cmcCloneDrv()
{
    task_.Detach();
}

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

bool cmcCloneDrv::StartRead(RangeList ranges, Handler handler, void* user)
{
    return Start(CloneJobRead, ranges, handler, user);
}

bool cmcCloneDrv::StartWrite(const cmcEeprom& image, RangeList ranges, Handler handler, void* user)
{
    if (!Start(CloneJobWrite, ranges, handler, user))
        return false;
    result_->image.Assign(image);
    return true;
}

bool cmcCloneDrv::Start(int32_t job, RangeList ranges, Handler handler, void* user)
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
    state_ = Begin;
    task_.SetInterval(TaskIntervalMs);
    return true;
}

void cmcCloneDrv::TaskCallback(void* user, core::cmcTask&)
{
    static_cast<cmcCloneDrv*>(user)->OnTask();
}

void cmcCloneDrv::OnTask()
{
    if (inTask_ || task_.IsStopped())
        return;
    inTask_ = true;
    if (state_ != Idle)
        Step();
    if (result_ && comm_.GetCommError() != 0) {
        result_->result = CloneCommError;
        state_ = Finished;
    }
    if (state_ == Finished)
        Complete();
    if (state_ == Idle)
        task_.SetInterval(-1);
    inTask_ = false;
}

void cmcCloneDrv::Complete()
{
    comm_.Close();
    state_ = Idle;
    const std::unique_ptr<dst_CDrv_Result> result = std::move(result_);
    receive_.Clear();
    frame_.Clear();
    // Cleared first, so that the handler may start the next job.
    const Handler handler = std::exchange(handler_, nullptr);
    if (handler)
        handler(user_, *result);
}

void cmcCloneDrv::Step()
{
    next_ = state_ + 1;
    progress_ = true;
    RunState();
    if (next_ != state_)
        progress_ = true;
    if (progress_) {
        stepTimeout_.Start(next_ == AwaitWriteAnswer ? endTimeoutMs_ : StepTimeoutMs);
    } else if (stepTimeout_.Remaining() == 0) {
        // A wait that outlasts the time-out ends the job; the last wait, for
        // the link to send what it holds, gives up too.
        result_->result = CloneNoAnswer;
        next_ = state_ == AwaitSent ? Finished : AwaitSent;
    }
    if (receive_.GetSize() > CompactAbove)
        receive_.Compact();
    state_ = next_;
}

void cmcCloneDrv::RunState()
{
    core::cmcBuff answer;
    switch (state_) {
    case Begin:
        break;
    case AwaitLinkIdle:
        if (comm_.GetTxCount() > 0) {
            next_ = state_;
            progress_ = false;
        } else {
            openDelay_.Start(std::exchange(openDelayMs_, 0));
        }
        break;
    case AwaitOpenDelay:
        if (openDelay_.Remaining() > 0) {
            next_ = state_;
        } else {
            receive_.Clear();
            frame_.Clear();
        }
        break;
    case OpenChannel:
        comm_.Close();
        if (comm_.Open())
            AfterOpen();
        else
            EndWith(CloneCannotOpen);
        break;
    case SendIdentify:
        SendFrame(RequestFrame(frame::Identify, modelCode1_, modelCode2_));
        break;
    case AwaitIdentity:
        progress_ = false;
        if (ReadFrame(answer))
            CheckIdentity(answer);
        else
            next_ = state_;
        break;
    case SendRead:
        comm_.StartCloneMode();
        SendFrame(RequestFrame(frame::Read, modelCode1_, modelCode2_));
        break;
    case ReceivingData:
        ReceiveData();
        break;
    case SendWrite:
        comm_.StartCloneMode();
        SendFrame(RequestFrame(frame::Write, modelCode1_, modelCode2_));
        break;
    case SendingData:
        SendData();
        break;
    case SendEnd:
        SendFrame(EndFrame(lineCount_));
        break;
    case AwaitWriteAnswer:
        progress_ = false;
        if (ReadFrame(answer))
            CheckWriteAnswer(answer);
        else
            next_ = state_;
        break;
    case AwaitSent:
        progress_ = false;
        if (comm_.GetTxCount() > 0)
            next_ = state_;
        break;
    default:
        next_ = Idle;
        break;
    }
}

void cmcCloneDrv::AfterOpen()
{
    DrainInput();
    next_ = job_ == CloneJobIdCheck ? SendIdentify : job_ == CloneJobRead ? SendRead : SendWrite;
}

void cmcCloneDrv::EndWith(int32_t result)
{
    result_->result = result;
    next_ = AwaitSent;
}

void cmcCloneDrv::SendFrame(const core::cmcBuff& frame)
{
    comm_.Send(frame.GetData(), frame.GetSize());
}

void cmcCloneDrv::DrainInput()
{
    // What the receiver sent before the channel opened belongs to no job.
    core::cmcTick wait;
    wait.Start(DrainWaitMs);
    while (wait.Remaining() > 0)
        std::this_thread::yield();
    uint8_t byte = 0;
    for (int i = 0; i < DrainLimit && comm_.Read(&byte, 1) > 0; ++i) {
    }
}

int cmcCloneDrv::ReadChunk()
{
    const int count = comm_.Read(chunk_.data(), static_cast<int>(chunk_.size()));
    if (count > 0)
        receive_.AppendBytes(chunk_.data(), count);
    return std::max(count, 0);
}

void cmcCloneDrv::CheckIdentity(const core::cmcBuff& answer)
{
    next_ = AwaitSent;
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
    next_ = AwaitSent;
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

void cmcCloneDrv::ReceiveData()
{
    progress_ = false;
    next_ = state_;
    if (ReadChunk() == 0)
        return;
    for (int byte = receive_.PopFront(); byte >= 0; byte = receive_.PopFront()) {
        if (byte == frame::Start) {
            frame_.Clear();
            frame_.AppendByte(frame::Start);
        } else if (frame_.GetSize() == 0) {
            continue;
        } else if (byte == frame::End) {
            const int verdict = ProcessFrame(Bytes(frame_));
            frame_.Clear();
            if (verdict != GoodLine) {
                EndWith(verdict == GoodEnd ? CheckCoverage() : verdict);
                return;
            }
            ++lineCount_;
            progress_ = true;
        } else {
            frame_.AppendByte(static_cast<uint8_t>(byte));
            if (frame_.GetSize() >= TooLongFrame) {
                EndWith(CloneIllegalData);
                return;
            }
        }
    }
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

void cmcCloneDrv::SendData()
{
    progress_ = false;
    next_ = state_;
    for (int pass = 0; pass < PassesPerStep && SendPass(); ++pass) {
    }
}

// One pass of the write: builds the next line ahead when few bytes wait, and
// hands what waits to the link while it holds little; false when the passes
// of this step are over.
bool cmcCloneDrv::SendPass()
{
    bool last = false;
    if (frame_.GetSize() < BuildAheadLimit) {
        if (AtEndOfRanges()) {
            if (comm_.GetTxCount() == 0 && frame_.GetSize() == 0)
                next_ = SendEnd;
            last = true;
        } else if (address_ > ranges_[range_].last) {
            ++range_;
            if (!AtEndOfRanges())
                address_ = ranges_[range_].first;
        } else {
            AppendNextLine();
        }
    }
    const int waiting = frame_.GetSize();
    if (next_ != state_ || waiting <= 0 || waiting >= OutstandingLimit - comm_.GetTxCount())
        return false;
    comm_.Send(frame_.GetData(), waiting);
    frame_.Clear();
    progress_ = true;
    return !last;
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

} // namespace cloning
