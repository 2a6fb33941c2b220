#pragma once

#include "app/engines/EngineSet.h"
#include "app/sheet/cmcEvMan.h"

#include <memory>

namespace digital {
class indVRig;
}

namespace program {

// The shared objects that live from before the windows are made until after
// they are gone: the built-in sheet definitions, the event bus, the pocket-beep repeater, the store of
// digital receptions and the engines, which it installs. Needs the timer
// service in place.
class ProgramObjects {
public:
    ProgramObjects();
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

    engines::EngineSet& Engines() { return *engines_; }

private:
    std::unique_ptr<sheet::cmcEvMan> eventBus_;
    std::unique_ptr<digital::indVRig> receptions_;
    std::unique_ptr<engines::EngineSet> engines_;
};

} // namespace program
