#include "sim/LineTime.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

using std::chrono::milliseconds;

// 1000 bytes a second: a byte takes 1 ms on the line.
constexpr uint32_t kRate = 1000;
const LineTime::Clock::time_point kStart{std::chrono::seconds(100)};

TEST(LineTimeTest, BytesAreDueAsTheirLineTimeComes)
{
    struct Case {
        const char* name;
        milliseconds spentBefore; // bytes' time spent since the restart, in ms
        milliseconds at;          // since the restart
        size_t due;
    };
    const Case cases[] = {
        {"the first byte takes its whole time", milliseconds(0), milliseconds(0), 0},
        {"the first byte at its time", milliseconds(0), milliseconds(1), 1},
        {"ten bytes' time", milliseconds(0), milliseconds(10), 10},
        {"what was spent is not due again", milliseconds(8), milliseconds(10), 2},
        // The mover was held up for a second while the bytes waited: the
        // line kept carrying them meanwhile.
        {"a hold-up of a second", milliseconds(0), milliseconds(1000), 1000},
        {"a hold-up after bytes crossed", milliseconds(500), milliseconds(1500), 1000},
    };
    for (const Case& c : cases) {
        LineTime line(kRate);
        line.Restart(kStart);
        line.Spend(static_cast<size_t>(c.spentBefore.count()));
        EXPECT_EQ(line.Due(kStart + c.at), c.due) << c.name;
    }
}

TEST(LineTimeTest, ARestartForgetsTheTimeTheLineCarriedNothing)
{
    LineTime line(kRate);
    line.Restart(kStart);
    line.Spend(5);
    line.Restart(kStart + milliseconds(2000));
    EXPECT_EQ(line.Due(kStart + milliseconds(2000)), 0u);
    EXPECT_EQ(line.Due(kStart + milliseconds(2003)), 3u);
    EXPECT_EQ(line.NextDue(), kStart + milliseconds(2001));
}

} // namespace
} // namespace sim
