/*
 * Returns the installed engine hooks, or a default object whose answers mean that no engine is
 * running.
 */
#include "app/rxlogic/EngineHooks.h"

#include "app/core/Installed.h"

namespace rxlogic {
namespace {

EngineHooks idleEngines;
core::Installed<EngineHooks> installedEngines;

} // namespace

EngineHooks& Engines()
{
    return installedEngines.Or(idleEngines);
}

void InstallEngineHooks(EngineHooks* hooks)
{
    installedEngines.Install(hooks);
}

} // namespace rxlogic
