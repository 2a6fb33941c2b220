#pragma once

#include "app/core/Dtmf.h"
#include "app/core/ScopeSet.h"
#include "app/display/LcdEngine.h"
#include "support/FakeLcdSources.h"
#include "support/ReceiverLogicFixture.h"

namespace testing_support {

// A test of the display: the receiver logic's fresh dual-receiver model
// (MAIN operated, SUB switched on) with fake display sources, both
// snapshots cleared and the scope and DTMF settings at zero.
class LcdTest : public ReceiverLogicTest {
protected:
    LcdTest() { ResetDisplayState(); }
    ~LcdTest() override { ResetDisplayState(); }

    // The records the display reads beyond the receiver logic's.
    static void ResetDisplayState()
    {
        display::ResetLcd();
        core::ScopeSet = {};
        for (core::dtmf_s& dtmf : core::Dtmf)
            dtmf = {};
    }

    FakeLcdSources sources;
};

} // namespace testing_support
