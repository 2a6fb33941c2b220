#pragma once

#include <cstdint>
#include <string>

namespace core {
class RegistryHelper;
}

namespace settings {

// The "DV", "P25" and "Others" pages of the settings dialog without their
// widgets: what the controls show, filled from the settings record, and the
// controls' values taken back into it.

struct DvPage {
    bool callDisplay = false;   // "RX Call Sign/Message Display"
    bool baud4800 = false;      // "4800 bps", else "9600 bps"
    bool digital = false;       // "Digital", else "Analog"
    bool standbyBeep = false;
    bool optionOn = false;      // "ON", else "Auto"
    // The slow-data output, shown read-only; the port and rate lines are
    // greyed while it is off.
    std::string slowFunction;   // ": ON" or ": OFF"
    std::string slowCom;        // ": 3"
    std::string slowBaud;       // ": 9600 bps"
    bool slowEnabled = false;
};

struct P25Page {
    bool idDisplay = false;     // "RX ID Display"
    bool hex = false;
    bool hexEnabled = false;    // only while the IDs are displayed
    bool optionOn = false;
};

DvPage DvPageOf();
P25Page P25PageOf();
int32_t SqlDelayOf();

// The page's controls into the settings record, and the send flag.
void GetDialogDataDv(const DvPage& page);
void GetDialogDataP25(const P25Page& page);
void SetSqlDelay(int32_t index);

// The dialog's stored page and position.
inline constexpr int SettingPageCount = 5;
int32_t LoadSettingTab(const core::RegistryHelper& registry);
void SaveSettingTab(const core::RegistryHelper& registry, int32_t tab);

} // namespace settings
