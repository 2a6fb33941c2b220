#pragma once

#include <string_view>

class QFrame;

namespace core {
class RegistryHelper;
}
namespace sheetwindow {
class SheetWindow;
}

namespace settings {

// The sheet of the spec filling the panel, built at the sheets' font scale
// for the spec's state, its column widths kept in the registry. Esc on its
// grid is the dialog's Esc, unless a cell is being edited. The panel owns
// it.
sheetwindow::SheetWindow* PlaceSheetOnPanel(QFrame& panel, std::string_view spec,
                                            const core::RegistryHelper& registry);

// The panel made wide enough for every column of its sheet beside the
// vertical scroll bar.
void FitPanelToSheet(QFrame& panel, sheetwindow::SheetWindow& sheet);

} // namespace settings
