/*
 * Translates Qt key events into the virtual key codes, characters and shift flags that the sheets
 * work with. Characters build on the virtual key match, and nothing here keeps state between
 * calls.
 */
#include "app/sheetwindow/gui/SheetKeys.h"

#include <QKeyEvent>

namespace sheetwindow {
namespace {

struct KeyPair {
    int qt;
    int virtualKey;
};

constexpr KeyPair Keys[] = {
    {Qt::Key_Backspace, VkBack}, {Qt::Key_Return, VkReturn}, {Qt::Key_Enter, VkReturn}, {Qt::Key_Escape, VkEscape},
    {Qt::Key_PageUp, VkPrior},   {Qt::Key_PageDown, VkNext}, {Qt::Key_End, VkEnd},      {Qt::Key_Home, VkHome},
    {Qt::Key_Left, VkLeft},      {Qt::Key_Up, VkUp},         {Qt::Key_Right, VkRight},  {Qt::Key_Down, VkDown},
};

} // namespace

int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Relies on Qt numbering F1 to F12 in a row: F5 gives VkF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VkF1 + (key - Qt::Key_F1);
    for (const KeyPair& pair : Keys) {
        if (pair.qt == key)
            return pair.virtualKey;
    }
    return 0;
}

int CharacterOf(const QKeyEvent& event)
{
    // These keys are settled before the modifier test below, so they yield their character even
    // with Ctrl or Alt held.
    switch (VirtualKeyOf(event)) {
    case VkBack:
    case VkReturn:
    case VkEscape:
        return VirtualKeyOf(event);
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QChar c = text.front();
    // Keeps one-byte printable codes only: é (233) passes, while the euro sign (0x20AC) gives 0.
    return c.unicode() >= 32 && c.unicode() < 256 && c.unicode() != 127 ? c.unicode() : 0;
}

ShiftState ShiftOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {static_cast<bool>(modifiers & Qt::ShiftModifier), static_cast<bool>(modifiers & Qt::ControlModifier),
            static_cast<bool>(modifiers & Qt::AltModifier)};
}

} // namespace sheetwindow
