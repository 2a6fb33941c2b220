#pragma once

#include <cstdint>

namespace core {

// Band-scope settings.
struct scopeset_s {
    uint8_t Mode{};           // 1 time scope, 0 frequency scope
    int32_t Span{};
    int32_t Time{};
    uint8_t WfmMoni{};
    int32_t On{};
    int32_t StepLimit{};
    uint8_t StepHalf{};
    int32_t Wb_ena{};
    int32_t Wb_afmoni{};
    int32_t TimeFileInterval{};
};

extern scopeset_s ScopeSet;

} // namespace core
