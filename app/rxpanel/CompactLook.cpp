/*
 * Composes the names of the compact panel's display sprites from a common prefix, a letter for the
 * colour set and an item name. The set letter comes from display::LookLetter, so the choice
 * between operated, other and grey is made by the Look passed in or built from the flags. An empty
 * result means that there is no sprite name to show. Nothing here keeps state.
 */
#include "app/rxpanel/CompactLook.h"

#include "app/display/ReceiverLook.h"
#include "app/rxlogic/ReceiverModes.h"

namespace rxpanel {

namespace {

constexpr const char* Prefix = "BLCD_SIM_";
// The first grey byte of the mode part is ATT's blocked flag.
constexpr std::size_t AttBlocked = 0;

// The set letter becomes a string first, since adding a char to the const char* prefix would move
// the pointer instead. Set G with DUPP gives BLCD_SIM_GDUPP.
std::string Sprite(char set, const std::string& item)
{
    return Prefix + std::string(1, set) + item;
}

const char* LampName(Lamp lamp)
{
    switch (lamp) {
    case Lamp::Afc:
        return "AFC";
    case Lamp::Agc:
        return "AGC";
    case Lamp::Nb:
        return "NB";
    case Lamp::Att:
        // Leaves the switch so that the return after it serves ATT and gives every path a value.
        break;
    }
    return "ATT";
}

} // namespace

std::string CompactDigitSprite(int32_t digit, display::Look look)
{
    return Sprite(display::LookLetter(look), "FRQ" + std::to_string(digit));
}

std::string CompactCaptionSprite(const char* item, bool operatedSet)
{
    return Sprite(display::LookLetter(display::LookOf(operatedSet, false)), item);
}

std::string CompactDuplexSprite(uint8_t dup, display::Look look)
{
    switch (dup) {
    case rxlogic::DupOff:
        return Sprite('G', "DUPP");
    case rxlogic::DupMinus:
        return Sprite(display::LookLetter(look), "DUPM");
    case rxlogic::DupPlus:
        return Sprite(display::LookLetter(look), "DUPP");
    default:
        return {};
    }
}

std::string CompactLampSprite(Lamp lamp, bool on, bool operated)
{
    return Sprite(display::LookLetter(on ? display::LookOf(operated, false) : display::Look::Grey), LampName(lamp));
}

bool IsLampOn(Lamp lamp, const display::lcdIF_mode_ms_tag& mode)
{
    switch (lamp) {
    case Lamp::Afc:
        return mode.afc != 0;
    case Lamp::Agc:
        return mode.agc != 0;
    case Lamp::Nb:
        return mode.nb != 0;
    case Lamp::Att:
        break;
    }
    // With att 1 and grey[0] 1 the result is false, and the lamp is drawn grey.
    return mode.att != 0 && mode.grey[AttBlocked] == 0;
}

std::string CompactBusySprite(bool busy)
{
    return busy ? "BLCD_SIM_MBUSYON" : "BLCD_SIM_MBUSYOFF";
}

std::string DiversitySprite(uint8_t diversity)
{
    if (diversity == 0)
        return {};
    return diversity == 2 ? "BLCD_MET_DIVER2" : "BLCD_MET_DIVER1";
}

uint32_t CompactTextColour(bool operated, bool grey)
{
    return display::TextColour(display::LookOf(operated, grey));
}

} // namespace rxpanel
