#pragma once

#include "app/settings/ShortcutTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {
class RegistryHelper;
}

namespace settings {

// One key binding.
struct SHORTCUT {
    int32_t category = 0;
    int32_t action = 0;
    uint16_t key = 0;       // virtual-key code
    uint8_t modifiers = 0;  // ModShift, ModAlt, ModCtrl
    uint8_t enabled = 1;

    bool operator==(const SHORTCUT&) const = default;
};

// The bindings whose actions the present model or options can't run are set
// aside together while the settings dialog is shown.
enum class HiddenGroup { General, Dv, P25 };

// The list of key bindings, kept sorted by category, the editor's order of
// the actions and key code. The bindings of a hidden group wait in their
// actions' hiding slots; each slot holds every binding of its action, so
// that none is lost when an action is bound to more than one key.
class ShortcutList {
public:
    static constexpr int DefaultCount = 32;

    const std::vector<SHORTCUT>& Bindings() const { return bindings_; }
    SHORTCUT& At(size_t index) { return bindings_.at(index); }
    size_t Count() const { return bindings_.size(); }

    void AppendShortcut(const SHORTCUT& binding);
    void AppendDefaults();
    // Frees every binding, hidden ones included.
    void Clear();
    void RemoveShortcut(size_t index);

    // The first enabled binding of the key with exactly these modifiers;
    // -1 when none.
    int FindEnabled(uint16_t key, uint8_t modifiers) const;
    // Another binding than the one at skip has the key and modifiers.
    bool IsRegistered(uint16_t key, uint8_t modifiers, int skip = -1) const;
    // The first binding of the action; -1 when none.
    int FindAction(int32_t category, int32_t action) const;

    // Orders the list, keeping equal bindings in their order; the index of
    // cursor follows its binding. Then frees the hidden bindings whose key
    // is bound in the list.
    void SortShortcuts(const ShortcutModel& model, int& cursor);

    void HideGroup(HiddenGroup group);
    void RestoreGroup(HiddenGroup group);
    // Hides the groups the model can't run and puts the others back.
    void ApplyModel(const ShortcutModel& model);
    void RestoreAll();

    // Stored bindings, or the defaults when no list was ever saved; then
    // sorted. Bindings naming no action of the tables are dropped.
    void LoadShortcuts(const core::RegistryHelper& registry, const ShortcutModel& model);
    // Replaces the stored list with this one in list order, hidden bindings
    // put back first.
    void SaveShortcuts(const core::RegistryHelper& registry);

private:
    static constexpr size_t SlotCount = 5;
    static std::optional<size_t> SlotOf(const SHORTCUT& binding);
    static bool InGroup(const SHORTCUT& binding, HiddenGroup group);
    void DropCollidingHidden();
    bool KeyInList(uint16_t key) const;

    std::vector<SHORTCUT> bindings_;
    std::array<std::vector<SHORTCUT>, SlotCount> hidden_;
};

// The order of a binding's action in the sort: the editor's position for
// the General and Mode categories (255 when not offered), else its number.
int32_t SortPosition(const SHORTCUT& binding, const ShortcutModel& model);

} // namespace settings
