/*
 * Makes the shared objects and installs pointers to them for code outside the class, while
 * ownership stays here. The destructor goes in the reverse order. It takes each installed pointer
 * back before the object behind it is destroyed, so that none is left dangling.
 */
#include "app/program/ProgramObjects.h"

#include "app/digital/indVRig.h"
#include "app/display/LevelMaps.h"
#include "app/rxlogic/EventBeep.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"

namespace program {

ProgramObjects::ProgramObjects()
    : eventBus_(std::make_unique<sheet::cmcEvMan>())
{
    sheet::InstallEvMan(eventBus_.get());
    // The sheets' and the clone window's definitions, before any window
    // is made from them.
    sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    rxlogic::CreatePocketBeepRepeater();
    receptions_ = std::make_unique<digital::indVRig>();
    digital::InstallVRig(receptions_.get());
    engines_ = std::make_unique<engines::EngineSet>(
        engines::MeterScale{display::LevelToMeterSegments, display::MeterSegmentsToSignalClass,
                            display::MeterSegmentsToBarLength});
    rxlogic::InstallEngineHooks(engines_.get());
}

ProgramObjects::~ProgramObjects()
{
    rxlogic::InstallEngineHooks(nullptr);
    engines_.reset();
    digital::InstallVRig(nullptr);
    receptions_.reset();
    rxlogic::DestroyPocketBeepRepeater();
    // The bus itself is destroyed after this body, together with its member eventBus_.
    sheet::InstallEvMan(nullptr);
}

} // namespace program
