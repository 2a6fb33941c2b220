#pragma once

#include "link/SlowDataRing.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

namespace rigcore {

// What the receiver reported of digital receptions: D-STAR call signs,
// messages and slow data, P25 IDs and the single-byte indications. The reader
// thread stores, the host's threads copy out; the multi-byte values are
// guarded by one lock, so a copy is never half old and half new.
class DigitalRxData {
public:
    static constexpr size_t kHeaderBytes = 3;
    static constexpr size_t kCallSignBytes = 36;
    static constexpr size_t kMessageBytes = 32;

    DigitalRxData();
    DigitalRxData(const DigitalRxData&) = delete;
    DigitalRxData& operator=(const DigitalRxData&) = delete;

    // For a new power-on: received call sign blank, no slow data, talk ended,
    // no P25 ID, P25 mute, station connect and diversity status 0. The
    // call-sign header and the message keep their contents.
    void Reset();

    void StoreCallSign(std::span<const uint8_t, kHeaderBytes> header, std::span<const uint8_t, kCallSignBytes> callSign);
    void CopyCallSign(std::span<uint8_t, kHeaderBytes> header, std::span<uint8_t, kCallSignBytes> callSign) const;

    void StoreMessage(std::span<const uint8_t, kMessageBytes> message);
    void CopyMessage(std::span<uint8_t, kMessageBytes> message) const;

    // The last P25 ID reception: call status, talkgroup ID, unit ID.
    void StoreP25RxId(uint8_t callStatus, int32_t talkgroup, int32_t unit);
    // Copies the three values out and returns the unit ID.
    int32_t CopyP25RxId(uint8_t& callStatus, int32_t& talkgroup, int32_t& unit) const;

    void PushSlowData(int32_t count, SlowDataRing::Chunk bytes);
    int32_t TakeSlowData(std::span<uint8_t, SlowDataRing::kChunkBytes> bytes);
    uint32_t SlowDataLost() const;

    // Single bytes, read and written whole.
    std::atomic<uint8_t> p25Mute{0};
    std::atomic<uint8_t> p25StConnect{0};
    std::atomic<uint8_t> diversityStatus{0};
    std::atomic<uint8_t> talkEnd{1};

private:
    mutable std::mutex mutex_;
    std::array<uint8_t, kHeaderBytes> header_{};
    std::array<uint8_t, kCallSignBytes> callSign_{};
    std::array<uint8_t, kMessageBytes> message_{};
    uint8_t p25CallStatus_ = 0;
    int32_t p25Talkgroup_ = 0;
    int32_t p25Unit_ = 0;
    SlowDataRing slowData_;
};

} // namespace rigcore
