/*
 * Holds the state of the shortcut editor and applies its buttons to the shortcut list. Grid row 0
 * is the heading, so row n shows binding n - 1, and a blank row ends the grid. Choosing an action
 * moves the cursor to its binding, while clicking a row loads its category, action and key into
 * the editor. A key counts as captured once a usable one has been pressed or loaded, and Add and
 * Set require that. Changes go straight into the list.
 */
#include "app/settings/ShortcutEditor.h"

#include "app/core/Prompts.h"
#include "app/settings/ShortcutDispatch.h"

#include <algorithm>

namespace settings {
namespace {

// Keys the key field drops: the Windows and application-menu keys and the
// unassigned code.
constexpr uint16_t DroppedKeys[] = {91, 92, 95, 255};
// Keys that append no name to the key field.
constexpr uint16_t UnnamedKeys[] = {VkTab, VkShift, VkControl, VkMenu, VkEscape};
// Keys that capture nothing.
constexpr uint16_t UncapturedKeys[] = {0, VkShift, VkControl, VkMenu, VkEscape};

// Pairs a modifier's key code with its bit in the shift state, so that a release can clear that
// one bit.
struct ModifierKey {
    uint16_t key;
    uint8_t bit;
};

constexpr ModifierKey ModifierKeys[] = {{VkControl, ModCtrl}, {VkShift, ModShift}, {VkMenu, ModAlt}};

template <size_t N>
bool IsOneOf(uint16_t key, const uint16_t (&keys)[N])
{
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

} // namespace

ShortcutEditor::ShortcutEditor(ShortcutList& list, core::Prompts& prompts)
    : list_(list)
    , prompts_(prompts)
    , model_(CurrentShortcutModel())
{
    // Needs the model set in the initializer list, because the offered actions depend on it.
    RefillActions();
    LoadEditorFromRow();
}

std::vector<ShortcutEditor::GridRow> ShortcutEditor::GridRows() const
{
    std::vector<GridRow> rows{{"Category", "Action", "Key", "Enable"}};
    for (const SHORTCUT& binding : list_.Bindings()) {
        // A binding whose action is not in the table still gets a row, with an empty name, so that
        // row numbers keep matching the list.
        const ShortcutAction* action = FindShortcutAction(binding.category, binding.action);
        rows.push_back({ShortcutCategoryName(binding.category), action ? action->name : "",
                        KeyTextOf(binding.key, binding.modifiers), binding.enabled ? "Enable" : "Disable"});
    }
    rows.push_back({});
    return rows;
}

void ShortcutEditor::FormShow(const ShortcutModel& model)
{
    // Stored first, since the sort and the offered actions below both work from it.
    model_ = model;
    list_.ApplyModel(model_);
    SortShortcuts();
    RefillActions();
    LoadEditorFromRow();
}

void ShortcutEditor::FormHide()
{
    list_.RestoreAll();
}

void ShortcutEditor::SortShortcuts()
{
    // Converts the grid row to a list index, as the heading takes row 0: row 3 is binding 2. The
    // conversion back is limited to the last grid row.
    int cursor = cursorRow_ - 1;
    list_.SortShortcuts(model_, cursor);
    cursorRow_ = std::min(cursor + 1, RowCount() - 1);
}

void ShortcutEditor::RefillActions()
{
    // Positions in the action box refer to this list, so it must be refilled whenever the category
    // or model changes, and the position set anew.
    offered_ = EditorActionList(category_, model_);
}

void ShortcutEditor::CategoryBoxChange(int32_t category)
{
    if (category < 0 || category >= ShortcutCategoryCount)
        return;
    category_ = category;
    RefillActions();
    // The old position belonged to the previous category's list.
    actionPosition_ = 0;
    SelectActionInGrid();
}

void ShortcutEditor::ActionBoxChange(int position)
{
    if (position < 0 || position >= static_cast<int>(offered_.size()))
        return;
    actionPosition_ = position;
    SelectActionInGrid();
}

void ShortcutEditor::SelectActionInGrid()
{
    const int found = list_.FindAction(category_, offered_.at(static_cast<size_t>(actionPosition_)));
    // An action without a binding empties the key field and disables Set and Delete, but the
    // cursor stays on its row. With nothing captured, Add does nothing until a key is pressed.
    if (found < 0) {
        ClearKey();
        keyText_.clear();
        setDeleteEnabled_ = false;
        return;
    }
    const SHORTCUT& binding = list_.Bindings()[static_cast<size_t>(found)];
    key_ = binding.key;
    modifiers_ = binding.modifiers;
    // A loaded key counts as captured, so Set can use it without the user pressing it again.
    captured_ = true;
    keyText_ = KeyTextOf(key_, modifiers_);
    cursorRow_ = found + 1;
    setDeleteEnabled_ = true;
}

void ShortcutEditor::ClearKey()
{
    key_ = 0;
    modifiers_ = 0;
    captured_ = false;
}

void ShortcutEditor::Edit1KeyDown(uint16_t key, uint8_t shiftState)
{
    // A dropped key becomes 0, which is among the uncaptured keys, so a previously captured key_
    // stays as it is.
    if (IsOneOf(key, DroppedKeys))
        key = 0;
    modifiers_ = shiftState & (ModShift | ModAlt | ModCtrl);
    keyText_ = ModifierPrefix(modifiers_);
    if (!IsOneOf(key, UnnamedKeys))
        keyText_ += KeyNameOf(key);
    // With Ctrl then K, the Ctrl press shows its prefix and leaves here; the K press goes on and
    // is captured together with the Ctrl bit.
    if (IsOneOf(key, UncapturedKeys))
        return;
    key_ = key;
    captured_ = true;
}

void ShortcutEditor::Edit1KeyUp(uint16_t key)
{
    // After a capture, releasing the keys must not alter the field, or the combination would
    // vanish as the fingers lift.
    if (captured_)
        return;
    for (const ModifierKey& modifier : ModifierKeys) {
        if (modifier.key != key)
            continue;
        // Clears just the released modifier: letting go of Ctrl while Shift is held leaves the
        // Shift prefix.
        modifiers_ &= static_cast<uint8_t>(~modifier.bit);
        keyText_ = ModifierPrefix(modifiers_);
        return;
    }
    keyText_.clear();
    key_ = 0;
}

bool ShortcutEditor::RefuseDuplicate(int skip)
{
    // skip is the list index left out of the comparison; -1 compares with the whole list. A true
    // result means the user has already been told.
    if (!list_.IsRegistered(key_, modifiers_, skip))
        return false;
    prompts_.Show(keyText_ + " is Already registered.", core::PromptIcon::Information, core::PromptButtons::Ok);
    return true;
}

void ShortcutEditor::ButtonAddClick()
{
    // The duplicate check stands last because it shows a message, which should appear only when
    // the shortcut could otherwise be added.
    if (!captured_ || actionPosition_ < 0 || RefuseDuplicate(-1))
        return;
    list_.AppendShortcut({category_, offered_.at(static_cast<size_t>(actionPosition_)), key_, modifiers_, 1});
    // The new binding is last in the list, so its grid row equals the new count. Set before the
    // sort, which starts from the cursor row.
    cursorRow_ = static_cast<int>(list_.Count());
    SortShortcuts();
    LoadEditorFromRow();
}

void ShortcutEditor::ButtonSetClick()
{
    // The row's own binding is left out of the duplicate check, so its action can be changed while
    // the key stays the same.
    if (!IsBindingRow(cursorRow_) || !captured_ || actionPosition_ < 0 || RefuseDuplicate(cursorRow_ - 1))
        return;
    // The enabled flag is left alone. The reference is used up before the sort, which may move the
    // bindings.
    SHORTCUT& binding = list_.At(static_cast<size_t>(cursorRow_ - 1));
    binding.category = category_;
    binding.action = offered_.at(static_cast<size_t>(actionPosition_));
    binding.key = key_;
    binding.modifiers = modifiers_;
    SortShortcuts();
}

void ShortcutEditor::ButtonDeleteClick()
{
    if (!IsBindingRow(cursorRow_))
        return;
    list_.RemoveShortcut(static_cast<size_t>(cursorRow_ - 1));
    // The cursor keeps its row number, so the editor now shows whatever moved up into that row.
    LoadEditorFromRow();
}

void ShortcutEditor::ButtonDefaultClick()
{
    if (prompts_.Show("Shortcut Settings will return to default.\r\nAre you sure?", core::PromptIcon::Warning,
                      core::PromptButtons::OkCancel) != core::PromptAnswer::Ok)
        return;
    list_.Clear();
    list_.AppendDefaults();
    // The defaults are new entries, so the model has to be applied to them again before sorting.
    list_.ApplyModel(model_);
    SortShortcuts();
    LoadEditorFromRow();
}

void ShortcutEditor::StringGridSetClick(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    cursorRow_ = row;
    // The heading and the blank row can be selected too; loading them just disables Set and
    // Delete.
    LoadEditorFromRow();
}

void ShortcutEditor::ToggleRow(int row)
{
    if (!IsBindingRow(row))
        return;
    SHORTCUT& binding = list_.At(static_cast<size_t>(row - 1));
    binding.enabled = binding.enabled ? 0 : 1;
}

void ShortcutEditor::LoadEditorFromRow()
{
    if (!IsBindingRow(cursorRow_)) {
        // The category, action and key stay as they were, so they can still be used for Add.
        setDeleteEnabled_ = false;
        return;
    }
    const SHORTCUT& binding = list_.Bindings()[static_cast<size_t>(cursorRow_ - 1)];
    category_ = binding.category;
    // Has to follow the new category and precede the search, which would otherwise run over the
    // old category's actions.
    RefillActions();
    const auto found = std::find(offered_.begin(), offered_.end(), binding.action);
    // An action not offered for the current model gives -1, and Add and Set then refuse to act
    // until one is chosen.
    actionPosition_ = found == offered_.end() ? -1 : static_cast<int>(found - offered_.begin());
    key_ = binding.key;
    modifiers_ = binding.modifiers;
    captured_ = true;
    keyText_ = KeyTextOf(key_, modifiers_);
    setDeleteEnabled_ = true;
}

} // namespace settings
