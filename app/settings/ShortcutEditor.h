#pragma once

#include "app/settings/ShortcutList.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {
class Prompts;
}

namespace settings {

// The "Shortcut" page without its widgets: the grid's rows and cursor, the
// category and action boxes, the key field with the key it captured, and
// the operations of the page's buttons over the shortcut list. Grid row 0 is
// the header, rows 1 to Count() the bindings, and one empty row follows.
class ShortcutEditor {
public:
    using GridRow = std::array<std::string, 4>;

    ShortcutEditor(ShortcutList& list, core::Prompts& prompts);

    // Grid.
    std::vector<GridRow> GridRows() const;
    int RowCount() const { return static_cast<int>(list_.Count()) + 2; }
    int CursorRow() const { return cursorRow_; }
    bool IsBindingRow(int row) const { return row >= 1 && row <= static_cast<int>(list_.Count()); }

    // Boxes and key field.
    int32_t Category() const { return category_; }
    // The action numbers the action box offers, in its order.
    const std::vector<int32_t>& OfferedActions() const { return offered_; }
    int ActionPosition() const { return actionPosition_; }
    const std::string& KeyText() const { return keyText_; }
    bool KeyCaptured() const { return captured_; }
    bool SetAndDeleteEnabled() const { return setDeleteEnabled_; }

    // The dialog is shown for this model and options, or hidden.
    void FormShow(const ShortcutModel& model);
    void FormHide();

    void CategoryBoxChange(int32_t category);
    void ActionBoxChange(int position);
    // A key pressed or released in the key field, with the shift state's
    // modifier bits.
    void Edit1KeyDown(uint16_t key, uint8_t shiftState);
    void Edit1KeyUp(uint16_t key);

    void ButtonAddClick();
    void ButtonSetClick();
    void ButtonDeleteClick();
    void ButtonDefaultClick();
    // A click on a row, and a double click or Enter on one.
    void StringGridSetClick(int row);
    void ToggleRow(int row);
    void LoadEditorFromRow();

private:
    void RefillActions();
    void SelectActionInGrid();
    void SortShortcuts();
    bool RefuseDuplicate(int skip);
    void ClearKey();

    ShortcutList& list_;
    core::Prompts& prompts_;
    ShortcutModel model_;
    int cursorRow_ = 1;
    int32_t category_ = CategoryGeneral;
    std::vector<int32_t> offered_;
    int actionPosition_ = 0;
    uint16_t key_ = 0;
    uint8_t modifiers_ = 0;
    bool captured_ = false;
    std::string keyText_;
    bool setDeleteEnabled_ = false;
};

} // namespace settings
