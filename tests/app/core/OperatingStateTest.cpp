/*
 * Fills the global operating state with values that differ from the reset state, calls
 * ResetRunState once and checks which fields were cleared. Tuning, common settings and the region
 * must survive, while key, audio and signal states must not.
 */
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"

#include <gtest/gtest.h>

namespace {

using core::Ram;

TEST(OperatingStateTest, ResetRunStateClearsRunTimeFieldsAndKeepsStoredOnes)
{
    core::Sys[core::RxSub].Freq = 145000000;
    core::Common.Dual = 1;
    Ram.Region = 6;
    Ram.HeldKey = 180;
    Ram.SpeakerOn = 1;
    Ram.CloneBusy = 1;
    // Both receivers are filled, so a reset that handles just one of them fails.
    for (core::ram_rx_s& rx : Ram.rx) {
        rx.SnapToStepGrid = 1;
        rx.DuplexFreqInUse = 1;
        rx.DuplexFreq = 145600000;
        rx.UserTsHz = 12500;
        rx.ParkedFreq = 433000000;
        rx.MonitorOn = rx.DtmfDecode = rx.Busy = 1;
        rx.SmeterLevel = 200;
        rx.PocketBeepArm[2] = 1;
        rx.PocketBeepHit = 1;
        rx.P25IdShown = 1;
        rx.WxStationStatus[1] = 3;
        rx.SetterFlags[3] = 1;
        // The reset value of both squelch memories is 1, not 0, so they start at 2 and 0 to make
        // the change visible.
        rx.LastDvSql = 2;
        rx.LastP25Sql = 0;
    }

    core::ResetRunState();

    EXPECT_EQ(core::Sys[core::RxSub].Freq, 145000000u);
    EXPECT_EQ(core::Common.Dual, 1);
    EXPECT_EQ(Ram.Region, 6);
    EXPECT_EQ(Ram.HeldKey, 0);
    EXPECT_EQ(Ram.SpeakerOn, 0);
    EXPECT_EQ(Ram.CloneBusy, 0);
    for (const core::ram_rx_s& rx : Ram.rx) {
        // The sum is 0 only if each of these flags was cleared, as none of them is set to a
        // negative value.
        EXPECT_EQ(rx.SnapToStepGrid + rx.DuplexFreqInUse + rx.MonitorOn + rx.DtmfDecode + rx.Busy, 0);
        EXPECT_EQ(rx.DuplexFreq, 0u);
        EXPECT_EQ(rx.SmeterLevel, 0);
        EXPECT_EQ(rx.PocketBeepArm[2] + rx.PocketBeepHit + rx.P25IdShown + rx.SetterFlags[3], 0);
        EXPECT_EQ(rx.WxStationStatus[1], 0);
        EXPECT_EQ(rx.LastDvSql, 1);
        EXPECT_EQ(rx.LastP25Sql, 1);
        EXPECT_EQ(rx.UserTsHz, 12500);        // follows the band memory
        EXPECT_EQ(rx.ParkedFreq, 433000000u); // kept for the next power-on
    }
}

} // namespace
