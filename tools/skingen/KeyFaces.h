#pragma once

#include "tools/skingen/KeyFace.h"

// What the key sheets show, face by face in sprite order. A face with four
// looks takes four consecutive sprite numbers (pressed, at rest, pressed and
// lit, at rest and lit); a face with two takes two (pressed, at rest). Each
// sheet holds the keys of one size, so that a key's picture fills its image
// exactly; the key sprite table of the display (app/display/KeySprites.cpp)
// picks its numbers from these faces: face f of a sheet whose first sprite is
// s starts at number s + f x looks. An empty caption without a glyph is a
// spare key.
namespace skingen::faces {

inline constexpr Glyph kUp = Glyph::Up;
inline constexpr Glyph kDown = Glyph::Down;
inline constexpr Glyph kLeft = Glyph::Left;
inline constexpr Glyph kRight = Glyph::Right;
inline constexpr Glyph kStop = Glyph::Stop;
inline constexpr Glyph kStart = Glyph::Start;
inline constexpr Glyph kPause = Glyph::Pause;
inline constexpr Glyph kRecord = Glyph::Record;
inline constexpr Receiver kMain = Receiver::Main;
inline constexpr Receiver kSub = Receiver::Sub;
inline constexpr Receiver kAny = Receiver::Either;
inline constexpr Variant kDStar = Variant::DStar;
inline constexpr Variant kRegion = Variant::Region;

// Sprites 0-131, 33 x 18: the component panels' narrow keys; faces 0-17 for
// two receivers, 18-32 for one. Faces 7 and 25 replace 6 and 24 when the
// D-STAR unit is fitted on the two-receiver model.
inline constexpr KeyFace kButtonBase01[] = {
    {"SET", {}, kMain},  {"SET", {}, kSub},   {"SSB"},             {"CW"},
    {"AM"},              {"WFM"},             {"FM"},              {"FM/DV", {}, kAny, kDStar},
    {"AFC"},             {"ATT"},             {"NB"},              {"AGC"},
    {"MONI", {}, kMain}, {"MONI", {}, kSub},  {"MUTE", {}, kMain}, {"MUTE", {}, kSub},
    {"DUP", {}, kMain},  {"DUP", {}, kSub},   {"SET"},             {"SSB"},
    {"CW"},              {"AM"},              {"WFM"},             {"AFC"},
    {"FM"},              {"FM/DV", {}, kAny, kDStar}, {"ATT"},     {"NB"},
    {"AGC"},             {"MUTE"},            {"MONI"},            {""},
    {"DUP"},
};

// Sprites 132-283, 45 x 18: scan, mode-function and band-scope keys of the
// component panels. Faces 6 and 14 replace 5 and 13 in the region variant.
inline constexpr KeyFace kButtonBase02[] = {
    {"PROG", {}, kMain},  {"AUTO", {}, kMain}, {"MEMO", {}, kMain}, {"TSCAN", {}, kMain},
    {"PRIO", {}, kMain},  {"WX", {}, kMain},   {"WX", {}, kMain, kRegion}, {"PROG", {}, kSub},
    {"AUTO", {}, kSub},   {"MEMO", {}, kSub},  {"TSCAN", {}, kSub}, {"PRIO", {}, kSub},
    {"FREQ"},             {"WX", {}, kSub},    {"WX", {}, kSub, kRegion}, {"TIME"},
    {"PROG"},             {"AUTO"},            {"MEMO"},            {"TSCAN"},
    {"PRIO"},             {"AUTO M"},          {"WIDE"},            {"NAR"},
    {"CENTER"},           {"CTCSS"},           {"DTCS"},            {"DSQL"},
    {"MSK"},              {"TRAIN"},           {"AP25"},            {"D-STAR"},
    {"VSC"},              {""},                {""},                {""},
    {""},                 {""},
};

// Sprites 284-295, 45 x 18, two looks: spare wide keys.
inline constexpr KeyFace kButtonBase03[] = {
    {""}, {""}, {""}, {""}, {""}, {""},
};

// Sprites 296-321, 33 x 18, two looks: the tuner's memory and entry keys.
inline constexpr KeyFace kButtonBase04[] = {
    {"MCL", {}, kMain}, {"MW", {}, kMain}, {"MCL", {}, kSub}, {"MW", {}, kSub}, {"MCL"}, {"MW"},
    {""},               {"MCH"},           {"ENT"},           {""},             {""},    {""},
    {""},
};

// Sprites 322-397, 25 x 18, two looks: the scan pause and stop keys, the band
// scope's sweep and log keys, and the tuner's bank, channel and step keys.
inline constexpr KeyFace kButtonBase05[] = {
    {"", kPause, kMain}, {"", kStop, kMain}, {"", kPause, kSub}, {"", kStop, kSub},
    {"", kPause},        {"", kStop},        {"", kStop},        {"", kStart},
    {"", kPause},        {"+"},              {"\u2212"},         {"", kRecord},
    {"", kStop},         {""},
    {"BK", kDown, kMain}, {"BK", kUp, kMain}, {"BK", kDown, kSub}, {"BK", kUp, kSub}, {"BK", kDown}, {"BK", kUp},
    {"CH", kDown, kSub},  {"CH", kUp, kSub},  {"TS", kDown, kSub}, {"TS", kUp, kSub}, {""},          {""},
    {"CH", kDown, kMain}, {"CH", kUp, kMain}, {"CH", kDown},       {"CH", kUp},       {""},          {""},
    {"TS", kDown, kMain}, {"TS", kDown},      {"TS", kUp, kMain},  {"TS", kUp},
    {""}, {""},
};

// Sprites 398-445, 20 x 20, two looks: the tuner's ten-key pad.
inline constexpr KeyFace kButtonBase06[] = {
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"}, {"."}, {"CE"},
    {""},  {""},  {""},  {""},  {""},  {""},  {""},  {""},  {""},  {""},  {""},  {""},
};

// Sprites 446-537, 44 x 21: function, tone and scan keys of the receiver
// panel.
inline constexpr KeyFace kButtonBase07[] = {
    {"CENTER"}, {"AFC"},   {"NB"},    {"ATT"},   {"AGC"},   {"CTCSS"}, {"DTCS"}, {"MSK"},
    {"TRAIN"},  {"AP25"},  {"D-STAR"}, {"VSC"},  {"DSQL"},  {""},      {"PROG"}, {"AUTO"},
    {"MEMO"},   {"TSCAN"}, {"PRIO"},  {"WX"},    {"FREQ"},  {"TIME"},  {""},
};

// Sprites 538-593, 39 x 21: mode and front keys of the receiver panel.
inline constexpr KeyFace kButtonBase08[] = {
    {"SSB"}, {"CW"},  {"AM"},  {"DUP"}, {"WFM"}, {"FM"},  {"AUTO M"},
    {"MONI"}, {"MUTE"}, {"WIDE"}, {"NAR"}, {"SET"}, {"SET", {}, kSub}, {""},
};

// Sprites 594-609, 24 x 21, two looks: step arrows, scan and memory keys of
// the receiver panel.
inline constexpr KeyFace kButtonBase09[] = {
    {"", kDown}, {"", kUp}, {"", kPause}, {"", kStop}, {"MCL"}, {"MW"}, {"MCH"}, {"ENT"},
};

// Sprites 610-633, 21 x 23, two looks: the receiver panel's ten-key pad.
inline constexpr KeyFace kButtonBase10[] = {
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"}, {"."}, {"CE"},
};

// Sprites 634-653, 45 x 18: the DSP and DTMF panels' switches.
inline constexpr KeyFace kButtonBase11[] = {
    {"DSP"}, {"ANF"}, {"NR"}, {"DTMF"}, {"REMOTE"},
};

// Sprites 654-659, 45 x 18, two looks: the DTMF panels' set and detail keys.
inline constexpr KeyFace kButtonBase12[] = {
    {"SET"}, {"DETAIL"}, {""},
};

// Sprites 660-669, two looks: the DTMF panels' entry tabs, 67 x 18, the last
// one 70 x 18.
inline constexpr KeyFace kButtonBase13[] = {
    {"ENTRY 1"}, {"ENTRY 2"}, {"ENTRY 3"}, {"ENTRY 4"}, {"ENTRY 5"},
};

// Sprites 670-675, 124 x 28, two looks: the DTMF panels' action keys.
inline constexpr KeyFace kButtonBase14[] = {
    {"MESSAGE"}, {"EXECUTE"}, {"PLAY"},
};

// Sprites 676-683, 42 x 39, two looks: the compact panel's channel and bank keys.
inline constexpr KeyFace kButtonBase16[] = {
    {"CH", kUp}, {"CH", kDown}, {"BANK", kUp}, {"BANK", kDown},
};

// Sprites 684-687, 81 x 34, two looks: the compact panel's memory keys.
inline constexpr KeyFace kButtonBase17[] = {
    {"MCL"}, {"MW"},
};

// Sprites 688-699, 81 x 34: the compact panel's front keys.
inline constexpr KeyFace kButtonBase18[] = {
    {"WX"}, {"MONI"}, {"MUTE"},
};

} // namespace skingen::faces
