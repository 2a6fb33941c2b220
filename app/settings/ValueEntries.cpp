/*
 * Converts between the text of the one-field value dialogs and the operating state, where
 * frequencies are kept as whole Hz. Reading goes through ReadHz, which parses, scales, rounds and
 * limits. An entry that parses then goes to the receiver logic's setters, while one that doesn't
 * leaves the state untouched. The canceller frequency is written directly into the operated
 * receiver's state instead, with the send flag raised after it.
 */
#include "app/settings/ValueEntries.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/core/uitool.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/Tuning.h"

#include <algorithm>
#include <cmath>

namespace settings {
namespace {

constexpr int FloatPrecision = 10;
constexpr int StepDecimals = 3;
constexpr int OffsetDecimals = 6;
constexpr double HzPerKhz = 1000.0;
constexpr double HzPerMhz = 1000000.0;
constexpr char Point = '.';

core::sys_s& OperatedState()
{
    return core::Sys[rxlogic::OperatedReceiver()];
}

// The value in Hz given in units of `unit` Hz, rounded.
std::string UnitText(double hz, double unit, int decimals)
{
    return core::TrimTrailingZeros(core::FormatFloatSep(hz / unit, FloatPrecision, decimals, Point));
}

// The typed number in units of `unit` Hz as whole Hz (rounded), limited to
// `maximum`; nullopt when the text is not a number.
std::optional<uint32_t> ReadHz(std::string_view text, double unit, uint32_t maximum)
{
    // A typed number is never negative here, so -1 can stand for text that did not parse.
    constexpr double NotANumber = -1.0;
    const double value = core::ParseFloatSep(text, Point, NotANumber);
    if (value < 0)
        return std::nullopt;
    const double hz = std::floor(value * unit + 0.5);
    // The limit is tested on the double, before the cast, because a value too large for uint32_t
    // has no defined conversion.
    return hz >= maximum ? maximum : static_cast<uint32_t>(hz);
}

} // namespace

std::string TrainFreqText()
{
    return std::to_string(OperatedState().TrainFreq);
}

void ApplyTrainFreqText(std::string_view text)
{
    core::sys_s& sys = OperatedState();
    const int typed = core::EditToIntClamped(text, TrainFreqMin, TrainFreqMax, sys.TrainFreq);
    // Integer division drops the remainder after half a step is added: 1234 gives 1230 and 1235
    // gives 1240. Both limits are multiples of the step, so rounding can't leave the range.
    sys.TrainFreq = (typed + TrainFreqStep / 2) / TrainFreqStep * TrainFreqStep;
    core::SetSendFlag();
}

void StepTrainFreq(bool up)
{
    core::sys_s& sys = OperatedState();
    sys.TrainFreq = std::clamp(sys.TrainFreq + (up ? TrainFreqStep : -TrainFreqStep), TrainFreqMin, TrainFreqMax);
    core::SetSendFlag();
}

std::string UserStepText(int rx)
{
    return UnitText(core::Ram.rx[rx].UserTsHz, HzPerKhz, StepDecimals);
}

std::optional<uint32_t> ReadStepHz(std::string_view text)
{
    const std::optional<uint32_t> hz = ReadHz(text, HzPerKhz, UserStepMaxHz);
    if (!hz)
        return std::nullopt;
    // A typed 0, or one that rounds to 0 Hz such as 0.0004 kHz, becomes 1 Hz, so the step is never
    // zero.
    return std::max<uint32_t>(*hz, 1);
}

std::string OffsetText(int rx)
{
    return UnitText(core::Ram.rx[rx].DupOffsetHz, HzPerMhz, OffsetDecimals);
}

std::optional<uint32_t> ReadOffsetHz(std::string_view text)
{
    return ReadHz(text, HzPerMhz, OffsetMaxHz);
}

ValueEntry ApplyUserStepText(std::string_view text, int rx)
{
    const std::optional<uint32_t> hz = ReadStepHz(text);
    if (!hz)
        return ValueEntry::NotANumber;
    rxlogic::SetUserTuningStep(*hz, rx);
    return ValueEntry::Stored;
}

ValueEntry ApplyOffsetText(std::string_view text, int rx)
{
    const std::optional<uint32_t> hz = ReadOffsetHz(text);
    if (!hz)
        return ValueEntry::NotANumber;
    // The offset goes in first, since the duplex frequency is recomputed from it. OffsetMaxHz fits
    // an int32_t, so the cast keeps the value.
    rxlogic::SetDuplexOffset(static_cast<int32_t>(*hz), rx);
    rxlogic::UpdateDuplexFrequency(rx);
    return ValueEntry::Stored;
}

} // namespace settings
