#include "app/memorylists/McmListFile.h"
#include "app/memorylists/MemChListFile.h"

#include "ListFileFuzzing.h"

// A memory channel list, a monitor list or a bank CSV file of either: the
// input's first byte chooses the reader (its low bits) and the locale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzing::ListFileFuzzing& lists = fuzzing::Lists();
    const auto path = lists.Take(data, size, "list.txt");
    bool read = false;
    switch (data[0] & 3) {
    case 0:
        read = memorylists::ReadMemChFile(lists.Tables(), path, lists.Context());
        break;
    case 1:
        read = memorylists::ReadMcmFile(lists.Tables(), path, lists.Context());
        break;
    case 2:
        read = memorylists::ImportMemBankCsv(lists.Tables(), path, 25, lists.Context());
        break;
    default:
        read = memorylists::ImportMcmBankCsv(lists.Tables(), path, 9, lists.Context());
        break;
    }
    lists.CheckRefusal(read);
    return 0;
}
