/*
 * Answers layout and key-code questions about the control bar from two constant tables, both
 * ordered by image index. The caller passes the receiver model as the dual flag, and the functions
 * pick the matching column, size or bitmap. Nothing is stored between calls, so a model change
 * takes effect as soon as the caller asks again. A new key needs an entry at the same index in
 * both tables and a higher MenuKeyCount.
 */
#include "app/program/ControlBarLayout.h"

#include "app/panels/KeyCodes.h"

namespace program {
namespace {

constexpr int kBarWidth = 79;
// Both heights end 10 below the lowest key shown: 368 + 19 + 10 = 397 for the SUB key, and 230 +
// 31 + 10 = 271 for the bottom row of the single-receiver bar.
constexpr int kDualHeight = 397;
constexpr int kSingleHeight = 271;

struct MenuKeyRow {
    const char* image;
    core::WindowRect dual;
    core::WindowRect single;
    bool singleShown;
    const char* dualHint;
    const char* singleHint;
};

// By image index: the places on either model's bar, whether the
// single-receiver model shows the key, and the hints.
constexpr MenuKeyRow kMenuKeys[MenuKeyCount] = {
    {"ImagePower", {7, 26, 31, 31}, {7, 26, 31, 31}, true, "Power", "Power"},
    {"ImageCompo", {41, 26, 31, 31}, {41, 26, 31, 31}, true, "Compo", "Compo"},
    {"ImageMm", {7, 60, 31, 31}, {7, 60, 31, 31}, true, "Receiver", "Receiver"},
    {"ImageCompact", {41, 60, 31, 31}, {41, 60, 31, 31}, true, "Simple", "Simple"},
    {"ImageMemory", {7, 94, 31, 31}, {7, 94, 31, 31}, true, "Memory Edit", "Memory Edit"},
    {"ImageMChMon", {41, 94, 31, 31}, {41, 94, 31, 31}, true, "Multi CH Monitor", "Multi CH Monitor"},
    {"ImageDtmfM", {7, 128, 31, 31}, {7, 128, 31, 31}, true, "DTMF [MAIN]", "DTMF"},
    {"ImageDtmfS", {41, 128, 31, 31}, {41, 128, 31, 31}, false, "DTMF [SUB]", ""},
    {"ImageDsp", {7, 162, 31, 31}, {41, 128, 31, 31}, true, "DSP", "DSP"},
    {"ImageDigital", {41, 162, 31, 31}, {41, 162, 31, 31}, false, "Digital", "Digital"},
    {"ImageSingWatch", {7, 196, 31, 31}, {7, 196, 31, 31}, false, "Single", "Single"},
    {"ImageDiver", {41, 196, 31, 31}, {41, 196, 31, 31}, false, "Diversity", ""},
    {"ImageRecording", {7, 230, 31, 31}, {7, 162, 31, 31}, true, "Recording", "Recording"},
    {"ImageAudio", {41, 230, 31, 31}, {41, 162, 31, 31}, true, "Audio Setting", "Audio Setting"},
    {"ImageShortCut", {7, 264, 31, 31}, {7, 196, 31, 31}, true, "Setting", "Setting"},
    {"ImageClone", {41, 264, 31, 31}, {41, 196, 31, 31}, true, "Clone", "Clone"},
    {"ImagePortSelect", {7, 298, 31, 31}, {7, 230, 31, 31}, true, "Port Setting", "Port Setting"},
    {"ImageExit", {41, 298, 31, 31}, {41, 230, 31, 31}, true, "Exit", "Exit"},
    {"ImageMain", {11, 343, 57, 19}, {11, 343, 57, 19}, false, "", ""},
    {"ImageSub", {11, 368, 57, 19}, {11, 368, 57, 19}, false, "", ""},
};

// The key codes by image index: the images are not in code order.
constexpr uint16_t kMenuKeyCodes[MenuKeyCount] = {
    panels::KeyMenuPower,     panels::KeyMenuCompo,       panels::KeyMenuReceiver, panels::KeyMenuCompact,
    panels::KeyMenuMemory,    panels::KeyMenuMultiChMon,  panels::KeyMenuDtmfMain, panels::KeyMenuDtmfSub,
    panels::KeyMenuDsp,       panels::KeyMenuDigital,     panels::KeyMenuSingleWatch, panels::KeyMenuDiversity,
    panels::KeyMenuRecording, panels::KeyMenuAudio,       panels::KeyMenuShortCut, panels::KeyMenuClone,
    panels::KeyMenuPortSelect, panels::KeyMenuExit,       panels::KeyLcdMain,      panels::KeyLcdSub,
};

} // namespace

MenuKeyLayout MenuKeyLayoutOf(bool dual, int index)
{
    const MenuKeyRow& row = kMenuKeys[index];
    // The dual model shows every key, so singleShown decides just for the other one. Index 8, the
    // DSP key, sits at 7, 162 on the dual bar and at 41, 128 on the single one, the place that the
    // hidden SUB DTMF key leaves free.
    return {row.image, dual ? row.dual : row.single, dual || row.singleShown, dual ? row.dualHint : row.singleHint};
}

uint16_t MenuKeyCode(int index)
{
    return kMenuKeyCodes[index];
}

int MenuKeyIndex(uint16_t code)
{
    // Searching the same table that MenuKeyCode reads keeps the two functions inverse to each
    // other, as long as no code appears twice.
    for (int index = 0; index < MenuKeyCount; ++index) {
        if (kMenuKeyCodes[index] == code)
            return index;
    }
    return -1;
}

int ControlBarWidth()
{
    return kBarWidth;
}

int ControlBarHeight(bool dual)
{
    return dual ? kDualHeight : kSingleHeight;
}

const char* ControlBarBackground(bool dual)
{
    return dual ? "BMP_MENU_BASE" : "BMP_MENU_BASE_S";
}

} // namespace program
