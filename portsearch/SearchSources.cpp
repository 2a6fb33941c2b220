/*
 * Builds the search's inputs from the running system, afresh at each call.
 */
#include "portsearch/SearchSources.h"

namespace portsearch {

SearchSources SearchSources::FromSystem()
{
    return SearchSources{"/sys", platform::ListCaptureDevices(), platform::PortMap::Load()};
}

} // namespace portsearch
