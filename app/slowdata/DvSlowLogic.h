#pragma once

#include "app/core/Prompts.h"
#include "app/slowdata/indSlowOut.h"

#include <functional>
#include <string>
#include <string_view>

namespace slowdata {

// What the "Slow data --> COM Port" dialog shows: the "ON" box, the COM
// number's text and the position in the speed list, which lists the speeds
// from slow to fast (position = 3 - speed index).
struct DvSlowControls {
    bool on = false;
    std::string comText;
    int baudPosition = 0;
};

// The logic of the slow-data output dialog: its controls from the stored
// settings, the keys its number field takes, and OK, which opens or closes
// the output and stores the settings only when that worked.
class DvSlowLogic {
public:
    static constexpr int LowestCom = 1;
    static constexpr int HighestCom = 256;
    static constexpr int ComTextLength = 3;

    // settingsChanged refreshes the setting dialog's display of them.
    DvSlowLogic(indSlowOut& output, core::Prompts& prompts, std::function<void()> settingsChanged);

    // The controls as the stored "SlowOn", "SlowCom" and "SlowBaud" give them.
    static DvSlowControls ControlsOnShow();
    // The port and speed controls are enabled only while "ON" is checked.
    static bool PortControlsEnabled(const DvSlowControls& controls) { return controls.on; }
    // The characters the number field takes; every other key is discarded.
    static bool AcceptsKey(char c);
    // The COM number that OK uses: the field's number limited to 1..256; a
    // text that is not a number keeps the stored one.
    static int ComNumberOf(std::string_view text);

    // OK: false when the port could not be opened (the error is shown and
    // nothing is stored; the dialog stays), else true and the dialog hides.
    bool ApplyOk(const DvSlowControls& controls);

private:
    indSlowOut& output_;
    core::Prompts& prompts_;
    std::function<void()> settingsChanged_;
};

} // namespace slowdata
