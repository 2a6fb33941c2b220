/*
 * Turns the caller's raw buffers into item counts, runs one search over a copy of the table and
 * copies the found records back.
 */
#include "portsearch/SearchDyx.h"

#include "portsearch/UsbPortSearch.h"

#include <algorithm>
#include <cstddef>

namespace portsearch {
namespace {

// How many whole items of type T a buffer of bytes holds.
template <typename T>
size_t CountIn(const T* buffer, int32_t bytes)
{
    // A partial item at the end is dropped: 160 bytes hold two 76-byte records. The sign is tested
    // before the cast, which would make a negative count huge.
    return buffer && bytes > 0 ? static_cast<size_t>(bytes) / sizeof(T) : 0;
}

} // namespace

int32_t SearchDyx(PortRecord* records, int32_t bufferBytes, const UsbIdTriple* table, int32_t tableBytes,
                  const SearchSources& sources)
{
    const size_t capacity = CountIn(records, bufferBytes);
    const size_t entries = CountIn(table, tableBytes);
    if (capacity == 0 || entries == 0)
        return 0;
    const UsbPortSearch search(std::vector<UsbIdTriple>(table, table + entries), sources);
    const std::vector<PortRecord> found = search.Search(capacity);
    std::copy(found.begin(), found.end(), records);
    return static_cast<int32_t>(found.size());
}

} // namespace portsearch
