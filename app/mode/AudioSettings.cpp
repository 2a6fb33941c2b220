/*
 * Moves the audio dialog's values between its controls and the operating state, and has the mode
 * panel's functions put gains and mutes into effect. Read takes a snapshot of everything shown,
 * while Apply writes back only the gains, mutes, beep and mix; the speaker choice, the beep file
 * and the repeat count each have their own call. The state is shared with the rest of the program,
 * so nothing is buffered here.
 */
#include "app/mode/AudioSettings.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/mode/ModeAudio.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EventBeep.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace mode {
namespace {

constexpr int32_t GainMax = 255;

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

AudioSettings::AudioSettings(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

AudioSettings::Values AudioSettings::Read() const
{
    Values values;
    values.pcAudio = rxlogic::ControlBar.PcAudio != 0;
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        const core::sys_s& sys = core::Sys[rx];
        values.receiverGain[rx] = sys.AfGainR;
        values.pcGain[rx] = sys.AfGainP;
        values.receiverMute[rx] = sys.MuteR != 0;
        values.pcMute[rx] = sys.MuteP != 0;
    }
    values.beep = core::Setting.BeepEnable != 0;
    values.mix = core::Setting.AudMix != 0;
    values.pocketBeepFile = core::Setting.PocketBeepFile;
    values.repeat = core::Setting.PocketBeepRepeat;
    return values;
}

void AudioSettings::Apply(const Values& values)
{
    core::Setting.BeepEnable = values.beep ? 1 : 0;
    core::Setting.AudMix = values.mix ? 1 : 0;
    // The gains of both receivers are stored before any mute is applied, because ApplyMute reads
    // the stored PC gain when it lifts a PC mute; in the other order the old gain would be set
    // first.
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        core::Sys[rx].AfGainR = std::clamp(values.receiverGain[rx], 0, GainMax);
        core::Sys[rx].AfGainP = std::clamp(values.pcGain[rx], 0, GainMax);
    }
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        ApplyMute(MuteKind::Receiver, rx, values.receiverMute[rx]);
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        ApplyMute(MuteKind::Pc, rx, values.pcMute[rx]);
    LoadAfGain();
}

void AudioSettings::StepGain(bool pc, int rx, int delta)
{
    int32_t& gain = pc ? core::Sys[rx].AfGainP : core::Sys[rx].AfGainR;
    gain = std::clamp(gain + delta, 0, GainMax);
    LoadAfGain();
}

void AudioSettings::ChooseSpeaker(bool pc)
{
    // The beep is stopped before SetPcAudio changes the output in use.
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, core::RxMain);
    SetPcAudio(pc);
}

bool AudioSettings::SetPocketBeepFile(std::string_view name)
{
    // Joining with an absolute name drops the program folder, so such a name is taken as it
    // stands.
    const std::filesystem::path file = programFolder_ / std::filesystem::path(name);
    std::error_code error;
    // With the error code given, a path that cannot be examined counts as no file instead of
    // throwing.
    if (!name.empty() && std::filesystem::is_regular_file(file, error)) {
        const bool changed = core::Setting.PocketBeepFile != name;
        core::Setting.PocketBeepFile = std::string(name);
        return changed;
    }
    if (IsBlank(name)) {
        const bool changed = core::Setting.PocketBeepFile != DefaultPocketBeepFile;
        core::Setting.PocketBeepFile = DefaultPocketBeepFile;
        return changed;
    }
    return false;
}

int32_t AudioSettings::ReadRepeat(std::string_view text) const
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x", a leading blank or a number too large for int32_t
    // gives the stored count, itself brought into range. "0" gives 1 and "75" gives 60.
    if (error != std::errc() || end != text.data() + text.size())
        return std::clamp(core::Setting.PocketBeepRepeat, RepeatMin, RepeatMax);
    return std::clamp(value, RepeatMin, RepeatMax);
}

void AudioSettings::RepeatTyped(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range numbers are ignored here rather than clamped, so a half-typed entry is not
    // forced to a limit. Typing "75" stores 7 at the first digit and keeps it at the second;
    // RepeatLeft then stores 60.
    if (error == std::errc() && end == text.data() + text.size() && value >= RepeatMin && value <= RepeatMax)
        core::Setting.PocketBeepRepeat = value;
}

void AudioSettings::RepeatLeft(std::string_view text)
{
    core::Setting.PocketBeepRepeat = ReadRepeat(text);
}

AudioSettings::Enables AudioSettings::EnablesNow() const
{
    const bool dual = core::Common.Dual != 0;
    return {pcAvailable_, pcAvailable_ && dual, dual};
}

// Each entry of gaps is an index into rows and may appear only once, since its height is taken off
// each time. With rows at 0, 20 and 40, each 20 high, a window of 100 and gap 1, the tops become
// 0, 20, 20 and the window 80.
CompactedLayout CloseGaps(const std::vector<LaidOutRow>& rows, int32_t windowHeight, const std::vector<int>& gaps)
{
    CompactedLayout layout{{}, windowHeight};
    for (const LaidOutRow& row : rows)
        layout.tops.push_back(row.top);
    for (const int gap : gaps) {
        const LaidOutRow& hidden = rows[static_cast<std::size_t>(gap)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Compares the original tops, not the shifted ones, so the order of the gaps does not
            // matter.
            if (rows[i].top >= hidden.top + hidden.height)
                layout.tops[i] -= hidden.height;
        }
        layout.windowHeight -= hidden.height;
    }
    return layout;
}

} // namespace mode
