#include "link/PowerSequences.h"
#include "platform/PortMap.h"

#include "LinkFixture.h"
#include "support/Eventually.h"
#include "support/NamedCase.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

namespace link_testing {
namespace {

using rigcore::PowerSequences;
using testing_support::CaseName;
using testing_support::Eventually;
using testing_support::PrintTo;

constexpr int kComNumber = 7;
// Beyond the fixed COM numbers, and not in the port map.
constexpr int kUnmappedComNumber = 200;

// The power sequences on the link's fake port, with a port map of their own
// that gives the COM number a device.
// The link's fake clock, with something the receiver does whenever the
// power sequences pause.
class ClockWithPauseHook final : public platform::Clock {
public:
    ClockWithPauseHook(platform::Clock& clock, std::function<void()> onSleep)
        : clock_(clock)
        , onSleep_(std::move(onSleep))
    {
    }
    uint64_t TickCount64() const override { return clock_.TickCount64(); }
    void Sleep(uint32_t ms) override
    {
        onSleep_();
        clock_.Sleep(ms);
    }

private:
    platform::Clock& clock_;
    std::function<void()> onSleep_;
};

class PowerSequencesTest : public LinkTest {
protected:
    PowerSequencesTest() { platform::PortMap::WriteEntry(portMap_, kComNumber, "/dev/fake-receiver"); }

    testing_support::TempFolder folder_;
    const std::string portMap_ = (folder_ / "portmap").string();
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", portMap_};
    PowerSequences power_{*link_, clock_};
};

TEST_F(PowerSequencesTest, APortThatCannotBeOpenedFailsAtOnceWithTheLinkError)
{
    device_->FailOpen(ENOENT);
    power_.SetComportNum(kComNumber);
    const uint32_t start = clock_.TickCount();

    power_.PowerOn(2500);
    EXPECT_EQ(state_.LinkError().Value(), 1);
    EXPECT_EQ(clock_.TickCount() - start, 0u) << "no answer waited for, no command tried";
    EXPECT_FALSE(link_->Running()) << "the link stays down";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PowerSequencesTest, ANumberWithoutADeviceFailsAsWell)
{
    power_.SetComportNum(kUnmappedComNumber);
    power_.PowerOn(2500);
    EXPECT_EQ(state_.LinkError().Value(), 1);
    EXPECT_FALSE(link_->Port().IsOpen());
}

TEST_F(PowerSequencesTest, AComNumberAbove256IsKeptAs0)
{
    power_.SetComportNum(256);
    EXPECT_EQ(power_.ComportNum(), 256);
    power_.SetComportNum(257);
    EXPECT_EQ(power_.ComportNum(), 0);
    power_.SetComportNum(-1);
    EXPECT_EQ(power_.ComportNum(), 0);
}

TEST_F(PowerSequencesTest, AReplyWhileTheReceiverSwitchesOffLeavesThePowerOnStatusAt0)
{
    // Between "H100" and the port's close the receiver still reports its
    // status; the centre-meter reply after it shows that the status reply
    // has been parsed.
    const auto statusReply = [this] {
        device_->Feed("I000I27F");
        ASSERT_TRUE(Eventually([this] { return state_.Status(rigcore::Rx::Main).cmeter == 0x7F; }));
    };
    ClockWithPauseHook clock(clock_, statusReply);
    PowerSequences power(*link_, clock);
    device_->Feed("I001");
    ASSERT_TRUE(Eventually([this] { return state_.Ident().powerOnStatus.Value() == 1; }));

    power.PowerOff();
    EXPECT_EQ(Sent(), Commands{"H100"});
    EXPECT_EQ(state_.Ident().powerOnStatus.Value(), 0);
}

// The scheduler thread after weeks without a pass: left idle, a change
// goes out; left powered off, the next power-on's resend follows it.
struct LongSpellCase {
    const char* name;
    uint64_t days;
    bool poweredOff;
};

const LongSpellCase kLongSpellCases[] = {
    {"Idle24Days", 24, false},       {"Idle25Days", 25, false},       {"Idle40Days", 40, false},
    {"Idle50Days", 50, false},       {"PoweredOff24Days", 24, true},  {"PoweredOff25Days", 25, true},
    {"PoweredOff40Days", 40, true},  {"PoweredOff50Days", 50, true},
};

class SchedulerAfterALongSpell : public PowerSequencesTest, public ::testing::WithParamInterface<LongSpellCase> {
protected:
    static constexpr uint64_t kMsPerDay = 24ull * 60 * 60 * 1000;
    // The fake clock stands still while the receiver is powered on: no
    // answer is waited for beyond this.
    static constexpr uint32_t kAnswerMs = 100;

    ~SchedulerAfterALongSpell() override { power_.PowerOff(); }

    // Powers on and waits until the scheduler has sent the whole state.
    bool PowerOnAndResend()
    {
        power_.PowerOn(kAnswerMs);
        return Eventually([&] { return !link_->HasWork(); });
    }

    bool WasSent(const std::string& command)
    {
        return Eventually([&] {
            const Commands writes = device_->Writes();
            return std::find(writes.begin(), writes.end(), command) != writes.end();
        });
    }
};

TEST_P(SchedulerAfterALongSpell, GoesOnAtOnce)
{
    const LongSpellCase& c = GetParam();
    power_.SetComportNum(kComNumber);
    state_.Set(rigcore::Setting::AfGainMain, 0x20);
    ASSERT_TRUE(PowerOnAndResend()) << "the first power-on's resend did not end";
    ASSERT_TRUE(WasSent("J4020"));
    Sent();

    if (c.poweredOff) {
        power_.PowerOff();
        clock_.Advance(c.days * kMsPerDay);
        state_.Set(rigcore::Setting::AfGainMain, 0x33);
        EXPECT_TRUE(PowerOnAndResend()) << "the resend after the power-on did not follow";
    } else {
        clock_.Advance(c.days * kMsPerDay);
        state_.Set(rigcore::Setting::AfGainMain, 0x33);
    }
    EXPECT_TRUE(WasSent("J4033")) << "the AF gain was not sent";
}

INSTANTIATE_TEST_SUITE_P(All, SchedulerAfterALongSpell, ::testing::ValuesIn(kLongSpellCases), CaseName());

} // namespace
} // namespace link_testing
