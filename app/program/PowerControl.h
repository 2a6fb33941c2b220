#pragma once

#include "app/core/GuiTimer.h"
#include "app/core/Prompts.h"
#include "app/core/RegionDefaults.h"
#include "app/program/Heartbeat.h"
#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortWatch.h"

#include <cstdint>
#include <functional>

namespace program {

// Brings the receiver up and takes it down. Power-on chooses the port, hands
// it to the link library, identifies the receiver and fits the program to
// it, then starts the heartbeat and has the whole operating state sent.
// Power-off stops every engine, the link and the audio; the failure variant
// serves the watchdog and leaves the windows as they are.
class PowerControl {
public:
    // How long the link library waits for the receiver's first answer, and
    // how long the identification is polled: manual port, automatic search.
    static constexpr int32_t kManualAnswerMs = 4500;
    static constexpr int32_t kAutoAnswerMs = 2500;
    static constexpr int kManualIdentifyMs = 3000;
    static constexpr int kAutoIdentifyMs = 1000;
    static constexpr uint32_t kWatchdogPeriodMs = 1000;
    static constexpr uint32_t kScopeResumeDelayMs = 800;

    struct Parts {
        LinkSession& session;
        PortChoice& ports;
        PortWatch& portWatch;
        Heartbeat& heartbeat;
        core::GuiTimer& watchdogTimer;
        core::Prompts& prompts;
        core::MemoryListServices& lists;
        core::ReceiverTuningServices& tuning;
        core::StartupRestoreFlags& restored;
        // Waits, letting the link's events through.
        std::function<void(uint32_t ms)> passLinkEvents;
        // The model may have changed: its name and the titles follow.
        std::function<void()> modelIdentified;
    };

    explicit PowerControl(const Parts& parts);

    void PowerOn();
    void PowerOff();
    void PowerOffAfterLinkFailure();

private:
    bool IsManualPort() const;
    void IdentifyReceiver(int previousModel);
    void OpenAudio();
    void ApplyOptionUnits();
    void ResumeEngines();
    void OpenSlowDataOutput();
    // The scans and the engines stop, the mute and hide reasons clear; each
    // receiver keeps whether its weather alert was on, to resume it.
    void StopEngines();
    void StopRecordings();

    Parts parts_;
};

// Every receiver's DTMF decoder starts afresh.
void ResetDtmfDecodeState();

} // namespace program
