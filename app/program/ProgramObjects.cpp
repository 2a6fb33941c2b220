#include "app/program/ProgramObjects.h"

#include "app/rxlogic/EventBeep.h"

namespace program {

ProgramObjects::ProgramObjects()
    : eventBus_(std::make_unique<sheet::cmcEvMan>())
{
    sheet::InstallEvMan(eventBus_.get());
    core::CreatePocketBeepRepeater();
}

ProgramObjects::~ProgramObjects()
{
    core::DestroyPocketBeepRepeater();
    sheet::InstallEvMan(nullptr);
}

} // namespace program
