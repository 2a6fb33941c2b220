/*
 * Keeps what the receiver reports of digital receptions and hands out copies of it. The store and
 * copy methods take the same mutex, so a copy holds the values of a single store call; the
 * single-byte indications are atomics outside it. Pushing, taking and counting losses in the
 * slow-data ring run under that mutex too.
 */
#include "link/DigitalRxData.h"

#include <algorithm>

namespace rigcore {
namespace {

constexpr uint8_t kBlank = 0x20;

} // namespace

DigitalRxData::DigitalRxData()
{
    // Blank means spaces here, not zero bytes; the header and the message start as zeros from
    // their member initialisers.
    callSign_.fill(kBlank);
}

void DigitalRxData::Reset()
{
    {
        // The inner scope ends the lock before the atomics are written, so a reader can see the
        // cleared buffers while talkEnd still has its old value.
        std::lock_guard lock(mutex_);
        callSign_.fill(kBlank);
        slowData_.Clear();
        p25CallStatus_ = 0;
        p25Talkgroup_ = 0;
        p25Unit_ = 0;
    }
    talkEnd = 1;
    p25Mute = 0;
    p25StConnect = 0;
    diversityStatus = 0;
}

void DigitalRxData::StoreCallSign(std::span<const uint8_t, kHeaderBytes> header,
                                  std::span<const uint8_t, kCallSignBytes> callSign)
{
    std::lock_guard lock(mutex_);
    std::copy(header.begin(), header.end(), header_.begin());
    std::copy(callSign.begin(), callSign.end(), callSign_.begin());
}

void DigitalRxData::CopyCallSign(std::span<uint8_t, kHeaderBytes> header, std::span<uint8_t, kCallSignBytes> callSign) const
{
    std::lock_guard lock(mutex_);
    std::copy(header_.begin(), header_.end(), header.begin());
    std::copy(callSign_.begin(), callSign_.end(), callSign.begin());
}

void DigitalRxData::StoreMessage(std::span<const uint8_t, kMessageBytes> message)
{
    std::lock_guard lock(mutex_);
    std::copy(message.begin(), message.end(), message_.begin());
}

void DigitalRxData::CopyMessage(std::span<uint8_t, kMessageBytes> message) const
{
    std::lock_guard lock(mutex_);
    std::copy(message_.begin(), message_.end(), message.begin());
}

void DigitalRxData::StoreP25RxId(uint8_t callStatus, int32_t talkgroup, int32_t unit)
{
    std::lock_guard lock(mutex_);
    p25CallStatus_ = callStatus;
    p25Talkgroup_ = talkgroup;
    p25Unit_ = unit;
}

int32_t DigitalRxData::CopyP25RxId(uint8_t& callStatus, int32_t& talkgroup, int32_t& unit) const
{
    std::lock_guard lock(mutex_);
    callStatus = p25CallStatus_;
    talkgroup = p25Talkgroup_;
    unit = p25Unit_;
    // Still read under the lock, so the returned ID equals the one put in unit.
    return p25Unit_;
}

void DigitalRxData::PushSlowData(int32_t count, SlowDataRing::Chunk bytes)
{
    std::lock_guard lock(mutex_);
    slowData_.Push(count, bytes);
}

int32_t DigitalRxData::TakeSlowData(std::span<uint8_t, SlowDataRing::kChunkBytes> bytes)
{
    std::lock_guard lock(mutex_);
    return slowData_.Take(bytes);
}

uint32_t DigitalRxData::SlowDataLost() const
{
    std::lock_guard lock(mutex_);
    return slowData_.Lost();
}

} // namespace rigcore
