#include "app/display/LcdSources.h"

#include "app/core/Installed.h"

namespace display {
namespace {

LcdSources restingSources;
core::Installed<LcdSources> installedSources;

} // namespace

LcdSources& Sources()
{
    return installedSources.Or(restingSources);
}

void InstallLcdSources(LcdSources* sources)
{
    installedSources.Install(sources);
}

} // namespace display
