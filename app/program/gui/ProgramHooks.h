#pragma once

#include "app/program/ControlBarHooks.h"

namespace digital {
class DigitalReception;
}
namespace settings {
class SettingsDialogs;
}
namespace slowdata {
class indSlowOut;
}

namespace program {

// The control bar's hooks answered by the parts of the program that exist:
// the settings dialogs, the digital-reception handlers and the slow-data
// output; the rest keep their defaults. Installed while it lives.
class ProgramHooks final : public ControlBarHooks {
public:
    struct Parts {
        settings::SettingsDialogs& dialogs;
        digital::DigitalReception& reception;
        slowdata::indSlowOut& slowDataOutput;
    };

    explicit ProgramHooks(Parts parts);
    ~ProgramHooks() override;
    ProgramHooks(const ProgramHooks&) = delete;
    ProgramHooks& operator=(const ProgramHooks&) = delete;

    void OnDigitalEvent(uint32_t code) override;
    void OnDvSlowData() override;
    bool OpenSlowDataOutput(int com, int baud) override;
    void SlowDataOutputStep() override;

    bool ShowPortDialog(LinkSession& session) override;
    void ShowDigitalPages(bool dstar, bool p25) override;
    void ReloadSettingsDialog() override;

private:
    Parts parts_;
};

} // namespace program
