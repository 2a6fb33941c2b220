#pragma once

#include <cstdint>
#include <functional>

namespace program {

// The receiver's answers to the identification queries of power-on; -1 for
// a query it has not answered.
struct IdentityAnswers {
    int32_t cpu = -1;
    int32_t unitOption = -1;
    int32_t matrixVersion = -1;
    int32_t matrix = -1;
    int32_t firmwareType = -1;
    int32_t publicVersion = -1;
    int32_t privateVersion = -1;

    bool Complete() const;
};

inline constexpr int32_t kSingleReceiverCpu = 0x20;
inline constexpr int32_t kDualReceiverCpu = 0x22;

// What the link library holds of the answers now, read in the order of the
// queries.
IdentityAnswers ReadIdentity();

// Reads the answers until all are there or the time is up, waiting
// 100 ms between rounds; after the time the last answers are what counts.
IdentityAnswers PollIdentity(int timeoutMs, const std::function<void(uint32_t ms)>& wait);

// The band plan's region variant for a matrix version; a negative version
// keeps the current one, and a variant the band plan does not know becomes 0.
int RegionOfMatrixVersion(int32_t matrixVersion, int current);

// What the answers made of the program: the model is kept (and reported
// unknown) for a CPU identity of neither model.
struct Identification {
    bool unknownCpu = false;
    int region = 0;
};

// Takes the answers into the operating state: versions within their ranges,
// the model, the option units fitted, the matrix byte (the stored one when
// unanswered) with the band-plan flag, the high-band level and the digital
// options it gives. The region variant is returned, not yet applied.
Identification ApplyIdentity(const IdentityAnswers& answers);

} // namespace program
