#pragma once

namespace program {
struct LinkSession;
}

namespace settings {

class TFormPortSelect;
class TFormShortCut;

// What the control bar asks of the port dialog and the settings dialog.
class SettingsDialogs {
public:
    SettingsDialogs(TFormPortSelect& portSelect, TFormShortCut& setting);

    // Shows the port dialog modally; false when it was cancelled.
    bool ShowPortDialog(program::LinkSession& session);
    void ShowDigitalPages(bool dstar, bool p25);
    void ReloadSettingsDialog();

private:
    TFormPortSelect& portSelect_;
    TFormShortCut& setting_;
};

} // namespace settings
