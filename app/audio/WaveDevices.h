#pragma once

#include "platform/WavePcm.h"

#include <cstdint>
#include <memory>
#include <string>

namespace audio {

// One open wave-input or wave-output device, as the audio engine uses it.
class WaveStream {
public:
    virtual ~WaveStream() = default;
    // Input: waits for frames frames (wakeFd cuts the wait short); fewer
    // when the device was lost.
    virtual long Read(int16_t* data, long frames, int wakeFd) = 0;
    virtual bool Start(std::string& error) = 0;
    // Output: hands the frames over without waiting; the frames taken.
    virtual long Write(const void* data, long frames) = 0;
    // Output: waits until there is room for frames frames (wakeFd cuts the
    // wait short); false when woken or when the device failed.
    virtual bool WaitForRoom(long frames, int wakeFd) = 0;
    // Output: waits until everything handed over was played.
    virtual void Drain() = 0;
    // Output: the frames handed over and not yet played.
    virtual long Queued() = 0;
    // Drops what is queued.
    virtual bool Reset(std::string& error) = 0;
};

// Where the engine's devices come from: the system's sound cards, or in
// tests a configuration of the test's own or a scripted fake.
class WaveDevices {
public:
    virtual ~WaveDevices() = default;
    // nullptr with the reason in error when the device cannot be opened.
    virtual std::unique_ptr<WaveStream> OpenInput(int device, const platform::PcmShape& shape, std::string& error) = 0;
    virtual std::unique_ptr<WaveStream> OpenOutput(const platform::PcmShape& shape, std::string& error) = 0;
    virtual int OutputDeviceCount() const = 0;
};

// ALSA's devices. Without a configuration text, wave-input device n is the
// n-th capture device of the system's list and the output is "default";
// with one, they are the PCMs "wavein<n>" and "waveout" of that text alone.
class AlsaWaveDevices final : public WaveDevices {
public:
    explicit AlsaWaveDevices(std::string configText = {});

    std::unique_ptr<WaveStream> OpenInput(int device, const platform::PcmShape& shape, std::string& error) override;
    std::unique_ptr<WaveStream> OpenOutput(const platform::PcmShape& shape, std::string& error) override;
    int OutputDeviceCount() const override;

    static constexpr const char* kNoDevice = "No wave-input device is there.";

private:
    std::string configText_;
};

} // namespace audio
