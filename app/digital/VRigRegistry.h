#pragma once

#include "platform/Registry.h"


namespace digital {

class indVRig;

// The store's lists in the registry, under the settings root: one key per
// entry 0..99 ("\Setting\log\DvRCall\<n>", "\Setting\log\P25RCall\<n>",
// "\Setting\log\DvRMess\<n>") holding the entry's texts as string values.
// Entry 100 is never stored.
void SaveDvCallRecords(platform::Registry& registry, const indVRig& store);
void SaveP25CallRecords(platform::Registry& registry, const indVRig& store);
void SaveDvMessages(platform::Registry& registry, const indVRig& store);

// Each reads its list back into the store; a missing key, or a value that
// is missing or holds no text, reads as an empty text.
void LoadDvCallRecords(platform::Registry& registry, indVRig& store);
void LoadDvMessages(platform::Registry& registry, indVRig& store);
// Posts event 57 for both P25 ID lists, so the names come from the lists in
// force now.
void LoadP25CallRecords(platform::Registry& registry, indVRig& store);

} // namespace digital
