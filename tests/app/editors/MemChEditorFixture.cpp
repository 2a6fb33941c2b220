#include "MemChEditorFixture.h"

#include "app/core/Ram.h"

namespace editors_testing {

memory::ListFileContext MemChEditorFixture::Context()
{
    memory::ListFileContext context;
    context.appTitle = AppTitle;
    context.cancellerColumns = core::Ram.Region == 0;
    context.prompts = &prompts;
    return context;
}

} // namespace editors_testing
