#pragma once

#include "app/cells/CellServices.h"
#include "app/cells/cmcCellCapsule.h"

namespace cloneeditor {

class cuiMain;

// The command cells of the clone window's menu, tool bar and tree: what
// Enter on each does to the clone editor, and when the item is checked,
// hidden, disabled or captioned by its value text. They act on the editor
// attached last; without one they do nothing.
void AttachCloneEditor(cuiMain* editor);

// The cell engine's hook for the command cells.
void RunCloneCommandCell(cells::cmcCellCapsule& capsule);

// The cell engine's services of the clone editor: its image, default image
// and message boxes, the command cells, after every cell that acted a check
// for changes and a data check soon after, and its view and print options
// for the channel sheets.
cells::CellServices CloneEditorCellServices(cuiMain& editor);

} // namespace cloneeditor
