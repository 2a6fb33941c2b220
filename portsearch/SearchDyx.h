#pragma once

#include "portsearch/PortRecord.h"
#include "portsearch/SearchSources.h"

#include <cstdint>

namespace portsearch {

// The search behind the export, with its sources given. Takes
// tableBytes / 12 identity entries and writes at most bufferBytes / 76
// records from the start of records, leaving the rest of the buffer as it
// was. Returns the number of records written: 0 when nothing is found, when
// the buffer can't hold one record or the table holds no entry.
int32_t SearchDyx(PortRecord* records, int32_t bufferBytes, const UsbIdTriple* table, int32_t tableBytes,
                  const SearchSources& sources);

} // namespace portsearch
