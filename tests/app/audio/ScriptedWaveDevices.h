#pragma once

#include "app/audio/WaveDevices.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace audio_testing {

// Wave devices whose input hands out the blocks a test queues, one per read,
// and whose output keeps what it is given. A block shorter than the read is
// a device that vanished. The test waits until the engine has processed
// every queued block, so that nothing depends on timing.
class ScriptedWaveDevices final : public audio::WaveDevices {
public:
    ScriptedWaveDevices() : ready_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~ScriptedWaveDevices() override { ::close(ready_); }

    void QueueBlock(std::vector<int16_t> samples)
    {
        {
            const std::lock_guard lock(mutex_);
            blocks_.push_back(std::move(samples));
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(ready_, &one, sizeof one);
    }

    // Waits until the engine took every queued block and asks for the next;
    // false when that did not happen within a few seconds.
    bool WaitUntilProcessed()
    {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::seconds(5), [this] { return blocks_.empty() && waiting_; });
    }

    std::vector<int16_t> Played() const
    {
        const std::lock_guard lock(mutex_);
        return played_;
    }
    int OpenedInputs() const { return openedInputs_; }
    // The queued blocks nobody read yet.
    std::size_t UnreadBlocks() const
    {
        const std::lock_guard lock(mutex_);
        return blocks_.size();
    }
    void SetInputMissing(bool missing) { inputMissing_ = missing; }

    std::unique_ptr<audio::WaveStream> OpenInput(int, const platform::PcmShape& shape, std::string& error) override
    {
        if (inputMissing_) {
            error = audio::AlsaWaveDevices::kNoDevice;
            return nullptr;
        }
        ++openedInputs_;
        return std::make_unique<Stream>(*this, shape.channels, shape.bits);
    }
    std::unique_ptr<audio::WaveStream> OpenOutput(const platform::PcmShape& shape, std::string&) override
    {
        ++openedOutputs_;
        return std::make_unique<Stream>(*this, shape.channels, shape.bits);
    }
    int OpenedOutputs() const { return openedOutputs_; }
    // While held, the output has no room: a play waits before each block.
    void HoldOutput(bool held)
    {
        const std::lock_guard lock(mutex_);
        outputHeld_ = held;
        released_.notify_all();
    }
    int OutputDeviceCount() const override { return outputDevices_; }
    void SetOutputDeviceCount(int count) { outputDevices_ = count; }

private:
    class Stream final : public audio::WaveStream {
    public:
        Stream(ScriptedWaveDevices& devices, int channels, int bits) : devices_(devices), channels_(channels), bits_(bits) {}
        long Read(int16_t* data, long frames, int wakeFd) override { return devices_.Read(data, frames * channels_, wakeFd) / channels_; }
        bool Start(std::string&) override { return true; }
        // 16-bit samples are kept; 8-bit ones only counted.
        long Write(const void* data, long frames) override
        {
            const std::lock_guard lock(devices_.mutex_);
            const auto* samples = static_cast<const int16_t*>(data);
            if (bits_ == 16)
                devices_.played_.insert(devices_.played_.end(), samples, samples + frames * channels_);
            return frames;
        }
        bool WaitForRoom(long, int) override
        {
            std::unique_lock lock(devices_.mutex_);
            devices_.released_.wait(lock, [this] { return !devices_.outputHeld_; });
            return true;
        }
        void Drain() override {}
        long Queued() override { return 0; }
        bool Reset(std::string&) override { return true; }

    private:
        ScriptedWaveDevices& devices_;
        int channels_;
        int bits_;
    };

    long Read(int16_t* data, long samples, int wakeFd)
    {
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                if (!blocks_.empty()) {
                    waiting_ = false;
                    const std::vector<int16_t> block = std::move(blocks_.front());
                    blocks_.pop_front();
                    const long count = std::min<long>(samples, static_cast<long>(block.size()));
                    std::memcpy(data, block.data(), static_cast<size_t>(count) * sizeof(int16_t));
                    return count;
                }
                waiting_ = true;
                idle_.notify_all();
            }
            pollfd fds[2] = {{ready_, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            ::poll(fds, 2, -1);
            if (fds[1].revents & POLLIN)
                return 0;
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(ready_, &count, sizeof count);
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::vector<int16_t>> blocks_;
    std::vector<int16_t> played_;
    bool waiting_ = false;
    std::condition_variable released_;
    bool outputHeld_ = false;
    bool inputMissing_ = false;
    int outputDevices_ = 2;
    std::atomic<int> openedInputs_ = 0;
    std::atomic<int> openedOutputs_ = 0;
    const int ready_;
};

} // namespace audio_testing
