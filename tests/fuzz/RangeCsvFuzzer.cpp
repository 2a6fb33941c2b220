#include "app/memorylists/RangeCsvFiles.h"

#include "ListFileFuzzing.h"

// A program-scan, skip-area or auto-mode CSV file: the input's first byte
// chooses the table (its low bits) and the locale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzing::ListFileFuzzing& lists = fuzzing::Lists();
    const auto path = lists.Take(data, size, "table.csv");
    bool read = false;
    switch ((data[0] & 0x7F) % 3) {
    case 0:
        read = memorylists::ImportProgScanCsv(lists.Tables(), path, lists.Context());
        break;
    case 1:
        read = memorylists::ImportSkipCsv(lists.Tables(), path, lists.Context());
        break;
    default:
        read = memorylists::ImportAutoModeCsv(lists.Tables(), path, lists.Context());
        break;
    }
    lists.CheckRefusal(read);
    return 0;
}
