/*
 * Opens an ALSA PCM in non-blocking mode, fixes its format and buffer, and moves interleaved
 * frames through it. ReadFrames and WaitForRoom loop around WaitReady, which polls the PCM
 * together with a wake descriptor, while WriteFrames hands over what fits and returns. A playback
 * starts by itself once enough frames are queued. Overruns and underruns show up as -EPIPE, after
 * which the PCM has to be prepared again before it moves more frames.
 */
#include "platform/WavePcm.h"

#include "platform/AlsaMessages.h"
#include "platform/CaptureDevices.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <cerrno>
#include <vector>

namespace platform {

struct WavePcm::Handle {
    snd_pcm_t* pcm = nullptr;
    snd_config_t* config = nullptr;
    int channels = 1;

    // Also runs when Open gives up halfway, so it frees only what was acquired. The PCM goes
    // first, as it may have been opened from the configuration.
    ~Handle()
    {
        if (pcm)
            snd_pcm_close(pcm);
        if (config)
            snd_config_delete(config);
    }
};

namespace {

std::string Describe(const char* what, int code)
{
    return std::string(what) + ": " + snd_strerror(code);
}

// Parses text into a fresh tree, which the caller owns. On failure a partly loaded tree is deleted
// and error holds the reason.
snd_config_t* LoadConfiguration(const std::string& text, std::string& error)
{
    snd_config_t* config = nullptr;
    snd_input_t* input = nullptr;
    int code = snd_config_top(&config);
    if (code >= 0)
        code = snd_input_buffer_open(&input, text.data(), static_cast<ssize_t>(text.size()));
    if (code >= 0) {
        code = snd_config_load(config, input);
        snd_input_close(input);
    }
    if (code < 0) {
        error = Describe("audio configuration", code);
        if (config)
            snd_config_delete(config);
        return nullptr;
    }
    return config;
}

// Narrows the device's possible settings call by call; the first failure skips the rest and its
// code is returned. Channels and rate must be met exactly, while period and buffer may settle on
// the nearest size. The default shape asks for periods of 2205 frames, 50 ms at 44100 Hz, and a
// buffer of 2205 * 8 = 17640 frames, 400 ms.
int SetHardware(snd_pcm_t* pcm, const PcmShape& shape)
{
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned rate = static_cast<unsigned>(shape.rate);
    snd_pcm_uframes_t period = static_cast<snd_pcm_uframes_t>(shape.periodFrames);
    snd_pcm_uframes_t buffer = period * static_cast<snd_pcm_uframes_t>(shape.periods);
    int code = snd_pcm_hw_params_any(pcm, hw);
    if (code >= 0)
        code = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
    // Any width other than 8 is taken as 16 bits.
    if (code >= 0)
        code = snd_pcm_hw_params_set_format(pcm, hw, shape.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE);
    if (code >= 0)
        code = snd_pcm_hw_params_set_channels(pcm, hw, static_cast<unsigned>(shape.channels));
    if (code >= 0)
        code = snd_pcm_hw_params_set_rate(pcm, hw, rate, 0);
    if (code >= 0)
        code = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr);
    if (code >= 0)
        code = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer);
    if (code >= 0)
        code = snd_pcm_hw_params(pcm, hw);
    return code;
}

// A playback starts once two periods wait, so that the first blocks queued
// play without a gap.
int SetSoftware(snd_pcm_t* pcm, const PcmShape& shape)
{
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    int code = snd_pcm_sw_params_current(pcm, sw);
    if (code >= 0)
        code = snd_pcm_sw_params_set_start_threshold(pcm, sw, static_cast<snd_pcm_uframes_t>(2 * shape.periodFrames));
    if (code >= 0)
        code = snd_pcm_sw_params(pcm, sw);
    return code;
}

} // namespace

WavePcm::WavePcm(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

WavePcm::~WavePcm() = default;

std::unique_ptr<WavePcm> WavePcm::Open(const std::string& name, Direction direction, const PcmShape& shape,
                                       const std::string& configText, std::string& error)
{
    RouteAlsaMessages();
    auto handle = std::make_unique<Handle>();
    handle->channels = shape.channels;
    const snd_pcm_stream_t stream = direction == Direction::Capture ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    if (!configText.empty()) {
        handle->config = LoadConfiguration(configText, error);
        if (!handle->config)
            return nullptr;
    }
    int code = handle->config ? snd_pcm_open_lconf(&handle->pcm, name.c_str(), stream, SND_PCM_NONBLOCK, handle->config)
                              : snd_pcm_open(&handle->pcm, name.c_str(), stream, SND_PCM_NONBLOCK);
    if (code < 0) {
        // Keeps the Handle destructor from closing a PCM that did not open.
        handle->pcm = nullptr;
        error = Describe(name.c_str(), code);
        return nullptr;
    }
    code = SetHardware(handle->pcm, shape);
    if (code >= 0 && direction == Direction::Playback)
        code = SetSoftware(handle->pcm, shape);
    if (code < 0) {
        error = Describe(name.c_str(), code);
        return nullptr;
    }
    return std::unique_ptr<WavePcm>(new WavePcm(std::move(handle)));
}

bool WavePcm::Start(std::string& error)
{
    const int code = snd_pcm_start(handle_->pcm);
    if (code < 0)
        error = Describe("start", code);
    return code >= 0;
}

// Polls with no time limit. poll ignores a negative descriptor, so with a wakeFd of -1 only the
// PCM or an error ends the wait. A wake wins over a PCM that is ready at the same moment, and it
// is not consumed here: further waits return false until wakeFd is drained elsewhere.
bool WavePcm::WaitReady(int wakeFd)
{
    const int count = snd_pcm_poll_descriptors_count(handle_->pcm);
    if (count <= 0)
        return false;
    std::vector<pollfd> fds(static_cast<size_t>(count) + 1);
    snd_pcm_poll_descriptors(handle_->pcm, fds.data(), static_cast<unsigned>(count));
    fds.back() = {wakeFd, POLLIN, 0};
    while (::poll(fds.data(), fds.size(), -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (fds.back().revents & POLLIN)
        return false;
    unsigned short events = 0;
    // The raw flags of a PCM's descriptors need not mean what they say, so ALSA translates them
    // into one event mask.
    snd_pcm_poll_descriptors_revents(handle_->pcm, fds.data(), static_cast<unsigned>(count), &events);
    return (events & (POLLERR | POLLNVAL | POLLHUP)) == 0;
}

long WavePcm::ReadFrames(int16_t* data, long frames, int wakeFd)
{
    long done = 0;
    while (done < frames) {
        // The offset counts samples, not frames: with 2 channels and 100 frames done, the next
        // frame goes to data + 200.
        const snd_pcm_sframes_t got = snd_pcm_readi(handle_->pcm, data + done * handle_->channels,
                                                    static_cast<snd_pcm_uframes_t>(frames - done));
        if (got > 0) {
            done += got;
        } else if (got == -EAGAIN || got == 0) {
            if (!WaitReady(wakeFd))
                break;
        } else if (got == -EPIPE) {
            // Overrun: what was lost is lost; the capture goes on.
            if (snd_pcm_prepare(handle_->pcm) < 0 || snd_pcm_start(handle_->pcm) < 0)
                break;
        } else {
            break;
        }
    }
    return done;
}

// Measures the room again after each wait, since a ready device may still have less than frames
// free. An underrun is prepared first, which makes the whole buffer free. frames has to fit the
// device's buffer.
bool WavePcm::WaitForRoom(long frames, int wakeFd)
{
    for (;;) {
        snd_pcm_sframes_t room = snd_pcm_avail_update(handle_->pcm);
        if (room == -EPIPE && snd_pcm_prepare(handle_->pcm) >= 0)
            room = snd_pcm_avail_update(handle_->pcm);
        if (room < 0)
            return false;
        if (room >= frames)
            return true;
        if (!WaitReady(wakeFd))
            return false;
    }
}

// In non-blocking mode snd_pcm_drain would return at once, so the PCM is made blocking for this
// call.
void WavePcm::Drain()
{
    snd_pcm_nonblock(handle_->pcm, 0);
    snd_pcm_drain(handle_->pcm);
    snd_pcm_nonblock(handle_->pcm, 1);
}

// May take only a part: with room for 1000 of 2205 frames it returns 1000, and the caller still
// holds the other 1205. After an underrun the same frames are offered once more. A full buffer and
// a failure both come back as 0.
long WavePcm::WriteFrames(const void* data, long frames)
{
    snd_pcm_sframes_t written = snd_pcm_writei(handle_->pcm, data, static_cast<snd_pcm_uframes_t>(frames));
    if (written == -EPIPE && snd_pcm_prepare(handle_->pcm) >= 0)
        written = snd_pcm_writei(handle_->pcm, data, static_cast<snd_pcm_uframes_t>(frames));
    return written > 0 ? written : 0;
}

long WavePcm::QueuedFrames()
{
    snd_pcm_sframes_t delay = 0;
    // The delay can turn negative after an underrun.
    if (snd_pcm_delay(handle_->pcm, &delay) < 0 || delay < 0)
        return 0;
    return delay;
}

// Dropping stops the PCM and leaves it unable to take frames until it is prepared. A playback then
// waits for its start threshold again.
bool WavePcm::Reset(std::string& error)
{
    int code = snd_pcm_drop(handle_->pcm);
    if (code >= 0)
        code = snd_pcm_prepare(handle_->pcm);
    if (code < 0)
        error = Describe("reset", code);
    return code >= 0;
}

// Card 1 with device 0 gives "plughw:1,0".
std::string CapturePcmName(int number)
{
    for (const CaptureDevice& device : ListCaptureDevices()) {
        if (device.number == number)
            return "plughw:" + std::to_string(device.card) + "," + std::to_string(device.device);
    }
    return {};
}

} // namespace platform
