/*
 * Tests how a COM number is chosen and how its device is watched afterwards. PortChoice reads the
 * wanted port from LinkSession::Com, checks it against the port map and writes the result to
 * LinkSession::ComPort, asking the port dialog through the hooks when the port is absent.
 * PortWatch then reports when the chosen port's device node disappears. The tests share a
 * temporary folder holding the map and one fake node, COM150.
 */
#include "FakeBarHooks.h"

#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortSearchBinding.h"
#include "app/program/PortWatch.h"
#include "platform/PortMap.h"
#include "support/RecordedSystemBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>

namespace program_testing {
namespace {

struct ComCase {
    const char* com;
    int32_t number;
};

void PrintTo(const ComCase& c, std::ostream* out)
{
    *out << '"' << c.com << '"';
}

class ComNumberTest : public ::testing::TestWithParam<ComCase> {};

TEST_P(ComNumberTest, NumberAfterTheFirstThreeCharacters)
{
    EXPECT_EQ(program::PortChoice::ComNumberOf(GetParam().com), GetParam().number);
}

// The first three characters are skipped whatever they are, so "ttyUSB0" leaves "USB0", which is
// no number and gives 0. Too short a name and a negative number give 0 too.
INSTANTIATE_TEST_SUITE_P(Cases, ComNumberTest,
                         ::testing::Values(ComCase{"COM12", 12}, ComCase{"COM5", 5}, ComCase{"COM", 0},
                                           ComCase{"", 0}, ComCase{"COMx", 0}, ComCase{"COM-3", 0},
                                           ComCase{"ttyUSB0", 0}));

// The manual choice against the port map of a temporary folder, where a
// plain file stands in for a device node.
class PortChoiceTest : public ::testing::Test {
protected:
    // The session and the search must be constructed before ports_, which is handed both; the
    // declaration order of the members ensures it.
    PortChoiceTest() : search_(folder_.Path()), ports_(session_, search_)
    {
        std::ofstream(folder_ / "tty") << "";
        platform::PortMap::WriteEntry(folder_ / "portmap", 150, (folder_ / "tty").string());
    }

    testing_support::TempFolder folder_;
    // Points the port map lookup at the temporary file, so the machine's own map plays no part. It
    // needs folder_ and so is declared after it.
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", (folder_ / "portmap").string()};
    FakeBarHooks hooks_;
    program::LinkSession session_;
    program::PortSearchBinding search_; // no library: the search finds nothing
    program::PortChoice ports_;
};

TEST_F(PortChoiceTest, ManualPortIsTakenWhenPresent)
{
    session_.Com = "COM150";
    EXPECT_TRUE(ports_.IsComListed());
    EXPECT_TRUE(ports_.Choose(true));
    EXPECT_EQ(session_.ComPort, 150);
    EXPECT_FALSE(hooks_.Has("ShowPortDialog"));
}

TEST_F(PortChoiceTest, AbsentPortAsksTheDialogAndItsCancelLeavesNoPort)
{
    session_.Com = "COM151";
    // A leftover number, to show that a cancelled dialog resets the port to 0 and does not keep
    // the old one.
    session_.ComPort = 7;
    EXPECT_FALSE(ports_.IsComListed());
    EXPECT_FALSE(ports_.Choose(true));
    EXPECT_EQ(session_.ComPort, 0);
    EXPECT_TRUE(hooks_.Has("ShowPortDialog"));

    // The dialog writes its choice straight into the session and returns true for OK.
    hooks_.portDialog = [](program::LinkSession& session) {
        session.ComPort = 150;
        return true;
    };
    EXPECT_TRUE(ports_.Choose(false));
    EXPECT_EQ(session_.ComPort, 150);
}

// A choice that leaves no port to open is told with the port error box: no
// port at all, or a COM number with no device behind it. A cancelled
// dialog says nothing.
TEST_F(PortChoiceTest, AChoiceWithoutADeviceShowsThePortErrorBox)
{
    const testing_support::RecordedSystemBoxes boxes;
    session_.Com = "COM151";
    EXPECT_FALSE(ports_.Choose(true));
    // The hook's default answer is a cancel, so Choose fails without a box.
    EXPECT_TRUE(boxes.Shown().empty());
    // 0 is no port at all and 151 has no entry in the map. Both are accepted by the dialog and
    // refused afterwards, with one box each.
    for (const int32_t chosen : {0, 151}) {
        hooks_.portDialog = [chosen](program::LinkSession& session) {
            session.ComPort = chosen;
            return true;
        };
        EXPECT_FALSE(ports_.Choose(true)) << chosen;
    }
    const std::vector<testing_support::RecordedSystemBoxes::Box> shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.text, " COM Port Error    ");
        EXPECT_EQ(box.caption, "ZN-DYXKest/Vora");
        EXPECT_EQ(box.icon, platform::SystemBoxIcon::Error);
    }
}

TEST_F(PortChoiceTest, WatchSeesTheDeviceNodeGo)
{
    program::PortWatch watch;
    // Before Watch is called there is nothing to lose, so nothing is reported.
    EXPECT_FALSE(watch.Removed());
    watch.Watch(150);
    EXPECT_FALSE(watch.Removed());
    std::filesystem::remove(folder_ / "tty");
    EXPECT_TRUE(watch.Removed());
    // Forget ends the watch and also clears the removed state.
    watch.Forget();
    EXPECT_FALSE(watch.Removed());
}

TEST_F(PortChoiceTest, WatchSeesTheNodeMovedAwayButNotANeighbourGo)
{
    program::PortWatch watch;
    // It lies in the same folder as the node, so a watch that took a removal there for its own
    // would fail this test.
    std::ofstream(folder_ / "neighbour") << "";
    watch.Watch(150);
    std::filesystem::remove(folder_ / "neighbour");
    EXPECT_FALSE(watch.Removed());
    // The file still exists under another name, but the mapped path is gone, and that is what
    // counts.
    std::filesystem::rename(folder_ / "tty", folder_ / "tty.old");
    EXPECT_TRUE(watch.Removed());
    EXPECT_TRUE(watch.Removed()) << "gone stays gone";
}

TEST_F(PortChoiceTest, WatchOfANodeAlreadyMissingReportsItRemoved)
{
    std::filesystem::remove(folder_ / "tty");
    program::PortWatch watch;
    // The node went before the watch began, so no later change can announce it; Watch or Removed
    // has to notice the absence itself.
    watch.Watch(150);
    EXPECT_TRUE(watch.Removed());
}

} // namespace
} // namespace program_testing
