/*
 * Moves audio from the capture device to the recording files and the output, one block per turn of
 * the capture thread. CaptureTurn reads into a slot of a ring, and ProcessCapturedBlock upsamples
 * it in place, adjusts it for diversity, records it and then queues it for playing. The file lock
 * guards the recordings and the output lock the output stream; gains, flags and requests to clear
 * state cross between the threads as atomics. OpenInput has to succeed before anything flows, and
 * it is what starts the thread.
 */
#include "app/audio/TWavePlayRec.h"

#include "app/audio/BlockLevels.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <utility>

namespace audio {
namespace {

constexpr int kWorkRate = 44100;
constexpr float kSilentGain = 0.0001f;

// Counts in 16-bit samples: 8820 bytes of stereo are 4410 samples or 2205 frames, which is 50 ms
// at 44.1 kHz.
long FramesOf(uint32_t bytes, int channels)
{
    return static_cast<long>(bytes / 2 / static_cast<uint32_t>(channels));
}

} // namespace

TWavePlayRec::TWavePlayRec(WaveDevices& devices, uint32_t splitBytes) : devices_(devices), splitBytes_(splitBytes) {}

TWavePlayRec::~TWavePlayRec()
{
    // The input goes first because its thread still writes to the files and the output.
    CloseInput();
    for (int rx = 0; rx < 2; ++rx)
        CloseRecordingFile(rx);
    CloseOutput();
}

std::span<int16_t> TWavePlayRec::Block(int index)
{
    // Slots have the size of a block at 44.1 kHz, so a block captured at a lower rate fills only
    // the front and leaves room for upsampling in place.
    const size_t samples = blockBytes_ / 2;
    return std::span<int16_t>(captureMemory_).subspan(static_cast<size_t>(index) * samples, samples);
}

bool TWavePlayRec::OpenInput(int device, int channels, int bits, int rate)
{
    CloseInput();
    captureError_ = false;
    captureRate_ = rate;
    captureFormat_ = {static_cast<uint16_t>(channels), static_cast<uint32_t>(rate), static_cast<uint16_t>(bits)};
    captureBlockBytes_ = BlockBytes(channels, rate);
    blockBytes_ = BlockBytes(channels, kWorkRate);
    const platform::PcmShape shape{channels, rate, static_cast<int>(FramesOf(captureBlockBytes_, channels)), kCaptureBlocks};
    std::unique_ptr<WaveStream> input = devices_.OpenInput(device, shape, errorText_);
    if (!input)
        return false;
    const size_t blockSamples = blockBytes_ / 2;
    captureMemory_.assign(kCaptureBlocks * blockSamples, 0);
    aside_.assign(blockSamples, 0);
    left_.assign(blockSamples / 2, 0);
    right_.assign(blockSamples / 2, 0);
    decimated_.assign(blockSamples, 0);
    index_ = 0;
    filter_.Clear();
    diversity_.Clear();
    if (!input->Start(errorText_))
        return false;
    // Set only once the device has started, so a failed open leaves IsInputOpen false, and set
    // before the thread starts, because CaptureTurn uses it without a check.
    input_ = std::move(input);
    thread_.Start([this](const platform::StopToken& stop) { CaptureTurn(stop); });
    return true;
}

void TWavePlayRec::CloseInput()
{
    // The thread must have ended before the stream and the memory it reads into are released.
    thread_.Stop();
    input_.reset();
    captureMemory_.clear();
    index_ = 0;
}

bool TWavePlayRec::OpenOutput(int channels, int /*bits*/, int rate)
{
    const std::lock_guard lock(outputMutex_);
    if (output_)
        return false;
    const uint32_t bytes = BlockBytes(channels, rate);
    const platform::PcmShape shape{channels, rate, static_cast<int>(FramesOf(bytes, channels)), kCaptureBlocks};
    output_ = devices_.OpenOutput(shape, errorText_);
    if (!output_)
        return false;
    outputChannels_ = channels;
    silence_.assign(bytes / 2, 0);
    // The diversity state belongs to the capture thread, so this only asks for the clearing, which
    // happens with the next block.
    clearDiversity_ = true;
    return true;
}

void TWavePlayRec::CloseOutput()
{
    const std::lock_guard lock(outputMutex_);
    if (!output_)
        return;
    std::string ignored;
    output_->Reset(ignored);
    output_.reset();
    silence_.clear();
}

void TWavePlayRec::StartMonitor()
{
    {
        const std::lock_guard lock(outputMutex_);
        if (output_) {
            std::string error;
            if (!output_->Reset(error))
                errorText_ = error;
            // Two silent blocks give the output 100 ms to play before the first captured block has
            // to arrive.
            QueueSilence();
            QueueSilence();
        }
    }
    clearFilter_ = true;
    monitoring_ = true;
}

void TWavePlayRec::StopMonitor()
{
    monitoring_ = false;
    {
        const std::lock_guard lock(outputMutex_);
        if (!output_ || !input_)
            return;
        std::string ignored;
        output_->Reset(ignored);
    }
    if (recordings_[0].writing || recordings_[1].writing)
        return;
    // The output lock is released by now, since the capture thread may need it in QueueBlock to
    // finish its turn. The input stays open but nothing reads it any more; only OpenInput starts
    // the thread again.
    thread_.Stop();
    std::string ignored;
    input_->Reset(ignored);
}

void TWavePlayRec::SetVolume(int rx, float gain)
{
    (rx == 0 ? mainGain_ : subGain_) = gain;
}

void TWavePlayRec::CaptureTurn(const platform::StopToken& stop)
{
    const std::span<int16_t> block = Block(index_);
    const long frames = FramesOf(captureBlockBytes_, captureFormat_.channels);
    const long got = input_->Read(block.data(), frames, stop.WakeDescriptor());
    // Tested before the count is used: a read cut off by the stop comes back short and would
    // otherwise pass for a lost device.
    if (stop.StopRequested())
        return;
    ProcessCapturedBlock(static_cast<uint32_t>(got) * 2u * captureFormat_.channels);
    // The condition never becomes true, so after an error the thread rests here until it is
    // stopped instead of reading a dead device over and over.
    if (captureError_)
        stop.WaitUntil([] { return false; });
}

void TWavePlayRec::ProcessCapturedBlock(uint32_t recordedBytes)
{
    if (recordedBytes != captureBlockBytes_) {
        // A short block: the device was lost. Capture stops for good until
        // the devices are opened again.
        captureError_ = true;
        return;
    }
    // Taking and clearing the request in one step keeps one that arrives during this block for the
    // next.
    if (clearFilter_.exchange(false))
        filter_.Clear();
    const std::span<int16_t> block = Block(index_);
    // The factor is 1, 2 or 4: a capture at 11025 Hz gives 44100 / 11025 = 4.
    UpsampleBlock(block, captureBlockBytes_ / 2, captureFormat_.channels, kWorkRate / captureRate_, filter_, aside_);
    UpdateDiversity();
    if (diversity_.Doubling())
        DoubleLevel(block);
    // Recording comes before playing because QueueBlock applies the gains in place. The files
    // therefore get the doubled diversity level but not the listener's volume.
    if (recordings_[0].writing || recordings_[1].writing)
        WriteRecordingBlock(block);
    if (monitoring_)
        QueueBlock(block);
    index_ = (index_ + 1) % kCaptureBlocks;
}

void TWavePlayRec::UpdateDiversity()
{
    if (clearDiversity_.exchange(false))
        diversity_.Clear();
    diversityReported_ = captureFormat_.channels == 2 && rxlogic::CallRx<rxlogic::RxSlot::RsGetDiverCity>(0) != 0;
    diversity_.Update(diversityReported_);
}

// Holds the gate for two blocks after the squelch closes. If it is open in block 10 and closed
// from block 11 on, blocks 11 and 12 are still written and block 13 is not.
bool TWavePlayRec::GateOpen(int rx, const std::array<bool, 2>& openNow) const
{
    const auto r = static_cast<size_t>(rx);
    return openNow[r] || squelchHistory_[r][0] || squelchHistory_[r][1];
}

void TWavePlayRec::WriteRecordingBlock(std::span<int16_t> block)
{
    const std::lock_guard lock(fileMutex_);
    const bool stereoCapture = captureFormat_.channels == 2;
    if (stereoCapture)
        SplitChannels(block, left_, right_);
    const std::array<bool, 2> openNow = {rxlogic::CallRx<rxlogic::RxSlot::RsGetAfopen>(0) != 0 && !mainHeld_,
                                         rxlogic::CallRx<rxlogic::RxSlot::RsGetAfopen>(1) != 0};
    Recording& main = recordings_[0];
    // A stereo file carries both receivers, so either squelch opens its gate; a file with MAIN
    // alone follows only MAIN's.
    if (main.writing && !main.paused &&
        (!main.recRemote || GateOpen(0, openNow) || (main.stereo && GateOpen(1, openNow)))) {
        if (!stereoCapture || main.stereo)
            WriteTo(0, block, captureFormat_.channels);
        else
            WriteTo(0, std::span<const int16_t>(left_).first(block.size() / 2), 1);
    }
    Recording& sub = recordings_[1];
    if (stereoCapture && sub.writing && !sub.paused && (!sub.recRemote || GateOpen(1, openNow)))
        WriteTo(1, std::span<const int16_t>(right_).first(block.size() / 2), 1);
    // Shifted after both gates were tested, so that GateOpen sees the two blocks before this one.
    for (size_t rx = 0; rx < 2; ++rx) {
        squelchHistory_[rx][1] = squelchHistory_[rx][0];
        squelchHistory_[rx][0] = openNow[rx];
    }
}

void TWavePlayRec::WriteTo(int rx, std::span<const int16_t> source, int channels)
{
    Recording& recording = recordings_[static_cast<size_t>(rx)];
    const size_t samples = Decimate(source, channels, recording.divisor, decimated_);
    const auto bytes = std::as_bytes(std::span<const int16_t>(decimated_).first(samples));
    // A failed write ends the recording but leaves the entry for the window thread to close; the
    // flag is how that thread learns of it.
    if (!recording.file.Append({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) {
        recording.writing = false;
        recording.writeError = true;
        return;
    }
    recording.bytes += static_cast<uint32_t>(bytes.size());
    recording.ms += kBlockMs;
    // Tested after the write, so a file passes the limit by at most one block.
    if (recording.bytes > splitBytes_)
        SplitFile(recording);
}

// With the file lock held. The time shown starts again with the new file.
void TWavePlayRec::SplitFile(Recording& recording)
{
    recording.file.Close();
    // The callback runs with the file lock held, so it must not call a method that takes that
    // lock, such as CloseRecordingFile or TakeSplit; it would deadlock.
    const std::optional<std::filesystem::path> next = recording.nextFile();
    std::string ignored;
    RecordingSplit split;
    split.opened = next && CreateFile(recording, *next, ignored);
    // The name is kept even when the file could not be created, which tells that case from having
    // no free name.
    if (next)
        split.fileName = next->filename().string();
    if (!split.opened)
        recording.writing = false;
    recording.split = std::move(split);
}

void TWavePlayRec::QueueBlock(std::span<int16_t> block)
{
    const std::lock_guard lock(outputMutex_);
    if (!output_ || outputChannels_ != captureFormat_.channels)
        return;
    const long blockFrames = FramesOf(blockBytes_, outputChannels_);
    // Drops the block when the output lags, which bounds the delay. With blocks of 2205 frames,
    // 11025 queued frames count as 5 and the block is dropped; 11024 count as 4 and it is written.
    if (output_->Queued() / blockFrames >= kMaxQueuedBlocks)
        return;
    const float main = mainGain_;
    // The right channel normally has the SUB gain. In the second case MAIN is turned down to
    // 0.0001 or less, so the right channel falls silent too, even with the SUB gain at 1.
    const bool rightFollowsMain = (diversityReported_ && diversity_.Doubling()) || (diversity_.Seen() && main <= kSilentGain);
    ApplyGains(block, outputChannels_, main, rightFollowsMain ? main : subGain_.load());
    // Mixed after the gains, so each receiver keeps its own volume within the mix.
    if (outputChannels_ == 2 && audioMix_)
        MixChannels(block);
    output_->Write(block.data(), blockFrames);
}

// With the output lock held.
void TWavePlayRec::QueueSilence()
{
    const long frames = FramesOf(static_cast<uint32_t>(silence_.size() * 2), outputChannels_);
    if (output_->Queued() / frames < kMaxQueuedBlocks)
        output_->Write(silence_.data(), frames);
}

WaveFormat TWavePlayRec::RecordingFormat(const RecordingOptions& options) const
{
    // A mono capture gives a mono file even when stereo was asked for.
    const bool stereoFile = captureFormat_.channels == 2 && options.stereo;
    return {static_cast<uint16_t>(stereoFile ? 2 : 1), static_cast<uint32_t>(kWorkRate / options.divisor), captureFormat_.bits};
}

bool TWavePlayRec::CreateFile(Recording& recording, const std::filesystem::path& path, std::string& error)
{
    // For a stereo capture of 8820 bytes a block, divisor 2 gives 4410, and a file with one
    // receiver needs half of that, 2205.
    uint32_t oneBlock = blockBytes_ / static_cast<uint32_t>(recording.divisor);
    if (captureFormat_.channels == 2 && recording.format.channels == 1)
        oneBlock /= 2;
    std::error_code spaceError;
    const std::filesystem::space_info space = std::filesystem::space(path.parent_path(), spaceError);
    // When the free space cannot be found out, the attempt goes ahead and Create reports any real
    // failure.
    if (!spaceError && space.available < oneBlock) {
        error = "not enough disk space";
        return false;
    }
    if (!recording.file.Create(path, recording.format, error))
        return false;
    recording.bytes = kNewFileBytes;
    recording.ms = 0;
    return true;
}

bool TWavePlayRec::OpenRecordingFile(const std::filesystem::path& path, int rx, const RecordingOptions& options,
                                     std::string& error)
{
    const std::lock_guard lock(fileMutex_);
    Recording& recording = recordings_[static_cast<size_t>(rx)];
    // Clears what an earlier recording left, so that its error or split is not reported for this
    // one.
    recording.writeError = false;
    recording.split.reset();
    // Format and divisor must be set before CreateFile, which works out the block size and the
    // header from them.
    recording.format = RecordingFormat(options);
    recording.divisor = options.divisor;
    if (!CreateFile(recording, path, error))
        return false;
    recording.nextFile = options.nextFile;
    recording.stereo = options.stereo;
    recording.recRemote = options.recRemote;
    recording.paused = false;
    // Set last, since the capture thread tests it without the lock to decide whether to record at
    // all.
    recording.writing = true;
    return true;
}

void TWavePlayRec::CloseRecordingFile(int rx)
{
    // Waits for a block that is just being written, so the file is not closed in the middle of it.
    const std::lock_guard lock(fileMutex_);
    Recording& recording = recordings_[static_cast<size_t>(rx)];
    recording.writing = false;
    recording.paused = false;
    recording.file.Close();
    recording.split.reset();
    recording.ms = 0;
}

void TWavePlayRec::SetPaused(int rx, bool paused)
{
    // Needs no lock, so the caller does not wait for the disk. Paused blocks add neither to the
    // time nor to the byte count.
    recordings_[static_cast<size_t>(rx)].paused = paused;
}

void TWavePlayRec::SetRecRemote(int rx, bool on)
{
    recordings_[static_cast<size_t>(rx)].recRemote = on;
}

uint32_t TWavePlayRec::RecordedMs(int rx) const
{
    return recordings_[static_cast<size_t>(rx)].ms;
}

bool TWavePlayRec::TakeWriteError(int rx)
{
    return recordings_[static_cast<size_t>(rx)].writeError.exchange(false);
}

std::optional<RecordingSplit> TWavePlayRec::TakeSplit(int rx)
{
    // The lock is needed because the capture thread may be replacing the entry. A split that was
    // not taken is overwritten by the next one.
    const std::lock_guard lock(fileMutex_);
    return std::exchange(recordings_[static_cast<size_t>(rx)].split, std::nullopt);
}

} // namespace audio
