#pragma once

#include <cstdint>

namespace sheet {

// The numbers of the events that travel over the bus (cmcEvMan), with how
// they travel and what their arguments are; "bank, ch" means a = bank index,
// b = channel index in the bank.
enum EventNumber : uint32_t {
    EvSheetDestroyed = 1,          // send; b = the sheet's grid control (pointer)
    EvToolBarRefresh = 2,          // send
    EvStatusText = 4,              // send with text; a = text colour, b = background
    EvCommandDone = 9,             // send, after a command on a cell and around a pop-up menu
    EvMenuClearItems = 10,         // send; a = the cell id of the menu item whose sub-items go
    EvMenuAddItems = 11,           // send; a = the cell id of the menu item, b = the request (pointer)
    EvAskCellUnderCursor = 12,     // ask; a = the pop-up menu's owner (pointer); data = the cell's
                                   // address, the cell to be copied at once
    EvRedrawAllCells = 13,         // post (0, 0)
    EvRedrawRow = 16,              // post; b = row number
    EvCursorMoved = 19,            // post with data: the cell reference (12 bytes)
    EvCommitEdits = 21,            // send, before a table is read, changed, saved or closed
    EvCloneChecked = 23,           // post (0, 0)
    EvAskSelectedNode = 25,        // ask; data = the selected tree node's text with its terminating zero
    EvSelectNode = 26,             // send with text: the sheet spec of the tree node to select
    EvRxEntry = 27,                // post; bank, ch
    EvMemChClicked = 28,           // post; bank, ch
    EvChannelNameChanged = 29,     // post; bank, ch, or (255, 255)
    EvBankNamesChanged = 30,       // post; bank, 0, or (255, 0)
    EvChannelFreqChanged = 31,     // post; bank, ch
    EvMemoryWriteRequest = 32,     // post; bank, ch
    EvChannelWritten = 33,         // post; bank, ch
    EvChannelCleared = 34,         // post; bank, ch
    EvBankCleared = 35,            // post; bank, 0
    EvChannelsEdited = 36,         // post (255, 255), after a channel operation
    EvMemListNew = 37,             // post (255, 255)
    EvMemListOpened = 38,          // post (255, 255)
    EvBankImported = 39,           // post; bank, 0
    EvTvPresetLoaded = 40,         // post; bank, 0
    EvAskRangeShown = 41,          // ask; value 1 while the memory sheet shows a range selection
    EvProgScanClicked = 42,        // post; b = entry
    EvCloneModelChanged = 43,      // send
    EvOpenCloneInfo = 44,          // send
    EvCloneTransferDone = 45,      // send
    EvCloneWrittenHidden = 46,     // send
    EvCloneJobStarted = 48,        // send
    EvCloneJobEnded = 49,          // send; a = 1 on success, 0 on failure
    EvCloneProgressHidden = 50,    // send
    EvCloneBankMapChanged = 51,    // send
    EvDvCallAdded = 52,            // post
    EvDvCallUpdated = 53,          // post
    EvDvCallsCleared = 54,         // post
    EvP25CallAdded = 55,           // post
    EvP25CallsCleared = 56,        // post
    EvP25IdListChanged = 57,       // post; b = 0 unit list, 1 talkgroup list
    EvP25NamesResolved = 58,       // post
    EvSlowData = 59,               // post with data: the slow-data bytes
    EvDvMessageReceived = 60,      // post
};

} // namespace sheet
