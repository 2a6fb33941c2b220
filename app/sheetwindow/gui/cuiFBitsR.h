#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/FlagBitsSheet.h"
#include "app/sheetwindow/GridGeometry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QPushButton;

namespace sheetwindow {

class SheetWindow;

// The flag-bits dialog: a borderless window beside the opening cell with
// one row of check cells under their labels, and OK and Cancel. Space or a
// double click toggles a flag; OK, or leaving the dialog, writes the flags
// back into the opening cell through the cell engine; Cancel, Esc and the
// opening sheet's end discard them. Without a spec of its own the dialog
// writes its sheet's definition into a private text table, which lives as
// long as the dialog. It deletes itself when it closes.
class cuiFBitsR final : public QWidget {
public:
    struct Flags {
        uint32_t value = 0;
        int first = 1;
        int last = 1;
        int labelKind = 0;
        int drawingKind = FlagBitsSheet::DrawLetter;
    };

    // texts and spec: the caller's sheet, or null for the dialog's own.
    cuiFBitsR(QWidget* owner, const cells::cmcCellCapsule& capsule, sheet::cmcGTex* texts, const Flags& flags,
              const std::string* spec, const CellRect& cellOnScreen);
    ~cuiFBitsR() override;

    // The engine that stores the accepted value in the opening cell; the
    // standard one unless set.
    void SetAcceptEngine(SheetCellEngine engine, void* engineData);
    // Writes the flags back once; later calls do nothing.
    void Accept();
    // Called when the dialog has closed, unless its owner's sheet has gone.
    void SetClosedHook(std::function<void()> hook) { closed_ = std::move(hook); }
    uint32_t Value() const { return bits_.Value(); }
    SheetWindow& Sheet() { return *sheet_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void Cancel();
    void Decorate(CellCanvas& canvas, GridCell cell, const CellRect& rect);

    const void* ownerView_;
    cells::cmcCellCapsule saved_;
    FlagBitsSheet bits_;
    std::unique_ptr<sheet::cmcGTex> privateTexts_;
    SheetWindow* sheet_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SheetCellEngine acceptEngine_ = StandardCellEngine;
    void* acceptData_ = nullptr;
    std::function<void()> closed_;
    bool cancelled_ = false;
    bool done_ = false;
};

} // namespace sheetwindow
