/*
 * Gathers the fixture's title, region setting and message boxes into the context that list files
 * are read and written with.
 */
#include "MemChEditorFixture.h"

#include "app/core/RegionVariant.h"

namespace editors_testing {

memorylists::ListFileContext MemChEditorFixture::Context()
{
    memorylists::ListFileContext context;
    context.appTitle = AppTitle;
    context.cancellerColumns = core::IsCancellerRegion();
    context.prompts = &prompts;
    return context;
}

} // namespace editors_testing
