#include "app/rxlogic/EngineHooks.h"

namespace core {
namespace {

EngineHooks idleEngines;
EngineHooks* installedEngines = nullptr;

} // namespace

EngineHooks& Engines()
{
    return installedEngines ? *installedEngines : idleEngines;
}

void InstallEngineHooks(EngineHooks* hooks)
{
    installedEngines = hooks;
}

} // namespace core
