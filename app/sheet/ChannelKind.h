#pragma once

namespace sheet {

// The tables a channel data record can load an entry of.
enum ChannelKind : int {
    KindNone = 0,              // loading only clears the record
    KindMemCh = 1,             // memory channel, row bank * 100 + channel
    KindProgScan = 2,          // program-scan range
    KindAutoMode = 3,          // auto-mode range
    KindSkip = 4,              // skip range
    KindMcmCh = 5,             // monitor channel, row bank * 25 + channel
    KindBankName = 6,          // bank name with its bank-scan select flag
    KindCloneCh = 7,           // clone-image channel
    KindCloneBankSlot = 8,     // clone bank slot, read through the image's bank map
    KindCloneSkip = 9,         // clone skip range
    KindCloneAutoMode = 10,    // clone auto-mode range
    KindP25UnitId = 11,        // P25 unit-ID list entry
    KindP25Tgid = 12,          // P25 talkgroup list entry
    KindCloneBandDefault = 14, // a clone image's band-default channel, read only
};

} // namespace sheet
