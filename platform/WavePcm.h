#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The shape of one PCM stream: signed 16-bit little-endian samples (or
// unsigned 8-bit ones), interleaved, in periods of periodFrames frames,
// periods of them in the device's buffer.
struct PcmShape {
    int channels = 1;
    int rate = 44100;
    int periodFrames = 2205;
    int periods = 8;
    int bits = 16;
};

// One ALSA PCM opened for wave input or wave output, the stand-in for a
// wave-in or wave-out device. A capture waits for whole periods and can be
// woken by a descriptor; a playback never waits.
class WavePcm {
public:
    enum class Direction { Capture, Playback };

    ~WavePcm();
    WavePcm(const WavePcm&) = delete;
    WavePcm& operator=(const WavePcm&) = delete;

    // Opens the PCM of that name; with configText, the name is looked up in
    // that configuration alone (how tests open a file or null PCM without a
    // sound card). nullptr with the reason in error when it fails.
    static std::unique_ptr<WavePcm> Open(const std::string& name, Direction direction, const PcmShape& shape,
                                         const std::string& configText, std::string& error);

    // Capture: reads frames frames into data, waiting for them; wakeFd (when
    // not -1) cuts the wait short. The frames read: fewer than asked when the
    // device failed or vanished, or when woken.
    long ReadFrames(int16_t* data, long frames, int wakeFd);

    // Playback: hands frames to the device without waiting; a device that
    // ran dry is restarted first. The frames taken: 0 when there is no room.
    long WriteFrames(const void* data, long frames);
    // Playback: waits until the device has room for frames frames; false
    // when woken by wakeFd or when the device failed.
    bool WaitForRoom(long frames, int wakeFd);
    // Playback: waits until everything handed over has been played.
    void Drain();
    // The frames handed to the device and not yet played, from the device's
    // own delay and room; never below 0.
    long QueuedFrames();
    // Drops what is queued and makes the device ready again.
    bool Reset(std::string& error);

    // Starts a capture.
    bool Start(std::string& error);

private:
    struct Handle;
    explicit WavePcm(std::unique_ptr<Handle> handle);

    // Waits until the device can be read or written; false when woken or
    // when the device failed.
    bool WaitReady(int wakeFd);

    std::unique_ptr<Handle> handle_;
};

// The PCM name of a wave-input device number ("plughw:<card>,<device>", the
// card converting rates it lacks); empty when there is no such device.
std::string CapturePcmName(int number);

} // namespace platform
