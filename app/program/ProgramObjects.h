#pragma once

#include "app/sheet/cmcEvMan.h"

#include <memory>

namespace program {

// The shared objects that live from before the windows are made until after
// they are gone: the event bus and the pocket-beep repeater. Needs the timer
// service in place.
class ProgramObjects {
public:
    ProgramObjects();
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

private:
    std::unique_ptr<sheet::cmcEvMan> eventBus_;
};

} // namespace program
