/*
 * Checks how each menu key's look follows from power, requests, windows, the operated receiver,
 * and the hovered or highlighted key. Each case adjusts the fixture's starting state,
 * UpdateMenuKeyStates fills the state bytes in LcdCurrent.panel, and the test reads the one byte
 * that belongs to the case's key. The starting state matters, because a case with an empty change
 * checks that state itself.
 */
#include "app/display/MenuKeyStates.h"

#include "app/core/Common.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/LcdFixture.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace display;
using namespace panels;
using testing_support::PrintTo;

// The position of each menu key's state byte.
size_t StateIndex(uint16_t key)
{
    // The bytes do not follow key order: 129 and 130 come before 125, so key 129 has index 10 and
    // key 125 index 12. A key missing from the list would give LcdMenuKeyCount, one past the last
    // byte, so cases must use listed keys.
    static constexpr uint16_t order[LcdMenuKeyCount] = {115, 116, 117, 118, 119, 120, 121, 122, 123, 124,
                                                        129, 130, 125, 126, 127, 128, 131, 132, 133, 134};
    return static_cast<size_t>(std::find(std::begin(order), std::end(order), key) - std::begin(order));
}

struct KeyCase {
    const char* name;
    std::function<void(testing_support::FakeLcdSources&)> apply;
    uint16_t key;
    uint8_t expected;
};

// Powered, the component panels, SUB on and MAIN operated, nothing hovered.
class MenuKeyStates : public testing_support::LcdTest, public testing::WithParamInterface<KeyCase> {
protected:
    MenuKeyStates() { rxlogic::ControlBar.LinkPowered = 1; }
};

TEST_P(MenuKeyStates, ShowEachKeysCondition)
{
    const KeyCase& c = GetParam();
    // The change has to come before the update, which works the bytes out from the state at that
    // moment.
    c.apply(sources);
    UpdateMenuKeyStates();
    EXPECT_EQ(LcdCurrent.panel.menuState[StateIndex(c.key)], c.expected);
}

// Has the signature of KeyCase::apply, so it serves as a case's whole change or as the first step
// of a longer one.
void Unpowered(testing_support::FakeLcdSources&)
{
    rxlogic::ControlBar.LinkPowered = 0;
}

// A look combines lit and hovered. A request shows its outcome in advance: with SUB off the single
// watch key is lit, and requesting it again turns it to normal. A requested arrangement is lit and
// hovered while the one in force goes dark, unless both are the same. Highlighting lights the
// power, arrangement and digital keys, gives the MAIN and SUB keys the hovered look, and does both
// for exit. Without power, arrangement and diversity keys stay dark.
const KeyCase keyCases[] = {
    {"PowerOn", [](auto&) {}, KeyMenuPower, MenuKeyOn},
    {"PowerOnHovered", [](auto&) { HoverKey = KeyMenuPower; }, KeyMenuPower, MenuKeyOnHovered},
    {"PowerOff", Unpowered, KeyMenuPower, MenuKeyNormal},
    {"PowerOffHovered", [](auto& s) { Unpowered(s), HoverKey = KeyMenuPower; }, KeyMenuPower, MenuKeyHovered},
    {"PowerOffHighlighted", [](auto& s) { Unpowered(s), HighlightKey = KeyMenuPower; }, KeyMenuPower, MenuKeyOn},
    {"ArrangementInForce", [](auto&) {}, KeyMenuCompo, MenuKeyOn},
    {"OtherArrangement", [](auto&) {}, KeyMenuReceiver, MenuKeyNormal},
    {"ArrangementHighlighted", [](auto&) { HighlightKey = KeyMenuCompact; }, KeyMenuCompact, MenuKeyOn},
    {"ArrangementUnpoweredNeverOn", [](auto& s) { Unpowered(s), HighlightKey = KeyMenuCompo; }, KeyMenuCompo,
     MenuKeyNormal},
    {"ArrangementRequested", [](auto& s) { s.arrangementRequest = 2; }, KeyMenuCompact, MenuKeyOnHovered},
    {"ArrangementInForceWhileAnotherIsRequested", [](auto& s) { s.arrangementRequest = 2; }, KeyMenuCompo,
     MenuKeyNormal},
    {"RequestForTheArrangementInForceIsDropped", [](auto& s) { s.arrangementRequest = 0; }, KeyMenuCompo, MenuKeyOn},
    {"WindowShown", [](auto& s) { s.visibleWindows = {KeyMenuDsp}; }, KeyMenuDsp, MenuKeyOn},
    {"WindowHidden", [](auto& s) { s.visibleWindows = {KeyMenuDsp}; }, KeyMenuClone, MenuKeyNormal},
    {"WindowHiddenHovered", [](auto&) { HoverKey = KeyMenuAudio; }, KeyMenuAudio, MenuKeyHovered},
    {"DigitalOnlyByHighlight", [](auto&) { HighlightKey = KeyMenuDigital; }, KeyMenuDigital, MenuKeyOn},
    {"ExitHighlighted", [](auto&) { HighlightKey = KeyMenuExit; }, KeyMenuExit, MenuKeyOnHovered},
    {"ExitHovered", [](auto&) { HoverKey = KeyMenuExit; }, KeyMenuExit, MenuKeyHovered},
    {"SingleWatchWithSubOn", [](auto&) {}, KeyMenuSingleWatch, MenuKeyNormal},
    {"SingleWatchWithSubOff", [](auto&) { core::Common.Dual = 0; }, KeyMenuSingleWatch, MenuKeyOn},
    {"SingleWatchRequestedHoveredSubOn",
     [](auto& s) { s.singleWatchRequested = true, HoverKey = KeyMenuSingleWatch; }, KeyMenuSingleWatch,
     MenuKeyOnHovered},
    {"SingleWatchRequestedHoveredSubOff",
     [](auto& s) { s.singleWatchRequested = true, HoverKey = KeyMenuSingleWatch, core::Common.Dual = 0; },
     KeyMenuSingleWatch, MenuKeyHovered},
    {"SingleWatchWhileDiversityRequested", [](auto& s) { s.diversityRequested = true; }, KeyMenuSingleWatch,
     MenuKeyOn},
    {"SingleWatchRequestWaitsWithSubOff", [](auto& s) { s.singleWatchRequested = true, core::Common.Dual = 0; },
     KeyMenuSingleWatch, MenuKeyNormal},
    {"DiversityOff", [](auto&) {}, KeyMenuDiversity, MenuKeyNormal},
    {"DiversityActive", [](auto&) { core::Common.Diversity = 1, core::Common.Dual = 0; }, KeyMenuDiversity,
     MenuKeyOn},
    {"DiversityRequestedHovered", [](auto& s) { s.diversityRequested = true, HoverKey = KeyMenuDiversity; },
     KeyMenuDiversity, MenuKeyOnHovered},
    {"DiversityActiveRequestedHovered",
     [](auto& s) {
         // The request would end the active diversity, so the key loses its lit look and only the
         // hover remains.
         s.diversityRequested = true, HoverKey = KeyMenuDiversity;
         // Diversity is set up together with SUB off, as in the other active cases.
         core::Common.Diversity = 1, core::Common.Dual = 0;
     },
     KeyMenuDiversity, MenuKeyHovered},
    {"DiversityKeptWhileSingleWatchRequested",
     [](auto& s) { s.singleWatchRequested = true, core::Common.Diversity = 1; }, KeyMenuDiversity, MenuKeyOn},
    {"DiversityUnpowered", [](auto& s) { Unpowered(s), core::Common.Diversity = 1, core::Common.Dual = 0; },
     KeyMenuDiversity, MenuKeyNormal},
    {"MainKeyMainOperated", [](auto&) {}, KeyLcdMain, MenuKeyOn},
    {"MainKeyMainOperatedHighlighted", [](auto&) { HighlightKey = KeyLcdMain; }, KeyLcdMain, MenuKeyOnHovered},
    {"MainKeySubOperated", [](auto&) { core::Common.Main = 0; }, KeyLcdMain, MenuKeyNormal},
    {"MainKeySubOperatedHighlighted", [](auto&) { core::Common.Main = 0, HighlightKey = KeyLcdMain; }, KeyLcdMain,
     MenuKeyHovered},
    {"SubKeySubOperated", [](auto&) { core::Common.Main = 0; }, KeyLcdSub, MenuKeyOn},
    {"SubKeyMainOperatedHighlighted", [](auto&) { HighlightKey = KeyLcdSub; }, KeyLcdSub, MenuKeyHovered},
};
// The suffixes come from CaseName; GoogleTest needs them unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, MenuKeyStates, testing::ValuesIn(keyCases), testing_support::CaseName());

} // namespace
