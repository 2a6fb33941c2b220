#include "app/display/KeySprites.h"

#include "app/display/LcdEngine.h"

#include <cstddef>
#include <iterator>

namespace display {
namespace {

using panels::KeyImageCount;

// How a key's pictures sit on their sheet, from its first sprite.
enum class Looks : uint8_t {
    None,        // no picture
    Four,        // pressed, at rest, pressed and lit, at rest and lit
    Two,         // pressed, at rest; a lit key looks the same
    TwoUnlit,    // pressed, at rest; the key is never lit
    TwoLitHeld,  // pressed, at rest; a lit key (a chosen tab or action) stays pressed
    Menu,        // the control bar's menu keys: normal, hovered, on and hovered, on
};

struct Pictures {
    uint16_t first = 0;
    Looks looks = Looks::None;
};

// A key's pictures in the two-receiver and in the one-receiver layout.
struct KeyPictures {
    Pictures twoRx;
    Pictures oneRx;
};

constexpr KeyPictures Four(uint16_t twoRx, uint16_t oneRx) { return {{twoRx, Looks::Four}, {oneRx, Looks::Four}}; }
constexpr KeyPictures Four(uint16_t first) { return Four(first, first); }
constexpr KeyPictures Two(uint16_t first) { return {{first, Looks::Two}, {first, Looks::Two}}; }
constexpr KeyPictures Unlit(uint16_t twoRx, uint16_t oneRx)
{
    return {{twoRx, Looks::TwoUnlit}, {oneRx, Looks::TwoUnlit}};
}
constexpr KeyPictures Unlit(uint16_t first) { return Unlit(first, first); }
constexpr KeyPictures Held(uint16_t first) { return {{first, Looks::TwoLitHeld}, {first, Looks::TwoLitHeld}}; }
constexpr KeyPictures Menu(uint16_t first) { return {{first, Looks::Menu}, {first, Looks::Menu}}; }
constexpr KeyPictures None{};

// The keys whose pictures depend on the arrangement, codes 0 to 87.
constexpr int ArrangedKeyCount = panels::KeyDspOnOff;
using ArrangedPictures = KeyPictures[ArrangedKeyCount];

// The component panels. Tuner keys (0-31), mode panel (32-60), meter and
// scan panel (61-78), band scope (79-87).
constexpr ArrangedPictures ComponentPictures = {
    Four(64, 128), Unlit(386, 388), Unlit(390, 392), Unlit(374, 378), Unlit(376, 380),  // 0
    Unlit(350, 358), Unlit(352, 360), Unlit(296, 304), Unlit(298, 306), Four(68, 128),
    Unlit(366, 388), Unlit(368, 392), Unlit(362, 378), Unlit(364, 380), Unlit(354, 358),  // 10
    Unlit(356, 360), Unlit(300, 304), Unlit(302, 306), Unlit(398), Unlit(400),
    Unlit(402), Unlit(404), Unlit(406), Unlit(408), Unlit(410),  // 20
    Unlit(412), Unlit(414), Unlit(416), Unlit(418), Unlit(420),
    Unlit(310), Unlit(312), Four(48, 120), Four(56, 116), Four(52, 120),  // 30
    Four(60, 116), Four(8, 76), Four(12, 80), Four(16, 84), Four(20, 88),
    Four(24, 96), Four(216), Four(220), Four(224), Four(228),  // 40
    Four(232), Four(236), Four(244), Four(248), Four(252),
    Four(256), Four(260), Four(240), Four(32, 92), Four(36, 104),  // 50
    Four(40, 108), Four(44, 112), None, None, None,
    None, Four(0, 72), Four(132, 196), Four(136, 200), Four(140, 204),  // 60
    Four(144, 208), Four(148, 212), Four(152), Unlit(322, 330), Unlit(324, 332),
    Four(4, 72), Four(160, 196), Four(164, 200), Four(168, 204), Four(172, 208),  // 70
    Four(176, 212), Four(184, 152), Unlit(326, 330), Unlit(328, 332), Unlit(334),
    Unlit(336), Unlit(338), Unlit(340), Unlit(342), Four(180),  // 80
    Four(192), Unlit(344), Unlit(346),
};

// The receiver panel: one picture for both layouts; the SUB keys it lacks
// share MAIN's pictures, and its band-scope keys are the component ones.
constexpr ArrangedPictures ReceiverPictures = {
    Four(550), Two(594), Two(596), Two(594), Two(596),  // 0
    Two(594), Two(596), Two(602), Two(604), Four(550),
    Two(594), Two(596), Two(594), Two(596), Two(594),  // 10
    Two(596), Two(602), Two(604), Two(610), Two(612),
    Two(614), Two(616), Two(618), Two(620), Two(622),  // 20
    Two(624), Two(626), Two(628), Two(630), Two(632),
    Two(606), Two(608), Four(566), Four(570), Four(566),  // 30
    Four(570), Four(538), Four(542), Four(546), Four(554),
    Four(558), Four(562), Four(574), Four(578), Four(446),  // 40
    Four(466), Four(470), Four(474), Four(478), Four(482),
    Four(486), Four(490), Four(494), Four(450), Four(458),  // 50
    Four(454), Four(462), None, None, None,
    None, Four(582), Four(502), Four(506), Four(510),  // 60
    Four(514), Four(518), Four(522), Two(598), Two(600),
    Four(586), Four(502), Four(506), Four(510), Four(514),  // 70
    Four(518), Four(522), Two(598), Two(600), Unlit(334),
    Unlit(336), Unlit(338), Unlit(340), Unlit(342), Four(180),  // 80
    Four(192), Unlit(344), Unlit(346),
};

// The compact panel: its channel, bank, memory and front keys; its function
// lamps, mode and filter fields are drawn by its own painter. It has no band
// scope, so the scope's keys have no pictures either.
constexpr ArrangedPictures CompactPictures = {
    None, None, None, Two(678), Two(676),  // 0
    Two(682), Two(680), Two(684), Two(686), None,
    None, None, Two(678), Two(676), Two(682),  // 10
    Two(680), Two(684), Two(686), None, None,
    None, None, None, None, None,  // 20
    None, None, None, None, None,
    None, None, Four(692), Four(696), Four(692),  // 30
    Four(696), None, None, None, None,
    None, None, None, None, None,  // 40
    None, None, None, None, None,
    None, None, None, None, None,  // 50
    None, None, None, None, None,
    None, None, None, None, None,  // 60
    None, None, Four(688), None, None,
    None, None, None, None, None,  // 70
    None, Four(688), None, None, None,
    None, None, None, None, None,  // 80
    None, None, None,
};

// The DSP panel, the two DTMF panels and the control bar's menu keys, codes
// 88 to 134, alike in every arrangement. The menu keys' base is their icon
// on the menu-icon sheet (the MAIN and SUB keys: their cells of the menu-bar
// sheet).
constexpr KeyPictures SharedPictures[] = {
    Four(634), Four(638), Four(642),                                               // 88: DSP, ANF, NR
    Four(646), Four(650), Held(654), Held(660), Held(662), Held(664), Held(666),   // 91: MAIN DTMF
    Held(668), Held(670), Held(672), Held(674), Unlit(656),
    Four(646), Four(650), Held(654), Held(660), Held(662), Held(664), Held(666),   // 103: SUB DTMF
    Held(668), Held(670), Held(672), Held(674), Unlit(656),
    Menu(700), Menu(704), Menu(708), Menu(712), Menu(716), Menu(720), Menu(720),   // 115
    Menu(724), Menu(728), Menu(732), Menu(744), Menu(748), Menu(764), Menu(760),
    Menu(736), Menu(740), Menu(756), Menu(768), Menu(772), Menu(776),
};

static_assert(ArrangedKeyCount + std::size(SharedPictures) == panels::KeyMainModeMenu);

// Codes 135 to 138, the compact panel's mode and filter fields, have no key
// pictures in any arrangement.

constexpr uint32_t Sprite(Pictures pictures, uint8_t state)
{
    const bool atRest = (state & KeyStateAtRest) != 0;
    const bool lit = (state & KeyStateLit) != 0;
    switch (pictures.looks) {
    case Looks::None:
        return NoKeySprite;
    case Looks::Four:
        return pictures.first + (state & 3u);
    case Looks::Two:
        return pictures.first + (atRest ? 1u : 0u);
    case Looks::TwoUnlit:
        return lit ? NoKeySprite : pictures.first + (atRest ? 1u : 0u);
    case Looks::TwoLitHeld:
        return pictures.first + (atRest && !lit ? 1u : 0u);
    case Looks::Menu: {
        // Normal is the base, hovered one more, on and hovered two, on three.
        constexpr uint32_t offsets[] = {1, 0, 2, 3};
        return pictures.first + offsets[state & 3u];
    }
    }
    return NoKeySprite;
}

constexpr KeySpriteRow Row(const KeyPictures& key)
{
    KeySpriteRow row{};
    for (uint8_t state = 0; state < KeyVisualStateCount; ++state)
        row[state] = Sprite((state & KeyStateOneRx) ? key.oneRx : key.twoRx, state);
    return row;
}

constexpr KeySpriteRows BuildTable()
{
    constexpr const ArrangedPictures* arranged[] = {&ComponentPictures, &ReceiverPictures, &CompactPictures};
    KeySpriteRows rows{};
    for (int arrangement = 0; arrangement < KeyArrangementCount; ++arrangement) {
        KeySpriteRow* block = &rows[size_t(arrangement) * KeyImageCount];
        for (int code = 0; code < ArrangedKeyCount; ++code)
            block[code] = Row((*arranged[arrangement])[code]);
        for (size_t i = 0; i < std::size(SharedPictures); ++i)
            block[ArrangedKeyCount + i] = Row(SharedPictures[i]);
        for (int code = panels::KeyMainModeMenu; code < KeyImageCount; ++code)
            block[code] = Row(None);
    }
    return rows;
}

} // namespace

const KeySpriteRows KeySpriteTable = BuildTable();

std::array<uint8_t, KeyImageCount> KeyStateNow{};
std::array<uint8_t, KeyImageCount> KeyStateDrawn{};

uint32_t KeySpriteOf(int arrangement, uint16_t code, uint8_t state)
{
    if (arrangement < 0 || arrangement >= KeyArrangementCount || code >= KeyImageCount)
        return NoKeySprite;
    return KeySpriteTable[size_t(arrangement) * KeyImageCount + code][state % KeyVisualStateCount];
}

uint8_t KeyVisualState(bool atRest, bool lit, bool oneRx)
{
    return uint8_t((atRest ? KeyStateAtRest : 0) | (lit ? KeyStateLit : 0) | (oneRx ? KeyStateOneRx : 0));
}

void ResetKeyStates()
{
    KeyStateNow.fill(0);
    KeyStateDrawn.fill(0);
}

void PaintKeyState(uint16_t code, bool lit, KeySpriteDrawer& drawer)
{
    panels::KeyImage* image = panels::KeyImageOf(code);
    if (!image)
        return;
    const int32_t highlighted = LcdCurrent.panel.highlightKey;
    const uint8_t state = KeyVisualState(code != highlighted, lit, LcdCurrent.twoRx == 0);
    KeyStateNow[code] = state;
    const bool redraw = (LcdFlags & LcdDrawAll) != 0 || state != KeyStateDrawn[code] || code == highlighted ||
                        code == LcdPrevious.panel.highlightKey;
    if (!redraw)
        return;
    KeyStateDrawn[code] = state;
    const uint32_t sprite = KeySpriteOf(LcdCurrent.panelMode, code, state);
    if (sprite != NoKeySprite)
        drawer.DrawKeySprite(*image, sprite);
}

} // namespace display
