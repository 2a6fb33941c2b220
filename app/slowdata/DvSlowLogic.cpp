/*
 * Moves the slow data settings between the stored values and a dialog's controls. ControlsOnShow
 * fills the controls, and ApplyOk turns them back, opens or closes the output and only then stores
 * them.
 */
#include "app/slowdata/DvSlowLogic.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Setting.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace slowdata {
namespace {

constexpr int kLastSpeedIndex = indSlowOut::SpeedCount - 1;

// The speed list runs the other way from the speed index: each is 3 minus
// the other.
int OtherEnd(int speedIndexOrPosition)
{
    // Position 0 gives index 3; an out-of-range 7 is first clamped to 3 and gives 0.
    return kLastSpeedIndex - std::clamp(speedIndexOrPosition, 0, kLastSpeedIndex);
}

} // namespace

DvSlowLogic::DvSlowLogic(indSlowOut& output, core::Prompts& prompts, std::function<void()> settingsChanged)
    : output_(output), prompts_(prompts), settingsChanged_(std::move(settingsChanged))
{
}

DvSlowControls DvSlowLogic::ControlsOnShow()
{
    const auto& dv = core::Setting.dv;
    return {dv.SlowOn != 0, std::to_string(dv.SlowCom), OtherEnd(dv.SlowBaud)};
}

bool DvSlowLogic::AcceptsKey(char c)
{
    // Some punctuation passes as well, so the text may still be no number; ComNumberOf handles
    // that.
    constexpr std::string_view kAccepted = "0123456789\b#$%&'(.";
    return kAccepted.find(c) != std::string_view::npos;
}

int DvSlowLogic::ComNumberOf(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12a" or an empty field keeps the stored
    // port, while a number outside the range is clamped.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return core::Setting.dv.SlowCom;
    return std::clamp(value, LowestCom, HighestCom);
}

bool DvSlowLogic::ApplyOk(const DvSlowControls& controls)
{
    const int com = ComNumberOf(controls.comText);
    const int speedIndex = OtherEnd(controls.baudPosition);
    // A port that fails to open returns before anything is stored, leaving the settings as they
    // were.
    if (!controls.on) {
        output_.Close();
    } else if (!output_.Open(com, speedIndex)) {
        prompts_.Show("Cannot open COM Port.\n  (for Slow data)", core::PromptIcon::Error, core::PromptButtons::Ok);
        return false;
    }
    auto& dv = core::Setting.dv;
    dv.SlowOn = controls.on ? 1 : 0;
    dv.SlowCom = com;
    dv.SlowBaud = speedIndex;
    if (settingsChanged_)
        settingsChanged_();
    core::SetSendFlag();
    return true;
}

} // namespace slowdata
