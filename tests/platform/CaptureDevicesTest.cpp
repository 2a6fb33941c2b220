#include "platform/CaptureDevices.h"

#include <gtest/gtest.h>

namespace {

// Whatever sound cards the machine has (often none on a build machine), the
// list comes back without error, numbered by position.
TEST(CaptureDevices, ListsThisMachinesDevicesInOrder)
{
    const auto devices = platform::ListCaptureDevices();
    for (size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i].number, static_cast<int>(i));
        EXPECT_GE(devices[i].card, 0);
        if (i > 0) {
            const auto& before = devices[i - 1];
            EXPECT_TRUE(before.card < devices[i].card
                        || (before.card == devices[i].card && before.device < devices[i].device));
        }
    }
}

} // namespace
