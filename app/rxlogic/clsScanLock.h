#pragma once

#include <cstdint>

namespace rxlogic {

// Lets exactly one of the engines that retune a receiver on their own own
// it at a time, and lets the weather-alert watch ask the owner to step
// aside: while the request is set the owner suspends itself and releases the
// lock, and takes it back once the request is cleared. One lock per
// receiver, used from the GUI thread only.
class clsScanLock {
public:
    // Owners.
    static constexpr int32_t Free = 0;
    static constexpr int32_t ScanOwner = 1;     // the scans and the priority watch
    static constexpr int32_t WxOwner = 2;       // the weather-alert watch
    static constexpr int32_t McmOwner = 3;      // the multi-channel monitor

    virtual ~clsScanLock() = default;

    bool IsHeldByOther(int32_t owner) const;
    // Takes (take) or releases the lock for the owner unless another owner
    // holds it; true when the lock is now as asked.
    bool Access(bool take, int32_t owner);
    int32_t GetOwner() const { return owner_; }
    int32_t GetRequest() const { return request_; }
    void SetRequest(int32_t value) { request_ = value; }

private:
    int32_t owner_ = Free;
    int32_t request_ = 0;
};

// MAIN, SUB.
extern clsScanLock ScanLock[2];

} // namespace rxlogic
