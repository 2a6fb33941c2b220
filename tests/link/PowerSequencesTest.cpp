#include "link/PowerSequences.h"
#include "platform/PortMap.h"

#include "LinkFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

namespace link_testing {
namespace {

using rigcore::PowerSequences;

constexpr int kComNumber = 7;
// Beyond the fixed COM numbers, and not in the port map.
constexpr int kUnmappedComNumber = 200;

// The power sequences on the link's fake port, with a port map of their own
// that gives the COM number a device.
class PowerSequencesTest : public LinkTest {
protected:
    PowerSequencesTest()
    {
        ::setenv("DYX_PORTMAP_FILE", portMap_.c_str(), 1);
        platform::PortMap::WriteEntry(portMap_, kComNumber, "/dev/fake-receiver");
    }
    ~PowerSequencesTest() override { ::unsetenv("DYX_PORTMAP_FILE"); }

    testing_support::TempFolder folder_;
    const std::string portMap_ = (folder_ / "portmap").string();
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

} // namespace
} // namespace link_testing
