#pragma once

#include "link/SerialDevice.h"
#include "platform/FdIo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace testing_support {

// A serial device for the link's port that records every write and hands
// out the bytes a test feeds in. A test can make writes fail, the driver's
// output queue look full, reads fail and the device vanish. Safe to use from
// the port's reader and writer threads and the test's own. A wait with a
// quiet bound ends Quiet when nothing is fed for that long.
class FakeCommDevice final : public rigcore::SerialDevice {
public:
    FakeCommDevice() = default;
    ~FakeCommDevice() override { ::close(changed_); }
    FakeCommDevice(const FakeCommDevice&) = delete;
    FakeCommDevice& operator=(const FakeCommDevice&) = delete;

    // What the test arranges.
    void FailOpen(int error)
    {
        std::lock_guard lock(mutex_);
        openError_ = error;
    }
    // The next count writes fail.
    void FailWrites(int count)
    {
        std::lock_guard lock(mutex_);
        failWrites_ = count;
    }
    void SetOutQueue(int bytes)
    {
        std::lock_guard lock(mutex_);
        outQueue_ = bytes;
    }
    // Bytes arriving from the receiver.
    void Feed(std::string_view bytes)
    {
        {
            std::lock_guard lock(mutex_);
            incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        }
        platform::fdio::SignalEvent(changed_);
    }
    void FailReads()
    {
        {
            std::lock_guard lock(mutex_);
            failReads_ = true;
        }
        platform::fdio::SignalEvent(changed_);
    }
    void Vanish()
    {
        {
            std::lock_guard lock(mutex_);
            vanished_ = true;
        }
        platform::fdio::SignalEvent(changed_);
    }

    // What the test sees.
    std::vector<std::string> Writes() const
    {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    // The writes since the last call.
    std::vector<std::string> TakeWrites()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(writes_, {});
    }
    // How often the port asked how many bytes the driver holds.
    int OutQueueLooks() const
    {
        std::lock_guard lock(mutex_);
        return outQueueLooks_;
    }
    int WriteCalls() const
    {
        std::lock_guard lock(mutex_);
        return writeCalls_;
    }
    int WaitCalls() const
    {
        std::lock_guard lock(mutex_);
        return waitCalls_;
    }
    int ReadCalls() const
    {
        std::lock_guard lock(mutex_);
        return readCalls_;
    }
    bool IsOpen() const
    {
        std::lock_guard lock(mutex_);
        return open_;
    }

    // rigcore::SerialDevice
    bool Open(const std::string&, uint32_t) override
    {
        std::lock_guard lock(mutex_);
        lastError_ = openError_;
        open_ = openError_ == 0;
        return open_;
    }
    void Close() override
    {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    WaitResult Wait(const platform::StopToken& stop, std::optional<uint32_t> quietMs) override
    {
        {
            std::lock_guard lock(mutex_);
            ++waitCalls_;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(quietMs.value_or(0));
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (vanished_ && !vanishReported_) {
                    vanishReported_ = true;
                    return WaitResult::Vanished;
                }
                // A dead device: only the stop ends the wait.
                if (!vanished_ && (failReads_ || !incoming_.empty()))
                    return WaitResult::Data;
            }
            pollfd entries[] = {{stop.WakeDescriptor(), POLLIN, 0}, {changed_, POLLIN, 0}};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (::poll(entries, 2, quietMs ? static_cast<int>(std::max<int64_t>(left.count(), 0)) : -1) == 0)
                return WaitResult::Quiet;
            if (entries[0].revents != 0)
                return WaitResult::Woken;
            platform::fdio::DrainEvent(changed_);
        }
    }
    int Read(uint8_t* data, size_t max) override
    {
        std::lock_guard lock(mutex_);
        ++readCalls_;
        if (failReads_ || vanished_) {
            lastError_ = EIO;
            return -1;
        }
        size_t count = 0;
        for (; count < max && !incoming_.empty(); ++count) {
            data[count] = static_cast<uint8_t>(incoming_.front());
            incoming_.pop_front();
        }
        return static_cast<int>(count);
    }
    bool Write(const uint8_t* data, size_t length, uint32_t) override
    {
        std::lock_guard lock(mutex_);
        ++writeCalls_;
        if (failWrites_ > 0) {
            --failWrites_;
            lastError_ = EIO;
            return false;
        }
        writes_.emplace_back(reinterpret_cast<const char*>(data), length);
        return true;
    }
    int OutQueueCount() const override
    {
        std::lock_guard lock(mutex_);
        ++outQueueLooks_;
        return outQueue_;
    }
    int LastError() const override
    {
        std::lock_guard lock(mutex_);
        return lastError_;
    }

private:
    mutable std::mutex mutex_;
    // Readable after Feed, FailReads or Vanish, for the reader's wait.
    const int changed_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    bool open_ = false;
    int openError_ = 0;
    int failWrites_ = 0;
    int outQueue_ = 0;
    bool failReads_ = false;
    bool vanished_ = false;
    bool vanishReported_ = false;
    int lastError_ = 0;
    std::deque<char> incoming_;
    std::vector<std::string> writes_;
    int writeCalls_ = 0;
    mutable int outQueueLooks_ = 0;
    int waitCalls_ = 0;
    int readCalls_ = 0;
};

} // namespace testing_support
