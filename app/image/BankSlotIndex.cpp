/*
 * Maps bank slots back to channel rows by clearing the index and replaying the bank assignment of
 * the rows in use.
 */
#include "app/image/BankSlotIndex.h"

#include "app/core/InternalFault.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"

#include <string>

namespace image {
namespace {

int SlotAddress(int group, int slot)
{
    if (group < 0 || group >= layout::BankGroupCount || slot < 0 || slot >= layout::ChannelsPerBankGroup)
        core::RaiseInternalFault("No bank slot " + std::to_string(group) + "/" + std::to_string(slot) + ".");
    // Two bytes per slot: group 2, slot 5 is word 205, at BankSlotIndex + 410.
    return layout::BankSlotIndex + 2 * (group * layout::ChannelsPerBankGroup + slot);
}

} // namespace

void ClearBankSlotIndex(cmcEeprom& image)
{
    for (int word = 0; word < layout::BankSlotCount; ++word)
        WriteU16(image, layout::BankSlotIndex + 2 * word, layout::SlotEmpty);
}

void RebuildBankSlotIndex(cmcEeprom& image)
{
    ClearBankSlotIndex(image);
    for (int row = 0; row < layout::ChannelRowCount; ++row) {
        const BankPlace place = ReadBankPlace(image, row);
        // Rows without a bank must be skipped here, since SlotAddress raises a fault for such a
        // group.
        if (!IsRowInUse(image, row) || place.group >= layout::BankGroupCount)
            continue;
        const int address = SlotAddress(place.group, place.channel);
        // A third claim also finds the slot not empty, so it stays SlotClaimedTwice.
        const bool free = ReadU16(image, address) == layout::SlotEmpty;
        WriteU16(image, address, free ? static_cast<uint16_t>(row) : layout::SlotClaimedTwice);
    }
}

uint16_t GetBankSlot(const cmcEeprom& image, int group, int slot)
{
    return ReadU16(image, SlotAddress(group, slot));
}

} // namespace image
