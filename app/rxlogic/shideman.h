#pragma once

#include "app/rxlogic/muteman.h"

namespace rxlogic {

// The same reason keeping for an effect that only the display shows (the
// S-meter shown as zero, the busy lamp hidden).
class shideman : public muteman {
public:
    using muteman::muteman;

private:
    void OnChange(bool on) override;
};

} // namespace rxlogic
