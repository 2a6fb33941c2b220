/*
 * Edits the selected DTMF entry of a receiver and keeps the window's stored state, working
 * straight on the shared core::Dtmf array. Edit texts pass the command and path filters before
 * they reach an entry, so what is stored here keeps to the length limits. Changes of selection,
 * action and detail area set the refresh flag; text changes do not, and the window rewrites its
 * edits itself. The receiver index also picks the registry keys.
 */
#include "app/dtmf/DtmfEntries.h"

#include "app/core/ChangeFlags.h"
#include "app/core/DataFolder.h"
#include "app/core/Dtmf.h"
#include "app/core/StateSizes.h"
#include "app/dtmf/DtmfActions.h"
#include "app/dtmf/DtmfView.h"
#include "app/rxlogic/OperationSound.h"

#include <cctype>

namespace dtmf {

namespace {

using core::SettingsKey;

constexpr auto User = platform::Hive::CurrentUser;
constexpr const char* DisplayKeys[] = {"\\Display\\dtmf", "\\Display\\dtmf2"};
constexpr const char* SettingKeys[] = {"\\Setting\\dtmf", "\\Setting\\dtmf2"};

// Returns a reference into the shared state, so callers write the entry in place. DtmfIndex is
// used unchecked and must be a valid entry number.
core::DtmfActionEntry& SelectedEntry(int rx)
{
    return core::Dtmf[rx].Actions[core::Dtmf[rx].DtmfIndex];
}

// UTF-8 continuation bytes have the form 10xxxxxx: "é" is C3 A9, and only A9 matches, so the pair
// counts as one character.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

bool IsCommandCharacter(char c)
{
    // std::toupper needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return (upper >= '0' && upper <= '9') || (upper >= 'A' && upper <= 'D') || upper == '*' || upper == '#';
}

// For example, "12-a#x" becomes "12A#". Dropped characters do not count towards the limit.
std::string CommandOf(std::string_view text)
{
    std::string command;
    for (const char c : text) {
        if (command.size() == CommandLength)
            break;
        if (IsCommandCharacter(c))
            command.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return command;
}

std::string PathOf(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        // True at the first byte of character 257, when 256 are already counted; cutting there
        // never splits a multi-byte character.
        if (characters++ == PathLength)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

void SetSelectedEntry(int rx, std::string_view command, std::string_view path)
{
    core::DtmfActionEntry& entry = SelectedEntry(rx);
    entry.Command = CommandOf(command);
    entry.Path = PathOf(path);
}

bool SelectEntry(int rx, int entry)
{
    if (core::Dtmf[rx].DtmfIndex == entry)
        return false;
    core::Dtmf[rx].DtmfIndex = entry;
    core::SetRefreshFlag();
    return true;
}

void SetSelectedAction(int rx, int32_t action)
{
    SelectedEntry(rx).Action = action;
    core::SetRefreshFlag();
}

uint8_t ToggleDtmfDetail(int rx)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    dtmf.DtmfDetailOpen = dtmf.DtmfDetailOpen ? 0 : 1;
    core::SetRefreshFlag();
    return rxlogic::ResultAccepted;
}

uint8_t PickDtmfActionFile(int rx)
{
    // The reference is taken before the dialog opens, so the chosen file goes to the entry that
    // was selected at that moment.
    core::DtmfActionEntry& entry = SelectedEntry(rx);
    if (entry.Action == ActionMessage)
        return rxlogic::ResultRefused;
    rxlogic::PlayOperationSound(rxlogic::ResultAccepted);
    const std::optional<std::filesystem::path> chosen =
        View(core::RxMain).AskActionFile(entry.Action, core::GetUserDataFolder());
    // A cancelled dialog, or the default view, gives no path and leaves the entry's old one.
    if (chosen)
        entry.Path = PathOf(chosen->string());
    return rxlogic::ResultSilent;
}

void LoadDtmfWindowState(int rx, const core::RegistryHelper& registry)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    dtmf.DtmfDetailOpen = static_cast<uint8_t>(registry.RegReadIntRange(User, SettingsKey(DisplayKeys[rx]), "Open", 0, 1, 0));
    // The range keeps a stored index valid for SelectedEntry.
    dtmf.DtmfIndex = static_cast<int32_t>(
        registry.RegReadIntRange(User, SettingsKey(SettingKeys[rx]), "Index", 0, core::DtmfActionCount - 1, 0));
}

void SaveDtmfWindowState(int rx, const core::RegistryHelper& registry, int32_t top, int32_t left, bool visible)
{
    const core::dtmf_s& dtmf = core::Dtmf[rx];
    const std::string display = SettingsKey(DisplayKeys[rx]);
    // A negative position is stored as its 32-bit pattern: -8 becomes 4294967288.
    registry.RegWriteInt(User, display, "Top", static_cast<uint32_t>(top));
    registry.RegWriteInt(User, display, "Left", static_cast<uint32_t>(left));
    registry.RegWriteInt(User, display, "Visible", visible ? 1 : 0);
    registry.RegWriteInt(User, display, "Open", dtmf.DtmfDetailOpen);
    registry.RegWriteInt(User, SettingsKey(SettingKeys[rx]), "Index", static_cast<uint32_t>(dtmf.DtmfIndex));
}

} // namespace dtmf
