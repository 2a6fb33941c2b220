/*
 * Each test powers the program on, puts the main receiver on WatchBase, changes what the simulated
 * receiver reports and follows an engine as it moves the frequency and later brings it back. The
 * frequency is checked in core::Sys and on the receiver's side, which gets it later over the line.
 * Engines react to polled readings, so the tests wait for a state before they check the values
 * that depend on it.
 */
#include "ProgramFixture.h"

#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/LcdEngine.h"
#include "app/engines/EngineSet.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/clsScanLock.h"
#include "support/FakeReceiverHooks.h"

#include <gtest/gtest.h>

#include <vector>

// The priority watch, the AFC and the weather alert end to end: the
// program's engines, libRigcore.so and a simulated receiver at line rate.
namespace program_testing {
namespace {

using core::RxMain;

constexpr uint32_t WatchBase = 145000000;
constexpr uint32_t PrioFreq = 146520000;
constexpr int Step5k = 8;

class WatchEndToEndTest : public ProgramTest {
protected:
    sim::SimulatedReceiver& PowerOn() { return PowerOnWithEngines(); }

    void Place(uint32_t f) { PlaceMainInFm(f, Step5k); }

    static uint32_t Freq() { return core::Sys[RxMain].Freq; }

    // Nothing of the engine is left holding or muting the receiver.
    static void ExpectReceiverFree()
    {
        EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
        EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
    }
};

TEST_F(WatchEndToEndTest, PriorityWatchStaysOnTheBusyChannelAndReturnsToTheVfo)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(WatchBase);
    memory::memchtable& channel = memory::LiveTables.Bank[0].Ch[3];
    // Clears what the table held before, so the channel consists of the fields set below.
    channel = {};
    channel.Used = 1;
    channel.Freq = PrioFreq;
    channel.Mode = 5;
    channel.Filter = 2;
    channel.Ts = Step5k;
    core::scanset_s& set = core::ScanSet[RxMain];
    // Bank 0 and channel 3 must name the entry filled in above, or the watch would look at another
    // channel.
    set.PrioBank = 0;
    set.PrioCh = 3;
    set.PrioInterval = 1;
    set.RestartDelay = 1;
    // The signal is there before the start, so a check of the priority channel finds it busy and
    // the watch stays on it.
    receiver.SetSignal(sim::Receiver::Main, PrioFreq);
    engines::clsPrio& prio = ProgramEngines().Prio(RxMain);

    ASSERT_TRUE(prio.Start());
    ASSERT_TRUE(WaitUntil([&] { return prio.GetState() == rxlogic::PrioListening; }));
    EXPECT_EQ(Freq(), PrioFreq);
    EXPECT_EQ(receiver.Frequency(sim::Receiver::Main), PrioFreq);

    receiver.ClearSignal(sim::Receiver::Main, PrioFreq);
    // State and frequency are awaited together; the receiver itself follows over the line and gets
    // a wait of its own.
    ASSERT_TRUE(WaitUntil([&] { return prio.GetState() == rxlogic::PrioWatching && Freq() == WatchBase; }));
    EXPECT_TRUE(WaitUntil([&] { return receiver.Frequency(sim::Receiver::Main) == WatchBase; }));
    prio.Stop();
    EXPECT_EQ(Freq(), WatchBase);
    ExpectReceiverFree();
}

TEST_F(WatchEndToEndTest, AfcFollowsTheCentreMeterAndReturnsToTheCentre)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(WatchBase);
    engines::clsAfc& afc = ProgramEngines().Afc(RxMain);
    afc.SetEnable(true);
    // 128 is the centre: a reading of 120 makes the AFC lower the frequency, one of 140 makes it
    // rise.
    receiver.SetCentreMeter(sim::Receiver::Main, 120);
    ASSERT_TRUE(WaitUntil([] { return Freq() <= WatchBase - 300; }));
    // The LCD's centre meter shows the polled reading: below the centre.
    ASSERT_TRUE(WaitUntil([] { return core::Ram.rx[RxMain].CentreMeter == 120; }));
    // The display takes the reading from Ram, so the redraw is forced only after the poll has
    // brought 120 in. It shows 1 for below the centre, and 3 for the 140 further down.
    display::ForceLcdUpdate();
    EXPECT_EQ(display::LcdCurrent.meter.ms[RxMain].centre, 1);
    receiver.SetCentreMeter(sim::Receiver::Main, 128);
    ASSERT_TRUE(WaitUntil([] { return core::Ram.rx[RxMain].CentreMeter == 128; }));
    // Taken once the centred reading has arrived, when the AFC has no more reason to move; it
    // serves as the mark that the next reading must push the frequency above.
    const uint32_t held = Freq();
    EXPECT_TRUE(WaitForSetting("K0", held));
    receiver.SetCentreMeter(sim::Receiver::Main, 140);
    ASSERT_TRUE(WaitUntil([&] { return Freq() > held; }));
    // The centre stays the frequency the AFC started from, however far it has moved, and switching
    // it off returns there.
    EXPECT_EQ(afc.GetCentre(), WatchBase);
    ASSERT_TRUE(WaitUntil([] { return core::Ram.rx[RxMain].CentreMeter == 140; }));
    display::ForceLcdUpdate();
    EXPECT_EQ(display::LcdCurrent.meter.ms[RxMain].centre, 3);

    afc.SetEnable(false);
    EXPECT_EQ(Freq(), WatchBase);
    EXPECT_TRUE(WaitForSetting("K0", WatchBase));
}

TEST_F(WatchEndToEndTest, WeatherAlertIsFoundParksTheReceiverAndEnds)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(WatchBase);
    core::ScanSet[RxMain].WxChannel = 2;
    engines::clsWxAlert& wx = ProgramEngines().WxAlert(RxMain);

    // A check without the alert tone leaves the receiver where it is.
    ASSERT_TRUE(wx.Start());
    // The state alone would not prove that a check took place, so the test first waits for the HA
    // command with channel 2 to reach the receiver.
    ASSERT_TRUE(WaitUntil([&] {
        for (const sim::ReceivedCommand& command : receiver.Commands()) {
            if (command.prefix == "HA" && command.fields == std::vector<int64_t>{2})
                return true;
        }
        return false;
    }));
    ASSERT_TRUE(WaitUntil([&] { return wx.GetState() == rxlogic::WxWatching; }));
    EXPECT_EQ(Freq(), WatchBase);

    receiver.SetWxAlert(sim::Receiver::Main, 2, true);
    ASSERT_TRUE(WaitUntil([&] { return wx.GetState() == rxlogic::WxAlertActive; }));
    // Weather channel 2 is 162.400 MHz.
    EXPECT_EQ(Freq(), 162400000u);
    EXPECT_TRUE(WaitForSetting("K0", 162400000));
    // The LCD names the weather channel the alert holds the receiver on,
    // whatever the setting says meanwhile.
    core::ScanSet[RxMain].WxChannel = 5;
    display::ForceLcdUpdate();
    EXPECT_EQ(display::LcdCurrent.tuner.ms[RxMain].memo.text, "WX-02");
    // Puts the setting back to the channel of the alert before the alert is ended.
    core::ScanSet[RxMain].WxChannel = 2;

    // Ending the alert returns the receiver but leaves the watch running, so Stop() is still
    // needed before the receiver can be expected free.
    wx.EndAlert();
    EXPECT_EQ(wx.GetState(), rxlogic::WxWatching);
    EXPECT_EQ(Freq(), WatchBase);
    EXPECT_TRUE(WaitForSetting("K0", WatchBase));
    wx.Stop(true);
    ExpectReceiverFree();
}

} // namespace
} // namespace program_testing
