#pragma once

#include "tools/skingen/KeyFace.h"

// What the key sheets show, face by face in sprite order. A face with four
// looks takes four consecutive sprite numbers (pressed, at rest, pressed and
// lit, at rest and lit); a face with two takes two (pressed, at rest). The key
// sprite table of the panels picks its numbers from these faces: face f of a
// sheet whose first sprite is s starts at number s + f x looks.
// An empty caption without a glyph is a spare key.
namespace skingen::faces {

inline constexpr Glyph kUp = Glyph::Up;
inline constexpr Glyph kDown = Glyph::Down;
inline constexpr Glyph kLeft = Glyph::Left;
inline constexpr Glyph kRight = Glyph::Right;
inline constexpr Receiver kMain = Receiver::Main;
inline constexpr Receiver kSub = Receiver::Sub;
inline constexpr Receiver kAny = Receiver::Either;
inline constexpr Variant kDStar = Variant::DStar;
inline constexpr Variant kRegion = Variant::Region;

// Sprites 0-131: scan and front keys of the component panels; faces 0-17 for
// two receivers, 18-32 for one. Faces 7 and 25 replace 6 and 24 when the
// D-STAR unit is fitted.
inline constexpr KeyFace kButtonBase01[] = {
    {"SET", {}, kMain},   {"PROG", {}, kMain},  {"AUTO", {}, kMain},  {"MEMO", {}, kMain},
    {"TSCAN", {}, kMain}, {"TSCAN", {}, kSub},  {"DSQL"},             {"DSQL", {}, kAny, kDStar},
    {"SET", {}, kSub},    {"PROG", {}, kSub},   {"AUTO", {}, kSub},   {"MEMO", {}, kSub},
    {"MONI", {}, kMain},  {"MONI", {}, kSub},   {"MUTE", {}, kMain},  {"MUTE", {}, kSub},
    {"DUP", {}, kMain},   {"DUP", {}, kSub},    {"SET"},              {"PROG"},
    {"AUTO"},             {"MEMO"},             {"TSCAN"},            {"PRIO"},
    {"DSQL"},             {"DSQL", {}, kAny, kDStar}, {"WX"},         {"PAUSE"},
    {"STOP"},             {"VSC"},              {"MONI"},             {"MUTE"},
    {"DUP"},
};

// Sprites 132-283: mode, function, scan and band-scope keys of the component
// panels. Faces 6 and 14 replace 5 and 13 in the region variant.
inline constexpr KeyFace kButtonBase02[] = {
    {"SSB"},  {"CW"},   {"AM"},    {"WFM"},   {"FM"},
    {"WX", {}, kMain}, {"WX", {}, kMain, kRegion}, {"AUTO M"}, {"WIDE"}, {"NAR"},
    {"CENTER"}, {"CTCSS"}, {"DTCS"},
    {"WX", {}, kSub}, {"WX", {}, kSub, kRegion}, {"MSK"}, {"TRAIN"}, {"AP25"},
    {"D-STAR"}, {"VSC"}, {"AFC"}, {"ATT"}, {"NB"}, {"AGC"},
    {"PRIO", {}, kMain}, {"PRIO", {}, kSub}, {"PAUSE", {}, kMain}, {"PAUSE", {}, kSub},
    {"STOP", {}, kMain}, {"STOP", {}, kSub},
    {"STOP"}, {"START"}, {"PAUSE"}, {"FREQ"}, {"TIME"}, {"SAVE"}, {"S-STOP"},
    {""},
};

// Sprites 284-295: band-scope span and marker keys.
inline constexpr KeyFace kButtonBase03[] = {
    {"+"}, {"\u2212"}, {"", kLeft}, {"", kRight}, {"MARKER"}, {""},
};

// Sprites 296-321: the tuner's memory and ten-key command keys.
inline constexpr KeyFace kButtonBase04[] = {
    {"MCL", {}, kMain}, {"MW", {}, kMain}, {"MCL", {}, kSub}, {"MW", {}, kSub}, {"MCL"}, {"MW"},
    {"CE"}, {"MCH"}, {"ENT"}, {"ESC"}, {"CLR"}, {"SET"}, {""},
};

// Sprites 322-397: the tuner's ten-key pad and step keys.
inline constexpr KeyFace kButtonBase05[] = {
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"},
    {"."}, {"", kLeft}, {"", kRight}, {""},
    {"BK", kDown, kMain}, {"BK", kUp, kMain}, {"BK", kDown, kSub}, {"BK", kUp, kSub}, {"BK", kDown}, {"BK", kUp},
    {"CH", kDown, kSub}, {"CH", kUp, kSub}, {"TS", kDown, kSub}, {"TS", kUp, kSub}, {"", kDown}, {"", kUp},
    {"CH", kDown, kMain}, {"CH", kUp, kMain}, {"CH", kDown}, {"CH", kUp}, {"+"}, {"\u2212"},
    {"TS", kDown, kMain}, {"TS", kDown}, {"TS", kUp, kMain}, {"TS", kUp},
    {""}, {""},
};

// Sprites 398-445: the DTMF panels' tabs and arrows, then the DTMF pad.
inline constexpr KeyFace kButtonBase06[] = {
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"", kUp}, {"", kDown}, {""},
    {"1"}, {"2"}, {"3"}, {"A"}, {"4"}, {"5"}, {"6"}, {"B"},
    {"7"}, {"8"}, {"9"}, {"C"}, {"*"}, {"0"}, {"#"}, {"D"},
};

// Sprites 446-537: mode and function keys of the receiver panel. Face 21 is
// the D-STAR look of face 16.
inline constexpr KeyFace kButtonBase07[] = {
    {"SSB"},   {"CW"},   {"AM"},   {"WFM"},  {"FM"},   {"AUTO M"}, {"WIDE"}, {"NAR"},
    {"CENTER"}, {"CTCSS"}, {"DTCS"}, {"MSK"}, {"TRAIN"}, {"AP25"}, {"D-STAR"}, {"VSC"},
    {"DSQL"},  {"AFC"},  {"ATT"},  {"NB"},   {"AGC"},  {"DSQL", {}, kAny, kDStar}, {""},
};

// Sprites 538-593: scan and front keys of the receiver panel.
inline constexpr KeyFace kButtonBase08[] = {
    {"SET"}, {"PROG"}, {"AUTO"}, {"DUP"}, {"MEMO"}, {"TSCAN"}, {"PRIO"},
    {"MONI"}, {"MUTE"}, {"WX"}, {"PAUSE"}, {"STOP"}, {"SET", {}, kSub}, {""},
};

// Sprites 594-609: step arrows and command keys of the receiver panel.
inline constexpr KeyFace kButtonBase09[] = {
    {"", kDown}, {"", kUp}, {"MCL"}, {"MW"}, {"CE"}, {"MCH"}, {"ENT"}, {""},
};

// Sprites 610-633: the receiver panel's ten-key pad.
inline constexpr KeyFace kButtonBase10[] = {
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"}, {"."}, {""},
};

// Sprites 634-653: the DSP and DTMF panels' switches.
inline constexpr KeyFace kButtonBase11[] = {
    {"DSP"}, {"ANF"}, {"NR"}, {"DTMF"}, {"REMOTE"},
};

// Sprites 654-659: the DTMF panels' command keys.
inline constexpr KeyFace kButtonBase12[] = {
    {"SET"}, {"CLEAR"}, {"SEND"},
};

// Sprites 660-669: the DTMF panels' wide keys; the last face is the wider one.
inline constexpr KeyFace kButtonBase13[] = {
    {"MESSAGE"}, {"EXECUTE"}, {"PLAY"}, {"DETAIL", kDown}, {"DETAIL", kUp},
};

// Sprites 670-675: wide keys of the compact panel.
inline constexpr KeyFace kButtonBase14[] = {
    {"MAIN"}, {"SUB"}, {"BAND SCOPE"},
};

// Sprites 676-683: the compact panel's channel and bank keys.
inline constexpr KeyFace kButtonBase16[] = {
    {"CH", kUp}, {"CH", kDown}, {"BANK", kUp}, {"BANK", kDown},
};

// Sprites 684-687: the compact panel's memory keys.
inline constexpr KeyFace kButtonBase17[] = {
    {"MCL"}, {"MW"},
};

// Sprites 688-699: the compact panel's front keys.
inline constexpr KeyFace kButtonBase18[] = {
    {"DUP"}, {"MONI"}, {"MUTE"},
};

} // namespace skingen::faces
