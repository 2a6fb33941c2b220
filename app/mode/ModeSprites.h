#pragma once

#include "app/display/LcdModel.h"
#include "app/display/ReceiverLook.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mode {

// What the mode LCD shows, worked out from the display snapshot: the skin
// sprite of each indicator, the look of the filter and IF-shift graphs,
// where the passband's flanks go and the colours of the texts. The mode
// window draws with it.

// The indicators of one receiver.
enum class Indicator : uint8_t {
    Mode, Filter, Moni, Mute, Afc, Att, Nb, Agc,
    Tsql, Dtcs, Dsql, Csql, Nac, Sel, Reverse, PocketBeep,
    Msk, Train, Vsc, FilterLabel, IfShift,
};
inline constexpr int IndicatorCount = static_cast<int>(Indicator::IfShift) + 1;

// The sprite of an indicator: the operated receiver's set (M), the other's
// (S), or the grey one (G) where the item is greyed and has one.
std::string IndicatorSprite(Indicator indicator, bool operated, const display::lcdIF_mode_ms_tag& ms);
// Whether the indicator shows. The IF shift's belongs to MAIN.
bool IsIndicatorShown(Indicator indicator, const display::lcdIF_mode_ms_tag& ms);

// The look of a passband graph: greyed when its function is off.
enum class GraphLook : uint8_t { Inactive, Operated, Other };

struct GraphSprites {
    const char* leftFlank;
    const char* rightFlank;
    uint32_t lineColour;   // 0x00BBGGRR
};
GraphSprites GraphSpritesOf(GraphLook look);
// The base under a filter or IF-shift graph.
const char* FilterBaseSprite(GraphLook look);
const char* IfShiftBaseSprite(GraphLook look, bool mainOperated);

// A receiver's filter graph always shows in its receiver's set, also while
// the filter text is greyed or empty (it then shows the 15k filter); the IF
// shift's greys while MAIN is in a mode without it.
GraphLook FilterLook(bool operated);
GraphLook IfShiftLook(const display::lcdIF_mode_ms_tag& main, bool mainOperated);

// The passband of a filter width index 0 to 4 on the 57 x 23 graph: the
// left flank's and right flank's x, and the top line from x1 to x2 at y 1.
// nullopt for any other index: the graph stays black.
struct Passband {
    int32_t leftX, rightX, lineFrom, lineTo;
    friend bool operator==(const Passband&, const Passband&) = default;
};
std::optional<Passband> PassbandOf(int filterIndex);

// The IF-shift graph's offset from its origin, -4 to +4 pixels.
int32_t IfShiftOffset(int32_t ifShift);
// The flanks and line of the 23-px IF-shift graph.
inline constexpr Passband IfShiftPassband{0, 23 - 8, 7, 16};

// The line colour of an inactive passband graph.
inline constexpr uint32_t InactiveColour = 0x00444444;   // RGB 68, 68, 68

// The mode keys' lamps: the key code each lamp byte of the snapshot lights.
inline constexpr uint16_t FirstModeKey = 32;
inline constexpr uint16_t LastModeKey = 60;
// Whether the lamps light the key.
bool IsModeKeyLit(uint16_t code, const display::lcdIF_panel_tag& panel);

} // namespace mode
