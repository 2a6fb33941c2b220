#pragma once

#include "app/core/Prompts.h"
#include "app/memorylists/ListFileContext.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class RegistryHelper;
}

namespace settings {

// The scan settings dialog without its widgets: the scan, priority, delay,
// weather-alert and band-scope settings of one receiver as the controls
// show them, taken back into the receiver's scan settings and the scope
// settings, the bank and channel boxes' items, the stored bank selections
// and the CSV files of the program-scan edges and skip areas.

inline constexpr int ScanPanelCount = 8;
// The window title of a panel kind (rxlogic::ScanPanelKind).
const char* ScanPanelTitle(int kind);

// The mode boxes in their order on the panel.
enum ScanModeBox { BoxLsb, BoxUsb, BoxCw, BoxAm, BoxFm, BoxWfm, BoxDv, BoxP25, ScanModeBoxCount };

// What the controls show; GetScanSetData takes the same back.
struct ScanSetControls {
    bool progAllArea = false;
    std::string progNo;
    bool pskip = false;
    bool skip = false;
    bool sel = false;
    bool modeSel = false;
    std::array<bool, ScanModeBoxCount> modes{};
    int bankScanType = 0;       // 0 current bank, 1 all banks, 2 selected banks
    int delayType = 0;
    int restartDelay = 0;
    int wxIndex = 0;            // WX-01 is 0
    std::string prioInterval;
    int stepLimit = 0;
    bool stepHalf = false;
    bool wfmMoni = false;
    bool wbEnable = false;
    bool wbAfMoni = false;
    int timeFileInterval = 0;
};
ScanSetControls ScanSetDialogData(int rx);

// Which mode boxes can be ticked: only with "MODE SEL", and LSB, USB, CW,
// DV and P25 only on MAIN; DV and P25 show only where the model can have
// them.
struct ModeBoxState {
    bool groupEnabled = false;
    std::array<bool, ScanModeBoxCount> enabled{};
    bool dvVisible = false;
    bool p25Visible = false;
};
ModeBoxState ModeSelectEnabling(int rx, bool modeSel);

// "Program No" is usable on the auto memory-write panel, and on the
// program-scan panel while "All Area" is off.
bool IsProgramNumberEnabled(int kind, bool allArea);

// The controls into the receiver's settings: a program number outside
// 0..49 is not taken, the priority interval is limited to 2..60 (a text
// that is not a number keeps it), a changed save interval restarts the time
// scope's save clock and the scope's span is limited again while it runs.
// True when the program number changed.
bool GetScanSetData(int rx, const ScanSetControls& controls);

// The edit fields take a change while typing only when it needs no
// correction.
bool IsProgramNumberText(std::string_view text);
bool IsPriorityIntervalText(std::string_view text);

// The 26 banks as "%2d " and the bank's name; the 100 channels of a bank as
// "%2d " and the channel's name, or its frequency in brackets when it is in
// use without a name.
std::vector<std::string> BankItems();
std::vector<std::string> ChannelItems(int bank);

// The box choices; an index outside its range is ignored. SetPrioBank is
// true when the bank changed.
void SetMwBank(int rx, int index);
bool SetPrioBank(int rx, int index);
void SetPrioChannel(int rx, int index);

// The bank of the auto memory-write scan cleared by the memory-channel
// editor after asking; false when the user cancelled.
bool ClearMwBank(int rx, core::Prompts& prompts);

// The page of the edge and skip sheets and the bank-scan selections of both
// receivers: Load gives the page; Save keeps SUB's selections only on the
// dual-receiver model.
int LoadBankSelect(const core::RegistryHelper& registry);
void SaveBankSelect(const core::RegistryHelper& registry, int tab);

// The program-scan edges and skip areas of the live tables as CSV files;
// the list files report their errors through the prompts.
enum class RangeTable { ProgramEdges, SkipAreas };
bool ImportRangeTable(RangeTable table, const std::filesystem::path& path, core::Prompts& prompts);
bool ExportRangeTable(RangeTable table, const std::filesystem::path& path, core::Prompts& prompts);

// The list files' setting as the program's locale and the prompts give it.
memorylists::ListFileContext ProgramListFileContext(core::Prompts& prompts);

} // namespace settings
