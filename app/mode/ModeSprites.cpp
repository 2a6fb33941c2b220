/*
 * Works out what the mode display shows from the snapshot passed in, keeping no state of its own.
 * For an indicator, one function decides whether it shows and another builds its sprite name from
 * the prefix, a look letter and a table row. For a graph, a look is chosen first and then gives
 * the base, the flanks and the line colour, while the passband gives their places. The key lamps
 * are looked up by key code.
 */
#include "app/mode/ModeSprites.h"

#include "app/display/ReceiverLook.h"
#include "app/panels/KeyCodes.h"

#include <array>

namespace mode {
namespace {

// The sprite name after "BLCD_MOD_" and its set letter; whether it has a
// grey twin, and which of the four grey bytes greys it.
struct IndicatorSpriteRow {
    // Added after the look letter, so it must match the end of the skin's sprite name exactly.
    const char* name;
    int greyByte;   // -1: never greyed
};

constexpr int AttGrey = 0, ToneGrey = 1, ReverseGrey = 2, CancellerGrey = 3;
// The IF-shift indicator greys while the IF shift is off.
constexpr int IfShiftOff = 4;

// Indexed by Indicator, so the rows must keep that enum's order. A row missing at the end would
// leave a null name, which IndicatorSprite cannot append to a string.
constexpr IndicatorSpriteRow SpriteRows[IndicatorCount] = {
    {"MODE", -1}, {"FILTER", -1}, {"MONI", -1}, {"MUTE", -1}, {"AFC", -1}, {"ATT", AttGrey}, {"NB", -1},
    {"AGCF", -1}, {"TSQL", ToneGrey}, {"DTCS", ToneGrey}, {"DSQL", ToneGrey}, {"CSQL", ToneGrey},
    {"NAC", ToneGrey}, {"SEL", ToneGrey}, {"RE", ReverseGrey}, {"PBEEP", -1}, {"MSK", CancellerGrey},
    {"TRAIN", CancellerGrey}, {"VSC", CancellerGrey}, {"FILTER2", -1}, {"IFSFT", IfShiftOff},
};

constexpr const char* Prefix = "BLCD_MOD_";

bool IsToneKind(uint8_t kind, std::initializer_list<uint8_t> kinds)
{
    for (const uint8_t k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// The lamp bytes in order, by the key they light.
constexpr std::array<uint16_t, display::LcdLampCount> LampKeys = {
    panels::KeySsb,      panels::KeyCw,       panels::KeyAm,       panels::KeyWfm,      panels::KeyFm,
    panels::KeyAutoM,    panels::KeyDstar,    panels::KeyAp25,     panels::KeyMainMoni, panels::KeyMainMute,
    panels::KeySubMoni,  panels::KeySubMute,  panels::KeyMainAfc,  panels::KeyMainAtt,  panels::KeyMainNb,
    panels::KeyMainAgc,  panels::KeyCtcss,    panels::KeyDtcs,     panels::KeyMsk,      panels::KeyTrain,
    panels::KeyVsc,      panels::KeyDsql,
};

} // namespace

std::string IndicatorSprite(Indicator indicator, bool operated, const display::lcdIF_mode_ms_tag& ms)
{
    const IndicatorSpriteRow& row = SpriteRows[static_cast<size_t>(indicator)];
    // IfShiftOff is a marker and not an index into ms.grey, so it is tested before the array is
    // read. A row with -1 fails the >= 0 test and never greys.
    const bool grey = row.greyByte == IfShiftOff ? ms.ifShown == 0
                                                 : row.greyByte >= 0 && ms.grey[static_cast<std::size_t>(row.greyByte)] != 0;
    // The letter M with the Mute row, for example, gives BLCD_MOD_MMUTE.
    return std::string(Prefix) + display::LookLetter(display::LookOf(operated, grey)) + row.name;
}

bool IsIndicatorShown(Indicator indicator, const display::lcdIF_mode_ms_tag& ms)
{
    using namespace display;
    switch (indicator) {
    case Indicator::Mode:
        return ms.mode.shown != 0;
    case Indicator::Filter:
        return ms.filter.shown != 0;
    case Indicator::Moni:
        return ms.moni != 0;
    case Indicator::Mute:
        return ms.mute != 0;
    case Indicator::Afc:
        return ms.afc != 0;
    case Indicator::Att:
        return ms.att != 0;
    case Indicator::Nb:
        return ms.nb != 0;
    case Indicator::Agc:
        return ms.agc != 0;
    case Indicator::Tsql:
        // The reverse kinds count here as well, so ToneKindTsqlReverse shows both this indicator
        // and Reverse.
        return IsToneKind(ms.toneKind, {ToneKindTsql, ToneKindTsqlReverse});
    case Indicator::Dtcs:
        return IsToneKind(ms.toneKind, {ToneKindDtcs, ToneKindDtcsReverse});
    case Indicator::Reverse:
        return IsToneKind(ms.toneKind, {ToneKindTsqlReverse, ToneKindDtcsReverse});
    case Indicator::Dsql:
        return ms.toneKind == ToneKindDvSql1;
    case Indicator::Csql:
        // CSQL has the value right after DSQL's, as SEL has the one after NAC's, so these pairs of
        // tone kinds must stay consecutive.
        return ms.toneKind == ToneKindDvSql1 + 1;
    case Indicator::Nac:
        return ms.toneKind == ToneKindP25Sql1;
    case Indicator::Sel:
        return ms.toneKind == ToneKindP25Sql1 + 1;
    case Indicator::PocketBeep:
        return ms.pocketBeep != 0;
    case Indicator::Msk:
        // One byte selects the canceller, so at most one of MSK, TRAIN and VSC shows.
        return ms.canceller == 1;
    case Indicator::Train:
        return ms.canceller == 2;
    case Indicator::Vsc:
        return ms.canceller == 3;
    case Indicator::FilterLabel:
    case Indicator::IfShift:
        // These two never disappear; the IF shift's greys instead.
        return true;
    }
    return false;
}

GraphSprites GraphSpritesOf(GraphLook look)
{
    switch (look) {
    case GraphLook::Inactive:
        return {"BLCD_MOD_GFILT2S", "BLCD_MOD_GFILT22S", InactiveColour};
    case GraphLook::Operated:
        return {"BLCD_MOD_FILT2S", "BLCD_MOD_FILT22S", display::OperatedTextColour};
    case GraphLook::Other:
        // Leaves the switch for the return below, which also serves a value outside the enum.
        break;
    }
    return {"BLCD_MOD_FILT2", "BLCD_MOD_FILT22", display::OtherTextColour};
}

const char* FilterBaseSprite(GraphLook look)
{
    switch (look) {
    case GraphLook::Inactive:
        return "BLCD_MOD_GMFILBASE";
    case GraphLook::Operated:
        return "BLCD_MOD_SFILBASE";
    case GraphLook::Other:
        break;
    }
    return "BLCD_MOD_MFILBASE";
}

const char* IfShiftBaseSprite(GraphLook look, bool mainOperated)
{
    if (look == GraphLook::Inactive)
        return "BLCD_MOD_GMIFSBASE";
    // The look only decides about grey here; between the other two sprites mainOperated alone
    // chooses.
    return mainOperated ? "BLCD_MOD_SIFSBASE" : "BLCD_MOD_MIFSBASE";
}

GraphLook FilterLook(bool operated)
{
    return operated ? GraphLook::Operated : GraphLook::Other;
}

GraphLook IfShiftLook(const display::lcdIF_mode_ms_tag& main, bool mainOperated)
{
    if (main.ifShown == 0)
        return GraphLook::Inactive;
    return mainOperated ? GraphLook::Operated : GraphLook::Other;
}

std::optional<Passband> PassbandOf(int filterIndex)
{
    // The flanks lie symmetrically: leftX + rightX is 49 in each row. The line runs from leftX + 7
    // to rightX + 1, so index 0 with flanks at 20 and 29 has its line from 27 to 30. A new row
    // should keep these relations.
    static constexpr Passband Passbands[] = {
        {20, 29, 27, 30}, {17, 32, 24, 33}, {13, 36, 20, 37}, {10, 39, 17, 40}, {5, 44, 12, 45},
    };
    if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(Passbands)))
        return std::nullopt;
    return Passbands[filterIndex];
}

int32_t IfShiftOffset(int32_t ifShift)
{
    constexpr int32_t Centre = 112, Width = 32;
    const int32_t d = ifShift - Centre;
    // Rounds down on both sides of the centre, in steps of 32. 112 to 143 give 0, 144 gives 1, 111
    // gives -1, 0 gives -4 and 255 gives 4. Plain division rounds towards zero and would give 0
    // for 81 to 111 too, hence the separate negative branch.
    return d >= 0 ? d / Width : -((-d + Width - 1) / Width);
}

bool IsModeKeyLit(uint16_t code, const display::lcdIF_panel_tag& panel)
{
    // The position in LampKeys is the index of the lamp byte: KeyFm is entry 4 and is lit by
    // lamp[4]. A code that is not in the list counts as unlit.
    for (std::size_t i = 0; i < LampKeys.size(); ++i) {
        if (LampKeys[i] == code)
            return panel.lamp[i] != 0;
    }
    return false;
}

} // namespace mode
