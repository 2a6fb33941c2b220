#pragma once

#include "app/display/LcdModel.h"

#include <cstdint>

namespace display {

class LcdPainter;

// The display's update cycle. The control bar's LCD tick hands TimerLcd the
// refresh flag it took; an update rebuilds the current snapshot when that
// flag was set or a rebuild is forced, lets the painter draw what differs
// from the previous snapshot, and then makes the previous one equal to what
// is on screen. A change of the arrangement, of the receivers shown, of the
// region variant or of the digital options re-lays the panels out first and
// draws everything. GUI thread only.

// The bits of LcdFlags.
inline constexpr uint16_t LcdDrawAll = 1;        // draw every field
inline constexpr uint16_t LcdForce = 4;          // rebuild the snapshot
inline constexpr uint16_t LcdLayoutChanged = 8;  // the arrangement or receivers shown changed in this update

// The key code of HoverKey when the cursor is over no menu key.
inline constexpr uint16_t NoHoverKey = 139;

extern lcdIF_tag LcdCurrent;
extern lcdIF_tag LcdPrevious;
// Cleared at the end of every drawing pass.
extern uint16_t LcdFlags;
// The refresh flag as TimerLcd found it for this update.
extern uint8_t LcdRefreshCopy;
extern uint8_t LcdUpdating;
// SUB blocked (MAIN never is), taken at the start of every update.
extern uint8_t RxBlocked[LcdReceivers];
extern uint16_t HoverKey;
extern uint16_t HighlightKey;

// Both snapshots zeroed, the flags clear, no key hovered or highlighted.
void ResetLcd();

// One tick of the LCD timer with the refresh flag it took.
void TimerLcd(uint8_t refresh);
void UpdateLcd();
// An immediate rebuild and redraw; does nothing inside an update.
void ForceLcdUpdate();

void BuildLcdModel();
void DrawLcdPanels();

// Draws the whole snapshot the panels show into one painter, as a full
// redraw would, and nothing else: for a panel that comes on the screen after
// it took no drawing while it was off it. Before the first drawing pass
// there is nothing to draw.
void DrawWholeSnapshot(LcdPainter& painter);

} // namespace display
