#pragma once

#include "app/display/LcdEngine.h"
#include "support/FakeLcdSources.h"
#include "support/ReceiverLogicFixture.h"

namespace testing_support {

// A test of the display: the receiver logic's fresh dual-receiver model
// (MAIN operated, SUB switched on) with fake display sources and both
// snapshots cleared.
class LcdTest : public ReceiverLogicTest {
protected:
    LcdTest() { display::ResetLcd(); }
    ~LcdTest() override { display::ResetLcd(); }

    FakeLcdSources sources;
};

} // namespace testing_support
