#pragma once

#include "app/program/ControlBarHooks.h"

namespace settings {

class TFormPortSelect;
class TFormShortCut;

// What the control bar asks of the port dialog and the settings dialog,
// installed while it lives.
class SettingsDialogHooks final : public program::ControlBarHooks {
public:
    SettingsDialogHooks(TFormPortSelect& portSelect, TFormShortCut& setting);
    ~SettingsDialogHooks() override;

    bool ShowPortDialog(program::LinkSession& session) override;
    void ShowDigitalPages(bool dstar, bool p25) override;
    void ReloadSettingsDialog() override;

private:
    TFormPortSelect& portSelect_;
    TFormShortCut& setting_;
};

} // namespace settings
