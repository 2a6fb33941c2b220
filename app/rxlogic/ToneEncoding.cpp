/*
 * Packs tone settings into the integers and the fixed-width call sign that the link library takes.
 */
#include "app/rxlogic/ToneEncoding.h"

#include "app/rxlogic/ReceiverModes.h"

#include <algorithm>

namespace rxlogic {
namespace {

constexpr int32_t ToneReverseCtcss = 0x80;
constexpr int32_t ToneReverseDtcs = 0x200;
constexpr int32_t DtcsPolarityShift = 8;
constexpr int32_t MskOn = 0x1000;
constexpr int32_t TrainOn = 0x2000;

} // namespace

int32_t CtcssValue(int32_t toneFlags, int32_t ctcss)
{
    if (!(toneFlags & ToneTsql))
        return 0;
    return ctcss | ((toneFlags & ToneReverse) ? ToneReverseCtcss : 0);
}

int32_t DtcsValue(int32_t toneFlags, int32_t code, int32_t polarity)
{
    if (!(toneFlags & ToneDtcs))
        return 0;
    // Code 23 with polarity 1, reversed, gives 0x17 | 0x100 | 0x200 = 0x317.
    return (code | (polarity << DtcsPolarityShift)) | ((toneFlags & ToneReverse) ? ToneReverseDtcs : 0);
}

int32_t ToneCancellerValue(bool msk, bool train, int32_t trainFreq)
{
    // MSK wins when both are on. For TRAIN, 5500 gives 0x2000 | 550 = 8742.
    if (msk)
        return MskOn;
    if (train)
        return TrainOn | (trainFreq / 10);
    return 0;
}

std::array<uint8_t, 8> CallSignSetOf(std::string_view callSign)
{
    std::array<uint8_t, 8> set;
    set.fill(' ');
    // The smaller length bounds the copy, so a short call sign keeps its trailing blanks and an
    // empty one is all blanks.
    std::copy_n(callSign.begin(), std::min(callSign.size(), set.size()), set.begin());
    return set;
}

} // namespace rxlogic
