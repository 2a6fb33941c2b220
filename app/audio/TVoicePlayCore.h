#pragma once

#include "app/audio/WavHeader.h"
#include "app/audio/WaveDevices.h"
#include "platform/WorkerThread.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace audio {

// One WAV player: its own thread (TVoiceThread) opens the file, checks its
// header, opens the output in the file's format and streams the samples in
// blocks of 1/5 s with the volume applied, after two blocks of silence.
class TVoicePlayCore {
public:
    explicit TVoicePlayCore(WaveDevices& devices);
    ~TVoicePlayCore();
    TVoicePlayCore(const TVoicePlayCore&) = delete;
    TVoicePlayCore& operator=(const TVoicePlayCore&) = delete;

    // Asks for a play of the file; true (busy) when one is under way.
    bool Request(const std::filesystem::path& file, int device);
    // Ends a play under way after its current block.
    void Stop();
    // A VoiceStatus.
    uint8_t Status() const { return status_; }
    bool Playing() const { return playing_; }
    void SetVolume(float volume) { volume_ = volume; }

private:
    void Turn(const platform::StopToken& stop);
    VoiceStatus Play(const platform::StopToken& stop);
    bool Stream(std::ifstream& file, const WavHeader& header, WaveStream& output, const platform::StopToken& stop);
    bool WriteBlock(WaveStream& output, const void* block, const platform::StopToken& stop);

    WaveDevices& devices_;
    std::mutex mutex_;
    std::filesystem::path file_;
    std::atomic<uint8_t> status_{VoiceIdle};
    std::atomic<bool> playing_{false};
    std::atomic<bool> stopRequest_{false};
    std::atomic<float> volume_{1.0f};
    long blockFrames_ = 0;
    platform::WorkerThread thread_;
};

} // namespace audio
