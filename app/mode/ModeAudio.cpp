/*
 * Turns the stored AF gains and mutes into playback levels and tells the rest of the program that
 * they changed. SetPcAudio leads to LoadAfGain and that to ApplyAfGain, which sets both channels;
 * ApplyMute sets levels by itself.
 */
#include "app/mode/ModeAudio.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ModelKind.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/mode/AfGainTable.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/WindowHooks.h"

namespace mode {
namespace {

// Not owned: whoever installs it must install nullptr before destroying it.
PlaybackVolume* installedVolume = nullptr;

void SetVolume(int channel, double gain)
{
    if (installedVolume)
        installedVolume->SetVolume(channel, static_cast<float>(gain));
}

// The playback level of a receiver: silent while its PC mute is on.
double PlaybackGain(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    return sys.MuteP ? 0.0 : AfGainOf(sys.AfGainP);
}

void MarkChanged()
{
    core::SetSendFlag();
    core::SetRefreshFlag();
}

} // namespace

void InstallPlaybackVolume(PlaybackVolume* volume)
{
    installedVolume = volume;
}

void ApplyAfGain()
{
    rxlogic::Windows().UpdateAudioControls();
    const double main = PlaybackGain(core::RxMain);
    SetVolume(core::RxMain, main);
    SetVolume(core::RxSub, core::IsDualModel() ? PlaybackGain(core::RxSub) : main);
    MarkChanged();
}

void LoadAfGain()
{
    if (!rxlogic::ControlBar.PcAudio)
        core::SetSendFlag();
    ApplyAfGain();
}

void ApplyMute(MuteKind kind, int rx, bool on)
{
    core::sys_s& sys = core::Sys[rx];
    if (kind == MuteKind::Pc) {
        // The single model takes MAIN's gain whichever receiver is named, and a MAIN mute there
        // sets both channels, as ApplyAfGain does.
        const int source = core::IsDualModel() ? rx : core::RxMain;
        const double gain = on ? 0.0 : AfGainOf(core::Sys[source].AfGainP);
        sys.MuteP = on ? 1 : 0;
        SetVolume(rx, gain);
        if (!core::IsDualModel() && rx == core::RxMain)
            SetVolume(core::RxSub, gain);
    } else {
        sys.MuteR = on ? 1 : 0;
        rxlogic::UpdateSpeakerState();
    }
    rxlogic::Windows().UpdateAudioControls();
    MarkChanged();
}

void SetPcAudio(bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (rxlogic::ControlBar.PcAudio != value) {
        // Stored before LoadAfGain, which reads it to decide whether to set the send flag.
        // Choosing the same output again skips the reload but still sets that flag.
        rxlogic::ControlBar.PcAudio = value;
        rxlogic::UpdateSpeakerState();
        LoadAfGain();
        core::SetRefreshFlag();
    }
    core::SetSendFlag();
}

} // namespace mode
