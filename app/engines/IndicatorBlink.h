#pragma once

#include "app/core/cmcTick.h"

namespace engines {

// The blink of an indicator: lit 600 ms, dark 400 ms, turned by the steps
// of the engine's own task, which runs every StepMs while it blinks.
class IndicatorBlink {
public:
    static constexpr int StepMs = 40;

    bool IsLit() const { return lit_; }
    // Lit or dark from now; the next step turns the phase.
    void Restart(bool lit);
    void Darken() { lit_ = false; }
    // The other phase once this one's time is up; whether it turned.
    bool Step();

private:
    bool lit_ = false;
    core::cmcTick phase_;
};

} // namespace engines
