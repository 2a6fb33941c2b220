#pragma once

#include "app/audio/DiversityLevel.h"
#include "app/audio/InterpolationFilter.h"
#include "app/audio/WavFile.h"
#include "app/audio/WaveDevices.h"
#include "app/audio/WaveFormat.h"
#include "platform/WorkerThread.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// Where a recording goes on once its file is full; nullopt when there is no
// free name, which ends the recording.
using NextRecordingFile = std::function<std::optional<std::filesystem::path>()>;

// How one receiver's recording file is to be written.
struct RecordingOptions {
    int divisor = 1;        // 1, 2 or 4: 44.1, 22.05 or 11.025 kHz
    bool stereo = false;    // MAIN and SUB in one stereo file (MAIN's entry)
    bool recRemote = false; // only while the squelch is open
    // Called on the capture thread when the file passes the split size.
    NextRecordingFile nextFile = [] { return std::optional<std::filesystem::path>(); };
};

// What became of a recording whose file passed the split size: the file it
// goes on in, or, when that could not be made, the reason it ended.
struct RecordingSplit {
    bool opened = false;
    std::string fileName; // without folder; empty when no free name was left
};

// The audio engine: takes the receiver's audio from its wave-input device in
// 50-ms blocks on its own thread (TWaveThread), brings each block to
// 44.1 kHz, doubles it while diversity runs, writes it to the receivers'
// recording files through the squelch gate, and plays it on the wave-output
// device with the MAIN and SUB gains.
//
// The window thread opens and closes the devices and the files and sets the
// gains and flags. The capture thread writes the files and, as the block that
// takes a file past the split size is written, closes it and goes on in the
// next one itself, so that no file grows beyond one block over that size;
// it raises flags (capture error, write error, a split) that the window
// thread reports. One lock keeps a file from being opened or closed by both
// threads at once.
class TWavePlayRec {
public:
    static constexpr int kCaptureBlocks = 8;
    static constexpr long kMaxQueuedBlocks = 5;
    static constexpr uint32_t kSplitBytes = 0x7FFF3800;
    static constexpr uint32_t kNewFileBytes = 40;
    static constexpr uint32_t kBlockMs = 50;

    // A file whose byte count (40 for a new file, then every sample byte)
    // passes splitBytes is closed and the recording goes on in the next.
    explicit TWavePlayRec(WaveDevices& devices, uint32_t splitBytes = kSplitBytes);
    ~TWavePlayRec();
    TWavePlayRec(const TWavePlayRec&) = delete;
    TWavePlayRec& operator=(const TWavePlayRec&) = delete;

    // device: the wave-input device number; channels 1 or 2; bits 16; rate
    // 44100, 22050 or 11025. False with ErrorText() when it fails.
    bool OpenInput(int device, int channels, int bits, int rate);
    bool OpenOutput(int channels, int bits, int rate);
    void CloseInput();
    void CloseOutput();
    void StartMonitor();
    // Ends the pass-through; with both devices open the capture stops too,
    // unless a recording runs, which keeps taking blocks until it ends.
    void StopMonitor();
    bool IsInputOpen() const { return input_ != nullptr; }

    // Receiver 0 sets the MAIN gain, 1 the SUB gain.
    void SetVolume(int rx, float gain);
    // MAIN and SUB mixed into both output channels (stereo capture).
    void SetAudioMix(bool on) { audioMix_ = on; }
    // MAIN's squelch counts as closed (the band scope's sweep mute or the
    // multi-channel monitor's scan); the window thread keeps it current.
    void SetMainSquelchHeld(bool held) { mainHeld_ = held; }

    bool HasCaptureError() const { return captureError_; }
    const std::string& ErrorText() const { return errorText_; }

    // Recording files. The file is written in the format the options and the
    // capture give; false with the reason in error.
    bool OpenRecordingFile(const std::filesystem::path& path, int rx, const RecordingOptions& options, std::string& error);
    void CloseRecordingFile(int rx);
    void SetPaused(int rx, bool paused);
    void SetRecRemote(int rx, bool on);
    uint32_t RecordedMs(int rx) const;
    // True once after a write of the receiver's file failed.
    bool TakeWriteError(int rx);
    // Once after the receiver's file passed the split size: what became of
    // the recording.
    std::optional<RecordingSplit> TakeSplit(int rx);

private:
    struct Recording {
        WavFile file;
        WaveFormat format;
        NextRecordingFile nextFile;
        int divisor = 1;
        bool stereo = false;
        uint32_t bytes = kNewFileBytes;
        std::atomic<bool> writing{false};
        std::atomic<bool> paused{false};
        std::atomic<bool> recRemote{false};
        std::atomic<bool> writeError{false};
        std::optional<RecordingSplit> split; // with the file lock held
        std::atomic<uint32_t> ms{0};
    };

    // The format a recording file gets with these options.
    WaveFormat RecordingFormat(const RecordingOptions& options) const;
    // Starts the recording's file at path, when the disk has room for one
    // block of it; with the file lock held.
    bool CreateFile(Recording& recording, const std::filesystem::path& path, std::string& error);
    void SplitFile(Recording& recording);
    void CaptureTurn(const platform::StopToken& stop);
    void ProcessCapturedBlock(uint32_t recordedBytes);
    void UpdateDiversity();
    void WriteRecordingBlock(std::span<int16_t> block);
    bool GateOpen(int rx, const std::array<bool, 2>& openNow) const;
    void WriteTo(int rx, std::span<const int16_t> source, int channels);
    void QueueBlock(std::span<int16_t> block);
    void QueueSilence();
    std::span<int16_t> Block(int index);

    WaveDevices& devices_;
    const uint32_t splitBytes_;
    std::unique_ptr<WaveStream> input_;
    std::unique_ptr<WaveStream> output_;
    mutable std::mutex outputMutex_;
    WaveFormat captureFormat_;
    int captureRate_ = 11025;
    uint32_t captureBlockBytes_ = 0;
    uint32_t blockBytes_ = 0;
    std::vector<int16_t> captureMemory_;
    std::vector<int16_t> aside_;
    std::vector<int16_t> left_;
    std::vector<int16_t> right_;
    std::vector<int16_t> decimated_;
    std::vector<int16_t> silence_;
    int index_ = 0;
    InterpolationFilter filter_;
    DiversityLevel diversity_;
    std::atomic<bool> monitoring_{false};
    // Requests from the window thread to the capture thread, which owns
    // the filter and diversity state.
    std::atomic<bool> clearFilter_{false};
    std::atomic<bool> clearDiversity_{false};
    bool diversityReported_ = false;
    int outputChannels_ = 0;
    std::atomic<float> mainGain_{1.0f};
    std::atomic<float> subGain_{1.0f};
    std::atomic<bool> audioMix_{false};
    std::atomic<bool> mainHeld_{false};
    std::atomic<bool> captureError_{false};
    std::string errorText_;
    // Whether each receiver's squelch counted as open in the previous block
    // and in the one before.
    std::array<std::array<bool, 2>, 2> squelchHistory_{};
    mutable std::mutex fileMutex_;
    std::array<Recording, 2> recordings_;
    platform::WorkerThread thread_;
};

} // namespace audio
