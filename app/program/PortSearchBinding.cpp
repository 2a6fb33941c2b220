/*
 * Loads the port search library and hands searches to its one function, reporting zero receivers
 * while that function is not bound.
 */
#include "app/program/PortSearchBinding.h"

namespace program {

PortSearchBinding::PortSearchBinding(const std::filesystem::path& folder)
{
    if (library_.Load(folder / kLibraryFile))
        searchDyx_ = library_.Function<SearchDyxFunction>("SearchDyx");
}

int32_t PortSearchBinding::FindReceiverPort(PortRecord* records, int32_t bufferBytes) const
{
    if (!searchDyx_)
        return 0;
    return searchDyx_(records, bufferBytes, &kReceiverIds, sizeof(kReceiverIds));
}

} // namespace program
