/*
 * Translates Qt key events into virtual-key codes, and modifiers with mouse buttons into one byte
 * of flags. VirtualKeyOf works out digits, letters and function keys by range, then searches the
 * tables, the keypad's first. Neither function keeps state between calls.
 */
#include "app/settings/gui/VirtualKeys.h"

#include "app/settings/ShortcutTables.h"

namespace settings {
namespace {

struct KeyCode {
    int qtKey;
    uint16_t code;
};

// Several Qt keys may share a code, so the mapping cannot be reversed. Backtab is what Qt reports
// for Shift+Tab, hence the same code as Tab.
constexpr KeyCode NamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, VkTab}, {Qt::Key_Backtab, VkTab}, {Qt::Key_Return, VkEnter},
    {Qt::Key_Enter, VkEnter}, {Qt::Key_Shift, VkShift}, {Qt::Key_Control, VkControl}, {Qt::Key_Alt, VkMenu},
    {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, VkEscape}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36},
    {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Help, 47}, {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Colon, 186}, {Qt::Key_Semicolon, 187}, {Qt::Key_Equal, 187}, {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189}, {Qt::Key_Period, 190}, {Qt::Key_Slash, 191}, {Qt::Key_At, 192},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_AsciiCircum, 222}, {Qt::Key_Apostrophe, 222},
};

constexpr KeyCode KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111}, {Qt::Key_Enter, VkEnter},
};

constexpr uint16_t KeypadDigitZero = 96;
constexpr uint16_t FunctionKeyOne = 112;
constexpr int FunctionKeyCount = 12;

template <size_t N>
uint16_t Lookup(const KeyCode (&table)[N], int key)
{
    for (const KeyCode& entry : table) {
        if (entry.qtKey == key)
            return entry.code;
    }
    // 0 stands for "not found", so no table entry may use it as a code.
    return 0;
}

} // namespace

uint16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Qt's values for digits and letters are their ASCII codes and pass unchanged: 5 gives 53. On
    // the keypad it gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<uint16_t>(keypad ? KeypadDigitZero + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<uint16_t>(key);
    // F5 gives 112 + 4 = 116. F13 and above fail this test and, being in neither table, end as 0.
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + FunctionKeyCount)
        return static_cast<uint16_t>(FunctionKeyOne + (key - Qt::Key_F1));
    // Must come before NamedKeys, which also lists minus: the keypad's gives 109, the other 189. A
    // keypad key without an entry here, such as Left, falls through and gets 37.
    if (keypad) {
        if (const uint16_t code = Lookup(KeypadKeys, key))
            return code;
    }
    return Lookup(NamedKeys, key);
}

uint8_t ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Flags combine by OR. Modifiers and buttons not tested below, such as Meta, leave no trace in
    // the result.
    uint8_t state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= ModShift;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= ModAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= ModCtrl;
    if (buttons.testFlag(Qt::LeftButton))
        state |= ModLeftButton;
    if (buttons.testFlag(Qt::RightButton))
        state |= ModRightButton;
    if (buttons.testFlag(Qt::MiddleButton))
        state |= ModMiddleButton;
    return state;
}

} // namespace settings
