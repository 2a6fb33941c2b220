/*
 * Stores what the reader delivers so that a test on another thread can wait for it and inspect it.
 * One mutex guards the chunks, the byte total and the errors, and the getters return copies, so a
 * test never reads a list while it grows.
 */
#pragma once

#include "link/CommPort.h"
#include "platform/Clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace link_testing {

// A port that keeps every chunk the reader hands it, with the tick it
// arrived at, and every open error it reports.
class RecordingPort final : public rigcore::CommPort {
public:
    struct Chunk {
        std::string bytes;
        uint32_t tick;
    };
    struct CommError {
        std::string context;
        int code;
    };

    using CommPort::CommPort;
    // Stops the port while the members and overrides of this class still exist; in the base
    // destructor they would be gone.
    ~RecordingPort() override { Disconnect(); }

    // Waits up to timeoutMs until at least count bytes have arrived.
    bool WaitForBytes(size_t count, uint32_t timeoutMs)
    {
        std::unique_lock lock(mutex_);
        // Counts all bytes since construction, so bytes that came before the call satisfy it at
        // once.
        return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return received_ >= count; });
    }
    std::vector<Chunk> Chunks() const
    {
        std::lock_guard lock(mutex_);
        return chunks_;
    }
    std::string Received() const
    {
        std::string all;
        // Chunks() locks the mutex itself; holding it here too would deadlock.
        for (const Chunk& chunk : Chunks())
            all += chunk.bytes;
        return all;
    }
    std::vector<CommError> CommErrors() const
    {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    void OnReceive(const uint8_t* data, size_t count, const platform::StopToken&) override
    {
        {
            std::lock_guard lock(mutex_);
            chunks_.push_back({std::string(reinterpret_cast<const char*>(data), count), platform::GetTickCount()});
            received_ += count;
        }
        arrived_.notify_all();
    }
    void OnCommError(const char* context, int code) override
    {
        {
            std::lock_guard lock(mutex_);
            errors_.push_back({context, code});
        }
        // Called after the lock is released, so the base's handling does not run under it.
        CommPort::OnCommError(context, code);
    }

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Chunk> chunks_;
    size_t received_ = 0;
    std::vector<CommError> errors_;
};

} // namespace link_testing
