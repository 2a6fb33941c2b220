/*
 * Copies consecutive table rows into datCh records and writes them back to the same or another
 * table. Copy and Paste hold the loops, while the virtual LoadEntry and StoreEntry move one row
 * each, so datClipCh can change the rules for an entry without repeating the loops. The kind that
 * Copy remembers decides whether a later Paste does anything.
 */
#include "app/sheet/cmcClipCh.h"

#include "app/image/ImageLayout.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/ChannelKind.h"

#include <cstddef>

namespace sheet {
namespace {

bool IsChannelKind(int kind)
{
    return kind == KindMemCh || kind == KindMcmCh || kind == KindCloneCh;
}

} // namespace

void cmcClipCh::Clear()
{
    records_.clear();
    kind_ = 0;
    firstRow_ = 0;
    count_ = 0;
}

void cmcClipCh::Copy(ChannelSource source, int kind, int firstRow, int count)
{
    Clear();
    kind_ = kind;
    firstRow_ = firstRow;
    count_ = count;
    records_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        LoadEntry(source, kind, firstRow + i, records_[static_cast<std::size_t>(i)]);
}

void cmcClipCh::LoadEntry(ChannelSource source, int kind, int row, datCh& record)
{
    record.SetSource(source);
    record.Load(kind, row);
}

bool cmcClipCh::CanPaste(int kind) const
{
    return !records_.empty() && kind_ == kind;
}

void cmcClipCh::Paste(int operation, ChannelSource target, int kind, int firstRow, int count)
{
    if (!CanPaste(kind))
        return;
    // With 3 records held, a count of 5 writes 3 rows and a count of 2 writes 2.
    for (int i = 0; i < count && static_cast<std::size_t>(i) < records_.size(); ++i)
        StoreEntry(operation, target, kind, firstRow + i, records_[static_cast<std::size_t>(i)]);
}

void cmcClipCh::StoreEntry(int, ChannelSource target, int kind, int row, datCh& record)
{
    record.SetSource(target);
    record.Store(kind, row);
}

bool datClipCh::CanPaste(int kind) const
{
    // The base test also fails on an empty clipboard, so emptiness is tested again before the
    // kinds may differ.
    return cmcClipCh::CanPaste(kind) || (!records_.empty() && IsChannelKind(kind_) && IsChannelKind(kind));
}

void datClipCh::StoreEntry(int operation, ChannelSource target, int kind, int row, datCh& record)
{
    work_.SetSource(target);
    work_.Load(kind, row);
    if (operation != CL_PMenu_Paste || !record.HasBadFrequency()) {
        cmcClipCh::StoreEntry(operation, target, kind, row, record);
        return;
    }
    // The change goes into a copy, so the clipboard keeps the record as it was for the next paste.
    datCh emptied = record;
    emptied.Used = 0;
    emptied.BankGroup = image::layout::NoBankGroup;
    emptied.BankCh = 0;
    cmcClipCh::StoreEntry(operation, target, kind, row, emptied);
}

datClipCh& SharedClipboard()
{
    static datClipCh clipboard;
    return clipboard;
}

} // namespace sheet
