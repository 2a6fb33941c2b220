#pragma once

#include "app/sheet/datCh.h"

#include <vector>

namespace sheet {

// A copy of a run of consecutive entries of one table, as channel data
// records, that can be written back at another place of the same table or of
// another one (every kind reads and writes the same record fields). The
// program's shared instance is a datClipCh, so entries copied in one editor
// can be pasted in another; the channel edit operations make short-lived ones
// to move blocks of entries. The system clipboard is not involved.
class cmcClipCh {
public:
    cmcClipCh() = default;
    virtual ~cmcClipCh() = default;
    cmcClipCh(const cmcClipCh&) = delete;
    cmcClipCh& operator=(const cmcClipCh&) = delete;

    // Drops the records; kind, first row and count become 0.
    virtual void Clear();
    // Replaces the content by count entries of the kind from the first row on.
    virtual void Copy(ChannelSource source, int kind, int firstRow, int count);
    virtual void LoadEntry(ChannelSource source, int kind, int row, datCh& record);
    // The clipboard holds entries of exactly this kind.
    virtual bool CanPaste(int kind) const;
    // When CanPaste holds, stores the records from the first row on, no more
    // than count and no more than the clipboard holds; the content stays for
    // another paste. The operation is the channel operation being carried out
    // (a cell code, CL_PMenu_Paste for a paste).
    virtual void Paste(int operation, ChannelSource target, int kind, int firstRow, int count);
    virtual void StoreEntry(int operation, ChannelSource target, int kind, int row, datCh& record);

    int Kind() const { return kind_; }
    int FirstRow() const { return firstRow_; }
    int Count() const { return count_; }

protected:
    std::vector<datCh> records_;
    int kind_ = 0;
    int firstRow_ = 0;
    int count_ = 0;
};

// The shared clipboard: memory, monitor and clone channels paste into each
// other, and a paste turns a channel whose frequency no channel may hold
// into an empty one.
class datClipCh final : public cmcClipCh {
public:
    bool CanPaste(int kind) const override;
    // Loads the target entry first, which repairs a clone channel's codes in
    // place.
    void StoreEntry(int operation, ChannelSource target, int kind, int row, datCh& record) override;

private:
    datCh work_;
};

// The program's shared clipboard, which every sheet copies into and pastes
// from for the whole run.
datClipCh& SharedClipboard();

} // namespace sheet
