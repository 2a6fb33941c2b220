/*
 * Plays one WAV file at a time on a worker thread that waits between plays. Request stores the
 * path under the mutex, publishes the requested status and wakes the thread; Turn then runs Play,
 * which opens the file and the output and lets Stream feed blocks through WriteBlock. Apart from
 * the path, callers and thread exchange their state through atomics, and the status ends up
 * holding the outcome of the play.
 */
#include "app/audio/TVoicePlayCore.h"

#include "app/audio/BlockLevels.h"

#include <algorithm>
#include <span>

namespace audio {
namespace {

constexpr uint32_t kBlocksPerSecond = 5;
constexpr int kOutputBlocks = 8;
constexpr int kSilenceBlocks = 2;
constexpr uint8_t kSilence8 = 128;

} // namespace

TVoicePlayCore::TVoicePlayCore(WaveDevices& devices) : devices_(devices)
{
    thread_.Start([this](const platform::StopToken& stop) { Turn(stop); });
}

TVoicePlayCore::~TVoicePlayCore()
{
    thread_.Stop();
}

bool TVoicePlayCore::Request(const std::filesystem::path& file, int /*device*/)
{
    // Both tests are needed: the status covers the time until the thread picks the request up,
    // playing_ the time after that.
    if (playing_ || status_ == VoiceRequested)
        return true;
    {
        const std::lock_guard lock(mutex_);
        file_ = file;
    }
    // Cleared before the status is published, so that a stop meant for an earlier play cannot end
    // this one.
    stopRequest_ = false;
    status_ = VoiceRequested;
    thread_.Wake();
    return false;
}

void TVoicePlayCore::Stop()
{
    if (!playing_)
        return;
    status_ = VoiceStopRequested;
    stopRequest_ = true;
}

void TVoicePlayCore::Turn(const platform::StopToken& stop)
{
    if (stop.WaitUntil([this] { return status_ == VoiceRequested; }))
        return;
    playing_ = true;
    const VoiceStatus result = Play(stop);
    status_ = result;
    playing_ = false;
}

VoiceStatus TVoicePlayCore::Play(const platform::StopToken& stop)
{
    std::filesystem::path path;
    {
        const std::lock_guard lock(mutex_);
        path = file_;
    }
    std::error_code sizeError;
    const uint64_t size = std::filesystem::file_size(path, sizeError);
    std::ifstream file(path, std::ios::binary);
    if (sizeError || !file)
        return VoiceNoFile;
    WavHeader header;
    const VoiceStatus parsed = ReadWavHeader(file, size, header);
    if (parsed != VoiceIdle)
        return parsed;
    const WaveFormat& format = header.format;
    blockFrames_ = static_cast<long>(BlockBytes(format, kBlocksPerSecond) / format.BlockAlign());
    std::string error;
    std::unique_ptr<WaveStream> output =
        devices_.OpenOutput({format.channels, static_cast<int>(format.rate), static_cast<int>(blockFrames_), kOutputBlocks, format.bits}, error);
    if (!output)
        return VoiceNoDevice;
    status_ = VoicePlaying;
    if (Stream(file, header, *output, stop))
        output->Drain();
    else
        output->Reset(error);
    return VoiceIdle;
}

// False when the play was stopped.
bool TVoicePlayCore::Stream(std::ifstream& file, const WavHeader& header, WaveStream& output,
                            const platform::StopToken& stop)
{
    const WaveFormat& format = header.format;
    // 8-bit WAV samples are unsigned with their midpoint at 128; zeros would be a full negative
    // swing.
    const uint8_t silence = format.bits == 8 ? kSilence8 : 0;
    std::vector<int16_t> block(BlockBytes(format, kBlocksPerSecond) / 2);
    const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(block.data()), block.size() * 2);
    std::fill(bytes.begin(), bytes.end(), silence);
    for (int i = 0; i < kSilenceBlocks; ++i) {
        if (!WriteBlock(output, block.data(), stop))
            return false;
    }
    file.seekg(static_cast<std::streamoff>(header.dataOffset));
    uint32_t remaining = header.dataBytes;
    while (remaining > 0) {
        const auto n = static_cast<uint32_t>(std::min<size_t>(remaining, bytes.size()));
        // The last block can be short: of 20000 data bytes in 16-bit mono at 44.1 kHz the first
        // block takes 17640 and the second 2360, and this fill keeps old samples out of the rest.
        std::fill(bytes.begin(), bytes.end(), silence);
        file.read(reinterpret_cast<char*>(bytes.data()), n);
        if (format.bits == 8)
            ApplyVolume8(bytes, volume_);
        else
            ApplyGains(block, 1, volume_, volume_);
        if (!WriteBlock(output, block.data(), stop))
            return false;
        // Counts down what the header promised, not what was read, so the loop also ends for a
        // file that is cut short.
        remaining -= n;
    }
    return true;
}

bool TVoicePlayCore::WriteBlock(WaveStream& output, const void* block, const platform::StopToken& stop)
{
    // Stop only sets the flag and does not wake the wait, so the flag is tested again after it.
    if (stopRequest_ || !output.WaitForRoom(blockFrames_, stop.WakeDescriptor()) || stopRequest_)
        return false;
    output.Write(block, blockFrames_);
    return true;
}

} // namespace audio
