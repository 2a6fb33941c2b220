#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/GridGeometry.h"

#include <QWidget>

#include <functional>
#include <string>

namespace sheetwindow {

class SheetWindow;

// The pop-up chooser of a choice cell: a borderless window beside the cell
// with a compact sheet of the list's definition (a "GI_Sheet_Sel_"
// sheet), its cursor on the current value. Enter, a double click or a
// released mouse button passes the choice to the cell engine with the
// opening cell's capsule; Esc, a click elsewhere, the opening sheet's end
// or a request to end every edit closes it without a choice. It deletes
// itself when it closes.
class cuiFlector final : public QWidget {
public:
    // cellOnScreen: the opening cell in screen coordinates.
    cuiFlector(QWidget* owner, const cells::cmcCellCapsule& capsule, sheet::cmcGTex& texts, const std::string& spec,
               const CellRect& cellOnScreen);
    ~cuiFlector() override;

    SheetWindow& Sheet() { return *sheet_; }
    // Called when the chooser has closed.
    void SetClosedHook(std::function<void()> hook) { closed_ = std::move(hook); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void PlaceOnCurrentValue(const std::string& valueText);

    const void* ownerView_;
    SheetWindow* sheet_ = nullptr;
    std::function<void()> closed_;
};

} // namespace sheetwindow
