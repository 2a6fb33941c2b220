#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rigcore {

// Raw clone bytes the host queued and the scheduler has not written yet. It
// never grows: a hand-over that does not fit is refused whole, so that no
// frame goes out cut. Not thread-safe: its owner locks it.
class CloneSendBuffer {
public:
    static constexpr size_t kCapacity = 8192;

    // Appends the bytes; false (nothing queued) when they do not fit.
    bool Append(std::span<const uint8_t> bytes);
    std::span<const uint8_t> Bytes() const { return {buffer_.data(), count_}; }
    size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    void Clear() { count_ = 0; }

private:
    std::array<uint8_t, kCapacity> buffer_{};
    size_t count_ = 0;
};

} // namespace rigcore
