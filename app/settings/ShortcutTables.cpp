/*
 * Holds the fixed tables of shortcut actions and key names and answers lookups in them. An action
 * is identified by its category and its position in that category's table, and the default and
 * stored bindings carry just these two numbers. Reordering a table or inserting into its middle
 * would therefore make existing bindings point to other actions. EditorActionList decides which of
 * the actions are offered for a model, and in what order, without changing their numbers.
 */
#include "app/settings/ShortcutTables.h"

#include <array>
#include <span>

namespace settings {
namespace {

using E = ShortcutEffect;

// Indexed by ShortcutCategory, so the order must follow that enum.
constexpr std::array<const char*, ShortcutCategoryCount> CategoryNames = {
    "General", "Tuning", "Mode", "Scan", "Recording",
};

// The positions must agree with GeneralMainSubChange, GeneralQuit, GeneralSingleWatch and
// GeneralDiversity. The key codes are 0 because none of these effects is a key injection.
constexpr ShortcutAction GeneralActions[] = {
    {"Main/Sub Change", E::MainSubChange, false, 0, 0},
    {"Quit", E::Quit, false, 0, 0},
    {"Single Watch On/Off", E::SingleWatch, false, 0, 0},
    {"Diversity On/Off", E::Diversity, false, 0, 0},
};

// The digits sit at their value plus 4, so "Input 0" is action 4 and "Input 9" action 13; the
// default bindings rely on this. Their main and sub codes are equal, while the dial, step, bank
// and channel actions have one code for each receiver.
constexpr ShortcutAction TuningActions[] = {
    {"Freq Up", E::TuningDial, true, 184, 190},
    {"Freq Down", E::TuningDial, false, 181, 187},
    {"TS Up", E::Key, false, 165, 171},
    {"TS Down", E::Key, false, 164, 170},
    {"Input 0", E::Key, false, 27, 27},
    {"Input 1", E::Key, false, 18, 18},
    {"Input 2", E::Key, false, 19, 19},
    {"Input 3", E::Key, false, 20, 20},
    {"Input 4", E::Key, false, 21, 21},
    {"Input 5", E::Key, false, 22, 22},
    {"Input 6", E::Key, false, 23, 23},
    {"Input 7", E::Key, false, 24, 24},
    {"Input 8", E::Key, false, 25, 25},
    {"Input 9", E::Key, false, 26, 26},
    {"Input .(period)", E::Key, false, 28, 28},
    {"Enter", E::Key, false, 31, 31},
    {"Enter Mch", E::Key, false, 30, 30},
    {"Bank Up", E::Key, false, 169, 175},
    {"Bank Down", E::Key, false, 168, 174},
    {"Ch Up", E::Key, false, 167, 173},
    {"Ch Down", E::Key, false, 166, 172},
};

// DV and P25 must stay at positions 21 and 22, matching ModeDv and ModeP25, with DV directly after
// the ordinary actions: EditorActionList takes everything below ModeDv as available on any model.
constexpr ShortcutAction ModeActions[] = {
    {"SSB", E::Key, false, 36, 36},
    {"CW", E::Key, false, 37, 37},
    {"AM", E::Key, false, 38, 38},
    {"WFM", E::Key, false, 39, 39},
    {"FM", E::Key, false, 40, 40},
    {"Auto-M", E::Key, false, 41, 41},
    {"MONI On/Off", E::Key, false, 32, 34},
    {"MUTE On/Off", E::Key, false, 33, 35},
    {"AF Gain Up", E::AfGain, true, 196, 202},
    {"AF Gain Down", E::AfGain, false, 193, 199},
    {"SQL Up", E::Sql, true, 208, 214},
    {"SQL Down", E::Sql, false, 205, 211},
    {"WIDE", E::Key, false, 42, 42},
    {"NAR", E::Key, false, 43, 43},
    {"IF-SHIFT L", E::IfShift, false, 217, 217},
    {"IF-SHIFT R", E::IfShift, true, 220, 220},
    {"IF-SHIFT Center", E::Key, false, 44, 44},
    {"AFC On/Off", E::Key, false, 53, 53},
    {"ATT On/Off", E::Key, false, 54, 54},
    {"NB On/Off", E::Key, false, 55, 55},
    {"AGC Fast/Slow", E::Key, false, 56, 56},
    {"DV", E::DvKey, false, 50, 50},
    {"P25", E::P25Key, false, 49, 49},
};

constexpr ShortcutAction ScanActions[] = {
    {"Program Scan Start/Stop", E::Key, false, 62, 71},
    {"Auto MW Scan Start/Stop", E::Key, false, 63, 72},
    {"Memory Scan Start/Stop", E::Key, false, 64, 73},
    {"Tone Scan Start/Stop", E::Key, false, 65, 74},
    {"Priority Scan Start/Stop", E::Key, false, 66, 75},
    {"Scan Pause/Restart", E::Key, false, 68, 77},
    {"Scan Stop", E::Key, false, 69, 78},
    {"Scan Speed Up", E::ScanSpeed, true, 226, 232},
    {"Scan Speed Down", E::ScanSpeed, false, 223, 229},
    {"Scan Delay Up", E::ScanDelay, true, 238, 244},
    {"Scan Delay Down", E::ScanDelay, false, 235, 241},
};

constexpr ShortcutAction RecordingActions[] = {
    {"Rec", E::RecordingStart, false, 0, 0},
    {"Stop", E::RecordingStop, false, 0, 0},
};

// In the order of ShortcutCategory as well. Each span carries its table's length, which is where
// ShortcutActionCount gets its numbers.
constexpr std::array<std::span<const ShortcutAction>, ShortcutCategoryCount> ActionTables = {
    GeneralActions, TuningActions, ModeActions, ScanActions, RecordingActions,
};

// 4 + 21 + 23 + 11 + 2 actions. Adding or removing one stops the build until this total is changed
// too.
static_assert(std::size(GeneralActions) + std::size(TuningActions) + std::size(ModeActions) +
                  std::size(ScanActions) + std::size(RecordingActions) == 61);

// The editor's order of the General actions on the dual-receiver model.
constexpr int32_t DualGeneralOrder[] = {GeneralMainSubChange, GeneralSingleWatch, GeneralDiversity, GeneralQuit};
// The Mode actions offered before and after the digital ones.
constexpr int32_t ModeFirstCount = 5;

struct KeyName {
    uint16_t key;
    const char* name;
};

// Names for codes whose character value wouldn't read as the key. Different codes may share a
// name, as the five for "CapsLock" do, so a name can't be turned back into one code.
constexpr KeyName KeyNames[] = {
    {8, "Back space"}, {13, "Enter"}, {19, "Pause"}, {20, "CapsLock"}, {229, "CapsLock"},
    {240, "CapsLock"}, {250, "CapsLock"}, {251, "CapsLock"}, {32, "Space"}, {33, "Page Up"},
    {34, "Page Down"}, {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"},
    {40, "Down"}, {45, "Insert"}, {46, "Delete"}, {47, "Help"}, {93, "Application"},
    {106, "Num *"}, {107, "Num +"}, {108, "Num Enter"}, {109, "Num -"}, {110, "Num ."},
    {111, "Num /"}, {144, "NumLock"}, {145, "ScrollLock"}, {186, ":"}, {187, ";"}, {188, ","},
    {189, "-"}, {190, "."}, {191, "/"}, {192, "@"}, {219, "["}, {220, "\\"}, {221, "]"},
    {222, "^"}, {226, "\\"},
};

constexpr uint16_t FirstNumPadDigit = 96;
constexpr uint16_t LastNumPadDigit = 105;
constexpr uint16_t FirstFunctionKey = 112;
constexpr uint16_t LastFunctionKey = 123;
constexpr uint16_t LastCharacterCode = 255;

} // namespace

int32_t ShortcutActionCount(int32_t category)
{
    if (category < 0 || category >= ShortcutCategoryCount)
        return 0;
    return static_cast<int32_t>(ActionTables[static_cast<size_t>(category)].size());
}

// A category out of range has a count of 0, so the one test on action rejects it too and the
// tables are never indexed with it.
const ShortcutAction* FindShortcutAction(int32_t category, int32_t action)
{
    if (action < 0 || action >= ShortcutActionCount(category))
        return nullptr;
    return &ActionTables[static_cast<size_t>(category)][static_cast<size_t>(action)];
}

const char* ShortcutCategoryName(int32_t category)
{
    return category >= 0 && category < ShortcutCategoryCount ? CategoryNames[static_cast<size_t>(category)] : "";
}

// With the dual model and both options, Mode yields 0 to 4, then 21 and 22, then 5 to 20; without
// them it yields 0 to 20. A category out of range yields an empty list.
std::vector<int32_t> EditorActionList(int32_t category, const ShortcutModel& model)
{
    std::vector<int32_t> list;
    if (category == CategoryGeneral) {
        if (model.dual)
            list.assign(std::begin(DualGeneralOrder), std::end(DualGeneralOrder));
        else
            list.push_back(GeneralQuit);
        return list;
    }
    if (category == CategoryMode) {
        for (int32_t action = 0; action < ModeFirstCount; ++action)
            list.push_back(action);
        if (model.dual && model.dvOption)
            list.push_back(ModeDv);
        if (model.dual && model.p25Option)
            list.push_back(ModeP25);
        for (int32_t action = ModeFirstCount; action < ModeDv; ++action)
            list.push_back(action);
        return list;
    }
    for (int32_t action = 0; action < ShortcutActionCount(category); ++action)
        list.push_back(action);
    return list;
}

// The name table is searched first, so its entries win over the rules below.
std::string KeyNameOf(uint16_t key)
{
    for (const KeyName& entry : KeyNames) {
        if (entry.key == key)
            return entry.name;
    }
    // Code 98 gives "Num 2".
    if (key >= FirstNumPadDigit && key <= LastNumPadDigit)
        return "Num " + std::to_string(key - FirstNumPadDigit);
    // Code 115 gives "F4": 115 - 112 + 1.
    if (key >= FirstFunctionKey && key <= LastFunctionKey)
        return "F" + std::to_string(key - FirstFunctionKey + 1);
    // Key 0 means no key and has no text; a code above 255 wouldn't fit the single character made
    // below.
    if (key == 0 || key > LastCharacterCode)
        return {};
    // For letters and the digit row the virtual-key code equals the character code, so 65 gives
    // "A".
    return std::string(1, static_cast<char>(key));
}

// The text order is Ctrl, Shift, Alt, whatever the order of the bits. Mouse button bits add
// nothing.
std::string ModifierPrefix(uint8_t modifiers)
{
    std::string text;
    if (modifiers & ModCtrl)
        text += "Ctrl + ";
    if (modifiers & ModShift)
        text += "Shift + ";
    if (modifiers & ModAlt)
        text += "Alt + ";
    return text;
}

// Key 38 with ModShift gives "Shift + Up"; key 0 leaves just the prefix, "Shift + ".
std::string KeyTextOf(uint16_t key, uint8_t modifiers)
{
    return ModifierPrefix(modifiers) + KeyNameOf(key);
}

} // namespace settings
