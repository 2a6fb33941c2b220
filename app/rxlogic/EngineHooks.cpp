#include "app/rxlogic/EngineHooks.h"

#include "app/core/Installed.h"

namespace core {
namespace {

EngineHooks idleEngines;
Installed<EngineHooks> installedEngines;

} // namespace

EngineHooks& Engines()
{
    return installedEngines.Or(idleEngines);
}

void InstallEngineHooks(EngineHooks* hooks)
{
    installedEngines.Install(hooks);
}

} // namespace core
