/*
 * A press, a release and the visibility shown on the menu keys all start from one table, kRules,
 * which ties a key code to the state it reacts in, the action of its release and the window behind
 * it. KeyDown tests the state and tells the key layer; KeyUp tests the state again and hands a
 * release inside the key to Release, which runs the action through WindowManager, ControlBarWindow
 * or the receiver logic. The pop-up menus are built from fixed row tables, and a Choose method
 * takes the position of an entry in the list that its menu method returned.
 */
#include "app/program/ControlBarMenu.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Prompts.h"
#include "app/display/MenuKeyStates.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/WindowManager.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WatchModes.h"

#include <iterator>

namespace program {
namespace {

using R = WindowRole;

// When a key reacts.
enum class When { Always, Powered, SubDtmf, Dsp, Recording, Digital };
// What its counted release does.
enum class Does { Power, Compo, Arrange1, Arrange2, Toggle, Diversity, SingleWatch, Exit, PortDialog, DigitalMenu, Nothing };

// The role ControlBar stands for "no window of its own": IsMenuWindowVisible answers false for it.
// A Toggle row must name a real window, because Release hands its role to ToggleWindow.
struct MenuKeyRule {
    uint16_t code;
    When when;
    Does does;
    R role;          // the window it shows or hides, or whose visibility it shows
    bool quietPress; // a press raises no refresh flag (while its window shows, for Toggle)
};

// A code may have one row only, since RuleOf stops at the first match; the order of the rows is
// otherwise free.
constexpr MenuKeyRule kRules[] = {
    {panels::KeyMenuPower, When::Always, Does::Power, R::ControlBar, false},
    {panels::KeyMenuCompo, When::Powered, Does::Compo, R::ControlBar, false},
    {panels::KeyMenuReceiver, When::Powered, Does::Arrange1, R::ControlBar, false},
    {panels::KeyMenuCompact, When::Powered, Does::Arrange2, R::ControlBar, true},
    {panels::KeyMenuMemory, When::Powered, Does::Toggle, R::MemCh, true},
    {panels::KeyMenuDtmfMain, When::Powered, Does::Toggle, R::Dtmf, true},
    {panels::KeyMenuDtmfSub, When::SubDtmf, Does::Toggle, R::DtmfSub, true},
    {panels::KeyMenuDsp, When::Dsp, Does::Toggle, R::Dsp, true},
    {panels::KeyMenuDiversity, When::Powered, Does::Diversity, R::ControlBar, false},
    {panels::KeyMenuMultiChMon, When::Powered, Does::Toggle, R::McmBox, true},
    {panels::KeyMenuRecording, When::Recording, Does::Toggle, R::Recording, false},
    {panels::KeyMenuAudio, When::Powered, Does::Toggle, R::AudioSet, true},
    {panels::KeyMenuSingleWatch, When::Powered, Does::SingleWatch, R::ControlBar, false},
    {panels::KeyMenuExit, When::Always, Does::Exit, R::ControlBar, false},
    {panels::KeyMenuShortCut, When::Powered, Does::Toggle, R::ShortCut, true},
    {panels::KeyMenuPortSelect, When::Always, Does::PortDialog, R::PortSelect, false},
    {panels::KeyMenuClone, When::Powered, Does::Toggle, R::Clone, true},
    {panels::KeyMenuDigital, When::Digital, Does::DigitalMenu, R::ControlBar, false},
    {panels::KeyLcdMain, When::Powered, Does::Nothing, R::ControlBar, true},
    {panels::KeyLcdSub, When::Powered, Does::Nothing, R::ControlBar, true},
};

// The pointer leads into the constant table and stays valid; a code without a row gives nullptr,
// which callers must test.
const MenuKeyRule* RuleOf(uint16_t code)
{
    for (const MenuKeyRule& rule : kRules) {
        if (rule.code == code)
            return &rule;
    }
    return nullptr;
}

bool IsPowered()
{
    return rxlogic::ControlBar.LinkPowered != 0;
}

// Each condition but Always includes the power state, so a failure while the receiver is on means
// that an option, unit or mode is missing. KeyDown relies on this to choose between a silent and
// an audible refusal.
bool Holds(When when)
{
    switch (when) {
    case When::Always:
        return true;
    case When::Powered:
        return IsPowered();
    case When::SubDtmf:
        return IsPowered() && rxlogic::ControlBar.Units.Dtmf2 && core::Common.Dual == 1;
    case When::Dsp:
        return IsPowered() && rxlogic::ControlBar.Units.Dsp;
    case When::Recording:
        return IsPowered() && core::Common.UsbAudEna == 1;
    case When::Digital:
        // One ready unit is enough to open the menu; DigitalMenu then hides the rows of the other.
        return IsPowered() && (rxlogic::IsDvUnitReady() || rxlogic::IsP25UnitReady());
    }
    return false;
}

// Nothing on screen tells that the receiver's audio is switched off, nor
// that it can only be switched on in the port dialog with the receiver off.
constexpr char kRecordingNeedsUsbAudio[] =
    "USB audio is not in use, so there is nothing to record.\r\n"
    "Switch the receiver off, tick \"USB Audio Enable\" in \"Port Setting\" and switch it on again.";

bool IsReceiverKey(uint16_t code)
{
    return code == panels::KeyLcdMain || code == panels::KeyLcdSub;
}

// The receiver keys take every button; the others the left one only.
bool TakesButton(uint16_t code, uint8_t button)
{
    return button == panels::ButtonLeft || IsReceiverKey(code);
}

// The button the key layer is told of: any button on a receiver key selects
// its receiver as the left one does (the key layer's right-click table has
// no receiver keys).
uint8_t PassedButton(uint16_t code, uint8_t button)
{
    return IsReceiverKey(code) ? panels::ButtonLeft : button;
}

struct EntryRow {
    const char* text;
    R role;
};

constexpr EntryRow kComponentEntries[] = {
    {"&Tuning", R::Tune}, {"&Mode", R::Mode}, {"M&eter/Scan", R::MeterScan}, {"&Scope", R::Scope}};

// The digital menu; a null text is the separator.
enum class Unit { Dv, P25, Both };
struct DigitalRow {
    const char* text;
    R role;
    Unit unit;
};
// The row's position is the index that ChooseDigitalEntry receives. Hidden rows keep their place,
// so "P25 ID List" is index 5 even when no DV row shows.
constexpr DigitalRow kDigitalEntries[] = {
    {"DV Received call record", R::ReceiveCall, Unit::Dv},
    {"DV Message", R::Message, Unit::Dv},
    {"DV Terminal Window", R::Terminal, Unit::Dv},
    {nullptr, R::ControlBar, Unit::Both},
    {"P25 Received call record", R::ReceiveCallP25, Unit::P25},
    {"P25 ID List", R::P25IdList, Unit::P25},
};

constexpr EntryRow kAboutEntries[] = {{"&About", R::Opening}};

// The bound comes from the array's own size, so a row added to a table is accepted without a
// change here.
template <std::size_t N>
bool IsIndex(int index, const EntryRow (&)[N])
{
    return index >= 0 && index < static_cast<int>(N);
}

} // namespace

ControlBarMenu::ControlBarMenu(WindowManager& windows, ControlBarWindow& window, core::Prompts& prompts)
    : windows_(windows), window_(window), prompts_(prompts)
{
}

bool ControlBarMenu::KeyDown(uint16_t code, uint8_t button)
{
    const MenuKeyRule* rule = RuleOf(code);
    if (!rule || !TakesButton(code, button))
        return false;
    if (!Holds(rule->when)) {
        // With the receiver off the refusal is silent, and the key layer never hears of the press.
        if (!IsPowered())
            return false;
        panels::PlayOperationSound(2);
        if (rule->when == When::Recording)
            prompts_.Show(kRecordingNeedsUsbAudio, core::PromptIcon::Information, core::PromptButtons::Ok);
        return false;
    }
    panels::PanelKeyDown(code, PassedButton(code, button));
    // A quiet Toggle key skips the refresh only while its window shows: KeyMenuMemory raises the
    // flag when the memory window is hidden and not when it is visible. KeyMenuCompact, which is
    // no Toggle, is quiet on every press.
    const bool quiet = rule->quietPress && (rule->does != Does::Toggle || windows_.IsVisible(rule->role));
    if (!quiet)
        core::SetRefreshFlag();
    return true;
}

void ControlBarMenu::KeyUp(uint16_t code, uint8_t button, bool inside)
{
    const MenuKeyRule* rule = RuleOf(code);
    // The state is tested afresh because it can change while the key is held, for instance when
    // the receiver goes off; the action then does not run.
    if (!rule || !TakesButton(code, button) || !Holds(rule->when))
        return;
    if (!inside) {
        // The cancel code replaces the key's own, so the key layer ends the press without counting
        // it as this key's release.
        panels::PanelKeyUp(panels::KeyCancel, PassedButton(code, button));
        return;
    }
    // The key layer is told before the action runs, since an action may open the port dialog or
    // close the control bar.
    panels::PanelKeyUp(code, PassedButton(code, button));
    Release(code);
}

void ControlBarMenu::Release(uint16_t code)
{
    // The lookup is not tested here: KeyUp calls this only after it has found the code's rule.
    const MenuKeyRule& rule = *RuleOf(code);
    switch (rule.does) {
    case Does::Power:
        window_.PowerKey();
        break;
    case Does::Compo:
        // The first release switches to the component arrangement; once that is in force, the same
        // key opens the component menu instead.
        if (rxlogic::ControlBar.PanelMode != rxlogic::PanelComponents)
            RequestArrangement(rxlogic::PanelComponents);
        else
            window_.PopupComponentMenu();
        break;
    case Does::Arrange1:
        RequestArrangement(rxlogic::PanelReceiver);
        break;
    case Does::Arrange2:
        RequestArrangement(rxlogic::PanelCompact);
        break;
    case Does::Toggle:
        windows_.ToggleWindow(rule.role);
        break;
    case Does::Diversity:
        rxlogic::SetDiversity(!rxlogic::IsDiversityActive());
        break;
    case Does::SingleWatch:
        // Any nonzero Dual asks for single watch, and zero asks to leave it, so the key works as a
        // toggle.
        rxlogic::SetSingleWatch(core::Common.Dual != 0);
        break;
    case Does::Exit:
        window_.CloseControlBar();
        break;
    case Does::PortDialog:
        window_.ShowPortDialog();
        break;
    case Does::DigitalMenu:
        window_.PopupDigitalMenu();
        break;
    case Does::Nothing:
        break;
    }
}

// The request is stored first because the display reads it through ArrangementRequest when the key
// states are updated, and the drawing uses those states. The panel mode itself is not changed
// here; the request stands until ClearArrangementRequest.
void ControlBarMenu::RequestArrangement(int arrangement)
{
    arrangementRequest_ = arrangement;
    display::UpdateMenuKeyStates();
    window_.DrawMenuKeys();
    window_.DeferPanelMode(arrangement);
}

// The flag is up only for these two calls. Both the single-watch and the diversity query return
// it, so both keys are drawn as pending, and the next update sees neither.
void ControlBarMenu::DrawWatchKeysPending()
{
    watchPending_ = true;
    display::UpdateMenuKeyStates();
    window_.DrawMenuKeys();
    watchPending_ = false;
}

std::vector<MenuEntry> ControlBarMenu::ComponentMenu() const
{
    std::vector<MenuEntry> entries;
    // An entry whose window does not exist is still listed, but disabled.
    for (const EntryRow& row : kComponentEntries)
        entries.push_back(
            {row.text, row.role, true, windows_.Window(row.role) != nullptr, windows_.IsVisible(row.role)});
    return entries;
}

void ControlBarMenu::ChooseComponentEntry(int index)
{
    if (IsIndex(index, kComponentEntries))
        windows_.ToggleWindow(kComponentEntries[index].role);
}

std::vector<MenuEntry> ControlBarMenu::DigitalMenu() const
{
    const bool dv = rxlogic::IsDvUnitReady();
    const bool p25 = rxlogic::IsP25UnitReady();
    std::vector<MenuEntry> entries;
    for (const DigitalRow& row : kDigitalEntries) {
        // The separator belongs to both units, so it shows only between two visible groups: with
        // DV alone ready, rows 0 to 2 are visible and rows 3 to 5 are not.
        const bool visible = row.unit == Unit::Dv ? dv : row.unit == Unit::P25 ? p25 : dv && p25;
        // The null text must be caught before the general case, because a std::string cannot be
        // built from a null pointer.
        if (!row.text) {
            entries.push_back({"", row.role, visible, true, false});
            continue;
        }
        entries.push_back(
            {row.text, row.role, visible, windows_.Window(row.role) != nullptr, windows_.IsVisible(row.role)});
    }
    return entries;
}

void ControlBarMenu::ChooseDigitalEntry(int index)
{
    // Index 3, the separator, is ignored just as an index outside the table is.
    if (index >= 0 && index < static_cast<int>(std::size(kDigitalEntries)) && kDigitalEntries[index].text)
        windows_.ToggleWindow(kDigitalEntries[index].role);
}

std::vector<MenuEntry> ControlBarMenu::AboutMenu() const
{
    std::vector<MenuEntry> entries;
    for (const EntryRow& row : kAboutEntries)
        entries.push_back({row.text, row.role, true, windows_.Window(row.role) != nullptr, false});
    return entries;
}

void ControlBarMenu::ChooseAboutEntry(int index)
{
    if (!IsIndex(index, kAboutEntries))
        return;
    // The about window is shown modally rather than toggled, which is why its entry is never
    // ticked; without a window the choice does nothing.
    if (ManagedWindow* about = windows_.Window(kAboutEntries[index].role))
        about->ShowModal();
}

bool ControlBarMenu::IsMenuWindowVisible(uint16_t key) const
{
    const MenuKeyRule* rule = RuleOf(key);
    return rule && rule->role != R::ControlBar && windows_.IsVisible(rule->role);
}

} // namespace program
