/*
 * Works out what each menu key of the control bar shows and stores it as one byte per key in the
 * current snapshot's panel record. UpdateMenuKeyStates walks the key table and sends each key
 * through MenuKeyState, which picks the rule for its kind: arrangement, watch mode, operated
 * receiver, or simply whether its window is open. Most rules end in Shown, which combines on or
 * off with the cursor's position. A request still waiting takes precedence over the state in
 * force, so a key can show the coming state early.
 */
#include "app/display/MenuKeyStates.h"

#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdSources.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WatchModes.h"

namespace display {

namespace {

using namespace panels;

// The menu keys in the order of their state bytes.
constexpr uint16_t MenuKeys[LcdMenuKeyCount] = {
    KeyMenuPower,     KeyMenuCompo,     KeyMenuReceiver,  KeyMenuCompact,     KeyMenuMemory,
    KeyMenuDtmfMain,  KeyMenuDtmfSub,   KeyMenuDsp,       KeyMenuDiversity,   KeyMenuMultiChMon,
    KeyMenuShortCut,  KeyMenuPortSelect, KeyMenuRecording, KeyMenuAudio,       KeyMenuSingleWatch,
    KeyMenuExit,      KeyMenuClone,     KeyMenuDigital,   KeyLcdMain,         KeyLcdSub,
};

// The arrangement keys, by arrangement.
constexpr uint16_t ArrangementKeys[] = {KeyMenuCompo, KeyMenuReceiver, KeyMenuCompact};

bool IsHovered(uint16_t key)
{
    return HoverKey == key;
}

bool IsHighlighted(uint16_t key)
{
    return HighlightKey == key;
}

// On gives 3, or 2 under the cursor; off gives 0, or 1 under the cursor.
uint8_t Shown(uint16_t key, bool on)
{
    if (on)
        return IsHovered(key) ? MenuKeyOnHovered : MenuKeyOn;
    return IsHovered(key) ? MenuKeyHovered : MenuKeyNormal;
}

bool IsPowered()
{
    return rxlogic::ControlBar.LinkPowered != 0;
}

bool IsSubOn()
{
    return core::Common.Dual != 0;
}

int ArrangementOf(uint16_t key)
{
    for (int arrangement = 0; arrangement < static_cast<int>(std::size(ArrangementKeys)); ++arrangement) {
        if (ArrangementKeys[arrangement] == key)
            return arrangement;
    }
    return -1;
}

uint8_t ArrangementKeyState(uint16_t key)
{
    LcdSources& sources = Sources();
    // Computing the state has this side effect: a request that the panel mode has already reached
    // is withdrawn, as it would otherwise keep overriding the normal display below. The request is
    // then read again, since the call may have cleared it.
    if (sources.ArrangementRequest() == rxlogic::ControlBar.PanelMode)
        sources.ClearArrangementRequest();
    const int32_t requested = sources.ArrangementRequest();
    const int arrangement = ArrangementOf(key);
    // While a request waits, neither power nor hover counts. With arrangement 0 in force and 2
    // requested, the compact key shows 2 and the other two show 0; once PanelMode is 2 and the
    // request is gone, a powered compact key shows 3, or 2 when hovered.
    if (requested != LcdSources::NoArrangementRequest)
        return requested == arrangement ? MenuKeyOnHovered : MenuKeyNormal;
    return Shown(key, IsPowered() && (rxlogic::ControlBar.PanelMode == arrangement || IsHighlighted(key)));
}

// Single watch and diversity: a waiting request held under the cursor shows
// what the key will do; otherwise on as the watch modes stand.
uint8_t SingleWatchKeyState()
{
    const LcdSources& sources = Sources();
    const bool singleWaits = sources.IsSingleWatchRequested();
    // The key previews the result of the request: with SUB on it will become single watch, so it
    // shows on; with SUB off it will leave single watch, so it shows merely hovered.
    if (IsPowered() && singleWaits && IsHovered(KeyMenuSingleWatch))
        return IsSubOn() ? MenuKeyOnHovered : MenuKeyHovered;
    const bool divertsToSingle = sources.IsDiversityRequested() && !rxlogic::IsDiversityActive();
    // Without a request the key is on while SUB is off. With one waiting and the cursor elsewhere,
    // SUB off turns it off at once, and SUB on needs the highlight or a diversity request that is
    // not yet active.
    const bool on = IsPowered() && (!IsSubOn() || IsHighlighted(KeyMenuSingleWatch) || divertsToSingle)
        && (!singleWaits || IsSubOn());
    return Shown(KeyMenuSingleWatch, on);
}

uint8_t DiversityKeyState()
{
    const LcdSources& sources = Sources();
    const bool singleWaits = sources.IsSingleWatchRequested();
    // The preview is the reverse of the present state: active diversity is about to end and shows
    // hovered, inactive diversity is about to start and shows on.
    if (IsPowered() && sources.IsDiversityRequested() && IsHovered(KeyMenuDiversity))
        return rxlogic::IsDiversityActive() ? MenuKeyHovered : MenuKeyOnHovered;
    const bool staysDual = singleWaits && rxlogic::IsDiversityDualWatch();
    // A waiting single-watch request while SUB is off forces this key off, even when it is
    // highlighted or diversity is active.
    const bool on = IsPowered() && (rxlogic::IsDiversityActive() || IsHighlighted(KeyMenuDiversity) || staysDual) &&
                    (!singleWaits || IsSubOn());
    return Shown(KeyMenuDiversity, on);
}

uint8_t ReceiverKeyState(uint16_t key)
{
    const bool subOperated = rxlogic::OperatedReceiver() == core::RxSub;
    const bool showsSub = key == KeyLcdSub;
    // True when the key stands for the receiver being operated. With SUB operated, the SUB key
    // gives true == true and shows on, while the MAIN key gives true == false and shows normal.
    // Hovering has no effect on these two keys; only the highlight does.
    const bool operated = subOperated == showsSub;
    if (IsHighlighted(key))
        return operated ? MenuKeyOnHovered : MenuKeyHovered;
    return operated ? MenuKeyOn : MenuKeyNormal;
}

uint8_t MenuKeyState(uint16_t key)
{
    switch (key) {
    case KeyMenuPower:
        return Shown(key, IsPowered() || IsHighlighted(key));
    case KeyMenuCompo:
    case KeyMenuReceiver:
    case KeyMenuCompact:
        return ArrangementKeyState(key);
    case KeyMenuDigital:
        return Shown(key, IsHighlighted(key));
    case KeyMenuExit:
        // Exit has no lasting on state, so it does not go through Shown: a highlight gives 2 even
        // when the cursor is elsewhere.
        return IsHighlighted(key) ? MenuKeyOnHovered : IsHovered(key) ? MenuKeyHovered : MenuKeyNormal;
    case KeyMenuSingleWatch:
        return SingleWatchKeyState();
    case KeyMenuDiversity:
        return DiversityKeyState();
    case KeyLcdMain:
    case KeyLcdSub:
        return ReceiverKeyState(key);
    default:
        return Shown(key, Sources().IsMenuWindowVisible(key) || IsHighlighted(key));
    }
}

} // namespace

void UpdateMenuKeyStates()
{
    // The snapshot array sets the bound, so the key table must have at least as many entries, in
    // the same order as the bytes.
    for (size_t i = 0; i < LcdCurrent.panel.menuState.size(); ++i)
        LcdCurrent.panel.menuState[i] = MenuKeyState(MenuKeys[i]);
}

} // namespace display

namespace display {

uint16_t MenuStateKey(int index)
{
    // The index is not checked; it must lie within 0 to LcdMenuKeyCount - 1.
    return MenuKeys[index];
}

} // namespace display
