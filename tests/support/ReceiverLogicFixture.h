#pragma once

#include "support/FakeLink.h"
#include "support/FakeReceiverHooks.h"

#include <gtest/gtest.h>

namespace testing_support {

// The receiver logic's global records back to their start, as the program
// has them after loading the settings.
void ResetReceiverLogicState();

// Both receivers' band memories as the region's defaults give them.
void FillBandMemory(int region);

// The records back to their start with the dual-receiver model identified,
// MAIN operated and the band memory of region 8 (no excluded ranges).
void StartDualModel();

// A test of the receiver logic: a fresh dual-receiver model with MAIN
// operated, key beeps on, the band memory of region 8 (no excluded ranges),
// a fake link, fake engines and windows and recorded PC sounds.
class ReceiverLogicTest : public ::testing::Test {
protected:
    ReceiverLogicTest();
    ~ReceiverLogicTest() override;

    FakeLink link;
    FakeEngines engines;
    FakeWindows windows;
    FakeSounds sounds;
};

} // namespace testing_support
