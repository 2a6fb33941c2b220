#include "ProgramFixture.h"

#include "app/core/BandMem.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/ScanEngine.h"
#include "app/memory/LiveTables.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/clsScanLock.h"
#include "app/scope/ScopeEngine.h"
#include "sim/ReplyText.h"
#include "support/FakeReceiverHooks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

// The scans end to end: the program's engines and logic, libRigcore.so and
// a simulated receiver at line rate that answers the scan requests against
// the signals the test places.
namespace program_testing {
namespace {

using core::RxMain;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;

constexpr uint32_t Base = 145000000;
constexpr int Step25k = 16;

// Operations of the operation table.
constexpr uint16_t OpProgScan = 36;
constexpr uint16_t OpAutoMwScan = 37;
constexpr uint16_t OpMemoScan = 38;
constexpr uint16_t OpToneScan = 39;
constexpr uint16_t OpScanStop = 43;
constexpr uint16_t OpScopeStop = 46;
constexpr uint16_t OpScopeStart = 47;

class ScanEndToEndTest : public ProgramTest {
protected:
    sim::SimulatedReceiver& PowerOn()
    {
        sim::SimulatedReceiver& receiver = PowerOnWithEngines();
        core::Setting.BeepEnable = 1;
        return receiver;
    }

    void Place(uint32_t f) { PlaceMainInFm(f, Step25k); }

    static uint8_t Operate(uint16_t operation)
    {
        panels::KeyLayer.operatedReceiver = RxMain;
        return panels::CallOperation(operation);
    }

    // The frequencies MAIN was handed since the records were cleared, each
    // once per visit.
    std::vector<int64_t> Handed()
    {
        std::vector<int64_t> frequencies;
        for (const sim::ReceivedCommand& command : Receiver().Commands()) {
            if ((command.prefix == "K0" || command.prefix == "K2") &&
                (frequencies.empty() || frequencies.back() != command.fields.front()))
                frequencies.push_back(command.fields.front());
        }
        return frequencies;
    }

    std::vector<int64_t> SentTones()
    {
        std::vector<int64_t> tones;
        for (const sim::ReceivedCommand& command : Receiver().Commands()) {
            if (command.prefix == "J51")
                tones.push_back(command.fields.front());
        }
        return tones;
    }

    static core::scanstate_s& Scan() { return core::Ram.rx[RxMain].Scan; }

    // The sweep states the band scope asked the receiver for since the
    // records were cleared (0 stops the sweeping).
    std::vector<int64_t> SweepStates()
    {
        std::vector<int64_t> states;
        for (const sim::ReceivedCommand& command : Receiver().Commands()) {
            if (command.prefix == "ME00001")
                states.push_back(command.fields[2]);
        }
        return states;
    }

    // The scan is over and nothing of it is left behind.
    void ExpectScanEnded()
    {
        EXPECT_EQ(Scan().Kind, rxlogic::ScanNone);
        EXPECT_FALSE(engines::IsScanTimerRunning(RxMain));
        EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
        EXPECT_EQ(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep, 0);
        EXPECT_EQ(rxlogic::GetBusyHideReason(RxMain) & rxlogic::ReasonScanStep, 0);
    }

    testing_support::FakeSounds sounds_;
};

// Steps across the band, stops on the signal, resumes once the signal has
// been gone for the restart delay, and stops on the stop key.
TEST_F(ScanEndToEndTest, ProgramScanStopsOnASignalResumesAndStops)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    memory::LiveTables.Scan[0] = {1, "", Base, Base + 250000, 2};
    core::ScanSet[RxMain].RestartDelay = 1;
    receiver.SetSignal(sim::Receiver::Main, Base + 100000);
    receiver.ClearRecords();

    EXPECT_EQ(Operate(OpProgScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([] { return Scan().Holding == 1; }));
    EXPECT_EQ(core::Sys[RxMain].Freq, Base + 100000);
    EXPECT_THAT(Handed(), ElementsAre(Base + 25000, Base + 50000, Base + 75000, Base + 100000));
    EXPECT_EQ(receiver.Frequency(sim::Receiver::Main), Base + 100000);
    // Found: the receiver is heard.
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep, 0);

    QTest::qWait(300);
    EXPECT_EQ(core::Sys[RxMain].Freq, Base + 100000);

    receiver.ClearSignal(sim::Receiver::Main, Base + 100000);
    ASSERT_TRUE(WaitUntil([] { return core::Sys[RxMain].Freq == Base + 125000; }));
    ASSERT_TRUE(WaitUntil([&] { return Handed().size() >= 7; }));

    receiver.ClearRecords();
    EXPECT_EQ(Operate(OpScanStop), rxlogic::ResultAccepted);
    EXPECT_TRUE(receiver.WaitForCommand("H880", kPatienceMs));
    ExpectScanEnded();
}

// A band scope sweeping in USB asks the receiver for no sweep while a
// program scan moves MAIN, and sweeps again once the scan has stopped.
TEST_F(ScanEndToEndTest, TheBandScopeHoldsItsSweepsWhileAProgramScanRuns)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    // MAIN in USB wherever the scan takes it in the band.
    core::Sys[RxMain].Mode = rxlogic::ModeUsb;
    core::Sys[RxMain].Filter = 0;
    core::BandMem[RxMain][core::Sys[RxMain].Band].Mode = rxlogic::ModeUsb;
    core::BandMem[RxMain][core::Sys[RxMain].Band].Filter = 0;
    core::ScopeSet.Span = 4;
    memory::LiveTables.Scan[0] = {1, "", Base, Base + 250000, 2};
    EXPECT_EQ(Operate(OpScopeStart), rxlogic::ResultAccepted);
    const auto sweeping = [this] {
        const std::vector<int64_t> states = SweepStates();
        return std::count(states.begin(), states.end(), 2) >= 2;
    };
    ASSERT_TRUE(WaitUntil(sweeping)) << "the scope resends its request";

    EXPECT_EQ(Operate(OpProgScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([] { return core::Ram.ScopeSuspended == 1; }));
    receiver.ClearRecords();
    ASSERT_TRUE(WaitUntil([&] { return Handed().size() >= 8; }));
    EXPECT_THAT(SweepStates(), Each(0));
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScopeSweep, 0);

    EXPECT_EQ(Operate(OpScanStop), rxlogic::ResultAccepted);
    EXPECT_TRUE(WaitUntil(sweeping));
    EXPECT_EQ(core::Ram.ScopeSuspended, 0);
    EXPECT_EQ(Operate(OpScopeStop), rxlogic::ResultAccepted);
}

// The auto memory-write scan keeps the busy frequency it stopped on in the
// first free channel of its bank once it moves on.
TEST_F(ScanEndToEndTest, AutoMemoryWriteScanKeepsTheBusyFrequency)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    memory::LiveTables.Scan[0] = {1, "", Base, Base + 100000, 2};
    core::ScanSet[RxMain].MwBank = 4;
    receiver.SetSignal(sim::Receiver::Main, Base + 50000);

    EXPECT_EQ(Operate(OpAutoMwScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([] { return Scan().Holding == 1; }));
    EXPECT_EQ(core::Sys[RxMain].Freq, Base + 50000);
    receiver.ClearSignal(sim::Receiver::Main, Base + 50000);
    const memory::memchtable& kept = memory::LiveTables.Bank[4].Ch[0];
    ASSERT_TRUE(WaitUntil([&] { return kept.Used == 1; }));
    EXPECT_EQ(kept.Freq, Base + 50000);
    EXPECT_EQ(kept.Name, "NONAME");
    EXPECT_EQ(memory::LiveTables.Bank[4].Ch[1].Used, 0);

    EXPECT_EQ(Operate(OpAutoMwScan), rxlogic::ResultAccepted);
    ExpectScanEnded();
}

TEST_F(ScanEndToEndTest, MemoryScanVisitsOnlyTheChannelsThatPassTheFilters)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    const auto channel = [](int ch, uint32_t f, int skip, int mode) {
        memory::memchtable& record = memory::LiveTables.Bank[0].Ch[static_cast<size_t>(ch)];
        record = {};
        record.Used = 1;
        record.Freq = f;
        record.Mode = mode;
        record.Filter = 2;
        record.Ts = Step25k;
        record.Skip = skip;
    };
    channel(1, Base + 10000, 0, 5);
    channel(3, Base + 30000, 1, 5);     // skipped
    channel(5, Base + 50000, 0, 5);
    channel(7, Base + 70000, 0, 2);     // AM, not ticked
    channel(9, Base + 90000, 0, 5);
    core::scanset_s& set = core::ScanSet[RxMain];
    set.Skip = 1;
    set.Mode = 1;
    set.Fm = 1;
    core::Sys[RxMain].Bank = 0;
    core::Sys[RxMain].Ch = 0;
    receiver.ClearRecords();

    EXPECT_EQ(Operate(OpMemoScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([&] { return Handed().size() >= 7; }));
    EXPECT_EQ(Operate(OpMemoScan), rxlogic::ResultAccepted);
    const std::vector<int64_t> handed = Handed();
    EXPECT_THAT(std::vector<int64_t>(handed.begin(), handed.begin() + 6),
                ElementsAre(Base + 10000, Base + 50000, Base + 90000, Base + 10000, Base + 50000, Base + 90000));
    EXPECT_THAT(handed, Each(AnyOf(Base + 10000, Base + 50000, Base + 90000)));
    ExpectScanEnded();
}

TEST_F(ScanEndToEndTest, ToneScanFindsTheCodeOfTheSignal)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    core::Sys[RxMain].Ctcss = 5;
    receiver.SetSignal(sim::Receiver::Main, Base, {12});
    receiver.ClearRecords();

    EXPECT_EQ(Operate(OpToneScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([] { return Scan().Holding == 1; }));
    EXPECT_EQ(core::Sys[RxMain].Ctcss, 12);
    EXPECT_THAT(SentTones(), ElementsAre(6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(std::count(sounds_.plays.begin(), sounds_.plays.end(), std::make_pair(rxlogic::SoundWc, 0)), 1);

    EXPECT_EQ(Operate(OpToneScan), rxlogic::ResultAccepted);
    EXPECT_TRUE(receiver.WaitForCommand("H600", kPatienceMs));
    ExpectScanEnded();
}

// Power-off stops the scan; no timer of it runs on.
TEST_F(ScanEndToEndTest, PowerOffWhileScanningStopsTheScan)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    core::ScanSet[RxMain].ProgAllArea = 1;
    receiver.ClearRecords();
    EXPECT_EQ(Operate(OpProgScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([&] { return Handed().size() >= 3; }));

    Logic().PowerOffWithQuestions();
    EXPECT_FALSE(Logic().HeartbeatRunning());
    EXPECT_FALSE(Logic().WatchdogRunning());
    ExpectScanEnded();
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
    const uint32_t last = core::Sys[RxMain].Freq;
    QTest::qWait(300);
    EXPECT_EQ(core::Sys[RxMain].Freq, last);
}

// The receiver vanishes while scanning: the watchdog's power-off stops the
// scan too, and nothing of it runs on while the failure is shown.
TEST_F(ScanEndToEndTest, LinkFailureWhileScanningStopsTheScan)
{
    sim::SimulatedReceiver& receiver = PowerOn();
    Place(Base);
    core::ScanSet[RxMain].ProgAllArea = 1;
    receiver.ClearRecords();
    EXPECT_EQ(Operate(OpProgScan), rxlogic::ResultAccepted);
    ASSERT_TRUE(WaitUntil([&] { return Handed().size() >= 3; }));

    receiver.Vanish();
    ASSERT_TRUE(WaitUntil([&] { return !prompts_.shown.empty(); }));
    EXPECT_FALSE(Logic().HeartbeatRunning());
    EXPECT_FALSE(Logic().WatchdogRunning());
    ExpectScanEnded();
    const uint32_t last = core::Sys[RxMain].Freq;
    QTest::qWait(300);
    EXPECT_EQ(core::Sys[RxMain].Freq, last);
}

} // namespace
} // namespace program_testing
