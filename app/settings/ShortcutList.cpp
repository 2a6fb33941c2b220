/*
 * Keeps the key bindings in one ordered list, moves those of unavailable actions into side slots
 * and back, and carries the list to and from the registry. Loading clears both stores, fills the
 * list from the registry or the defaults, and sorts it; ApplyModel then moves whole groups between
 * bindings_ and hidden_. A sort also discards hidden bindings whose key the list has taken, so it
 * can shrink hidden_ as well as reorder bindings_. Saving puts the hidden bindings back first, and
 * they stay in the list until a group is hidden again.
 */
#include "app/settings/ShortcutList.h"

#include "app/core/RegistryHelper.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace settings {
namespace {

const std::string ShortcutKey = core::SettingsKey("\\Setting\\setting\\shortcut");
// Larger than any position EditorActionList can yield (the longest table has 23 actions), so
// actions that aren't offered sort behind the offered ones of their category.
constexpr int32_t NotOffered = 255;
constexpr uint32_t LargestKeyCode = 0xFFFF;

struct DefaultBinding {
    int32_t category;
    int32_t action;
    uint16_t key;
    uint8_t modifiers;
};

// Several Tuning actions have two rows: action 4 is bound to key 48 ("0") and to key 96 ("Num 0").
// The array length is fixed by DefaultCount, so a removed row without a lower count would leave a
// zeroed entry, which reads as General action 0 on key 0.
constexpr DefaultBinding DefaultTable[ShortcutList::DefaultCount] = {
    {CategoryGeneral, GeneralMainSubChange, 32, 0},
    {CategoryTuning, 0, 33, 0},
    {CategoryTuning, 1, 34, 0},
    {CategoryTuning, 2, 37, ModShift},
    {CategoryTuning, 3, 39, ModShift},
    {CategoryTuning, 4, 48, 0}, {CategoryTuning, 5, 49, 0}, {CategoryTuning, 6, 50, 0},
    {CategoryTuning, 7, 51, 0}, {CategoryTuning, 8, 52, 0}, {CategoryTuning, 9, 53, 0},
    {CategoryTuning, 10, 54, 0}, {CategoryTuning, 11, 55, 0}, {CategoryTuning, 12, 56, 0},
    {CategoryTuning, 13, 57, 0},
    {CategoryTuning, 14, 190, 0},
    {CategoryTuning, 15, 13, 0},
    {CategoryMode, 8, 38, 0},
    {CategoryMode, 9, 40, 0},
    {CategoryMode, 10, 38, ModShift},
    {CategoryMode, 11, 40, ModShift},
    {CategoryTuning, 4, 96, 0}, {CategoryTuning, 5, 97, 0}, {CategoryTuning, 6, 98, 0},
    {CategoryTuning, 7, 99, 0}, {CategoryTuning, 8, 100, 0}, {CategoryTuning, 9, 101, 0},
    {CategoryTuning, 10, 102, 0}, {CategoryTuning, 11, 103, 0}, {CategoryTuning, 12, 104, 0},
    {CategoryTuning, 13, 105, 0},
    {CategoryTuning, 14, 110, 0},
};

// The hiding slots: General 0, 2, 3, Mode 21, 22.
struct HidingSlot {
    int32_t category;
    int32_t action;
    HiddenGroup group;
};

// A row's index here is also its index in hidden_, and the loops run to SlotCount, so the number
// of rows must equal SlotCount.
constexpr HidingSlot HidingSlots[] = {
    {CategoryGeneral, GeneralMainSubChange, HiddenGroup::General},
    {CategoryGeneral, GeneralSingleWatch, HiddenGroup::General},
    {CategoryGeneral, GeneralDiversity, HiddenGroup::General},
    {CategoryMode, ModeDv, HiddenGroup::Dv},
    {CategoryMode, ModeP25, HiddenGroup::P25},
};

// Each flag stored as 0 or 1, and the modifier bit it stands for.
struct ModifierValue {
    const char* name;
    uint8_t bit;
};

// LoadShortcuts reads these names while SaveShortcuts spells them out itself, so a renamed value
// must change in both places.
constexpr ModifierValue ModifierValues[] = {{"Shift", ModShift}, {"Ctrl", ModCtrl}, {"Alt", ModAlt}};

// Tuples compare from left to right: category first, then the action's position, then the key.
// Modifiers are left out, so bindings that differ only in them count as equal and keep their
// order.
auto SortKey(const SHORTCUT& binding, const ShortcutModel& model)
{
    return std::make_tuple(binding.category, SortPosition(binding, model), binding.key);
}

} // namespace

// On the dual model the General actions are offered as 0, 2, 3, 1, so Quit (action 1) gets
// position 3 and Diversity (action 3) position 2. Without the dual model only Quit is offered: it
// gets 0 and the others 255.
int32_t SortPosition(const SHORTCUT& binding, const ShortcutModel& model)
{
    if (binding.category != CategoryGeneral && binding.category != CategoryMode)
        return binding.action;
    const std::vector<int32_t> offered = EditorActionList(binding.category, model);
    const auto found = std::find(offered.begin(), offered.end(), binding.action);
    return found == offered.end() ? NotOffered : static_cast<int32_t>(found - offered.begin());
}

// Adds at the end without sorting or checking for duplicates; both are left to the caller.
void ShortcutList::AppendShortcut(const SHORTCUT& binding)
{
    bindings_.push_back(binding);
}

void ShortcutList::AppendDefaults()
{
    for (const DefaultBinding& entry : DefaultTable)
        AppendShortcut({entry.category, entry.action, entry.key, entry.modifiers, 1});
}

void ShortcutList::Clear()
{
    bindings_.clear();
    for (std::vector<SHORTCUT>& slot : hidden_)
        slot.clear();
}

// An index past the end is ignored. Hidden bindings have no index and can't be removed here.
void ShortcutList::RemoveShortcut(size_t index)
{
    if (index < bindings_.size())
        bindings_.erase(bindings_.begin() + static_cast<std::ptrdiff_t>(index));
}

// A disabled binding is passed over, so it doesn't mask an enabled one with the same key further
// down.
int ShortcutList::FindEnabled(uint16_t key, uint8_t modifiers) const
{
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const SHORTCUT& binding = bindings_[i];
        if (binding.key == key && binding.modifiers == modifiers && binding.enabled == 1)
            return static_cast<int>(i);
    }
    return -1;
}

// Unlike FindEnabled, this counts disabled bindings too: a switched-off binding still occupies its
// key. The default skip of -1 equals no index, so then the whole list is checked.
bool ShortcutList::IsRegistered(uint16_t key, uint8_t modifiers, int skip) const
{
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (static_cast<int>(i) != skip && bindings_[i].key == key && bindings_[i].modifiers == modifiers)
            return true;
    }
    return false;
}

int ShortcutList::FindAction(int32_t category, int32_t action) const
{
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].category == category && bindings_[i].action == action)
            return static_cast<int>(i);
    }
    return -1;
}

// A bubble sort over neighbours, repeated until a pass makes no swap.
void ShortcutList::SortShortcuts(const ShortcutModel& model, int& cursor)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < bindings_.size(); ++i) {
            // Equal keys must not be swapped: that would break the stable order and keep the outer
            // loop running forever.
            if (SortKey(bindings_[i + 1], model) >= SortKey(bindings_[i], model))
                continue;
            std::swap(bindings_[i], bindings_[i + 1]);
            // The cursor moves with its binding: if it is 3 and entries 2 and 3 change places, it
            // becomes 2. A cursor outside the list, such as -1, never matches.
            if (cursor == static_cast<int>(i))
                cursor = static_cast<int>(i + 1);
            else if (cursor == static_cast<int>(i + 1))
                cursor = static_cast<int>(i);
            swapped = true;
        }
    }
    DropCollidingHidden();
}

std::optional<size_t> ShortcutList::SlotOf(const SHORTCUT& binding)
{
    for (size_t slot = 0; slot < SlotCount; ++slot) {
        if (HidingSlots[slot].category == binding.category && HidingSlots[slot].action == binding.action)
            return slot;
    }
    return std::nullopt;
}

bool ShortcutList::InGroup(const SHORTCUT& binding, HiddenGroup group)
{
    const std::optional<size_t> slot = SlotOf(binding);
    return slot && HidingSlots[*slot].group == group;
}

// Splits the list in one pass, so the bindings left behind keep their order. Slots are appended
// to, not replaced, so hiding a group twice loses nothing.
void ShortcutList::HideGroup(HiddenGroup group)
{
    std::vector<SHORTCUT> kept;
    for (const SHORTCUT& binding : bindings_) {
        if (InGroup(binding, group))
            hidden_[*SlotOf(binding)].push_back(binding);
        else
            kept.push_back(binding);
    }
    bindings_ = std::move(kept);
}

// Compares the key code alone. A hidden binding of Shift and a key therefore collides with a
// listed binding of the plain key.
bool ShortcutList::KeyInList(uint16_t key) const
{
    return std::any_of(bindings_.begin(), bindings_.end(), [key](const SHORTCUT& b) { return b.key == key; });
}

void ShortcutList::DropCollidingHidden()
{
    for (std::vector<SHORTCUT>& slot : hidden_)
        std::erase_if(slot, [this](const SHORTCUT& binding) { return KeyInList(binding.key); });
}

// Bindings go to the front, so the list is out of order until the next SortShortcuts. The key
// check sees those already put back, so of two hidden bindings on one key only the first returns;
// the slot is emptied either way.
void ShortcutList::RestoreGroup(HiddenGroup group)
{
    for (size_t slot = 0; slot < SlotCount; ++slot) {
        if (HidingSlots[slot].group != group)
            continue;
        for (const SHORTCUT& binding : hidden_[slot]) {
            if (!KeyInList(binding.key))
                bindings_.insert(bindings_.begin(), binding);
        }
        hidden_[slot].clear();
    }
}

// The Dv and P25 groups need the dual model as well as their option. Repeating the call with the
// same model and an unchanged list moves nothing.
void ShortcutList::ApplyModel(const ShortcutModel& model)
{
    const std::pair<HiddenGroup, bool> groups[] = {
        {HiddenGroup::General, model.dual},
        {HiddenGroup::Dv, model.dual && model.dvOption},
        {HiddenGroup::P25, model.dual && model.p25Option},
    };
    for (const auto& [group, available] : groups) {
        if (available)
            RestoreGroup(group);
        else
            HideGroup(group);
    }
}

void ShortcutList::RestoreAll()
{
    for (const HiddenGroup group : {HiddenGroup::General, HiddenGroup::Dv, HiddenGroup::P25})
        RestoreGroup(group);
}

void ShortcutList::LoadShortcuts(const core::RegistryHelper& registry, const ShortcutModel& model)
{
    constexpr platform::Hive User = platform::Hive::CurrentUser;
    Clear();
    // The flag tells a saved empty list from one never saved: with Flag at 1 and no subkeys the
    // list stays empty instead of getting the defaults.
    if (registry.RegReadIntRange(User, ShortcutKey, "Flag", 0, 1, 0) == 1) {
        std::vector<std::string> names;
        registry.RegGetKeyNames(User, ShortcutKey, names);
        for (const std::string& name : names) {
            const std::string path = ShortcutKey + "\\" + name;
            SHORTCUT binding;
            binding.category = registry.RegReadInt(User, path, "Category");
            binding.action = registry.RegReadInt(User, path, "Action");
            const int32_t key = registry.RegReadInt(User, path, "Key");
            // The range is checked before the key is narrowed to 16 bits; otherwise 65549 would
            // turn into 13, the Enter key.
            if (!FindShortcutAction(binding.category, binding.action) || key < 0 ||
                static_cast<uint32_t>(key) > LargestKeyCode)
                continue;
            binding.key = static_cast<uint16_t>(key);
            binding.modifiers = 0;
            for (const ModifierValue& value : ModifierValues) {
                if (registry.RegReadIntRange(User, path, value.name, 0, 1, 0) == 1)
                    binding.modifiers |= value.bit;
            }
            binding.enabled = static_cast<uint8_t>(registry.RegReadIntRange(User, path, "Enable", 0, 1, 0));
            AppendShortcut(binding);
        }
    } else {
        AppendDefaults();
    }
    int noCursor = -1;
    SortShortcuts(model, noCursor);
}

void ShortcutList::SaveShortcuts(const core::RegistryHelper& registry)
{
    constexpr platform::Hive User = platform::Hive::CurrentUser;
    const platform::Registry::Batch batch(registry.Store());
    RestoreAll();
    // The old subkeys go first. If 32 bindings were stored and 30 remain, subkeys 30 and 31 would
    // otherwise survive and be loaded again.
    std::vector<std::string> names;
    registry.RegGetKeyNames(User, ShortcutKey, names);
    for (const std::string& name : names)
        registry.RegDeleteKey(User, ShortcutKey, name);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const SHORTCUT& binding = bindings_[i];
        const std::string path = ShortcutKey + "\\" + std::to_string(i);
        registry.RegWriteInt(User, path, "Category", static_cast<uint32_t>(binding.category));
        registry.RegWriteInt(User, path, "Action", static_cast<uint32_t>(binding.action));
        registry.RegWriteInt(User, path, "Key", binding.key);
        registry.RegWriteInt(User, path, "Enable", binding.enabled);
        registry.RegWriteInt(User, path, "Shift", (binding.modifiers & ModShift) ? 1 : 0);
        registry.RegWriteInt(User, path, "Ctrl", (binding.modifiers & ModCtrl) ? 1 : 0);
        registry.RegWriteInt(User, path, "Alt", (binding.modifiers & ModAlt) ? 1 : 0);
    }
    registry.RegWriteInt(User, ShortcutKey, "Flag", 1);
}

} // namespace settings
