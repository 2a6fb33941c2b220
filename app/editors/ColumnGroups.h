#pragma once

#include "app/core/Prompts.h"
#include "app/memorylists/ListFileContext.h"

#include <string>

namespace editors {

// The column groups of the channel editors' View menus.
enum MemChColumn { ColSubName, ColTsql, ColCanceller, ColP25, ColDv, MemChColumnCount };

// False for a group the receiver lacks: the canceller outside region 0,
// P25 and D-STAR without their option or on the single model.
bool ColumnGroupAvailable(MemChColumn column);

// The context the channel editors read and write their files with: the
// program's separators, the application title and the columns the receiver
// has.
memorylists::ListFileContext ChannelListContext(core::Prompts& prompts, std::string appTitle);

} // namespace editors
