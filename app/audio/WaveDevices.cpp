/*
 * Opens ALSA PCMs by name and hands them out as WaveStream objects. OpenInput and OpenOutput pick
 * the name according to whether a configuration text was given; Wrap then puts the opened PCM into
 * a PcmStream, which owns it and forwards every call to it.
 */
#include "app/audio/WaveDevices.h"

#include "platform/CaptureDevices.h"

namespace audio {
namespace {

class PcmStream final : public WaveStream {
public:
    explicit PcmStream(std::unique_ptr<platform::WavePcm> pcm) : pcm_(std::move(pcm)) {}

    long Read(int16_t* data, long frames, int wakeFd) override { return pcm_->ReadFrames(data, frames, wakeFd); }
    bool Start(std::string& error) override { return pcm_->Start(error); }
    long Write(const void* data, long frames) override { return pcm_->WriteFrames(data, frames); }
    bool WaitForRoom(long frames, int wakeFd) override { return pcm_->WaitForRoom(frames, wakeFd); }
    void Drain() override { pcm_->Drain(); }
    long Queued() override { return pcm_->QueuedFrames(); }
    bool Reset(std::string& error) override { return pcm_->Reset(error); }

private:
    std::unique_ptr<platform::WavePcm> pcm_;
};

std::unique_ptr<WaveStream> Wrap(std::unique_ptr<platform::WavePcm> pcm)
{
    // A failed open stays nullptr, so PcmStream never has to check pcm_ before forwarding.
    return pcm ? std::make_unique<PcmStream>(std::move(pcm)) : nullptr;
}

} // namespace

AlsaWaveDevices::AlsaWaveDevices(std::string configText) : configText_(std::move(configText)) {}

std::unique_ptr<WaveStream> AlsaWaveDevices::OpenInput(int device, const platform::PcmShape& shape, std::string& error)
{
    const std::string name = configText_.empty() ? platform::CapturePcmName(device) : "wavein" + std::to_string(device);
    // With a configuration text the name is never empty (device -1 would give "wavein-1"), so the
    // sign is tested as well.
    if (name.empty() || device < 0) {
        error = kNoDevice;
        return nullptr;
    }
    return Wrap(platform::WavePcm::Open(name, platform::WavePcm::Direction::Capture, shape, configText_, error));
}

std::unique_ptr<WaveStream> AlsaWaveDevices::OpenOutput(const platform::PcmShape& shape, std::string& error)
{
    const std::string name = configText_.empty() ? "default" : "waveout";
    return Wrap(platform::WavePcm::Open(name, platform::WavePcm::Direction::Playback, shape, configText_, error));
}

int AlsaWaveDevices::OutputDeviceCount() const
{
    // A configuration text offers a single output, "waveout", so the system's devices are not
    // counted.
    return configText_.empty() ? platform::CountPlaybackDevices() : 1;
}

} // namespace audio
