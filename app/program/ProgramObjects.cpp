#include "app/program/ProgramObjects.h"

#include "app/rxlogic/EventBeep.h"

namespace program {

ProgramObjects::ProgramObjects()
    : eventBus_(std::make_unique<sheet::cmcEvMan>())
{
    sheet::InstallEvMan(eventBus_.get());
    core::CreatePocketBeepRepeater();
    engines_ = std::make_unique<engines::EngineSet>();
    core::InstallEngineHooks(engines_.get());
}

ProgramObjects::~ProgramObjects()
{
    core::InstallEngineHooks(nullptr);
    engines_.reset();
    core::DestroyPocketBeepRepeater();
    sheet::InstallEvMan(nullptr);
}

} // namespace program
