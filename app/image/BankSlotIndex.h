#pragma once

#include "app/image/cmcEeprom.h"

#include <cstdint>

namespace image {

// The PC-side index behind the receiver part of an image: for each of the
// 21 banks' 100 slots, the channel row that the bank assignment puts there,
// SlotEmpty when none does and SlotClaimedTwice when more than one does.

// Every slot empty.
void ClearBankSlotIndex(cmcEeprom& image);

// Rebuilt from the bank assignment of the rows in use, in row order.
void RebuildBankSlotIndex(cmcEeprom& image);

// The word of bank group 0..20, slot 0..99; anything else is an internal
// fault.
uint16_t GetBankSlot(const cmcEeprom& image, int group, int slot);

} // namespace image
