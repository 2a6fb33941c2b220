/*
 * Holds each receiver's scan settings and converts a delay setting to milliseconds.
 */
#include "app/core/ScanSet.h"

namespace core {
namespace {

constexpr int32_t ScanDelayBaseMs = 1000;
constexpr int32_t ScanDelayStepMs = 290;

} // namespace

scanset_s ScanSet[ReceiverCount];

// Delay 50 gives 15500, and 100 gives 30000.
int32_t ScanDelayTime(int32_t delay)
{
    return delay * ScanDelayStepMs + ScanDelayBaseMs;
}

} // namespace core
