#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace settings {

// The five categories of shortcut actions.
enum ShortcutCategory : int32_t {
    CategoryGeneral = 0,
    CategoryTuning,
    CategoryMode,
    CategoryScan,
    CategoryRecording,
};
inline constexpr int32_t ShortcutCategoryCount = 5;

// Modifier bits of a key press, in the order of the class library's shift
// state; the mouse buttons follow them, so that a key pressed with a button
// held matches no binding.
inline constexpr uint8_t ModShift = 1;
inline constexpr uint8_t ModAlt = 2;
inline constexpr uint8_t ModCtrl = 4;
inline constexpr uint8_t ModLeftButton = 8;
inline constexpr uint8_t ModRightButton = 16;
inline constexpr uint8_t ModMiddleButton = 32;

// Virtual-key codes the shortcut layer treats specially.
inline constexpr uint16_t VkTab = 9;
inline constexpr uint16_t VkEnter = 13;
inline constexpr uint16_t VkShift = 16;
inline constexpr uint16_t VkControl = 17;
inline constexpr uint16_t VkMenu = 18;
inline constexpr uint16_t VkEscape = 27;
inline constexpr uint16_t VkF4 = 115;

// Actions with a condition of their own, named for the code that tests them.
inline constexpr int32_t GeneralMainSubChange = 0;
inline constexpr int32_t GeneralQuit = 1;
inline constexpr int32_t GeneralSingleWatch = 2;
inline constexpr int32_t GeneralDiversity = 3;
inline constexpr int32_t ModeDv = 21;
inline constexpr int32_t ModeP25 = 22;

// How an action is carried out.
enum class ShortcutEffect : uint8_t {
    Key,          // injects the key code of the operated receiver
    DvKey,        // the same, on the dual-receiver model with the D-STAR option
    P25Key,       // the same, on the dual-receiver model with the P25 option
    MainSubChange,
    Quit,
    SingleWatch,
    Diversity,
    TuningDial,   // the panels' steppers, up or down by the action
    AfGain,
    Sql,
    IfShift,
    ScanSpeed,
    ScanDelay,
    RecordingStart,
    RecordingStop,
};

struct ShortcutAction {
    const char* name;
    ShortcutEffect effect;
    bool up;            // the steppers' direction
    uint16_t mainCode;  // the key code while MAIN is operated
    uint16_t subCode;   // and while SUB is
};

// The number of actions of a category; 0 for a category out of range.
int32_t ShortcutActionCount(int32_t category);
// nullptr when category or action lies outside the tables.
const ShortcutAction* FindShortcutAction(int32_t category, int32_t action);
const char* ShortcutCategoryName(int32_t category);

// The model and options that decide which actions the editor offers.
struct ShortcutModel {
    bool dual = false;
    bool dvOption = false;
    bool p25Option = false;
};

// The action numbers of a category in the order the editor offers them.
std::vector<int32_t> EditorActionList(int32_t category, const ShortcutModel& model);

// The text of a key: the name of the key code, after "Ctrl + ", "Shift + "
// and "Alt + " for the modifiers set.
std::string KeyNameOf(uint16_t key);
std::string KeyTextOf(uint16_t key, uint8_t modifiers);
std::string ModifierPrefix(uint8_t modifiers);

} // namespace settings
