#pragma once

#include "app/sheet/cmcEvMan.h"

#include <memory>

namespace digital {
class indVRig;
}

namespace program {

// The shared objects that live from before the windows are made until after
// they are gone: the event bus, the pocket-beep repeater and the store of
// digital receptions. Needs the timer service in place.
class ProgramObjects {
public:
    ProgramObjects();
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

private:
    std::unique_ptr<sheet::cmcEvMan> eventBus_;
    std::unique_ptr<digital::indVRig> receptions_;
};

} // namespace program
