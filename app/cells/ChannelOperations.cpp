// The channel edit operations of the cell capsule: copy, paste, move up and
// down, clear, delete and insert on the rows of one table.

#include "app/cells/CellServices.h"
#include "app/cells/cmcCellCapsule.h"
#include "app/image/BankSlotIndex.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/ConfirmGTexMessage.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcClipCh.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"

#include <algorithm>

namespace cells {
namespace {

// Rows run from 0 to 1099; a slot value from 1100 up is no channel row.
constexpr int CloneChannelRows = 1100;

constexpr core::ColorValue clWindowText = 0x80000008;
constexpr core::ColorValue clBtnFace = 0x8000000F;

bool Confirmed(std::string_view key)
{
    return sheet::ConfirmGTexMessage(CellPrompts(), key) == core::PromptAnswer::Ok;
}

void ShowStatus(std::string_view key)
{
    sheet::EvMan().SendText(sheet::EvStatusText, clWindowText, clBtnFace, sheet::GTex().GetLine(key, 0));
}

// Leaves the slot index alone; the slot operations rebuild it before they call this.
void DataChanged()
{
    sheet::EvMan().Send(sheet::EvCloneBankMapChanged);
    sheet::EvMan().Post(sheet::EvRedrawAllCells, 0, 0);
}

// Count rows of a table moved from one first row to another, through a
// short-lived clipboard.
void MoveRows(const sheet::ChannelSource& source, int operation, int kind, int from, int to, int count)
{
    // Nothing is left to move when the block of a delete or insert ends at the table's last row.
    if (count <= 0)
        return;
    // The rows are copied out in full before the first is pasted, so the source and target ranges
    // may overlap.
    sheet::cmcClipCh rows;
    rows.Copy(source, kind, from, count);
    rows.Paste(operation, source, kind, to, count);
}

// The clone channel the image's bank map places in the slot; -1 for an
// empty slot and for one that several channels claim.
int ChannelInSlot(int bank, int slot)
{
    const int row = image::GetBankSlot(CloneImage(), bank, slot);
    return row < CloneChannelRows ? row : -1;
}

bool AnyChannelInSlots(int bank, int firstSlot, int count)
{
    for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
        if (ChannelInSlot(bank, slot) >= 0)
            return true;
    }
    return false;
}

// Gives the clone channel another place in its bank, or empties it.
void PlaceChannel(int row, int slot)
{
    // BankGroup stays as loaded, so the channel remains in its bank. The slot index does not
    // follow by this call's own doing; callers rebuild it.
    sheet::datCh channel(&CloneImage());
    channel.Load(sheet::KindCloneCh, row);
    channel.BankCh = slot;
    channel.StoreCurrent();
}

void ClearCloneChannel(int row)
{
    // Changes only Used before storing; no blank record is copied in, unlike the table's own
    // clear.
    sheet::datCh channel(&CloneImage());
    channel.Load(sheet::KindCloneCh, row);
    channel.Used = 0;
    channel.StoreCurrent();
}

} // namespace

bool cmcCellCapsule::AnyInUse(const sheet::datCh& record, int firstRow, int count) const
{
    // A record of its own does the reading, so the caller's record stays on its row.
    sheet::datCh row(record.Source());
    for (int i = 0; i < count; ++i) {
        row.Load(record.Kind(), firstRow + i);
        if (row.Used)
            return true;
    }
    return false;
}

// Hands a block back to the capsule's caller by setting RangeReturned; the other range flags are
// kept.
void cmcCellCapsule::SelectRows(int firstRow, int lastRow)
{
    rangeFlags |= RangeReturned;
    rangeFirst = firstRow;
    rangeLast = lastRow;
}

// Each row is taken from the same row number of the blank source, so a default that differs from
// row to row lands where it belongs.
void cmcCellCapsule::FillFromBlank(sheet::datCh& record, sheet::ChannelSource blank, int firstRow, int count)
{
    sheet::cmcClipCh blanks;
    blanks.Copy(blank, record.Kind(), firstRow, count);
    blanks.Paste(operation, record.Source(), record.Kind(), firstRow, count);
    for (int row = firstRow; row < firstRow + count; ++row)
        sheet::EvMan().Post(sheet::EvRedrawRow, 0, row);
}

// The given range may run backwards and beyond the table: 12 to 5 in rows 0 to 9 becomes 5 to 9.
// Without a given range the block is the current row alone.
std::pair<int, int> cmcCellCapsule::Block(int current, int first, int last) const
{
    if (!(rangeFlags & RangeGiven))
        return {current, current};
    return {std::clamp(std::min(rangeFirst, rangeLast), first, last),
            std::clamp(std::max(rangeFirst, rangeLast), first, last)};
}

// The record must already stand on the current row, since its Row() chooses the place. Outside
// firstRow to lastRow nothing happens.
void cmcCellCapsule::TableOperation(sheet::datCh& record, sheet::ChannelSource blank, int firstRow, int lastRow)
{
    const int current = record.Row();
    if (current < firstRow || current > lastRow)
        return;
    const auto [blockFirst, blockLast] = Block(current, firstRow, lastRow);
    // Guards clear, delete and insert only; copy, paste and the moves run without this check.
    const bool editable = sheet::RowsOfKind(record.Kind()).editable;
    switch (operation) {
    case sheet::CL_PMenu_Copy:
        Copy(record, blockFirst, blockLast);
        break;
    case sheet::CL_PMenu_Paste:
        Paste(record, lastRow);
        break;
    case sheet::CL_PMenu_CarryUp:
    case sheet::CL_PMenu_CarryDown:
        Move(record, blockFirst, blockLast, firstRow, lastRow, operation == sheet::CL_PMenu_CarryUp ? -1 : 1);
        break;
    case sheet::CL_PMenu_Clear:
        if (editable)
            ClearRows(record, blank, blockFirst, blockLast);
        break;
    case sheet::CL_PMenu_Delete:
        if (editable)
            DeleteRows(record, blank, blockFirst, blockLast, lastRow);
        break;
    case sheet::CL_PMenu_Insert:
        if (editable)
            InsertRows(record, blank, blockFirst, blockLast, lastRow);
        break;
    default:
        break;
    }
    // The operations write to the record's source through other objects, so the record is read
    // again to show what its row now holds.
    record.Reload();
}

// Works on the slots of a bank, not on table rows: channels keep their rows and only their BankCh
// changes, or they are emptied. The current slot comes from number. Copy and paste have no case
// here and do nothing.
void cmcCellCapsule::BankOperation(int bank, int firstSlot, int lastSlot)
{
    const int current = number;
    if (current < firstSlot || current > lastSlot)
        return;
    const auto [blockFirst, blockLast] = Block(current, firstSlot, lastSlot);
    switch (operation) {
    case sheet::CL_PMenu_CarryUp:
    case sheet::CL_PMenu_CarryDown:
        MoveSlots(bank, blockFirst, blockLast, firstSlot, lastSlot, operation == sheet::CL_PMenu_CarryUp ? -1 : 1);
        break;
    case sheet::CL_PMenu_Clear:
        ClearSlots(bank, blockFirst, blockLast);
        break;
    case sheet::CL_PMenu_Delete:
        DeleteSlots(bank, blockFirst, blockLast, lastSlot);
        break;
    case sheet::CL_PMenu_Insert:
        InsertSlots(bank, blockFirst, blockLast, lastSlot);
        break;
    default:
        break;
    }
}

void cmcCellCapsule::MoveSlots(int bank, int blockFirst, int blockLast, int firstSlot, int lastSlot, int direction)
{
    // A block already touching the edge it would move towards stays where it is.
    if (direction < 0 ? blockFirst <= firstSlot : blockLast >= lastSlot)
        return;
    // Each slot of the block, nearest the way it moves first, trades places
    // with its neighbour on that side.
    for (int i = 0; i <= blockLast - blockFirst; ++i) {
        // Moving slots 3 to 5 up trades 3 with 2, then 4 with 3, then 5 with 4. The channel that
        // was in 2 is carried along and ends in 5, and the block keeps its order.
        const int slot = direction < 0 ? blockFirst + i : blockLast - i;
        const int moving = ChannelInSlot(bank, slot);
        const int beside = ChannelInSlot(bank, slot + direction);
        // Both lookups come before the first placement, because between the two placements both
        // channels claim the same slot.
        if (moving >= 0)
            PlaceChannel(moving, slot + direction);
        if (beside >= 0)
            PlaceChannel(beside, slot);
        // Needed after each trade: the next step finds its channels through the slot index, which
        // must already show this one.
        CloneBankMapChanged();
    }
    SelectRows(blockFirst + direction, blockLast + direction);
    // The cursor goes to the leading edge of the moved block, its first slot going up and its last
    // going down.
    MoveCursor(direction < 0 ? blockFirst + direction : blockLast + direction);
    sheet::EvMan().Post(sheet::EvRedrawAllCells, 0, 0);
}

void cmcCellCapsule::ClearSlots(int bank, int blockFirst, int blockLast)
{
    // Asks even when the block is empty, while deleting asks only if a channel would be lost.
    if (!Confirmed("GI_AppMess_Conv_Clear"))
        return;
    for (int slot = blockFirst; slot <= blockLast; ++slot) {
        if (const int row = ChannelInSlot(bank, slot); row >= 0)
            ClearCloneChannel(row);
    }
    image::RebuildBankSlotIndex(CloneImage());
    DataChanged();
    ShowStatus("GI_AppMess_S_Clear");
}

void cmcCellCapsule::DeleteSlots(int bank, int blockFirst, int blockLast, int lastSlot)
{
    const int size = blockLast - blockFirst + 1;
    if (AnyChannelInSlots(bank, blockFirst, size) && !Confirmed("GI_AppMess_Conv_Delete"))
        return;
    // With slots 3 and 4 deleted, size is 2: their channels are emptied and the channel in slot 5
    // goes to 3, the one in 6 to 4. Empty slots move along as gaps.
    for (int slot = blockFirst; slot <= lastSlot; ++slot) {
        const int row = ChannelInSlot(bank, slot);
        if (row >= 0 && slot <= blockLast)
            ClearCloneChannel(row);
        else if (row >= 0)
            PlaceChannel(row, slot - size);
    }
    // Comes before DataChanged, whose event announces the new map.
    image::RebuildBankSlotIndex(CloneImage());
    // The deleted block no longer exists, so no range is handed back; the cursor goes to where the
    // following slots closed up.
    rangeFlags = static_cast<uint8_t>(rangeFlags & ~RangeReturned);
    MoveCursor(blockFirst);
    DataChanged();
    ShowStatus("GI_AppMess_S_Delete");
}

void cmcCellCapsule::InsertSlots(int bank, int blockFirst, int blockLast, int lastSlot)
{
    const int size = blockLast - blockFirst + 1;
    // The last size slots are the ones pushed out of the bank, so the question depends on them and
    // not on the block.
    if (AnyChannelInSlots(bank, lastSlot - size + 1, size) && !Confirmed("GI_AppMess_Conv_Overflow"))
        return;
    // Inserting at slots 10 and 11 with lastSlot 99 empties the channels in 99 and 98, moves 97 to
    // 99 and so on down to 10, which goes to 12. Slots 10 and 11 end up empty.
    for (int slot = lastSlot; slot >= blockFirst; --slot) {
        const int row = ChannelInSlot(bank, slot);
        if (row >= 0 && slot + size > lastSlot)
            ClearCloneChannel(row);
        else if (row >= 0)
            PlaceChannel(row, slot + size);
    }
    image::RebuildBankSlotIndex(CloneImage());
    SelectRows(blockFirst, blockLast);
    DataChanged();
    ShowStatus("GI_AppMess_S_Insert");
}

// Overwrites number, from which BankOperation took the current slot, so the operations call it
// only after their rows have been worked out.
void cmcCellCapsule::MoveCursor(int row)
{
    redirect = true;
    number = row;
}

void cmcCellCapsule::Copy(sheet::datCh& record, int blockFirst, int blockLast)
{
    // Uses the shared clipboard, which outlives this call so that a later paste can find the rows;
    // MoveRows uses a local one and leaves this content untouched.
    sheet::SharedClipboard().Copy(record.Source(), record.Kind(), blockFirst, blockLast - blockFirst + 1);
    SelectRows(blockFirst, blockLast);
    ShowStatus("GI_AppMess_S_Copy");
}

// Pastes from the current row on and does not use the selected block.
void cmcCellCapsule::Paste(sheet::datCh& record, int lastRow)
{
    sheet::datClipCh& clipboard = sheet::SharedClipboard();
    const int current = record.Row();
    if (!clipboard.CanPaste(record.Kind()))
        return;
    // From row 95 with lastRow 99 there is room for 5 rows. A clipboard of 8 first needs consent
    // to the overflow, and then only 5 are pasted.
    const int available = lastRow - current + 1;
    if (available < clipboard.Count() && !Confirmed("GI_AppMess_Conv_Overflow_Paste"))
        return;
    const int count = std::min(available, clipboard.Count());
    // A second, separate question, asked only about the rows that will really be overwritten.
    // Refusing either one leaves the table unchanged.
    if (AnyInUse(record, current, count) && !Confirmed("GI_AppMess_Conv_Overwrite"))
        return;
    clipboard.Paste(operation, record.Source(), record.Kind(), current, count);
    SelectRows(current, current + count - 1);
    DataChanged();
    ShowStatus("GI_AppMess_S_Paste");
}

void cmcCellCapsule::Move(sheet::datCh& record, int blockFirst, int blockLast, int firstRow, int lastRow, int direction)
{
    const bool atEnd = direction < 0 ? blockFirst <= firstRow : blockLast >= lastRow;
    if (!atEnd) {
        // The row beside the block on the side it moves to goes to its other end.
        const int beside = direction < 0 ? blockFirst - 1 : blockLast + 1;
        // Must be saved before MoveRows, which overwrites this row. Moving rows 3 to 5 up saves
        // row 2, copies the block to 2 to 4 and stores the saved row in 5.
        sheet::datCh saved(record.Source());
        saved.Load(record.Kind(), beside);
        MoveRows(record.Source(), operation, record.Kind(), blockFirst, blockFirst + direction, blockLast - blockFirst + 1);
        saved.Store(record.Kind(), direction < 0 ? blockLast : blockFirst);
        blockFirst += direction;
        blockLast += direction;
        SelectRows(blockFirst, blockLast);
        MoveCursor(direction < 0 ? blockFirst : blockLast);
    }
    sheet::EvMan().Send(sheet::EvCloneBankMapChanged);
}

void cmcCellCapsule::ClearRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast)
{
    if (!Confirmed("GI_AppMess_Conv_Clear"))
        return;
    FillFromBlank(record, blank, blockFirst, blockLast - blockFirst + 1);
    DataChanged();
    ShowStatus("GI_AppMess_S_Clear");
}

void cmcCellCapsule::DeleteRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast,
                                int lastRow)
{
    const int size = blockLast - blockFirst + 1;
    if (AnyInUse(record, blockFirst, size) && !Confirmed("GI_AppMess_Conv_Delete"))
        return;
    // Deleting rows 10 and 11 of a table ending at 99 moves the 88 rows from 12 on to 10, then
    // blanks 98 and 99. The blanking has to come second, because those two rows are still to be
    // moved.
    MoveRows(record.Source(), operation, record.Kind(), blockLast + 1, blockFirst, lastRow - blockLast);
    FillFromBlank(record, blank, lastRow - size + 1, size);
    rangeFlags = static_cast<uint8_t>(rangeFlags & ~RangeReturned);
    MoveCursor(blockFirst);
    DataChanged();
    ShowStatus("GI_AppMess_S_Delete");
}

void cmcCellCapsule::InsertRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast,
                                int lastRow)
{
    const int size = blockLast - blockFirst + 1;
    // Only the rows at the table's end are lost, so only their use calls for a question.
    if (AnyInUse(record, lastRow - size + 1, size) && !Confirmed("GI_AppMess_Conv_Overflow"))
        return;
    // Inserting at rows 10 and 11 with lastRow 99 moves 88 rows from 10 to 12, over the old 98 and
    // 99. The block is blanked afterwards, as its old content is the first to be moved.
    MoveRows(record.Source(), operation, record.Kind(), blockFirst, blockFirst + size, lastRow - blockLast);
    FillFromBlank(record, blank, blockFirst, size);
    SelectRows(blockFirst, blockLast);
    DataChanged();
    ShowStatus("GI_AppMess_S_Insert");
}

} // namespace cells
