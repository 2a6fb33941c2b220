#pragma once

#include "support/FakeLink.h"
#include "support/FakeReceiverHooks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testing_support {

// The receiver logic's global records back to their start, as the program
// has them after loading the settings.
void ResetReceiverLogicState();

// Both receivers' band memories as the region's defaults give them.
void FillBandMemory(int region);

// The receiver in FM with the 15 kHz filter and auto mode off, at f on its
// band with the tuning-step index, which the band's memory keeps too.
void PlaceInFm(int rx, uint32_t f, int step);

// The receiver at f in the mode on the user tuning step of stepHz, the
// band's memory holding the same.
void TuneOnUserStep(int rx, uint32_t f, int32_t mode, int32_t stepHz);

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
