/*
 * Polls the receiver for seven identity values and turns them into operating state. ReadIdentity
 * takes one snapshot, PollIdentity repeats it until no field is -1 or the time is up, and
 * ApplyIdentity writes the result into Common, Ram and ControlBar. An incomplete snapshot can be
 * applied too: a missing version, CPU or matrix answer leaves the stored value standing, while
 * missing option units count as not fitted.
 */
#include "app/program/Identification.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/cmcTick.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <array>

namespace program {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr uint32_t kPollRoundMs = 100;
constexpr int32_t kHighestVersion = 0x9999999;
constexpr int32_t kHighBandFirmware = 0x2100000;

// Region variant by matrix version 0 to 15.
constexpr std::array<int, 16> kRegionOfMatrixVersion = {8, 8, 2, 1, 14, 8, 8, 8, 0, 6, 8, 13, 8, 8, 8, 8};
constexpr std::array<int, 7> kKnownRegions = {0, 1, 2, 6, 8, 13, 14};

// Matrix bits.
constexpr int32_t kBandPlanBits = 0x03;
constexpr int32_t kBandPlanChoiceBit = 0x04;
constexpr int32_t kHighBandBit = 0x08;
constexpr int32_t kNoDstarBit = 0x10;
constexpr int32_t kNoP25Bit = 0x20;

// Unit-option bits.
constexpr int32_t kDspUnitBit = 0x01;
constexpr int32_t kSubDtmfBit = 0x02;
constexpr int32_t kDstarUnitBit = 0x04;
constexpr int32_t kP25UnitBit = 0x08;

bool InRange(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// A value outside its range, including the -1 of an unanswered query, leaves the stored one as it
// was.
void TakeVersions(const IdentityAnswers& answers)
{
    if (InRange(answers.firmwareType, 0, 1))
        core::Common.ftype = answers.firmwareType;
    if (InRange(answers.publicVersion, 0, kHighestVersion))
        core::Common.ver1 = answers.publicVersion;
    if (InRange(answers.privateVersion, 0, kHighestVersion))
        core::Common.ver2 = answers.privateVersion;
}

void TakeOptionUnits(int32_t unitOption)
{
    // In -1 every bit is set, so without this clamp an unanswered query would report all four
    // units as fitted.
    const int32_t bits = unitOption < 0 ? 0 : unitOption;
    rxlogic::ControlBar.Units.Dsp = (bits & kDspUnitBit) != 0;
    rxlogic::ControlBar.Units.Dtmf2 = (bits & kSubDtmfBit) != 0;
    rxlogic::ControlBar.Units.Dstar = (bits & kDstarUnitBit) != 0;
    rxlogic::ControlBar.Units.P25 = (bits & kP25UnitBit) != 0;
}

// The low two bits decide: 3 gives 0, 0 and 1 give 1, and 2 leaves it to the choice bit. So 0x02
// gives 0 and 0x06 gives 1.
uint8_t BandPlanFlagOf(int32_t matrix)
{
    switch (matrix & kBandPlanBits) {
    case 3:
        return 0;
    case 2:
        return (matrix & kBandPlanChoiceBit) != 0;
    default:
        return 1;
    }
}

int32_t HighBandLevelOf(int32_t matrix)
{
    if (!(matrix & kHighBandBit))
        return 0;
    const int32_t version = core::Common.ver1;
    // A version of 0 is not taken for an old one: it gives level 2, as does 0x2100000 itself,
    // while 0x20FFFFF gives 1.
    return version != 0 && version < kHighBandFirmware ? 1 : 2;
}

void TakeMatrix(int32_t answer)
{
    if (answer >= 0)
        core::Common.pat = answer;
    const int32_t matrix = core::Common.pat;
    rxlogic::ControlBar.ExclusionBypass = BandPlanFlagOf(matrix);
    core::Ram.HighBandLevel = HighBandLevelOf(matrix);
    // In these two bits a 1 means the option is absent, hence the negation: 0x10 clears DvOption
    // and leaves P25Option set.
    core::Ram.DvOption = !(matrix & kNoDstarBit);
    core::Ram.P25Option = !(matrix & kNoP25Bit);
}

} // namespace

bool IdentityAnswers::Complete() const
{
    const std::array<int32_t, 7> all = {cpu, unitOption, matrixVersion, matrix, firmwareType, publicVersion,
                                        privateVersion};
    // Only -1 counts as unanswered; another negative value passes as an answer.
    return std::find(all.begin(), all.end(), -1) == all.end();
}

IdentityAnswers ReadIdentity()
{
    IdentityAnswers answers;
    answers.cpu = CallRx<RxSlot::RsGetVerCPU>(core::RxMain);
    answers.unitOption = CallRx<RxSlot::RsGetUnitOption>(core::RxMain);
    answers.matrixVersion = CallRx<RxSlot::RsGetMatrixVersion>(core::RxMain);
    answers.matrix = CallRx<RxSlot::RsGetMatrix>(core::RxMain);
    answers.firmwareType = CallRx<RxSlot::RsGetFirmType>(core::RxMain);
    answers.publicVersion = CallRx<RxSlot::RsGetPublicFirmVer>(core::RxMain);
    answers.privateVersion = CallRx<RxSlot::RsGetPrivateFirmVer>(core::RxMain);
    return answers;
}

IdentityAnswers PollIdentity(int timeoutMs, const std::function<void(uint32_t ms)>& wait)
{
    core::cmcTick deadline;
    deadline.Start(timeoutMs);
    for (;;) {
        const IdentityAnswers answers = ReadIdentity();
        // The clock is looked at after the read, so one round is made even with a timeout of 0.
        if (answers.Complete() || deadline.Remaining() == 0)
            return answers;
        wait(kPollRoundMs);
    }
}

int RegionOfMatrixVersion(int32_t matrixVersion, int current)
{
    int region = current;
    // Versions above 15 share the last entry, so 20 gives 8. The sign test must come first: cast
    // to size_t, -1 would become a huge index and be clamped to 15 as well.
    if (matrixVersion >= 0)
        region = kRegionOfMatrixVersion[std::min<size_t>(static_cast<size_t>(matrixVersion), 15)];
    // Each table entry is a known region, so this test matters for a current region kept by a
    // negative version.
    const bool known = std::find(kKnownRegions.begin(), kKnownRegions.end(), region) != kKnownRegions.end();
    return known ? region : 0;
}

Identification ApplyIdentity(const IdentityAnswers& answers)
{
    Identification result;
    // Versions go before the matrix, because TakeMatrix works out the high-band level from the
    // stored ver1.
    TakeVersions(answers);
    if (answers.cpu == kSingleReceiverCpu)
        core::Common.mtype = core::ModelSingle;
    else if (answers.cpu == kDualReceiverCpu)
        core::Common.mtype = core::ModelDual;
    else
        result.unknownCpu = true;
    TakeOptionUnits(answers.unitOption);
    result.region = RegionOfMatrixVersion(answers.matrixVersion, core::Ram.Region);
    // Moves iniload from 0 to 1 once a matrix version has been read; other values stay.
    if (answers.matrixVersion >= 0 && core::Common.iniload == 0)
        core::Common.iniload = 1;
    TakeMatrix(answers.matrix);
    return result;
}

} // namespace program
