#pragma once

#include "app/core/GuiTimer.h"
#include "app/core/Prompts.h"
#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"
#include "app/core/TimerService.h"
#include "app/memory/LiveTableServices.h"
#include "app/panels/PeriodicKeyRepeatTimer.h"
#include "app/program/Heartbeat.h"
#include "app/program/LinkBinding.h"
#include "app/program/LinkSession.h"
#include "app/program/LinkWatchdog.h"
#include "app/program/OpeningContent.h"
#include "app/program/PortChoice.h"
#include "app/program/PortSearchBinding.h"
#include "app/program/PortWatch.h"
#include "app/program/PowerControl.h"
#include "app/rxlogic/ReceiverLogicServices.h"
#include "platform/Registry.h"
#include "platform/WindowMessages.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace audio {
class WaveDevices;
}

namespace program {

class ControlBarAudio;

// The control bar's logic: the hub of the program. It loads the settings,
// binds the link and the port search, receives the link's events and the
// heartbeat at its message window, runs the command flush, the LCD and the
// deferred-action timers, powers the receiver on and off through
// PowerControl, watches the link through LinkWatchdog, and at the end
// writes its state and the settings back. The window that shows it (TForm1)
// only shows and forwards.
//
// Its timers run only while they have work: the command flush and the LCD
// redraw share one 10-ms tick that runs while the send or the refresh flag
// waits, and a change to send is flushed at once besides (a call queued to
// the GUI thread when the send flag is raised, or, for a change made while
// a link event is handled, as a scan step is, a flush as that handling
// ends); the held-key watch runs while a panel key is held.
class ControlBarLogic {
public:
    struct Setup {
        platform::Registry& registry;
        core::Prompts& prompts;
        core::TimerService& timers;
        std::filesystem::path programFolder;
        std::filesystem::path dataFolder;
        // The application title (the model name) changed.
        std::function<void(const std::string& title)> titleChanged = [](const std::string&) {};
        // The receiver was powered on or off.
        std::function<void()> powerChanged = [] {};
        // Where the audio engine's devices come from; nullptr for the
        // system's sound cards.
        audio::WaveDevices* waveDevices = nullptr;
    };

    // The deferred actions of the one-shot timer.
    static constexpr int kActionNone = 0;
    static constexpr int kActionPowerOn = 1;
    static constexpr int kActionFirstPanelMode = 2; // 2, 3, 4: panel modes 0, 1, 2

    // The period of the command flush and of the LCD redraw.
    static constexpr uint32_t kTickPeriodMs = 10;

    struct Position {
        int32_t left = 0;
        int32_t top = 0;
    };

    // Builds the control bar: settings, link, port search, link message.
    explicit ControlBarLogic(const Setup& setup);
    // Saves its position, the panel arrangement and the settings, tells the
    // user when the settings could not be saved, and unloads the libraries.
    ~ControlBarLogic();
    ControlBarLogic(const ControlBarLogic&) = delete;
    ControlBarLogic& operator=(const ControlBarLogic&) = delete;

    // The window that the link and the heartbeat send their events to.
    platform::WindowHandle Window() const { return window_; }
    bool LinkLoaded() const { return link_->Loaded(); }
    bool Japanese() const { return japanese_; }
    const std::string& GetAppTitle() const { return modelName_; }
    // The memory editor's sheet font scale in percent, stored with the
    // control bar's settings.
    int32_t& FontSizeMch() { return fontSizeMch_; }
    // The same for the multi-channel-monitor editor's sheet.
    int32_t& FontSizeMcm() { return fontSizeMcm_; }
    Position GetPosition() const { return position_; }
    void SetPosition(Position position) { position_ = position; }
    const LinkSession& Session() const { return session_; }
    // The receiver as the about box shows it.
    OpeningContent::Receiver AboutReceiver() const;
    const PortSearchBinding& PortSearch() const { return *portSearch_; }
    ControlBarAudio& Audio() { return *audio_; }
    const core::RegistryHelper& Registry() const { return registry_; }
    bool HeartbeatRunning() const { return heartbeat_->Running(); }
    bool WatchdogRunning() const { return watchdogTimer_->IsActive(); }

    // Gives the link the window for its events.
    void InitMainFormLink();
    // Whether the start-up restore brought the program-scan and auto-mode
    // tables back: the close writes only those.
    core::StartupRestoreFlags& RestoredTables() { return restored_; }
    // First show: the port settings, the port dialog when no port is known,
    // and power-on when the receiver was on at the last end.
    void FormShow();
    // False when the clone window is open or an editor keeps its changes.
    bool QueryCloseEditors();
    // The close without questions (a signal): the cell edits committed and
    // the editors' unsaved changes kept in recovery files.
    void KeepUnsavedChanges();
    // Ends a running clone job, stops the timers, powers off, and writes the
    // port, audio and scan settings; whether the receiver was on is kept for
    // the next start. From here on the settings that the program and its
    // windows store as they close go to the file at once, when the control
    // bar's logic goes.
    void FormClose();

    // The power key: power-on runs from the deferred-action timer, power-off
    // asks the editors first.
    void OnPowerKey();
    void PowerOffWithQuestions();
    void RequestAction(int action);
    // The port dialog, modally.
    void ShowPortDialog();

    // The link message's work for each event code, in the GUI thread; a
    // send flag raised meanwhile is flushed as it ends.
    void OnLinkEvent(platform::WParam code);

private:
    void ReportDamagedSettings();
    void ReportUnsavedSettings();
    void SetModelName(int model);
    void ReadLocale();
    void ReadOwnSettings();
    void WriteOwnSettings();
    platform::MessageResult OnWindowMessage(uint32_t message, platform::WParam wParam);
    void DispatchLinkEvent(platform::WParam code);
    // The raised send flag's flush at once: queued, or inside the handling
    // of a link event, at its end.
    void RequestFlush();
    void OnStatusEvent();
    void OnHeartbeatTick();
    // Starts the tick unless it runs.
    void StartTick();
    // The command flush, a step of the running scope and the LCD redraw;
    // stops once neither the flush nor the redraw has work.
    void OnTick();
    void TimerCommandTimer();
    void TimerLcdTimer();
    void Timer1Timer();
    // A held panel key whose image the cursor has left ends its highlight
    // without running; the watch stops once no key is held.
    void TimerMouseMvTimer();
    void WatchHeldKey();
    // Tells the window when the power state differs from what it was told.
    void ShowPowerState();
    void PassLinkEvents(uint32_t ms);
    void ModelIdentified();

    core::Prompts& prompts_;
    std::function<void(const std::string&)> titleChanged_;
    std::function<void()> powerChanged_;
    core::RegistryHelper registry_;
    // Held from the close to the end: the settings file is written once.
    std::optional<platform::Registry::Batch> closing_;

    std::string modelName_;
    bool japanese_ = false;
    Position position_;
    int32_t fontSizeMch_ = 0;
    int32_t fontSizeMcm_ = 0;
    int timerAction_ = kActionNone;
    bool lcdShown_ = false;
    uint8_t powerShown_ = 0;
    // Re-entry guards of the timer handlers and of the scan step.
    bool commandGuard_ = false;
    bool lcdGuard_ = false;
    bool scanStepGuard_ = false;
    // A link event is being handled; the send flag was raised meanwhile.
    bool inLinkEvent_ = false;
    bool flushAfterEvent_ = false;

    LinkSession session_;
    PortWatch portWatch_;
    core::StartupRestoreFlags restored_;
    memory::LiveTableServices lists_;
    rxlogic::ReceiverLogicServices tuning_;

    platform::WindowHandle window_ = 0;
    uint32_t linkMessage_ = 0;
    uint32_t flushMessage_ = 0;
    std::unique_ptr<ControlBarAudio> audio_;
    std::unique_ptr<LinkBinding> link_;
    std::unique_ptr<PortSearchBinding> portSearch_;
    std::unique_ptr<core::GuiTimer> tickTimer_;
    std::unique_ptr<core::GuiTimer> watchdogTimer_;
    std::unique_ptr<core::GuiTimer> actionTimer_;
    std::unique_ptr<core::GuiTimer> mouseTimer_;
    std::unique_ptr<panels::PeriodicKeyRepeatTimer> keyRepeatTimer_;
    std::unique_ptr<Heartbeat> heartbeat_;
    std::unique_ptr<PortChoice> ports_;
    std::unique_ptr<PowerControl> power_;
    std::unique_ptr<LinkWatchdog> watchdog_;
};

} // namespace program
