/*
 * Chooses the look of a receiver's part and translates it into the sprite letter and text colour
 * that belong together.
 */
#include "app/display/ReceiverLook.h"

namespace display {

Look LookOf(bool operated, bool grey)
{
    if (grey)
        return Look::Grey;
    return operated ? Look::Operated : Look::Other;
}

char LookLetter(Look look)
{
    switch (look) {
    case Look::Operated:
        return 'M';
    case Look::Grey:
        return 'G';
    case Look::Other:
        break;
    }
    // Reached for Other and for a value outside the enum, so a letter is returned in either case.
    return 'S';
}

uint32_t TextColour(Look look)
{
    switch (look) {
    case Look::Operated:
        return OperatedTextColour;
    case Look::Grey:
        return GreyTextColour;
    case Look::Other:
        break;
    }
    return OtherTextColour;
}

bool IsOperatedReceiver(int rx, uint8_t selSub)
{
    return rx == selSub;
}

} // namespace display
