#include "app/memorylists/P25IdListFile.h"

#include "ListFileFuzzing.h"

// A P25 ID list file: the input's first byte chooses the locale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzing::ListFileFuzzing& lists = fuzzing::Lists();
    const auto path = lists.Take(data, size, "list.pid");
    lists.CheckRefusal(memorylists::ReadP25IdFile(lists.Tables(), path, lists.Context()));
    return 0;
}
