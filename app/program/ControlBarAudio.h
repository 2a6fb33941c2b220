#pragma once

#include "app/audio/TWavePlayRec.h"
#include "app/audio/WaveDevices.h"
#include "app/mode/ModeAudio.h"

#include <memory>
#include <string>

namespace program {

// The control bar's audio engine: the receiver's audio from its wave-input
// device, passed through to the PC's output and recorded. The control bar
// makes it when it is built and frees it last; while it lives it is the PC
// playback volume that the mode panel's AF gains set.
class ControlBarAudio final : public mode::PlaybackVolume {
public:
    static constexpr int kBits = 16;

    // devices: where the engine's devices come from; nullptr for the
    // system's sound cards.
    explicit ControlBarAudio(audio::WaveDevices* devices = nullptr);
    ~ControlBarAudio() override;
    ControlBarAudio(const ControlBarAudio&) = delete;
    ControlBarAudio& operator=(const ControlBarAudio&) = delete;

    int WaveOutDeviceCount() const;
    // "" when the device opened, else the engine's error text.
    std::string OpenInput(int device, int rate, int channels);
    std::string OpenOutput(int rate, int channels);
    bool IsOpen() const { return engine_.IsInputOpen(); }
    // The pass-through starts with the MAIN/SUB mix of the audio settings.
    void StartMonitor();
    // Stops the pass-through and closes input and output.
    void Close();
    bool HasCaptureError() const { return engine_.HasCaptureError(); }

    audio::TWavePlayRec& Engine() { return engine_; }

    // mode::PlaybackVolume. The audio settings set the gains again after
    // every change, so the MAIN/SUB mix follows them here too.
    void SetVolume(int channel, float gain) override;

private:
    void FollowMix();

    std::unique_ptr<audio::WaveDevices> ownDevices_;
    audio::WaveDevices& devices_;
    audio::TWavePlayRec engine_;
};

} // namespace program
