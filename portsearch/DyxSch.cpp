// The port search library: finds the COM port and the wave-input device of
// every receiver plugged in, from the USB identities the caller gives.

#include "portsearch/PortRecord.h"
#include "portsearch/SearchDyx.h"
#include "portsearch/SearchSources.h"

// The library's one export. Each call reads the system afresh (sysfs under
// /sys, ALSA's capture devices, the port map), keeps nothing, shows nothing
// and lets no exception out: a failure gives 0 records.
extern "C" __attribute__((visibility("default"))) int32_t SearchDyx(PortRecord* records, int32_t bufferBytes,
                                                                    const UsbIdTriple* table, int32_t tableBytes)
{
    try {
        return portsearch::SearchDyx(records, bufferBytes, table, tableBytes,
                                     portsearch::SearchSources::FromSystem());
    } catch (...) {
        return 0;
    }
}
